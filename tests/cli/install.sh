# An installed copy that has been moved elsewhere finds all its files.
. "$(dirname "$0")/common.sh"
cmake --install "$(dirname "$program")" --prefix "$work/first" >out
mv first moved
program=$work/moved/bin/gloamfest
expect_run 0 '' --script - <<<$'tap 520 256\nwait 2.1\ntap 270 400\nwait 2.5\nsnap level.png'
[ -s moved/share/gloamfest/FONT-LICENSE.txt ] || fail "the font's licence is not installed"
