#!/usr/bin/env bash
# orvalis-download frequency over COUNT flow files of YEARS years of the stand-in's daily series
# (reading included): wall and CPU time (medians over the repeats), peak memory and the rows written,
# beside bench/frequency_python.py doing the same L-moment fits with numpy and scipy over the same
# files, whose quantiles and ks are compared with ours (relative difference at most 1e-9), and
# bench/frequency_check.py's rows of other options and of the intervals.
# Goals: maxima and minima with the default distributions within 2 s for 1,000 files of 30 years;
# --ci 0.9 (1,000 samples) over 100 of them within 10 s.
#
# usage (from the repository): [BUILD_DIR=build] [REPEAT=5] bench/frequency.sh [COUNT] [YEARS]
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/common.sh
series_bench "$@"
scripts/install-deps python3-numpy python3-scipy > /dev/null
python=/usr/bin/python3 # Debian's, with its numpy and scipy

"$maker" "$work/files" "$count" "$years" flow > /dev/null
files=("$work"/files/*.srs)
mkdir "$work/hundred"
cp "${files[@]:0:100}" "$work/hundred/"
echo "frequency of ${#files[@]} flow files of $years years ($(du -sh "$work/files" | cut -f1)), repeats:" \
    "$repeat (medians), $(nproc) cores, load average before: $(cut -d' ' -f1-3 /proc/loadavg)"

printf '  %-26s %8s %8s %9s %9s\n' run wall_s cpu_s peak_MiB rows
missed=0
# Goal in seconds for 1,000 (or 100) files of 30 years.
for run in "maxima files 2" "minima files 2" "maxima hundred 10 --ci 0.9" "minima hundred 10 --ci 0.9"; do
    read -r series folder goal options <<< "$run"
    # shellcheck disable=SC2086
    measure "$tool" frequency "$series" --set flow ${options:-} "$work/$folder"
    rows=$(($(wc -l < "$work/out.txt") - 1))
    verdict=$(awk -v w="$wall" -v c="$cpu" -v y="$years" -v n="${#files[@]}" -v g="$goal" 'BEGIN {
        if (y != 30 || n != 1000) print ""; else if (w <= g) print "goal met";
        else if (c / 2 <= g) print "goal met in CPU time over 2 cores"; else print "goal MISSED" }')
    printf '  %-26s %8.2f %8.2f %9.1f %9d   %s\n' "$series $folder ${options:-}" "$wall" "$cpu" "$peak" "$rows" \
        "$verdict"
    [ "$verdict" = "goal MISSED" ] && missed=1
done

# The Python side by side, once each (it is the slow one), over the same 1,000 files.
for series in maxima minima; do
    "$tool" frequency "$series" --set flow "$work/files" > "$work/ours.txt"
    /usr/bin/time -f "%e %U %S" -o "$work/time.txt" "$python" bench/frequency_python.py "$series" \
        "${files[@]}" > "$work/python.txt"
    read -r w u s < "$work/time.txt"
    comparison=$("$python" - "$work/ours.txt" "$work/python.txt" <<'PY'
import sys
ours, theirs = (open(p).read().splitlines() for p in sys.argv[1:3])
if len(ours) != len(theirs):
    print(f"DIFFERS: {len(ours)} lines against {len(theirs)}")
    sys.exit()
worst, differing = 0.0, 0
for a, b in zip(ours, theirs):
    fa, fb = a.split(","), b.split(",")
    if fa[:5] != fb[:5] or (fa[11] == "") != (fb[11] == ""):
        differing += 1
        continue
    for x, y in zip(fa[5:11], fb[5:11]):
        if x != y:
            r = abs(float(x) - float(y)) / max(abs(float(y)), 1e-300)
            worst = max(worst, r)
            differing += r > 1e-9
print(("the same as" if differing == 0 else f"DIFFERS ({differing} rows) from") +
      f" frequency_python.py, largest relative difference {worst:.1e}")
PY
)
    printf '  %-26s %8.2f %8.2f   python3 numpy/scipy, %s\n' "python $series files" "$w" \
        "$(awk -v u="$u" -v s="$s" 'BEGIN { print u + s }')" "$comparison"
    case "$comparison" in DIFFERS*) missed=1 ;; esac
done

# Every option and the intervals, row by row, recomputed apart by bench/frequency_check.py (slow: a
# few files).
for options in "minima --days 30 --year-start 10 --return-periods 1.5,20" "maxima --ci 0.9 --bootstrap 200 --seed 7"; do
    # shellcheck disable=SC2086
    if ! "$python" bench/frequency_check.py "$tool" $options --set flow "${files[@]:0:10}" > "$work/check.txt"; then
        missed=1
    fi
    printf '  check %s over 10 files: %s\n' "$options" "$(tail -1 "$work/check.txt")"
done
exit "$missed"
