#!/usr/bin/env bash
# Start-up time of the program to its first shown main window: median of 10 starts under Xvfb.
#   bench/startup.sh [build folder] [runs=10]
# PROGRAM=path times another build's orvalis.
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
runs=${2:-10}
program=${PROGRAM:-$build/orvalis}
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
need_built "$program" "$build/bench_startup"
cd "$work" # no lang/ or resource/ here: the program finds its files from its own folder
display=()
[ -n "${DISPLAY:-}" ] || display=(xvfb-run -a -s "-screen 0 1280x1024x24")
LC_ALL=C.UTF-8 "${display[@]}" "$build/bench_startup" "$program" "$runs"
