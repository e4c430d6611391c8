// The design statistics: one pass over the stitch section that counts and
// rebuilds the header facts, storing the header when they changed.

#include <memory>
#include <new>
#include <vector>

#include "kalvo/darst/MusterDarstDaten.h"
#include "kalvo/datei/StichDateiLeser.h"
#include "kalvo/frame/KalvoApp.h"
#include "kalvo/statistik/StatistikZaehler.h"

namespace {
constexpr int kNichtOffen = -2;
constexpr int kDatenArtFalsch = -4;
constexpr int kNichtLesbar = -1;
constexpr int kDatenArtMaschine = 10;
constexpr int kDatenArtHoechste = 3;
}  // namespace

int CMusterDarst::Calc_Statistik(STAT_AUSWAHL* auswahl, STATISTIK* statistik,
                                 HISTOGRAMM* histogramm, STOP_NADEL* stopNadel) {
    KALVO_MODUL;
    MusterDarstDaten& d = *m_p;
    if (d.musterOffen == 0) {
        return kNichtOffen;
    }
    const int art = d.zeichenZustand.datenArt;
    if (art > kDatenArtHoechste && art != kDatenArtMaschine) {
        return kDatenArtFalsch;
    }
    CStichDateiLeser leser(d.designPfad, d.stichBytes);
    if (!leser.IsOffen()) {
        return kNichtLesbar;
    }
    // These copies must be taken before the counter is built, because it gets the three header
    // parts themselves. They serve twice: to undo a failed pass and to tell whether the finished
    // pass changed anything.
    const KopfG altG = d.kopf.kopfG;
    const KopfKl altKl = d.kopf.kopfKl;
    const KopfMa altMa = d.kopf.kopfMa;
    CStatistikZaehler zaehler(auswahl, statistik, histogramm, stopNadel, d.kopf.kopfG,
                              d.kopf.kopfKl, d.kopf.kopfMa);
    zaehler.Vorbereiten();
    uint32_t saetze = 0;
    bool gelesen = false;
    try {
        gelesen = leser.FuerAlleBloecke([&](const StichSatz& satz, uint32_t nummer) {
            // The callback's record is const, so the counter works on a copy of its own.
            StichSatz kopie = satz;
            zaehler.Zaehle(kopie, nummer);
            // Record numbers start at 0, so after number 499 the count is 500. A section that
            // delivers no record leaves it at 0.
            saetze = nummer + 1;
        });
    } catch (const std::bad_alloc&) {
        gelesen = false;
    }
    if (!gelesen) {
        // The header keeps what it held; the records hold a partial count.
        d.kopf.kopfG = altG;
        d.kopf.kopfKl = altKl;
        d.kopf.kopfMa = altMa;
        return kNichtLesbar;
    }
    // Runs only after a complete read, because it needs the final record count.
    zaehler.Abschliessen(saetze, art);
    // The comparison avoids writing the file when nothing changed. The caller sees 1 after a save
    // and 0 for an unchanged header.
    if (altG != d.kopf.kopfG || altKl != d.kopf.kopfKl || altMa != d.kopf.kopfMa) {
        SaveKopf();
        return 1;
    }
    return 0;
}
