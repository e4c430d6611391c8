#!/usr/bin/env bash
# Builds the optimised program when its sources changed and starts it from
# its program folder (prepared beside the executable on first use; the
# user's settings there are kept on later runs). Arguments go to quillet.
#
# The first run installs the packages and configures build/release; later
# runs only let ninja bring the program up to date (nothing to do when no
# source changed) and reconfigure only when the build tree is gone.
#
# Without a display it says how to get one and exits with status 2, unless
# QUILLET_XVFB=1 (or --xvfb as the first argument) asks for a virtual X
# screen (xvfb-run -a), as scripts do; with QT_QPA_PLATFORM=offscreen it
# starts without showing anything.
set -euo pipefail
cd "$(dirname "$0")/.."

export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"
export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"

xvfb="${QUILLET_XVFB:-0}"
if [ "${1:-}" = "--xvfb" ]; then
  xvfb=1
  shift
fi

if [ ! -f build/release/build.ninja ]; then
  bash scripts/install-deps.sh
  cmake --preset release >/dev/null
fi
# Quiet unless something is rebuilt or fails. A failed build may want a
# package added since the tree was configured: install, then try once more.
if ! log="$(cmake --build build/release --target quillet 2>&1)"; then
  bash scripts/install-deps.sh
  if ! log="$(cmake --build build/release --target quillet 2>&1)"; then
    printf '%s\n' "$log" >&2
    exit 1
  fi
fi
case "$log" in
  *"no work to do"*) ;;
  *) printf '%s\n' "$log" | tail -n 1 ;;
esac

program_folder=build/release/src/app
if [ ! -f "$program_folder/VezEzerevu8.ini" ] || [ ! -f "$program_folder/vuq_data.ini" ]; then
  bash scripts/prepare-program-folder.sh "$program_folder"
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  if [ "$xvfb" = "1" ]; then
    command -v xvfb-run >/dev/null 2>&1 || { echo "xvfb-run is missing: bash scripts/install-deps.sh" >&2; exit 2; }
    echo "No display: running quillet on a virtual X screen (xvfb-run -a)"
    exec xvfb-run -a "$program_folder/quillet" "$@"
  fi
  cat >&2 <<'TEXT'
No display to show Quillet on (neither DISPLAY nor WAYLAND_DISPLAY is set).
Start it from a desktop session, or over SSH with X forwarding (ssh -X),
or on a virtual screen for scripts: QUILLET_XVFB=1 bash scripts/run.sh
(QT_QPA_PLATFORM=offscreen starts it without showing anything).
TEXT
  exit 2
fi
exec "$program_folder/quillet" "$@"
