// The complex fill's cut list: built from the cut marks of its contours and
// kept in step with single point edits between rebuilds. The work is done by
// SchnittBau on the object's contour sequence.

#include "model/outline/OutlineObject.h"

// A rebuild passes the sequence from GetSchnittKonturen to SchnittBau, and UpdateSchnittListe aims
// it at m_Schnitte. FindSchnitt and the point hooks work on that same member, while the edge
// searches and FillSchnitt use the edge set their caller hands in. Code that changes cut marks has
// to rebuild the list before it looks a cut up again.
int COutlineObject::UpdateSchnittListe() { return BuildSchnittListe(m_Schnitte); }

// Fills the list it is given, which need not be m_Schnitte, and returns the count the list holds
// afterwards, so 0 means that there is no cut.
int COutlineObject::BuildSchnittListe(CSchnittListe& list) {
    SchnittBau::BuildSchnittListe(GetSchnittKonturen(), list);
    return int(list.GetCount());
}

void COutlineObject::SammleSchnittKanten(CKantenPosArray& out) {
    SchnittBau::SammleSchnittKanten(GetSchnittKonturen(), out);
}

bool COutlineObject::FindUmkehrKante(const CKantenPos& edge, const CKantenPosArray& set,
                                     SchnittBau::KantenEnde side, CKantenPos& out) const {
    return SchnittBau::FindUmkehrKante(edge, set, side, out);
}

bool COutlineObject::FindFolgeKante(const CKantenPos& edge, const CKantenPosArray& set,
                                    SchnittBau::KantenEnde direction, CKantenPos& out) const {
    return SchnittBau::FindFolgeKante(edge, set, direction, out);
}

bool COutlineObject::FillSchnitt(CSchnitt& cut, const CKantenPosArray& set,
                                 const CKantenPos& firstForward, const CKantenPos& lastForward,
                                 const CKantenPos& firstReturn, const CKantenPos& lastReturn) const {
    return SchnittBau::FillSchnitt(cut, set, firstForward, lastForward, firstReturn, lastReturn);
}

void COutlineObject::EntferneSchnittKanten(const CSchnitt& cut, CKantenPosArray& set) const {
    SchnittBau::EntferneSchnittKanten(cut, set);
}

CSchnitt* COutlineObject::FindSchnitt(CFloatVect a, CFloatVect b) const {
    return SchnittBau::FindSchnitt(m_Schnitte, a, b);
}

void COutlineObject::SchnitteOnPointDeleted(int16_t index, const CSFloatVectArray* contour) {
    SchnittBau::SchnitteOnPointDeleted(m_Schnitte, index, contour);
}

// The contour comes first here and the range after it, whereas the single-point hooks take the
// index first.
void COutlineObject::SchnitteOnPointsDeleted(const CSFloatVectArray* contour, int16_t first,
                                             int16_t count) {
    SchnittBau::SchnitteOnPointsDeleted(m_Schnitte, contour, first, count);
}

void COutlineObject::SchnitteOnPointInserted(int16_t index, const CSFloatVectArray* contour) {
    SchnittBau::SchnitteOnPointInserted(m_Schnitte, index, contour);
}

void COutlineObject::GetSchnittEndpunkte(const CSchnittListe& list, CPunktPosArray& out) const {
    SchnittBau::GetSchnittEndpunkte(list, out);
}

// Takes its contours from GetRandKonturen, not from GetSchnittKonturen. It runs before
// UpdateSchnittListe, as in AufloesenUeberlappung, because the list is derived from the marks.
void COutlineObject::BereinigeSchnittFlags() { SchnittBau::BereinigeSchnittFlags(GetRandKonturen()); }
