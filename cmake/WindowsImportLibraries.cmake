# GNU ld lays out a PE program's import table in the order of the file names of
# the import libraries as it was given them (it sorts the .idata sections by
# archive name). The system's are under /usr and the Qt kit's under the checkout,
# so the program changed with the checkout's place: a checkout whose path sorts
# before /usr got Qt's DLLs first in its import table, one after it the system's.
# Copies of the kit's import libraries in the build folder are named relative to it
# on the link line (the Ninja generator names everything in the build folder so),
# which sorts the same wherever the checkout is.
#   klaverin_import_libraries_in_build_folder(<imported target>...)
function(klaverin_import_libraries_in_build_folder)
  foreach(target IN LISTS ARGN)
    get_target_property(configurations ${target} IMPORTED_CONFIGURATIONS)
    foreach(configuration IN LISTS configurations)
      get_target_property(library ${target} IMPORTED_IMPLIB_${configuration})
      if(NOT library)
        message(FATAL_ERROR "${target} has no import library for ${configuration}")
      endif()
      get_filename_component(name "${library}" NAME)
      set(copy "${CMAKE_BINARY_DIR}/import-libraries/${name}")
      configure_file("${library}" "${copy}" COPYONLY)
      set_target_properties(${target} PROPERTIES IMPORTED_IMPLIB_${configuration} "${copy}")
    endforeach()
  endforeach()
endfunction()
