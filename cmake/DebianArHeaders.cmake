# Run by CPack on the .deb it has made, before it copies it out: the ar members get
# owner root, mode 0644 and the packages' time, whatever the umask CPack ran under.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
find_program(python3 NAMES python3 REQUIRED)
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  execute_process(COMMAND "${python3}" "${CMAKE_CURRENT_LIST_DIR}/ReproducibleArchive.py"
                          ar-headers "${package}" "$ENV{SOURCE_DATE_EPOCH}"
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()
