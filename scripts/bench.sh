#!/usr/bin/env bash
# Builds the optimised configuration and runs one benchmark program, or lists them.
# Usage: scripts/bench.sh [bench_name [google-benchmark flags...]]
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset release
cmake --build --preset release
if [ $# -eq 0 ]; then
  ls build/release/bench | grep '^bench_' || true
  exit 0
fi
name=$1; shift
exec "build/release/bench/$name" "$@"
