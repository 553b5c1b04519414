# Windows build (mingw-w64, i686): the program, and the test exe that drives its real
# main window under Wine.
add_compile_definitions(WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601 WINVER=0x0601)
set(WINDOWS_LIBRARIES comctl32 comdlg32 shlwapi uxtheme gdi32 user32 kernel32)

add_library(tovarune_core STATIC ${CORE_SOURCES})
add_library(tovarune_shell STATIC ${SHELL_SOURCES})
target_link_libraries(tovarune_shell PUBLIC tovarune_core ${WINDOWS_LIBRARIES})

# Statically linked: the exe needs no DLL beyond Windows' own.
add_link_options(-static -static-libgcc -static-libstdc++)

add_executable(Tovarune WIN32 app/Main.cpp app/Tovarune.rc)
target_link_libraries(Tovarune PRIVATE tovarune_shell)

# GoogleTest, cross-built from the Debian sources. Without them (a build on Windows
# itself) only the program is built.
set(TOVARUNE_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources to build the Windows tests with")
if(NOT EXISTS ${TOVARUNE_GTEST_SOURCE}/CMakeLists.txt)
  return()
endif()
set(gtest_disable_pthreads OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${TOVARUNE_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
target_compile_options(gtest PRIVATE -w)
target_compile_options(gtest_main PRIVATE -w)

include(GoogleTest)
file(GLOB GUI_TEST_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_CURRENT_SOURCE_DIR}/tests/gui/*.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/tests/gui/support/*.cpp)
add_executable(tovarune_gui_tests ${GUI_TEST_SOURCES} tests/gui/support/GuiTests.rc)
target_include_directories(tovarune_gui_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests/gui)
target_link_libraries(tovarune_gui_tests PRIVATE tovarune_shell gtest)
gtest_discover_tests(tovarune_gui_tests TEST_PREFIX "gui." DISCOVERY_MODE PRE_TEST
  DISCOVERY_TIMEOUT 120 PROPERTIES TIMEOUT 400)

# The control font, and the fonts the system draws the menu bar and message boxes with,
# under the other locales a player's machine may have (the tests above run under the
# Japanese one of the run command): each run in a Wine session of its own, with its prefix
# made under that locale. A filter that matched no test would pass, so that fails too.
foreach(locale en_US.UTF-8 C.UTF-8)
  foreach(suite ControlFont SystemFont)
    add_test(NAME gui.${locale}.${suite}
      COMMAND env TOVARUNE_WINE_LANG=${locale} TOVARUNE_WINE_SESSION= ${CMAKE_CROSSCOMPILING_EMULATOR}
        $<TARGET_FILE:tovarune_gui_tests> --gtest_filter=${suite}.*)
    set_tests_properties(gui.${locale}.${suite} PROPERTIES TIMEOUT 300
      FAIL_REGULAR_EXPRESSION "\\[  PASSED  \\] 0 tests")
  endforeach()
endforeach()

include(cmake/WindowsExtras.cmake)
