#!/usr/bin/env bash
# Plays the monkey over the app for HOURS of virtual time (10 by default) under the address and undefined-behaviour
# sanitizers: half of it from a first launch, half as a player far on, with the network coming and going. Each
# half-hour slice has its own seed and starting time; a slice that fails prints its script and stops the run.
#
#   tools/monkey.sh [HOURS] [FIRST-SEED]
set -euo pipefail
cd "$(dirname "$0")/.."
hours=${1:-10}
seed=${2:-1}
slices=$((hours * 2))

tools/setup.sh release
cmake --build build -j"$(nproc)" --target baked
tools/setup.sh sanitize
cmake --build build-sanitize -j"$(nproc)" --target drive
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp" ASAN_OPTIONS=detect_leaks=0

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
days=(01 05 09 14 18 22 27)
for ((i = 0; i < slices; i++, seed++)); do
    day=${days[$((seed % ${#days[@]}))]}
    hour=$(printf '%02d' $(((seed * 7) % 24)))
    script="$work/slice-$i.drive"
    if ((i % 2 == 0)); then
        printf 'start\nmonkey 1800 network\n' > "$script"
    else
        printf 'user points=%d hearts=%d partner=%d tickets=6\nstart TopMenuScene\nmonkey 1800 network\n' \
            $((seed * 997 % 30000)) $((seed * 37 % 301)) $((seed % 22)) > "$script"
    fi
    start=$SECONDS
    if ! build-sanitize/drive --now "2027-03-$day $hour:10:00" --seed "$seed" "$script" > /dev/null 2> "$work/log"; then
        echo "slice $i (seed $seed, 2027-03-$day $hour:10) failed:"
        cat "$script"
        grep -E '^line|ERROR|error:|runtime error' "$work/log" | head -20
        exit 1
    fi
    echo "slice $((i + 1))/$slices: half an hour played in $((SECONDS - start)) s; $(grep -o 'monkey: .*' "$work/log")"
done
echo "$hours virtual hours without a fault"
