// The text controller's caret and selection: moving by letter, line, start
// and end (Shift toggles the letters passed over), clicking, dragging and
// selecting by rectangle, deleting the selection, drawing caret and
// selection, and the template view's cursor record.

#include <algorithm>
#include <cmath>

#include "model/EingabeView.h"
#include "model/blocks/buchstabe/Buchstabe.h"
#include "model/blocks/liste/BausteinList.h"
#include "model/blocks/text/TextBaustein.h"
#include "model/blocks/text/TextController.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/Pen.h"

namespace {

CBuchstabe* AlsBuchstabe(CBaustein* block) {
    return dynamic_cast<CBuchstabe*>(block);
}

// Every letter of the text that is not an attached part, in text order.
std::vector<CBuchstabe*> LetterOrder(const CTextBaustein& text) {
    std::vector<CBuchstabe*> out;
    for (CBaustein* b = text.GetNextLetterInText(nullptr, true); b != nullptr;
         b = text.GetNextLetterInText(b, true)) {
        if (CBuchstabe* letter = AlsBuchstabe(b)) {
            out.push_back(letter);
        }
    }
    return out;
}

// The letter's rectangle in the design (normalised).
CRect LetterRect(const CBaustein& letter) {
    CRect r;
    letter.GetBoundRect(r);
    // The shift by the origin shows that the block's own bounds are relative to it. The origin is
    // rounded to whole units to fit the integer rectangle.
    r.OffsetRect(int(std::lround(letter.GetOrigin().x)), int(std::lround(letter.GetOrigin().y)));
    r.NormalizeRect();
    return r;
}

// All four edges belong to the rectangle, unlike CRect::PtInRect, which leaves out right and
// bottom. A point on an edge shared by two letters is therefore in both, and the callers' search
// order decides. The rectangle must be normalised, otherwise nothing is ever inside.
bool Enthaelt(const CRect& r, const CFloatVect& p) {
    return p.x >= r.left && p.x <= r.right && p.y >= r.top && p.y <= r.bottom;
}

// The texts of the list, in list order.
std::vector<CTextBaustein*> Texte(const CBausteinList* list) {
    std::vector<CTextBaustein*> out;
    if (list == nullptr) {
        return out;
    }
    // GetNextBaustein moves pos on, which is why the loop has no step of its own.
    for (POSITION pos = list->GetHeadPosition(); pos != nullptr;) {
        if (auto* text = dynamic_cast<CTextBaustein*>(list->GetNextBaustein(pos))) {
            out.push_back(text);
        }
    }
    return out;
}

// Pixel width of the caret line and of the selection frames.
constexpr int kCaretStrich = 1;

}  // namespace

// ---- caret -------------------------------------------------------------------

void CTextController::UpdateCaret() {
    if (m_pText == nullptr) {
        return;
    }
    // Three cases: behind a letter the caret takes that letter's placement point; at the start of
    // a line it takes the other placement point of the first letter; on a line without letters it
    // takes the line's origin. With neither letter nor line the old point stays. The point has to
    // be settled before CalcCaretFrame is called with this controller.
    if (CBuchstabe* letter = LetterBefore()) {
        m_CaretPoint = letter->GetPlacementPoint(false);
    } else if (m_pLine != nullptr) {
        CBuchstabe* first = AlsBuchstabe(m_pLine->GetNextLetter(nullptr, true));
        m_CaretPoint = first != nullptr ? first->GetPlacementPointAlt(false) : m_pLine->GetOrigin();
    }
    m_pText->CalcCaretFrame(*this);
}

bool CTextController::GetCaretPos(CFloatVect& point) const {
    point = m_Caret.punkt;
    return m_pText != nullptr;
}

// Both points are set, so GetCaretPos reports the new place even without a text, when no caret
// frame is calculated.
void CTextController::SetCaretPos(const CFloatVect& point) {
    m_CaretPoint = point;
    m_Caret.punkt = point;
    if (m_pText != nullptr) {
        m_pText->CalcCaretFrame(*this);
    }
    Anzeigen();
}

void CTextController::RefreshCaret() {
    UpdateCaret();
    Anzeigen();
}

void CTextController::FinishInput() {
    CleanupText();
    m_Auswahl.clear();
    m_bShown = false;
}

// With show set the caret is forced on; otherwise each call flips it. A hidden caret is left alone
// until ShowCaret clears m_bHidden.
void CTextController::BlinkCaret(bool show) {
    if (m_bHidden) {
        return;
    }
    if (m_pView != nullptr) {
        m_pView->InvalidateView();
    }
    m_bShown = show ? true : !m_bShown;
}

void CTextController::ShowCaret() {
    m_bHidden = false;
    m_bShown = true;
    UpdateCaret();
}

bool CTextController::IsOnHelpline() const {
    return m_pText != nullptr && m_pText->GetHelpline() != nullptr;
}

void CTextController::DrawCaret(CDC* dc) const {
    if (dc == nullptr || !IsCaretShown() || m_pText == nullptr) {
        return;
    }
    // A line of the caret's height from its point, turned by its rotation
    // and leaning by its slant.
    const double a = (m_Caret.drehung + 90.0 - m_Caret.neigung) * std::acos(-1.0) / 180.0;
    const CFloatVect p = m_Caret.punkt;
    // The angle is 90 degrees for an unturned, upright caret, so the line runs from p to p.y +
    // hoehe at the same x. A slant of 10 makes it 80 degrees: with a height of 100 the end lies
    // about 17 along x and 98 along y.
    const CFloatVect q(p.x + std::cos(a) * m_Caret.hoehe, p.y + std::sin(a) * m_Caret.hoehe);
    CPen pen(PS_SOLID, kCaretStrich, RGB(0, 0, 0));
    CPen* old = dc->SelectObject(&pen);
    dc->MoveTo(int(std::lround(p.x)), int(std::lround(p.y)));
    dc->LineTo(int(std::lround(q.x)), int(std::lround(q.y)));
    // The old pen goes back before the local one is destroyed, since a GDI pen must not be deleted
    // while it is selected into a device context.
    dc->SelectObject(old);
}

void CTextController::DrawSelection(CDC* dc) const {
    if (dc == nullptr) {
        return;
    }
    CBrush brush(RGB(0, 0, 255));
    for (CBuchstabe* letter : GetSelectedLetters()) {
        const CRect r = LetterRect(*letter);
        dc->FrameRect(&r, &brush);
    }
}

// ---- moving ------------------------------------------------------------------

namespace {

// The caret's index among the text's letters: how many stand before it.
int CaretIndex(const std::vector<CBuchstabe*>& order, const CTextBaustein& text, const CZeile* line,
               const CBaustein* letter) {
    // Being behind a letter means one more than its index: behind order[2] the caret index is 3. A
    // letter that is not in the order gives 0, the start of the text.
    if (letter != nullptr) {
        const auto it = std::find(order.begin(), order.end(), letter);
        return it == order.end() ? 0 : int(it - order.begin()) + 1;
    }
    // The start of a line: after every letter of the lines before it.
    int n = 0;
    // With lines of four and three letters, the start of the third line gives 7. The end of the
    // second line gives 7 as well, so the index alone does not tell these two caret places apart.
    for (CZeile* z = text.GetFirstLine(); z != nullptr && z != line; z = text.GetNextLine(z)) {
        for (CBaustein* c = z->GetNextLetter(nullptr, true); c != nullptr; c = z->GetNextLetter(c, true)) {
            ++n;
        }
    }
    return n;
}

}  // namespace

// A null m_pLetter means the caret stands at the start of its line. From there one step leads to
// the end of the line before, or of the last line of the text before in the list. At the very
// beginning the result is false and the selection stays as it is.
bool CTextController::CaretLeft(bool shift) {
    if (m_pText == nullptr || m_pLine == nullptr) {
        return false;
    }
    CTextBaustein* text = m_pText;
    CZeile* line = m_pLine;
    CBaustein* letter = m_pLetter;
    if (letter != nullptr) {
        letter = line->GetPrevLetter(letter, true);
    } else if (CZeile* prev = text->GetPrevLine(line)) {
        line = prev;
        letter = prev->GetLastLetter(true);
    } else {
        const std::vector<CTextBaustein*> texte = Texte(m_pListe);
        const auto it = std::find(texte.begin(), texte.end(), text);
        if (it == texte.begin() || it == texte.end()) {
            return false;
        }
        text = *(it - 1);
        line = text->GetPrevLine(nullptr);
        letter = line != nullptr ? line->GetLastLetter(true) : nullptr;
    }
    // The letter passed over is the one the caret stood behind, so it must be toggled before
    // SetCurrent replaces m_pLetter. A step across a line break passes no letter and toggles
    // nothing.
    if (shift && text == m_pText && m_pLetter != nullptr && line == m_pLine) {
        Umschalten(m_pLetter->GetId());
    } else if (!shift) {
        m_Auswahl.clear();
    }
    SetCurrent(text, line, letter);
    RefreshCaret();
    return true;
}

// The letter after the caret becomes the one before it. At the end of a line letter stays null,
// and together with the next line that means the start of that line, so crossing the break takes a
// step of its own.
bool CTextController::CaretRight(bool shift) {
    if (m_pText == nullptr || m_pLine == nullptr) {
        return false;
    }
    CTextBaustein* text = m_pText;
    CZeile* line = m_pLine;
    CBaustein* letter = LetterAt();
    CBaustein* passed = letter;
    if (letter == nullptr) {
        if (CZeile* next = text->GetNextLine(line)) {
            line = next;
        } else {
            const std::vector<CTextBaustein*> texte = Texte(m_pListe);
            const auto it = std::find(texte.begin(), texte.end(), text);
            if (it == texte.end() || it + 1 == texte.end()) {
                return false;
            }
            text = *(it + 1);
            line = text->GetFirstLine();
        }
    }
    if (shift && passed != nullptr) {
        Umschalten(passed->GetId());
    } else if (!shift) {
        m_Auswahl.clear();
    }
    SetCurrent(text, line, letter);
    RefreshCaret();
    return true;
}

bool CTextController::CaretHome(bool shift) {
    if (m_pLine == nullptr) {
        return false;
    }
    if (!shift) {
        m_Auswahl.clear();
    }
    // The caret walks back letter by letter so that Shift can toggle each one passed, and
    // SetCurrent is what brings the loop to its end at a null letter. The display is refreshed
    // once, after the walk.
    while (m_pLetter != nullptr) {
        if (shift) {
            Umschalten(m_pLetter->GetId());
        }
        SetCurrent(m_pText, m_pLine, m_pLine->GetPrevLetter(m_pLetter, true));
    }
    RefreshCaret();
    return true;
}

bool CTextController::CaretEnd(bool shift) {
    if (m_pLine == nullptr) {
        return false;
    }
    if (!shift) {
        m_Auswahl.clear();
    }
    // LetterAt depends on the current position, so SetCurrent must move on in every round or the
    // loop would not end. Each letter is toggled before the caret steps behind it.
    for (CBuchstabe* next = LetterAt(); next != nullptr; next = LetterAt()) {
        if (shift) {
            Umschalten(next->GetId());
        }
        SetCurrent(m_pText, m_pLine, next);
    }
    RefreshCaret();
    return true;
}

namespace {

// The letter index (letters before the caret) within a line.
int Spalte(const CZeile& line, const CBaustein* letter) {
    int n = 0;
    for (CBaustein* c = line.GetNextLetter(nullptr, true); c != nullptr && letter != nullptr;
         c = line.GetNextLetter(c, true)) {
        ++n;
        if (c == letter) {
            // Counting starts at 1, so the caret behind the fifth letter is in column 5. That
            // leaves 0 for the start of the line, and also for a letter the line does not contain.
            return n;
        }
    }
    return 0;
}

// The way back from Spalte, stopping at the end of a shorter line: column 5 on a line of three
// letters gives the third. Column 0 gives null, the start of the line.
CBaustein* NachSpalte(const CZeile& line, int column) {
    CBaustein* letter = nullptr;
    for (CBaustein* c = line.GetNextLetter(nullptr, true); c != nullptr && column > 0;
         c = line.GetNextLetter(c, true)) {
        letter = c;
        --column;
    }
    return letter;
}

}  // namespace

bool CTextController::LineUp(bool shift) {
    return ZeileWechseln(-1, shift);
}

bool CTextController::LineDown(bool shift) {
    return ZeileWechseln(1, shift);
}

// The caret keeps its count of letters, not its horizontal position. The column is taken afresh
// each time: going from column 8 through a line of three letters, the caret arrives in the line
// after that in column 3.
bool CTextController::ZeileWechseln(int richtung, bool shift) {
    if (m_pText == nullptr || m_pLine == nullptr) {
        return false;
    }
    const int column = Spalte(*m_pLine, m_pLetter);
    CTextBaustein* text = m_pText;
    CZeile* line = richtung < 0 ? text->GetPrevLine(m_pLine) : text->GetNextLine(m_pLine);
    if (line == nullptr) {
        // Into the last line of the text before, or the first of the next.
        const std::vector<CTextBaustein*> texte = Texte(m_pListe);
        const auto it = std::find(texte.begin(), texte.end(), text);
        // The test for end() must come first, because it + 1 may not be formed from it.
        const bool amRand = it == texte.end() || (richtung < 0 ? it == texte.begin() : it + 1 == texte.end());
        if (amRand) {
            return false;
        }
        text = richtung < 0 ? *(it - 1) : *(it + 1);
        line = richtung < 0 ? text->GetPrevLine(nullptr) : text->GetFirstLine();
        if (line == nullptr) {
            return false;
        }
    }
    CBaustein* letter = NachSpalte(*line, column);
    // When the caret moves into another text with Shift held, neither branch runs and the
    // selection stays unchanged.
    if (shift && text == m_pText) {
        // The letters between the two caret places change their state.
        const std::vector<CBuchstabe*> order = LetterOrder(*text);
        const int a = CaretIndex(order, *text, line, letter);
        const int b = CaretIndex(order, *text, m_pLine, m_pLetter);
        // The index counts the letters before the caret, so the range is half open: places 2 and 6
        // toggle order[2] to order[5], whichever of them is the new one. Both were worked out
        // before SetCurrent, while m_pLine and m_pLetter still hold the old place.
        for (int i = std::min(a, b); i < std::max(a, b); ++i) {
            Umschalten(order[size_t(i)]->GetId());
        }
    } else if (!shift) {
        m_Auswahl.clear();
    }
    SetCurrent(text, line, letter);
    RefreshCaret();
    return true;
}

// Because ids are toggled, moving back over a letter with Shift takes it out of the selection
// again. New ids go to the end, so m_Auswahl keeps the order of selecting, not of the text.
void CTextController::Umschalten(int id) {
    if (std::find(m_Auswahl.begin(), m_Auswahl.end(), id) != m_Auswahl.end()) {
        std::erase(m_Auswahl, id);
    } else {
        m_Auswahl.push_back(id);
    }
}

// ---- the mouse -----------------------------------------------------------------

bool CTextController::HitText(const CFloatVect& point) const {
    // The rectangle is the same one the second pass of ClickAt uses, so a point accepted here also
    // gets a caret place there.
    for (CTextBaustein* text : Texte(m_pListe)) {
        CRect r;
        text->GetBoundRectWithRef(r);
        r.NormalizeRect();
        if (Enthaelt(r, point)) {
            return true;
        }
    }
    return false;
}

// Letters of all texts are tried before any text's whole rectangle, so a letter in a later text
// wins over an earlier text that merely surrounds the point. The selection is cleared even when
// the click hits nothing and the result is false.
bool CTextController::ClickAt(const CFloatVect& point, bool /*shift*/) {
    m_Auswahl.clear();
    for (CTextBaustein* text : Texte(m_pListe)) {
        for (CBuchstabe* letter : LetterOrder(*text)) {
            const CRect r = LetterRect(*letter);
            if (!Enthaelt(r, point)) {
                continue;
            }
            CZeile* line = text->FindLineOfLetter(letter);
            // The caret goes to the nearer side of the letter.
            CBaustein* before = point.x < (r.left + r.right) / 2.0
                                    ? line->GetPrevLetter(letter, true)
                                    : static_cast<CBaustein*>(letter);
            // For a letter from 100 to 140 the middle is 120: a click at 110 puts the caret before
            // it, one at 120 or beyond puts it behind. Before the first letter of a line, before
            // is null, which SetCurrent receives as the line start.
            SetCurrent(text, line, before);
            m_nAnkerId = CBaustein::GetId(before);
            RefreshCaret();
            return true;
        }
    }
    // Inside a text but on no letter: the end of the nearest line.
    for (CTextBaustein* text : Texte(m_pListe)) {
        CRect r;
        text->GetBoundRectWithRef(r);
        r.NormalizeRect();
        if (!Enthaelt(r, point)) {
            continue;
        }
        CZeile* best = nullptr;
        double distance = 0.0;
        for (CZeile* line = text->GetFirstLine(); line != nullptr; line = text->GetNextLine(line)) {
            // Only the vertical distance to the line's origin counts. With origins at 0 and 200 a
            // click at 90 takes the first line, 90 against 110; on a tie the earlier line stays.
            const double d = std::fabs(line->GetOrigin().y - point.y);
            if (best == nullptr || d < distance) {
                best = line;
                distance = d;
            }
        }
        SetCurrent(text, best, best != nullptr ? best->GetLastLetter(true) : nullptr);
        m_nAnkerId = CBaustein::GetId(m_pLetter);
        RefreshCaret();
        return true;
    }
    return false;
}

// The caret is not moved, so it remains the fixed end while the selection is built anew for each
// point. Only its own text is searched, and over a gap between letters the last selection stands.
// True means that the selection changed.
bool CTextController::DragSelectTo(const CFloatVect& point) {
    if (m_pText == nullptr) {
        return false;
    }
    const std::vector<CBuchstabe*> order = LetterOrder(*m_pText);
    int hit = -1;
    for (size_t i = 0; i < order.size(); ++i) {
        if (Enthaelt(LetterRect(*order[i]), point)) {
            hit = int(i);
            break;
        }
    }
    if (hit < 0) {
        return false;
    }
    const int caret = CaretIndex(order, *m_pText, m_pLine, m_pLetter);
    std::vector<int> neu;
    // From the caret to the letter under the point, that letter included.
    const int from = std::min(caret, hit);
    // Caret index 3 lies between order[2] and order[3]. A hit on 5 selects 3 to 5; a hit on 1
    // selects 1 to 2, because caret - 1 is the last letter before the caret.
    const int to = std::max(caret - 1, hit);
    for (int i = from; i <= to; ++i) {
        neu.push_back(order[size_t(i)]->GetId());
    }
    if (neu == m_Auswahl) {
        return false;
    }
    m_Auswahl = std::move(neu);
    return true;
}

bool CTextController::SelectInRect(const CRect& rect, bool shift) {
    CRect box = rect;
    box.NormalizeRect();
    if (!shift) {
        m_Auswahl.clear();
    }
    bool any = false;
    for (CTextBaustein* text : Texte(m_pListe)) {
        for (CBuchstabe* letter : LetterOrder(*text)) {
            const CRect r = LetterRect(*letter);
            // A letter is taken by its middle, not by overlap: with a box from 0 to 100, a letter
            // from 80 to 110 (middle 95) is selected and one from 90 to 120 (middle 105) is not.
            const CFloatVect mitte((r.left + r.right) / 2.0, (r.top + r.bottom) / 2.0);
            if (!Enthaelt(box, mitte)) {
                continue;
            }
            any = true;
            // With Shift, letters are added, never toggled. The test keeps an id from being
            // entered twice, which would make GetSelectedLetters return the same letter twice.
            if (!IsSelected(letter)) {
                m_Auswahl.push_back(letter->GetId());
            }
        }
    }
    return any;
}

void CTextController::SelectAll() {
    // Only the text holding the caret is selected, whereas SelectInRect goes through every text of
    // the list. Without a text the selection ends up empty.
    m_Auswahl.clear();
    if (m_pText != nullptr) {
        for (CBuchstabe* letter : LetterOrder(*m_pText)) {
            m_Auswahl.push_back(letter->GetId());
        }
    }
}

// ---- the selection -------------------------------------------------------------

std::vector<CBuchstabe*> CTextController::GetSelectedLetters() const {
    std::vector<CBuchstabe*> out;
    // The selection holds ids instead of pointers, so a letter that has since been removed is
    // simply not found and left out. The result follows the order of selecting.
    for (int id : m_Auswahl) {
        if (CBuchstabe* letter = FindLetter(id)) {
            out.push_back(letter);
        }
    }
    return out;
}

bool CTextController::IsSelected(const CBaustein* letter) const {
    return letter != nullptr &&
           std::find(m_Auswahl.begin(), m_Auswahl.end(), letter->GetId()) != m_Auswahl.end();
}

CString CTextController::GetSelectionText() const {
    // In text order, whatever order the letters were selected in.
    CString text;
    for (CTextBaustein* t : Texte(m_pListe)) {
        for (CBuchstabe* letter : LetterOrder(*t)) {
            if (IsSelected(letter)) {
                CString own;
                letter->GetText(own);
                text += own;
            }
        }
    }
    return text;
}

bool CTextController::DeleteSelection(bool /*backwards*/, bool /*cut*/,
                                      std::vector<std::unique_ptr<TextEditState>>* records) {
    std::vector<CBuchstabe*> weg;
    for (CTextBaustein* t : Texte(m_pListe)) {
        for (CBuchstabe* letter : LetterOrder(*t)) {
            if (IsSelected(letter)) {
                weg.push_back(letter);
            }
        }
    }
    // The letters are gathered before this, since IsSelected reads m_Auswahl. Clearing it here
    // means that no id of a deleted letter is left in the selection.
    m_Auswahl.clear();
    if (weg.empty()) {
        return false;
    }
    // From the last to the first, each as a deletion before the caret, so
    // that every record puts its letter back where it stood.
    for (auto it = weg.rbegin(); it != weg.rend(); ++it) {
        auto* text = dynamic_cast<CTextBaustein*>((*it)->GetOwner());
        CZeile* line = text != nullptr ? text->FindLineOfLetter(*it) : nullptr;
        if (line == nullptr) {
            continue;
        }
        // LoescheZeichen works from the caret, so the caret is first put directly behind the
        // letter to go. With B and C selected in ABC, C is deleted first and then B, and B's place
        // has not shifted in between.
        SetCurrent(text, line, *it);
        LoescheZeichen(1, 0, records);
    }
    return true;
}

// ---- the template view's cursor record -------------------------------------------

namespace {

template <class List, class T>
int IndexIn(const List& list, const T* item) {
    int i = 0;
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr; ++i) {
        if (list.GetNextBaustein(pos) == item) {
            return i;
        }
    }
    return -1;
}

// The counterpart of IndexIn. An index of -1 never equals i, and one past the end runs out of the
// list, so both give null; Restore counts on this when it passes lineIndex unchecked.
CBaustein* AtIndex(const CBausteinList& list, int index) {
    int i = 0;
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr; ++i) {
        CBaustein* b = list.GetNextBaustein(pos);
        if (i == index) {
            return b;
        }
    }
    return nullptr;
}

}  // namespace

void TextCursorState::Capture(const CTextController& controller) {
    vorlage = controller.m_Vorlage;
    const CBausteinList* list = controller.m_pListe;
    // Places are recorded as positions in their parent's list, with -1 for none. They thus stay
    // usable when Restore meets other block objects, as long as these stand in the same order.
    textIndex = list != nullptr && controller.m_pText != nullptr ? IndexIn(*list, controller.m_pText) : -1;
    lineIndex = controller.m_pText != nullptr && controller.m_pLine != nullptr
                    ? IndexIn(controller.m_pText->GetChildren(), controller.m_pLine)
                    : -1;
    letterIndex = controller.m_pLine != nullptr && controller.m_pLetter != nullptr
                      ? IndexIn(controller.m_pLine->GetChildren(), controller.m_pLetter)
                      : -1;
    // At the start of a line letterIndex is -1 and this gives 0; behind the child at index 2 it
    // gives 3.
    caretIndex = letterIndex + 1;
    auswahl.clear();
    for (CBuchstabe* letter : controller.GetSelectedLetters()) {
        auto* text = dynamic_cast<CTextBaustein*>(letter->GetOwner());
        CZeile* line = text != nullptr ? text->FindLineOfLetter(letter) : nullptr;
        if (line != nullptr) {
            auswahl.emplace_back(IndexIn(text->GetChildren(), line), IndexIn(line->GetChildren(), letter));
        }
    }
    caretPoint = controller.m_CaretPoint;
    const auto* letter = dynamic_cast<const CBuchstabe*>(controller.m_pLetter);
    code = letter != nullptr ? letter->GetCharCode() : 0;
}

void TextCursorState::Restore(CTextController& controller) const {
    controller.m_Vorlage = vorlage;
    CTextBaustein* text = nullptr;
    if (controller.m_pListe != nullptr && textIndex >= 0) {
        text = dynamic_cast<CTextBaustein*>(AtIndex(*controller.m_pListe, textIndex));
    }
    CZeile* line = text != nullptr ? dynamic_cast<CZeile*>(AtIndex(text->GetChildren(), lineIndex)) : nullptr;
    // A letterIndex of -1 leaves letter null, which puts the caret back at the start of the line.
    CBaustein* letter = line != nullptr && letterIndex >= 0 ? AtIndex(line->GetChildren(), letterIndex) : nullptr;
    controller.SetCurrent(text, line, letter);
    controller.m_Auswahl.clear();
    if (text != nullptr) {
        for (const auto& [l, b] : auswahl) {
            auto* z = dynamic_cast<CZeile*>(AtIndex(text->GetChildren(), l));
            // The ids are taken anew from the blocks now found at the recorded places. A pair
            // whose line or letter does not exist there is dropped.
            if (CBaustein* s = z != nullptr ? AtIndex(z->GetChildren(), b) : nullptr) {
                controller.m_Auswahl.push_back(s->GetId());
            }
        }
    }
    // UpdateCaret reads the position set by SetCurrent and replaces this point whenever there is a
    // letter or a line to derive it from. The saved point must therefore be stored first; it
    // survives only where nothing better can be worked out.
    controller.m_CaretPoint = caretPoint;
    controller.UpdateCaret();
}
