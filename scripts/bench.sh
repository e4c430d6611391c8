#!/usr/bin/env bash
# Lists the benchmark programs, or builds the optimised configuration of one
# and runs it.
# Usage: scripts/bench.sh [bench_name [google-benchmark flags...]]
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -eq 0 ]; then
  # Read from the build description, so that listing needs no packages and no build.
  sed -n 's/^quillet_add_benchmark(\([A-Za-z0-9_]*\).*/\1/p' bench/CMakeLists.txt
  exit 0
fi
name=$1; shift
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"
bash scripts/install-deps.sh
cmake --preset release
cmake --build --preset release --target "$name"
exec "build/release/bench/$name" "$@"
