# A library of Debian's that is headers only (CLI11, nlohmann-json), for a tree that finds no
# host packages (the mingw and emscripten trees): its Debian headers used as they are, from a
# folder that holds nothing else, since /usr/include itself would bring the host's C library
# along. Makes the INTERFACE target `target`, or none when a header is missing.
function(tovarune_debian_headers target)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "FOLDERS;HEADERS")
  set(folder ${CMAKE_BINARY_DIR}/debian-headers/${target})
  foreach(dir ${ARG_FOLDERS})
    if(EXISTS /usr/include/${dir} AND NOT EXISTS ${folder}/${dir})
      file(MAKE_DIRECTORY ${folder})
      file(CREATE_LINK /usr/include/${dir} ${folder}/${dir} SYMBOLIC)
    endif()
  endforeach()
  foreach(header ${ARG_HEADERS})
    if(NOT EXISTS ${folder}/${header})
      message(STATUS "${header} missing: ${target} is not made")
      return()
    endif()
  endforeach()
  add_library(${target} INTERFACE)
  target_include_directories(${target} SYSTEM INTERFACE ${folder})
endfunction()
