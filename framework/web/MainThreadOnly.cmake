# Writes a pre-js script that runs on the page's own thread only, not in the workers that
# run the program's other threads (they load the module's script too, with no window):
# cmake -DINPUT=FILE.js -DOUTPUT=FILE.js -P MainThreadOnly.cmake.
file(READ ${INPUT} script)
file(WRITE ${OUTPUT}.tmp "// Written by MainThreadOnly.cmake from ${INPUT}.\nif (typeof window != 'undefined') {\n${script}}\n")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
