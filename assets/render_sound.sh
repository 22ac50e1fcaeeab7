#!/bin/sh
# render_sound.sh OUT.mp3 SOURCE SOUNDFONT
# SOURCE is a tune in ABC notation, or a chain of sox effects. sox -R makes the result repeatable.
set -eu
out=$1 source=$2 soundfont=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
case $source in
  *.abc)
    # The tune is 24 s played twice. The second pass starts in the first one's reverb, so it loops.
    abc2midi "$source" -o "$work/tune.mid" >/dev/null
    fluidsynth -niq -r 44100 -F "$work/twice.wav" "$soundfont" "$work/tune.mid"
    sox -R "$work/twice.wav" "$work/sound.wav" trim 24 24 norm -9
    ;;
  *) sox -R -n -r 44100 -c 1 -b 16 "$work/sound.wav" $(grep -v '^#' "$source") ;;
esac
# lame's header must stay: players need it to drop the padding between two passes.
lame --quiet -V4 "$work/sound.wav" "$out"
