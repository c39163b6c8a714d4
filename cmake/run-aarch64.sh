#!/usr/bin/env bash
# Runs one aarch64 program of the cross-build under qemu-user.
#
# Qt Test starts a watchdog thread unless a debugger is attached, and under qemu-user (Debian 12)
# the main thread then spins forever waiting for that thread. A tracer that stops at nothing
# (seccomp filter, no traced calls) counts as a debugger, so the watchdog stays off and the
# programs run at full emulated speed.
set -euo pipefail
exec strace -f --seccomp-bpf -e trace=none -e signal=none -qq -o /dev/null \
    qemu-aarch64 -L /usr/aarch64-linux-gnu "$@"
