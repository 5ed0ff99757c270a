#!/usr/bin/env bash
# Keeping a folder current: STATIONS rainfall stations x YEARS years downloaded up to November 2024,
# then brought to December 2024 (one new month) by orvalis-download update, against a full download
# of the same stations to December. Reports the bytes the service sent and the wall and CPU time of
# each, and checks that the updated folder holds exactly what the full download wrote.
#
# usage (from the repository): [BUILD_DIR=build] bench/update.sh [STATIONS] [YEARS]
set -euo pipefail
cd "$(dirname "$0")/.."
stations=${1:-1000}
years=${2:-30}
build=$(cd "${BUILD_DIR:-build}" && pwd)
tool="$build/orvalis-download"
service="$build/orvalis-demo-service"
source bench/common.sh
need_built "$tool" "$service"

# Logged: every answer with its size, which gives the bytes sent.
STAND_IN_LOG=1 start_stand_in --stations $((stations * 2)) --years "$years" --last-month 12/2024
log="$work/service.out"
export ORVALIS_SERVICE_URL=$url

"$tool" stations | cut -f1 | head -n "$stations" > "$work/codes"
from="01/$((2024 - years + 1))"

# Bytes of the series answers logged since line $1 of the log.
bytes_since() { tail -n +"$1" "$log" | awk '$2 ~ /Chuvas/ {sum += $4} END {print sum + 0}'; }
lines() { wc -l < "$log"; }
# Runs a command; prints "wall cpu" seconds.
timed() {
    /usr/bin/time -f "%e %U %S" -o "$work/time" "$@" > /dev/null 2> "$work/stderr" || true
    awk '{printf "%s %.2f\n", $1, $2 + $3}' "$work/time"
}

"$tool" series --from "$from" --to 11/2024 --output "$work/folder" - < "$work/codes" > /dev/null 2>&1

mark=$(lines)
read -r full_wall full_cpu < <(timed "$tool" series --from "$from" --to 12/2024 --output "$work/full" - < "$work/codes")
full_bytes=$(bytes_since $((mark + 1)))

cp -r "$work/folder" "$work/updated"
mark=$(lines)
read -r update_wall update_cpu < <(timed "$tool" update --to 12/2024 "$work/updated")
update_bytes=$(bytes_since $((mark + 1)))
tail -n 1 "$work/stderr"

cp -r "$work/folder" "$work/updated0"
mark=$(lines)
read -r narrow_wall narrow_cpu < <(timed "$tool" update --to 12/2024 --revise 0 "$work/updated0")
narrow_bytes=$(bytes_since $((mark + 1)))

same=yes
for folder in updated updated0; do
    diff -rq -x orvalis-downloads.json "$work/full" "$work/$folder" > /dev/null || same=no
done

printf '%s stations x %s years, one new month (December 2024)\n' "$stations" "$years"
printf '%-34s %14s %9s %9s\n' "" "bytes received" "wall s" "cpu s"
printf '%-34s %14s %9s %9s\n' "full download to 12/2024" "$full_bytes" "$full_wall" "$full_cpu"
printf '%-34s %14s %9s %9s\n' "update (--revise 12: 13 months)" "$update_bytes" "$update_wall" "$update_cpu"
printf '%-34s %14s %9s %9s\n' "update --revise 0 (2 months)" "$narrow_bytes" "$narrow_wall" "$narrow_cpu"
awk -v f="$full_bytes" -v u="$update_bytes" -v n="$narrow_bytes" \
    'BEGIN { printf "bytes against the full download: %.1f%% (--revise 12), %.1f%% (--revise 0)\n", 100 * u / f, 100 * n / f }'
echo "updated folders hold what the full download wrote: $same"
[ "$same" = yes ]
