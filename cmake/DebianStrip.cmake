# Run by CPack on the staged files before it packs them: CPACK_STRIP_FILES has
# already removed the symbols; this takes out the compiler's notes too.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
find_program(objcopy NAMES objcopy REQUIRED)
file(GLOB_RECURSE programs LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/bin/*")
foreach(program IN LISTS programs)
  execute_process(COMMAND ${objcopy} --remove-section=.comment --remove-section=.note ${program}
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()
