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
# The window, visible and titled, within 30 seconds (a loaded machine, a sanitizer build).
find_window() {
    local found=""
    for _ in $(seq 150); do
        found=$(xdotool search --onlyvisible --name "^Radialgeschwindigkeiten" 2>/dev/null | head -n 1)
        [[ -n $found ]] && break
        sleep 0.2
    done
    echo "$found"
}
start_program() {
    "$program" >"$work/program.log" 2>&1 &
    pids+=($!)
}
start_program
window=$(find_window)
if [[ -z $window ]]; then
    # Seen once in many runs with two X servers starting at once: say what the screen held,
    # then try once more, so that a slow start of the X side does not fail the run.
    echo "no window after 30 s; the screen holds:"
    xwininfo -root -tree 2>&1 | grep -i -E "radial|doppelstern" || echo "  no window of the program"
    grep -E "State|wchan" /proc/"${pids[-1]}"/status 2>/dev/null || echo "  the program has ended"
    cat "$work/program.log"
    kill "${pids[-1]}" 2>/dev/null || true
    start_program
    window=$(find_window)
fi
[[ -n $window ]] || { echo "FAIL: no window appeared"; cat "$work/program.log"; exit 1; }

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
