#!/usr/bin/env bash
# Installs the Debian 12 packages the build and the tests need; skips apt when
# everything is already there, so repeated runs stay fast.
set -euo pipefail

# lld links the sanitizer tree far faster than the default linker.
# xvfb (with xauth for xvfb-run) gives the window pictures a real X
# display once per run, and the start test drives the program there through
# libxcb; clang builds the fuzz targets; libclang-rt-14-dev carries its libFuzzer and
# sanitizer runtimes (clang brings it only as a recommendation, and
# recommendations are not installed here); twm (with the core fonts of
# xfonts-75dpi it needs) is the window manager around the windows of the
# placement test under Xvfb; python3 runs the layering check. The install
# test validates the desktop entry (desktop-file-utils), loads the MIME
# package (shared-mime-info) and looks a design up as the desktop does (gio
# of libglib2.0-bin); cpack's Debian package finds its dependencies with
# dpkg-shlibdeps (dpkg-dev), and its files' kinds with file.
# qt6-translations-l10n gives Qt's own dialogs and buttons the program's language.
# potrace is the timing reference of the picture tracing benchmark
# (bench_process_bitmap), run as a program only.
packages=(
  build-essential cmake ninja-build ccache pkg-config
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-svg-dev libpng-dev zlib1g-dev libjpeg-dev libtiff-dev
  fonts-liberation fonts-dejavu-core
  clang libclang-rt-14-dev lld
  xvfb xauth libxcb1-dev twm xfonts-75dpi
  python3
  desktop-file-utils shared-mime-info libglib2.0-bin dpkg-dev file
  qt6-translations-l10n
  potrace
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
