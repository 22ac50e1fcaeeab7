# What only the real process shows: its exit status, and its own standard input and output.
. "$(dirname "$0")/common.sh"
expect_run 2 'script line 2: unknown command "jump"' --script - <<<$'wait 0.5\njump 1 2'
expect_run 2 'cannot read the script' --script - </
output=/dev/full expect_run 2 'cannot write to standard output' --script - <<<'dump'
expect_run 0 '' --script - <<<$'wait 0.5\ndump\nquit'
grep -q '"name": "MainScreen"' out || fail "no main screen in the dump"
