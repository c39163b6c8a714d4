#!/usr/bin/env bash
# The real program's cost, measured from outside under a virtual X server: the time from start
# to the first picture, CPU time per second while the simulation runs (100 ticks a second) and
# at rest after Stop, and the peak resident memory. Prints each run and the medians of them.
#
#   bench/program_cost.sh [BUILD_FOLDER] [RUNS] [SECONDS]
set -euo pipefail
build=${1:-build}
runs=${2:-3}
seconds=${3:-10}
program=$build/app/doppelstern
probe=$build/bench/first_picture
caption="Radialgeschwindigkeiten in Doppelsternsystemen"
[[ -x $program && -x $probe ]] || { echo "program_cost: build first ($program, $probe)" >&2; exit 2; }

# CPU time of all the process's threads, in nanoseconds.
cpu_ns() {
    local total=0 t
    for t in /proc/"$1"/task/*/schedstat; do
        read -r run _ <"$t" && total=$((total + run))
    done
    echo "$total"
}

# Per cent of one core used by the program and, in the same interval, by the X server, which
# does the other half of every repaint.
percent_of_core() { # pid xserver-pid seconds
    local before server_before after server_after
    before=$(cpu_ns "$1")
    server_before=$(cpu_ns "$2")
    sleep "$3"
    after=$(cpu_ns "$1")
    server_after=$(cpu_ns "$2")
    awk -v d=$((after - before)) -v x=$((server_after - server_before)) -v s="$3" \
        'BEGIN { printf "%.3f %.3f\n", 100 * d / (s * 1e9), 100 * x / (s * 1e9) }'
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

results=$(mktemp)
pid=""
xvfb=""
cleanup() {
    [[ -n $pid ]] && kill "$pid" 2>/dev/null
    [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null
    rm -f "$results"
}
trap cleanup EXIT
for run in $(seq "$runs"); do
    display=""
    for n in $(seq 300 400); do
        [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] && continue
        display=:$n
        break
    done
    Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    export DISPLAY=$display
    for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

    read -r pid first < <(env -u QT_QPA_PLATFORM "$probe" "$program" "$caption")
    window=$(xdotool search --name "^$caption\$" | head -n 1)
    # Start, then a second for the timers to settle before measuring.
    xdotool mousemove --window "$window" 555 687 click 1
    sleep 1
    read -r running server_running < <(percent_of_core "$pid" "$xvfb" "$seconds")
    # Stop, then measure at rest.
    xdotool mousemove --window "$window" 649 687 click 1
    sleep 1
    read -r resting server_resting < <(percent_of_core "$pid" "$xvfb" "$seconds")
    peak_kib=$(awk '/VmHWM/ { print $2 }' /proc/"$pid"/status)
    xdotool mousemove --window "$window" 947 687 click 1
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill "$pid" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
    pid=""
    xvfb=""

    printf 'run %d: first picture %s ms, running %s %% of a core (X server %s %%), at rest %s %% (X server %s %%), peak %s MiB\n' \
        "$run" "$first" "$running" "$server_running" "$resting" "$server_resting" \
        "$(awk -v k="$peak_kib" 'BEGIN { printf "%.1f", k / 1024 }')"
    echo "$first $running $resting $peak_kib $server_running $server_resting" >>"$results"
done

printf 'median of %d runs: first picture %s ms, running %s %% of a core (X server %s %%), at rest %s %% (X server %s %%), peak %s MiB\n' \
    "$runs" "$(cut -d' ' -f1 "$results" | median)" "$(cut -d' ' -f2 "$results" | median)" \
    "$(cut -d' ' -f5 "$results" | median)" "$(cut -d' ' -f3 "$results" | median)" \
    "$(cut -d' ' -f6 "$results" | median)" \
    "$(cut -d' ' -f4 "$results" | median | awk '{ printf "%.1f", $1 / 1024 }')"
