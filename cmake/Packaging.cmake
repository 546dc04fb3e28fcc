# Packages of the program. A Windows build makes its zip and installer
# (WindowsPackages.cmake). The Debian packages are made by Debian's own tools from
# debian/, around the install rules of window/ (scripts/packages debian RELEASE);
# here only the Debian changelog is held to the version that project() gives, the one
# place it is written. A package for one release adds ~deb<N>u<M> to it (its own
# changelog entry, which scripts/lib/debian-package.sh writes).
if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/WindowsPackages.cmake)
  return()
endif()

file(STRINGS ${PROJECT_SOURCE_DIR}/debian/changelog klaverin_changelog_head LIMIT_COUNT 1)
string(REPLACE "." "\\." klaverin_version_pattern "${PROJECT_VERSION}")
if(NOT klaverin_changelog_head MATCHES "^klaverin \\(${klaverin_version_pattern}(~deb[0-9]+u[0-9]+)?\\) ")
  message(FATAL_ERROR "debian/changelog does not begin with version ${PROJECT_VERSION}: "
                      "${klaverin_changelog_head}")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/debian/changelog)
