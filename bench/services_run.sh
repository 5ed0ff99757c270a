#!/usr/bin/env bash
# Times a whole download through the services step against the stand-in service with a latency per
# answer, then a plain HTTP client (curl, six connections at once, as the program uses) on the same
# requests.
#   bench/services_run.sh [build folder] [stations=1000] [latency ms=300]
# PERF="perf record -g --" (or any wrapper) runs the window under it.
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
stations=${2:-1000}
latency=${3:-300}
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

# Enough stations that the rainfall list holds the wanted number; history up to Dec 2024.
service="$build/orvalis-demo-service"
start_stand_in --stations $((stations * 5 / 2 + 100)) --years 12 --last-month 12/2024 --latency "$latency"
echo "service: $url, latency ${latency} ms per answer"

cd "$build"
display=()
[ -n "${DISPLAY:-}" ] || display=(xvfb-run -a -s "-screen 0 1280x1024x24")
${PERF:-} "${display[@]}" "$build/bench_services_run" "$url" "$stations" 01/2015 12/2024 "$work/urls.txt"

count=$(wc -l < "$work/urls.txt")
sed 's/.*/url = "&"\noutput = "\/dev\/null"/' "$work/urls.txt" > "$work/curl.conf"
start=$(date +%s.%N)
curl -s --no-progress-meter --parallel --parallel-max 6 -K "$work/curl.conf" 2>/dev/null
end=$(date +%s.%N)
echo "curl --parallel-max 6 (one process, connections reused), same $count requests: $(echo "$end - $start" | bc) s"
start=$(date +%s.%N)
xargs -P6 -n1 curl -s -o /dev/null < "$work/urls.txt"
end=$(date +%s.%N)
echo "xargs -P6 curl (a process and a connection per request), same $count requests: $(echo "$end - $start" | bc) s"
