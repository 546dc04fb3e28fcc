# What Windows reads from klaverin.exe before it runs a line of it: a GUI program (no
# console window opens), the icon Qt's windows plugin takes for every window, and the
# version information Explorer shows.
# Run as: cmake -DPROGRAM=<klaverin.exe> -DOBJDUMP=<objdump> -DWINDRES=<windres> -P WindowsProgram.cmake
execute_process(COMMAND ${OBJDUMP} -p ${PROGRAM} OUTPUT_VARIABLE headers RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "objdump could not read ${PROGRAM}")
endif()
if(NOT headers MATCHES "Subsystem[ \t]+00000002[ \t]+\\(Windows GUI\\)")
  message(FATAL_ERROR "not a GUI program: a console window would open with it")
endif()

execute_process(COMMAND ${WINDRES} -i ${PROGRAM} -O rc OUTPUT_VARIABLE resources RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "windres could not read the resources of ${PROGRAM}")
endif()
if(NOT resources MATCHES "\"IDI_ICON1\" 14 /\\* RT_GROUP_ICON \\*/[^/]*/\\* Has 6 elements")
  message(FATAL_ERROR "no icon group IDI_ICON1 with its six sizes:\n${resources}")
endif()
foreach(value
    "\"ProductName\", \"KLAVERIN\""
    "\"ProductVersion\", \"0.91\""
    "\"FileVersion\", \"0.91\""
    "\"FileDescription\", \"Mech assembly calculator\""
    "\"LegalCopyright\", \"Copyright \\(c\\) 2026 The KLAVERIN developers, MIT licence\""
    "\"OriginalFilename\", \"klaverin.exe\"")
  if(NOT resources MATCHES "VALUE ${value}")
    message(FATAL_ERROR "version information lacks ${value}")
  endif()
endforeach()
if(NOT resources MATCHES "FILEVERSION 0, 91, 0, 0")
  message(FATAL_ERROR "the binary file version is not 0.91")
endif()
