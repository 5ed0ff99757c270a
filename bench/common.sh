# Sourced by the benchmark scripts: a scratch folder and a stand-in service, both gone on exit.
work=$(mktemp -d)
service_pid=
cleanup() {
    [ -n "$service_pid" ] && kill "$service_pid" 2>/dev/null && wait "$service_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# Stops the benchmark when one of the programs it runs was not built.
need_built() {
    local program
    for program in "$@"; do
        [ -x "$program" ] || { echo "missing $program: build it first (cmake --build $build)" >&2; exit 2; }
    done
}

# Starts the stand-in in the background with these arguments on a free port; sets $service_pid and
# $url. A service started before is stopped first.
start_stand_in() {
    [ -n "$service_pid" ] && { kill "$service_pid"; wait "$service_pid" 2>/dev/null || true; }
    # STAND_IN_LOG=1: a line per answer with its size in $work/service.out.
    local quiet=--quiet
    [ -n "${STAND_IN_LOG:-}" ] && quiet=
    "$service" --port 0 $quiet "$@" > "$work/service.out" 2>&1 &
    service_pid=$!
    for _ in $(seq 100); do
        url=$(awk '/^listening on/ {print $3; exit}' "$work/service.out")
        [ -n "$url" ] && return
        sleep 0.1
    done
    echo "the stand-in service did not start" >&2
    exit 1
}

# Median wall seconds, CPU seconds and peak MiB of a command over $repeat runs, in $wall, $cpu, $peak.
measure() {
    local walls=() cpus=() peaks=()
    for _ in $(seq "$repeat"); do
        /usr/bin/time -f "%e %U %S %M" -o "$work/time.txt" "$@" > "$work/out.txt"
        read -r w u s m < "$work/time.txt"
        walls+=("$w")
        cpus+=("$(awk -v u="$u" -v s="$s" 'BEGIN { print u + s }')")
        peaks+=("$(awk -v m="$m" 'BEGIN { print m / 1024 }')")
    done
    median() { printf '%s\n' "$@" | sort -g | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
    wall=$(median "${walls[@]}")
    cpu=$(median "${cpus[@]}")
    peak=$(median "${peaks[@]}")
}

# The start of the benchmarks over made series files: COUNT ($1, default 1000) files of YEARS ($2, 30)
# years, $repeat (REPEAT, 5) runs of each, $tool and $maker of $build (BUILD_DIR, build), both built.
series_bench() {
    count=${1:-1000}
    years=${2:-30}
    repeat=${REPEAT:-5}
    build=$(cd "${BUILD_DIR:-build}" && pwd)
    tool="$build/orvalis-download"
    maker="$build/bench_make_series"
    need_built "$tool" "$maker"
}

# Our rows ($work/ours.txt) against the Python script's ($work/python.txt): "the same as SCRIPT[ WHAT]
# (N lines)", or DIFFERS with the first CHARS characters of the difference, and missed=1.
same_as_python() {
    if diff -q "$work/ours.txt" "$work/python.txt" > /dev/null; then
        echo "    the same as $1$2 ($(wc -l < "$work/ours.txt") lines)"
    else
        echo "    DIFFERS from $1: $(diff "$work/ours.txt" "$work/python.txt" | head -c "$3")"
        missed=1
    fi
}
