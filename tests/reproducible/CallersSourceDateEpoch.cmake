# cmake <the arguments of WindowsPackage.cmake> -DOUT=<folder> -DPYTHON=<python3> -P CallersSourceDateEpoch.cmake
# Makes the Windows packages into OUT as the `packages` target does, but with a
# SOURCE_DATE_EPOCH of the caller's, a thousand days before the commit's time, and
# checks that every time in them is that one.
execute_process(COMMAND git -C "${SOURCE}" log -1 --format=%ct
  OUTPUT_VARIABLE commit_time OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
math(EXPR epoch "${commit_time} - 86400 * 1000 + 1")
set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
file(MAKE_DIRECTORY "${OUT}")
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/WindowsPackage.cmake")
execute_process(COMMAND "${PYTHON}" "${CMAKE_CURRENT_LIST_DIR}/PackageTimes.py" --epoch "${epoch}"
                        "${OUT}/${NAME}.zip" "${OUT}/${SETUP}"
                COMMAND_ERROR_IS_FATAL ANY)
