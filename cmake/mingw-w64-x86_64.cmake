# Cross build for 64-bit Windows with Debian's MinGW-w64 (posix threads, as the Qt kit
# was built with). Tests run through CMAKE_CROSSCOMPILING_EMULATOR (Wine), set by the
# windows preset.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# Headers and libraries only from the MinGW sysroot and the kit (CMAKE_PREFIX_PATH);
# programs (moc, uic, rcc, rsvg-convert) from the host.
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# moc, uic and rcc are the kit's own Linux build of them, of the same Qt version, in its
# host/ folder: the windows preset names it (QT_HOST_PATH, QT_HOST_PATH_CMAKE_DIR).
