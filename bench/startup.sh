#!/usr/bin/env bash
# Start-up benchmark on a throw-away X desktop (Xvfb, openbox, tint2): time from
# exec until the first window is mapped and resident memory two seconds later,
# for Zorvell, a bare Qt window and gsimplecal, in interleaved repetitions; then
# Zorvell's wake-ups per second over a minute of idling.
# Usage: bench/startup.sh [repetitions (default 10)] [idle seconds (default 60)]
set -euo pipefail
repetitions=${1:-10}
idle_seconds=${2:-60}
source "$(dirname "$0")/startup-common.sh"
declare -A programs=(
    [zorvell]="$app"
    [bare-qt]="$bare"
    [gsimplecal]="$(command -v gsimplecal)"
)
order=(zorvell bare-qt gsimplecal)
# The program that ran just before moves the time by several milliseconds, one way on
# some days and the other way on others. Run over and over, this sequence lets each
# program follow each of the others once in every two repetitions.
sequence=(zorvell bare-qt gsimplecal zorvell gsimplecal bare-qt)

results="$TEST_DIR/results"
xdotool mousemove 0 0
for ((run = 0; run < repetitions * ${#order[@]}; run++)); do
    name=${sequence[$((run % ${#sequence[@]}))]}
    read -r ms kb pid < <("$timer" 2 "${programs[$name]}" 2>/dev/null)
    end_program "$pid"
    echo "$name $ms $kb" >>"$results"
    sleep 0.3
done

printf '%-12s %16s %18s\n' program "first map (ms)" "resident (MB)"
for name in "${order[@]}"; do
    ms=$(awk -v n="$name" '$1 == n { print $2 }' "$results" | median)
    kb=$(awk -v n="$name" '$1 == n { print $3 }' "$results" | median)
    printf '%-12s %16.1f %18.1f\n' "$name" "$ms" "$(awk -v k="$kb" 'BEGIN { print k / 1024 }')"
done

# Wake-ups while idle: context switches of all of Zorvell's threads.
read -r _ _ pid < <("$timer" 2 "$app" 2>/dev/null)
switches()
{
    cat /proc/"$pid"/task/*/status | awk '/ctxt_switches/ { s += $2 } END { print s }'
}
xdotool mousemove 0 0
before=$(switches)
sleep "$idle_seconds"
after=$(switches)
end_program "$pid"
awk -v b="$before" -v a="$after" -v s="$idle_seconds" \
    'BEGIN { printf "zorvell idle: %d wake-ups in %d s = %.3f per second\n", a - b, s, (a - b) / s }'
