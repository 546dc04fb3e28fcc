#!/bin/bash
# The UI Automation test's own desktop, inside the Wine 10 system scripts/windows-uia
# unpacks for it (scripts/lib/debian-chroot: its own namespaces, so every process
# started here ends with it): a virtual X server (scripts/lib/virtual-display), a fresh
# Wine prefix, the unpacked program, and the UIA client, whose requests for real input
# ("input <xdotool arguments>") this script carries out and answers ("done <status>").
# Usage (as scripts/windows-uia runs it): in-chroot.sh FOLDER RUN TITLE
#   FOLDER holds program/ (the unpacked zip, a planted uiautomationcore.dll beside the
#   program), the client, the probe, scripts/windows-wine.sh and
#   scripts/lib/virtual-display;
#   RUN is where the logs and the prefix go.
set -euo pipefail
here="$1" run="$2" title="$3"
# The rest on the display; the system holds no session bus, and Wine needs none here.
[ -n "${KLAVERIN_VIRTUAL_DISPLAY:-}" ] || exec "$here/virtual-display" --no-bus -- /bin/bash "$0" "$@"
mkdir -p "$run/home"
export HOME="$run/home" LANG=C.UTF-8 LC_ALL=C.UTF-8
export WINEPREFIX="$run/prefix"
# Quiet, and no Mono or Gecko install dialog, nor desktop menu entries.
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
step() { echo "uia: $* ($SECONDS s)"; }

wineboot --init >"$run/wineboot.log" 2>&1
wineserver -w
step "fresh prefix made"
# The prefix drawn as the Wine 8 one is (scripts/windows-wine.sh, copied beside this
# script): Wine's own window frames, the caption buttons in Marlett, the title whole.
bash -c '. "$1/windows-wine.sh" && wine_prefix_dress' _ "$here"
step "prefix dressed"

# The program, as a player unpacks it. Its Wine output is what the client reads: each
# notification it raises (Wine 10's stub records them), where it looked for libraries
# and which it mapped, and the planted library's mark, were it ever loaded.
WINEDEBUG=-all,fixme+uiautomation,trace+module,trace+loaddll,warn+debugstr \
    wine "$here/program/klaverin.exe" >"$run/program.log" 2>&1 &
program=$!

windows() { printf 'Z:%s' "${1//\//\\}"; }
coproc client {
    wine "$here/klaverin_uia_client.exe" --title "$title" --probe "$(windows "$here/klaverin_engine_probe.exe")" \
        --trace "$(windows "$run/program.log")" 2>"$run/client.err"
}
# shellcheck disable=SC2154 # bash sets client_PID for the coprocess named client
client_pid=$client_PID
# Copies of the client's pipes: bash drops the coprocess's own once it has ended,
# while its last lines may still wait to be read.
exec {from_client}<&"${client[0]}" {to_client}>&"${client[1]}"
while IFS= read -r line <&"$from_client"; do
    case "$line" in
    "input "*)
        read -r -a arguments <<<"${line#input }"
        status=0
        xdotool "${arguments[@]}" || status=$?
        echo "done $status" >&"$to_client"
        ;;
    *) echo "$line" ;;
    esac
done
status=0
wait "$client_pid" || status=$?
if ! kill -0 "$program" 2>/dev/null; then
    echo "uia: the program ended during the test" >&2
    status=1
fi
if [ "$status" -ne 0 ] && [ -s "$run/client.err" ]; then
    echo "uia: the client's own messages:" >&2
    grep -v '^$' "$run/client.err" | tail -20 >&2
fi
step "client ended with status $status"
exit "$status"
