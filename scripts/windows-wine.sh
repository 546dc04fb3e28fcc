# shellcheck shell=bash
# Sourced by scripts/windows and scripts/screenshot: one wineserver for everything run
# under Wine, in a Wine prefix of the build folder's own, on the display the caller runs
# on (scripts/lib/virtual-display).
#   wine_session_start PREFIX   e.g. wine_session_start build/windows/wine
#   wine_session_end            (also run on exit)
#   wine_prefix_dress           the prefix in WINEPREFIX drawn as a player sees it
#   wine_runtime_path           the MinGW runtime's folders, as WINEPATH entries
# The caller has `set -euo pipefail` and stands in the repository's root.

wine_session_end() {
    wineserver -k 2>/dev/null || true
}

# Wherever this MinGW keeps its C++ and thread runtime (a folder named after the GCC
# version), as the compiler itself says.
wine_runtime_path() {
    local dll folder folders=()
    for dll in libstdc++-6.dll libwinpthread-1.dll; do
        folder="$(dirname "$(realpath "$(x86_64-w64-mingw32-g++-posix -print-file-name="$dll")")")"
        [ -f "$folder/$dll" ] || { echo "wine: x86_64-w64-mingw32-g++-posix finds no $dll" >&2; return 1; }
        folders+=("Z:$folder")
    done
    (IFS=';' && echo "${folders[*]}")
}

# Any Wine (8 on the host, 10 in a chroot): the window frame drawn whole, by Wine itself,
# in the prefix WINEPREFIX. Needs Wine's own fonts (Debian's fonts-wine) and IPAPGothic
# (fonts-ipafont-gothic).
wine_prefix_dress() {
    local fonts="${WINEPREFIX:-$HOME/.wine}/drive_c/windows/Fonts" listed
    # With no window manager on Xvfb, a window left to one would take two seconds to
    # close, waiting for a manager that never answers.
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f </dev/null >/dev/null 2>&1
    # The caption buttons are letters of Marlett ("0 1 r" in any other face). Wine 10
    # reads it from Wine's own fonts; Debian's Wine 8 only from the prefix's Fonts folder,
    # where Windows keeps it too. (Not Wine's Tahoma: with its bold face there, Wine 8
    # draws the title in it, the Japanese as boxes, past the link below.)
    mkdir -p "$fonts"
    cp /usr/share/wine/fonts/marlett.ttf "$fonts/" 2>/dev/null ||
        { echo "wine: no /usr/share/wine/fonts/marlett.ttf (Debian's fonts-wine)" >&2; return 1; }
    # The caption font (Tahoma) has no Japanese; Windows links it to a Japanese face,
    # here the same Gothic the window falls back to, so that the title shows whole.
    wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink' /v Tahoma \
        /t REG_MULTI_SZ /d 'ipagp.ttf,IPAPGothic' /f </dev/null >/dev/null 2>&1
    # Wine lists here the fonts it found outside that folder: without IPAPGothic's file
    # among them the link leads nowhere. Looked for by the file, not the name: Wine
    # names each font in the locale's language ("IPA Pゴシック" in a Japanese one, written
    # in the console's code page).
    listed="$(wine reg query 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\Fonts' </dev/null 2>/dev/null |
        tr -d '\r' || true)"
    grep -qa '[\\/]ipagp\.ttf$' <<<"$listed" ||
        { echo "wine: Wine finds no IPAPGothic, ipagp.ttf (fonts-ipafont-gothic)" >&2; return 1; }
}

wine_session_start() {
    local prefix="$1" runtime
    [ -n "${KLAVERIN_VIRTUAL_DISPLAY:-}" ] ||
        { echo "wine: not on a virtual display (run under scripts/lib/virtual-display)" >&2; return 1; }
    mkdir -p "$(dirname "$prefix")"
    WINEPREFIX="$(cd "$(dirname "$prefix")" && pwd)/$(basename "$prefix")"
    export WINEPREFIX
    # Quiet, and no Mono or Gecko install dialog that nobody would see.
    export WINEDEBUG=-all
    export WINEDLLOVERRIDES="mscoree,mshtml="
    # The kit's Qt and the MinGW runtime, for programs run from the build folder.
    runtime="$(wine_runtime_path)"
    export WINEPATH="Z:$PWD/build/windows-kit/qt/bin;$runtime"
    trap wine_session_end EXIT

    [ -f "$WINEPREFIX/system.reg" ] || wineboot -i </dev/null >/dev/null 2>&1
    # Wine's own service processes start with the first program and outlive it; started
    # here, they hold no test's output pipe open (which would make each test time out).
    wineserver -p 2>/dev/null || true # one may already be running for this prefix
    wineboot </dev/null >/dev/null 2>&1
    wine_prefix_dress
    # Windows' 96 dpi, whatever a dpi run of the layout test left if it was cut short
    # (tests/window/WineDpi.cmake).
    wine reg delete 'HKCU\Control Panel\Desktop' /v LogPixels /f </dev/null >/dev/null 2>&1 || true
}
