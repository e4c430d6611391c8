/*
 * Turns a caller's point list into a closed contour of known direction with a spline built on it,
 * and later hands it out with its stitch layers. Construction closes the points, tests and orients
 * the curve, and derives the elements last. Positions are a segment index plus a length t along
 * that segment, so inserting nodes or moving the start shifts what stored positions mean. Changes
 * to the points are therefore followed by a rebuild of the spline, and the layer ends are
 * renumbered when the start moves.
 */
#include "vaskort/konturen/Kontur.h"

#include <algorithm>

#include "geometry/CurveSections.h"
#include "vaskort/ergebnis/KonturMitLagen.h"

namespace {

// PunktEinfuegen reuses a node instead of inserting a point this close to it
// (in both coordinates), so that no segment shorter than this arises.
constexpr double kKnotenNaehe = 0.5;

}  // namespace

CKontur::CKontur(const CSFloatVectArray& punkte, int art, double toleranz, bool winkelLinear,
                 bool selbstschnittPruefen, double abstand, CObList* alleKonturen,
                 int16_t orientierung)
    : m_Art(art),
      m_Punkte(std::make_unique<CSFloatVectArray>()),
      m_Kurve(std::make_unique<CSpline>()),
      m_Toleranz(toleranz),
      m_WinkelLinear(winkelLinear ? 1 : 0),
      m_AlleKonturen(alleKonturen),
      m_Abstand(abstand) {
    m_Punkte->InsertArrayAt(0, punkte);
    PunkteSchliessen(toleranz);
    m_Punkte->SetClosed(true);
    // After SetClosed, which makes the first point of a list being closed a
    // corner: the two copies of the start point must agree.
    EckenAbgleichen();
    KurveNeuBauen();
    if (selbstschnittPruefen) {
        SelbstschnittPruefen(toleranz);
    }
    // rc is the direction as given, before the reversal below; 0 means none could be determined
    // and counts as a fault like a self-intersection.
    const int16_t rc = BestimmeOrientierung();
    if (rc == 0) {
        m_Ungueltig = 1;
    }
    if (m_Ungueltig != 0) {
        m_Fehler.code = VaskortFehler::Selbstschnitt;
        if (IstInnenkurve()) {
            m_Fehler.isHole = 1;
        }
    }
    // The material of the figure goes to the right-hand side.
    if ((IstFigurUmriss() && rc < 0) || (IstInnenkurve() && rc > 0)) {
        m_Punkte->Reverse();
        KurveNeuBauen();
        if (IstInnenkurve()) {
            m_Fehler.isHole = 1;
        }
    }
    // Keeps the direction from before the reversal: an outer contour given at -1 now runs at +1
    // but stores -1, which makes GetKurveMitLage turn it back on export.
    m_Orientierung = orientierung != 0 ? orientierung : rc;
    // Comes last because the elements are derived from the curve, which a reversal replaces.
    ElementeBilden();
}

CKontur::~CKontur() {
    Zuruecksetzen(true);
    m_Kurve.reset();
    m_Punkte.reset();
}

// With toleranz 0.5, a last point 0.3 from the first is overwritten by it, which avoids a tiny
// closing segment; one 2.0 away stays and a copy of the first is appended. Lists of one point or
// none stay as they are.
void CKontur::PunkteSchliessen(double toleranz) {
    CSFloatVectArray& p = *m_Punkte;
    if (p.GetSize() <= 1 || p.IsFirstEqualLast()) {
        return;
    }
    const CSFloatVect first = p.GetAt(0);
    const CSFloatVect last = p.GetLast();
    if ((last - first).GetLength() < toleranz) {
        p.SetAt(p.GetUpperBound(), first);
    } else {
        p.Add(first);
    }
}

void CKontur::EckenAbgleichen() {
    CSFloatVectArray& p = *m_Punkte;
    if (p.GetSize() < 2) {
        return;
    }
    CSFloatVect& first = p.ElementAt(0);
    CSFloatVect& last = p.ElementAtLast();
    if ((first.kind & PointKind::Corner) != 0 || (last.kind & PointKind::Corner) != 0) {
        first.kind |= PointKind::Corner;
        last.kind |= PointKind::Corner;
    }
}

void CKontur::KurveNeuBauen() {
    m_Kurve->Create(*m_Punkte, 0, -1, -1);
}

// Records only the segment of the first crossing; the constructor adds the error code afterwards.
void CKontur::SelbstschnittPruefen(double toleranz) {
    CXPointArray schnitte;
    if (m_Kurve->FindSelfIntersections(toleranz, schnitte)) {
        m_Ungueltig = 1;
        m_Fehler.segment = schnitte.GetAt(0).segment1;
    }
}

// Points, curve, orientation and error survive, so the derived data can be built again from them.
void CKontur::Zuruecksetzen(bool mitVorgaben) {
    m_KurvenElemente.DeleteAll();
    // This is a plain CObList, which does not delete its elements, so the owned records need the
    // helper.
    DeleteCurveSections(m_KruemmungsAbschnitte);
    m_MerkPunkte.DeleteAll();
    m_ZweigPunkte.DeleteAll();
    m_ZweigSchnitte.DeleteAll();
    MittelLinieLoeschen();
    StichlagenLoeschen(mitVorgaben);
}

void CKontur::MittelLinieLoeschen() {
    m_MittelLinienObjekt.reset();
    MittelLinienDatenLoeschen();
}

// Leaves the centre-line object alive so that the line can be read from it again;
// MittelLinieLoeschen drops the object too.
void CKontur::MittelLinienDatenLoeschen() {
    m_IntervalleGebildet = 0;
    m_MittelLinie.RemoveAll();
    m_MittelLinienKurve.reset();
    m_MittelLinienElemente.DeleteAll();
    m_MittelLinienStuecke.DeleteAll();
    m_LagenStuecke.DeleteAll();
    m_MittelLinienMarken.DeleteAll();
    m_MittelLinienIntervalle.DeleteAll();
}

void CKontur::StichlagenLoeschen(bool mitVorgaben) {
    if (mitVorgaben) {
        m_VorgabeLagen1.DeleteAll();
        m_VorgabeLagen2.DeleteAll();
    }
    m_LagenGruppen.DeleteAll();
    m_Stichlagen.DeleteAll();
    m_IntervalleGebildet = 0;
    m_StartLagenVorhanden = 0;
    m_EndLagenVorhanden = 0;
    m_AnzahlStartLagen = 0;
    m_AnzahlEndLagen = 0;
    m_LagenBerechnet = 0;
}

int16_t CKontur::BestimmeOrientierung() {
    const int16_t rc = m_Kurve->GetOrientation(nullptr, nullptr, nullptr, nullptr);
    m_Punkte->SetOrientation(rc);
    return rc;
}

// Node 0 has no segment before it, but the contour is closed, so its incoming tangent is the one
// at the end of the whole curve. Node 3 takes the end of segment 2.
void CKontur::EinlaufTangente(CFloatVect& out, int16_t knoten) const {
    if (knoten <= 0) {
        out = m_Kurve->GetTangent(m_Kurve->GetLength(), -1);
    } else {
        out = m_Kurve->GetTangent(m_Kurve->GetSegmentLength(knoten - 1), knoten - 1);
    }
}

void CKontur::AuslaufTangente(CFloatVect& out, int16_t knoten) const {
    out = m_Kurve->GetTangent(0.0, knoten);
}

int16_t CKontur::PunktEinfuegen(CSplinePos& pos, bool* eingefuegt) {
    if (eingefuegt != nullptr) {
        *eingefuegt = false;
    }
    const int s = pos.segment;
    if (s < 0 || s >= m_Kurve->GetSegmentCount()) {
        return -1;
    }
    const CFloatVect p = m_Kurve->GetPointAtPos(pos);
    if (pos.t == 0.0) {
        return int16_t(s);
    }
    CSFloatVectArray& punkte = *m_Punkte;
    // The result may be the index of the closing point; it is not wrapped to 0. In a contour of 5
    // points, a position just before the end of segment 3 gives node 4.
    if (s + 1 <= punkte.GetUpperBound() && punkte.GetAt(s + 1).IsNear(p, kKnotenNaehe)) {
        pos = CSplinePos(0.0, s + 1, pos.tag);
        return int16_t(s + 1);
    }
    if (punkte.GetAt(s).IsNear(p, kKnotenNaehe)) {
        pos.t = 0.0;
        return int16_t(s);
    }
    if (eingefuegt != nullptr) {
        *eingefuegt = true;
    }
    // A reference into the array: finish with it before InsertAt, which may move the elements.
    CSFloatVect& knoten = punkte.ElementAt(s);
    // A straight segment between curve points stays straight after the split.
    if ((knoten.kind & PointKind::Curved) != 0 && m_Kurve->IsSegmentStraight(s)) {
        knoten.kind = uint16_t((knoten.kind & ~PointKind::Curved) | PointKind::Straight);
    }
    // A segment's type is stored at its start point, so the new point inherits it and both halves
    // keep the type. Must follow the change to straight above.
    uint16_t kind = uint16_t((knoten.kind & PointKind::SegmentBits) | VaskortPunkt::Eingefuegt);
    // A marked segment must stay marked in both halves: if 4 to 5 was marked, the new point 5 ends
    // the pair 4-5 and starts the pair 5-6.
    if ((knoten.kind & PointKind::StartMark) != 0 &&
        (punkte.GetAt(s + 1).kind & PointKind::EndMark) != 0) {
        kind |= PointKind::StartMark | PointKind::EndMark;
    }
    // Stored positions on this segment behind the split, and those on later segments, are now out
    // of date and must be shifted by the caller. For pos (t 30, segment 4) the result is node 5
    // while pos stays unchanged.
    punkte.InsertAt(s + 1, CSFloatVect(p, kind));
    KurveNeuBauen();
    return int16_t(s + 1);
}

void CKontur::StartpunktWiederherstellen() {
    CSFloatVectArray& punkte = *m_Punkte;
    const int n = punkte.GetSize();
    int i = 0;
    while (i < n && !(punkte.GetAt(i).x == 0.0f && punkte.GetAt(i).y == 0.0f)) {
        ++i;
    }
    // Either the contour already starts there or it has no such point.
    if (i == 0 || i >= n) {
        return;
    }
    // The old closing copy is left out and the new start is repeated at the end: with i = 2, the
    // points A B C D A become C D A B C.
    CSFloatVectArray gedreht;
    for (int k = i; k <= n - 2; ++k) {
        gedreht.Add(punkte.GetAt(k));
    }
    for (int k = 0; k <= i; ++k) {
        gedreht.Add(punkte.GetAt(k));
    }
    // A turned start changes no direction: the orientation stays known.
    const SHORT orientation = punkte.GetOrientationCache();
    punkte.RemoveAll();
    punkte.InsertArrayAt(0, gedreht);
    punkte.SetOrientation(orientation);
    KurveNeuBauen();

    // With n = 5 and i = 2, segments 2, 3, 0, 1 become 0, 1, 2, 3. The segments themselves are
    // unchanged, so t stays valid.
    auto verschieben = [&](CSplinePos& pos) {
        pos.segment = int16_t(pos.segment >= i ? pos.segment - i : pos.segment + n - 1 - i);
    };
    for (CLagenListe* liste : {&m_Stichlagen, &m_VorgabeLagen1, &m_VorgabeLagen2}) {
        for (POSITION pos = liste->GetHeadPosition(); pos != nullptr;) {
            CLage* lage = liste->GetNext(pos);
            verschieben(lage->m_Pos1);
            verschieben(lage->m_Pos2);
        }
    }
}

bool CKontur::GetKurveMitLage(CKonturMitLagen& out) {
    out.Clear();
    if (IstInnenkurve() || m_Punkte->GetSize() == 0) {
        return false;
    }
    // Must precede SetKontur, because it changes both the points and the layer ends read below.
    if (IstAussenkontur()) {
        StartpunktWiederherstellen();
    }
    m_Punkte->SetClosed(true);
    out.SetKontur(*m_Punkte);
    out.RemoveLoneMarks();

    // The handed-out layers measure t as a fraction of its segment.
    auto anteil = [&](CSplinePos pos) {
        // On a segment 80 long, t = 20 becomes 0.25. A segment of length 0 keeps its t, avoiding a
        // division by zero. pos is a copy, so the stored layers keep their lengths.
        const double laenge = m_Kurve->GetSegmentLength(pos.segment);
        if (laenge > 0.0) {
            pos.t /= laenge;
        }
        return pos;
    };
    CSPArrayList lagen;
    for (POSITION pos = m_Stichlagen.GetHeadPosition(); pos != nullptr;) {
        const CLage* lage = m_Stichlagen.GetNext(pos);
        auto array = std::make_unique<CSPArray>();
        array->Add(anteil(lage->m_Pos1));
        array->Add(anteil(lage->m_Pos2));
        lagen.AddTail(array.release());
    }
    out.SetLagen(lagen);
    // Frees the arrays released into the list above, so it has to wait until SetLagen is done.
    lagen.RemoveAll(true);
    // Back into the direction in which the caller gave the points.
    if (m_Orientierung < 0) {
        out.Reverse();
    }
    return true;
}

// A point carrying both marks can end one pair and start the next, so adjoining marked segments
// are each reported.
void CKontur::MarkenPaare(CIntArray& out) const {
    out.RemoveAll();
    const CSFloatVectArray& p = *m_Punkte;
    for (int i = 0; i < p.GetSize() - 1; ++i) {
        if ((p.GetAt(i).kind & PointKind::StartMark) != 0 &&
            (p.GetAt(i + 1).kind & PointKind::EndMark) != 0) {
            out.Add(i);
        }
    }
}

void CKontur::MarkenPaareMitStart(CFloatVect p, CIntArray& out) const {
    MarkenPaareAn(p, 0, out);
}

void CKontur::MarkenPaareMitEnde(CFloatVect p, CIntArray& out) const {
    MarkenPaareAn(p, 1, out);
}

void CKontur::MarkenPaareAn(CFloatVect p, int ende, CIntArray& out) const {
    CIntArray alle;
    MarkenPaare(alle);
    out.RemoveAll();
    for (int k = 0; k < alle.GetSize(); ++k) {
        const int i = alle.GetAt(k) + ende;
        // Compares coordinates only, without the kind bits, and exactly: p should be taken from
        // the contour's own points. With ende 1, the pair starting at 6 is tested and reported as
        // 7.
        if (static_cast<const CFloatVect&>(m_Punkte->GetAt(i)) == p) {
            out.Add(i);
        }
    }
}
