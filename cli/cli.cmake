# tovarune-cli: the editor on the command line, over the file-format core. Its libraries
# (CLI11 and nlohmann-json, both header-only) are the command line's alone: Tovarune.exe
# links neither.
set(CLI_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Assignments.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CliApp.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CommandNames.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DisplayText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FileStore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FileSummary.cpp
  ${CMAKE_CURRENT_LIST_DIR}/JsonText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MemberDocument.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MemberFields.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MemberNames.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MemberRoster.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PartyFields.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SaveAreas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Subcommands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextTable.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WriteTarget.cpp)

if(CMAKE_CROSSCOMPILING)
  # The cross tree finds no host packages; the two libraries are headers only, so their
  # Debian headers are used as they are, from a folder that holds nothing else.
  set(cli_headers ${CMAKE_BINARY_DIR}/cli-headers)
  foreach(dir CLI nlohmann)
    if(EXISTS /usr/include/${dir} AND NOT EXISTS ${cli_headers}/${dir})
      file(MAKE_DIRECTORY ${cli_headers})
      file(CREATE_LINK /usr/include/${dir} ${cli_headers}/${dir} SYMBOLIC)
    endif()
  endforeach()
  if(NOT EXISTS ${cli_headers}/CLI/CLI.hpp OR NOT EXISTS ${cli_headers}/nlohmann/json.hpp)
    message(STATUS "CLI11 or nlohmann-json headers missing: tovarune-cli is not built")
    return()
  endif()
  add_library(tovarune_cli_libraries INTERFACE)
  target_include_directories(tovarune_cli_libraries SYSTEM INTERFACE ${cli_headers})
else()
  find_package(CLI11 CONFIG REQUIRED)
  find_package(nlohmann_json 3 REQUIRED)
  add_library(tovarune_cli_libraries INTERFACE)
  target_link_libraries(tovarune_cli_libraries INTERFACE CLI11::CLI11 nlohmann_json::nlohmann_json)
endif()

add_library(tovarune_cli_parts STATIC ${CLI_SOURCES})
target_link_libraries(tovarune_cli_parts PUBLIC tovarune_core tovarune_cli_libraries)

if(WIN32)
  # A console program; its manifest makes UTF-8 the code page of its file names.
  add_executable(tovarune-cli ${CMAKE_CURRENT_LIST_DIR}/Main.cpp ${CMAKE_CURRENT_LIST_DIR}/tovarune-cli.rc)
else()
  add_executable(tovarune-cli ${CMAKE_CURRENT_LIST_DIR}/Main.cpp)
endif()
target_link_libraries(tovarune-cli PRIVATE tovarune_cli_parts)
if(WIN32)
  target_link_libraries(tovarune-cli PRIVATE shell32)
endif()

if(TOVARUNE_FUZZ)
  # The fuzz tree builds only the fuzz targets over these parts (cmake/NativeExtras.cmake
  # lists them), with coverage feedback from the parts themselves.
  set_target_properties(tovarune-cli PROPERTIES EXCLUDE_FROM_ALL TRUE)
  target_compile_options(tovarune_cli_parts PRIVATE -fsanitize=fuzzer-no-link -fno-sanitize-coverage=trace-cmp)
elseif(CMAKE_CROSSCOMPILING)
  # One run of the Windows console program under Wine: it reads a file and prints its table.
  set(cli_smoke_file ${CMAKE_BINARY_DIR}/cli-smoke.sav)
  file(WRITE ${cli_smoke_file} "DRAGON QUEST IX and some bytes of a save that is far too short")
  add_test(NAME cli.windows.InfoOnAShortSave COMMAND tovarune-cli info ${cli_smoke_file})
  set_tests_properties(cli.windows.InfoOnAShortSave PROPERTIES
    PASS_REGULAR_EXPRESSION "Header  0 bytes.*save +no +- +- +absent.*お金")
else()
  file(GLOB CLI_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/cli/*.cpp)
  add_executable(tovarune_cli_tests ${CLI_TEST_SOURCES})
  target_include_directories(tovarune_cli_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/core)
  target_compile_definitions(tovarune_cli_tests PRIVATE TOVARUNE_CLI="$<TARGET_FILE:tovarune-cli>")
  target_link_libraries(tovarune_cli_tests PRIVATE tovarune_cli_parts GTest::gtest_main)
  add_dependencies(tovarune_cli_tests tovarune-cli)
  gtest_discover_tests(tovarune_cli_tests TEST_PREFIX "cli." DISCOVERY_TIMEOUT 60)
endif()
