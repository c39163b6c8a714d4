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
[[ $(cut -f1 <<<"$out" | tr '\n' ' ') == "K e omega f_M M_min " ]] || fail "keys: $out"
near "$(value "$out" K)" 24.5948 0.0001 || fail "start K: $(value "$out" K)"
grep -q $'^K\t[0-9.]*\tchart$' <<<"$out" || fail "K line: $out"
grep -q $'^M_min\t[0-9.]*\tM_star$' <<<"$out" || fail "M_min line: $out"
grep -q $'^omega\t[0-9.]*\tdeg$' <<<"$out" || fail "omega line: $out"

# Values snap to the sliders' positions, as the window's would.
out=$(run --summary --inclination 90 --mass-ratio 10,04 --eccentricity 0.5 --periastron 90) ||
    fail "--summary with values failed"
near "$(value "$out" M_min)" 10 1e-6 || fail "edge-on M_min is not the mass ratio: $out"
near "$(value "$out" e)" 0.5 1e-12 || fail "eccentricity"
near "$(value "$out" omega)" 90 0.3 || fail "omega: $(value "$out" omega)"
near "$(run --summary --eccentricity 0.123 | awk -F'\t' '$1 == "e" { print $2 }')" 0.12 1e-12 ||
    fail "eccentricity does not snap to hundredths"

out=$(run --summary --system "Gaia BH1") || fail "--system failed"
[[ $(cut -f1 <<<"$out" | tr '\n' ' ') == "K e omega f_M M_min P M_star " ]] || fail "system keys: $out"
grep -q $'^K\t[0-9.]*\tkm/s$' <<<"$out" || fail "K in km/s: $out"
near "$(value "$out" K)" 66.7 1.4 || fail "Gaia BH1 K: $(value "$out" K)"
[[ $(value "$out" P) == 185.59 ]] || fail "period"
grep -q $'^M_star\t0.93\tM_sun$' <<<"$out" || fail "star mass: $out"

# Observations and the fit, without a window.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
run --observations 30 --seed 7 --export-csv "$scratch/a.csv" --eccentricity 0.4 ||
    fail "--export-csv failed"
run --observations 30 --seed 7 --export-csv "$scratch/b.csv" --eccentricity 0.4 || fail "second"
cmp -s "$scratch/a.csv" "$scratch/b.csv" || fail "the same seed gave different files"
run --observations 30 --seed 8 --export-csv "$scratch/c.csv" --eccentricity 0.4 || fail "third"
cmp -s "$scratch/a.csv" "$scratch/c.csv" && fail "another seed gave the same file"
[[ $(head -n 1 "$scratch/a.csv") == "tick,time_periods,velocity_chart_units,sigma_chart_units" ]] ||
    fail "header: $(head -n 1 "$scratch/a.csv")"
(($(wc -l <"$scratch/a.csv") == 31)) || fail "30 observations and a header expected"
run --export-curve "$scratch/curve.csv" || fail "--export-curve failed"
(($(wc -l <"$scratch/curve.csv") == 801)) || fail "a sweep is 800 ticks"

# Noiseless observations fitted give back the sliders' K.
run --noise 0 --observations 40 --export-csv "$scratch/clean.csv" --mass-ratio 12 \
    --eccentricity 0.3 --periastron 200 || fail "clean observations"
fitted=$(run --fit "$scratch/clean.csv") || fail "--fit failed"
expected=$(run --summary --mass-ratio 12 --eccentricity 0.3 --periastron 200)
near "$(value "$fitted" K)" "$(value "$expected" K)" 1e-5 || fail "fitted K: $fitted"
near "$(value "$fitted" e)" 0.3 1e-6 || fail "fitted e: $fitted"
grep -q $'^chi2_red\t' <<<"$fitted" || fail "no chi2_red: $fitted"
[[ $(awk -F'\t' '$1 == "K" { print NF }' <<<"$fitted") == 4 ]] || fail "K line has no uncertainty"

# A refusal of the fit gives its reason, in the language asked for.
run --observations 3 --export-csv "$scratch/three.csv" || fail "three observations"
message=$(run --lang en --fit "$scratch/three.csv" 2>&1 >/dev/null)
(($? == 1)) || fail "a fit of three observations did not give status 1"
[[ $message == "doppelstern: A fit needs at least 4 observations" ]] || fail "refusal: $message"

# Files that cannot be written or read: status 1, a message, nothing left behind.
run --export-csv /proc/doppelstern-test.csv 2>/dev/null
(($? == 1)) || fail "an unwritable file did not give status 1"
[[ -e /proc/doppelstern-test.csv ]] && fail "a partial file was left"
run --fit "$scratch/missing.csv" 2>/dev/null
(($? == 1)) || fail "a missing file did not give status 1"

for bad in "--eccentricity 0.95" "--inclination abc" "--system Sonne" "--mass-ratio 2" "--frobnicate" \
    "--task 3622-6GA1-9R18-D7BH-FK0H" "--observations 1000" "--span 4" "--noise -1" \
    "--seed x"; do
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
