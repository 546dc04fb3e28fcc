# cmake -DBUILD=<build folder> -DSOURCE=<checkout> -DNAME=<zip's folder> -DSETUP=<installer>
#       -DVERSION=<version> -DMAKENSIS=<makensis> -DICON=<.ico> [-DOUT=<folder>]
#       -P WindowsPackage.cmake
# Run by the Windows build's `packages` target: installs the program into
# <OUT>/package/<NAME> and makes <OUT>/<NAME>.zip and <OUT>/<SETUP> of that folder
# (OUT: the build folder unless given), both the same bytes for the same commit,
# wherever and whenever it is built.
set(KLAVERIN_SOURCE_DIR "${SOURCE}")
include("${CMAKE_CURRENT_LIST_DIR}/SourceDateEpoch.cmake")
set(epoch "$ENV{SOURCE_DATE_EPOCH}")
if(NOT DEFINED OUT)
  set(OUT "${BUILD}")
endif()
set(stage "${OUT}/package/${NAME}")
file(REMOVE_RECURSE "${stage}" "${OUT}/${NAME}.zip" "${OUT}/${SETUP}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${stage}" COMMAND_ERROR_IS_FATAL ANY)

# Every file and folder carries the packages' time: the zip and the installer store
# it, and the installer gives it to the files it installs.
file(GLOB_RECURSE staged LIST_DIRECTORIES true "${stage}/*")
execute_process(COMMAND touch -h -d "@${epoch}" "${stage}" ${staged} COMMAND_ERROR_IS_FATAL ANY)

find_program(python3 NAMES python3 REQUIRED)
execute_process(COMMAND "${python3}" "${CMAKE_CURRENT_LIST_DIR}/ReproducibleArchive.py"
                        zip "${OUT}/${NAME}.zip" "${epoch}" "${stage}"
                COMMAND_ERROR_IS_FATAL ANY)

set(STAGE "${stage}")
set(package_out "${OUT}")
set(OUT "${package_out}/package/uninstall-files.nsh")
include("${CMAKE_CURRENT_LIST_DIR}/NsisFileList.cmake")
set(OUT "${package_out}")
# makensis matches its own keywords case-blind by the locale: in a Turkish one the "I" of
# NSIS's "!define /IfNDef" lowers to a dotless i and the script stops. Its input is
# UTF-8 whatever the locale, so it runs in C.UTF-8.
execute_process(COMMAND "${CMAKE_COMMAND}" -E env LC_ALL=C.UTF-8 LANG=C.UTF-8
                        "${MAKENSIS}" -V2 -INPUTCHARSET UTF8
                        "-DVERSION=${VERSION}"
                        "-DSTAGE=${stage}"
                        "-DLICENCEPAGE=${BUILD}/licences/licence-page.txt"
                        "-DUNINSTALLFILES=${OUT}/package/uninstall-files.nsh"
                        "-DOUTFILE=${OUT}/${SETUP}"
                        "-DICON=${ICON}"
                        "${SOURCE}/packaging/windows/klaverin.nsi"
                WORKING_DIRECTORY "${BUILD}"
                COMMAND_ERROR_IS_FATAL ANY)
