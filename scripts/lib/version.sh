# shellcheck shell=bash
# Sourced by the scripts: the program's version, as the top-level CMakeLists.txt's
# project() gives it (the one place it is written; packaging/debian/changelog must
# begin with it, which the build checks).
#   klaverin_version [CHECKOUT]   prints e.g. 0.91 (CHECKOUT: default the current folder)
# The checkout is optional, so callers pass none.
# shellcheck disable=SC2120
klaverin_version() {
    local version
    version="$(sed -n 's/^project(klaverin VERSION \([0-9.]*\).*/\1/p' "${1:-.}/CMakeLists.txt")"
    [ -n "$version" ] || { echo "klaverin_version: no project(klaverin VERSION ...) in ${1:-.}/CMakeLists.txt" >&2; return 1; }
    echo "$version"
}
