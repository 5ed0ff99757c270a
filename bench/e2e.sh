#!/usr/bin/env bash
# End-to-end download benchmark: STATIONS stations x YEARS years of daily rainfall from the stand-in
# service on loopback, fetched three ways in one run:
#   ours    orvalis-download series (parse and write .srs files)
#   curl    the same URLs, 6 parallel connections, bodies to /dev/null (the transfer limit)
#   python  bench/e2e_python.py: urllib, 6 threads, xml.etree, writes the same files
# in two regimes: 300 ms latency per answer, and none. Reports wall time, peak memory and ratios,
# and checks that ours and the Python script wrote identical files.
#
# usage (from the repository): [BUILD_DIR=build] [REPEAT=3] bench/e2e.sh [STATIONS] [YEARS]
# DOWNLOAD=path times another build of orvalis-download against the same service.
# WAYS="curl ours" leaves out the Python script (and the comparison of files), which takes longest.
set -euo pipefail
cd "$(dirname "$0")/.."
stations=${1:-300}
years=${2:-30}
repeat=${REPEAT:-3}
read -r -a ways <<< "${WAYS:-curl ours python}"
build=$(cd "${BUILD_DIR:-build}" && pwd)
tool=${DOWNLOAD:-$build/orvalis-download}
service="$build/orvalis-demo-service"
command -v curl >/dev/null || { echo "curl is needed" >&2; exit 2; }
timer=()
[ -x /usr/bin/time ] && timer=(/usr/bin/time -f "%e %M %U %S" -o)

source bench/common.sh
need_built "$tool" "$service"

last_year=2024
from="01/$((last_year - years + 1))"
to="12/$last_year"

start_service() { # latency in ms
    start_stand_in --stations $((stations * 2)) --years "$years" --last-month "$to" --latency "$1"
}

# Wall seconds, peak resident kilobytes and CPU seconds (user + system) of a command, in $wall,
# $peak and $cpu. CPU time says more than wall time on a machine that other work keeps busy.
measure() {
    local result="$work/time.txt"
    if ((${#timer[@]})); then
        "${timer[@]}" "$result" "$@" > /dev/null 2> "$work/stderr.txt" || true
        read -r wall peak user system < <(tail -n 1 "$result")
        cpu=$(awk -v u="$user" -v s="$system" 'BEGIN { print u + s }')
    else
        local begin end
        begin=$(date +%s.%N)
        "$@" > /dev/null 2> "$work/stderr.txt" || true
        end=$(date +%s.%N)
        wall=$(awk -v b="$begin" -v e="$end" 'BEGIN { print e - b }')
        peak=0
        cpu=0
    fi
}

median() { sort -g | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

run_once() { # way; adds its wall, peak and CPU to the way's lists
    local way=$1
    case $way in
    ours)
        rm -rf "$work/ours"
        measure "$tool" --service "$url" series --from "$from" --to "$to" --output "$work/ours" - < "$work/codes"
        ;;
    curl)
        measure curl --parallel --parallel-max 6 --silent --show-error --fail --config "$work/curl.cfg"
        ;;
    python)
        rm -rf "$work/python"
        measure python3 bench/e2e_python.py "$url" "$from" "$to" "$work/python" < "$work/codes"
        ;;
    esac
    walls[$way]+="$wall "
    peaks[$way]+="$peak "
    cpus[$way]+="$cpu "
}

# The ways take turns within each round, so that a machine whose speed drifts (a busy neighbour, a
# VM's host) slows them alike; sets ${way}_wall, ${way}_peak and ${way}_cpu, medians over the rounds.
run_ways() {
    declare -gA walls=() peaks=() cpus=()
    for _ in $(seq "$repeat"); do
        for way in "${ways[@]}"; do
            run_once "$way"
        done
    done
    for way in "${ways[@]}"; do
        printf -v "${way}_wall" %s "$(printf '%s\n' ${walls[$way]} | median)"
        printf -v "${way}_peak" %s "$(printf '%s\n' ${peaks[$way]} | median)"
        printf -v "${way}_cpu" %s "$(printf '%s\n' ${cpus[$way]} | median)"
    done
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else printf "-" }'; }

echo "stations: $stations, years: $years ($from to $to), repeats: $repeat (medians), $(nproc) cores," \
    "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
start_service 0
"$tool" --service "$url" stations > "$work/rainfall"
"$tool" --service "$url" stations --set flow > "$work/flow"
cut -f1 "$work/rainfall" "$work/flow" | head -n "$stations" > "$work/codes"
[ "$(wc -l < "$work/codes")" -eq "$stations" ] || { echo "the service lists too few stations" >&2; exit 1; }
status=0
for latency in 300 0; do
    start_service "$latency"
    while read -r code; do
        printf 'url = "%s/nereoservices/vez.asmx/Chuvas?iEstacao=%s&strDataInicial=%s&strDataFinal=%s"\noutput = "/dev/null"\n' \
            "$url" "$code" "$from" "$to"
    done < "$work/codes" > "$work/curl.cfg"
    # Warm the service: every answer rendered and cached before anything is timed.
    curl --parallel --parallel-max 6 --silent --config "$work/curl.cfg" 2> /dev/null
    bytes=$(curl --silent "$(awk -F'"' 'NR == 1 {print $2}' "$work/curl.cfg")" | wc -c)
    curl_wall=0
    python_wall=0
    run_ways
    echo
    echo "latency ${latency} ms (one answer: $((bytes / 1024)) KiB)"
    printf '  %-7s %8s %8s %10s %9s %11s\n' way wall_s cpu_s peak_MiB "vs curl" "vs python"
    for way in "${ways[@]}"; do
        w=${way}_wall p=${way}_peak c=${way}_cpu
        printf '  %-7s %8.2f %8.2f %10.1f %9s %11s\n' "$way" "${!w}" "${!c}" \
            "$(awk -v k="${!p}" 'BEGIN {print k / 1024}')" "$(ratio "${!w}" "$curl_wall")" "$(ratio "${!w}" "$python_wall")"
    done
    echo "  (ratios of wall times; load average now: $(cut -d' ' -f1-3 /proc/loadavg))"
    # The goals compare ours with the others that ran.
    has() { [[ " ${ways[*]} " == *" $1 "* ]]; }
    has ours || continue
    if has curl; then
        # Near the wire's speed: within 5 % of curl when the service is slow, 1.5x when it answers at once.
        limit=$([ "$latency" -gt 0 ] && echo 1.05 || echo 1.5)
        verdict=$(awk -v o="$ours_wall" -v c="$curl_wall" -v l="$limit" 'BEGIN { print (o <= l * c ? "met" : "MISSED") }')
        echo "  goal: ours within ${limit}x of curl: $verdict"
        [ "$verdict" = met ] || status=1
    fi
    has python || continue
    if [ "$latency" -eq 0 ]; then
        verdict=$(awk -v o="$ours_wall" -v p="$python_wall" 'BEGIN { print (3 * o <= p ? "met" : "MISSED") }')
        echo "  goal: ours at least 3x faster than python: $verdict (python/ours $(ratio "$python_wall" "$ours_wall"))"
        [ "$verdict" = met ] || status=1
    fi
    written=$(find "$work/ours" -name '*.srs' | wc -l)
    # The series files; the folder's record (orvalis-downloads.json) is ours alone.
    if diff -r -x orvalis-downloads.json "$work/ours" "$work/python" > "$work/diff.txt"; then
        echo "  files: $written written by ours, identical to python's"
    else
        echo "  files DIFFER between ours and python: $(head -c 400 "$work/diff.txt")"
        status=1
    fi
done
exit $status
