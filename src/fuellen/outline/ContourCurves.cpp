// The contour curves of an outline fill: built from the record's contours,
// checked for crossings, nested, pruned and renumbered.

#include <algorithm>
#include <cmath>
#include <vector>

#include "fuellen/parameters/OutlineParameter.h"
#include "fuellen/records/RasterlinienAbschnitt.h"
#include "geometry/FloatLine.h"
#include "geometry/Spline.h"
#include "geometry/TypedArrays.h"

namespace {

// Contours of fewer points bound no area.
constexpr int kMinKonturPunkte = 3;
// Crossings nearer than this to a node, or to the seam, are the curve meeting
// itself where its segments join.
constexpr double kKreuzungsToleranz = 0.2;
// Normal rays sent out from a curve to find what encloses it.
constexpr int kNestingSonden = 10;
constexpr double kSondenAbstand = 1.0 / kNestingSonden;
// No ray hit lies farther than this.
constexpr double kFern = 1e10;

bool IsFuellArt(uint8_t kind) {
    return kind == 0 || kind == 2;
}

bool IsLochOderInsel(uint8_t kind) {
    return kind == CCurveElement::KindHole || kind == CCurveElement::KindOriented;
}

void AddKonturen(COutlineParameter& parameter, CSFloatVectArrayList* contours, int* nr,
                 uint8_t kind) {
    if (contours == nullptr) {
        return;
    }
    for (POSITION pos = contours->GetHeadPosition(); pos != nullptr;) {
        CSFloatVectArray* points = contours->GetNext(pos);
        if (points != nullptr && points->GetSize() >= kMinKonturPunkte) {
            parameter.AddKonturKurve(points, nr, kind, &parameter.m_Kurven, nullptr);
        }
    }
}

// Whether the crossing x of segment i with a later segment is only the node
// after segment i or the seam where the last segment meets the first.
bool IsKnotenBeruehrung(const CSpline& curve, int i, const CXPoint& x) {
    const int last = curve.GetSegmentCount() - 1;
    if (curve.GetPoint(x.t2, x.segment2).IsNear(curve.GetPoint(0.0, i + 1), kKreuzungsToleranz)) {
        return true;
    }
    return x.segment1 == 0 && x.segment2 == last && std::fabs(x.t1) < kKreuzungsToleranz &&
           std::fabs(x.t2 - curve.GetSegmentLength(last)) < kKreuzungsToleranz;
}

// The votes one curve's rays give to the curves around it.
struct Stimme {
    CCurveElement* m_pKurve;
    int m_nStimmen;
};

// The curve whose crossing of the ray from p along normal lies nearest,
// among the curves the ray crosses an odd number of times; null for none.
CCurveElement* NaechsteUmgebende(const CCurveList& curves, const CCurveElement* self,
                                 const CFloatVect& p, const CFloatVect& normal,
                                 CXSplineLineArray& hits) {
    const CFloatLine ray(p, p + normal);
    CCurveElement* nearest = nullptr;
    double nearestDistance = kFern;
    for (POSITION pos = curves.GetHeadPosition(); pos != nullptr;) {
        CCurveElement* other = curves.GetNext(pos);
        if (other == self) {
            continue;
        }
        hits.RemoveAt(0, hits.GetSize());
        const int count = other->m_pFirstRail->IntersectLine(ray, 2, hits, 0, -1);
        if (count <= 0 || count % 2 == 0) {
            continue;
        }
        double first = kFern;
        for (int k = 0; k < hits.GetSize(); ++k) {
            first = std::min(first, hits.GetAt(k).distance);
        }
        if (first < nearestDistance) {
            nearestDistance = first;
            nearest = other;
        }
    }
    return nearest;
}

bool Schneiden(const CSpline& a, const CSpline& b, CXPointArray& crossings) {
    crossings.RemoveAt(0, crossings.GetSize());
    a.Intersect(b, crossings, 0, 0, -1, -1, kKreuzungsToleranz);
    return crossings.GetSize() > 0;
}

}  // namespace

void COutlineParameter::AddKonturKurven(bool onlyOuterAndHoles) {
    int nr = 0;
    if (m_pAussenKontur != nullptr && m_pAussenKontur->GetSize() >= kMinKonturPunkte) {
        AddKonturKurve(m_pAussenKontur, &nr, 0, &m_Kurven, nullptr);
    }
    AddKonturen(*this, m_pLoecher, &nr, CCurveElement::KindHole);
    if (onlyOuterAndHoles) {
        return;
    }
    AddKonturen(*this, m_pNebenKonturen, &nr, 2);
    nr = kErsteInselNr;
    AddKonturen(*this, m_pInseln, &nr, CCurveElement::KindOriented);
}

bool COutlineParameter::PruefeKurven(CCurveList& curves) {
    CXPointArray crossings;
    for (POSITION pos = curves.GetHeadPosition(); pos != nullptr;) {
        CCurveElement* curve = curves.GetNext(pos);
        if (curve == nullptr) {
            SetFehler(-5);
            return false;
        }
        const CSpline& rail = *curve->m_pFirstRail;
        // Segment indices travel as 16-bit values; the curve builder refuses
        // more segments than they reach and leaves the curve without any.
        const int segments = rail.GetSegmentCount();
        if (segments < 2 || segments > CSpline::MaxSegments) {
            SetFehler(-15);
            return false;
        }

        for (int i = 0; i + 2 < segments; ++i) {
            crossings.RemoveAt(0, crossings.GetSize());
            rail.Intersect(rail, crossings, i, i + 1, i, segments - 1, kKreuzungsToleranz);
            for (int k = 0; k < crossings.GetSize(); ++k) {
                const CXPoint x = crossings.GetAt(k);
                if (!IsKnotenBeruehrung(rail, i, x)) {
                    SetFehlerKontur(curve->m_nNr);
                    SetFehlerPunkt(curve->ImAufruferSinn(x.segment1));
                    SetFehler(-10);
                    return false;
                }
            }
        }

        for (POSITION later = pos; later != nullptr;) {
            CCurveElement* other = curves.GetNext(later);
            if (other == nullptr) {
                SetFehler(-5);
                return false;
            }
            if (Schneiden(rail, *other->m_pFirstRail, crossings)) {
                SetFehlerKontur(other->m_nNr);
                SetFehlerPunkt(other->ImAufruferSinn(crossings.GetAt(0).segment2));
                SetFehler(-6);
                return false;
            }
        }
    }
    return true;
}

void COutlineParameter::SucheUmgebendeKurven(bool rejectIntersecting) {
    if (m_Kurven.GetCount() < 2) {
        return;
    }
    CXSplineLineArray hits;
    CXPointArray crossings;
    std::vector<Stimme> votes;
    votes.reserve(kNestingSonden);
    for (POSITION pos = m_Kurven.GetHeadPosition(); pos != nullptr;) {
        CCurveElement* curve = m_Kurven.GetNext(pos);
        const CSpline& rail = *curve->m_pFirstRail;
        const double length = rail.GetLength();

        // Votes in the order first given, so that a tie goes to the first.
        votes.clear();
        for (int probe = 0; probe < kNestingSonden; ++probe) {
            const double s = length * kSondenAbstand * probe;
            const CFloatVect normal = rail.GetTangent(s, -1).GetNormal();
            CCurveElement* voted =
                NaechsteUmgebende(m_Kurven, curve, rail.GetPoint(s, -1), normal, hits);
            if (voted == nullptr) {
                continue;
            }
            auto it = std::find_if(votes.begin(), votes.end(),
                                   [voted](const Stimme& v) { return v.m_pKurve == voted; });
            if (it == votes.end()) {
                votes.push_back({voted, 1});
            } else {
                ++it->m_nStimmen;
            }
        }
        // stable_sort keeps the order of the first vote among equal counts.
        std::stable_sort(votes.begin(), votes.end(), [](const Stimme& a, const Stimme& b) {
            return a.m_nStimmen > b.m_nStimmen;
        });
        for (const Stimme& vote : votes) {
            if (rejectIntersecting && Schneiden(rail, *vote.m_pKurve->m_pFirstRail, crossings)) {
                continue;
            }
            curve->SetElternNr(vote.m_pKurve->m_nNr);
            break;
        }
    }
}

void COutlineParameter::BereinigeKurven() {
    // Curves that bound nothing of the area: a hole or island outside every
    // curve, a fill curve inside a fill curve, a hole or island in a hole.
    for (POSITION pos = m_Kurven.GetHeadPosition(); pos != nullptr;) {
        const POSITION at = pos;
        CCurveElement* r = m_Kurven.GetNext(pos);
        const uint8_t kind = r->GetKind();
        bool remove = false;
        if (r->GetElternNr() == CCurveElement::KeinElternteil) {
            remove = IsLochOderInsel(kind);
        } else if (const CCurveElement* parent = m_Kurven.FindByNr(r->GetElternNr(), false)) {
            remove = (IsFuellArt(kind) && IsFuellArt(parent->GetKind())) ||
                     (IsLochOderInsel(kind) && parent->IsHole());
        }
        if (!remove) {
            continue;
        }
        for (POSITION c = m_Kurven.GetHeadPosition(); c != nullptr;) {
            CCurveElement* child = m_Kurven.GetNext(c);
            if (child != r && child->GetElternNr() == int32_t(r->m_nNr)) {
                child->SetElternNr(r->GetElternNr());
            }
        }
        m_Kurven.RemoveAt(at);
        delete r;
    }

    // The outermost fill curve leads the list as the outer contour.
    CCurveElement* head = m_Kurven.GetHead();
    if (head != nullptr &&
        !(IsFuellArt(head->GetKind()) && head->GetElternNr() == CCurveElement::KeinElternteil)) {
        for (POSITION pos = m_Kurven.GetHeadPosition(); pos != nullptr;) {
            const POSITION at = pos;
            CCurveElement* curve = m_Kurven.GetNext(pos);
            if (IsFuellArt(curve->GetKind()) &&
                curve->GetElternNr() == CCurveElement::KeinElternteil) {
                m_Kurven.RemoveAt(at);
                m_Kurven.AddHead(curve);
                curve->SetKind(0);
                if (IsFuellArt(head->GetKind())) {
                    head->SetKind(2);
                }
                break;
            }
        }
    }
    NummeriereKurven();
}

void COutlineParameter::NummeriereKurven() {
    // New number of every curve that is not an island: its index among them.
    auto newNumber = [this](int32_t nr) {
        int index = 0;
        for (POSITION pos = m_Kurven.GetHeadPosition(); pos != nullptr;) {
            const CCurveElement* curve = m_Kurven.GetNext(pos);
            if (curve->IsKind5()) {
                continue;
            }
            if (int32_t(curve->m_nNr) == nr) {
                return index;
            }
            ++index;
        }
        return -1;
    };
    for (POSITION pos = m_Kurven.GetHeadPosition(); pos != nullptr;) {
        CCurveElement* curve = m_Kurven.GetNext(pos);
        const int index = newNumber(curve->GetElternNr());
        if (index >= 0) {
            curve->SetElternNr(index);
        }
    }
    uint16_t nr = 0;
    for (POSITION pos = m_Kurven.GetHeadPosition(); pos != nullptr;) {
        CCurveElement* curve = m_Kurven.GetNext(pos);
        if (!curve->IsKind5()) {
            curve->m_nNr = nr++;
        }
    }
}

CCurveElement* COutlineParameter::FindeFuellKurve(const CCurveList& curves, int nr) {
    CCurveElement* curve = curves.FindByNr(nr, false);
    if (curve == nullptr || curve->IsKind0Or2()) {
        return curve;
    }
    if (!IsLochOderInsel(curve->GetKind())) {
        return nullptr;
    }
    for (INT_PTR step = 0; step < curves.GetCount(); ++step) {
        curve = curves.FindByNr(curve->GetElternNr(), false);
        if (curve == nullptr || curve->IsKind0Or2()) {
            return curve;
        }
    }
    return nullptr;
}

void COutlineParameter::SetzeFuellKurven() {
    for (POSITION pos = m_Kurven.GetHeadPosition(); pos != nullptr;) {
        CCurveElement* curve = m_Kurven.GetNext(pos);
        if (curve->IsKind0Or2()) {
            curve->SetFuellKurveNr(curve->m_nNr);
        } else if (const CCurveElement* fill = FindeFuellKurve(m_Kurven, curve->m_nNr)) {
            curve->SetFuellKurveNr(fill->m_nNr);
        }
    }
}

void COutlineParameter::SpiegleAbschnitte() {
    if (m_pAbschnitte == nullptr) {
        return;
    }
    auto mirror = [this](CSplinePos& pos) {
        const CCurveElement* curve = m_Kurven.FindByNr(pos.tag, false);
        if (curve == nullptr || !curve->IsUmgekehrt()) {
            return;
        }
        const CSpline& rail = *curve->m_pFirstRail;
        pos.t = rail.GetSegmentLength(pos.segment) - pos.t;
        pos.segment = int16_t(rail.GetSegmentCount() - pos.segment - 1);
    };
    for (POSITION pos = m_pAbschnitte->GetHeadPosition(); pos != nullptr;) {
        CRasterlinienAbschnitt* section = m_pAbschnitte->GetNext(pos);
        mirror(section->m_KonturStart);
        mirror(section->m_KonturEnde);
    }
}
