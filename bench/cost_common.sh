# shellcheck shell=bash
# What bench/program_cost.sh and bench/page_cost.sh share: a virtual X server of their own for
# each run, a process's CPU time, and the median of a column of figures. Sourced, not run.

xvfb=""
# The program being measured, and a folder for the runs' figures; both go when the script ends.
pid=""
results=$(mktemp -d)
cleanup() {
    [[ -n $pid ]] && kill "$pid" 2>/dev/null
    stop_x
    rm -rf "$results"
}
trap cleanup EXIT

# A fresh X server on a free display, exported as DISPLAY; it answers before this returns.
start_x() { # screen geometry
    local n
    for n in $(seq 300 400); do
        [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] && continue
        export DISPLAY=:$n
        break
    done
    Xvfb "$DISPLAY" -screen 0 "$1" -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
}

stop_x() {
    [[ -n $xvfb ]] || return 0
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
    xvfb=""
}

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
percent_of_core() { # pid seconds
    local before server_before after server_after
    before=$(cpu_ns "$1")
    server_before=$(cpu_ns "$xvfb")
    sleep "$2"
    after=$(cpu_ns "$1")
    server_after=$(cpu_ns "$xvfb")
    awk -v d=$((after - before)) -v x=$((server_after - server_before)) -v s="$2" \
        'BEGIN { printf "%.3f %.3f\n", 100 * d / (s * 1e9), 100 * x / (s * 1e9) }'
}

# The median of a column of numbers.
median() {
    sort -g | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'
}

# The same to a tenth, with the column's least and greatest value beside it.
median_range() {
    sort -g | awk '{ v[NR] = $1 } END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
                                        printf "%.1f (%.1f-%.1f)", m, v[1], v[NR] }'
}
