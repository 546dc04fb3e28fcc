# The layout test at a Windows display scale other than 100 %: the Wine prefix set to
# DPI dots per inch (Windows' LogPixels, which Wine reads as each program starts), the
# test run, and the prefix put back to 96. The test is told the dpi (KLAVERIN_TEST_DPI)
# and fails unless the window is drawn at DPI/96, so a setting that did not take cannot
# pass as 100 %. Run one at a time, like every window test: no other program of the
# prefix starts meanwhile. If the run is killed before it puts the setting back, the
# next scripts/windows does (wine_session_start).
# Every test function runs but `controls`: its rows each open a window (four fifths of
# the test's time under Wine) to check places and sizes in device-independent pixels,
# which the program fixes, the same at every scale (checked at 96 dpi and at
# QT_SCALE_FACTOR=2 under Wine, and whole at every scale on Linux).
# Run as: cmake -DEMULATOR=wine -DPROGRAM=<LayoutTest.exe> -DDPI=<dpi> [-DARGS=<test options>] -P WineDpi.cmake
set(desktop "HKCU\\Control Panel\\Desktop")

execute_process(COMMAND ${EMULATOR} ${PROGRAM} -functions OUTPUT_VARIABLE listed RESULT_VARIABLE status)
string(REGEX MATCHALL "[A-Za-z_0-9]+\\(\\)" listed "${listed}")
set(functions)
foreach(function IN LISTS listed)
  string(REPLACE "()" "" function "${function}")
  if(NOT function STREQUAL "controls")
    list(APPEND functions ${function})
  endif()
endforeach()
if(NOT status EQUAL 0 OR NOT functions)
  message(FATAL_ERROR "could not list the test functions of ${PROGRAM}")
endif()

execute_process(COMMAND ${EMULATOR} reg add ${desktop} /v LogPixels /t REG_DWORD /d ${DPI} /f
  OUTPUT_QUIET ERROR_QUIET RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "could not set the prefix to ${DPI} dpi")
endif()
set(ENV{KLAVERIN_TEST_DPI} ${DPI})
execute_process(COMMAND ${EMULATOR} ${PROGRAM} ${ARGS} ${functions} RESULT_VARIABLE status)
execute_process(COMMAND ${EMULATOR} reg delete ${desktop} /v LogPixels /f
  OUTPUT_QUIET ERROR_QUIET RESULT_VARIABLE restored)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the layout test failed at ${DPI} dpi (exit status ${status})")
endif()
if(NOT restored EQUAL 0)
  message(FATAL_ERROR "could not put the prefix back to 96 dpi")
endif()
