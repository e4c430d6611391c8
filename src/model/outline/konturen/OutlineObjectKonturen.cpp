// The mode switch of the complex fill, the orientation of its contours with
// cut lines left out, the inside-direction tests at contour positions, and
// the arrangement of direction lines from older designs.
#include <cmath>
#include <utility>

#include "geometry/FloatLine.h"
#include "geometry/Spline.h"
#include "geometry/VectorAngles.h"
#include "model/outline/OutlineObject.h"

namespace {

// A given spline serves the orientation when it closes within this.
constexpr double kGeschlossenToleranz = 0.1;
constexpr double kHalbkreis = 180.0;
constexpr double kVollkreis = 360.0;

// A sample lies on a cut line that runs through this contour there and
// back; such stretches do not decide on which side the area lies.
bool AufSchnittInKontur(void* objekt, CSplinePos pos, void* kontur) {
    // The two void pointers are the user data that GetKonturOrientierung hands over, this object
    // and the contour, and must be cast back to exactly these types.
    const auto* fill = static_cast<const COutlineObject*>(objekt);
    const auto* k = static_cast<const CSFloatVectArray*>(kontur);
    for (int n = 1; n <= fill->GetSchnittAnzahl(); ++n) {
        const CSchnitt* schnitt = fill->GetSchnitt(n);
        int hin = -1;
        int rueck = -1;
        if (schnitt->GetEdgeIndices(k, hin, rueck) && schnitt->ContainsEdge(k, pos.segment)) {
            return true;
        }
    }
    return false;
}

// Degrees brought into (-180, 180].
double Winkel180(double grad) {
    // fmod keeps the sign, so one correction is enough: 190 becomes -170, -190 becomes 170 and
    // -180 becomes 180.
    double w = std::fmod(grad, kVollkreis);
    if (w <= -kHalbkreis) {
        w += kVollkreis;
    } else if (w > kHalbkreis) {
        w -= kVollkreis;
    }
    return w;
}

// The point at half the length of a line and its tangent angle there.
void Mitte(const CSFloatVectArray& linie, CFloatVect& m, double& winkel) {
    const CSpline spline(linie, false);
    const double s = spline.GetLength() * 0.5;
    m = spline.GetPoint(s, -1);
    winkel = spline.GetTangent(s, -1).GetAngle();
}

}  // namespace

// ---- mode tests and switch

bool COutlineObject::HasLagenListenOrSchnitte() const {
    return !m_LagenListen.IsEmpty() || !m_Schnitte.IsEmpty();
}

int COutlineObject::GetEingabeKommando() const {
    return HasLagenListenOrSchnitte() ? kKomplexGegliedert : kKomplexAussenkontur;
}

int COutlineObject::SwitchToLagenListen() {
    // Existing lists mean that the switch has been made, so nothing is deleted.
    if (!m_LagenListen.IsEmpty()) {
        return 1;
    }
    m_Lagelinien.DeleteAll();
    if (m_Stichdichten.GetSize() > 1) {
        m_Stichdichten.SetSize(1);
    }
    m_Inseln.DeleteAll();
    m_InselTeilungen.RemoveAll();
    m_Verzahnungslinien.DeleteAll();
    // The count itself is included because the outer contour has a list too: one secondary contour
    // gives two lists.
    for (int i = 0; i <= m_Nebenkonturen.GetCount(); ++i) {
        m_LagenListen.AddTail(new CLagenListe());
    }
    IsGegliedert();
    Markiere();
    return 1;
}

// ---- orientation and inside tests

int16_t COutlineObject::GetKonturOrientierung(CSFloatVectArray* contour, const CSpline* spline,
                                              CSPArrayList* spans) {
    if (contour == nullptr) {
        return 0;
    }
    CSpline s;
    // A given spline that is not closed is ignored. The closing point is then added to a copy, so
    // the contour's own points stay unchanged.
    if (spline != nullptr && spline->IsClosed(kGeschlossenToleranz)) {
        s.CopySegments(*spline, -1, -1);
    } else {
        CSFloatVectArray kopie(*contour);
        if (kopie.GetSize() > 0 && !kopie.IsFirstEqualLast()) {
            kopie.Add(kopie.GetAt(0));
        }
        s.Create(kopie, CSpline::OptionClosed, -1, -1);
    }
    const int16_t o = s.GetOrientation(this, &AufSchnittInKontur, contour, spans);
    // The result is also stored in the contour, so this call is not a mere query.
    contour->SetOrientation(o);
    return o;
}

bool COutlineObject::RichtungInnen(const CSpline& spline, CSplinePos pos, CFloatVect d,
                                   int16_t orientation, bool otherSide) {
    // Without an orientation neither side is inside, so the answer is false for both values of
    // `otherSide`.
    if (orientation == 0) {
        return false;
    }
    const CFloatVect davor = spline.GetTangentBeforePos(pos);
    const CFloatVect danach = spline.GetTangentAfterPos(pos);
    const CFloatVect zurueck(-davor.x, -davor.y);
    // The outgoing tangent and the reversed incoming one bound two sectors at this position;
    // swapping them selects the other sector. Orientation -1 with `otherSide` therefore tests the
    // same one as orientation 1 without it.
    if ((orientation > 0) != otherSide) {
        return IsVectorBetween(d, danach, zurueck);
    }
    return IsVectorBetween(d, zurueck, danach);
}

bool COutlineObject::IstRichtungInnen(CSFloatVectArray* contour, const CSpline& spline,
                                      CSplinePos pos, CFloatVect point, bool otherSide) {
    const CFloatVect d = point - spline.GetPointAtPos(pos);
    return RichtungInnen(spline, pos, d, GetKonturOrientierung(contour, &spline), otherSide);
}

bool COutlineObject::IstRichtungInnen2(CSFloatVectArray* contour, const CSpline& spline,
                                       CSplinePos pos, CFloatVect point, bool otherSide) {
    return IstRichtungInnen(contour, spline, pos, point, otherSide);
}

// The second end is tested with the reversed vector, so that both look along the line into the
// area. Only the directions at the two ends count; a crossing in between is not looked for.
bool COutlineObject::IstStreckeInnen(CSFloatVectArray* contour, const CSpline& spline,
                                     CSplinePos pos1, CSplinePos pos2) {
    const CFloatVect u = spline.GetPointAtPos(pos2) - spline.GetPointAtPos(pos1);
    const int16_t o = GetKonturOrientierung(contour, &spline);
    return RichtungInnen(spline, pos1, u, o, false) &&
           RichtungInnen(spline, pos2, CFloatVect(-u.x, -u.y), o, false);
}

// ---- old direction lines

void COutlineObject::RichteLagelinienAus(CSFloatVectArrayList& lines) {
    // Each line is compared with its predecessor, which may already have been turned, so the
    // direction is passed on along the list.
    for (int i = 1; i < lines.GetCount(); ++i) {
        const CSFloatVectArray& vorige = *lines.GetAt(i - 1);
        CSFloatVectArray& aktuelle = *lines.GetAt(i);
        if (vorige.GetSize() <= 2 || aktuelle.GetSize() <= 2) {
            continue;
        }
        const CFloatLine anfaenge(vorige.GetAt(0), aktuelle.GetAt(0));
        // Lines of opposite direction have crossing joins. From (0,0) to (10,0) and from (10,5) to
        // (0,5), the starts' join and the ends' join meet at (5,2.5), so the second line is
        // reversed.
        if (anfaenge.IntersectsSegment(vorige.GetAt(vorige.GetSize() - 1),
                                       aktuelle.GetAt(aktuelle.GetSize() - 1))) {
            aktuelle.Reverse();
        }
    }
}

// Lines change places pairwise as pointers, without copying points, and the density at the same
// index goes along. Lines with fewer than two points keep their place.
void COutlineObject::SortiereLagelinien(CSFloatVectArrayList& lines, CShortArray& densities) {
    const int anzahl = int(lines.GetCount());
    for (int i = 0; i < anzahl; ++i) {
        const POSITION posI = lines.FindIndex(i);
        if (lines.GetAt(posI)->GetSize() < 2) {
            continue;
        }
        CFloatVect m;
        double a = 0.0;
        Mitte(*lines.GetAt(posI), m, a);
        for (int j = i + 1; j < anzahl; ++j) {
            const POSITION posJ = lines.FindIndex(j);
            CSFloatVectArray* linieJ = lines.GetAt(posJ);
            if (linieJ->GetSize() < 2) {
                continue;
            }
            CFloatVect mj;
            double aj = 0.0;
            Mitte(*linieJ, mj, aj);
            // A positive angle means that line j lies on the counterclockwise side of line i. With
            // a middle at (0,0) and direction 0, a middle at (0,5) gives 90 and the lines swap;
            // (0,-5) gives -90 and they stay.
            if (Winkel180((mj - m).GetAngle() - a) > 0.0) {
                lines.SetAt(posJ, lines.GetAt(posI));
                lines.SetAt(posI, linieJ);
                const int16_t d = densities.GetAt(i);
                if (j < densities.GetSize() && i < densities.GetSize()) {
                    densities.SetAt(i, densities.GetAt(j));
                    densities.SetAt(j, d);
                }
                // Place i now holds the other line, so the remaining comparisons must use its
                // middle and angle.
                m = mj;
                a = aj;
            }
        }
    }
}
