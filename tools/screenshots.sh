#!/usr/bin/env bash
# Takes the README's pictures anew, from the real game.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
source tools/prepare.sh

install_packages play
build release play-tests kestrapine-bake
mkdir -p docs/pictures
KESTRAPINE_PICTURES=$PWD/docs/pictures build/tests/play-tests --gtest_filter='Sizes/Tour.LeadsFromTheCatalogueThroughAPuzzleIntoTheEditor/Size540x960'
build/bin/kestrapine-bake sheet --size 360 -o docs/pictures/dioramas.png
