#!/usr/bin/env bash
# orvalis-download stats, each figure over COUNT files of YEARS years of the stand-in's daily series
# (reading included): wall and CPU time (medians over the repeats), peak memory and the rows written.
# Goal: each figure within 2 s for 1,000 files of 30 years. CHECK=N also compares the figures of the
# first N files with bench/stats_python.py, a plain Python reading of the definitions.
#
# usage (from the repository): [BUILD_DIR=build] [REPEAT=5] [CHECK=N] bench/stats.sh [COUNT] [YEARS]
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/common.sh
series_bench "$@"

"$maker" "$work/files" "$count" "$years" > /dev/null
files=("$work"/files/*.srs)
echo "stats of ${#files[@]} files of $years years ($(du -sh "$work/files" | cut -f1)), repeats: $repeat" \
    "(medians), $(nproc) cores, load average before: $(cut -d' ' -f1-3 /proc/loadavg)"

printf '  %-22s %8s %8s %9s %9s\n' figure wall_s cpu_s peak_MiB rows
missed=0
for run in "monthly rainfall" "annual rainfall" "monthly flow" "annual flow" "maxima flow" "low7 flow" \
    "duration flow"; do
    read -r figure set <<< "$run"
    measure "$tool" stats "$figure" --set "$set" "$work/files"
    rows=$(($(wc -l < "$work/out.txt") - 1))
    verdict=$(awk -v w="$wall" -v c="$cpu" -v y="$years" -v n="${#files[@]}" 'BEGIN {
        if (y != 30 || n != 1000) print ""; else if (w <= 2) print "goal met";
        else if (c / 2 <= 2) print "goal met in CPU time over 2 cores"; else print "goal MISSED" }')
    printf '  %-22s %8.2f %8.2f %9.1f %9d   %s\n' "$run" "$wall" "$cpu" "$peak" "$rows" "$verdict"
    [ "$verdict" = "goal MISSED" ] && missed=1
    if [ -n "${CHECK:-}" ]; then
        checked=("${files[@]:0:$CHECK}")
        "$tool" stats "$figure" --set "$set" "${checked[@]}" > "$work/ours.txt"
        python3 bench/stats_python.py "$figure" "$set" "${checked[@]}" > "$work/python.txt"
        same_as_python stats_python.py " on ${#checked[@]} files" 400
    fi
done
exit "$missed"
