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

results="$TEST_DIR/results"
xdotool mousemove 0 0
for ((rep = 0; rep < repetitions; rep++)); do
    # Rotate the order so that no program always runs first after a pause.
    for ((k = 0; k < ${#order[@]}; k++)); do
        name=${order[$(((k + rep) % ${#order[@]}))]}
        read -r ms kb pid < <("$timer" 2 "${programs[$name]}" 2>/dev/null)
        end_program "$pid"
        echo "$name $ms $kb" >>"$results"
        sleep 0.3
    done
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
