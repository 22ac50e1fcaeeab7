# Sourced by each test of the executable, whose path is the test's one argument.
set -euo pipefail
program=$1
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work"
# Nothing may touch the user's own progress or desktop.
export XDG_DATA_HOME=$work/data DBUS_SESSION_BUS_ADDRESS=disabled:
unset DISPLAY WAYLAND_DISPLAY XDG_RUNTIME_DIR SDL_VIDEODRIVER

fail() {
  echo "FAILED: $*" >&2
  tail -n 30 out err >&2 || true
  exit 1
}

# expect_run STATUS ERROR ARGS...: the program ends with STATUS, and its standard error is empty
# or one line that holds ERROR.
expect_run() {
  local wanted=$1 error=$2 status=0
  shift 2
  "$program" "$@" >"${output:-out}" 2>err || status=$?
  [ "$status" = "$wanted" ] || fail "status $status, not $wanted: $*"
  if [ -z "$error" ]; then
    [ ! -s err ] || fail "unexpected error output: $*"
  else
    [ "$(wc -l <err)" = 1 ] && grep -qF -- "$error" err || fail "not one line with '$error': $*"
  fi
}
