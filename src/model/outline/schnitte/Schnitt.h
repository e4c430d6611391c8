#pragma once
// A cut line of a complex fill as a record derived from the contours' cut
// marks: the chain of edges of its first run, the chain of its return run,
// and a coincident edge when another marked edge repeats one of its edges
// (which makes a two-sided cut part of an overlap area). Never archived; the
// cut list is rebuilt from the marks.

#include "geometry/FloatVect.h"
#include "model/outline/konturen/KantenPos.h"
#include "platform/core/Object.h"

class CSchnitt : public CObject {
public:
    // Which chains CSchnitt::ContainsEdge looks in.
    enum Seite : int { BeideSeiten = 0, Hinweg = 1, Rueckweg = 2 };

    CSchnitt() = default;
    CSchnitt(const CSchnitt&) = delete;
    CSchnitt& operator=(const CSchnitt&) = delete;
    ~CSchnitt() override = default;

    // Empties both chains and invalidates the coincident edge.
    void Clear();
    // The forward chain is empty.
    bool IsEmpty() const { return m_Hinweg.IsEmpty(); }
    // Start of the first / end of the last forward edge; (0, 0) when the
    // chain is empty. A record whose end edge is no longer valid repairs
    // itself here: ClearFlags, then Clear, and (0, 0).
    CFloatVect GetStartPoint();
    CFloatVect GetEndPoint();
    // Both points, (0, 0) first; false when the forward chain is empty.
    bool GetEndpoints(CFloatVect& start, CFloatVect& ende);
    void SetCoincident(CSFloatVectArray* kontur, int index) { m_Deckungsgleich.Set(kontur, index); }
    // Copies both chains and the coincident edge.
    void CopyFrom(const CSchnitt& other);
    // Exchanges the chains; nothing when the return chain is empty.
    void SwapSides();
    // Some forward edge and some return edge lie in the same contour.
    bool SidesShareContour() const;
    // f, r := the first forward / return edge index in that contour (-1 when
    // none); true when both exist.
    bool GetEdgeIndices(const CSFloatVectArray* kontur, int& f, int& r) const;
    bool ContainsEdge(const CSFloatVectArray* kontur, int index, Seite seite = BeideSeiten) const;
    // Whether the point is an inner point of the cut line, or an end of the
    // coincident edge that is not an end of the cut (such points must not be
    // deleted).
    bool ContainsPoint(const CSFloatVectArray* kontur, int index) const;
    // Every edge in that contour with an index at or behind i moves down /
    // up by one (the coincident edge too, when valid).
    void OnPointDeleted(const CSFloatVectArray* kontur, int i);
    void OnPointInserted(const CSFloatVectArray* kontur, int i);
    // Clears the cut marks of its edges in the contours, and the end marks
    // at the line's two ends.
    void ClearFlags();

    CKantenPosArray& GetHinweg() { return m_Hinweg; }
    const CKantenPosArray& GetHinweg() const { return m_Hinweg; }
    CKantenPosArray& GetRueckweg() { return m_Rueckweg; }
    const CKantenPosArray& GetRueckweg() const { return m_Rueckweg; }
    const CKantenPos& GetCoincident() const { return m_Deckungsgleich; }

private:
    // The first / last forward edge's point without the self-repair; (0, 0)
    // when that edge is missing or not valid.
    CFloatVect RohStartPunkt() const;
    CFloatVect RohEndPunkt() const;
    // The repair of GetStartPoint and GetEndPoint.
    CFloatVect Repariere();
    static void ClearChainFlags(const CKantenPosArray& kette);
    void ClearCoincidentFlags(const CFloatVect& start, const CFloatVect& ende);
    static void ShiftChain(CKantenPosArray& kette, const CSFloatVectArray* kontur, int i, int delta);

    CKantenPosArray m_Hinweg;    // forward edges, from the start point to the end point
    CKantenPosArray m_Rueckweg;  // the same line run back; empty when none was found
    CKantenPos m_Deckungsgleich;
};
