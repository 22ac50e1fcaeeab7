# All ten levels on a fresh settings file, with no warning; the next launch remembers them.
. "$(dirname "$0")/common.sh"
expect_run 0 '' --settings progress --script "$source_dir/examples/whole_game.gfs"
[ "$(head -n 1 out)" = 'GET_LEVEL_NO===0' ] || fail "the first launch was not fresh"
expect_run 0 '' --settings progress --script - <<<'expect GET_LEVEL_NO===10'
