#!/usr/bin/env bash
# orvalis-download summary over COUNT files of YEARS years of the stand-in's daily series, against
# bench/summary_python.py, a plain Python script printing the same. Reports wall and CPU time (medians),
# peak memory, and checks that both printed the same lines. --years is timed too.
#
# usage (from the repository): [BUILD_DIR=build] [REPEAT=5] bench/summary.sh [COUNT] [YEARS]
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/common.sh
series_bench "$@"

"$maker" "$work/files" "$count" "$years" > /dev/null
files=("$work"/files/*.srs)
echo "summary of ${#files[@]} files of $years years ($(du -sh "$work/files" | cut -f1)), repeats: $repeat" \
    "(medians), $(nproc) cores, load average before: $(cut -d' ' -f1-3 /proc/loadavg)"

printf '  %-22s %8s %8s %9s\n' way wall_s cpu_s peak_MiB
measure "$tool" summary "${files[@]}"
cp "$work/out.txt" "$work/ours.txt"
ours_wall=$wall
printf '  %-22s %8.2f %8.2f %9.1f\n' "ours" "$wall" "$cpu" "$peak"
measure python3 bench/summary_python.py "${files[@]}"
cp "$work/out.txt" "$work/python.txt"
python_wall=$wall
printf '  %-22s %8.2f %8.2f %9.1f\n' "python" "$wall" "$cpu" "$peak"
measure "$tool" summary --years "${files[@]}"
printf '  %-22s %8.2f %8.2f %9.1f   (%d lines)\n' "ours --years" "$wall" "$cpu" "$peak" "$(wc -l < "$work/out.txt")"
echo "  python/ours: $(awk -v p="$python_wall" -v o="$ours_wall" 'BEGIN { printf "%.1f", (o > 0 ? p / o : 0) }')x"
if diff -q "$work/ours.txt" "$work/python.txt" > /dev/null; then
    echo "  output: identical ($(wc -l < "$work/ours.txt") lines)"
else
    echo "  output DIFFERS: $(diff "$work/ours.txt" "$work/python.txt" | head -c 400)"
    exit 1
fi
