// Contour groups (a fill curve with what lies inside its area) and the links
// that join the separate fill curves of one outline fill into one stitch run.

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

#include "plenmora/curves/CurveList.h"
#include "plenmora/outline/KurvenVerbindung.h"
#include "plenmora/parameters/OutlineParameter.h"
#include "plenmora/scanrows/HashList.h"

// Children are found by parent number alone: an entry counts when its GetElternNr equals the
// number of the given curve, and the order of m_Kurven is kept. The list out is emptied first, so
// nothing from an earlier call survives.
void COutlineParameter::SammleKinder(const CCurveElement& curve,
                                     CTypedObList<CCurveElement>& out) const {
    out.RemoveAll();
    for (POSITION pos = m_Kurven.GetHeadPosition(); pos != nullptr;) {
        CCurveElement* candidate = m_Kurven.GetNext(pos);
        if (candidate->GetElternNr() == int32_t(curve.m_nNr)) {
            out.AddTail(candidate);
        }
    }
}

// Walks the tree breadth first, using out both as the result and as the work queue. Only entries
// for which IsKind5 holds are searched for further children; the others are listed but not
// descended into.
void COutlineParameter::SammleNachkommen(const CCurveElement& curve,
                                         CTypedObList<CCurveElement>& out) const {
    SammleKinder(curve, out);
    std::set<const CCurveElement*> seen{&curve};
    for (POSITION pos = out.GetHeadPosition(); pos != nullptr;) {
        seen.insert(out.GetNext(pos));
    }
    // The entries appended on the way are visited too: an island's islands.
    CTypedObList<CCurveElement> children;
    // The next position is taken only after the appends, so that an entry
    // appended behind the last one is reached.
    for (POSITION pos = out.GetHeadPosition(); pos != nullptr; out.GetNext(pos)) {
        const CCurveElement* entry = out.GetAt(pos);
        if (!entry->IsKind5()) {
            continue;
        }
        SammleKinder(*entry, children);
        for (POSITION c = children.GetHeadPosition(); c != nullptr;) {
            CCurveElement* child = children.GetNext(c);
            // The set lets a curve into out once only. Because it also holds the starting curve,
            // parent numbers that form a ring, such as 3 under 5 and 5 under 3, cannot keep the
            // walk going.
            if (seen.insert(child).second) {
                out.AddTail(child);
            }
        }
    }
}

// The fill curve comes first in the result and its descendants follow. It is added last because
// SammleNachkommen clears the list it is given. When no fill curve is found for nr, out stays
// empty.
void COutlineParameter::GetKurvenGruppe(int nr, CTypedObList<CCurveElement>& out) const {
    out.RemoveAll();
    CCurveElement* fill = FindeFuellKurve(m_Kurven, nr);
    if (fill == nullptr) {
        return;
    }
    SammleNachkommen(*fill, out);
    out.AddHead(fill);
}

std::vector<CCurveElement*> COutlineParameter::BehalteKurvenMitKreuzung(
    const CHashList& rows) const {
    // Crossings carry the curve number as a 16-bit value: the numbers are
    // marked in a table by that value, and one pass over the crossings,
    // which ends once every curve has one, finds those that occur.
    enum : uint8_t { kNichtGesucht = 0, kGesucht = 1, kGefunden = 2 };
    // The table needs one entry more than the largest 16-bit value: numbers 2 and 7 give a size of
    // 8, while a number of -1 becomes 65535 and gives 65536. With no curves it stays empty and
    // nothing indexes it.
    size_t size = 0;
    for (POSITION pos = m_Kurven.GetHeadPosition(); pos != nullptr;) {
        size = std::max(size, size_t(uint16_t(m_Kurven.GetNext(pos)->m_nNr)) + 1);
    }
    std::vector<uint8_t> state(size, kNichtGesucht);
    size_t missing = 0;
    for (POSITION pos = m_Kurven.GetHeadPosition(); pos != nullptr;) {
        uint8_t& entry = state[uint16_t(m_Kurven.GetNext(pos)->m_nNr)];
        // Curves that share a 16-bit value share one entry and are counted once. Numbers 3, 3 and
        // 7 make missing 2; counting 3 would leave it above zero for good and the early end of the
        // pass would never come.
        if (entry == kNichtGesucht) {
            entry = kGesucht;
            ++missing;
        }
    }
    for (POSITION pos = rows.GetHeadPosition(); pos != nullptr && missing > 0;) {
        const CHashZeile* row = rows.GetNext(pos);
        for (POSITION p = row->m_Elemente.GetHeadPosition(); p != nullptr && missing > 0;) {
            const size_t nr = uint16_t(row->m_Elemente.GetNext(p)->m_nKurve);
            // A crossing may name a curve that is not in m_Kurven, so its number is checked
            // against the table size before it is used as an index. Only the first crossing of a
            // curve lowers missing.
            if (nr < size && state[nr] == kGesucht) {
                state[nr] = kGefunden;
                --missing;
            }
        }
    }
    std::vector<CCurveElement*> out;
    // Going through m_Kurven again keeps the list order in the result, which decides the curve
    // VerbindeFuellKurven falls back to as its start.
    for (POSITION pos = m_Kurven.GetHeadPosition(); pos != nullptr;) {
        CCurveElement* curve = m_Kurven.GetNext(pos);
        if (state[uint16_t(curve->m_nNr)] == kGefunden) {
            out.push_back(curve);
        }
    }
    return out;
}

std::vector<std::unique_ptr<KurvenVerbindung>> COutlineParameter::SammleVerbindungen(
    const std::vector<CCurveElement*>& curves) {
    std::vector<std::unique_ptr<KurvenVerbindung>> links;
    // Fill curves side by side under one parent.
    for (size_t i = 0; i < curves.size(); ++i) {
        // Starting at i + 1 gives each pair one link and never joins a curve to itself: three
        // siblings give the links 0-1, 0-2 and 1-2.
        for (size_t j = i + 1; j < curves.size(); ++j) {
            if (curves[i]->IsKind0Or2() && curves[j]->IsKind0Or2() &&
                curves[i]->GetElternNr() == curves[j]->GetElternNr()) {
                links.push_back(std::make_unique<KurvenVerbindung>(curves[i], curves[j]));
            }
        }
    }
    // A hole with a fill curve inside it.
    for (CCurveElement* hole : curves) {
        for (CCurveElement* inner : curves) {
            if (hole->IsHole() && inner->IsKind0Or2() &&
                inner->GetElternNr() == int32_t(hole->m_nNr)) {
                links.push_back(std::make_unique<KurvenVerbindung>(hole, inner));
            }
        }
    }
    for (auto& link : links) {
        int16_t segmentA = 0;
        int16_t segmentB = 0;
        double tA = 0.0;
        double tB = 0.0;
        // The length of a link is the smallest distance between the two first rails, and the same
        // call yields the point on each rail where it occurs. VerbindeKreuzungen later looks for
        // crossings near these points.
        link->m_dAbstand = link->m_pA->m_pFirstRail->GetMinDistance(*link->m_pB->m_pFirstRail,
                                                                    &segmentA, &segmentB, &tA, &tB);
        link->m_PosA = CSplinePos(tA, segmentA, 0);
        link->m_PosB = CSplinePos(tB, segmentB, 0);
    }
    return links;
}

// Grows a spanning tree from the start curve by always taking the shortest link between a reached
// and an unreached fill curve. With A-B 2, B-C 3 and A-C 5 and start A, it takes A-B, then B-C,
// and A-C is left out.
void COutlineParameter::VerbindeFuellKurven(CHashList& rows) {
    const std::vector<CCurveElement*> curves = BehalteKurvenMitKreuzung(rows);
    if (curves.empty()) {
        return;
    }
    const auto links = SammleVerbindungen(curves);

    const CCurveElement* start = nullptr;
    if (rows.m_pEintrittsElement != nullptr) {
        start = FindeFuellKurve(m_Kurven, rows.m_pEintrittsElement->m_nKurve);
    }
    if (start == nullptr) {
        start = curves.front();
    }
    std::set<const CCurveElement*> reached{start};

    // Each round reaches one more fill curve, so the rounds end.
    for (;;) {
        const KurvenVerbindung* nearest = nullptr;
        bool aIsNew = false;
        for (const auto& link : links) {
            // An end may be a hole, so both ends are translated to their fill curves first;
            // reached holds fill curves only.
            const CCurveElement* fillA = FindeFuellKurve(m_Kurven, link->m_pA->m_nNr);
            const CCurveElement* fillB = FindeFuellKurve(m_Kurven, link->m_pB->m_nNr);
            if (fillA == nullptr || fillB == nullptr) {
                continue;
            }
            const bool inA = reached.count(fillA) != 0;
            const bool inB = reached.count(fillB) != 0;
            // Exactly one end must be reached: two reached ends would close a loop, two unreached
            // ones would not touch the tree yet. At equal distance the link listed first wins.
            if (inA != inB && (nearest == nullptr || link->m_dAbstand < nearest->m_dAbstand)) {
                nearest = link.get();
                aIsNew = !inA;
            }
        }
        if (nearest == nullptr) {
            return;
        }
        VerbindeKreuzungen(*nearest, rows, aIsNew);
        reached.insert(FindeFuellKurve(m_Kurven, (aIsNew ? nearest->m_pA : nearest->m_pB)->m_nNr));
    }
}

void COutlineParameter::VerbindeKreuzungen(const KurvenVerbindung& link, CHashList& rows,
                                           bool aIsNew) {
    CHashElement* crossingA = nullptr;
    CHashElement* crossingB = nullptr;
    CHashZeile* row = nullptr;
    // Both crossings are looked up before anything is written, so a failed search on either side
    // leaves the crossings without a one-sided link.
    if (!rows.FindNaechstesElement(int16_t(link.m_pA->m_nNr), *link.m_pA->m_pFirstRail, link.m_PosA,
                                   true, crossingA, row) ||
        !rows.FindNaechstesElement(int16_t(link.m_pB->m_nNr), *link.m_pB->m_pFirstRail, link.m_PosB,
                                   true, crossingB, row)) {
        return;
    }
    CHashElement* neu = crossingA;
    CHashElement* erreicht = crossingB;
    CSplinePos posNeu = link.m_PosA;
    CSplinePos posErreicht = link.m_PosB;
    // After the swap neu always lies on the newly reached side, whichever end of the link that is,
    // and each position stays with its crossing.
    if (!aIsNew) {
        std::swap(neu, erreicht);
        std::swap(posNeu, posErreicht);
    }
    posNeu.tag = neu->m_nKurve;
    posErreicht.tag = erreicht->m_nKurve;
    // The two entries mirror each other: slot 1 of the new crossing leads to the reached one, and
    // slot 0 of the reached crossing leads back. Each stores the position on its own side first,
    // then the partner and its position.
    neu->m_Links[1] = {posNeu, erreicht, posErreicht};
    erreicht->m_Links[0] = {posErreicht, neu, posNeu};
}
