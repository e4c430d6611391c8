/*
 * Keeps one scan row's crossings in order along the row, pairs them into inside spans, holds its
 * marks, and converts between distances along the row and points. Crossings, marks and the
 * geometry methods share one measure of distance: signed from m_Punkt on a straight row, length
 * from the start of m_pKurve on a curved one. Whether m_pKurve is null decides which applies. A
 * straight row stores no direction, so callers pass it in and must use the same one throughout for
 * distances to agree.
 */
#include <cmath>

#include "geometry/FloatLine.h"
#include "geometry/Spline.h"
#include "geometry/TypedArrays.h"
#include "plenmora/scanrows/HashZeile.h"
#include "plenmora/scanrows/ScanBlockPool.h"

namespace {

// Tolerance of the crossing search between a curved row and a curve, in
// design units: the one the row builders cut curved rows with.
constexpr double kCurveCrossingTolerance = 2.0;

// Walks the pairs of ordinary crossings of a row: calls visit(entry, exit)
// for every pair in row order until it returns true.
template <class Visit>
void ForEachPair(const CTypedObList<CHashElement>& elements, Visit visit) {
    // entry holds the open half of a pair and is null between pairs. With ordinary crossings A, B,
    // C and an extra one x in the order A, x, B, C, visit gets (A, B) only; C stays open and is
    // dropped.
    CHashElement* entry = nullptr;
    for (POSITION pos = elements.GetHeadPosition(); pos != nullptr;) {
        CHashElement* element = elements.GetNext(pos);
        if (element->IsExtra()) {
            continue;
        }
        if (entry == nullptr) {
            entry = element;
        } else {
            if (visit(entry, element)) {
                return;
            }
            entry = nullptr;
        }
    }
}

}  // namespace

IMPLEMENT_DYNAMIC(CHashZeile, CObject)

const CNodeBlockSource& CHashZeile::ListenBloecke() {
    return kScanNodeBlocks<CObList::BlockBytes(kListenBlock), kMaxFreieListenBloecke>;
}

CHashZeile::CHashZeile() {
    // Most rows get crossings, and every row gives its list's block back.
    m_Elemente.UseBlockSource(&ListenBloecke());
    m_Elemente.UseLocalNodes(m_LokaleKnoten, sizeof(m_LokaleKnoten));
}

CHashZeile::~CHashZeile() {
    // Tail first, as the lists would give them up; unlinking each node
    // first is not needed, as the lists end with the row.
    for (POSITION pos = m_Elemente.GetTailPosition(); pos != nullptr;) {
        // GetPrev moves pos on before the crossing is deleted. The nodes still hold the old
        // pointers until the lists themselves are destroyed after this body, so nothing here may
        // read the crossings again.
        delete m_Elemente.GetPrev(pos);
    }
    for (POSITION pos = m_Marken.GetTailPosition(); pos != nullptr;) {
        delete m_Marken.GetPrev(pos);
    }
}

// ---- Crossings ----

void CHashZeile::InsertSortedBefore(CHashElement* element) {
    for (POSITION pos = m_Elemente.GetHeadPosition(); pos != nullptr;) {
        const POSITION here = pos;
        // GetNext has already moved pos on, so the insertion needs the position saved in here.
        // With distances 2, 5, 5, 9 a new 5 goes before the 9, behind its equals.
        if (m_Elemente.GetNext(pos)->m_fAbstand > element->m_fAbstand) {
            m_Elemente.InsertBefore(here, element);
            return;
        }
    }
    m_Elemente.AddTail(element);
}

bool CHashZeile::ContainsElement(const CHashElement* element) const {
    return element != nullptr && m_Elemente.Find(element) != nullptr;
}

// ---- Inside spans ----

void CHashZeile::BuildPaare(CHashPaarList& out, bool withInner) const {
    out.DeleteAll();
    POSITION pos = m_Elemente.GetHeadPosition();
    for (;;) {
        CHashElement* entry = nullptr;
        // Extra-list crossings before an entry belong to no pair, even with withInner. For A, x,
        // B, y, C, D with x and y extra, the pairs are (A, x, B) and (C, D), and y is left out.
        while (pos != nullptr && entry == nullptr) {
            CHashElement* element = m_Elemente.GetNext(pos);
            if (!element->IsExtra()) {
                entry = element;
            }
        }
        if (entry == nullptr) {
            return;
        }
        auto pair = std::make_unique<CHashPaar>();
        pair->Add(entry);
        CHashElement* exit = nullptr;
        while (pos != nullptr && exit == nullptr) {
            CHashElement* element = m_Elemente.GetNext(pos);
            if (!element->IsExtra()) {
                exit = element;
            } else if (withInner) {
                pair->Add(element);
            }
        }
        // The crossings ran out with a pair still open: the unique_ptr deletes the half-filled
        // pair, and out keeps the complete ones.
        if (exit == nullptr) {
            return;
        }
        // The exit goes in after the inner crossings, so the first and last entries of a pair are
        // its two ends.
        pair->Add(exit);
        out.AddTail(pair.release());
    }
}

CHashElement* CHashZeile::GetPartner(const CHashElement* element) const {
    CHashElement* partner = nullptr;
    ForEachPair(m_Elemente, [&](CHashElement* entry, CHashElement* exit) {
        if (entry == element) {
            partner = exit;
        } else if (exit == element) {
            partner = entry;
        }
        return partner != nullptr;
    });
    return partner;
}

bool CHashZeile::IsPaarEnde(const CHashElement* element) const {
    bool isEnd = false;
    ForEachPair(m_Elemente, [&](CHashElement* entry, CHashElement* exit) {
        // Overwritten for each pair, so it tells about the last pair visited. The walk also stops
        // when element is an entry, which leaves false.
        isEnd = exit == element;
        return isEnd || entry == element;
    });
    return isEnd;
}

// ---- Marks ----

CHashMarke* CHashZeile::AddMarke(int32_t key, double distance, int16_t direction) {
    auto mark = std::make_unique<CHashMarke>();
    mark->m_nKey = key;
    mark->m_dAbstand = distance;
    mark->m_nRichtung = direction;
    // The mark is released only once the list holds it; if AddTail throws, the unique_ptr still
    // deletes it.
    m_Marken.AddTail(mark.get());
    return mark.release();
}

CHashMarke* CHashZeile::FindMarke(int32_t key) const {
    for (POSITION pos = m_Marken.GetHeadPosition(); pos != nullptr;) {
        CHashMarke* mark = m_Marken.GetNext(pos);
        if (mark->m_nKey == key) {
            return mark;
        }
    }
    return nullptr;
}

double CHashZeile::GetMarkenAbstand(int32_t key) const {
    const CHashMarke* mark = FindMarke(key);
    return mark == nullptr ? -1.0 : mark->m_dAbstand;
}

CFloatVect CHashZeile::GetMarkenPunkt(int32_t key, const CFloatVect& direction) const {
    // An absent key is not reported here: the distance is then -1.0, which on a straight row gives
    // a point one unit behind m_Punkt. Use FindMarke where the key may be missing.
    return GetPunktBeiAbstand(GetMarkenAbstand(key), direction);
}

// ---- Geometry ----

void CHashZeile::SetKurve(const CSpline& curve) {
    // Passing the row's own curve, as GetKurve returns it, must not make CopySegments read from
    // the curve it is writing.
    if (&curve == m_pKurve.get()) {
        return;
    }
    if (curve.GetSegmentCount() == 0) {
        m_pKurve.reset();
        return;
    }
    if (m_pKurve == nullptr) {
        m_pKurve = std::make_unique<CSpline>();
    }
    m_pKurve->CopySegments(curve, 0, -1);
}

CFloatVect CHashZeile::GetPunktBeiAbstand(double d, const CFloatVect& direction) const {
    if (m_pKurve != nullptr) {
        // With segment -1 the position is a length over the whole curve; Projiziere passes a
        // segment number together with a position in that segment.
        return m_pKurve->GetPoint(d, -1);
    }
    // The sign of d goes into the vector because the length set is |d|. For d = -3 and direction
    // (2, 0) the step is (-3, 0); the length of direction itself does not matter.
    CFloatVect step = d < 0.0 ? direction.Negate() : direction;
    step.SetLength(std::fabs(d));
    return m_Punkt + step;
}

CFloatVect CHashZeile::GetRichtung(double d, const CFloatVect& direction) const {
    return m_pKurve != nullptr ? m_pKurve->GetTangent(d, -1) : direction;
}

double CHashZeile::Projiziere(const CFloatVect& p, const CFloatVect& direction, CFloatVect* foot,
                              double* along, bool* side) const {
    CFloatVect f;
    double alongRow = 0.0;
    CFloatVect rowDirection = direction;
    if (m_pKurve != nullptr) {
        double t = 0.0;
        int16_t segment = 0;
        m_pKurve->GetNearestPos(p, &t, &segment);
        f = m_pKurve->GetPoint(t, segment);
        alongRow = m_pKurve->GetLengthAt(t, segment);
        rowDirection = m_pKurve->GetTangent(t, segment);
    } else {
        const double lengthSquared = direction.Dot(direction);
        const double x = double(p.x) - m_Punkt.x;
        const double y = double(p.y) - m_Punkt.y;
        // k counts in lengths of direction. With m_Punkt (0, 0), direction (2, 0) and p (3, 4), k
        // is 6 / 4 = 1.5, the foot (3, 0), the distance along the row 3 and the result 4. A zero
        // direction gives k = 0 and so the row point.
        const double k =
            lengthSquared > 0.0 ? (x * direction.x + y * direction.y) / lengthSquared : 0.0;
        f = CFloatVect(m_Punkt.x + k * direction.x, m_Punkt.y + k * direction.y);
        const CFloatVect fromRowPoint = f - m_Punkt;
        alongRow = fromRowPoint.GetLength();
        // GetLength has no sign, so a foot behind the row point is told by the dot product.
        if (fromRowPoint.Dot(direction) < 0.0) {
            alongRow = -alongRow;
        }
    }
    const CFloatVect offset = p - f;
    if (foot != nullptr) {
        *foot = f;
    }
    if (along != nullptr) {
        *along = alongRow;
    }
    // A point exactly on the row has a zero cross product and gives false.
    if (side != nullptr) {
        *side = rowDirection.Cross(offset) < 0.0;
    }
    return offset.GetLength();
}

void CHashZeile::Schneide(const CSpline& curve, const CFloatVect& direction,
                          CXSplineLineArray& out) const {
    out.RemoveAll();
    if (m_pKurve == nullptr) {
        curve.IntersectLine(CFloatLine(m_Punkt, m_Punkt + direction), 0, out, 0, -1);
        return;
    }
    CXPointArray crossings;
    // The order of the two curves matters: t1 and segment1 lie on curve, t2 and segment2 on the
    // row curve. The latter become a length, comparable with the crossings' distances.
    curve.Intersect(*m_pKurve, crossings, 0, 0, -1, -1, kCurveCrossingTolerance);
    for (int i = 0; i < crossings.GetSize(); ++i) {
        const CXPoint x = crossings.GetAt(i);
        out.Add(CXSplineLine(x.t1, x.segment1, m_pKurve->GetLengthAt(x.t2, x.segment2),
                             curve.GetPoint(x.t1, x.segment1)));
    }
}
