# Starts the program with no display at all: it must say so in one line and exit 1,
# instead of the platform plugin's messages and an abort.
# Run as: cmake -DPROGRAM=<path to klaverin> -P NoDisplay.cmake
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM ${PROGRAM}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  TIMEOUT 20)
if(NOT status EQUAL 1)
  message(FATAL_ERROR "exit status ${status}, expected 1; stderr:\n${err}")
endif()
if(NOT out STREQUAL "")
  message(FATAL_ERROR "printed on stdout:\n${out}")
endif()
if(NOT err MATCHES "^klaverin: no display[^\n]*DISPLAY[^\n]*\n$")
  message(FATAL_ERROR "stderr is not the one line expected:\n${err}")
endif()
