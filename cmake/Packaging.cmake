# Packages of the program: `cpack -G DEB` in a build folder makes a Debian package
# from the install rules of window/ and the documents below; scripts/package-check
# builds it and runs Debian's checkers on it. A Windows build makes its zip and
# installer instead (WindowsPackages.cmake).
if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/WindowsPackages.cmake)
  return()
endif()
include(GNUInstallDirs)

set(CPACK_PACKAGE_NAME "klaverin")
set(CPACK_PACKAGE_VENDOR "The KLAVERIN developers")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT
    "KLAVERIN maintainers <maintainers@users.noreply.c-seed-e9362d0f.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "mech assembly calculator for players of a mech-combat game")
# Lines of at most 80 characters: the control file shows them as written.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"KLAVERIN fits a mech on paper. Pick one part for each of fourteen slots and
any of sixteen option parts, and after every change the window recomputes the
whole spec sheet of the assembly: armour, weight, surplus energy, the energy
drain and the loads on arms and legs against their limits, price, offensive
and defensive points, mobility, cooling, radar, sensor and FCS performance,
an overall score with its grade, and four warnings.

It reads and writes no files: every start shows the same default assembly.")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
# A calculator beside a game, not a game: it installs as a command in /usr/bin.
set(CPACK_DEBIAN_PACKAGE_SECTION "utils")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# dpkg-shlibdeps adds the shared libraries (libc, libstdc++, Qt) it finds in the
# binary; the Japanese proportional Gothic font, which no library scan would find,
# is declared by hand.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic | fonts-noto-cjk")
# Control files 0644 whatever the umask of the build (the directories: see the
# top-level CMakeLists.txt).
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Strips what a plain strip keeps (.comment, .note), as Debian's own packages do.
if(UNIX AND NOT APPLE)
  set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/DebianStrip.cmake)
endif()
# The same commit gives the same .deb: every time in it is SOURCE_DATE_EPOCH (the
# commit's time unless the caller sets it), and its ar members' modes do not follow
# the umask.
set(CPACK_KLAVERIN_SOURCE_DIR "${PROJECT_SOURCE_DIR}")
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/CPackProjectConfig.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/DebianArHeaders.cmake)

if(UNIX AND NOT APPLE)
  # The documents every Debian package carries: the licence in machine-readable form,
  # the changelog gzipped without name or time stamp, and the README.
  file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/debian/changelog klaverin_changelog_head LIMIT_COUNT 1)
  if(NOT klaverin_changelog_head MATCHES "^klaverin \\(${PROJECT_VERSION}\\) ")
    message(FATAL_ERROR "packaging/debian/changelog does not begin with version ${PROJECT_VERSION}: "
                        "${klaverin_changelog_head}")
  endif()
  set(klaverin_changelog ${PROJECT_BINARY_DIR}/packaging/changelog.gz)
  add_custom_command(OUTPUT ${klaverin_changelog}
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/packaging/debian/changelog
            ${PROJECT_BINARY_DIR}/packaging/changelog
    COMMAND gzip -9nf ${PROJECT_BINARY_DIR}/packaging/changelog
    DEPENDS ${PROJECT_SOURCE_DIR}/packaging/debian/changelog
    VERBATIM)
  add_custom_target(klaverin_changelog ALL DEPENDS ${klaverin_changelog})
  install(FILES ${klaverin_changelog} ${PROJECT_SOURCE_DIR}/packaging/debian/copyright
                ${PROJECT_SOURCE_DIR}/README.md
          DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()

include(CPack)
