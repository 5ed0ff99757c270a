#!/usr/bin/env bash
# A long orvalis-download run against the stand-in with random faults on: STATIONS stations x YEARS
# years, transient 503s, resets and permanent 500s spread over the codes by hash. Reports wall time and
# peak memory, and checks that every station that got a file got the same bytes as a run against a
# service without faults, that no request timed out while it waited, and that every station ended.
# Run it for 1,000 and for 5,000 stations to see that memory does not grow with the run.
#
# usage (from the repository): [BUILD_DIR=build] bench/long_run.sh [STATIONS] [YEARS]
set -euo pipefail
cd "$(dirname "$0")/.."
stations=${1:-5000}
years=${2:-10}
build=$(cd "${BUILD_DIR:-build}" && pwd)
tool="$build/orvalis-download"
service="$build/orvalis-demo-service"
[ -x /usr/bin/time ] || { echo "/usr/bin/time is needed (package time)" >&2; exit 2; }
source bench/common.sh
need_built "$tool" "$service"
from="01/$((2024 - years + 1))"
to="12/2024"

start_service() { # extra arguments
    start_stand_in --stations 200 --years "$years" --last-month "$to" "$@"
}

# Any code has a series at the stand-in; these are made up, one per line.
seq 20000001 $((20000000 + stations)) > "$work/codes"

echo "stations: $stations, years: $years, $(nproc) cores, load average: $(cut -d' ' -f1-3 /proc/loadavg)"
start_service
"$tool" --service "$url" series --from "$from" --to "$to" --output "$work/clean" - < "$work/codes" > /dev/null 2>&1

start_service --fault-share transient=5 --fault-share busy=2 --fault-share reset=3 --fault-share 500=1
/usr/bin/time -f "%e %M" -o "$work/time.txt" \
    "$tool" --service "$url" series --from "$from" --to "$to" --output "$work/faulty" \
    --report "$work/report.csv" - < "$work/codes" > /dev/null 2> "$work/stderr.txt" || true
read -r wall peak < <(tail -n 1 "$work/time.txt")

summary=$(grep '^written:' "$work/stderr.txt")
echo "faulty run: ${wall} s, peak $((peak / 1024)) MiB; $summary"
tail -n +2 "$work/report.csv" | cut -d, -f2,3 | sort | uniq -c | sed 's/^/  /'
status=0
rows=$(tail -n +2 "$work/report.csv" | wc -l)
[ "$rows" -eq "$stations" ] || { echo "  report has $rows rows, not $stations"; status=1; }
if grep -q 'pending\|timeout' "$work/report.csv"; then
    echo "  a station was left pending or timed out"
    status=1
fi
differ=0
for file in "$work/faulty"/*.srs; do
    cmp -s "$file" "$work/clean/$(basename "$file")" || differ=$((differ + 1))
done
echo "  files: $(ls "$work/faulty" | wc -l) written, $differ differ from the run without faults"
[ "$differ" -eq 0 ] || status=1
exit $status
