# The Windows build of the Qt-free core and quorvane-calc (cross-compiled with
# MinGW-w64, see mingw-w64-x86_64.cmake), tested under Wine.

# CLI11 and nlohmann-json are header-only: the build machine's headers serve,
# reached through links to their own folders so that no other header of
# /usr/include can shadow the MinGW sysroot's. find_package() finds them
# through package files written here.
set(QRV_HOST_HEADERS ${PROJECT_BINARY_DIR}/host-include)
file(MAKE_DIRECTORY ${QRV_HOST_HEADERS})
foreach(package IN ITEMS "CLI11;CLI;CLI11::CLI11" "nlohmann_json;nlohmann;nlohmann_json::nlohmann_json")
  list(GET package 0 name)
  list(GET package 1 folder)
  list(GET package 2 target)
  if(NOT EXISTS /usr/include/${folder})
    message(FATAL_ERROR "/usr/include/${folder} is missing: install libcli11-dev and nlohmann-json3-dev")
  endif()
  file(CREATE_LINK /usr/include/${folder} ${QRV_HOST_HEADERS}/${folder} SYMBOLIC)
  file(WRITE ${PROJECT_BINARY_DIR}/host-packages/${name}/${name}Config.cmake
    "if(NOT TARGET ${target})\n"
    "  add_library(${target} INTERFACE IMPORTED)\n"
    "  target_include_directories(${target} SYSTEM INTERFACE ${QRV_HOST_HEADERS})\n"
    "endif()\n")
  set(${name}_DIR ${PROJECT_BINARY_DIR}/host-packages/${name} CACHE PATH "" FORCE)
endforeach()

# GoogleTest built from Debian's source package (googletest), as no MinGW
# build of it is packaged; its targets are GTest::gtest and GTest::gmock.
set(QRV_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's sources")
if(NOT EXISTS ${QRV_GOOGLETEST_SOURCE}/CMakeLists.txt)
  message(FATAL_ERROR "${QRV_GOOGLETEST_SOURCE} is missing: install googletest")
endif()
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
add_subdirectory(${QRV_GOOGLETEST_SOURCE} ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
# Its own code is not ours to keep free of warnings (CI makes them errors).
foreach(target gtest gtest_main gmock gmock_main)
  target_compile_options(${target} PRIVATE -w)
endforeach()

# Every test program runs under Wine, headless and quiet, in a prefix of its
# own inside the build folder, made once by the fixture qrv_wine_prefix.
find_program(QRV_WINE NAMES wine wine64)
find_program(QRV_WINEBOOT wineboot)
find_program(QRV_WINESERVER wineserver)
if(QRV_WINE AND QRV_WINEBOOT AND QRV_WINESERVER)
  set(QRV_WINEPREFIX ${PROJECT_BINARY_DIR}/wine)
  set(CMAKE_CROSSCOMPILING_EMULATOR
      ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY WINEDEBUG=-all
      WINEPREFIX=${QRV_WINEPREFIX} "WINEDLLOVERRIDES=mscoree,mshtml=" ${QRV_WINE})
  add_test(NAME qrv_wine_prefix
    COMMAND ${PROJECT_SOURCE_DIR}/cmake/wine-prefix.sh ${QRV_WINEPREFIX} ${QRV_WINEBOOT}
            ${QRV_WINESERVER})
  set_tests_properties(qrv_wine_prefix PROPERTIES FIXTURES_SETUP qrv_wine TIMEOUT 300)
  set(QRV_TEST_FIXTURES qrv_wine)
else()
  message(STATUS "Wine not found: the Windows tests can be built but not run here")
endif()
