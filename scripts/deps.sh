# Sourced by the other scripts. Makes sure that Debian packages are there: installs them when we
# are root, else names the one line to run.

GAME_PACKAGES="cmake ninja-build make g++ pkg-config libsqlite3-dev nlohmann-json3-dev libcli11-dev
  libpugixml-dev libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
  librsvg2-bin fontconfig fonts-lobster abcmidi fluidsynth fluidr3mono-gm-soundfont sox lame"
BENCH_PACKAGES="libbenchmark-dev time xvfb xauth"
TEST_PACKAGES="libgtest-dev libgmock-dev xdotool clang-format clang-tidy"

need_packages() {
  local package missing=""
  for package in "$@"; do
    [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] ||
      missing="$missing $package"
  done
  [ -n "$missing" ] || return 0
  if [ "$(id -u)" != 0 ]; then
    echo "missing packages; run: sudo apt-get update && sudo apt-get install -y$missing" >&2
    exit 1
  fi
  echo "installing:$missing" >&2
  apt-get update -qq </dev/null >&2
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing \
    </dev/null >/dev/null
}

# Configures and builds a preset, talking on standard error only.
build_preset() {
  cmake --preset "$1" >/dev/null
  cmake --build --preset "$1" >&2
}
