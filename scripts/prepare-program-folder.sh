#!/usr/bin/env bash
# Prepares the program folder beside the quillet executable: the profile
# "VezEzerevu8.ini" and the data-path file "vuq_data.ini" whose data folders
# point into a data folder made here. Files that exist are never
# overwritten, so a user's settings survive running it again.
#
# Usage: scripts/prepare-program-folder.sh [program folder]
#   (default: build/asan/src/app, where the asan build puts quillet)
set -euo pipefail
cd "$(dirname "$0")/.."

program_folder="${1:-build/asan/src/app}"
mkdir -p "$program_folder"
program_folder="$(cd "$program_folder" && pwd)"
data_folder="$program_folder/VUQ_DATA"

for sub in FONTS RAHMEN STENCIL MAKRO; do
  mkdir -p "$data_folder/$sub"
done

# Writes the file from standard input unless it exists already.
write_new() {
  local target="$1"
  if [[ -e "$target" ]]; then
    echo "kept $target"
    cat >/dev/null
    return
  fi
  cat >"$target.tmp.$$"
  mv -n "$target.tmp.$$" "$target"
  rm -f "$target.tmp.$$"
  echo "wrote $target"
}

write_new "$program_folder/VezEzerevu8.ini" <<INI
[Einstellungen]
StencilData=$data_folder/STENCIL
MakroData=$data_folder/MAKRO
ShowAuswahl=1
INI

# The languages "Sprache" offers: German built in, English from the module
# the build puts beside the program (QuilletEnglish.lng). A profile without
# the sections gets them added; one that has them keeps its own.
profile="$program_folder/VezEzerevu8.ini"
if ! grep -q '^\[SPRACHEN GRUPPE\]' "$profile"; then
  printf '[SPRACHEN GRUPPE]\nSPRACHE1=DEUTSCH\nSPRACHE2=ENGLISH\n' >>"$profile"
  echo "added the language list to $profile"
fi
if ! grep -q '^\[SPRACHEN GRUPPE Quillet\]' "$profile"; then
  printf '[SPRACHEN GRUPPE Quillet]\nSPRACHE2_LIB=QuilletEnglish.lng\n' >>"$profile"
  echo "added the English module to $profile"
fi
# The help of both languages: the help files the build puts beside the
# program (their pages in the folder "Hilfe"); a product section without
# them gets them added.
if ! grep -q '^SPRACHE1_HLP=' "$profile"; then
  awk '{ print } /^\[SPRACHEN GRUPPE Quillet\]/ {
         print "SPRACHE1_HLP=QuilletDeutsch.hilfe"; print "SPRACHE2_HLP=QuilletEnglish.hilfe" }' \
    "$profile" >"$profile.tmp.$$"
  mv "$profile.tmp.$$" "$profile"
  echo "added the help files to $profile"
fi

write_new "$program_folder/vuq_data.ini" <<INI
[DATEN PFAD]
FONT DATA=$data_folder/FONTS
RAHMEN DATA=$data_folder/RAHMEN
INI
