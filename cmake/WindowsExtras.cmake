# Extras of the Windows build: the start-up baseline and the benchmark of the program's
# own work under Wine (scripts/bench.sh runs both). Neither is a test. Both are built as
# Tovarune is, GUI subsystem and static, with the program's manifest, so that their
# start-up figures compare.
add_executable(tovarune_empty_window WIN32 tests/perf/EmptyWindow.cpp tests/perf/Perf.rc)

add_executable(tovarune_gui_bench WIN32
  tests/perf/GuiBench.cpp tests/gui/support/ModalResponder.cpp tests/perf/Perf.rc)
target_include_directories(tovarune_gui_bench PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests/gui)
target_link_libraries(tovarune_gui_bench PRIVATE tovarune_shell)
