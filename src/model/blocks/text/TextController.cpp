// The text controller's record: the current text block, line and letter,
// checked against the design after block commands; its states, the letter
// parameters and the layout of the current text.

#include "model/blocks/text/TextController.h"

#include <algorithm>

#include "model/EingabeView.h"
#include "model/blocks/buchstabe/Buchstabe.h"
#include "model/blocks/buchstabe/Schrift.h"
#include "model/blocks/buchstabe/TextParameter.h"
#include "model/blocks/liste/BausteinList.h"
#include "model/blocks/text/TextBaustein.h"

namespace {

// Passes null through, so that a state without a removed letter can be copied too. The caller owns
// the clone and hands it to a unique_ptr.
CBuchstabe* KopieMitId(const CBuchstabe* letter) {
    return letter == nullptr ? nullptr
                             : static_cast<CBuchstabe*>(CBaustein::CloneWithId(letter));
}

}  // namespace

// ---- state records -----------------------------------------------------------

TextEditState::TextEditState() = default;
// Defined here and not in the header, because the unique_ptr member needs the complete CBuchstabe
// to delete it, and the header only declares that class.
TextEditState::~TextEditState() = default;

TextEditState::TextEditState(const TextEditState& other) {
    *this = other;
}

// Written out by hand because the unique_ptr member rules out the default copy. A field added to
// the struct must be added here as well, or copies lose it.
TextEditState& TextEditState::operator=(const TextEditState& other) {
    if (this == &other) {
        return *this;
    }
    vorlage = other.vorlage;
    auswahl = other.auswahl;
    letterId = other.letterId;
    textId = other.textId;
    lineId = other.lineId;
    caretPoint = other.caretPoint;
    schrift = other.schrift;
    art = other.art;
    code = other.code;
    removedId = other.removedId;
    removedTextId = other.removedTextId;
    removedFirstLineId = other.removedFirstLineId;
    // Each state owns a clone of its own, so copies can be destroyed independently.
    kopie.reset(KopieMitId(other.kopie.get()));
    return *this;
}

// ---- controller ----------------------------------------------------------------

CTextController::CTextController() : m_pSchrift(std::make_unique<CSchrift>()) {}

CTextController::~CTextController() = default;

// Keeps the chain whole: without a text there is no line, and without a line no letter. The ids
// are read from the members after that check, so pointers and ids agree.
void CTextController::SetCurrent(CTextBaustein* text, CZeile* line, CBaustein* letter) {
    m_pText = text;
    m_pLine = text != nullptr ? line : nullptr;
    m_pLetter = m_pLine != nullptr ? letter : nullptr;
    m_nTextId = CBaustein::GetId(m_pText);
    m_nLineId = CBaustein::GetId(m_pLine);
    m_nLetterId = CBaustein::GetId(m_pLetter);
}

bool CTextController::FindCurrent(CTextBaustein*& text, CZeile*& line, CBaustein*& letter) const {
    // Looked up by id: the pointers may name blocks that were deleted.
    text = nullptr;
    if (m_nTextId != 0 && m_pListe != nullptr) {
        text = dynamic_cast<CTextBaustein*>(m_pListe->FindById(m_nTextId, true));
    }
    line = text != nullptr && m_nLineId != 0 ? text->FindLineById(m_nLineId) : nullptr;
    letter = nullptr;
    if (line != nullptr && m_nLetterId != 0) {
        // Only the recorded line is searched, so a letter that has moved to another line counts as
        // gone.
        for (POSITION pos = line->GetChildren().GetHeadPosition(); pos != nullptr;) {
            CBaustein* c = line->GetChildren().GetNextBaustein(pos);
            if (c->GetId() == m_nLetterId) {
                letter = c;
                break;
            }
        }
    }
    // An id of 0 means that nothing was recorded; such a part matches by being null and does not
    // spoil the result.
    return (text != nullptr) == (m_nTextId != 0) && (line != nullptr) == (m_nLineId != 0) &&
           (letter != nullptr) == (m_nLetterId != 0);
}

// Keeps the surviving part of the position, where Validate drops it all. The display is told even
// when nothing is left.
bool CTextController::Resync(bool reset) {
    CTextBaustein* text = nullptr;
    CZeile* line = nullptr;
    CBaustein* letter = nullptr;
    const bool kept = FindCurrent(text, line, letter);
    SetCurrent(text, line, letter);
    if (reset && text != nullptr) {
        m_CaretPoint = text->GetOrigin();
    }
    if (text != nullptr) {
        text->CalcCaretFrame(*this);
    }
    Anzeigen();
    return kept;
}

void CTextController::Validate() {
    CTextBaustein* text = nullptr;
    CZeile* line = nullptr;
    CBaustein* letter = nullptr;
    // A position with one part gone is no position: all of it goes.
    if (FindCurrent(text, line, letter)) {
        SetCurrent(text, line, letter);
    } else {
        SetCurrent(nullptr, nullptr, nullptr);
    }
    // The selection is checked letter by letter, independently of the current position.
    std::erase_if(m_Auswahl, [this](int id) { return FindLetter(id) == nullptr; });
}

// The new font is loaded into an object of its own and replaces the current one only on success,
// so a failed load leaves font and attributes as they were.
bool CTextController::LadeSchrift(const CString& name) {
    if (name.IsEmpty() || !CSchrift::IsFontRegistered(name)) {
        return false;
    }
    // The current font under the same name, in whatever case, is kept and not loaded again.
    if (m_pSchrift->m_sName.CompareNoCase(name) == 0 && !m_pSchrift->m_sName.IsEmpty()) {
        return true;
    }
    auto font = std::make_unique<CSchrift>();
    if (font->Load(name) == 0) {
        return false;
    }
    // Destroys the previous font object; a reference obtained from GetSchrift earlier is invalid
    // from here on.
    m_pSchrift = std::move(font);
    m_Vorlage.m_sSchrift = m_pSchrift->m_sName;
    return true;
}

void CTextController::Anzeigen() {
    if (m_Anzeige != nullptr) {
        m_Anzeige(*this, m_pAnzeigeUser);
    }
}

CBuchstabe* CTextController::FindLetter(int id) const {
    if (id == 0 || m_pListe == nullptr) {
        return nullptr;
    }
    // An id that belongs to another kind of block yields null as well.
    return dynamic_cast<CBuchstabe*>(m_pListe->FindById(id, true));
}

// ---- states ------------------------------------------------------------------

void CTextController::SaveState(TextEditState& state) const {
    // Fills only the general part; the fields about a removed element keep what the caller put
    // there.
    state.vorlage = m_Vorlage;
    state.auswahl = m_Auswahl;
    state.letterId = m_nLetterId;
    state.textId = m_nTextId;
    state.lineId = m_nLineId;
    state.caretPoint = m_CaretPoint;
    state.schrift = m_pSchrift->m_sName;
}

// Resolves the recorded ids against the present list. Whatever no longer exists is left out
// without an error, in the position as in the selection.
void CTextController::RestoreState(const TextEditState& state) {
    CTextBaustein* text = nullptr;
    if (state.textId != 0 && m_pListe != nullptr) {
        text = dynamic_cast<CTextBaustein*>(m_pListe->FindById(state.textId, true));
    }
    CZeile* line = text != nullptr ? text->FindLineById(state.lineId) : nullptr;
    CBaustein* letter = nullptr;
    if (line != nullptr && state.letterId != 0) {
        CBaustein* found = m_pListe->FindById(state.letterId, true);
        // The letter must still be a child of the recorded line; being somewhere in the list is
        // not enough.
        if (found != nullptr && line->GetChildren().Find(found) != nullptr) {
            letter = found;
        }
    }
    SetCurrent(text, line, letter);
    m_Auswahl.clear();
    for (int id : state.auswahl) {
        if (FindLetter(id) != nullptr) {
            m_Auswahl.push_back(id);
        }
    }
    if (!state.schrift.IsEmpty()) {
        LadeSchrift(state.schrift);
    }
    // Follows LadeSchrift, which writes the font name into the current attributes; in the other
    // order it could overwrite the restored ones.
    m_Vorlage = state.vorlage;
    m_CaretPoint = state.caretPoint;
    Relayout(text, false);
}

// ---- letter parameters ---------------------------------------------------------

void CTextController::SnapshotLetterParams(std::vector<TextLetterRecord>& records) const {
    records.clear();
    for (CBuchstabe* letter : Betroffene()) {
        TextLetterRecord record;
        record.id = letter->GetId();
        record.kopie.reset(KopieMitId(letter));
        records.push_back(std::move(record));
    }
}

// Works in three steps: give the letters the new values, make these the current attributes, then
// lay out each touched text once, however many of its letters changed.
void CTextController::ApplyParams(const CTextVorlage& vorlage) {
    // A font other than the current one is loaded once for all letters.
    CSchrift andere;
    CSchrift* font = nullptr;
    if ((vorlage.m_nMaske & kAttrSchrift) != 0 && !vorlage.m_sSchrift.IsEmpty()) {
        if (vorlage.m_sSchrift == m_pSchrift->m_sName) {
            font = m_pSchrift.get();
        } else if (andere.Load(vorlage.m_sSchrift) != 0) {
            font = &andere;
        }
    }
    std::vector<CTextBaustein*> texte;
    for (CBuchstabe* letter : Betroffene()) {
        if (IsAttachedLetter(letter)) {
            continue;
        }
        CTextParameter params;
        letter->WriteTextParams(params);
        vorlage.UebertrageAuf(params);
        // Decided for each letter: one whose character the new font lacks gets null here, while
        // its neighbours still receive the font.
        params.m_pSchrift = font != nullptr && font->HasGlyph(letter->GetCharCode()) ? font : nullptr;
        params.m_pSchablonenDokument = m_pView != nullptr ? m_pView->GetDesignZumAendern() : nullptr;
        letter->ReapplyTextParams(params);
        if (auto* text = dynamic_cast<CTextBaustein*>(letter->GetOwner())) {
            if (std::find(texte.begin(), texte.end(), text) == texte.end()) {
                texte.push_back(text);
            }
        }
    }
    vorlage.UebertrageAuf(m_Vorlage);
    if (font != nullptr && font != m_pSchrift.get()) {
        LadeSchrift(vorlage.m_sSchrift);
    }
    for (CTextBaustein* text : texte) {
        // The current text is left for last, so that the final caret update follows its own
        // layout.
        if (text != m_pText) {
            Relayout(text, true);
        }
    }
    Relayout(m_pText, true);
}

// Puts the recorded values back and makes the restored letters the selection. Records whose letter
// is gone or that hold no copy are skipped.
void CTextController::RestoreLetterParams(const std::vector<TextLetterRecord>& records) {
    m_Auswahl.clear();
    std::vector<CTextBaustein*> texte;
    for (const TextLetterRecord& record : records) {
        CBuchstabe* letter = FindLetter(record.id);
        if (letter == nullptr || record.kopie == nullptr) {
            continue;
        }
        // Saved across CopyFrom and set again, so that the letter stays with its present text
        // whatever owner the copy carries.
        CBaustein* owner = letter->GetOwner();
        letter->CopyFrom(*record.kopie);
        letter->SetOwner(owner);
        m_Auswahl.push_back(record.id);
        if (auto* text = dynamic_cast<CTextBaustein*>(owner)) {
            if (std::find(texte.begin(), texte.end(), text) == texte.end()) {
                texte.push_back(text);
            }
        }
    }
    for (CTextBaustein* text : texte) {
        Relayout(text, true);
    }
}

int CTextController::GetStop() const {
    const auto* letter = dynamic_cast<const CBuchstabe*>(m_pLetter);
    // Reads the current letter only, not the selection; without one the answer is 0.
    return letter != nullptr && letter->GetStop() ? 1 : 0;
}

int CTextController::GetTrim() const {
    const auto* letter = dynamic_cast<const CBuchstabe*>(m_pLetter);
    return letter != nullptr && letter->GetTrim() ? 1 : 0;
}

// The result is the value before the change, so passing it back in undoes the step. It is also 0
// when there is no current text.
int CTextController::SetVertikalePosition(int value) {
    if (m_pText == nullptr) {
        return 0;
    }
    const int old = m_pText->GetVerticalPosition();
    m_pText->SetVerticalPosition(value);
    m_nVerticalPosition = value;
    Relayout(m_pText, true);
    return old;
}

int CTextController::SetTextausrichtung(int value) {
    if (m_pText == nullptr) {
        return 0;
    }
    // Read before SetAlignment overwrites all letters. It is the first letter's code, so a single
    // value stands for the whole text.
    const int old = m_pText->GetAlignment();
    m_pText->SetAlignment(value);
    m_Vorlage.m_nAusrichtung = value;
    Relayout(m_pText, true);
    return old;
}

// The order matters: letters are placed first, extents follow from them, the redraw is queued with
// the new extents, and the caret comes last. The caret is updated even when text is null.
void CTextController::Relayout(CTextBaustein* text, bool redraw) {
    if (text != nullptr) {
        text->ArrangeLetters(this, -1, nullptr, false);
        // The lines' and the text's extents and end points from the letters
        // as they now stand, whichever layout ran before.
        text->RecalcExtents();
        if (redraw && m_pView != nullptr) {
            m_pView->QueueChangedBlock(text);
        }
    }
    UpdateCaret();
}

bool CTextController::CleanupText() {
    if (m_pText == nullptr || m_pBefehle == nullptr) {
        return false;
    }
    return m_pBefehle->Aufraeumen();
}
