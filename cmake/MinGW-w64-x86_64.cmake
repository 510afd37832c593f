# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 (POSIX thread model, which the C++
# standard library's threads and mutexes need).
#
# QUELMA_WINDOWS_DEPS names the prefix holding the cross-built image and audio codecs; it is
# searched like the MinGW sysroot and never the host's libraries.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

set(QUELMA_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${QUELMA_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QUELMA_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${QUELMA_MINGW_TRIPLE}-windres)
set(CMAKE_AR ${QUELMA_MINGW_TRIPLE}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${QUELMA_MINGW_TRIPLE}-gcc-ranlib-posix CACHE FILEPATH "")

list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES QUELMA_WINDOWS_DEPS)
set(CMAKE_FIND_ROOT_PATH /usr/${QUELMA_MINGW_TRIPLE})
if(QUELMA_WINDOWS_DEPS)
    list(APPEND CMAKE_FIND_ROOT_PATH ${QUELMA_WINDOWS_DEPS})
endif()

set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Only Windows system DLLs may be needed at run time.
set(ZLIB_USE_STATIC_LIBS ON)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
