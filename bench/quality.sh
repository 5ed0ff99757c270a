#!/usr/bin/env bash
# orvalis-download check and doublemass over COUNT rainfall files of YEARS years of the stand-in's
# daily series, with the stations' places from a CSV (1,000 stations in a box of 3 x 3 degrees, some
# 26 neighbours within 30 km each): wall and CPU time (medians over the repeats), peak memory, rows.
# Goals: check (every rule, isolated included) and doublemass --breaks (5 nearest) within 2 s each for
# 1,000 files of 30 years. CHECK=1 also compares both with bench/quality_python.py, a plain Python
# reading of the definitions (some 30 s).
#
# usage (from the repository): [BUILD_DIR=build] [REPEAT=5] [CHECK=1] bench/quality.sh [COUNT] [YEARS]
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/common.sh
series_bench "$@"

"$maker" "$work/files" "$count" "$years" rainfall > /dev/null
places="$work/places.csv"
{
    echo "code,latitude,longitude"
    for file in "$work"/files/*.srs; do basename "$file" .srs; done |
        awk 'BEGIN { srand(7) } { printf "%s,%.5f,%.5f\n", $1, -30 + 3 * rand(), -53 + 3 * rand() }'
} > "$places"
files=("$work"/files/*.srs)
before=$(md5sum "${files[@]}" | md5sum)
echo "check and doublemass of ${#files[@]} files of $years years ($(du -sh "$work/files" | cut -f1))," \
    "repeats: $repeat (medians), $(nproc) cores, load average before: $(cut -d' ' -f1-3 /proc/loadavg)"

printf '  %-48s %8s %8s %9s %9s\n' command wall_s cpu_s peak_MiB rows
missed=0
for run in "check" "check --rules negative,limit,flat,accumulated" "doublemass --breaks" "doublemass"; do
    # shellcheck disable=SC2086
    measure "$tool" $run --places "$places" "$work/files"
    rows=$(($(wc -l < "$work/out.txt") - 1))
    verdict=$(awk -v w="$wall" -v c="$cpu" -v y="$years" -v n="${#files[@]}" -v r="$run" 'BEGIN {
        if (y != 30 || n != 1000 || (r != "check" && r != "doublemass --breaks")) print "";
        else if (w <= 2) print "goal met"; else if (c / 2 <= 2) print "goal met in CPU time over 2 cores";
        else print "goal MISSED" }')
    printf '  %-48s %8.2f %8.2f %9.1f %9d   %s\n' "$run" "$wall" "$cpu" "$peak" "$rows" "$verdict"
    [ "$verdict" = "goal MISSED" ] && missed=1
    if [ -n "${CHECK:-}" ] && [ "$run" != "check --rules negative,limit,flat,accumulated" ]; then
        # shellcheck disable=SC2086
        "$tool" $run --places "$places" "$work/files" > "$work/ours.txt" 2> /dev/null
        # shellcheck disable=SC2086
        python3 bench/quality_python.py $run --places "$places" "${files[@]}" > "$work/python.txt"
        same_as_python quality_python.py "" 600
    fi
done
if [ "$(md5sum "${files[@]}" | md5sum)" != "$before" ]; then
    echo "  a file CHANGED"
    missed=1
fi
exit "$missed"
