// The elements, bends and feature points of a contour and the merged pieces
// of its centre line.

#include "geometry/CurveSections.h"
#include "vaskort/konturen/Kontur.h"

namespace {

// The bends of a contour are read with this ratio of peak to low curvature.
constexpr double kKruemmungsVerhaeltnis = 1.5;
// A straight whose chord is shorter than this is merged into a neighbouring
// arc of the centre line.
constexpr double kKurzeGerade = 300.0;
// An arc of the centre line turning by less than this (degrees) is a straight.
constexpr double kFlacherBogen = 10.0;
// A feature point lies near a corner when within this of the node.
constexpr double kEckenNaehe = 50.0;

// Null stands for both a missing neighbour and one that is not an arc, so callers need only one
// test.
CBogen* AlsBogen(CKonturElement* element) {
    return element != nullptr && element->m_Art == ElementArt::Bogen ? static_cast<CBogen*>(element)
                                                                     : nullptr;
}

// Kind a always matches, kind b only with mitB. The callers pass a corner kind as a and the bend
// kind turning the same way as b.
bool IstArt(const CMerkPunkt& punkt, MerkPunktArt a, MerkPunktArt b, bool mitB) {
    return punkt.m_Art == a || (mitB && punkt.m_Art == b);
}

}  // namespace

void CKontur::ElementeBilden() {
    // Without points the elements, sections and feature points of an earlier call stay as they
    // are.
    if (m_Punkte->GetSize() == 0) {
        return;
    }
    CSpline kurve;
    // The corners take their segment numbers from m_Kurve, the bends from this local spline.
    // MerkPunkteBilden sorts both into one list by segment and T, so the two curves must number
    // their segments alike.
    kurve.Create(*m_Punkte, 0, -1, -1);
    ZerlegeInElemente(*m_Kurve, m_KurvenElemente);
    DeleteCurveSections(m_KruemmungsAbschnitte);
    FindCurveSections(kurve, m_KruemmungsAbschnitte, kKruemmungsVerhaeltnis, -1, -1);
    // Has to come last, as it reads both the elements and the sections filled above.
    MerkPunkteBilden();
}

void CKontur::MerkPunkteBilden() {
    m_MerkPunkte.DeleteAll();
    for (POSITION pos = m_KurvenElemente.GetHeadPosition(); pos != nullptr;) {
        const CKonturElement* element = m_KurvenElemente.GetNext(pos);
        if (!element->IstEcke()) {
            continue;
        }
        const auto* ecke = static_cast<const CEcke*>(element);
        const MerkPunktArt art =
            ecke->m_Art == ElementArt::EckeMinus ? MerkPunktArt::EckeMinus : MerkPunktArt::EckePlus;
        // The elements are in curve order, so appending keeps the corners sorted, which the sorted
        // insertion of the bends below relies on.
        m_MerkPunkte.AddTail(new CMerkPunkt(art, ecke->m_Segment, 0.0));
    }
    for (POSITION pos = m_KruemmungsAbschnitte.GetHeadPosition(); pos != nullptr;) {
        const auto* abschnitt =
            static_cast<const CCurveSection*>(m_KruemmungsAbschnitte.GetNext(pos));
        const double wert = abschnitt->m_dPeakCurvature;
        // A peak of zero has no side and so fits neither bend kind.
        if (wert == 0.0) {
            continue;
        }
        // A bend at exactly the position of a corner ends up behind that corner.
        MerkPunktEinfuegen(m_MerkPunkte, std::make_unique<CMerkPunkt>(
                                             wert > 0.0 ? MerkPunktArt::KruemmungPositiv
                                                        : MerkPunktArt::KruemmungNegativ,
                                             abschnitt->m_nKeySegment, abschnitt->m_dKeyT));
    }
}

// The positions keep the sorted order of m_MerkPunkte. With eckePlus and mitKruemmung set, for
// example, right corners and bends of negative curvature are returned; with neither side chosen,
// out is left empty.
void CKontur::MerkPunktPositionen(CSPArray& out, bool eckePlus, bool eckeMinus,
                                  bool mitKruemmung) const {
    out.RemoveAll();
    for (POSITION pos = m_MerkPunkte.GetHeadPosition(); pos != nullptr;) {
        const CMerkPunkt* p = m_MerkPunkte.GetNext(pos);
        if ((eckePlus &&
             IstArt(*p, MerkPunktArt::EckePlus, MerkPunktArt::KruemmungNegativ, mitKruemmung)) ||
            (eckeMinus &&
             IstArt(*p, MerkPunktArt::EckeMinus, MerkPunktArt::KruemmungPositiv, mitKruemmung))) {
            out.Add(CSplinePos(p->m_T, p->m_Segment));
        }
    }
}

void CKontur::EckenPositionen(CSPArray& out, bool mitKruemmung) const {
    MerkPunktPositionen(out, true, true, mitKruemmung);
}

void CKontur::EckenPositionenPlus(CSPArray& out, bool mitKruemmung) const {
    MerkPunktPositionen(out, true, false, mitKruemmung);
}

void CKontur::EckenPositionenMinus(CSPArray& out, bool mitKruemmung) const {
    MerkPunktPositionen(out, false, true, mitKruemmung);
}

// The result still belongs to m_KurvenElemente and is gone after the next ElementeBilden, which
// empties that list.
CKonturElement* CKontur::FindeEcke(const CSplinePos& pos) const {
    for (POSITION p = m_KurvenElemente.GetHeadPosition(); p != nullptr;) {
        CKonturElement* element = m_KurvenElemente.GetNext(p);
        if (element->IstEcke() && element->GetStartPos().IsEqual(pos)) {
            return element;
        }
    }
    return nullptr;
}

bool CKontur::IstEckeMinus(int16_t knoten) const {
    for (POSITION p = m_KurvenElemente.GetHeadPosition(); p != nullptr;) {
        const CKonturElement* element = m_KurvenElemente.GetNext(p);
        if (element->IstEcke() && static_cast<const CEcke*>(element)->m_Segment == knoten) {
            // ZerlegeInElemente adds at most one corner per node, so the first hit decides.
            return element->m_Art == ElementArt::EckeMinus;
        }
    }
    return false;
}

// Only the node within 50 of the position is asked: on a segment of length 400, t = 30 asks its
// start node, t = 370 the next node, and t = 200 gives false. On a short segment the start node is
// tested first and decides alone.
bool CKontur::IstNaheEckeMinus(const CSpline& kurve, int16_t segment, double t) const {
    if (t < kEckenNaehe) {
        return IstEckeMinus(segment);
    }
    if (kurve.GetSegmentLength(segment) - t < kEckenNaehe) {
        // The last segment ends at node 0, where the contour closes.
        const bool letztes = segment >= kurve.GetSegmentCount() - 1;
        return IstEckeMinus(letztes ? int16_t(0) : int16_t(segment + 1));
    }
    return false;
}

// Changes m_MittelLinienStuecke in place, in two passes: the first can bring arcs next to each
// other by removing the straight between them, and the second joins such arcs.
void CKontur::StueckeZusammenfassen() {
    CKonturElementListe& liste = m_MittelLinienStuecke;
    if (m_MittelLinienKurve == nullptr) {
        return;
    }
    const CSpline& kurve = *m_MittelLinienKurve;
    // Short straights go into the arc beside them.
    CKonturElement* p = nullptr;
    for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
        const POSITION here = pos;
        CKonturElement* e = liste.GetNext(pos);
        if (e->m_Art != ElementArt::Gerade) {
            p = e;
            continue;
        }
        auto* gerade = static_cast<CGerade*>(e);
        const double sehne =
            (kurve.GetPointAtPos(gerade->GetEndPos()) - kurve.GetPointAtPos(gerade->GetStartPos()))
                .GetLength();
        if (sehne >= kKurzeGerade) {
            p = e;
            continue;
        }
        // pos already stands on the following piece, so this looks ahead without moving the loop
        // on.
        CKonturElement* n = pos != nullptr ? liste.GetAt(pos) : nullptr;
        CBogen* vorBogen = AlsBogen(p);
        CBogen* nachBogen = AlsBogen(n);
        // The arc before takes the straight unless the arc behind bends the other way. Between
        // arcs of opposite sides the straight stays, as neither has a better claim to it.
        if (vorBogen != nullptr &&
            (nachBogen == nullptr || nachBogen->m_Seite == vorBogen->m_Seite)) {
            // p still points to this arc, so it can take in further pieces. Its m_Drehung stays as
            // it was, since the straight adds no turn.
            vorBogen->SetEndPos(gerade->GetEndPos());
            liste.DeleteAt(here);
        } else if (vorBogen == nullptr && nachBogen != nullptr) {
            nachBogen->SetStartPos(gerade->GetStartPos());
            liste.DeleteAt(here);
        } else {
            p = e;
        }
    }
    // Neighbouring arcs of one side become one.
    CBogen* vorher = nullptr;
    for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
        const POSITION here = pos;
        CBogen* bogen = AlsBogen(liste.GetNext(pos));
        if (bogen != nullptr && vorher != nullptr && bogen->m_Seite == vorher->m_Seite) {
            vorher->SetEndPos(bogen->GetEndPos());
            // Arcs of 30 and 40 degrees become one of 70. The end and the turn are read before
            // DeleteAt removes the second arc, and vorher stays, so a third arc can join as well.
            vorher->m_Drehung += bogen->m_Drehung;
            liste.DeleteAt(here);
            continue;
        }
        // Any other piece sets vorher to null, so only direct neighbours are joined.
        vorher = bogen;
    }
}

// Works on copies, so m_MittelLinienElemente keeps the fine division while m_MittelLinienStuecke
// becomes the coarse one. The steps build on each other: merging, flattening weak arcs, merging
// again, then taking in corners.
void CKontur::MittelLinienStueckeBilden() {
    CKonturElementListe& liste = m_MittelLinienStuecke;
    // Emptied before the test for a curve, so without a centre line no old pieces remain.
    liste.DeleteAll();
    if (m_MittelLinienKurve == nullptr) {
        return;
    }
    const CSpline& kurve = *m_MittelLinienKurve;
    ElementeKopieren(liste, m_MittelLinienElemente);
    // Must run before the test for flat arcs, so that it sees summed turns: two neighbouring arcs
    // of 6 degrees each make 12 and stay an arc, while singly both would become straights.
    StueckeZusammenfassen();

    // Arcs that hardly turn read as straights through their chord.
    for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
        const POSITION here = pos;
        CBogen* bogen = AlsBogen(liste.GetNext(pos));
        if (bogen == nullptr || bogen->m_Drehung >= kFlacherBogen) {
            continue;
        }
        const CSplinePos start = bogen->GetStartPos();
        const CSplinePos end = bogen->GetEndPos();
        double richtung = (kurve.GetPointAtPos(end) - kurve.GetPointAtPos(start)).GetAngle();
        // Brings the angle into the range from 0 to below 360 that CGerade keeps for its
        // direction.
        if (richtung < 0.0) {
            richtung += 360.0;
        }
        // The straight takes over the list place before the arc is freed. The arc's positions were
        // copied above, and pos is already past this place.
        liste.SetAt(here, new CGerade(start, end, richtung));
        delete bogen;
    }
    // The new straights may be shorter than 300 and lie beside an arc, which then takes them in.
    StueckeZusammenfassen();

    // A corner between two arcs bending its own way belongs to them.
    CKonturElement* p = nullptr;
    for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
        const POSITION here = pos;
        CKonturElement* e = liste.GetNext(pos);
        CKonturElement* n = pos != nullptr ? liste.GetAt(pos) : nullptr;
        CBogen* vor = AlsBogen(p);
        CBogen* nach = AlsBogen(n);
        const bool plus = e->m_Art == ElementArt::EckePlus;
        const bool minus = e->m_Art == ElementArt::EckeMinus;
        // The corner must turn the same way as both arcs: a right corner needs two arcs of Seite
        // 1, a left corner two of Seite 0.
        if (vor != nullptr && nach != nullptr &&
            ((plus && vor->m_Seite == 1 && nach->m_Seite == 1) ||
             (minus && vor->m_Seite == 0 && nach->m_Seite == 0))) {
            vor->SetEndPos(nach->GetEndPos());
            // Arcs of 30 and 25 degrees around a corner of 40 become one arc of 95. Both addends
            // are read before their elements are deleted below.
            vor->m_Drehung += nach->m_Drehung + static_cast<CEcke*>(e)->m_Winkel;
            const POSITION nachPos = pos;
            // Moves pos past the second arc before that arc is deleted, as the loop would
            // otherwise go on from a removed place.
            liste.GetNext(pos);
            liste.DeleteAt(here);
            liste.DeleteAt(nachPos);
            // p remains the grown arc, so a chain of arc, corner, arc, corner, arc collapses into
            // a single arc.
            continue;
        }
        p = e;
    }
    StueckeZusammenfassen();
}
