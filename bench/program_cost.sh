#!/usr/bin/env bash
# The real program's cost, measured from outside under a virtual X server, beside the floor: a
# bare window of the designed geometry that paints a picture of the scene's size and a disc a
# hundred times a second (bench/Floor.cpp). For each program: the time from start to the first
# picture, CPU time per second while the simulation runs (100 ticks a second) and at rest after
# Stop, and the peak resident memory. The programs are measured in turns, run by run, so that a
# drift of the shared machine's speed falls on all of them alike; the medians are printed beside
# the floor's, as ratios, and for memory as the difference. Beside the peak stands how much of the
# program's own file is resident: the kernel maps a file's pages in the blocks its page cache
# holds them in, and a freshly linked file sits there in large ones, so a program's code and
# embedded pictures count nearly whole, whatever part of them a session runs or shows.
#
#   bench/program_cost.sh [BUILD_FOLDER] [RUNS] [SECONDS] [MORE_PROGRAMS...]
#
# MORE_PROGRAMS are further builds of the program to measure in the same turns, such as the one
# before a change.
set -euo pipefail
build=${1:-build}
runs=${2:-3}
seconds=${3:-10}
shift $(($# < 3 ? $# : 3))
probe=$build/bench/first_picture
programs=("$build/bench/floor_window" "$build/app/doppelstern" "$@")
caption="Radialgeschwindigkeiten in Doppelsternsystemen"
[[ -x $probe ]] || { echo "program_cost: build first ($probe)" >&2; exit 2; }
for program in "${programs[@]}"; do
    [[ -x $program ]] || { echo "program_cost: no program $program" >&2; exit 2; }
done

# shellcheck source=bench/cost_common.sh
source "$(dirname "${BASH_SOURCE[0]}")/cost_common.sh"

# Resident KiB of the mappings of the program's own file.
own_file_kib() { # pid program
    awk -v file="$(readlink -f "$2")" '/^[0-9a-f]+-[0-9a-f]+ / { mine = $6 == file }
                                       mine && /^Rss:/ { kib += $2 }
                                       END { print kib + 0 }' /proc/"$1"/smaps
}

measure() { # index program run
    local window first running server_running resting server_resting peak_kib own_kib
    start_x 1280x1024x24

    read -r pid first < <(env -u QT_QPA_PLATFORM "$probe" "$2" "$caption")
    window=$(xdotool search --name "^$caption\$" | head -n 1)
    # Start, then a second for the timers to settle before measuring.
    xdotool mousemove --window "$window" 555 687 click 1
    sleep 1
    read -r running server_running < <(percent_of_core "$pid" "$seconds")
    # Stop, then measure at rest.
    xdotool mousemove --window "$window" 649 687 click 1
    sleep 1
    read -r resting server_resting < <(percent_of_core "$pid" "$seconds")
    peak_kib=$(awk '/VmHWM/ { print $2 }' /proc/"$pid"/status)
    own_kib=$(own_file_kib "$pid" "$2")
    xdotool mousemove --window "$window" 947 687 click 1
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill "$pid" 2>/dev/null || true
    pid=""
    stop_x

    printf 'run %d, %s: first picture %s ms, running %s %% of a core (X server %s %%), at rest %s %% (X server %s %%), peak %s MiB, of it the program file %s KiB\n' \
        "$3" "$2" "$first" "$running" "$server_running" "$resting" "$server_resting" \
        "$(awk -v k="$peak_kib" 'BEGIN { printf "%.1f", k / 1024 }')" "$own_kib"
    echo "$first $running $resting $peak_kib $own_kib" >>"$results/$1"
}

for run in $(seq "$runs"); do
    for k in "${!programs[@]}"; do
        measure "$k" "${programs[$k]}" "$run"
    done
done

column_median() { cut -d' ' -f"$2" "$results/$1" | median; }
floor=(0 "$(column_median 0 1)" "$(column_median 0 2)" "$(column_median 0 3)" "$(column_median 0 4)")
for k in "${!programs[@]}"; do
    first=$(column_median "$k" 1)
    running=$(column_median "$k" 2)
    resting=$(column_median "$k" 3)
    peak=$(column_median "$k" 4)
    own=$(column_median "$k" 5)
    awk -v name="${programs[$k]}" -v runs="$runs" -v f="$first" -v r="$running" -v s="$resting" \
        -v p="$peak" -v o="$own" -v ff="${floor[1]}" -v fr="${floor[2]}" -v fs="${floor[3]}" -v fp="${floor[4]}" \
        'function ratio(a, b) { return b > 0 ? sprintf("%.2fx", a / b) : "-" }
         BEGIN { printf "median of %d runs, %s: first picture %s ms (%s the floor), running %s %% (%s), at rest %s %% (%s), peak %.1f MiB (%+.1f MiB), of it the program file %d KiB\n",
                 runs, name, f, ratio(f, ff), r, ratio(r, fr), s, ratio(s, fs), p / 1024, (p - fp) / 1024, o }'
done
