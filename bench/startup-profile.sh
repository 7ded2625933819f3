#!/usr/bin/env bash
# Start-up timeline of Zorvell against the bare Qt window, on the throw-away desktop of
# startup.sh: each program is started through MapTimer with ZORVELL_STARTUP_TRACE set,
# in interleaved repetitions, and the median milliseconds since the exec are printed
# for every step it marks, with the first map last.
# Usage: bench/startup-profile.sh [repetitions (default 10)]
set -euo pipefail
repetitions=${1:-10}
source "$(dirname "$0")/startup-common.sh"
declare -A programs=([zorvell]="$app" [bare-qt]="$bare")
order=(zorvell bare-qt)

steps="$TEST_DIR/steps"
xdotool mousemove 0 0
for ((rep = 0; rep < repetitions; rep++)); do
    for ((k = 0; k < ${#order[@]}; k++)); do
        name=${order[$(((k + rep) % ${#order[@]}))]}
        read -r ms _ pid < <(ZORVELL_STARTUP_TRACE=1 "$timer" 0.5 "${programs[$name]}" \
            2>"$TEST_DIR/trace")
        end_program "$pid"
        # "zorvell-startup <ms> <step>" lines, numbered in the order they came (other
        # lines, such as Qt's warnings, are not counted).
        awk -v n="$name" '$1 == "zorvell-startup" { $1 = ""; ms = $2; $2 = "";
            sub(/^ +/, ""); print n "\t" ++step "\t" $0 "\t" ms }' "$TEST_DIR/trace" >>"$steps"
        printf '%s\t99\tfirst map\t%s\n' "$name" "$ms" >>"$steps"
        sleep 0.3
    done
done

for name in "${order[@]}"; do
    echo "$name"
    awk -F'\t' -v n="$name" '$1 == n { print $2 "\t" $3 }' "$steps" | sort -n -u |
        while IFS=$'\t' read -r position step; do
            ms=$(awk -F'\t' -v n="$name" -v s="$step" '$1 == n && $3 == s { print $4 }' "$steps" |
                median)
            printf '  %8.1f ms  %s\n' "$ms" "$step"
        done
done
