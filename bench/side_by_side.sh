#!/usr/bin/env bash
# cli_bench of a baseline commit and of the working tree, built in Release in
# folders of their own and run alternately, so that both see the same load.
#   bench/side_by_side.sh [baseline] [rounds] [runs]
# baseline: a commit (default: where this branch left main, git merge-base);
# rounds: cli_bench's rounds (default 20); runs: how many times each runs
# (default 3). The baseline is checked out in a temporary worktree, removed
# at the end with its build; the working tree builds in build-side/.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$(pwd)
baseline=${1:-$(git merge-base HEAD main)}
rounds=${2:-20}
runs=${3:-3}
baseline=$(git rev-parse --verify "$baseline^{commit}")

scratch=$(mktemp -d "${TMPDIR:-/tmp}/side-by-side.XXXXXX")
cleanup() {
    git -C "$repo" worktree remove --force "$scratch/baseline" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT
git worktree add --detach --quiet "$scratch/baseline" "$baseline"

build() {  # source folder, build folder
    cmake -S "$1" -B "$2" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORVEL_BUILD_TESTS=OFF >/dev/null
    ninja -C "$2" -j2 cli_bench >/dev/null
}
echo "building the baseline $(git log -1 --format='%h %s' "$baseline" | cut -c1-72)"
build "$scratch/baseline" "$scratch/build"
echo "building the working tree ($(git log -1 --format=%h)$(git diff --quiet HEAD || echo ', with changes'))"
build "$repo" "$repo/build-side"

# The builds leave the machine busy: wait (30 s at a time, 10 minutes at
# most) for the last minute's load to fall to 1.5 or below.
load() { cut -d' ' -f1 /proc/loadavg; }
for wait in $(seq 20); do
    awk -v l="$(load)" 'BEGIN { exit !(l > 1.5) }' || break
    echo "load $(load): waiting"
    sleep 30
done
echo "load: $(uptime | sed 's/.*load average: //')"
for run in $(seq "$runs"); do
    echo "== run $run: baseline"
    "$scratch/build/bench/cli_bench" "$rounds"
    echo "== run $run: working tree"
    "$repo/build-side/bench/cli_bench" "$rounds"
done
echo "load: $(uptime | sed 's/.*load average: //')"
