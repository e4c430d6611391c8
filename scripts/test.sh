#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds everything under the sanitizers and runs
# every test. Exits non-zero when a test fails.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset asan
cmake --build --preset asan
ctest --preset asan -j "$(nproc)"
