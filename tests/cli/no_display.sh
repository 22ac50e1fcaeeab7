# Without a display the program says so, and the tour draws every screen with no warning.
. "$(dirname "$0")/common.sh"
expect_run 2 '--script'
"$source_dir/scripts/tour" "$program" pictures >out 2>err || fail "the tour failed"
[ ! -s err ] || fail "the tour gave warnings"
[ "$(md5sum pictures/*.png | cut -c 1-32 | sort -u | wc -l)" = 14 ] || fail "not 14 different pictures"
