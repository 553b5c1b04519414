# tovarune_version_resource(TARGET DESCRIPTION): gives a Windows program the version
# resource of the project's version, with its own file name and description.
function(tovarune_version_resource target description)
  set(VERSION_FILE_NAME ${target}.exe)
  set(VERSION_INTERNAL_NAME ${target})
  set(VERSION_DESCRIPTION "${description}")
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}-version.rc)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/VersionInfo.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
endfunction()
