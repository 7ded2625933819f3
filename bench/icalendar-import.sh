#!/usr/bin/env bash
# Import of one 10,000-event file (one whole-day event a day from 1 January 2000, each
# with a two-line text: the file of ICalendarBench) by Zorvell's --import, calcurse -i
# and khal import, each into an empty store of its own, in interleaved repetitions of
# one run; prints each program's median wall time.
# Usage: bench/icalendar-import.sh [repetitions (default 3)]
set -euo pipefail
repetitions=${1:-3}
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/bench-startup"
for tool in calcurse khal; do
    command -v $tool >/dev/null || { echo "$tool is not installed (scripts/install-deps test)" >&2; exit 1; }
done
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZORVELL_TESTS=OFF \
    -DZORVELL_BENCH=ON >/dev/null
cmake --build "$build" -j2 --target zorvell >/dev/null
dir=$(mktemp -d "${TMPDIR:-/tmp}/zorvell-import-bench.XXXXXX")
trap 'rm -rf "$dir"' EXIT

python3 - "$dir/events.ics" <<'PY'
import datetime, sys
with open(sys.argv[1], 'w', newline='') as out:
    out.write('BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Bench//EN\r\n')
    day = datetime.date(2000, 1, 1)
    for index in range(10000):
        out.write(f'BEGIN:VEVENT\r\nUID:{index}@bench\r\nDTSTAMP:20261215T000000Z\r\n'
                  f'DTSTART;VALUE=DATE:{day:%Y%m%d}\r\nSUMMARY:Event {index}\r\n'
                  f'DESCRIPTION:Event {index}\\nwith a second line\r\nEND:VEVENT\r\n')
        day += datetime.timedelta(days=1)
    out.write('END:VCALENDAR\r\n')
PY

# Each run gets an empty store; prints the milliseconds the import took.
import_with()
{
    local tool=$1 store="$dir/$1-$2"
    mkdir -p "$store/home"
    case $tool in
    zorvell)
        # A settings file beside the copy keeps its notes file beside it too.
        cp "$build/app/zorvell" "$store/zorvell"
        touch "$store/Zorvell.xml"
        set -- env -u DISPLAY -u WAYLAND_DISPLAY HOME="$store/home" DBUS_SESSION_BUS_ADDRESS=disabled: \
            "$store/zorvell" --import "$dir/events.ics" ;;
    calcurse) set -- calcurse -q -D "$store" -i "$dir/events.ics" ;;
    khal)
        mkdir "$store/calendar"
        printf '[calendars]\n[[bench]]\npath = %s\n[sqlite]\npath = %s\n' \
            "$store/calendar" "$store/khal.db" >"$store/khal.conf"
        set -- env HOME="$store/home" khal -c "$store/khal.conf" import --batch -a bench "$dir/events.ics" ;;
    esac
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1 </dev/null
    end=$(date +%s%N)
    echo $(((end - start) / 1000000))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

for ((run = 0; run < repetitions; run++)); do
    for tool in zorvell calcurse khal; do
        echo "$tool $(import_with $tool $run)" >>"$dir/results"
    done
done
printf '%-10s %12s\n' program "import (ms)"
for tool in zorvell calcurse khal; do
    printf '%-10s %12s\n' $tool "$(awk -v t=$tool '$1 == t { print $2 }' "$dir/results" | median)"
done
