#!/bin/bash
# The difficulty curve, as the bot finds it: medians over many seeds for every hero, and for every map at every
# difficulty. Fails when a resource is missing or a goal is not met. Usage: tools/balance.sh [RUNS] [BUILD FOLDER]
set -euo pipefail
runs=${1:-20}
build=${2:-$(dirname "$0")/../build}

heroes() {
    echo "survey-idle idle $runs"
    echo "expect-median idle metres below 300"
    for hero in 0 1 2 3; do
        echo "survey hero-$hero $runs hero $hero"
    done
    for hero in 0 1 2 3; do
        echo "expect-median hero-$hero metres above 1000"
    done
    echo "expect-median hero-0 gold above 400" # The price of the first upgrade.
}

# First at the level that opens the map, then all difficulties at the level that opens the last of them.
map() {
    (($1 == 0)) || echo "survey map-$1-new $runs map $1 level $((3 * $1))"
    local difficulty=0
    for name in easy hard hell; do
        echo "survey map-$1-$name $runs map $1 level 30 difficulty $((difficulty++))"
    done
    echo "expect-median map-$1-hell metres below map-$1-easy"
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
heroes >"$work/heroes.journey"
for index in 0 1 2 3 4 5; do
    map $index >"$work/map-$index.journey"
done
printf '%s\n' "$work"/*.journey | xargs -n 1 -P "$(nproc)" "$build/quenfall-drive" | sort
