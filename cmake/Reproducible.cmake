# Two builds of one commit give the same bytes, wherever the source and build folders are:
# - no absolute path of either folder reaches an object (__FILE__, debug information); the
#   release builds map them to "." and "build" (Debug keeps them, for the debugger);
# - a Windows program's header records no link time;
# - static libraries record no dates, owners or modes (ar's D).
# What the compiler itself stamps (__DATE__, __TIME__) follows SOURCE_DATE_EPOCH when it is
# set, and is the build's own time otherwise.
foreach(map "${CMAKE_SOURCE_DIR}=." "${CMAKE_BINARY_DIR}=build")
  add_compile_options("$<$<AND:$<CONFIG:Release>,$<COMPILE_LANGUAGE:C,CXX>>:-ffile-prefix-map=${map}>")
endforeach()
if(WIN32)
  add_link_options(-Wl,--no-insert-timestamp)
endif()
foreach(lang C CXX)
  set(CMAKE_${lang}_ARCHIVE_CREATE "<CMAKE_AR> qcD <TARGET> <LINK_FLAGS> <OBJECTS>")
  set(CMAKE_${lang}_ARCHIVE_APPEND "<CMAKE_AR> qD <TARGET> <LINK_FLAGS> <OBJECTS>")
  set(CMAKE_${lang}_ARCHIVE_FINISH "<CMAKE_RANLIB> -D <TARGET>")
endforeach()
