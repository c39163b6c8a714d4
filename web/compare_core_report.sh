#!/usr/bin/env bash
# Runs the core's report natively and in WebAssembly under node and compares the two byte for
# byte; on a difference it prints the first differing lines of both and how many lines differ.
#
#   web/compare_core_report.sh NATIVE_CORE_REPORT WASM_CORE_REPORT.js
set -euo pipefail
(($# == 2)) || { echo "usage: $0 NATIVE_CORE_REPORT WASM_CORE_REPORT.js" >&2; exit 2; }
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
native=$1
wasm=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

"$native" >"$scratch/native.txt" || { echo "compare: the native report failed" >&2; exit 1; }
"$here/../cmake/run-wasm.sh" "$wasm" >"$scratch/wasm.txt" ||
    { echo "compare: the wasm report failed" >&2; exit 1; }

if cmp -s "$scratch/native.txt" "$scratch/wasm.txt"; then
    echo "compare: native and wasm reports are identical ($(wc -l <"$scratch/native.txt") lines," \
        "$(wc -c <"$scratch/native.txt") bytes)"
    exit 0
fi
# Both files have a line for the same thing at the same place until a script takes another way,
# so a line-by-line diff names the first number or picture that differs.
echo "compare: native (-) and wasm (+) reports differ; the first differing lines:" >&2
diff -U0 "$scratch/native.txt" "$scratch/wasm.txt" | grep -v '^@@' | sed -n '3,42p' >&2 || true
echo "compare: $(diff "$scratch/native.txt" "$scratch/wasm.txt" | grep -c '^<') of" \
    "$(wc -l <"$scratch/native.txt") native lines differ" >&2
exit 1
