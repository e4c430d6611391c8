// Overlap areas of the complex fill (two one-sided cuts chained at an apex)
// and the validity of its cut records. The work is done by SchnittBau, on the
// object's own cut list unless a list is passed.

#include "model/outline/OutlineObject.h"

// Answers whether a cut is one-sided, which cut continues it, and where the two meet. The searches
// come in pairs: the InListe form reads a list from the caller, its sibling reads m_Schnitte and
// so depends on the last rebuild. Points link the cuts here: a chain exists where one cut ends at
// the point at which another starts.
bool COutlineObject::IsEinseitigerSchnitt(const CSchnitt* cut) const {
    return SchnittBau::IsEinseitigerSchnitt(cut);
}

bool COutlineObject::IsUeberlappungsSchnitt(const CSchnitt* cut) const {
    return SchnittBau::IsUeberlappungsSchnitt(cut);
}

bool COutlineObject::HasUeberlappung(int16_t cutIndex) const {
    return IsUeberlappungsSchnitt(GetSchnitt(cutIndex));
}

CSchnitt* COutlineObject::FindEinseitigenSchnittInListe(const CSchnittListe& list, CFloatVect point,
                                                        bool byStart) const {
    return SchnittBau::FindEinseitigenSchnittInListe(list, point, byStart);
}

// With byStart true the cut has to start at the point, with false it has to end there;
// AufloesenUeberlappung relies on this to tell which end of a cut is the apex.
CSchnitt* COutlineObject::FindEinseitigenSchnittAt(CFloatVect point, bool byStart) const {
    return SchnittBau::FindEinseitigenSchnittInListe(m_Schnitte, point, byStart);
}

CSchnitt* COutlineObject::FindVerkettetenSchnittInListe(const CSchnittListe& list,
                                                        CSchnitt* cut) const {
    return SchnittBau::FindVerkettetenSchnittInListe(list, cut);
}

CSchnitt* COutlineObject::FindVerkettetenSchnitt(CSchnitt* cut) const {
    return SchnittBau::FindVerkettetenSchnittInListe(m_Schnitte, cut);
}

bool COutlineObject::FindUeberlappungsEndpunkt(CSchnitt* first, CSchnitt* second, int& node) const {
    return SchnittBau::FindUeberlappungsEndpunkt(first, second, node);
}

// The contour only supplies the coordinates of the node. A null contour or an index outside 0 to
// size - 1 gives false before the point is read.
bool COutlineObject::IsUeberlappungsScheitel(const CSFloatVectArray* contour, int16_t node) const {
    if (contour == nullptr || node < 0 || node >= contour->GetSize()) {
        return false;
    }
    const CFloatVect punkt = contour->GetAt(node);
    // Both directions are needed: a one-sided cut that merely starts or merely ends at the point
    // has no partner there and makes no apex.
    return FindEinseitigenSchnittAt(punkt, true) != nullptr &&
           FindEinseitigenSchnittAt(punkt, false) != nullptr;
}

bool COutlineObject::FindUeberlappungAtPunktInListe(const CSFloatVectArray* contour, int16_t node,
                                                    const CSchnittListe& list, CSchnitt** first,
                                                    CSchnitt** second) const {
    return SchnittBau::FindUeberlappungAtPunktInListe(contour, node, list, first, second);
}

bool COutlineObject::FindUeberlappungAtPunkt(const CSFloatVectArray* contour, int16_t node,
                                             CSchnitt** first, CSchnitt** second) const {
    return SchnittBau::FindUeberlappungAtPunktInListe(contour, node, m_Schnitte, first, second);
}

void COutlineObject::MarkUeberlappungsPunkte() { SchnittBau::MarkUeberlappungsPunkte(m_Schnitte); }

// Validity is judged against the list passed in, so a cut can be tested against a list other than
// m_Schnitte.
bool COutlineObject::IsSchnittGueltig(CSchnitt* cut, const CSchnittListe& list) const {
    return SchnittBau::IsSchnittGueltig(cut, list);
}
