// The alphabet's values as the alphabet bar shows them: each setter that
// changes a value marks the alphabet modified.
#include "document/alphabet/AlphEditDoc.h"

BOOL CAlphEditDoc::GetAbstandVor(int& prozent) const {
    // The return value tells a missing alphabet apart from a real value of 0.
    if (!m_Alphabet.IsGeladen()) {
        return FALSE;
    }
    prozent = m_Alphabet.GetAbstandVor();
    return TRUE;
}

BOOL CAlphEditDoc::GetAbstandNach(int& prozent) const {
    if (!m_Alphabet.IsGeladen()) {
        return FALSE;
    }
    prozent = m_Alphabet.GetAbstandNach();
    return TRUE;
}

// The alphabet decides whether the value changed; when it answers no, the document's modified
// state is left as it was.
bool CAlphEditDoc::SetAbstandVor(int prozent) {
    if (!m_Alphabet.SetAbstandVor(prozent)) {
        return false;
    }
    SetModifiedFlag(TRUE);
    return true;
}

bool CAlphEditDoc::SetAbstandNach(int prozent) {
    if (!m_Alphabet.SetAbstandNach(prozent)) {
        return false;
    }
    SetModifiedFlag(TRUE);
    return true;
}

bool CAlphEditDoc::SetSchriftgroesse(int groesse) {
    if (!m_Alphabet.SetSchriftgroesse(groesse)) {
        return false;
    }
    SetModifiedFlag(TRUE);
    return true;
}

bool CAlphEditDoc::SetWortabstand(float faktor) {
    if (!m_Alphabet.SetWortabstand(faktor)) {
        return false;
    }
    // The flag is only raised, not compared with the opened state: going from 1.0 to 1.2 and back
    // to 1.0 leaves the document modified.
    SetModifiedFlag(TRUE);
    return true;
}
