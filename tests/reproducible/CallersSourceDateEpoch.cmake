# cmake <the arguments of WindowsPackage.cmake> -DOUT=<folder> -DPYTHON=<python3> -P CallersSourceDateEpoch.cmake
# Makes the Windows packages into OUT as the `packages` target does, but with a
# SOURCE_DATE_EPOCH of the caller's, a thousand days before the commit's time, and
# checks that every time in them is that one.
execute_process(COMMAND git -C "${SOURCE}" log -1 --format=%ct
  OUTPUT_VARIABLE commit_time OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
math(EXPR callers_epoch "${commit_time} - 86400 * 1000 + 1")
# The packages are made in a cmake of their own, as the `packages` target makes them:
# included here, WindowsPackage.cmake's variables (its own `epoch` among them) would
# overwrite this script's, and the check would be handed the time it is to check.
file(MAKE_DIRECTORY "${OUT}")
execute_process(COMMAND "${CMAKE_COMMAND}" -E env "SOURCE_DATE_EPOCH=${callers_epoch}"
                        "${CMAKE_COMMAND}" "-DBUILD=${BUILD}" "-DSOURCE=${SOURCE}" "-DNAME=${NAME}"
                        "-DSETUP=${SETUP}" "-DVERSION=${VERSION}" "-DMAKENSIS=${MAKENSIS}"
                        "-DICON=${ICON}" "-DOUT=${OUT}"
                        -P "${CMAKE_CURRENT_LIST_DIR}/../../cmake/WindowsPackage.cmake"
                COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND "${PYTHON}" "${CMAKE_CURRENT_LIST_DIR}/PackageTimes.py" --epoch "${callers_epoch}"
                        "${OUT}/${NAME}.zip" "${OUT}/${SETUP}"
                COMMAND_ERROR_IS_FATAL ANY)
