/*
 * Keeps one cut line as two chains of contour edges plus an optional coincident edge, and keeps
 * them in step with the contours they point into. An edge is a contour pointer with an index, so
 * insertions and deletions of points have to be passed on, or the indices name other edges. The
 * cut marks live in the contour points; ClearFlags finds them through the chains and therefore has
 * to run before Clear. GetStartPoint and GetEndPoint can change the record and the contours,
 * because an invalid end edge makes them run both steps.
 */
#include "model/outline/schnitte/Schnitt.h"

#include <utility>

#include "geometry/SFloatVectArray.h"
#include "model/outline/schnitte/SchnittMarken.h"

namespace {

// An index outside the contour is ignored, so callers may pass index + 1 or a twin's index
// unchecked. Bits of kind outside the given marks stay as they are.
void ClearMarks(CSFloatVectArray& kontur, int index, uint16_t marken) {
    if (index >= 0 && index < kontur.GetSize()) {
        kontur.ElementAt(index).kind = uint16_t(kontur.GetAt(index).kind & ~marken);
    }
}

// Clears the end-point marks on a point and, on a contour closed by a
// repeated point, on its twin (point 0 and the last point are one point).
void ClearEndPunktMarks(CSFloatVectArray& kontur, int index) {
    ClearMarks(kontur, index, SchnittMarke::EndPunkt);
    if (!kontur.IsFirstEqualLast()) {
        return;
    }
    const int letzter = kontur.GetSize() - 1;
    if (index == 0) {
        ClearMarks(kontur, letzter, SchnittMarke::EndPunkt);
    } else if (index == letzter) {
        ClearMarks(kontur, 0, SchnittMarke::EndPunkt);
    }
}

// An empty chain has no end edge to compare with and counts as different.
bool IsSameEdgeAt(const CKantenPos& kante, const CKantenPosArray& kette, bool erste) {
    if (kette.IsEmpty()) {
        return false;
    }
    return kante.IsSameEdge(kette.ElementAt(erste ? 0 : kette.GetSize() - 1));
}

}  // namespace

// The marks in the contours stay; after this call the record can no longer find them.
void CSchnitt::Clear() {
    m_Hinweg.RemoveAll();
    m_Rueckweg.RemoveAll();
    m_Deckungsgleich.Invalidate();
}

CFloatVect CSchnitt::RohStartPunkt() const {
    return m_Hinweg.IsEmpty() ? CFloatVect(0.0, 0.0) : m_Hinweg.ElementAt(0).GetStart();
}

CFloatVect CSchnitt::RohEndPunkt() const {
    return m_Hinweg.IsEmpty() ? CFloatVect(0.0, 0.0)
                              : m_Hinweg.ElementAt(m_Hinweg.GetSize() - 1).GetEnd();
}

// The order matters: ClearFlags walks the chains that Clear then empties.
CFloatVect CSchnitt::Repariere() {
    ClearFlags();
    Clear();
    return CFloatVect(0.0, 0.0);
}

CFloatVect CSchnitt::GetStartPoint() {
    if (m_Hinweg.IsEmpty()) {
        return CFloatVect(0.0, 0.0);
    }
    const CKantenPos& erste = m_Hinweg.ElementAt(0);
    // The reference points into the chain that Repariere empties, so it is not read again after
    // that call.
    return erste.IsValid() ? erste.GetStart() : Repariere();
}

CFloatVect CSchnitt::GetEndPoint() {
    if (m_Hinweg.IsEmpty()) {
        return CFloatVect(0.0, 0.0);
    }
    const CKantenPos& letzte = m_Hinweg.ElementAt(m_Hinweg.GetSize() - 1);
    return letzte.IsValid() ? letzte.GetEnd() : Repariere();
}

bool CSchnitt::GetEndpoints(CFloatVect& start, CFloatVect& ende) {
    start = CFloatVect(0.0, 0.0);
    ende = CFloatVect(0.0, 0.0);
    if (m_Hinweg.IsEmpty()) {
        return false;
    }
    // The chain may be emptied here by the repair; GetEndPoint then finds it empty and yields (0,
    // 0), while the result still tells that there were edges on entry.
    start = GetStartPoint();
    ende = GetEndPoint();
    return true;
}

void CSchnitt::CopyFrom(const CSchnitt& other) {
    if (&other == this) {
        return;
    }
    // The copied edges refer to the same contours as the source; no mark is touched.
    m_Hinweg = other.m_Hinweg;
    m_Rueckweg = other.m_Rueckweg;
    m_Deckungsgleich = other.m_Deckungsgleich;
}

void CSchnitt::SwapSides() {
    // Swapping with an empty return chain would leave the forward chain empty, and the record
    // would then count as empty. The coincident edge belongs to neither chain and stays.
    if (!m_Rueckweg.IsEmpty()) {
        std::swap(m_Hinweg, m_Rueckweg);
    }
}

bool CSchnitt::SidesShareContour() const {
    for (const CKantenPos& hin : m_Hinweg) {
        for (const CKantenPos& rueck : m_Rueckweg) {
            if (hin.GetKontur() == rueck.GetKontur()) {
                return true;
            }
        }
    }
    return false;
}

bool CSchnitt::GetEdgeIndices(const CSFloatVectArray* kontur, int& f, int& r) const {
    // The first match in chain order counts, which need not be the smallest index. Both outputs
    // are set even when the result is false.
    const auto ersterIndex = [kontur](const CKantenPosArray& kette) {
        for (const CKantenPos& kante : kette) {
            if (kante.LiegtIn(kontur)) {
                return int(kante.GetIndex());
            }
        }
        return -1;
    };
    f = ersterIndex(m_Hinweg);
    r = ersterIndex(m_Rueckweg);
    return f >= 0 && r >= 0;
}

bool CSchnitt::ContainsEdge(const CSFloatVectArray* kontur, int index, Seite seite) const {
    const auto enthaelt = [kontur, index](const CKantenPosArray& kette) {
        for (const CKantenPos& kante : kette) {
            if (kante.LiegtIn(kontur) && kante.GetIndex() == index) {
                return true;
            }
        }
        return false;
    };
    // Each test rules out the opposite side, so BeideSeiten passes both. The coincident edge is
    // not looked at.
    return (seite != Rueckweg && enthaelt(m_Hinweg)) || (seite != Hinweg && enthaelt(m_Rueckweg));
}

bool CSchnitt::ContainsPoint(const CSFloatVectArray* kontur, int index) const {
    if (kontur == nullptr || index < 0) {
        return false;
    }
    // s is compared with edge starts, e with edge ends: on a contour closed by
    // a repeated point, the last point starts edge 0 and point 0 ends the
    // last edge.
    int s = index;
    int e = index;
    if (kontur->IsFirstEqualLast()) {
        const int letzter = kontur->GetSize() - 1;
        if (index == letzter) {
            s = 0;
        }
        if (index == 0) {
            e = letzter;
        }
    }
    const auto innen = [kontur, s, e](const CKantenPosArray& kette) {
        const int n = kette.GetSize();
        for (int k = 0; k < n; ++k) {
            const CKantenPos& kante = kette.ElementAt(k);
            if (!kante.LiegtIn(kontur)) {
                continue;
            }
            // The start of the first edge and the end of the last are the line's own ends and are
            // left out. With edges 4, 5, 6 in one contour, points 5 and 6 are inner, 4 and 7 are
            // not; a chain of one edge has no inner point.
            if ((k > 0 && kante.GetIndex() == s) || (k < n - 1 && kante.GetIndex() + 1 == e)) {
                return true;
            }
        }
        return false;
    };
    if (innen(m_Hinweg) || innen(m_Rueckweg)) {
        return true;
    }
    if (!m_Deckungsgleich.IsValid() || !m_Deckungsgleich.LiegtIn(kontur)) {
        return false;
    }
    // The coincident edge's start counts unless that edge is the same as the first edge of a
    // chain; its end is checked below against the last edges in the same way.
    if (m_Deckungsgleich.GetIndex() == s && !IsSameEdgeAt(m_Deckungsgleich, m_Hinweg, true) &&
        (m_Rueckweg.IsEmpty() || !IsSameEdgeAt(m_Deckungsgleich, m_Rueckweg, true))) {
        return true;
    }
    return m_Deckungsgleich.GetIndex() + 1 == e && !IsSameEdgeAt(m_Deckungsgleich, m_Hinweg, false) &&
           !IsSameEdgeAt(m_Deckungsgleich, m_Rueckweg, false);
}

void CSchnitt::ShiftChain(CKantenPosArray& kette, const CSFloatVectArray* kontur, int i, int delta) {
    for (CKantenPos& kante : kette) {
        // Edges before i keep their index. For i = 3 and delta -1, edge 5 becomes 4 and edge 2
        // stays 2; with delta 1, edge 3 becomes 4.
        if (kante.LiegtIn(kontur) && kante.GetIndex() >= i) {
            kante.SetIndex(kante.GetIndex() + delta);
        }
    }
}

void CSchnitt::OnPointDeleted(const CSFloatVectArray* kontur, int i) {
    ShiftChain(m_Hinweg, kontur, i, -1);
    ShiftChain(m_Rueckweg, kontur, i, -1);
    if (m_Deckungsgleich.IsValid() && m_Deckungsgleich.LiegtIn(kontur) &&
        m_Deckungsgleich.GetIndex() >= i) {
        m_Deckungsgleich.SetIndex(m_Deckungsgleich.GetIndex() - 1);
    }
}

void CSchnitt::OnPointInserted(const CSFloatVectArray* kontur, int i) {
    ShiftChain(m_Hinweg, kontur, i, 1);
    ShiftChain(m_Rueckweg, kontur, i, 1);
    if (m_Deckungsgleich.IsValid() && m_Deckungsgleich.LiegtIn(kontur) &&
        m_Deckungsgleich.GetIndex() >= i) {
        m_Deckungsgleich.SetIndex(m_Deckungsgleich.GetIndex() + 1);
    }
}

void CSchnitt::ClearChainFlags(const CKantenPosArray& kette) {
    const int n = kette.GetSize();
    for (int k = 0; k < n; ++k) {
        const CKantenPos& kante = kette.ElementAt(k);
        // An invalid edge is skipped before its contour pointer is dereferenced.
        if (!kante.IsValid()) {
            continue;
        }
        CSFloatVectArray& kontur = *kante.GetKontur();
        const int index = kante.GetIndex();
        // An edge is marked by Start on its first point and Ende on its second. Only these two
        // bits go, so a neighbouring edge that shares a point keeps its own mark there.
        ClearMarks(kontur, index, SchnittMarke::Start);
        ClearMarks(kontur, index + 1, SchnittMarke::Ende);
        if (k == 0) {
            ClearEndPunktMarks(kontur, index);
        }
        if (k == n - 1) {
            ClearEndPunktMarks(kontur, index + 1);
        }
    }
}

void CSchnitt::ClearCoincidentFlags(const CFloatVect& start, const CFloatVect& ende) {
    if (!m_Deckungsgleich.IsValid()) {
        return;
    }
    CSFloatVectArray& kontur = *m_Deckungsgleich.GetKontur();
    const int index = m_Deckungsgleich.GetIndex();
    ClearMarks(kontur, index, SchnittMarke::Start);
    ClearMarks(kontur, index + 1, SchnittMarke::Ende);
    const CFloatVect kantenStart = m_Deckungsgleich.GetStart();
    const CFloatVect kantenEnde = m_Deckungsgleich.GetEnd();
    // Each end is compared with both ends of the cut, so the direction of the coincident edge does
    // not matter. An end that meets neither keeps its end-point mark.
    if (kantenStart == start || kantenStart == ende) {
        ClearEndPunktMarks(kontur, index);
    }
    if (kantenEnde == start || kantenEnde == ende) {
        ClearEndPunktMarks(kontur, index + 1);
    }
}

void CSchnitt::ClearFlags() {
    // Read before any mark changes, and without the self-repair of
    // GetStartPoint, which calls this.
    const CFloatVect start = RohStartPunkt();
    const CFloatVect ende = RohEndPunkt();
    // Each chain clears the end-point marks in its own contours, since both runs of a line can
    // carry them at the same place.
    ClearChainFlags(m_Hinweg);
    ClearChainFlags(m_Rueckweg);
    ClearCoincidentFlags(start, ende);
}
