// The satin's records in the design's stitch data: its construction
// (values, rail and centre points, flags) inside a bracket of command
// records, then its stitches and division lines.
#include "model/EingabeKontext.h"
#include "model/flaechen/KonstruktionsSaetze.h"
#include "model/segment/SegmentObject.h"
#include "model/stichdaten/BewegungsSchreiber.h"
#include "model/stichdaten/DatenArray.h"

namespace {

// Word 1 of the bracket records: group 3 with flag 13 (begin) or 14 (end),
// the division mode in the low byte; word 0 is fixed.
constexpr WORD kObjektAnfang = 0xA300;
constexpr WORD kObjektAnfangWert = 0x0100;
constexpr WORD kObjektEnde = 0xC300;
constexpr WORD kObjektEndeWert = 0x0001;
// Word 0 bit of the point that carries the end anchor.
constexpr WORD kAnkerBit = 0x8000;

int PaarCode(const CSFloatVect& p0, const CSFloatVect& p1) {
    // Schiene0 fills the low four bits, Schiene1 the next four: codes 2 and 3 give 50. This stays
    // unambiguous as long as a code is below 16.
    return KonturPunktCode(p0.kind) + 16 * KonturPunktCode(p1.kind);
}

int Marke(const CSFloatVect& p) {
    return (p.kind & SegmentPunkt::Mittelmarke) != 0 ? 1 : 0;
}

bool Anker(const CSFloatVect& p) {
    return (p.kind & SegmentPunkt::Endanker) != 0;
}

// Bit 14 is the sign of a 15-bit value, and bit 15 is replaced by it. So 0x7FFF gives -1, and
// 0x8005 gives 5 whatever bit 15 held.
int16_t Erweitere15(WORD w) {
    return int16_t((w & 0x4000) != 0 ? (w | 0x8000) : (w & 0x7FFF));
}

// The point record; an anchored point gets the anchor bit and the writing
// position follows it.
void SchreibePunkt(CDatenArray* out, CEingabeKontext* context, const CFloatVect& p, bool anker) {
    StichDaten record = KonstruktionsSatz(context, p);
    if (anker) {
        record.w0 |= kAnkerBit;
        // The position advances by the values stored in the record, not by the exact point, so it
        // agrees with what a reader adds up. Erweitere15 drops the anchor bit that was just set.
        context->m_StichdatenPosition += CFloatVect(Erweitere15(record.w0), Erweitere15(record.w1));
    }
    out->Add(record);
}

}  // namespace

// Checks all three lines, including centre points that would not be written. One point out of
// reach is enough to leave out the whole construction.
bool CSegmentObject::KonstruktionPasst(const CEingabeKontext* context) const {
    for (int i = 0; i < m_Schiene0.GetSize(); ++i) {
        if (!PasstInSatz(context, m_Schiene0.GetAt(i)) ||
            !PasstInSatz(context, m_Schiene1.GetAt(i)) ||
            !PasstInSatz(context, m_Mittellinie.GetAt(i))) {
            return false;
        }
    }
    return true;
}

// Writes the values of index 0 in full and later ones where they change, just before the points
// they apply to. It needs at least one index, and it may clear end anchor bits on Schiene1.
void CSegmentObject::WriteKonstruktion(CDatenArray* out, CEingabeKontext* context) {
    using namespace KonstruktionsCode;
    const int mode = GetTeilungsCode(Teilung, RandArt, Teilungslinien.GetCount() > 0);
    const int n = m_Schiene0.GetSize();
    out->Add(KonstruktionsWert(WORD(kObjektAnfang | mode), kObjektAnfangWert));
    out->Add(KonstruktionsWert(Mittelmarke, WORD(Marke(m_Mittellinie.GetAt(0)))));
    out->Add(KonstruktionsWert(Dichte, WORD(GetStichdichte(0))));
    out->Add(KonstruktionsWert(Breite, WORD(m_Breite)));
    out->Add(KonstruktionsWert(Verkuerzung, SatzBytes(GetVerkuerzung(0), GetVerkuerzung(0))));
    if (mode == kCodeRhythmus) {
        out->Add(KonstruktionsWert(KonstruktionsCode::Rhythmus, SatzBytes(Rhythmus, Stichlaenge)));
    }
    out->Add(KonstruktionsWert(Winkel, WORD(m_StichlageWinkel)));
    // Holds the pair code last written, so that the loop can leave out repeated records.
    int zuletzt = PaarCode(m_Schiene0.GetAt(0), m_Schiene1.GetAt(0));
    out->Add(KonstruktionsWert(Verbindung, SatzBytes(zuletzt, zuletzt)));
    if (mode == kCodeEinfach) {
        out->Add(KonstruktionsWert(KonstruktionsCode::TeilungWert,
                                   TeilungWertSatzWert(TeilungWert)));
    } else if (mode == kCodeIrregulaer) {
        out->Add(KonstruktionsWert(MinMaxLaenge, SatzBytes(MaxLaenge, MinLaenge)));
    }

    const bool einzeln = n == 1;
    // The first point is the start itself, so its record is zero. It carries the anchor bit only
    // when the satin has a single index.
    StichDaten erster = StichDaten(0, 0);
    if (einzeln && Anker(m_Schiene0.GetAt(0))) {
        erster.w0 |= kAnkerBit;
        // If both rail points are anchored, the one on Schiene0 wins; a second anchor bit would
        // move the writing position twice.
        m_Schiene1.ElementAt(0).kind &= uint16_t(~SegmentPunkt::Endanker);
    }
    out->Add(erster);
    // A marked index is written as one centre point, an unmarked one as two rail points.
    if (Marke(m_Mittellinie.GetAt(0)) == 0) {
        SchreibePunkt(out, context, m_Schiene1.GetAt(0), einzeln && Anker(m_Schiene1.GetAt(0)));
    }

    for (int i = 1; i < n; ++i) {
        const CSFloatVect p0 = m_Schiene0.GetAt(i);
        const CSFloatVect p1 = m_Schiene1.GetAt(i);
        const CSFloatVect mitte = m_Mittellinie.GetAt(i);
        // The code of index i - 1 describes the piece leading to i. With codes 0, 0, 50 at indices
        // 0 to 2, the change is written at i = 3, ahead of that index's points.
        const int paar = PaarCode(m_Schiene0.GetAt(i - 1), m_Schiene1.GetAt(i - 1));
        if (paar != zuletzt) {
            out->Add(KonstruktionsWert(Verbindung, SatzBytes(zuletzt, paar)));
            zuletzt = paar;
        }
        // Bit 0 stands for a corner on Schiene0, bit 1 for one on Schiene1, so 3 means both.
        const int ecken = ((p0.kind & PointKind::Corner) != 0 ? 1 : 0) |
                          ((p1.kind & PointKind::Corner) != 0 ? 2 : 0);
        if (ecken != 0) {
            out->Add(KonstruktionsWert(Ecke, WORD(ecken)));
        }
        if (GetStichdichte(i) != GetStichdichte(i - 1)) {
            out->Add(KonstruktionsWert(Dichte, WORD(GetStichdichte(i))));
        }
        if (GetVerkuerzung(i) != GetVerkuerzung(i - 1)) {
            out->Add(KonstruktionsWert(Verkuerzung,
                                       SatzBytes(GetVerkuerzung(i - 1), GetVerkuerzung(i))));
        }
        // The record holds the old and the new mark, which tells a reader whether one or two
        // points follow from here on.
        const int markeVorher = Marke(m_Mittellinie.GetAt(i - 1));
        if (Marke(mitte) != markeVorher) {
            out->Add(KonstruktionsWert(Mittelmarke, SatzBytes(markeVorher, Marke(mitte))));
        }
        if (Marke(mitte) == 0) {
            if (Anker(p0)) {
                m_Schiene1.ElementAt(i).kind &= uint16_t(~SegmentPunkt::Endanker);
            }
            SchreibePunkt(out, context, p0, Anker(p0));
            // Read from the array again, because p1 was copied before the anchor bit may have been
            // cleared.
            SchreibePunkt(out, context, m_Schiene1.GetAt(i), Anker(m_Schiene1.GetAt(i)));
        } else {
            SchreibePunkt(out, context, mitte, Anker(mitte));
        }
    }
}

int CSegmentObject::WriteStichdaten(CDatenArray* out, CFloatVect origin,
                                    CEingabeKontext* context) {
    // While stitches are edited, and when a construction point lies beyond
    // a record's reach, only the stitches (and division lines) are written.
    if (context->m_nStichModus != 0 || m_Schiene0.GetSize() == 0 ||
        !KonstruktionPasst(context)) {
        return CFlaechenObject::WriteStichdaten(out, origin, context);
    }
    // The travel to the start is needed only if there is a gap and no earlier step has covered it.
    // It has to come before the opening record, outside the bracket.
    if (NeedsSprung(origin, VorherigeSchreibPosition(context)) && context->m_nErsterStich == 0) {
        CBewegungsSchreiber schreiber(out, context);
        schreiber.Schreibe(AusgabePosition(context, m_Startpunkt + origin));
    }
    context->m_nErsterStich = 0;
    WriteKonstruktion(out, context);
    // The travel to the start is written above; the stitches follow on.
    context->m_nErsterStich = 1;
    CFlaechenObject::WriteStichdaten(out, origin, context);
    // The end record repeats the division mode of the opening one, computed from the same members,
    // so both ends of the bracket match.
    const int mode = GetTeilungsCode(Teilung, RandArt, Teilungslinien.GetCount() > 0);
    out->Add(KonstruktionsWert(WORD(kObjektEnde | mode), kObjektEndeWert));
    SetSaetze(0, 0);
    return 1;
}
