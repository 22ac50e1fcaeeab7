# Plays the real window under Xvfb from the play button to a find, and listens to it through SDL's
# disk audio driver.
. "$(dirname "$0")/common.sh"

wait_until() {
  for _ in $(seq 600); do
    "$@" && return
    sleep 0.1
  done
  fail "never happened: $*"
}
logged() { grep -qF -- "$1" out; }
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
# click_until X Y LINE: transitions and a level's first second ignore clicks, so keep trying.
click_and_look() { logged "$3" || { click "$1" "$2" && sleep 0.5 && logged "$3"; }; }
click_until() { wait_until click_and_look "$@"; }
# Whether the last quarter second of sound has anything in it.
sounding() { [ -s sound.raw ] && [ "$(tail -c 44100 sound.raw | tr -d '\0' | wc -c)" -gt 0 ]; }
silent() { ! sounding; }

Xvfb -displayfd 3 -screen 0 1280x1024x24 -noreset 3>display 2>/dev/null &
wait_until test -s display
export DISPLAY=:$(cat display)

SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=sound.raw "$program" --trace >out 2>err &
game=$!
wait_until logged 'GET_LEVEL_NO===0'
logged 'render-view set "Gloamfest"' || fail "the window is not the render view"
window=$(xdotool search --sync --name '^Gloamfest$')
xdotool getwindowgeometry "$window" | grep -q 1024x768 || fail "the window is not 1024 x 768"

wait_until sounding
click 965 721 # the sound toggle
wait_until logged 'music volume 0.0'
wait_until silent

click_until 520 512 ply_btn
click_until 270 368 'scene replace Level_1'
click_until 425 554 'rightcount=1' # the toad

# Now the scene is 800 x 600 between bars 200 wide. Five misses would end the game.
xdotool windowsize --sync "$window" 1200 600
sleep 1
for _ in 1 2 3 4 5 6; do click 100 300; done
click 256 136 # the teapot
wait_until logged 'Is_Level_1_Score=20'

kill -TERM $game
wait $game || fail "status $? after SIGTERM"
[ ! -s err ] || fail "the game gave warnings"
