# Sourced by the other scripts: makes sure the Debian packages the build needs
# are there, installing them when we are root, else naming the one line to run.
GLOAMFEST_PACKAGES="cmake make g++ pkg-config libsqlite3-dev nlohmann-json3-dev libgtest-dev libgmock-dev googletest libbenchmark-dev"
gloamfest_missing=""
for p in $GLOAMFEST_PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || gloamfest_missing="$gloamfest_missing $p"
done
if [ -n "$gloamfest_missing" ]; then
  if [ "$(id -u)" = "0" ]; then
    echo "installing:$gloamfest_missing" >&2
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq && apt-get install -y -qq $gloamfest_missing >/dev/null || exit 1
  else
    echo "missing packages; run: sudo apt-get install -y$gloamfest_missing" >&2
    exit 1
  fi
fi
