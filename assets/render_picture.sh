#!/bin/sh
# render_picture.sh OUT.png SOURCE.svg [FILES IT USES...]
# rsvg-convert only reads what lies beside its source, so everything is gathered in one folder.
set -eu
out=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$@" "$work"
rsvg-convert "$work/$(basename "$1")" -o "$out"
