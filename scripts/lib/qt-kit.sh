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
#                          scripts/windows-kit-build into build/windows-kit/made; with
#                          MAKE=given or none, a kit folder must be there. Says in one
#                          line whether its kit is the pinned one.
#   qt_kit_check_pin FOLDER
#                          whether the kit folder's tarball is the one that
#                          packaging/windows/qt-kit.sha256 pins: the kit that
#                          scripts/windows-kit-build makes from the versions
#                          packaging/windows/qt-source.txt pins, and so the one with
#                          which anyone makes a release's Windows packages from the
#                          sources alone. Fails saying which tarball it found otherwise.
#   qt_kit_pin_note "SUM  TARBALL"
#                          one line saying whether that kit is the pinned one (a test
#                          may use another kit, and says so).
# The caller stands in the checkout's root.

qt_kit_default_folder=../shared/windows-kit-6.8
qt_kit_unpacked=build/windows-kit/qt
qt_kit_pin=packaging/windows/qt-kit.sha256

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

# The pinned "SUM  TARBALL".
qt_kit_pinned() {
    awk '!/^#/ && NF == 2 { sub(/^\*/, "", $2); print $1 "  " $2 }' "$qt_kit_pin"
}

qt_kit_pin_note() {
    if [ "$1" = "$(qt_kit_pinned)" ]; then
        echo "qt-kit: the pinned kit ($1)"
    else
        echo "qt-kit: not the pinned kit: $1, where $qt_kit_pin pins $(qt_kit_pinned);" \
            "Windows packages made with it are not the release's bytes"
    fi
}

qt_kit_check_pin() {
    local tarball sum
    tarball="$(qt_kit_tarball "$1")" || return 1
    # The tarball's own sum, not what its SHA256SUMS says of it.
    sum="$(sha256sum <"$1/$tarball" | cut -d' ' -f1)"
    [ "$sum  $tarball" = "$(qt_kit_pinned)" ] && return 0
    echo "qt-kit: $1 holds $tarball with SHA-256 $sum, not the kit that $qt_kit_pin pins:" \
        "$(qt_kit_pinned). Make that one from the versions packaging/windows/qt-source.txt" \
        "pins with scripts/windows-kit-build OUTDIR and name OUTDIR in KLAVERIN_WINDOWS_KIT." >&2
    return 1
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
    qt_kit_pin_note "$sum  $tarball"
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
