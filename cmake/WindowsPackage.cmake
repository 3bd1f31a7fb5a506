# cpack on the Windows build: an NSIS installer (64-bit, Unicode) with a Start-menu
# shortcut, an uninstaller and an entry among the installed programs, and a ZIP of the
# same files.
set(CPACK_PACKAGE_NAME aquabox)
set(CPACK_PACKAGE_VENDOR "Aquabox developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Liquid sloshing in a transparent box")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME aquabox-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Aquabox)
set(CPACK_PACKAGE_EXECUTABLES aquabox Aquabox)
set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_STRIP_FILES ON)

set(CPACK_NSIS_PACKAGE_NAME Aquabox)
set(CPACK_NSIS_DISPLAY_NAME Aquabox)
set(CPACK_NSIS_INSTALLED_ICON_NAME aquabox.exe)
# The program sits at the top of the installation folder, where the shortcut must point
# (the generator's default is a bin folder beneath it).
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_MUI_ICON ${CMAKE_BINARY_DIR}/framework/win32/aquabox.ico)
set(CPACK_NSIS_MUI_UNIICON ${CMAKE_BINARY_DIR}/framework/win32/aquabox.ico)
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
# Without the target the generator writes a 32-bit installer, whatever the file's name.
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
include(CPack)
