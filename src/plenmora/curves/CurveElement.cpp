#include "plenmora/curves/CurveElement.h"

#include <algorithm>
#include <cmath>
#include <limits>

IMPLEMENT_DYNAMIC(CCurvePosition, CObject)
IMPLEMENT_DYNAMIC(CCurveElement, CObject)

// ---- CCurvePosition ----

CCurvePosition::CCurvePosition(const CCurvePosition& other)
    : CObject(other), m_nCurve(other.m_nCurve), m_nSegment(other.m_nSegment), m_dT(other.m_dT) {}

void CCurvePosition::Assign(const CCurvePosition& other) {
    m_nCurve = other.m_nCurve;
    m_nSegment = other.m_nSegment;
    m_dT = other.m_dT;
}

void CCurvePosition::SetFromSplinePos(const CSplinePos& pos) {
    m_nCurve = pos.tag;
    m_nSegment = pos.segment;
    m_dT = pos.t;
}

// ---- CCurveElement: construction, source arrays, copies ----

CCurveElement::CCurveElement() : m_pFirstRail(&m_FirstRail), m_pSecondRail(&m_SecondRail) {}

CCurveElement::~CCurveElement() {
    DeleteSourceArrays();
}

void CCurveElement::CreateSourceArrays() {
    if (m_bOwnsSourceArrays != 0) {
        return;
    }
    m_pSourcePoints = new CSFloatVectArray;
    m_pSourceValues = new CShortArray;
    m_bOwnsSourceArrays = 1;
}

void CCurveElement::DeleteSourceArrays() {
    if (m_bOwnsSourceArrays == 0) {
        return;
    }
    delete m_pSourcePoints;
    delete m_pSourceValues;
    m_pSourcePoints = nullptr;
    m_pSourceValues = nullptr;
    m_bOwnsSourceArrays = 0;
}

namespace {

// A copy of source's segments, or an empty curve when source has none, so that
// no segments of the destination's earlier curve survive the copy.
void CopyRail(CSpline& destination, const CSpline* source) {
    if (source == &destination) {
        return;
    }
    if (source == nullptr || destination.CopySegments(*source, 0, -1) == 0) {
        destination = CSpline();
    }
}

}  // namespace

void CCurveElement::CopyFrom(const CCurveElement& other) {
    if (&other == this) {
        return;
    }
    m_nNr = other.m_nNr;
    if (m_pSourcePoints != nullptr) {
        if (other.m_pSourcePoints != nullptr) {
            m_pSourcePoints->Copy(*other.m_pSourcePoints);
        } else {
            m_pSourcePoints->RemoveAll();
        }
        // The index is a 16-bit field; longer lists keep the largest index it holds.
        m_nLastSource = int16_t(
            std::min(m_pSourcePoints->GetUpperBound(), int(std::numeric_limits<int16_t>::max())));
    } else {
        m_nLastSource = -1;
    }
    other.CopyNodes(m_Nodes);
    if (m_pSourceValues != nullptr) {
        if (other.m_pSourceValues != nullptr) {
            other.m_pSourceValues->CopyTo(*m_pSourceValues);
        } else {
            m_pSourceValues->RemoveAll();
        }
    }
    CopyRail(m_FirstRail, other.m_pFirstRail);
    CopyRail(m_SecondRail, other.m_pSecondRail);
    m_pFirstRail = &m_FirstRail;
    m_pSecondRail = &m_SecondRail;
    m_nLinkB = other.m_nLinkB;
    m_nValueAfterLinks = other.m_nValueAfterLinks;
    m_nValueAfterKind = other.m_nValueAfterKind;
    m_nFirstRow = other.m_nFirstRow;
    m_nLastRow = other.m_nLastRow;
    m_nReferenceRow = other.m_nReferenceRow;
}

int CCurveElement::ResetRowInfo() {
    m_nCrossingCount = 0;
    m_nFirstRow = -1;
    m_nLastRow = -1;
    return -1;
}

// ---- Rails ----

namespace {

CSplinePos ScaleToRail(const CSplinePos& pos, const CSpline* from, const CSpline* to) {
    CSplinePos result = pos;
    result.t = 0.0;
    if (from == nullptr || to == nullptr) {
        return result;
    }
    const double fromLength = from->GetSegmentLength(pos.segment);
    if (fromLength > 0.0 && std::isfinite(pos.t)) {
        result.t = pos.t * (to->GetSegmentLength(pos.segment) / fromLength);
    }
    return result;
}

}  // namespace

CSplinePos CCurveElement::MapToSecondRail(const CSplinePos& pos) const {
    return ScaleToRail(pos, m_pFirstRail, m_pSecondRail);
}

CSplinePos CCurveElement::MapToFirstRail(const CSplinePos& pos) const {
    return ScaleToRail(pos, m_pSecondRail, m_pFirstRail);
}

CSplinePos CCurveElement::PosOnSecondRail(double length) const {
    if (m_pFirstRail == nullptr) {
        return CSplinePos();
    }
    return MapToSecondRail(m_pFirstRail->GetPos(length));
}

double CCurveElement::LengthOnSecondRail(double length) const {
    if (m_pSecondRail == nullptr) {
        return 0.0;
    }
    return m_pSecondRail->GetLengthAtPos(PosOnSecondRail(length));
}

// ---- Nodes ----

bool CCurveElement::FindNodeAt(double x, int& node, int& nearest, bool& backward) const {
    node = -1;
    nearest = -1;
    if (m_pFirstRail == nullptr) {
        return false;
    }
    const CSpline& rail = *m_pFirstRail;
    const int n = m_Nodes.GetUpperBound();
    for (int k = n - 1; k >= 0; --k) {
        const double lower = m_Nodes.GetAt(k + 1).m_dBackward;
        const double upper = m_Nodes.GetAt(k).m_dBackward;
        if (rail.IsLengthBetween(x, lower, upper)) {
            node = k;
            nearest = rail.GetDistanceBetween(lower, x, 1) < rail.GetDistanceBetween(x, upper, 1)
                          ? k + 1
                          : k;
            backward = true;
            return true;
        }
    }
    for (int k = 1; k <= n; ++k) {
        const double lower = m_Nodes.GetAt(k - 1).m_dForward;
        const double upper = m_Nodes.GetAt(k).m_dForward;
        if (rail.IsLengthBetween(x, lower, upper)) {
            node = k - 1;
            nearest = rail.GetDistanceBetween(x, upper, 1) <= rail.GetDistanceBetween(lower, x, 1)
                          ? k
                          : k - 1;
            backward = false;
            return true;
        }
    }
    return false;
}

bool CCurveElement::FindNodeForLength(double x, double tolerance, int& node) {
    int bracket = -1;
    int nearest = -1;
    bool backward = false;
    node = -1;
    if (!FindNodeAt(x, bracket, nearest, backward)) {
        return false;
    }
    const CCurveNode found = m_Nodes.GetAt(nearest);
    const double length = backward ? found.m_dBackward : found.m_dForward;
    if (m_pFirstRail->GetShortestDistance(length, x) > tolerance && InsertLageAmPunkt(x, bracket, false)) {
        node = bracket + 1;
    } else {
        node = nearest;
    }
    return node >= 0;
}

void CCurveElement::CopyNodes(CCurveNodeArray& destination) const {
    if (&destination == &m_Nodes) {
        return;
    }
    const int n = m_Nodes.GetSize();
    if (!destination.SetSize(n)) {
        return;
    }
    for (int k = 0; k < n; ++k) {
        destination.SetAt(k, m_Nodes.GetAt(k));
    }
}

void CCurveElement::SetNode(CCurveNodeArray* nodes, int index, const CCurveNode& node) {
    if (nodes != nullptr) {
        nodes->SetAt(index, node);
    }
}

// ---- Kind and direction ----

int CCurveElement::GetRichtung() const {
    if (IsKind5()) {
        return m_pFirstRail != nullptr
                   ? m_pFirstRail->GetOrientation(nullptr, nullptr, nullptr, nullptr)
                   : 0;
    }
    return IsHole() ? -1 : 1;
}

// ---- End links ----

bool CCurveElement::GetEndLink(bool startEnd, CCurveElement*& element, uint8_t& byte1,
                               uint8_t& byte2) const {
    const CCurveEndLink* link = startEnd ? m_pStartLink.get() : m_pEndLink.get();
    if (link == nullptr || link->m_pElement == nullptr) {
        element = nullptr;
        byte1 = 0;
        byte2 = 0;
        return false;
    }
    element = link->m_pElement;
    byte1 = link->m_nByte1;
    byte2 = link->m_nByte2;
    return true;
}

void CCurveElement::SetEndLink(bool startEnd, CCurveElement* element, uint8_t byte1,
                               uint8_t byte2) {
    auto link = std::make_unique<CCurveEndLink>();
    link->m_pElement = element;
    link->m_nByte1 = byte1;
    link->m_nByte2 = byte2;
    EndLinkSlot(startEnd) = std::move(link);
}

void CCurveElement::ClearEndLink(bool startEnd) {
    EndLinkSlot(startEnd).reset();
}
