// The join of entry and exit points between consecutive data blocks: the
// exit of the previous block's last object and the entry of this block's
// first object move onto the closest pair of contour points, so that the
// thread travels as little as possible. Only complex fills and running lines
// take part; the objects are recalculated afterwards and the connection
// objects rebuilt around them.

#include <algorithm>
#include <vector>

#include "geometry/FloatLine.h"
#include "geometry/SFloatVectArray.h"
#include "geometry/Spline.h"
#include "geometry/SplinePos.h"
#include "geometry/TypedArrays.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/blocks/datenbaustein/KonturNaehe.h"
#include "model/outline/OutlineObject.h"
#include "model/running/RunningObject.h"

namespace {

// Entry and exit points closer than this (per coordinate) to where they are
// stay put.
constexpr double kEinstiegNaehe = 0.05;
// The distance of a complex fill's entry from its contour.
constexpr double kEinstiegAbstand = 10.0;
// Candidates within this of the best distance compete by their height.
constexpr double kGleichWeit = 0.5;
constexpr double kStartAbstand = 1e9;
// Start distance of the nearest-point searches of a line's ends.
constexpr double kStartAbstandLinie = 1e7;
// The bit of a running line's option byte that frees its ends.
constexpr uint8_t kEndenFrei = 0x80;

// A contour of an object with what addresses it inside a complex fill.
struct ObjektKontur {
    KonturRef ref;
    int loch = 0;
    int neben = 0;
    bool rand = false;  // outer, secondary or hole contour of a fill
};

COutlineObject* AlsFlaeche(CDataObject* object) {
    return object != nullptr && object->GetTyp() == kObjektOutline
               ? dynamic_cast<COutlineObject*>(object)
               : nullptr;
}

CRunningObject* AlsLauf(CDataObject* object) {
    return object != nullptr && object->GetTyp() == kObjektRunning
               ? dynamic_cast<CRunningObject*>(object)
               : nullptr;
}

// A running line keeps its ends unless its option byte frees them.
bool EndenFest(CDataObject* object) {
    const CRunningObject* lauf = AlsLauf(object);
    return lauf != nullptr && (lauf->RunMakroFlags & kEndenFrei) == 0;
}

// The contours of a complex fill (every curve its stepping reaches) or of a
// running line (main line and further curves), with at least two points.
std::vector<ObjektKontur> Konturen(CDataObject* object) {
    std::vector<ObjektKontur> out;
    if (COutlineObject* fill = AlsFlaeche(object)) {
        int loch = 0, insel = 0, linie = 0, neben = 0, verzahnung = 0;
        do {
            const CSFloatVectArray* punkte = fill->GetKontur(loch, insel, linie, neben, verzahnung);
            const bool rand = insel == 0 && linie == 0 && verzahnung == 0;
            if (punkte->GetSize() >= 2) {
                out.push_back({{punkte, rand || punkte->HasClosedFlag()}, loch, neben, rand});
            }
        } while (fill->NextKonturIndex(loch, insel, linie, neben, verzahnung));
    } else if (CRunningObject* lauf = AlsLauf(object)) {
        for (int n = 0; n <= lauf->GetKurvenAnzahl(); ++n) {
            const CSFloatVectArray* punkte = lauf->GetKurve(n);
            if (punkte != nullptr && punkte->GetSize() >= 2) {
                out.push_back({{punkte, punkte->IsClosed()}, 0, 0, false});
            }
        }
    }
    return out;
}

CFloatVect PunktAuf(const ObjektKontur& kontur, double pos) {
    const CSpline spline(*kontur.ref.punkte, kontur.ref.geschlossen);
    return spline.GetPoint(pos, -1);
}

// The entry point of the object on its contour at pos, relative to the
// object: a complex fill's own point beside a boundary contour, else the
// contour point.
CFloatVect EinstiegsPunkt(CDataObject* object, const ObjektKontur& kontur, double pos,
                          double abstand) {
    COutlineObject* fill = AlsFlaeche(object);
    if (fill == nullptr || !kontur.rand) {
        return PunktAuf(kontur, pos);
    }
    const CSpline spline(*kontur.ref.punkte, true);
    CFloatVect punkt;
    fill->GetPunktNebenKontur(punkt, kontur.loch, kontur.neben, spline.GetPos(pos), abstand);
    return punkt;
}

// The object starts at the entry point while its geometry stays where it is.
void VerlegeEinstieg(CDataObject* object, CFloatVect entry) {
    if (!entry.IsNear(CFloatVect(0, 0), kEinstiegNaehe)) {
        object->SetStartpunkt(object->GetStartpunkt() + entry);
        object->SetEndOffset(object->GetEndOffset() - entry);
        if (COutlineObject* fill = AlsFlaeche(object)) {
            fill->MoveKonturen(entry, false);
            fill->MoveTeilungslinien(entry);
        } else if (CRunningObject* lauf = AlsLauf(object)) {
            lauf->MoveKurven(entry, FALSE);
        }
        if (auto* stich = dynamic_cast<CStichObject*>(object)) {
            stich->MoveStiche(entry, TRUE);
        }
        object->UpdateExtent(0);
    }
    object->SetCalculated(FALSE);
}

}  // namespace

void CDatenBaustein::MoveObjectEntry(CDataObject* object, CFloatVect entry) {
    if (object != nullptr) {
        VerlegeEinstieg(object, entry);
    }
}

bool CDatenBaustein::JoinWithPrevious(CDatenBaustein* previous, CFloatVect direction,
                                      bool checkLimits) {
    if (previous == nullptr || m_Objects.IsEmpty() || previous->m_Objects.IsEmpty() ||
        m_bConnection == 0 || previous->m_bConnection == 0) {
        return false;
    }
    UpdateConnectionObjects(false);
    CDataObject* f = nullptr;
    for (POSITION pos = m_Objects.GetHeadPosition(); pos != nullptr && f == nullptr;) {
        CDataObject* object = m_Objects.GetNext(pos);
        if (object->GetTyp() != kObjektSonder) {
            f = object;
        }
    }
    if (AlsFlaeche(f) == nullptr && AlsLauf(f) == nullptr) {
        return false;
    }
    previous->ConnectTo(0, CFloatVect(0, 0), nullptr);
    CDataObject* p = previous->m_Objects.GetTail();
    if (AlsFlaeche(p) == nullptr && AlsLauf(p) == nullptr) {
        return false;
    }
    if (EndenFest(p) || EndenFest(f)) {
        previous->AdjustExit();
        AdjustEntry();
        m_bJoined = 1;
        return true;
    }
    const CFloatVect offsetP = previous->m_Origin + p->GetStartpunkt();
    const CFloatVect offsetF = m_Origin + f->GetStartpunkt();
    const std::vector<ObjektKontur> konturenP = Konturen(p);
    const std::vector<ObjektKontur> konturenF = Konturen(f);
    const bool mitRichtung = direction.x != 0.0 || direction.y != 0.0;
    double best = kStartAbstand;
    double bestY = kStartAbstand;
    const ObjektKontur* wahlP = nullptr;
    const ObjektKontur* wahlF = nullptr;
    double posP = 0.0;
    double posF = 0.0;
    for (const ObjektKontur& kp : konturenP) {
        for (const ObjektKontur& kf : konturenF) {
            double a = 0.0, b = 0.0, y = 0.0;
            const double d = mitRichtung
                                 ? ContourClosestPointsAlong(kp.ref, kf.ref, offsetP, offsetF,
                                                             direction, a, b, y)
                                 : ContourClosestPoints(kp.ref, kf.ref, offsetP, offsetF, a, b, y);
            if (d >= 0.0 && d <= best + kGleichWeit && (y < bestY || d < best - kGleichWeit)) {
                best = std::min(best, d);
                bestY = y;
                wahlP = &kp;
                wahlF = &kf;
                posP = a;
                posF = b;
            }
        }
    }
    if (wahlP == nullptr) {
        return mitRichtung && JoinWithPrevious(previous, CFloatVect(0, 0), checkLimits);
    }
    if (checkLimits && (GetTieOffLimit() < best || GetTrimLimit() < best) &&
        GetTyp() == kTypBuchstabe && previous->GetTyp() == kTypBuchstabe) {
        previous->AdjustExit();
        AdjustEntry();
        m_bJoined = 1;
        return true;
    }
    // The exit of the previous block.
    const CFloatVect exit = PunktAuf(*wahlP, posP);
    if (!exit.IsNear(p->GetEndOffset(), kEinstiegNaehe)) {
        p->SetEndOffset(exit);
        p->SetCalculated(FALSE);
        previous->m_bCalculated = 0;
    } else if (!p->IsCalculated()) {
        previous->m_bCalculated = 0;
    }
    // The entry of this block, with the head functions at the new start.
    VerlegeEinstieg(f, EinstiegsPunkt(f, *wahlF, posF, kEinstiegAbstand));
    m_bCalculated = 0;
    for (POSITION pos = m_Objects.GetHeadPosition(); pos != nullptr;) {
        CDataObject* object = m_Objects.GetNext(pos);
        if (object == f) {
            break;
        }
        object->SetStartpunkt(f->GetStartpunkt());
    }
    m_bJoined = 1;
    return true;
}

bool CDatenBaustein::SetEntryExitOnLine(CFloatVect a, CFloatVect b) {
    if (m_Objects.IsEmpty()) {
        return false;
    }
    UpdateConnectionObjects(false);
    ConnectTo(0, CFloatVect(0, 0), nullptr);
    CDataObject* f = nullptr;
    for (POSITION pos = m_Objects.GetHeadPosition(); pos != nullptr && f == nullptr;) {
        CDataObject* object = m_Objects.GetNext(pos);
        if (object->GetTyp() != kObjektSonder) {
            f = object;
        }
    }
    if (AlsFlaeche(f) == nullptr && AlsLauf(f) == nullptr) {
        return false;
    }
    if (EndenFest(f)) {
        AdjustEntry();
        m_bJoined = 1;
        return true;
    }
    // The line relative to the object.
    const CFloatVect bezug = m_Origin + f->GetStartpunkt();
    const CFloatLine linie(a - bezug, b - bezug);
    const std::vector<ObjektKontur> konturen = Konturen(f);
    std::vector<KonturTreffer> treffer;
    double bestA = kStartAbstandLinie;
    double bestB = kStartAbstandLinie;
    KonturTreffer nahA, nahB;
    for (size_t k = 0; k < konturen.size(); ++k) {
        const CSpline spline(*konturen[k].ref.punkte, konturen[k].ref.geschlossen);
        CXSplineLineArray schnitte;
        if (linie.A != linie.B && spline.IntersectLine(linie, 0, schnitte, -1, -1) >= 0) {
            for (int i = 0; i < schnitte.GetSize(); ++i) {
                const CXSplineLine s = schnitte.GetAt(i);
                treffer.push_back(
                    {spline.GetLengthAt(s.t, s.segment), s.distance, short(k), s.point});
            }
        }
        const auto naechster = [&](CFloatVect ziel, double& best, KonturTreffer& nah) {
            double t = 0.0;
            int16_t segment = 0;
            const double d = spline.GetNearestPos(ziel, &t, &segment);
            if (d < best) {
                best = d;
                nah = KonturTreffer{spline.GetLengthAt(t, segment), 0.0, short(k),
                                    spline.GetPoint(t, segment)};
            }
        };
        naechster(linie.A, bestA, nahA);
        naechster(linie.B, bestB, nahB);
    }
    if (konturen.empty()) {
        return false;
    }
    KonturTreffer einstieg = nahA;
    KonturTreffer ausstieg = nahB;
    if (!treffer.empty()) {
        ContourSortHits(treffer);
        einstieg = treffer.front();
        ausstieg = treffer.back();
    }
    f->SetEndOffset(ausstieg.punkt);
    m_bCalculated = 0;
    const double abstand = m_nStartMode != 0 ? 0.0 : kEinstiegAbstand;
    VerlegeEinstieg(
        f, EinstiegsPunkt(f, konturen[size_t(einstieg.kontur)], einstieg.splinePos, abstand));
    for (POSITION pos = m_Objects.GetHeadPosition(); pos != nullptr;) {
        CDataObject* object = m_Objects.GetNext(pos);
        if (object == f) {
            break;
        }
        object->SetStartpunkt(f->GetStartpunkt());
    }
    return true;
}
