#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds everything under the sanitizers and runs
# every test; also builds the optimised configuration with the benchmarks and
# the fuzz targets, so that neither can rot unnoticed. The fuzz targets are
# not fuzzed here; the archive fuzzer only replays its seed inputs (valid
# archives of every array and list class, about a second).
# Exits non-zero when a test or a build fails.
set -euo pipefail
cd "$(dirname "$0")/.."

# Cache hits across checkouts in different folders (CI clones afresh): paths
# below the checkout are hashed relative to it, and the working folder, which
# only the debug information records, is left out of the hash.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"
export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"

bash scripts/install-deps.sh
cmake --preset asan
cmake --build --preset asan

# The optimised configuration with the benchmarks and the fuzz targets are
# only built, never run here; the tests run last, so that their summary is
# the closing line of the log.
for preset in release fuzz; do
  cmake --preset "$preset"
  cmake --build --preset "$preset"
done
build/fuzz/fuzz/fuzz_array_archive build/fuzz/fuzz/seeds/array_archive/*
build/fuzz/fuzz/fuzz_picture_file build/fuzz/fuzz/seeds/picture_file/*
build/fuzz/fuzz/fuzz_packed_dib build/fuzz/fuzz/seeds/packed_dib/*

ctest --preset asan -j "$(nproc)"
