#!/usr/bin/env bash
# Runs one wasm program of the emscripten build under node. Node 20's built-in fetch makes
# emscripten 3.1.6's loader take the browser's way to the .wasm file, which fails on a path.
set -euo pipefail
exec node --no-experimental-fetch "$@"
