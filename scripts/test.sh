#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds everything once in one tree under the
# sanitizers (gcc, AddressSanitizer and UndefinedBehaviorSanitizer): the
# program, the libraries, every test, the benchmarks and the fuzz targets, so
# that none of them can rot unnoticed, and runs every test. The benchmarks are
# built, never run here; the fuzz targets are not fuzzed here, only their
# seed inputs are replayed (about a second). The window pictures are also
# taken under Xvfb (test-output/xvfb).
# Exits non-zero when a test or a build fails.
set -euo pipefail
cd "$(dirname "$0")/.."

# Cache hits across checkouts in different folders (CI clones afresh): paths
# below the checkout are hashed relative to it, and the working folder, which
# only the debug information records, is left out of the hash.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"
export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"

# PCH-using compilations are cached only with these sloppiness settings.
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"

bash scripts/install-deps.sh
# Includes run only downward (docs/architecture.md); checked before building.
python3 scripts/check-layers.py
cmake --preset asan
cmake --build --preset asan

# The seed inputs of every fuzz target: written at build time
# (build/asan/fuzz/seeds/<target>) or committed (fuzz/seeds/<target>); the
# metafile import also reads the metafile seeds, the running page's table the
# parameter-set seeds besides its own. The readers that draw need no display.
export QT_QPA_PLATFORM=offscreen
for seeds in build/asan/fuzz/seeds/*/ fuzz/seeds/*/; do
  "build/asan/fuzz/fuzz_$(basename "$seeds")" "$seeds"*
done
build/asan/fuzz/fuzz_meta_import build/asan/fuzz/seeds/{enh,win}_metafile/*
build/asan/fuzz/fuzz_run_para_tabelle build/asan/fuzz/seeds/parasatz_ini/*
unset QT_QPA_PLATFORM

# The pictures of the main window, a design window, the stitch parameter
# sheet, a template page and the progress displays once more in real X
# windows under Xvfb, as a desktop shows them; kept apart in
# test-output/xvfb, since the offscreen run below draws the same. Qt's X
# platform keeps a D-Bus connection for the process's lifetime. Here too
# the program itself starts as its own process from a fresh program folder,
# a design is opened in it by key presses through Ctrl+O and the file
# chooser, and its main window is pictured (xvfb/app/main/start_design_open.png).
out=build/asan/test-output
bilder=(app/main app/sprachen parameters/sheet views/schablone_seite.png views/ansicht/zeichnung_import.png
        dialogs/status_progress.png dialogs/progress_dialog.png
        views/ansicht/vorlagebild_eingefuegt.png dialogs/export_dpi.png
        views/alphabet/alphabet_editor.png views/ansicht/nadeln_ausgeblendet.png)
bilder+=(app/schablone)
bilder+=(views/fuellung/bogen_mit_loch.png)
rm -rf "$out/xvfb"
for b in "${bilder[@]}"; do rm -rf "${out:?}/$b"; done
# A run leaves nothing in the temporary folder: the tests write under a
# folder of the run's own (CTest's for its run; this one for the runs under
# Xvfb), removed at the end; any "quillet_*" left there since the start fails.
start_marker="$(mktemp "${TMPDIR:-/tmp}/quillet-start.XXXXXX")"
xvfb_tmp="$(mktemp -d /tmp/quillet-xvfb.XXXXXX)"
trap 'rm -rf "$xvfb_tmp" "$start_marker"' EXIT
unter_xvfb() {
  LSAN_OPTIONS="suppressions=$PWD/scripts/xvfb-lsan.supp" TMPDIR="$xvfb_tmp" \
    xvfb-run -a env QT_QPA_PLATFORM=xcb "build/asan/tests/$1" --gtest_filter="$2"
}
unter_xvfb app/test_app 'ScreenshotTest.*:RingbufferScreenshotTest.*:DesignFensterTest.*:KnopfBilderTest.*:MenueleisteTest.*:StartProzessTest.UnderX*:VorlagebildImProgrammTest.*:ZeichnungImportTest.ATextFileIsRefusedThenTheDxfFileBecomesDrawingLinesAndIsUndone:AlphabetEditorTest.DateiOeffnenShowsTheFirstLetterWithTheCharacterListDockedLeft:EingabeBefehleTest.ThePictureShowsTheFilmStripAndTheDesignWithoutItsHiddenNeedle:AutomationTest.UnderX*:ReiseTest.UnderX*:TextParaBarTest.UnderX*:FensterFrageTest.UnderX*:ModalFensterTest.UnderX*:SprachmodulFensterTest.UnderX*:EingabeRueckmeldungTest.*:BalkenLayoutTest.*:HilfeTest.*:RollenImProgrammTest.*:SchablonenSeiteTest.*:BogenLinieImProgrammTest.*:FuellungImProgrammTest.AnArcTurnFillOfAHoledPlateSewsNothingIntoTheHole:LochFuellungImProgrammTest.*'
unter_xvfb platform/ui/test_platform_ui 'ScreenTest.UnderX*'
unter_xvfb bars/sheet/test_bars_sheet 'FlaechenParaSeitenTest.EveryPageIsPictured'
unter_xvfb views/test_views 'SchabloneViewTest.ARibbonPageShowsItsNumberedCellsFilledAndEmpty'
unter_xvfb dialogs/test_dialogs 'ProgressTest.TheStatusBarProgressFillsTheRightHalfOfPaneZeroWithItsButton:ProgressTest.OneWorkerRunsBehindTheDialogAndThePictureShowsItsParts'
for b in "${bilder[@]}"; do
  mkdir -p "$out/xvfb/$(dirname "$b")"
  cp -r "$out/$b" "$out/xvfb/$(dirname "$b")/"
done

ctest --preset asan -j "$(nproc)"

left="$(find "${TMPDIR:-/tmp}" -maxdepth 1 -name 'quillet_*' -newer "$start_marker" 2>/dev/null || true)"
if [ -n "$left" ]; then
  echo "The tests left these in the temporary folder:" >&2
  printf '%s\n' "$left" >&2
  exit 1
fi
