/*
 * Creates the view's input context and destroys it where its type is complete.
 */
#include "document/ansicht/alphabet/AlphEditView.h"

#include "model/EingabeKontext.h"

IMPLEMENT_DYNAMIC(CAlphEditView, CVuqView)

CAlphEditView::CAlphEditView() : m_pKontext(std::make_unique<CEingabeKontext>()) {
    m_pKontext->SetFenster(this);
}

CAlphEditView::~CAlphEditView() = default;
