# Packages of the program: `cpack -G DEB` in a build folder makes a Debian package
# from the install rules of window/; a Windows build makes its zip and installer
# instead (WindowsPackages.cmake).
if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/WindowsPackages.cmake)
  return()
endif()

set(CPACK_PACKAGE_NAME "klaverin")
set(CPACK_PACKAGE_VENDOR "KLAVERIN maintainers")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Mech assembly calculator for players of a mech-combat game")
set(CPACK_PACKAGE_DESCRIPTION
    "Pick one part for each of fourteen slots and any option parts; the window shows the whole spec sheet of the assembly, its grade and its warnings.")
set(CPACK_PACKAGE_CONTACT "KLAVERIN maintainers")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_MAINTAINER "KLAVERIN maintainers")
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Declared by hand so that the package says exactly what it needs, a Japanese
# proportional Gothic font included, which no library scan would find.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6widgets6, libqt6gui6, libqt6core6, fonts-ipafont-gothic | fonts-noto-cjk")

include(CPack)
