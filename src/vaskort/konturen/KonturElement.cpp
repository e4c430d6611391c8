/*
 * Splits a curve into corners, arcs and straights and provides the operations on the resulting
 * lists. The split is one walk over the segments that puts a node's corner before the segment
 * leaving it, so the list follows the curve, and neighbouring segments of like shape grow into one
 * piece. The other functions copy such a list, find the piece under a position, and keep or select
 * positions in curve order. They share no state, and whatever is put into a list belongs to that
 * list from then on.
 */
#include "vaskort/konturen/KonturElement.h"

#include <cmath>

#include "geometry/Spline.h"
#include "geometry/TypedArrays.h"

namespace {

// Nodes whose incoming and outgoing directions differ by more than 20 degrees
// (the sine of 20 degrees bounds the cross product of the unit tangents) are
// corners.
const double kEckenToleranz = std::sin(0.3490658503988889);
// A curve counts as closed, and gets a corner test at node 0, when its ends
// lie this close.
constexpr double kGeschlossenToleranz = 0.1;
// A segment whose end tangents' cross product per unit length stays below
// this is straight.
constexpr double kGeradeKruemmung = 0.0005;
// Straight segments whose directions differ by at most this many degrees
// (plain difference in 0..360, not folded) form one straight.
constexpr double kGeradeWinkel = 15.0;

double Vollkreis(double winkel) {
    return winkel < 0.0 ? winkel + 360.0 : winkel;
}

}  // namespace

void ZerlegeInElemente(const CSpline& kurve, CKonturElementListe& liste) {
    liste.DeleteAll();
    const bool geschlossen = kurve.IsClosed(kGeschlossenToleranz);
    CKonturElement* vorher = nullptr;  // the arc or straight that may grow
    // Direction of the first segment of the growing straight. It is read only while vorher is a
    // straight, and creating that straight has set it.
    double r0 = 0.0;
    const int n = kurve.GetSegmentCount();
    for (int i = 0; i < n; ++i) {
        if (i > 0 || geschlossen) {
            const int16_t c = kurve.GetCornerTurn(i, kEckenToleranz);
            if (c != 0) {
                const double a = kurve.GetSegmentEndTangent(i).GetAngle();
                const double b = kurve.GetTangent(0.0, i).GetAngle();
                // The difference is taken in the direction of the turn, so Vollkreis yields its
                // size: a right turn from -170 to 170 gives -340 and thus 20 degrees.
                if (c > 0) {
                    liste.AddTail(new CEckePlus(int16_t(i), Vollkreis(a - b)));
                } else {
                    liste.AddTail(new CEckeMinus(int16_t(i), Vollkreis(b - a)));
                }
                // A corner ends the current piece, so no arc or straight ever runs across one.
                vorher = nullptr;
            }
        }
        const double length = kurve.GetSegmentLength(i);
        const CFloatVect ts = kurve.GetTangent(0.0, i);
        const CFloatVect te = kurve.GetTangent(length, i);
        // The sign of the cross product gives the side of the segment from its two end tangents
        // alone, which holds as long as a single segment turns by less than half a circle.
        const double x = ts.Cross(te);
        const double d =
            Vollkreis(x >= 0.0 ? te.GetAngle() - ts.GetAngle() : ts.GetAngle() - te.GetAngle());
        const uint8_t neg = x < 0.0 ? 1 : 0;
        const CSplinePos start(0.0, i);
        const CSplinePos end(length, i);
        // Dividing by the length makes the limit a turn per unit of length: over a length of 100,
        // a turn of 2 degrees gives about 0.00035 and is straight, while 3 degrees give about
        // 0.00052 and make an arc.
        if (std::fabs(x / length) > kGeradeKruemmung) {
            auto* bogen = vorher != nullptr && vorher->m_Art == ElementArt::Bogen
                              ? static_cast<CBogen*>(vorher)
                              : nullptr;
            // Only an arc of the same side grows. A change of side starts a new arc, so an S-bend
            // becomes two arcs with separate turns.
            if (bogen != nullptr && bogen->m_Seite == neg) {
                bogen->SetEndPos(end);
                bogen->m_Drehung += d;
            } else {
                vorher = new CBogen(start, end, neg, d);
                liste.AddTail(vorher);
            }
        } else {
            const double r = Vollkreis(ts.GetAngle());
            // The comparison is with the first segment of the straight, not the previous one, so a
            // slow drift cannot stretch it without limit: directions 0, 10 and 20 give one
            // straight from the first two and a new one at 20.
            if (vorher != nullptr && vorher->m_Art == ElementArt::Gerade &&
                std::fabs(r - r0) <= kGeradeWinkel) {
                static_cast<CGerade*>(vorher)->SetEndPos(end);
            } else {
                vorher = new CGerade(start, end, r);
                liste.AddTail(vorher);
                r0 = r;
            }
        }
    }
}

// Does not empty ziel first. The copies are separate objects, so the caller can change or delete
// them without touching quelle.
void ElementeKopieren(CKonturElementListe& ziel, const CKonturElementListe& quelle) {
    for (POSITION pos = quelle.GetHeadPosition(); pos != nullptr;) {
        const CKonturElement* element = quelle.GetNext(pos);
        if (element->m_Art != ElementArt::Bereich) {
            ziel.AddTail(element->Kopie().release());
        }
    }
}

CKonturElement* FindeStueckAnPos(const CKonturElementListe& liste, const CSplinePos& pos) {
    for (POSITION p = liste.GetHeadPosition(); p != nullptr;) {
        CKonturElement* element = liste.GetNext(p);
        // A corner has no extent, and skipping it lets a position on a node find the curve piece
        // there instead.
        if (element->IstEcke()) {
            continue;
        }
        const CSplinePos s = element->GetStartPos();
        const CSplinePos e = element->GetEndPos();
        const bool nichtDavor =
            pos.segment > s.segment || (pos.segment == s.segment && s.t <= pos.t);
        const bool nichtDanach =
            pos.segment < e.segment || (pos.segment == e.segment && e.t >= pos.t);
        // For a piece from segment 5 to segment 1, segment 6 passes the first test and segment 0
        // the second, so one of them is enough. An ordinary piece needs both.
        const bool umlaufend = s.segment > e.segment || (s.segment == e.segment && s.t > e.t);
        if (umlaufend ? (nichtDavor || nichtDanach) : (nichtDavor && nichtDanach)) {
            return element;
        }
    }
    return nullptr;
}

void MerkPunktEinfuegen(CMerkPunktListe& liste, std::unique_ptr<CMerkPunkt> punkt) {
    for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
        // GetNext moves pos on, so the place of the point being compared has to be kept for
        // InsertBefore.
        const POSITION here = pos;
        const CMerkPunkt* other = liste.GetNext(pos);
        if (other->m_Segment > punkt->m_Segment ||
            (other->m_Segment == punkt->m_Segment && other->m_T > punkt->m_T)) {
            liste.InsertBefore(here, punkt.release());
            return;
        }
    }
    // Reached when the list is empty or no point in it lies behind the new one.
    liste.AddTail(punkt.release());
}

int PositionenZwischen(CSPArray& out, const CSpline& kurve, const CSplinePos& a,
                       const CSplinePos& b, const CSPArray& quelle) {
    const double da = kurve.GetLengthAtPos(a);
    const double db = kurve.GetLengthAtPos(b);
    // quelle is read only after this, so it must not be the same array as out.
    out.RemoveAll();
    CSPArray nachEnde;  // the part behind the end of the contour
    for (int i = 0; i < quelle.GetSize(); ++i) {
        const CSplinePos p = quelle.GetAt(i);
        const double dp = kurve.GetLengthAtPos(p);
        // Equal lengths also take this way and yield nothing, not a full round.
        if (da <= db) {
            if (da < dp && dp < db) {
                out.Add(p);
            }
        } else if (dp > da) {
            // With a at length 80 and b at 20, points at 5, 50 and 90 give 90 here, 5 in nachEnde
            // and drop 50. Appending nachEnde afterwards gives 90, 5, the order met when walking
            // from a.
            out.Add(p);
        } else if (dp < db) {
            nachEnde.Add(p);
        }
    }
    out.InsertArrayAt(out.GetSize(), nachEnde);
    return out.GetSize();
}
