#!/usr/bin/env bash
# The real program under a virtual X server with a window manager (openbox), as a desktop shows
# it: the title bar reads exactly the designed caption (modern window managers show
# _NET_WM_NAME, which Qt may extend with the application's name) and the window opens
# maximised.
set -euo pipefail
program=$1
caption="Radialgeschwindigkeiten in Doppelsternsystemen"
work=$(mktemp -d)
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

for n in $(seq 251 299); do
    [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] && continue
    export DISPLAY=:$n
    break
done
Xvfb "$DISPLAY" -screen 0 1366x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
# The window manager announces itself on the root window once it runs.
for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done

unset QT_QPA_PLATFORM
"$program" >"$work/program.log" 2>&1 &
pids+=($!)
# A loaded machine (a parallel test run, a sanitizer build) may take a while to show it.
window=$(timeout 30 xdotool search --sync --onlyvisible --name "^Radialgeschwindigkeiten" | head -n 1) || {
    echo "FAIL: no window appeared"; cat "$work/program.log"; exit 1; }

shown=$(xprop -id "$window" _NET_WM_NAME)
expected="_NET_WM_NAME(UTF8_STRING) = \"$caption\""
[[ $shown == "$expected" ]] || { echo "FAIL: the title bar reads: $shown"; exit 1; }
echo "the title bar reads the caption: $shown"

state=""
for _ in $(seq 30); do
    state=$(xprop -id "$window" _NET_WM_STATE)
    [[ $state == *_NET_WM_STATE_MAXIMIZED_VERT* && $state == *_NET_WM_STATE_MAXIMIZED_HORZ* ]] && break
    sleep 0.1
done
[[ $state == *_NET_WM_STATE_MAXIMIZED_VERT* && $state == *_NET_WM_STATE_MAXIMIZED_HORZ* ]] ||
    { echo "FAIL: the window is not maximised: $state"; exit 1; }
echo "the window opened maximised"
