#!/usr/bin/env bash
# The browser page's cost beside the desktop program's, measured in turns in one sitting, each run
# on a fresh virtual X server: the desktop program (build/app/doppelstern) as program_cost.sh runs
# it, and the page (build-web/doppelstern.html) in Debian's Chromium with a window on the same
# kind of X server (bench/page_cost.mjs). For each: the time to the first picture of the star
# (the desktop's from its start, the page's from navigation and from the browser's launch), and
# the CPU time (from /proc: the desktop's of all its threads, the browser's of all its
# processes) while the simulation runs (Start, then SECONDS) and at rest (after Stop, SECONDS), in
# per cent of one core, with the X server's share beside it, and for the browser the same with an
# empty page, and with a page that does the least a page showing a run can do
# (bench/page_floor.html), its floor. Then the page's size and the zip's.
#
#   bench/page_cost.sh [RUNS] [SECONDS]
#
# Prints each run and the medians with their range. Needs ./dev web, the desktop program and
# build/bench/first_picture (cmake --build build --target doppelstern first_picture), and
# playwright-core in web/page/node_modules (./dev test-web installs it).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
runs=${1:-5}
seconds=${2:-20}
probe=build/bench/first_picture
program=build/app/doppelstern
page=build-web/doppelstern.html
zip=build-web/doppelstern-web.zip
caption="Radialgeschwindigkeiten in Doppelsternsystemen"
for need in "$probe" "$program"; do
    [[ -x $need ]] || { echo "page_cost: build first ($need)" >&2; exit 2; }
done
[[ -f $page && -d web/page/node_modules/playwright-core ]] ||
    { echo "page_cost: run ./dev test-web first ($page, playwright-core)" >&2; exit 2; }
# shellcheck source=bench/cost_common.sh
source "$(dirname "${BASH_SOURCE[0]}")/cost_common.sh"

measure_desktop() { # run
    local first window running server_running resting server_resting
    start_x 1600x900x24
    read -r pid first < <(env -u QT_QPA_PLATFORM "$probe" "$program" "$caption")
    window=$(xdotool search --name "^$caption\$" | head -n 1)
    xdotool mousemove --window "$window" 555 687 click 1 # Start
    sleep 1
    read -r running server_running < <(percent_of_core "$pid" "$seconds")
    xdotool mousemove --window "$window" 649 687 click 1 # Stop
    sleep 1
    read -r resting server_resting < <(percent_of_core "$pid" "$seconds")
    xdotool mousemove --window "$window" 947 687 click 1 # Ende
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill "$pid" 2>/dev/null || true
    pid=""
    stop_x
    printf 'run %d, desktop: first picture %s ms, running %s %% of a core (X server %s %%), at rest %s %% (X server %s %%)\n' \
        "$1" "$first" "$running" "$server_running" "$resting" "$server_resting"
    echo "$first $first $running $server_running $resting $server_resting" >>"$results/desktop"
}

measure_page() { # run
    local line first launch running server_running resting server_resting blank floor
    start_x 1600x900x24
    line=$(node bench/page_cost.mjs "$seconds" "$xvfb")
    stop_x
    read -r first launch running server_running resting server_resting blank floor <<<"$line"
    printf 'run %d, page: first picture %s ms after navigation (%s ms after the browser'"'"'s launch), running %s %% of a core (X server %s %%), at rest %s %% (X server %s %%), an empty page %s %%, the floor page %s %%\n' \
        "$1" "$first" "$launch" "$running" "$server_running" "$resting" "$server_resting" "$blank" "$floor"
    echo "$line" >>"$results/page"
}

# In turns, the first of each pair alternating, so that a drift of the shared machine's speed
# falls on both alike.
for run in $(seq "$runs"); do
    if ((run % 2)); then
        measure_desktop "$run"
        measure_page "$run"
    else
        measure_page "$run"
        measure_desktop "$run"
    fi
done

column() { cut -d' ' -f"$2" "$results/$1" | median_range; }
echo "medians of $runs runs (least-greatest), CPU in per cent of one core over ${seconds} s:"
echo "  desktop: first picture $(column desktop 1) ms from the start;" \
    "running $(column desktop 3) % (X server $(column desktop 4) %), at rest $(column desktop 5) % (X server $(column desktop 6) %)"
echo "  page:    first picture $(column page 1) ms from navigation, $(column page 2) ms from the browser's launch;" \
    "running $(column page 3) % (X server $(column page 4) %), at rest $(column page 5) % (X server $(column page 6) %);" \
    "the browser with an empty page $(column page 7) %, with the floor page (a disc moved 50 times a second) $(column page 8) %"
echo "  size: $page $(stat -c %s "$page") bytes, $zip $(stat -c %s "$zip") bytes"
