#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds the optimised program and starts it
# from its program folder (prepared beside the executable on first use; the
# user's settings there are kept on later runs). Arguments go to quillet.
# Without a display it runs under a virtual X server (xvfb-run -a) and says
# so; with QT_QPA_PLATFORM=offscreen it starts without showing anything.
set -euo pipefail
cd "$(dirname "$0")/.."

export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"
export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"

bash scripts/install-deps.sh
cmake --preset release
cmake --build --preset release --target quillet

program_folder=build/release/src/app/main
bash scripts/prepare-program-folder.sh "$program_folder"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  if command -v xvfb-run >/dev/null 2>&1; then
    echo "No display: running quillet under xvfb-run -a"
    exec xvfb-run -a "$program_folder/quillet" "$@"
  fi
  echo "No display and no xvfb-run: install xvfb, or start with QT_QPA_PLATFORM=offscreen" >&2
  exit 1
fi
exec "$program_folder/quillet" "$@"
