# The Windows console program writes through a symbolic link (under Wine a Unix one): the file
# the link names is replaced, the link stays, and nothing is left beside either.
# cmake -DEMULATOR=... -DCLI=... -DWORK=... -P WindowsLinkTest.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/saves ${WORK}/links)
string(REPEAT "A" 65521 body)
file(WRITE ${WORK}/saves/real.sav "DRAGON QUEST IX${body}")
file(SHA256 ${WORK}/saves/real.sav before)
file(CREATE_LINK ../saves/real.sav ${WORK}/links/link.sav SYMBOLIC)

execute_process(COMMAND ${EMULATOR} ${CLI} fix ${WORK}/links/link.sav --in-place
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "fix --in-place through the link failed (${status}): ${out}${err}")
endif()
if(NOT IS_SYMLINK ${WORK}/links/link.sav)
  message(FATAL_ERROR "the link was replaced by a file")
endif()
file(SHA256 ${WORK}/saves/real.sav after)
if(after STREQUAL before)
  message(FATAL_ERROR "the file the link names was not written")
endif()
file(GLOB saves RELATIVE ${WORK}/saves ${WORK}/saves/*)
file(GLOB links RELATIVE ${WORK}/links ${WORK}/links/*)
if(NOT saves STREQUAL "real.sav" OR NOT links STREQUAL "link.sav;link.sav.bak")
  message(FATAL_ERROR "left behind: saves/${saves} links/${links}")
endif()
file(REMOVE_RECURSE ${WORK})
