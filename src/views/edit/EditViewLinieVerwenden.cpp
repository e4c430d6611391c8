// Using a drawing line for the element being punched: the user picks a
// line of the drawing (a polyline copy of it becomes the result line),
// optionally marks a start and an end point on it, and the section between
// them is applied to the element as its outline or running line.

#include <cmath>

#include "geometry/Spline.h"
#include "model/DataObject.h"
#include "model/EingabeKontext.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "model/blocks/liste/BausteinList.h"
#include "platform/gdi/DC.h"
#include "platform/ui/PaintDC.h"
#include "views/edit/EditView.h"
#include "views/undo/punch/VektorisierenCommand.h"

namespace {

// A line whose ends lie closer than this is closed; the element's current
// point is near a line end within it.
constexpr double kVerwendenGeschlossen = 50.0;
// A point between a section end and its node keeps the curve's shape when
// the rest of the segment is longer than this.
constexpr double kVerwendenZwischenpunkt = 50.0;
// A closed line's last point that repeats the section's start is dropped.
constexpr double kVerwendenDoppelpunkt = 10.0;
// The pick square widened by this many pixels on each side, and at least
// this many design units wide and high.
constexpr int kVerwendenRand = 3;
constexpr int kVerwendenMindestmass = 2;
// The point kinds the section's ends take or lose.
constexpr WORD kVerwendenKurve = 0x2;
constexpr WORD kVerwendenGeschlossenBit = 0x4;
constexpr WORD kVerwendenMarke = 0x8;

double VerwendenAbstand(const CFloatVect& a, const CFloatVect& b) {
    return std::hypot(double(a.x) - b.x, double(a.y) - b.y);
}

CFloatVect VerwendenPunkt(const CSFloatVectArray& punkte, INT_PTR i) {
    const CSFloatVect& p = punkte.GetAt(i);
    return CFloatVect(p.x, p.y);
}

// A point on a curve as (t, segment) and its distance from the start.
struct VerwendenStelle {
    double t = 0;
    int segment = 0;
    double laenge = 0;
};

VerwendenStelle VerwendenNaechste(const CSpline& kurve, const CFloatVect& punkt) {
    VerwendenStelle stelle;
    int16_t segment = 0;
    kurve.GetNearestPos(punkt, &stelle.t, &segment);
    stelle.segment = segment;
    stelle.laenge = kurve.GetLengthAt(stelle.t, stelle.segment);
    return stelle;
}

VerwendenStelle VerwendenEnde(const CSpline& kurve) {
    VerwendenStelle stelle;
    stelle.segment = kurve.GetSegmentCount() - 1;
    stelle.t = kurve.GetSegmentLength(stelle.segment);
    stelle.laenge = kurve.GetLength();
    return stelle;
}

// The points from the segment after the start's on, the start point (and a
// shape point behind it) in front; unless the point at the parameter
// would lie at or beyond limit (the end in the same segment).
void VerwendenSchneideVorne(CSFloatVectArray& q, const CSpline& kurve, const VerwendenStelle& s,
                            const CFloatVect& start, double grenze) {
    const int weg = s.segment + 1;
    for (int i = 0; i < weg && q.GetSize() > 0; ++i) {
        q.RemoveAt(0);
    }
    const WORD art = q.GetSize() > 0 ? q.GetAt(0).kind : WORD(0);
    const double rest = kurve.GetSegmentLength(s.segment) - s.t;
    if (q.GetSize() > 0 && rest > kVerwendenZwischenpunkt && (art & kVerwendenKurve) != 0) {
        const double t = s.t + 0.25 * rest;
        if (t < grenze) {
            q.InsertAt(0, CSFloatVect(kurve.GetPoint(t, s.segment), WORD(art & ~kVerwendenMarke)));
        }
    }
    q.InsertAt(0, CSFloatVect(start, WORD(art & ~kVerwendenMarke)));
}

// The points up to the end's segment start, a shape point and the end
// point after them; the shape point only beyond floor (the start in the
// same segment).
void VerwendenSchneideHinten(CSFloatVectArray& q, const CSpline& kurve, const VerwendenStelle& e,
                             const CFloatVect& ende, double boden) {
    while (q.GetSize() > e.segment + 1) {
        q.RemoveAt(q.GetSize() - 1);
    }
    const WORD art = q.GetSize() > 0 ? q.GetAt(q.GetSize() - 1).kind : WORD(0);
    if (e.t > kVerwendenZwischenpunkt && (art & kVerwendenKurve) != 0 && 0.75 * e.t > boden) {
        q.Add(CSFloatVect(kurve.GetPoint(0.75 * e.t, e.segment), WORD(art & ~kVerwendenMarke)));
    }
    q.Add(CSFloatVect(ende, WORD(art & ~kVerwendenMarke)));
}

}  // namespace

bool CEdit_View::IsLinienAufnahme(int eingabeArt) {
    return eingabeArt == kEingabeAussenkontur || eingabeArt == kEingabeLinie ||
           eingabeArt == kEingabeGegliedert;
}

BOOL CEdit_View::KannLinieAufnehmen() {
    if (!IsKoordinatenModus(false)) {
        return FALSE;
    }
    CEingabeKontext* kontext = GetEingabeKontext();
    return kontext != nullptr && IsLinienAufnahme(kontext->GetEingabeArtFeld()) ? TRUE : FALSE;
}

// ---- the pick

CRect CEdit_View::GetZeichnungTrefferRechteck(CPoint punkt) {
    CRect rechteck(punkt.x - kVerwendenRand, punkt.y - kVerwendenRand,
                   punkt.x + 1 + kVerwendenRand, punkt.y + 1 + kVerwendenRand);
    if (GetSafeHwnd() != nullptr) {
        CClientDC dc(this);
        OnPrepareDC(&dc);
        dc.DPtoLP(&rechteck);
    } else {
        const CFloatVect a = ClientToDesign(CFloatVect(float(rechteck.left), float(rechteck.top)));
        const CFloatVect b = ClientToDesign(CFloatVect(float(rechteck.right), float(rechteck.bottom)));
        rechteck = CRect(int(a.x), int(a.y), int(b.x), int(b.y));
    }
    rechteck.NormalizeRect();
    if (rechteck.Width() < kVerwendenMindestmass) {
        const int mitte = (rechteck.left + rechteck.right) / 2;
        rechteck.left = mitte - kVerwendenMindestmass / 2;
        rechteck.right = rechteck.left + kVerwendenMindestmass;
    }
    if (rechteck.Height() < kVerwendenMindestmass) {
        const int mitte = (rechteck.top + rechteck.bottom) / 2;
        rechteck.top = mitte - kVerwendenMindestmass / 2;
        rechteck.bottom = rechteck.top + kVerwendenMindestmass;
    }
    return rechteck;
}

namespace {

CHelplineBaustein* VerwendenErgebnis(CBausteinList& liste) {
    return liste.IsEmpty() ? nullptr : AlsHelpline(static_cast<CBaustein*>(liste.GetHead()));
}

}  // namespace

BOOL CEdit_View::PickZeichnungslinie(CPoint punkt, bool take) {
    CBausteinList* zeichnung = GetZeichnung();
    if (zeichnung == nullptr) {
        return FALSE;
    }
    const CRect rechteck = GetZeichnungTrefferRechteck(punkt);
    for (POSITION pos = zeichnung->GetHeadPosition(); pos != nullptr;) {
        CBaustein* block = zeichnung->GetNextBaustein(pos);
        if (block->IsInRect(rechteck) == 0) {
            continue;
        }
        if (take && AlsHelpline(block) != nullptr) {
            if (CBaustein* kopie = block->CreatePolylineCopy()) {
                m_Ergebnislinien.DeleteAll();
                m_Ergebnislinien.AddTail(kopie);
            }
        }
        return TRUE;
    }
    return FALSE;
}

BOOL CEdit_View::TrifftErgebnislinie(CPoint punkt) {
    CHelplineBaustein* linie = VerwendenErgebnis(m_Ergebnislinien);
    return linie != nullptr && linie->IsInRect(GetZeichnungTrefferRechteck(punkt)) != 0 ? TRUE
                                                                                           : FALSE;
}

namespace {

// The nearest point of the line to the design point.
bool VerwendenNaechsterPunkt(CHelplineBaustein* linie, const CFloatVect& punkt, CFloatVect& aus) {
    CSFloatVectArray punkte;
    if (linie == nullptr || !linie->GetOutline(punkte) || punkte.GetSize() < 2) {
        return false;
    }
    CSpline kurve;
    if (kurve.Create(punkte, 0, -1, -1) == 0) {
        return false;
    }
    const VerwendenStelle stelle = VerwendenNaechste(kurve, punkt);
    aus = kurve.GetPoint(stelle.t, stelle.segment);
    return true;
}

}  // namespace

BOOL CEdit_View::SetzeStartpunkt(CPoint punkt) {
    if (!TrifftErgebnislinie(punkt)) {
        return FALSE;
    }
    const CFloatVect design = ClientToDesign(CFloatVect(float(punkt.x), float(punkt.y)));
    if (!VerwendenNaechsterPunkt(VerwendenErgebnis(m_Ergebnislinien), design, m_Startpunkt)) {
        return FALSE;
    }
    m_bStartpunktGesetzt = 1;
    return TRUE;
}

BOOL CEdit_View::SetzeEndpunkt(CPoint punkt) {
    if (!TrifftErgebnislinie(punkt)) {
        return FALSE;
    }
    const CFloatVect design = ClientToDesign(CFloatVect(float(punkt.x), float(punkt.y)));
    if (!VerwendenNaechsterPunkt(VerwendenErgebnis(m_Ergebnislinien), design, m_Endpunkt)) {
        return FALSE;
    }
    m_bEndpunktGesetzt = 1;
    return TRUE;
}

BOOL CEdit_View::IsErgebnislinieGeschlossen() {
    CHelplineBaustein* linie = VerwendenErgebnis(m_Ergebnislinien);
    return linie != nullptr && linie->IsClosed(kVerwendenGeschlossen) ? TRUE : FALSE;
}

namespace {

// The element's current stitch position in design units; false without
// an element, a result line, or for a circle.
bool VerwendenElementPunkt(CEingabeKontext* kontext, CHelplineBaustein* linie, CFloatVect& aus,
                           CSFloatVectArray& punkte) {
    if (kontext == nullptr || kontext->GetBlock() == nullptr || kontext->GetObject() == nullptr ||
        linie == nullptr || linie->IsCircleLine() || !linie->GetOutline(punkte) ||
        punkte.GetSize() == 0) {
        return false;
    }
    aus = kontext->GetObject()->GetAktuellerStich(kontext) + kontext->GetBlock()->GetOrigin();
    return true;
}

}  // namespace

BOOL CEdit_View::IsNahAmLinienanfang() {
    CFloatVect punkt;
    CSFloatVectArray punkte;
    if (!VerwendenElementPunkt(GetEingabeKontext(), VerwendenErgebnis(m_Ergebnislinien), punkt,
                               punkte)) {
        return FALSE;
    }
    return VerwendenAbstand(punkt, VerwendenPunkt(punkte, 0)) < kVerwendenGeschlossen ? TRUE : FALSE;
}

BOOL CEdit_View::IsNahAmLinienende() {
    CFloatVect punkt;
    CSFloatVectArray punkte;
    if (!VerwendenElementPunkt(GetEingabeKontext(), VerwendenErgebnis(m_Ergebnislinien), punkt,
                               punkte)) {
        return FALSE;
    }
    return VerwendenAbstand(punkt, VerwendenPunkt(punkte, punkte.GetSize() - 1)) <
                   kVerwendenGeschlossen
               ? TRUE
               : FALSE;
}

BOOL CEdit_View::IsBereitZumVerwenden() {
    CEingabeKontext* kontext = GetEingabeKontext();
    return kontext != nullptr && kontext->GetBlock() != nullptr && kontext->GetObject() != nullptr &&
                   !m_Ergebnislinien.IsEmpty() && kontext->m_bErsterPunktAusstehend == 0
               ? TRUE
               : FALSE;
}

// ---- the section

CSFloatVectArray CEdit_View::SchneideAbschnitt(const CSFloatVectArray& punkte, bool mitStart,
                                               const CFloatVect& start, bool mitEnde,
                                               const CFloatVect& ende, bool geschlossen) {
    CSFloatVectArray q;
    q.Copy(punkte);
    CSpline kurve;
    if (!mitStart || kurve.Create(q, 0, -1, -1) == 0 || kurve.GetSegmentCount() == 0) {
        return q;
    }
    VerwendenStelle s = VerwendenNaechste(kurve, start);
    VerwendenStelle e = mitEnde ? VerwendenNaechste(kurve, ende) : VerwendenEnde(kurve);
    bool umlaufend = false;
    if (mitEnde && s.laenge > e.laenge) {
        if (geschlossen) {
            umlaufend = true;
        } else {
            // An open line is taken the other way round.
            q.Reverse();
            kurve.Create(q, 0, -1, -1);
            s = VerwendenNaechste(kurve, start);
            e = VerwendenNaechste(kurve, ende);
        }
    }
    const bool gleichesSegment = !umlaufend && s.segment == e.segment;
    if (mitEnde) {
        VerwendenSchneideHinten(q, kurve, e, ende, gleichesSegment ? s.t : -1.0);
    }
    if (umlaufend) {
        // From the start round to the line's start, then on to the end.
        CSFloatVectArray p;
        p.Copy(punkte);
        VerwendenSchneideVorne(p, kurve, s, start, 1e300);
        if (p.GetSize() > 0 && q.GetSize() > 0 &&
            VerwendenAbstand(VerwendenPunkt(p, p.GetSize() - 1), VerwendenPunkt(q, 0)) <
                kVerwendenDoppelpunkt) {
            p.RemoveAt(p.GetSize() - 1);
        }
        p.Append(q);
        q.Copy(p);
    } else {
        VerwendenSchneideVorne(q, kurve, s, start, gleichesSegment ? e.t : 1e300);
    }
    for (INT_PTR i = 0; i < q.GetSize(); ++i) {
        q.ElementAt(i).kind = WORD(q.GetAt(i).kind & ~kVerwendenGeschlossenBit);
    }
    return q;
}

void CEdit_View::VerwendeLinie() {
    if (!KannLinieAufnehmen() || m_Ergebnislinien.IsEmpty()) {
        return;
    }
    // Only the first result line is used.
    while (m_Ergebnislinien.GetCount() > 1) {
        delete static_cast<CBaustein*>(m_Ergebnislinien.RemoveTail());
    }
    CHelplineBaustein* linie = VerwendenErgebnis(m_Ergebnislinien);
    if (linie != nullptr && m_bStartpunktGesetzt != 0) {
        CSFloatVectArray punkte;
        linie->GetOutline(punkte);
        const CSFloatVectArray abschnitt =
            SchneideAbschnitt(punkte, true, m_Startpunkt, m_bEndpunktGesetzt != 0, m_Endpunkt,
                              linie->IsClosed(kVerwendenGeschlossen));
        linie->SetPolyline(abschnitt);
        ExecuteCommand(new VektorisierenCommand(false, 0));
    } else {
        ExecuteCommand(new VektorisierenCommand(false, 1));
    }
    RefreshGummiband();
    SetBearbeitungsart(kArtKeine);
}
