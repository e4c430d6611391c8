#!/usr/bin/env bash
# The installed program as a user meets it, from a build tree's install:
#   install_test.sh BUILD_TREE SOURCE_TREE CLOSE_AID program
#     installs into a temporary prefix (the libraries found through their
#     run path), validates the desktop entry, loads the MIME package into a
#     temporary database and looks a design up in it, makes the prefix
#     read-only and starts the installed quillet offscreen with an empty
#     home and a design on its command line: the user's folders are made,
#     the main window's title names the design, a second start with another
#     design hands it to the running program and ends, the user's own
#     settings survive, the close ends the program with 0, and nothing under
#     the prefix changed; after an upgrade of a help page a further start
#     refreshes the user's copy of it and keeps the user's own page.
#   install_test.sh BUILD_TREE SOURCE_TREE - package
#     builds the Debian package with cpack and shows with dpkg-deb that it
#     holds the program, the libraries, the desktop entry, the icon and the
#     MIME package, with its dependencies from dpkg-shlibdeps.
set -euo pipefail
build="$1"
source="$2"
aid="$3"
what="$4"

tmp="$(mktemp -d "${TMPDIR:-/tmp}/quillet_install.XXXXXX")"
pid=""
cleanup() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill -KILL "$pid" 2>/dev/null || true; fi
  chmod -R u+w "$tmp" 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() { echo "FAILED: $*" >&2; [ -f "$tmp/log" ] && tail -n 30 "$tmp/log" >&2; exit 1; }

fixture="$source/tests/data/muster/kleines_muster.NC"

if [ "$what" = package ]; then
  # No compression: the sanitizer tree's files are large and only looked at.
  (cd "$build" && cpack -G DEB -B "$tmp/pkg" -D CPACK_DEBIAN_COMPRESSION_TYPE=none >"$tmp/log" 2>&1) ||
    fail "cpack"
  deb="$(ls "$tmp"/pkg/quillet_*.deb)"
  info="$(dpkg-deb --info "$deb")"
  contents="$(dpkg-deb --contents "$deb" | awk '{print $NF}')"
  for f in usr/bin/quillet usr/bin/quillet_auto usr/lib/libplenmora.so usr/lib/libvaskort.so \
           usr/lib/libkalvo.so usr/lib/libvuzevedur.so usr/lib/libplatform_core.so \
           usr/lib/libplatform_ui.so usr/share/applications/quillet.desktop \
           usr/share/icons/hicolor/scalable/apps/quillet.svg usr/share/mime/packages/quillet.xml \
           usr/share/quillet/VezEzerevu8.ini usr/share/quillet/QuilletDeutsch.hilfe \
           usr/share/quillet/QuilletEnglish.hilfe usr/share/quillet/Hilfe/Deutsch/tasten.html; do
    grep -qx "./$f" <<<"$contents" || fail "the package lacks $f"
  done
  # The example designs of the design folder.
  grep -qx "./usr/share/quillet/Muster/Satinsaeule.NC" <<<"$contents" || fail "the package lacks the example designs"
  # Found by dpkg-shlibdeps from the libraries the program links.
  grep -q '^ Depends:.*libqt6widgets6' <<<"$info" || fail "no shared-library dependencies: $info"
  grep -q '^ Package: quillet$' <<<"$info" || fail "package name"
  echo "package ok: $(basename "$deb")"
  exit 0
fi

prefix="$tmp/prefix"
cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1 || fail "cmake --install: $(tail "$tmp/install.log")"
for f in bin/quillet bin/quillet_auto lib/libplenmora.so lib/libvaskort.so lib/libkalvo.so \
         lib/libvuzevedur.so lib/libplatform_core.so lib/libplatform_ui.so share/quillet/VezEzerevu8.ini \
         share/quillet/QuilletDeutsch.hilfe share/quillet/Hilfe/English/index.html \
         share/applications/quillet.desktop share/icons/hicolor/scalable/apps/quillet.svg \
         share/mime/packages/quillet.xml; do
  [ -f "$prefix/$f" ] || fail "not installed: $f"
done
for f in "Fuellung mit Loechern.NC" "Satinsaeule.NC" "Laufstich und Bohnenstich.NC" \
         "Komplexe Fuellung mit Schnitt.NC" "Paillettenlinie.NC" "Schriftzug.NC"; do
  cmp -s "$prefix/share/quillet/Muster/$f" "$build/src/app/Muster/$f" || fail "example design not installed: $f"
done
# The tools' output is read whole before it is searched: under pipefail a
# grep -q that stops at its first match would fail the pipe by the writer's
# broken pipe, now and then.
dynamisch=$(readelf -d "$prefix/bin/quillet")
grep -q 'runpath: \[\$ORIGIN/../lib\]' <<<"$dynamisch" || fail "run path of quillet"
# Every library the program needs from the prefix is found there.
bibliotheken=$(ldd "$prefix/bin/quillet")
if grep -q 'not found' <<<"$bibliotheken"; then fail "$(grep 'not found' <<<"$bibliotheken")"; fi
grep -q "libkalvo.so => $prefix/bin/../lib/libkalvo.so" <<<"$bibliotheken" || fail "libkalvo from the prefix"

desktop-file-validate "$prefix/share/applications/quillet.desktop" || fail "desktop-file-validate"

# The MIME package in a database of its own; the desktop's lookup (GIO, as
# the file manager asks) names the design and template types.
mkdir -p "$tmp/mime/mime/packages"
cp "$prefix/share/mime/packages/quillet.xml" "$tmp/mime/mime/packages/"
XDG_DATA_HOME="$tmp/mime" update-mime-database "$tmp/mime/mime" || fail "update-mime-database"
cp "$fixture" "$tmp/Probe.NC"
cp "$fixture" "$tmp/Zweite.NC"
cp "$fixture" "$tmp/Vorlage.NCS"
typ() {
  XDG_DATA_HOME="$tmp/mime" XDG_DATA_DIRS="$tmp/mime:/usr/share" \
    gio info -a standard::content-type "$1" | sed -n 's/^ *standard::content-type: //p'
}
[ "$(typ "$tmp/Probe.NC")" = application/x-quillet-muster ] || fail "type of a design: $(typ "$tmp/Probe.NC")"
[ "$(typ "$tmp/Vorlage.NCS")" = application/x-quillet-schablone ] || fail "type of a template: $(typ "$tmp/Vorlage.NCS")"

# The prefix read-only, as a system's is to its users; its state before.
chmod -R a-w "$prefix"
stand() { (cd "$prefix" && find . -printf '%p %s %m %T@\n' | sort); }
vorher="$(stand)"

home="$tmp/home"
mkdir -p "$home" "$tmp/rt"
chmod 700 "$tmp/rt"
# Run in the background only: it becomes the program (the signals reach it).
starte() {
  exec env -u XDG_CONFIG_HOME -u XDG_DATA_HOME HOME="$home" XDG_RUNTIME_DIR="$tmp/rt" QT_QPA_PLATFORM=offscreen \
    LD_PRELOAD="$aid" QUILLET_FENSTERTITEL="$tmp/titel" \
    ASAN_OPTIONS="${ASAN_OPTIONS:-}:verify_asan_link_order=0" "$prefix/bin/quillet" "$@"
}
# Whether the INI file has the line (the program writes CR LF).
hat() { local inhalt; inhalt=$(tr -d '\r' <"$1"); grep -qxF "$2" <<<"$inhalt"; }
config="$home/.config/quillet"
data="$home/.local/share/quillet"
# Waits (up to 120 s: a sanitizer start on a busy machine) until the main
# window's title names the file; asked only once the start has ended (it
# records the program's path last), when the test aid answers the signal.
zeigt() {
  for _ in $(seq 240); do
    kill -0 "$pid" 2>/dev/null || fail "the program ended"
    if ! grep -qs "^PathName=" "$config/VezEzerevu8.ini"; then sleep 0.5; continue; fi
    kill -USR1 "$pid"
    sleep 0.5
    if [ -f "$tmp/titel" ] && grep -q "$1" "$tmp/titel"; then return 0; fi
  done
  fail "no window names $1: $(cat "$tmp/titel" 2>/dev/null)"
}

starte "$tmp/Probe.NC" >"$tmp/log" 2>&1 &
pid=$!
zeigt "Probe.NC"
echo "title: $(head -n 1 "$tmp/titel")"

for f in "$config/VezEzerevu8.ini" "$config/vuq_data.ini" "$config/QuilletDeutsch.hilfe" "$config/Hilfe/Deutsch/index.html"; do
  [ -f "$f" ] || fail "not made: $f"
done
hat "$config/VezEzerevu8.ini" 'SPRACHE1_HLP=QuilletDeutsch.hilfe' || fail "the German help is not registered"
for d in FONTS RAHMEN STENCIL MAKRO; do [ -d "$data/$d" ] || fail "not made: $data/$d"; done
[ -f "$config/Muster/Satinsaeule.NC" ] || fail "the example designs are not in the user's design folder"
hat "$config/vuq_data.ini" "FONT DATA=$data/FONTS" || fail "font folder: $(cat "$config/vuq_data.ini")"
hat "$config/VezEzerevu8.ini" "StencilData=$data/STENCIL" || fail "stencil folder"

# The user's own settings, then a second start with another design: it
# ends, the running program opens the design, the settings stay.
mkdir -p "$home/eigene"
sed -i "s|^StencilData=.*|StencilData=$home/eigene|" "$config/VezEzerevu8.ini"
printf '[Eigenes]\nWert=42\n' >>"$config/VezEzerevu8.ini"
timeout 120 env -u XDG_CONFIG_HOME -u XDG_DATA_HOME HOME="$home" XDG_RUNTIME_DIR="$tmp/rt" \
  QT_QPA_PLATFORM=offscreen "$prefix/bin/quillet" "$tmp/Zweite.NC" >"$tmp/zweite.log" 2>&1 ||
  fail "the second start: $(cat "$tmp/zweite.log")"
zeigt "Zweite.NC"
hat "$config/VezEzerevu8.ini" "StencilData=$home/eigene" || fail "the user's stencil folder was replaced"
hat "$config/VezEzerevu8.ini" "Wert=42" || fail "the user's entry was lost"

kill -TERM "$pid"
code=0
wait "$pid" || code=$?
pid=""
[ "$code" -eq 0 ] || fail "exit code $code"
hat "$config/VezEzerevu8.ini" "Wert=42" || fail "the user's entry was lost at the close"

[ "$(stand)" = "$vorher" ] || fail "the prefix changed: $(diff <(echo "$vorher") <(stand))"

# An upgrade brings a changed help page: the next start refreshes the
# user's copy of it and keeps the page the user added beside it.
seite="$prefix/share/quillet/Hilfe/Deutsch/index.html"
printf '<html><head><title>Inhalt</title></head><body>aufgefrischt</body></html>\n' >"$tmp/neue_seite.html"
printf '<html><body>eigene Notizen</body></html>\n' >"$config/Hilfe/Deutsch/eigene.html"
chmod u+w "$seite" "$(dirname "$seite")"
cp "$tmp/neue_seite.html" "$seite"
touch -d '+1 hour' "$seite"
chmod a-w "$seite" "$(dirname "$seite")"
# The start's end is told by the path it records: the earlier one goes.
sed -i '/^PathName=/d' "$config/VezEzerevu8.ini"
rm -f "$tmp/titel"
starte "$tmp/Probe.NC" >"$tmp/log" 2>&1 &
pid=$!
zeigt "Probe.NC"
kill -TERM "$pid"
code=0
wait "$pid" || code=$?
pid=""
[ "$code" -eq 0 ] || fail "exit code $code after the upgrade"
cmp -s "$seite" "$config/Hilfe/Deutsch/index.html" || fail "the upgraded help page did not reach the user's copy"
[ -f "$config/Hilfe/Deutsch/eigene.html" ] || fail "the user's own help page was removed"
hat "$config/VezEzerevu8.ini" "Wert=42" || fail "the user's entry was lost at the upgrade"
echo "installed program ok"
