// The parametric running block: instead of its stitches the running line
// writes a description of itself for the machine's own running-stitch
// processing into the design's stitch data.

#include <cstdlib>

#include "model/EingabeKontext.h"
#include "model/ProgrammHilfen.h"
#include "model/running/RunningObject.h"
#include "model/stichdaten/BewegungsSchreiber.h"
#include "model/stichdaten/DatenArray.h"

namespace {

// Block codes in the start and end records.
enum RunningBlockCode : WORD {
    kCodeRunning = 0x14,
    kCodeLinienRepeat = 0x15,
    kCodeQuerstich = 0x17,
};

// w1 of the block's records.
constexpr WORD kBlockStart = 0xA300;
constexpr WORD kBlockEnde = 0xC300;
constexpr WORD kParameter14 = 0x850E;
constexpr WORD kQuerstich = 0x850F;
constexpr WORD kRepeat = 0x850D;
constexpr WORD kVerkuerzung = 0x8503;
constexpr WORD kSwingShift = 0x8510;
constexpr WORD kStichlaenge = 0x8505;
constexpr WORD kVerbindung = 0x8502;
constexpr WORD kEcke = 0x8504;
// w0 of the line start with an even number of passes, and of the last point
// when the end point lies on it.
constexpr WORD kMarke = 0x8000;
constexpr uint16_t kEckpunkt = 0x0008;

StichDaten Satz(WORD w1, WORD w0) {
    StichDaten record;
    record.w0 = w0;
    record.w1 = w1;
    return record;
}

// The connection a point's kind word gives the machine: 0 straight, 1 curve,
// 2 curve on a closed contour.
WORD VerbindungsCode(uint16_t kind) {
    if ((kind & 0x0001) != 0 || (kind & 0x0002) == 0) {
        return 0;
    }
    return (kind & 0x0004) != 0 ? 2 : 1;
}

}  // namespace

int CRunningObject::WriteStichdaten(CDatenArray* out, CFloatVect origin, CEingabeKontext* context) {
    if (context->m_nStichModus != 0) {
        return CStichObject::WriteStichdaten(out, origin, context);
    }
    // Every point must fit a 15-bit record relative to the block start; a
    // line that does not is written as its stitches instead.
    const CFloatVect startAbs = m_Startpunkt + origin;
    const CFloatVect startAus = AusgabePosition(context, startAbs);
    for (int i = 1; i < Linie.GetSize(); ++i) {
        const CFloatVect d = AusgabePosition(context, startAbs + Linie[i]) - startAus;
        if (IsBewegungZuLang(int32_t(d.x), int32_t(d.y))) {
            return CStichObject::WriteStichdaten(out, origin, context);
        }
    }

    CBewegungsSchreiber schreiber(out, context);
    if (NeedsSprung(origin, VorherigeSchreibPosition(context)) && context->m_nErsterStich == 0) {
        // A long jump is split as every move is.
        schreiber.Schreibe(startAus);
    }
    context->m_nErsterStich = 0;
    const CFloatVect P = schreiber.GetP();

    const bool mehrfach = LinienRepeat > 1;
    const WORD code = mehrfach ? kCodeLinienRepeat
                      : QuerstichBreite != 0 ? kCodeQuerstich
                                             : kCodeRunning;
    schreiber.Add(Satz(kBlockStart | code, 0x0100));
    schreiber.Add(Satz(kParameter14, 0x0002));
    if (QuerstichBreite != 0 && !mehrfach) {
        const WORD breite = WORD(std::abs(QuerstichBreite) & 0xFF);
        schreiber.Add(Satz(kQuerstich, WORD(breite | (QuerstichBreite < 0 ? 0x0100 : 0))));
    } else {
        schreiber.Add(Satz(kRepeat, WORD((mehrfach ? LinienRepeat : StichRepeat) & 0xFF)));
    }
    schreiber.Add(Satz(kVerkuerzung, WORD(RunVerkuerzung & 0xFF)));
    if (mehrfach) {
        for (int i = 0; i < std::min<int>(LinienRepeat, 5); ++i) {
            schreiber.Add(Satz(kSwingShift, WORD(((Swing[i] & 0xFF) << 8) | (Shift[i] & 0xFF))));
        }
    }
    schreiber.Add(Satz(kStichlaenge, WORD(RunLaenge & 0xFF)));
    WORD verbindung = Linie.GetSize() > 0 ? VerbindungsCode(Linie[0].kind) : 0;
    schreiber.Add(Satz(kVerbindung, verbindung));
    schreiber.Add(Satz(0x0000, (LinienRepeat & 1) == 0 ? kMarke : 0));
    const int letzter = Linie.GetSize() - 1;
    const float minimal = float(GetMinimalerStich());
    for (int i = 1; i <= letzter; ++i) {
        const WORD neu = VerbindungsCode(Linie[i - 1].kind);
        if (neu != verbindung) {
            schreiber.Add(Satz(kVerbindung, WORD((verbindung << 8) | neu)));
            verbindung = neu;
        }
        if ((Linie[i].kind & kEckpunkt) != 0) {
            schreiber.Add(Satz(kEcke, 0x0001));
        }
        const CFloatVect d = AusgabePosition(context, startAbs + Linie[i]) - startAus;
        WORD w0 = WORD(int32_t(d.x) & 0x7FFF);
        if (i == letzter && std::fabs(m_EndOffset.x - Linie[i].x) < minimal &&
            std::fabs(m_EndOffset.y - Linie[i].y) < minimal) {
            w0 |= kMarke;
        }
        schreiber.Add(Satz(WORD(int32_t(d.y) & 0x7FFF), w0));
    }
    schreiber.Add(Satz(kBlockEnde | code, 0x0001));

    context->m_StichdatenPosition =
        P + (AusgabePosition(context, startAbs + m_EndOffset) - startAus);
    SetSaetze(0, 0);
    return 1;
}
