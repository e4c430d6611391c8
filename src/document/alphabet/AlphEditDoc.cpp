#include "document/alphabet/AlphEditDoc.h"

CAlphEditDoc::CAlphEditDoc() = default;

CAlphEditDoc::~CAlphEditDoc() = default;

void CAlphEditDoc::SetAktuellerBuchstabe(CDatenBaustein* block) {
    m_pBuchstabe = block == nullptr ? nullptr : std::make_unique<AktuellerBuchstabe>(block);
}
