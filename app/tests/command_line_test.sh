#!/usr/bin/env bash
# The command line without a display: --summary prints name, value and unit per line with '.'
# as the decimal point whatever the locale, and bad input ends with status 2 and a message.
set -uo pipefail
program=$1
# The published velocities of Gaia BH1 as the repository keeps them.
gaia_data=$2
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

# A task made as the window's button makes it: its code, the same for the same seed, loading
# back as the same observations; without a seed, a new one each time.
code=$(run --new-task --seed 5 --observations 30 --export-csv "$scratch/made.csv") || fail "--new-task"
[[ $code =~ ^[0-9A-Z]{4}(-[0-9A-Z]{4}){4}$ ]] || fail "--new-task printed no code: $code"
[[ $(run --new-task --seed 5 --observations 30) == "$code" ]] || fail "the same seed made another task"
[[ $(run --new-task --seed 6 --observations 30) != "$code" ]] || fail "another seed made the same task"
run --task "$code" --export-csv "$scratch/loaded.csv" || fail "--task with a made code"
cmp -s "$scratch/made.csv" "$scratch/loaded.csv" || fail "the made task's code loads other observations"
(($(wc -l <"$scratch/made.csv") == 31)) || fail "the task's 30 observations and a header expected"
[[ $(run --new-task) != $(run --new-task) ]] || fail "two tasks without a seed are the same"
message=$(run --new-task --noise 500 2>&1 >/dev/null)
(($? == 1)) || fail "--new-task with a scatter no code carries did not fail"
[[ $message == *"Die Streuung liegt nicht zwischen 0 und 102.3 Diagrammeinheiten"* ]] ||
    fail "--new-task --noise 500: $message"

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

# Noiseless observations have no scatter: chi^2 is undefined and says so, never "nan".
fitted=$(run --fit "$scratch/clean.csv") || fail "--fit of noiseless observations"
[[ $(value "$fitted" chi2_red) == "–" ]] || fail "chi2_red of noiseless observations: $fitted"
grep -q nan <<<"$fitted" && fail "nan in the fit: $fitted"

# Five rows of one moment fix nothing: a refusal with the reason, not a result with ± 0.
{
    echo "tick,time_periods,velocity_chart_units,sigma_chart_units"
    for _ in 1 2 3 4 5; do echo "120,0.48,18.58,2"; done
} >"$scratch/same.csv"
message=$(run --fit "$scratch/same.csv" 2>&1 >/dev/null)
(($? == 1)) || fail "five identical rows did not give status 1"
[[ $message == *"verschiedenen Zeitpunkten"* ]] || fail "identical rows: $message"

# A file in days and km/s is fitted in km/s; changed km/s that disagree with the chart units are
# refused with the line named.
run --system "Gaia BH1" --noise 1 --observations 30 --export-csv "$scratch/gaia.csv" ||
    fail "Gaia BH1 observations"
fitted=$(run --fit "$scratch/gaia.csv") || fail "--fit of a file in km/s"
grep -q $'^K\t[0-9.]*\t[0-9.]*\tkm/s$' <<<"$fitted" || fail "not fitted in km/s: $fitted"
near "$(value "$fitted" K)" 66.7 3 || fail "Gaia BH1 K from the file: $fitted"
awk -F, 'NR == 1 { print; next } { $6 = $6 + 100; print }' OFS=, "$scratch/gaia.csv" \
    >"$scratch/edited.csv"
message=$(run --fit "$scratch/edited.csv" 2>&1 >/dev/null)
(($? == 1)) || fail "a file with changed km/s did not give status 1"
[[ $message == *"Zeile 2"* ]] || fail "changed km/s: $message"

# Published velocities: the built-in Gaia BH1 data fitted with the published period give the
# published orbit (K = 66.7 +- 0.6 km/s, e = 0.447 +- 0.005, f(M) = 4.08 +- 0.08), and a sentence
# on M_min in the language asked for.
fitted=$(run --fit builtin:gaia-bh1 --period 185.6) || fail "--fit builtin:gaia-bh1"
[[ $(cut -f1 <<<"$fitted" | head -n 10 | tr '\n' ' ') == "P K e omega T_p gamma chi2_red f_M M_star M_min " ]] ||
    fail "keys of a fit of measurements: $fitted"
[[ $(value "$fitted" P) == 185.6 ]] || fail "the period is not the one given: $fitted"
[[ $(awk -F'\t' '$1 == "P" { print $3 }' <<<"$fitted") == "–" ]] || fail "a fixed P has an uncertainty"
near "$(value "$fitted" K)" 66.7 0.6 || fail "Gaia BH1 K: $fitted"
near "$(value "$fitted" e)" 0.447 0.005 || fail "Gaia BH1 e: $fitted"
near "$(value "$fitted" f_M)" 4.08 0.08 || fail "Gaia BH1 f(M): $fitted"
awk -F'\t' '$1 == "M_min" { exit !($2 > 3) }' <<<"$fitted" || fail "Gaia BH1 M_min: $fitted"
[[ $(tail -n 1 <<<"$fitted") == "Der unsichtbare Begleiter hat mindestens 5.56 Sonnenmassen"* ]] ||
    fail "no German sentence on M_min: $fitted"
fitted=$(run --lang en --fit builtin:gaia-bh1) || fail "--lang en --fit builtin:gaia-bh1"
[[ $(tail -n 1 <<<"$fitted") == "The unseen companion has at least "*" solar masses"*"M★ = 0.93 M☉"* ]] ||
    fail "no English sentence on M_min: $fitted"
[[ $(value "$fitted" P) == 185.59 ]] || fail "the data set's system does not give the period: $fitted"

# A file of measurements in m/s, with ';', comments and two instruments, the second 5 km/s off:
# each instrument gets its gamma, named.
awk -F, 'BEGIN { OFS = ";" } /^#/ { print; next }
    $1 == "time_days" { print "Time_Days", "RV_ms", "sigma_ms", "instrument"; next }
    { late = $1 > 2459838; print $1, ($2 + 5 * late) * 1000, $3 * 1000, late ? "\"Spectrograph B\"" : "A" }' \
    "$gaia_data" >"$scratch/measured.csv"
fitted=$(run --fit "$scratch/measured.csv" --system "Gaia BH1" --period 185.6) ||
    fail "--fit of measurements in m/s"
near "$(value "$fitted" K)" 66.7 1.5 || fail "K from m/s: $fitted"
gamma_a=$(awk -F'\t' '$1 == "gamma" && $5 == "A" { print $2 }' <<<"$fitted")
gamma_b=$(awk -F'\t' '$1 == "gamma" && $5 == "Spectrograph B" { print $2 }' <<<"$fitted")
near "$(awk -v a="$gamma_a" -v b="$gamma_b" 'BEGIN { print b - a }')" 5 2 ||
    fail "the instruments' offset: $fitted"
fitted=$(run --fit "$scratch/measured.csv" --period 185.6 --free-period --star-mass 1) ||
    fail "--free-period"
[[ $(awk -F'\t' '$1 == "P" { print $3 }' <<<"$fitted") =~ ^[0-9.]+$ ]] || fail "a free P has no uncertainty: $fitted"
grep -q $'^M_star\t1\t' <<<"$fitted" || fail "--star-mass: $fitted"

# A fit of measurements without a period, a bad file and too few measurements: status 1 and why.
message=$(run --fit "$gaia_data" 2>&1 >/dev/null)
(($? == 1)) || fail "measurements without a period did not give status 1"
[[ $message == *"fehlt die Periode"* ]] || fail "no period: $message"
sed '12s/,[0-9.]*$/,0/' "$gaia_data" >"$scratch/no-sigma.csv"
message=$(run --lang en --fit "$scratch/no-sigma.csv" --period 185.6 2>&1 >/dev/null)
(($? == 1)) || fail "a sigma of 0 did not give status 1"
[[ $message == "doppelstern: Line 12: the uncertainty is not greater than 0" ]] || fail "sigma 0: $message"
head -n 13 "$gaia_data" >"$scratch/five.csv"
message=$(run --fit "$scratch/five.csv" --period 185.6 2>&1 >/dev/null)
(($? == 1)) || fail "five measurements did not give status 1"
[[ $message == *"mindestens 6 verschiedenen Zeitpunkten"* ]] || fail "five measurements: $message"

# Without a display the window is not asked for: a bad option is still named, and a plain start
# says there is no display.
message=$(env LC_ALL=de_DE.UTF-8 "$program" --bogus 2>&1 >/dev/null)
(($? == 2)) || fail "--bogus without a display"
[[ $message == *bogus* ]] || fail "--bogus not named: $message"
message=$(env LC_ALL=de_DE.UTF-8 "$program" 2>&1 >/dev/null)
(($? == 1)) || fail "no display: exit status not 1"
[[ $message == *DISPLAY* ]] || fail "no display: $message"

# The options' values: whole numbers must be whole, a number one number, a file named; the
# message names the option and the real cause, and prints whole numbers as whole numbers.
check_refusal() { # expected part of the message, arguments...
    local expected=$1 status message
    shift
    message=$(run --summary "$@" 2>&1 >/dev/null)
    status=$?
    ((status == 2)) || fail "$*: exit status $status, not 2"
    [[ $message == *"$expected"* ]] || fail "$*: $message"
}
check_refusal '--observations: "20.5" ist keine ganze Zahl' --observations 20.5
check_refusal '--seed: "1.5" ist keine ganze Zahl' --seed 1.5
check_refusal '--seed: 9999999999 liegt nicht zwischen 0 und 4294967295' --seed 9999999999
check_refusal '--inclination: "1,000" ist mehrdeutig' --inclination 1,000
check_refusal '--export-csv: der Dateiname fehlt' --export-csv ""
check_refusal '--new-task gilt nicht mit --task' --new-task --task 3622-6GA1-XR18-D7BH-FK07
check_refusal '--export-curve: der Dateiname fehlt' --export-curve ""
check_refusal '--fit: der Dateiname fehlt' --fit ""
check_refusal '--fit: "builtin:gaia" ist nicht eingebaut; eingebaut sind: builtin:gaia-bh1' \
    --fit builtin:gaia
check_refusal '--period gilt nur mit --fit' --period 185.6
check_refusal '--free-period gilt nur mit --fit' --free-period
check_refusal '--period: "185d" ist keine Zahl' --fit builtin:gaia-bh1 --period 185d
check_refusal '--period: 0 liegt nicht zwischen 0.001 und 1000000' --fit builtin:gaia-bh1 --period 0
check_refusal '--star-mass: "1,000" ist mehrdeutig' --fit builtin:gaia-bh1 --star-mass 1,000

# The man page lists every option that --help lists, and every exit status.
page=$(dirname "$program")/cli/doppelstern.1
[[ -f $page ]] || fail "no man page at $page"
for option in $(run --help | grep -o -- '--[a-z-]*' | sort -u); do
    grep -qF -- "${option//-/\\-}" "$page" || fail "the man page does not name $option"
done
for status in 0 1 2; do
    grep -q "^\.B $status\$" "$page" || fail "the man page does not explain exit status $status"
done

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
