# Native build: the file-format core and its tests, under AddressSanitizer and UBSan.
option(TOVARUNE_SANITIZE "Build the core and its tests with ASan and UBSan" ON)
if(TOVARUNE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
endif()

# A tree configured with clang and TOVARUNE_FUZZ=ON builds the fuzz targets instead of the
# core tests (see NativeExtras.cmake), so that the combined CTest run counts those once.
option(TOVARUNE_FUZZ "Build the libFuzzer targets of the file-format core (needs clang)" OFF)

add_library(tovarune_core STATIC ${CORE_SOURCES})

if(NOT TOVARUNE_FUZZ)
  find_package(GTest REQUIRED)
  include(GoogleTest)
  file(GLOB CORE_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/core/*.cpp)
  add_executable(tovarune_core_tests ${CORE_TEST_SOURCES})
  target_link_libraries(tovarune_core_tests PRIVATE tovarune_core GTest::gtest_main)
  gtest_discover_tests(tovarune_core_tests TEST_PREFIX "core." DISCOVERY_TIMEOUT 60)
endif()

include(cmake/NativeExtras.cmake)
