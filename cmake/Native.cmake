# Native build: the file-format core and its tests, under AddressSanitizer and UBSan.
option(TOVARUNE_SANITIZE "Build the core and its tests with ASan and UBSan" ON)
if(TOVARUNE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
endif()

add_library(tovarune_core STATIC ${CORE_SOURCES})

find_package(GTest REQUIRED)
include(GoogleTest)
file(GLOB CORE_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/core/*.cpp)
add_executable(tovarune_core_tests ${CORE_TEST_SOURCES})
target_link_libraries(tovarune_core_tests PRIVATE tovarune_core GTest::gtest_main)
gtest_discover_tests(tovarune_core_tests TEST_PREFIX "core." DISCOVERY_TIMEOUT 60)

include(cmake/NativeExtras.cmake)
