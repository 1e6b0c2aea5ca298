# Cross build for 64-bit Windows with Debian's MinGW-w64 (g++-mingw-w64-x86-64-posix):
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
# The POSIX thread model gives std::thread and std::mutex; the runtime is linked
# statically so that each .exe runs alone, with no MinGW DLL beside it.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(QRV_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${QRV_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QRV_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${QRV_MINGW_TRIPLET}-windres)

# Libraries and headers from the MinGW sysroot only, never the build machine's.
set(CMAKE_FIND_ROOT_PATH /usr/${QRV_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
# Optimised as the Linux build is (-O2); GCC 12's -O3 warns falsely (-Wrestrict)
# in std::string's operator+. (A *_INIT value would get -O3 added after it.)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG" CACHE STRING "Flags of the Release build")
