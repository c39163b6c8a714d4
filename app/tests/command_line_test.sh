#!/usr/bin/env bash
# The command line without a display: --summary prints name, value and unit per line with '.'
# as the decimal point whatever the locale, and bad input ends with status 2 and a message.
set -uo pipefail
program=$1
unset DISPLAY WAYLAND_DISPLAY
unset QT_QPA_PLATFORM
# A German locale, whose decimal comma the output must not take.
run() {
    env LC_ALL=de_DE.UTF-8 "$program" "$@"
}

fail() {
    echo "command line: $*" >&2
    exit 1
}

value() { # output, key
    awk -F'\t' -v key="$2" '$1 == key { print $2 }' <<<"$1"
}

near() { # actual, expected, tolerance
    awk -v a="$1" -v e="$2" -v t="$3" 'BEGIN { exit !(a != "" && (a - e) ^ 2 <= t ^ 2) }'
}

out=$(run --summary) || fail "plain --summary failed"
near "$(value "$out" K)" 24.5948 0.0001 || fail "start K: $(value "$out" K)"
[[ $(value "$out" inclination) == 30 ]] || fail "start inclination"
grep -q $'^M_min\t[0-9.]*\tstar_masses$' <<<"$out" || fail "M_min line: $out"

out=$(run --summary --inclination 90 --mass-ratio 10,0 --eccentricity 0.5 --periastron 90) ||
    fail "--summary with values failed"
near "$(value "$out" M_min)" 10 1e-6 || fail "edge-on M_min is not the mass ratio: $out"
near "$(value "$out" eccentricity)" 0.5 1e-12 || fail "eccentricity"
near "$(value "$out" periastron_star)" 90 0.3 || fail "periastron: $(value "$out" periastron_star)"

out=$(run --summary --system "Gaia BH1") || fail "--system failed"
[[ $(value "$out" system) == "Gaia BH1" ]] || fail "system line"
near "$(value "$out" K_physical)" 66.7 1.4 || fail "Gaia BH1 K: $(value "$out" K_physical)"
[[ $(value "$out" published_K) == 66.7 ]] || fail "published K"
[[ $(value "$out" inclination) == 127 ]] || fail "Gaia BH1 inclination"

for bad in "--eccentricity 0.95" "--inclination abc" "--system Sonne" "--mass-ratio 2" "--frobnicate" \
    "--task 3622-6GA1-9R18-D7BH-FK0H"; do
    # shellcheck disable=SC2086
    run --summary $bad >/dev/null 2>/tmp/doppelstern-cli-$$.err
    status=$?
    message=$(cat /tmp/doppelstern-cli-$$.err)
    rm -f /tmp/doppelstern-cli-$$.err
    ((status == 2)) || fail "$bad: exit status $status, not 2"
    [[ $message == doppelstern:* ]] || fail "$bad: no message: $message"
done

run --help | grep -q -- "--summary" || fail "--help does not name --summary"
run --help | grep -q "Gibt die Auswertung aus" || fail "the help is not German by default"
run --lang en --help | grep -q "Prints the evaluation" || fail "--lang en gives no English help"
message=$(run --lang fr --summary 2>&1 >/dev/null)
status=$?
((status == 2)) || fail "--lang fr: exit status $status"
[[ $message == *"de, en"* ]] || fail "--lang fr does not list the languages: $message"
run --version | grep -q "^Doppelstern [0-9]" || fail "--version"
echo "command line: all good"
