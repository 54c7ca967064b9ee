# Cross-compiling the Qt-free core and its tests for 64-bit Windows with
# Debian's mingw-w64 compilers (the posix-threads variant, which std::thread
# and std::mutex need). Programs are linked statically, so they run under Wine
# without the compiler's run-time libraries beside them.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw_triplet x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw_triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_triplet}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${mingw_triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Programs built here run under Wine (for example when ctest discovers tests).
find_program(LORVAN_WINE wine)
if(LORVAN_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${LORVAN_WINE})
endif()
