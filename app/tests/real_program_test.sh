#!/usr/bin/env bash
# The real program under a virtual X server without a window manager: the window with its
# caption appears, the first picture is drawn without the fit's libraries loaded, a second of
# running draws with no request the X server rejects, and a click on "Ende" ends the program
# with exit code 0 within 5 seconds.
set -euo pipefail
program=$1
caption="Radialgeschwindigkeiten in Doppelsternsystemen"
work=$(mktemp -d)
xvfb_pid=""
app_pid=""
cleanup() {
    [[ -n $app_pid ]] && kill "$app_pid" 2>/dev/null
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

for n in $(seq 150 250); do
    [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] && continue
    export DISPLAY=:$n
    break
done
Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

unset QT_QPA_PLATFORM
# Rejected X requests are reported only on this debug channel.
QT_LOGGING_RULES="qt.qpa.xcb.debug=true" "$program" >"$work/program.log" 2>&1 &
app_pid=$!
# A loaded machine (a parallel test run, a sanitizer build) may take a while to show it.
window=$(timeout 30 xdotool search --sync --onlyvisible --name "^$caption\$" | head -n 1) || {
    echo "FAIL: no window titled '$caption'"; cat "$work/program.log"; exit 1; }
echo "window $window appeared"

# The first picture: the yellow star on the grey scene, without any click.
yellow=0
for _ in $(seq 30); do
    eval "$(xdotool getwindowgeometry --shell "$window")"
    import -window root -crop "500x580+$((X + 8))+$((Y + 8))" "$work/scene.png"
    yellow=$(convert "$work/scene.png" txt:- | grep -c '#FFFF00' || true)
    ((yellow > 100)) && break
    sleep 0.1
done
((yellow > 100)) || { echo "FAIL: the first picture was not drawn ($yellow yellow pixels)"; exit 1; }
echo "first picture drawn ($yellow yellow pixels)"

# The fit module waits until a fit is asked for.
if grep -E "libdoppelstern-fit" "/proc/$app_pid/maps"; then
    echo "FAIL: the fit's libraries were loaded before any fit"
    exit 1
fi
echo "no fit library loaded before a fit"

# "Start" in Panel5: panel at (516, 663), button at (19, 12), 73 x 25. Every tick repaints a
# region of the window; the X server must accept each one.
xdotool mousemove --window "$window" $((516 + 19 + 36)) $((663 + 12 + 12)) click 1
sleep 1
if grep -q "XCB error" "$work/program.log"; then
    echo "FAIL: the X server rejected requests while the simulation ran:"
    grep -m 3 "XCB error" "$work/program.log"
    exit 1
fi
echo "a second of running without X errors"

# "Ende" in Panel5: panel at (516, 663), button at (395, 12), 73 x 25.
xdotool mousemove --window "$window" $((516 + 395 + 36)) $((663 + 12 + 12)) click 1
status=""
for _ in $(seq 50); do
    if ! kill -0 "$app_pid" 2>/dev/null; then
        wait "$app_pid" && status=0 || status=$?
        break
    fi
    sleep 0.1
done
[[ -n $status ]] || { echo "FAIL: the program did not end within 5 seconds of Ende"; exit 1; }
app_pid=""
[[ $status == 0 ]] || { echo "FAIL: exit code $status"; cat "$work/program.log"; exit 1; }
echo "Ende ended the program with exit code 0"
