#include "document/alphabet/AlphEditDoc.h"

IMPLEMENT_DYNCREATE(CAlphEditDoc, CEdit_Doc)

CAlphEditDoc::CAlphEditDoc() = default;

CAlphEditDoc::~CAlphEditDoc() = default;

void CAlphEditDoc::SetAktuellerBuchstabe(CDatenBaustein* block) {
    m_pBuchstabe = block == nullptr ? nullptr : std::make_unique<AktuellerBuchstabe>(block);
}
