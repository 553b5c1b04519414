# Extras of the Windows build: the start-up baseline and the benchmark of the program's
# own work under Wine (scripts/bench.sh runs both). Neither is a test. Both are built as
# Tovarune is, GUI subsystem and static, with the program's manifest, so that their
# start-up figures compare.
add_executable(tovarune_empty_window WIN32 tests/bench/EmptyWindow.cpp tests/bench/Perf.rc)

add_executable(tovarune_gui_bench WIN32
  tests/bench/GuiBench.cpp tests/gui/support/ModalResponder.cpp tests/bench/Perf.rc)
target_include_directories(tovarune_gui_bench PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests/gui)
target_link_libraries(tovarune_gui_bench PRIVATE tovarune_shell)

# The leak test runs a hundred rounds through Wine's real file dialogs, some 0.9 s each;
# it gets more time than the other GUI tests. CTest reads this file after the tests of
# tovarune_gui_tests have been discovered.
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/SlowGuiTests.cmake
  "set_tests_properties(gui.ResourceLeaks.AHundredEditRoundsLeaveNoHandlesOrHeapBehind PROPERTIES TIMEOUT 400)\n")
set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${CMAKE_CURRENT_BINARY_DIR}/SlowGuiTests.cmake)
