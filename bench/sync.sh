#!/usr/bin/env bash
# The notes' sync against Radicale on loopback, beside vdirsyncer syncing the same
# calendar to a vdir, in one run: SyncBench's figures, then `vdirsyncer sync` of the
# 1,000 notes it left on the server into an empty vdir (the same direction as
# SyncBench's second copy).
# Usage: bench/sync.sh
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build/bench-sync"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZORVELL_TESTS=OFF \
    -DZORVELL_BENCH=ON >/dev/null
cmake --build "$build" -j2 --target SyncBench >/dev/null

work=$(mktemp -d "${TMPDIR:-/tmp}/zorvell-sync-bench.XXXXXX")
server=""
cleanup()
{
    [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

port=$(/usr/bin/python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
echo "ann:secret" >"$work/users"
cat >"$work/config" <<CONFIG
[server]
hosts = 127.0.0.1:$port
[auth]
type = htpasswd
htpasswd_filename = $work/users
htpasswd_encryption = plain
[rights]
type = owner_only
[storage]
filesystem_folder = $work/collections
[logging]
level = warning
CONFIG
/usr/bin/python3 -m radicale --config "$work/config" 2>/dev/null &
server=$!
for _ in $(seq 100); do
    (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && break
    sleep 0.1
done
url="http://127.0.0.1:$port/ann/notes/"
/usr/bin/python3 "$root/tests/sync/caldav_peer.py" "$url" ann secret mkcalendar

ZORVELL_BENCH_SYNC_PASSWORD=secret "$build/bench/SyncBench" "$work/zorvell" "$url" ann \
    "$work/collections/collection-root/ann/notes"

mkdir -p "$work/vdir" "$work/status"
cat >"$work/vdirsyncer" <<CONFIG
[general]
status_path = "$work/status/"
[pair notes]
a = "notes_vdir"
b = "notes_server"
collections = null
[storage notes_vdir]
type = "filesystem"
path = "$work/vdir/"
fileext = ".ics"
[storage notes_server]
type = "caldav"
url = "$url"
username = "ann"
password = "secret"
CONFIG
# Not timed: the one-time setup vdirsyncer asks for before its first sync.
vdirsyncer -c "$work/vdirsyncer" discover notes >/dev/null 2>&1
start=$(date +%s%N)
vdirsyncer -c "$work/vdirsyncer" sync >/dev/null 2>&1
end=$(date +%s%N)
echo "vdirsyncer sync, $(ls "$work/vdir" | wc -l) events from the calendar to an empty vdir: $(((end - start) / 1000000)) ms"
