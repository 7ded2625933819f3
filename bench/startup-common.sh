# What the start-up scripts share: the Release build of the program, MapTimer and the
# bare Qt window in build/bench-startup, and a throw-away desktop (Xvfb, openbox and
# tint2: the harness of tests/desktop/session.sh) with a copy of the program.
# Sets: build, app (the copy), timer (MapTimer), bare (the bare Qt window).
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build/bench-startup"

build_log=$(mktemp)
{
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZORVELL_TESTS=OFF \
        -DZORVELL_BENCH=ON &&
        cmake --build "$build" -j2 --target zorvell MapTimer BareQtWindow
} >"$build_log" 2>&1 || {
    tail -n 30 "$build_log" >&2
    exit 1
}
rm -f "$build_log"

source "$root/tests/desktop/session.sh"
desktop_start
app=$(install_zorvell "$build/app/zorvell")
timer="$build/bench/MapTimer"
bare="$build/bench/BareQtWindow"

end_program()
{
    kill "$1" 2>/dev/null || true
    while kill -0 "$1" 2>/dev/null; do sleep 0.05; done
}

# The median of the numbers on standard input, one per line.
median()
{
    sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
