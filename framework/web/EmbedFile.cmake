# Writes a file's bytes as a C++ array: cmake -DINPUT=FILE -DOUTPUT=FILE.cpp
# -DNAME=web::kName -P EmbedFile.cmake. The array is NAME, its length NAME followed by Size.
file(READ ${INPUT} hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "((0x..,){16})" "\\1\n    " bytes "${bytes}")
string(REGEX MATCH "^(.*)::([^:]*)$" qualified "${NAME}")
set(space ${CMAKE_MATCH_1})
set(name ${CMAKE_MATCH_2})
file(WRITE ${OUTPUT}.tmp "// Written by EmbedFile.cmake from ${INPUT}.\n#include <cstddef>\n\nnamespace ${space} {\nextern const unsigned char ${name}[];\nextern const std::size_t ${name}Size;\nconst unsigned char ${name}[] = {\n    ${bytes}\n};\nconst std::size_t ${name}Size = ${size};\n}\n")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
