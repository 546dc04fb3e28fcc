# The Windows packages, made by `cmake --build <build> --target packages`:
#   klaverin-<version>-win64.zip    one folder holding klaverin.exe and exactly what
#                                   it loads, with the licence texts;
#   klaverin-<version>-setup.exe    an NSIS installer of the same files, with a
#                                   Start-menu entry and an uninstaller.
# `cmake --install` lays out the same folder, which is what both are made from
# (WindowsPackage.cmake), the same bytes whenever and wherever one commit is built.
find_package(Qt6 6.4 REQUIRED COMPONENTS Widgets)

set(KLAVERIN_PACKAGE_NAME "klaverin-${PROJECT_VERSION}-win64")
set(KLAVERIN_SETUP_NAME "klaverin-${PROJECT_VERSION}-setup.exe")
set(windows_packaging "${PROJECT_SOURCE_DIR}/packaging/windows")

# The MinGW runtime, from the compiler that built the program (posix threads:
# winpthreads is loaded by Qt6Core and libstdc++).
set(klaverin_mingw_runtime)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
    OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${found}" OR NOT EXISTS "${found}")
    message(FATAL_ERROR "The compiler does not know where ${dll} is")
  endif()
  get_filename_component(found "${found}" REALPATH)
  list(APPEND klaverin_mingw_runtime "${found}")
endforeach()

# Windows programs find their DLLs beside them and Qt finds its plugins in
# folders beside the program: everything goes into one folder.
install(FILES
  $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>
  ${klaverin_mingw_runtime}
  DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)
install(FILES $<TARGET_FILE:Qt6::QModernWindowsStylePlugin> DESTINATION styles)

# The licence texts in Windows line endings, so that every editor shows them right.
set(klaverin_licence_texts
  "${PROJECT_SOURCE_DIR}/LICENSE|LICENSE.txt"
  "${windows_packaging}/THIRD-PARTY.txt|THIRD-PARTY.txt"
  "${windows_packaging}/licenses/LGPL-3.0.txt|licenses/LGPL-3.0.txt"
  "${windows_packaging}/licenses/GPL-3.0.txt|licenses/GPL-3.0.txt"
  "${windows_packaging}/licenses/GCC-RUNTIME-LIBRARY-EXCEPTION-3.1.txt|licenses/GCC-RUNTIME-LIBRARY-EXCEPTION-3.1.txt"
  "${windows_packaging}/licenses/winpthreads.txt|licenses/winpthreads.txt")
# THIRD-PARTY.txt names the qt6-base source package that the kit is made from, as
# packaging/windows/qt-source.txt pins it.
file(STRINGS "${windows_packaging}/qt-source.txt" qt6_base_pin REGEX "^qt6-base ")
string(REGEX REPLACE "^qt6-base +" "" QT6_BASE_VERSION "${qt6_base_pin}")
if(NOT QT6_BASE_VERSION MATCHES "^[0-9][0-9A-Za-z.+~:-]*$")
  message(FATAL_ERROR "${windows_packaging}/qt-source.txt pins no single qt6-base")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${windows_packaging}/qt-source.txt")
set(licence_page "")
foreach(entry IN LISTS klaverin_licence_texts)
  string(REPLACE "|" ";" entry "${entry}")
  list(GET entry 0 source)
  list(GET entry 1 target)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${source}")
  file(READ "${source}" text)
  string(REPLACE "@QT6_BASE_VERSION@" "${QT6_BASE_VERSION}" text "${text}")
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE "\n" "\r\n" text "${text}")
  file(WRITE "${CMAKE_BINARY_DIR}/licences/${target}" "${text}")
  get_filename_component(folder "${target}" DIRECTORY)
  install(FILES "${CMAKE_BINARY_DIR}/licences/${target}" DESTINATION "./${folder}")
  # The installer's licence page: the program's own licence first, then what the
  # bundled components are and their licences, each under its file name.
  if(licence_page)
    string(APPEND licence_page "\r\n\r\n======== ${target} ========\r\n\r\n")
  endif()
  string(APPEND licence_page "${text}")
endforeach()
file(WRITE "${CMAKE_BINARY_DIR}/licences/licence-page.txt" "${licence_page}")

# Qt's DLLs and the runtime come with their debug information and the program with
# its symbols; the packages need neither (StripWindowsBinaries.cmake).
find_program(KLAVERIN_MINGW_STRIP NAMES ${CMAKE_STRIP} x86_64-w64-mingw32-strip REQUIRED)
install(CODE "
  set(klaverin_strip \"${KLAVERIN_MINGW_STRIP}\")
  include(\"${PROJECT_SOURCE_DIR}/cmake/StripWindowsBinaries.cmake\")
")

find_program(KLAVERIN_MAKENSIS makensis REQUIRED)
add_custom_target(packages
  COMMAND ${CMAKE_COMMAND} "-DBUILD=${CMAKE_BINARY_DIR}" "-DSOURCE=${PROJECT_SOURCE_DIR}"
          "-DNAME=${KLAVERIN_PACKAGE_NAME}" "-DSETUP=${KLAVERIN_SETUP_NAME}"
          "-DVERSION=${PROJECT_VERSION}" "-DMAKENSIS=${KLAVERIN_MAKENSIS}"
          "-DICON=${CMAKE_BINARY_DIR}/window/klaverin.ico"
          -P "${PROJECT_SOURCE_DIR}/cmake/WindowsPackage.cmake"
  DEPENDS klaverin # and with it the icon that window/ draws for it
  COMMENT "Making ${KLAVERIN_PACKAGE_NAME}.zip and ${KLAVERIN_SETUP_NAME}"
  VERBATIM)
