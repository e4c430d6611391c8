// The stitch section of a design file: the design as the machine sews it,
// counted from the start point. The display library reads a design's stitches
// from the file's first byte up to the end record, so this section leads.

#include <cmath>

#include "document/EditDoc.h"
#include "document/StartEndRegel.h"
#include "model/EingabeKontext.h"
#include "model/blocks/Baustein.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/stichdaten/BewegungsSchreiber.h"
#include "model/stichdaten/DatenArray.h"
#include "platform/core/Exceptions.h"

namespace {

constexpr int kKopfGStartnadel = 36;
constexpr int kNadelAus = 0;
constexpr int kNadelEin = 1;

// The farthest a move's end may lie: the readers keep a design's points
// and its start and end settings inside the design's range, so only a
// design changed past them gets here. Beyond it the save fails (the old file
// stays) instead of an integer overflowing.
constexpr double kMaxLeerwegEnde = double(1 << 30);

[[noreturn]] void StichdatenNichtSchreibbar() {
    throw CArchiveException(CArchiveException::genericException);
}

bool IsSchreibbar(double wert) {
    return std::isfinite(wert) && std::fabs(wert) <= kMaxLeerwegEnde;
}

CPoint Gerundet(const CFloatVect& p) {
    if (!IsSchreibbar(p.x) || !IsSchreibbar(p.y)) {
        StichdatenNichtSchreibbar();
    }
    return CPoint(int(std::lround(p.x)), int(std::lround(p.y)));
}

// A move that sews nothing: the needle off, the move in records of at most
// 16383 per axis, the needle on again. Nothing when the points coincide.
void SchreibeLeerweg(CDatenArray& daten, const CPoint& von, const CPoint& nach) {
    // Both ends that near keep the difference inside 32 bits.
    if (!IsSchreibbar(von.x) || !IsSchreibbar(von.y) || !IsSchreibbar(nach.x) ||
        !IsSchreibbar(nach.y)) {
        StichdatenNichtSchreibbar();
    }
    Bewegung rest{nach.x - von.x, nach.y - von.y};
    if (rest.dx == 0 && rest.dy == 0) {
        return;
    }
    StichDaten aus;
    aus.SetNadelstatus(kNadelAus);
    daten.Add(aus);
    while (IsBewegungZuLang(rest.dx, rest.dy)) {
        const Bewegung stueck = TeileBewegung(rest);
        daten.Add(StichDaten(stueck.dx, stueck.dy));
    }
    daten.Add(StichDaten(rest.dx, rest.dy));
    StichDaten ein;
    ein.SetNadelstatus(kNadelEin);
    daten.Add(ein);
}

// Drops the end records the blocks wrote from `erster` on: the file has one,
// at its end.
void EntferneEnden(CDatenArray& daten, int erster) {
    StichDaten* satz = daten.GetData();
    const int n = daten.GetSize();
    int ziel = erster;
    for (int i = erster; i < n; ++i) {
        if (satz[i].GetFunktion() != kFunktionEnde) {
            satz[ziel++] = satz[i];
        }
    }
    if (ziel < n) {
        daten.SetSize(ziel);
    }
}

}  // namespace

void CEdit_Doc::BaueDateiStichdaten(CDatenArray& daten) {
    SchreibeAnfangszustand(daten);
    const CPoint start = BerechneStartpunkt();
    CPoint stand = start;
    if (CDatenBaustein* erster = ErsterStichBlock(false); erster != nullptr) {
        CFloatVect punkt;
        erster->GetStartPoint(punkt);
        const CPoint ziel = Gerundet(punkt);
        SchreibeLeerweg(daten, stand, ziel);
        stand = ziel;
    }
    const int ersterBlockSatz = daten.GetSize();
    CEingabeKontext context(&m_Anfangszustand);
    context.m_nErsterStich = 1;
    context.m_StichdatenPosition = CFloatVect(stand.x, stand.y);
    for (POSITION pos = m_Stichfolge.GetHeadPosition(); pos != nullptr;) {
        CBaustein* block = m_Stichfolge.GetNextBaustein(pos);
        if (IsDatenBaustein(block)) {
            static_cast<CDatenBaustein*>(block)->WriteStitchData2(&daten, nullptr, &context);
        }
    }
    EntferneEnden(daten, ersterBlockSatz);
    SchreibeLeerweg(daten, Gerundet(context.m_StichdatenPosition), BerechneEndpunkt());
    int startModus = 0;
    int endModus = 0;
    CPoint startPunkt;
    CPoint endOffset;
    GetStartEndPunkt(startModus, endModus, startPunkt, endOffset);
    if ((endModus & StartEndModus::kEndNadel) != 0) {
        StichDaten wechsel;
        wechsel.SetNadelwechsel(m_KopfG[kKopfGStartnadel]);
        daten.Add(wechsel);
    }
    AnhaengenEnde(daten);
}
