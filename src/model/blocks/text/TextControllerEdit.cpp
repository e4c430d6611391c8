// The text controller's editing at the caret: typing a character, deleting
// the letter or line break before or at the caret, breaking a line, and the
// template view's forms of the three.

#include "model/blocks/buchstabe/Buchstabe.h"
#include "model/blocks/buchstabe/Schrift.h"
#include "model/blocks/buchstabe/TextParameter.h"
#include "model/blocks/liste/BausteinList.h"
#include "model/blocks/text/TextBaustein.h"
#include "model/blocks/text/TextController.h"

namespace {

CBuchstabe* AlsBuchstabe(CBaustein* block) {
    return dynamic_cast<CBuchstabe*>(block);
}

}  // namespace

CBuchstabe* CTextController::LetterBefore() const {
    return AlsBuchstabe(m_pLetter);
}

CBuchstabe* CTextController::LetterAt() const {
    if (m_pLine == nullptr) {
        return nullptr;
    }
    return AlsBuchstabe(m_pLetter != nullptr ? m_pLine->GetNextLetter(m_pLetter, true)
                                             : m_pLine->GetNextLetter(nullptr, true));
}

CTextBaustein* CTextController::NeuerText() {
    if (m_pListe == nullptr) {
        return nullptr;
    }
    auto* text = new CTextBaustein;
    auto* line = new CZeile;
    text->SetOrigin(m_CaretPoint);
    line->SetOrigin(m_CaretPoint);
    text->GetChildren().AddTail(line);
    m_pListe->AddTail(text);
    SetCurrent(text, line, nullptr);
    return text;
}

CBuchstabe* CTextController::BaueBuchstabe(WORD code) const {
    if (!m_pSchrift->HasGlyph(code) || m_pText == nullptr) {
        return nullptr;
    }
    CTextParameter params;
    m_Vorlage.InParameter(params);
    params.m_pSchrift = m_pSchrift.get();
    params.m_pOwner = m_pText;
    params.m_Position = m_CaretPoint;
    auto* letter = new CBuchstabe;
    if (letter->ApplyTextParams(params, code, false) == 0) {
        delete letter;
        return nullptr;
    }
    letter->SetOwner(m_pText);
    return letter;
}

void CTextController::SetzeEin(CBuchstabe* letter, bool relayout) {
    CBuchstabe* before = LetterBefore();
    m_pLine->InsertLetter(before, letter, nullptr);
    letter->SetOwner(m_pText);
    if (m_pStickreihenfolge != nullptr) {
        // The letter is stitched after the letter before it in the text,
        // else before the one after it, else last.
        CBaustein* vorher = before;
        for (CZeile* line = m_pText->GetPrevLine(m_pLine); vorher == nullptr && line != nullptr;
             line = m_pText->GetPrevLine(line)) {
            vorher = line->GetLastChild();
        }
        CBaustein* nachher = m_pText->GetNextLetterInText(letter, false);
        if (vorher != nullptr && m_pStickreihenfolge->Find(vorher) != nullptr) {
            m_pStickreihenfolge->InsertAfter(vorher, letter);
        } else if (nachher != nullptr && m_pStickreihenfolge->Find(nachher) != nullptr) {
            m_pStickreihenfolge->InsertBefore(nachher, letter);
        } else {
            m_pStickreihenfolge->AddTail(letter);
        }
    }
    SetCurrent(m_pText, m_pLine, letter);
    if (relayout) {
        Relayout(m_pText, true);
    } else {
        UpdateCaret();
    }
}

void CTextController::NimmHeraus(CBuchstabe* letter) {
    if (CZeile* line = m_pText != nullptr ? m_pText->FindLineOfLetter(letter) : nullptr) {
        if (CBaustein* attached = line->GetAttachedAfter(letter)) {
            // The second part goes with its letter.
            if (m_pStickreihenfolge != nullptr) {
                if (POSITION at = m_pStickreihenfolge->Find(attached)) {
                    m_pStickreihenfolge->RemoveAt(at);
                }
            }
        }
        line->RemoveLetter(letter);
    }
    if (m_pStickreihenfolge != nullptr) {
        if (POSITION at = m_pStickreihenfolge->Find(letter)) {
            m_pStickreihenfolge->RemoveAt(at);
        }
    }
    std::erase(m_Auswahl, letter->GetId());
}

int CTextController::VerbindeMitVorheriger(CZeile* line) {
    CZeile* prev = m_pText->GetPrevLine(line);
    if (prev == nullptr) {
        return 0;
    }
    prev->AppendLine(line);
    m_pText->RemoveLine(line);
    const int id = line->GetId();
    delete line;
    return id;
}

CBuchstabe* CTextController::InsertZeichen(WORD code, bool relayout, int* textId) {
    if (!m_pSchrift->HasGlyph(code)) {
        return nullptr;
    }
    const bool neu = m_pText == nullptr;
    if (neu && NeuerText() == nullptr) {
        return nullptr;
    }
    if (m_pLine == nullptr) {
        m_pLine = m_pText->GetFirstLine();
        if (m_pLine == nullptr) {
            m_pLine = new CZeile;
            m_pLine->SetOrigin(m_pText->GetOrigin());
            m_pText->GetChildren().AddTail(m_pLine);
        }
        SetCurrent(m_pText, m_pLine, nullptr);
    }
    CBuchstabe* letter = BaueBuchstabe(code);
    if (letter == nullptr) {
        if (neu) {
            m_pListe->RemoveAt(m_pListe->Find(m_pText));
            delete m_pText;
            SetCurrent(nullptr, nullptr, nullptr);
        }
        return nullptr;
    }
    if (textId != nullptr) {
        *textId = m_pText->GetId();
    }
    SetzeEin(letter, relayout);
    return letter;
}

CBuchstabe* CTextController::InsertKopie(const CBuchstabe& kopie, bool relayout, int* textId) {
    if (m_pText == nullptr && NeuerText() == nullptr) {
        return nullptr;
    }
    if (m_pLine == nullptr) {
        SetCurrent(m_pText, m_pText->GetFirstLine(), nullptr);
        if (m_pLine == nullptr) {
            return nullptr;
        }
    }
    auto* letter = static_cast<CBuchstabe*>(CBaustein::CloneWithId(&kopie));
    if (textId != nullptr) {
        *textId = m_pText->GetId();
    }
    SetzeEin(letter, relayout);
    return letter;
}

bool CTextController::LoescheZeichen(int direction, int /*mode*/,
                                     std::vector<std::unique_ptr<TextEditState>>* records) {
    if (!m_Auswahl.empty()) {
        return DeleteSelection(direction == 1, false, records);
    }
    if (m_pText == nullptr || m_pLine == nullptr) {
        return false;
    }
    auto record = std::make_unique<TextEditState>();
    record->removedTextId = m_pText->GetId();
    CBuchstabe* weg = direction == 1 ? LetterBefore() : LetterAt();
    if (weg != nullptr) {
        CBaustein* vorher = m_pLetter;
        if (direction == 1) {
            vorher = m_pLine->GetPrevLetter(weg, true);
        }
        record->art = kElementBuchstabe;
        record->code = weg->GetCharCode();
        record->removedId = weg->GetId();
        NimmHeraus(weg);
        SetCurrent(m_pText, m_pLine, vorher);
        record->kopie.reset(weg);
    } else if (direction == 1) {
        // At the start of a line: the break before it goes.
        CZeile* prev = m_pText->GetPrevLine(m_pLine);
        if (prev == nullptr) {
            return false;
        }
        CBaustein* last = prev->GetLastLetter(true);
        record->art = kElementZeilenumbruch;
        record->removedId = VerbindeMitVorheriger(m_pLine);
        SetCurrent(m_pText, prev, last);
    } else {
        CZeile* next = m_pText->GetNextLine(m_pLine);
        if (next == nullptr) {
            return false;
        }
        record->art = kElementZeilenumbruch;
        record->removedId = VerbindeMitVorheriger(next);
        SetCurrent(m_pText, m_pLine, m_pLetter);
    }
    record->removedFirstLineId = CBaustein::GetId(m_pText->GetFirstLine());
    Relayout(m_pText, true);
    if (records != nullptr) {
        // The state the element is put back from: the caret where it stood.
        SaveState(*record);
        records->push_back(std::move(record));
    }
    return true;
}

CZeile* CTextController::NeueZeile(bool relayout, int* textId) {
    if (m_pText == nullptr && NeuerText() == nullptr) {
        return nullptr;
    }
    if (m_pLine == nullptr) {
        SetCurrent(m_pText, m_pText->GetFirstLine(), nullptr);
        if (m_pLine == nullptr) {
            return nullptr;
        }
    }
    auto* neu = new CZeile;
    neu->SetOrigin(m_pLine->GetOrigin());
    // Put in while empty, so that the line takes the text's transform as a
    // line typed anew does.
    m_pText->InsertLineAfter(m_pLine, neu, CFloatVect(0, 0));
    // The letters after the caret go to the new line, in their order.
    CBausteinList& alt = m_pLine->GetChildren();
    POSITION pos = m_pLetter != nullptr ? alt.Find(m_pLetter) : nullptr;
    if (pos != nullptr) {
        if (CBaustein* attached = m_pLine->GetAttachedAfter(m_pLetter)) {
            pos = alt.Find(attached);
        }
        alt.GetNextBaustein(pos);
    } else {
        pos = alt.GetHeadPosition();
    }
    while (pos != nullptr) {
        POSITION at = pos;
        CBaustein* c = alt.GetNextBaustein(pos);
        alt.RemoveAt(at);
        neu->GetChildren().AddTail(c);
    }
    m_pLine->RecalcLineExtents();
    neu->RecalcLineExtents();
    if (textId != nullptr) {
        *textId = m_pText->GetId();
    }
    SetCurrent(m_pText, neu, nullptr);
    if (relayout) {
        Relayout(m_pText, true);
    } else {
        UpdateCaret();
    }
    return neu;
}

bool CTextController::TippeZeichen(WORD code) {
    if (!m_pSchrift->HasGlyph(code)) {
        return false;
    }
    if (m_pBefehle != nullptr) {
        return m_pBefehle->Zeichen(code);
    }
    return InsertZeichen(code, true, nullptr) != nullptr;
}

bool CTextController::InsertZeilenumbruch() {
    if (m_pBefehle != nullptr) {
        return m_pBefehle->Zeilenumbruch();
    }
    return NeueZeile(true, nullptr) != nullptr;
}

// ---- the template view's editing -----------------------------------------------
// The template view keeps no ids across its layouts; its editing is the
// same at the caret, and its commands find the caret again by index.

CBuchstabe* CTextController::InsertBuchstabe(WORD code, bool relayout, int* textId) {
    return InsertZeichen(code, relayout, textId);
}

bool CTextController::DeleteBuchstabe(int direction, int mode,
                                      std::vector<std::unique_ptr<TextCursorState>>* records) {
    if (records == nullptr) {
        return LoescheZeichen(direction, mode, nullptr);
    }
    std::vector<std::unique_ptr<TextEditState>> removed;
    if (!LoescheZeichen(direction, mode, &removed)) {
        return false;
    }
    for (auto& r : removed) {
        // Each element's cursor record: the caret where it is put back.
        RestoreState(*r);
        auto cursor = std::make_unique<TextCursorState>();
        cursor->Capture(*this);
        cursor->art = r->art;
        cursor->code = r->code;
        cursor->kopie = std::move(r->kopie);
        records->push_back(std::move(cursor));
    }
    return true;
}

CZeile* CTextController::NewLine(int /*flags*/) {
    return NeueZeile(true, nullptr);
}
