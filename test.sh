#!/bin/sh
# Installs what is missing, builds everything and runs every test. Arguments go to ctest.
set -eu
cd "$(dirname "$0")"

tools/install.sh play test
tools/build.sh all check-layers
ctest --preset release --parallel "$(nproc)" "$@"
