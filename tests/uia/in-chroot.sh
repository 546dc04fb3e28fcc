#!/bin/bash
# The UI Automation test's own desktop, inside the Wine 10 chroot, in the private
# namespaces scripts/windows-uia made (every process here ends with them): a virtual X
# server on a display it picks itself, a fresh Wine prefix, the unpacked program, and
# the UIA client, whose requests for real input ("input <xdotool arguments>") this
# script carries out and answers ("done <status>").
# Usage (as scripts/windows-uia runs it): in-chroot.sh FOLDER TITLE
#   FOLDER holds program/ (the unpacked zip), the client, the probe, the table, the
#   texts and scripts/windows-wine.sh.
set -euo pipefail
here="$1" title="$2"
run=/tmp/run
mkdir -p "$run/home"
export HOME="$run/home" LANG=C.UTF-8 LC_ALL=C.UTF-8
export WINEPREFIX="$run/prefix"
# Quiet, and no Mono or Gecko install dialog, nor desktop menu entries.
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
step() { echo "uia: $* ($SECONDS s)"; }

# The display: whichever number is free in this chroot's own /tmp.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -nolisten local 3>"$run/display" >"$run/xvfb.log" 2>&1 &
for _ in $(seq 150); do [ -s "$run/display" ] && break; sleep 0.1; done
[ -s "$run/display" ] || { echo "uia: Xvfb did not start: $(cat "$run/xvfb.log")" >&2; exit 1; }
export DISPLAY=":$(tr -d '[:space:]' <"$run/display")"

timeout 180 wineboot --init >"$run/wineboot.log" 2>&1
timeout 60 wineserver -w
step "fresh prefix made"
# The prefix drawn as the Wine 8 one is (scripts/windows-wine.sh, copied beside this
# script): Wine's own window frames, the caption buttons in Marlett, the title whole.
timeout 120 bash -c '. "$1/windows-wine.sh" && wine_prefix_dress' _ "$here"
step "prefix dressed"

# The program, as a player unpacks it; Wine's trace of its uiautomationcore calls is
# where a notification shows when no handler is served.
WINEDEBUG=-all,fixme+uiautomation wine "$here/program/klaverin.exe" >"$run/program.log" 2>&1 &
program=$!

windows() { printf 'Z:%s' "${1//\//\\}"; }
coproc client {
    wine "$here/klaverin_uia_client.exe" --title "$title" --probe "$(windows "$here/klaverin_engine_probe.exe")" \
        --table "$(windows "$here/DefaultSpecLines.txt")" --texts "$(windows "$here/texts.tsv")" \
        --trace "$(windows "$run/program.log")" 2>"$run/client.err"
}
client_pid=$client_PID
# Copies of the client's pipes: bash drops the coprocess's own once it has ended,
# while its last lines may still wait to be read.
exec {from_client}<&"${client[0]}" {to_client}>&"${client[1]}"
while IFS= read -r line <&"$from_client"; do
    case "$line" in
    "input "*)
        read -r -a arguments <<<"${line#input }"
        status=0
        timeout 10 xdotool "${arguments[@]}" || status=$?
        sleep 0.3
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
