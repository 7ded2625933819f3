# A virtual desktop for scripts/run and scripts/pictures, sourced by them: Xvfb,
# the openbox window manager, the tint2 panel with its tray and a wallpaper.
# Every step waits at most ZORVELL_RUN_WAIT seconds (default 60, enough for a
# busy two-core machine); one that does not finish in time is named, and the logs
# are kept. On exit what was started ends, last started first, each waited for.
#   ZORVELL_RUN_WM=<command>   another window manager than openbox
#
#   start_virtual_desktop          exports DISPLAY
#   start "" "$app"                starts a program; "" or a log name for its output
#   wait_for "<what>" <command>    until the command succeeds
#   keep_logs=0                    once all went well

wait_seconds=${ZORVELL_RUN_WAIT:-60}
read -ra window_manager <<<"${ZORVELL_RUN_WM:-openbox --sm-disable}"
work=$(mktemp -d "${TMPDIR:-/tmp}/zorvell-run.XXXXXX")
pids=()
keep_logs=1
last_log=""

# Each process is waited for before the next ends: a program ends while its
# display is still there.
stop_started()
{
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[$i]}" 2>/dev/null || true
        wait "${pids[$i]}" 2>/dev/null || true
    done
    if [ "$keep_logs" = 1 ]; then
        echo "${0##*/}: the logs are kept in $work" >&2
    else
        rm -rf "$work"
    fi
}
trap stop_started EXIT

give_up()
{
    echo "${0##*/}: $*" >&2
    if [ -n "$last_log" ] && [ -s "$last_log" ]; then
        echo "${0##*/}: the end of $last_log:" >&2
        tail -n 5 "$last_log" >&2
    fi
    exit 1
}

# start <log name or ""> <command...>: runs it in the background, its output in
# the log (with no log name, on this terminal).
start()
{
    last_log=${1:+$work/$1.log}
    shift
    if [ -n "$last_log" ]; then
        "$@" >"$last_log" 2>&1 &
    else
        "$@" &
    fi
    pids+=($!)
}

# wait_for <what is awaited> <command...>: until the command succeeds, while the
# process started last runs.
wait_for()
{
    local what=$1 deadline=$((${EPOCHREALTIME//[!0-9]/} + wait_seconds * 1000000))
    shift
    until "$@" >/dev/null 2>&1; do
        kill -0 "${pids[-1]}" 2>/dev/null || give_up "gave up waiting for $what: the process ended"
        [ "${EPOCHREALTIME//[!0-9]/}" -lt $deadline ] ||
            give_up "gave up waiting for $what after $wait_seconds s"
        sleep 0.2
    done
}

start_virtual_desktop()
{
    : >"$work/display"
    start xvfb Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display"
    wait_for "Xvfb to name its display" grep -q '^[0-9]' "$work/display"
    export DISPLAY=":$(head -n1 "$work/display")"
    export DBUS_SESSION_BUS_ADDRESS="disabled:"
    wait_for "Xvfb to answer on $DISPLAY" xdpyinfo
    start wm "${window_manager[@]}"
    wait_for "the window manager (${window_manager[*]}) to announce itself (_NET_SUPPORTING_WM_CHECK)" \
        sh -c "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'"
    start tint2 tint2
    wait_for "the tint2 panel to reserve its place (_NET_WORKAREA)" \
        sh -c "xprop -root _NET_WORKAREA | grep -q ="
    hsetroot -add '#16324f' -add '#2f6d8c' -gradient 160 >/dev/null
}
