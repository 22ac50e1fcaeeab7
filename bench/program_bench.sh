#!/usr/bin/env bash
# program_bench.sh PROGRAM: time and peak memory of whole runs of the real executable.
set -euo pipefail
program=$1
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

measure() {
  /usr/bin/time -f "$1: %e s, %M kB" "${@:2}" >/dev/null
}
measure "launch and quit (add the first_frame benchmark; target 0.25 s)" \
  "$program" --settings "$work/first" --script /dev/null
measure "whole game, nothing drawn (target 0.2 s)" \
  "$program" --settings "$work/whole" --script "$root/examples/whole_game.gfs"
measure "whole game, every screen drawn (target 80 MB)" "$root/scripts/tour" "$program" "$work/tour"
