# shellcheck shell=bash
# Sourced by the scripts: the program's version, as the top-level CMakeLists.txt's
# project() gives it (the one place it is written).
#   klaverin_version [CHECKOUT]   prints e.g. 0.91 (CHECKOUT: default the current folder)
#   klaverin_changelog_check [CHECKOUT]
#       fails unless debian/changelog's first entry is that version, alone or with one
#       of the suffixes Debian writes on it (~deb12u1, a binNMU's +b1, an NMU's
#       +nmu1, a backport's ~bpo12+1, a stable update's +deb12u1, one after
#       another); a release (scripts/release) is made only of a checkout that agrees,
#       while any build takes whatever version the changelog has.
# The checkout is optional, so callers pass none.
# shellcheck disable=SC2120
klaverin_version() {
    local version
    version="$(sed -n 's/^project(klaverin VERSION \([0-9.]*\).*/\1/p' "${1:-.}/CMakeLists.txt")"
    [ -n "$version" ] || { echo "klaverin_version: no project(klaverin VERSION ...) in ${1:-.}/CMakeLists.txt" >&2; return 1; }
    echo "$version"
}

klaverin_changelog_check() {
    local version changelog upstream
    version="$(klaverin_version "${1:-.}")" || return 1
    changelog="$(dpkg-parsechangelog -l "${1:-.}/debian/changelog" -S Version)" || return 1
    upstream="$changelog"
    while [[ "$upstream" =~ ^(.*)(~deb[0-9]+u[0-9]+|\+deb[0-9]+u[0-9]+|\+b[0-9]+|\+nmu[0-9]+|~bpo[0-9]+\+[0-9]+)$ ]]; do
        upstream="${BASH_REMATCH[1]}"
    done
    [ "$upstream" = "$version" ] || {
        echo "klaverin_changelog_check: debian/changelog begins with $changelog, whose upstream version is" \
            "$upstream; CMakeLists.txt says $version" >&2
        return 1
    }
}
