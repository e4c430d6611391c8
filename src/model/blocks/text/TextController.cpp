// The text controller's record: the current text block, line and letter,
// checked against the design after block commands.

#include "model/blocks/text/TextController.h"

#include "model/blocks/liste/BausteinList.h"
#include "model/blocks/text/TextBaustein.h"

void CTextController::SetCurrent(CTextBaustein* text, CZeile* line, CBaustein* letter) {
    m_pText = text;
    m_pLine = text != nullptr ? line : nullptr;
    m_pLetter = m_pLine != nullptr ? letter : nullptr;
    m_nTextId = CBaustein::GetId(m_pText);
    m_nLineId = CBaustein::GetId(m_pLine);
    m_nLetterId = CBaustein::GetId(m_pLetter);
}

bool CTextController::Resync(bool reset) {
    // Looked up by id: the pointers may name blocks that were deleted.
    CTextBaustein* text = nullptr;
    if (m_nTextId != 0 && m_pListe != nullptr) {
        text = dynamic_cast<CTextBaustein*>(m_pListe->FindById(m_nTextId, true));
    }
    CZeile* line = text != nullptr && m_nLineId != 0 ? text->FindLineById(m_nLineId) : nullptr;
    CBaustein* letter = nullptr;
    if (line != nullptr && m_nLetterId != 0) {
        for (POSITION pos = line->GetChildren().GetHeadPosition(); pos != nullptr;) {
            CBaustein* c = line->GetChildren().GetNextBaustein(pos);
            if (c->GetId() == m_nLetterId) {
                letter = c;
                break;
            }
        }
    }
    const bool kept = (text != nullptr) == (m_nTextId != 0) && (line != nullptr) == (m_nLineId != 0) &&
                      (letter != nullptr) == (m_nLetterId != 0);
    SetCurrent(text, line, letter);
    if (reset && text != nullptr) {
        m_CaretPoint = text->GetOrigin();
    }
    if (text != nullptr) {
        text->CalcCaretFrame(*this);
    }
    if (m_Anzeige != nullptr) {
        m_Anzeige(*this, m_pAnzeigeUser);
    }
    return kept;
}
