# shellcheck shell=bash
# Sourced by the scripts that build for Windows: the Qt kit for MinGW-w64 that the cross
# build compiles and links against and whose DLLs the Windows packages carry.
#
# A kit folder holds one tarball qt-<Qt version>-mingw-w64.tar.xz and a SHA256SUMS that
# names it; scripts/windows-kit-build makes one. KLAVERIN_WINDOWS_KIT names the kit
# folder to use; without it, ../shared/windows-kit-6.8 beside the checkout is used when
# it is there.
#   qt_kit_folder          prints the kit folder in use, or fails saying where it looked
#   qt_kit_unpack [MAKE]   checks the kit folder's tarball against its SHA256SUMS and
#                          unpacks it into build/windows-kit/qt (the windows preset's
#                          CMAKE_PREFIX_PATH), once: again only when the tarball changes.
#                          With MAKE=make and no kit folder, builds one first with
#                          scripts/windows-kit-build into build/windows-kit/made.
# The caller stands in the checkout's root.

qt_kit_default_folder=../shared/windows-kit-6.8
qt_kit_unpacked=build/windows-kit/qt

qt_kit_folder() {
    local folder="${KLAVERIN_WINDOWS_KIT:-}"
    if [ -z "$folder" ]; then
        if [ -f "$qt_kit_default_folder/SHA256SUMS" ]; then
            folder="$qt_kit_default_folder"
        elif [ -f build/windows-kit/made/SHA256SUMS ]; then
            folder=build/windows-kit/made
        else
            echo "qt-kit: no kit folder: set KLAVERIN_WINDOWS_KIT to one (a folder with" \
                "qt-<version>-mingw-w64.tar.xz and its SHA256SUMS; scripts/windows-kit-build" \
                "makes one)" >&2
            return 1
        fi
    fi
    [ -f "$folder/SHA256SUMS" ] || { echo "qt-kit: $folder holds no SHA256SUMS" >&2; return 1; }
    (cd "$folder" && pwd)
}

# The tarball the kit folder's SHA256SUMS names (exactly one).
qt_kit_tarball() {
    local names
    names="$(awk '{ sub(/^\*/, "", $2) } $2 ~ /^qt-[0-9.]+-mingw-w64\.tar\.xz$/ { print $2 }' "$1/SHA256SUMS")"
    [ "$(wc -w <<<"$names")" -eq 1 ] ||
        { echo "qt-kit: $1/SHA256SUMS names no single qt-<version>-mingw-w64.tar.xz" >&2; return 1; }
    echo "$names"
}

# MAKE is optional, so most callers pass none.
# shellcheck disable=SC2120
qt_kit_unpack() {
    local folder tarball sum stamp="$qt_kit_unpacked/.klaverin-kit"
    if [ "${1:-}" = make ] && ! folder="$(qt_kit_folder 2>/dev/null)"; then
        echo "qt-kit: no kit folder; building one from Debian's Qt sources (scripts/windows-kit-build)"
        scripts/windows-kit-build build/windows-kit/made build/windows-kit/work
    fi
    folder="$(qt_kit_folder)"
    tarball="$(qt_kit_tarball "$folder")"
    (cd "$folder" && sha256sum --check --strict --quiet SHA256SUMS) ||
        { echo "qt-kit: $folder/$tarball does not match its SHA256SUMS" >&2; return 1; }
    sum="$(grep -F "$tarball" "$folder/SHA256SUMS" | cut -d' ' -f1)"
    if [ "$(cat "$stamp" 2>/dev/null || true)" = "$sum  $tarball" ] &&
        [ -f "$qt_kit_unpacked/lib/cmake/Qt6/Qt6Config.cmake" ]; then
        return 0
    fi
    echo "qt-kit: unpacking $tarball from $folder into $qt_kit_unpacked"
    rm -rf "$qt_kit_unpacked" "$qt_kit_unpacked.partial"
    mkdir -p "$qt_kit_unpacked.partial"
    tar -xJf "$folder/$tarball" -C "$qt_kit_unpacked.partial"
    mv "$qt_kit_unpacked.partial/${tarball%.tar.xz}" "$qt_kit_unpacked"
    rm -rf "$qt_kit_unpacked.partial"
    echo "$sum  $tarball" >"$stamp"
}
