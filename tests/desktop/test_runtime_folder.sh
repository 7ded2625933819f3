#!/usr/bin/env bash
# Without X11 the single-copy guard is a socket. With no runtime folder from the session
# it goes in a folder made for it; when that folder is not ours (open to all, another
# user's), under an abstract name that only answers the same user. Either way a later
# start finds the first copy, "--quit" ends it, and nothing is bound in the root folder.
# Usage: test_runtime_folder.sh <path of the zorvell executable>
source "$(dirname "$0")/session.sh"

TEST_DIR=$(mktemp -d "${TMPDIR:-/tmp}/zorvell-runtime.XXXXXX")
mkdir -p "$TEST_DIR/home" "$TEST_DIR/tmp"
export HOME="$TEST_DIR/home" XDG_CONFIG_HOME="$TEST_DIR/config" XDG_CACHE_HOME="$TEST_DIR/cache"
export TMPDIR="$TEST_DIR/tmp" XDG_SESSION_ID="runtime-$$"
export DBUS_SESSION_BUS_ADDRESS="disabled:" QT_QPA_PLATFORM=offscreen QT_QPA_PLATFORMTHEME=""
unset DISPLAY WAYLAND_DISPLAY XDG_RUNTIME_DIR XDG_SESSION_TYPE SESSION_MANAGER
app=$(install_zorvell "$1")
fallback="$TMPDIR/zorvell-$(id -u)"
session_hex=$(printf %s "$XDG_SESSION_ID" | od -An -tx1 | tr -d ' \n')
socket="zorvell-$session_hex.socket"
abstract="@zorvell-$(id -u)-$session_hex"

abstract_bound()
{
    grep -q -- " $abstract\$" /proc/net/unix
}

# Starts a copy, waits until Bound says it holds its socket, then: a second start finds
# it, --quit ends it, and a --quit after that finds nothing.
expect_one_copy()
{
    local what=$1 bound=$2 first
    start_process "$app" 2>"$TEST_DIR/first.err"
    first=$LAST_PID
    WAIT_SECONDS=60 wait_until "$bound" ||
        fail "$what: the first copy holds no socket: $(cat "$TEST_DIR/first.err")"
    "$app" --quit 2>"$TEST_DIR/quit.err" ||
        fail "$what: --quit did not reach the first copy: $(cat "$TEST_DIR/quit.err")"
    wait_for_exit "$first" || fail "$what: the first copy did not quit"
    [ "$EXIT_CODE" = 0 ] || fail "$what: the first copy ended with $EXIT_CODE"
    if "$app" --quit 2>"$TEST_DIR/quit.err"; then
        fail "$what: --quit found a copy after the first had ended"
    fi
    grep -q "not running" "$TEST_DIR/quit.err" || fail "$what: the last --quit said $(cat "$TEST_DIR/quit.err")"
    if grep -q "cannot make sure" "$TEST_DIR/first.err"; then
        fail "$what: the first copy ran unguarded: $(cat "$TEST_DIR/first.err")"
    fi
    [ ! -e "/$socket" ] || fail "$what: a socket in the root folder"
}

in_fallback() { [ -S "$fallback/$socket" ]; }
expect_one_copy "no runtime folder" in_fallback
[ "$(stat -c %a "$fallback")" = 700 ] || fail "the folder made for the socket has mode $(stat -c %a "$fallback")"
pass "with no runtime folder the socket is in $fallback, made with mode 0700"

rm -rf "$fallback"
mkdir -m 777 "$fallback"
expect_one_copy "fallback open to all" abstract_bound
[ -z "$(ls -A "$fallback")" ] || fail "a socket in the folder open to all: $(ls -A "$fallback")"
[ "$(stat -c %a "$fallback")" = 777 ] || fail "the folder open to all was changed"
pass "a fallback folder open to all is left alone; the copy takes the abstract name $abstract"

if [ "$(id -u)" = 0 ]; then
    rm -rf "$fallback"
    install -d -m 700 -o 65534 -g 65534 "$fallback"
    expect_one_copy "another user's fallback" abstract_bound
    pass "another user's fallback folder is left alone; the copy takes the abstract name"
fi
