# Packages of the program. A Windows build makes its zip and installer
# (WindowsPackages.cmake). The Debian packages are made by Debian's own tools from
# debian/, around the install rules of window/ (scripts/packages debian RELEASE). The
# build takes whatever version debian/changelog gives (a binNMU's, a backport's);
# that its upstream part is project()'s is checked where a release is made
# (scripts/release, klaverin_changelog_check in scripts/lib/version.sh).
if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/WindowsPackages.cmake)
  return()
endif()
