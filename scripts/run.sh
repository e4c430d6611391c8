#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds the optimised program and starts it
# from its program folder (prepared beside the executable on first use; the
# user's settings there are kept on later runs). Arguments go to quillet.
set -euo pipefail
cd "$(dirname "$0")/.."

export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"
export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"

bash scripts/install-deps.sh
cmake --preset release
cmake --build --preset release --target quillet

program_folder=build/release/src/app/main
bash scripts/prepare-program-folder.sh "$program_folder"
exec "$program_folder/quillet" "$@"
