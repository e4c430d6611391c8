// The text block's lines and letters: stepping, lookup, insertion and
// removal of lines with the shift of the following ones, alignment codes and
// the extents of the whole text.

#include "geometry/GeoMath.h"
#include "model/blocks/buchstabe/Buchstabe.h"
#include "model/blocks/text/TextBaustein.h"

namespace {

// Rounds both coordinates before they are cast to int, since a cast alone cuts off the fraction:
// 10.6 becomes 11 here, where int(10.6) would give 10.
CFloatVect Gerundet(const CFloatVect& p) {
    return CFloatVect(RoundToInt(p.x), RoundToInt(p.y));
}

}  // namespace

CZeile* CTextBaustein::GetFirstLine() const {
    return dynamic_cast<CZeile*>(GetFirstBaustein());
}

// Null or a line that is not in this text yields the first line; the last line yields null, which
// ends the walking loops. A loop that takes its current line out of the list must therefore fetch
// the next one beforehand, or it starts again at the top.
CZeile* CTextBaustein::GetNextLine(const CZeile* line) const {
    const CBausteinList& list = GetChildren();
    if (list.IsEmpty()) {
        return nullptr;
    }
    if (line == nullptr) {
        return GetFirstLine();
    }
    POSITION pos = list.Find(const_cast<CZeile*>(line));
    if (pos == nullptr) {
        return GetFirstLine();
    }
    // Called only to advance the position; the block it returns is the line itself. The position
    // is null once the tail has been passed.
    list.GetNextBaustein(pos);
    return pos == nullptr ? nullptr : dynamic_cast<CZeile*>(list.GetBaustein(pos));
}

// Mirror of GetNextLine: null or a line of another text yields the last line, and the first line
// yields null.
CZeile* CTextBaustein::GetPrevLine(const CZeile* line) const {
    const CBausteinList& list = GetChildren();
    if (list.IsEmpty()) {
        return nullptr;
    }
    CZeile* last = dynamic_cast<CZeile*>(list.GetBaustein(list.GetTailPosition()));
    if (line == nullptr) {
        return last;
    }
    POSITION pos = list.Find(const_cast<CZeile*>(line));
    if (pos == nullptr) {
        return last;
    }
    list.GetPrevBaustein(pos);
    return pos == nullptr ? nullptr : dynamic_cast<CZeile*>(list.GetBaustein(pos));
}

// With no predecessor, or one that is not in this text, the line becomes the first. The shift
// moves only the lines behind it: inserting after A in A, B, C with shift (0, 50) moves B and C by
// 50, while A and the new line stay.
void CTextBaustein::InsertLineAfter(CZeile* after, CZeile* line, const CFloatVect& shift) {
    if (line == nullptr) {
        return;
    }
    CBausteinList& list = GetChildren();
    POSITION at = after != nullptr ? list.Find(after) : nullptr;
    POSITION pos = at != nullptr ? list.CObList::InsertAfter(at, line) : list.AddHead(line);
    line->SetRefPoint(m_RefPoint);
    line->SetTransform(m_dScaleX, m_dScaleY, m_dAngle, m_dSlant);
    // Steps over the inserted line, so that the loop starts with its successor.
    list.GetNextBaustein(pos);
    while (pos != nullptr) {
        if (auto* next = dynamic_cast<CZeile*>(list.GetNextBaustein(pos))) {
            next->MoveContents(shift);
        }
    }
}

// Unlinks the line without deleting it and closes the gap. With line origins at y 0, 100 and 200,
// removing the second gives the shift 0 - 100 = -100, so the third moves to 100. Removing the
// first also gives -100, taken from the distance to its successor.
void CTextBaustein::RemoveLine(CZeile* line) {
    CBausteinList& list = GetChildren();
    POSITION pos = line != nullptr ? list.Find(line) : nullptr;
    if (pos == nullptr) {
        return;
    }
    // Both neighbours are looked up while the line is still in the list; afterwards GetPrevLine
    // would answer with the last line and GetNextLine with the first.
    CZeile* prev = GetPrevLine(line);
    CZeile* next = GetNextLine(line);
    CFloatVect shift(0, 0);
    if (prev != nullptr) {
        shift = prev->GetOrigin() - line->GetOrigin();
    } else if (next != nullptr) {
        shift = line->GetOrigin() - next->GetOrigin();
    }
    // The successor's position is taken before RemoveAt, because pos is no longer valid after it.
    POSITION after = pos;
    list.GetNextBaustein(after);
    list.RemoveAt(pos);
    while (after != nullptr) {
        if (auto* l = dynamic_cast<CZeile*>(list.GetNextBaustein(after))) {
            l->MoveContents(shift);
        }
    }
}

CZeile* CTextBaustein::FindLineOfLetter(const CBaustein* letter) const {
    for (CZeile* line = GetFirstLine(); line != nullptr; line = GetNextLine(line)) {
        // An index of zero or below counts as not being in this line.
        if (line->GetLetterIndex(letter) > 0) {
            return line;
        }
    }
    return nullptr;
}

CZeile* CTextBaustein::FindLineById(int id) const {
    for (CZeile* line = GetFirstLine(); line != nullptr; line = GetNextLine(line)) {
        if (line->GetId() == id) {
            return line;
        }
    }
    return nullptr;
}

// Moves the second line into a text block of its own. Null means either that there was no second
// line or that it was empty and has been deleted, so the text can have changed even then. Lines
// after it keep their places, unlike in RemoveLine. The new text is put in no list here; that is
// left to the caller.
CTextBaustein* CTextBaustein::SplitOffSecondLine() {
    CZeile* first = GetFirstLine();
    CZeile* second = first != nullptr ? GetNextLine(first) : nullptr;
    if (second == nullptr) {
        return nullptr;
    }
    GetChildren().RemoveAt(GetChildren().Find(second));
    if (second->IsEmpty()) {
        delete second;
        return nullptr;
    }
    auto* text = new CTextBaustein;
    text->GetChildren().AddTail(second);
    second->SetOwner(text);
    // The line's own origin becomes its reference point, and the text then copies it, so that both
    // turn and scale about the same point.
    second->SetRefPoint(second->GetOrigin());
    text->SetOriginRaw(second->GetOrigin());
    text->m_RefPoint = second->GetRefPoint();
    text->m_dScaleX = m_dScaleX;
    text->m_dScaleY = m_dScaleY;
    text->m_dAngle = m_dAngle;
    text->m_dSlant = m_dSlant;
    // The line comes first, because the text's extents are built from the boxes of its lines.
    second->RecalcLineExtents();
    text->RecalcTextExtents();
    return text;
}

void CTextBaustein::RemoveForeignChildren(CBausteinList* stitchOrder) {
    for (CZeile* line = GetFirstLine(); line != nullptr; line = GetNextLine(line)) {
        line->RemoveForeignChildren(stitchOrder);
    }
}

// A null letter asks for the first one of the text. At the end of a line the search goes on in the
// next line that is not empty; a letter found in no line yields null.
CBaustein* CTextBaustein::GetNextLetterInText(const CBaustein* letter, bool skip) const {
    CZeile* line = letter != nullptr ? FindLineOfLetter(letter) : nullptr;
    if (letter != nullptr && line != nullptr) {
        if (CBaustein* next = line->GetNextLetter(letter, skip)) {
            return next;
        }
        line = GetNextLine(line);
    } else if (letter != nullptr) {
        return nullptr;
    } else {
        line = GetFirstLine();
    }
    for (; line != nullptr; line = GetNextLine(line)) {
        if (!line->IsEmpty()) {
            return line->GetNextLetter(nullptr, skip);
        }
    }
    return nullptr;
}

// The index is 0-based and runs on across the lines: with lines of three and two letters, index 3
// is the first letter of the second line. A negative or too large index yields null.
CBaustein* CTextBaustein::GetLetterAt(int index) const {
    int i = 0;
    for (CZeile* line = GetFirstLine(); line != nullptr; line = GetNextLine(line)) {
        for (CBaustein* c = line->GetNextLetter(nullptr, true); c != nullptr;
             c = line->GetNextLetter(c, true)) {
            if (i++ == index) {
                return c;
            }
        }
    }
    return nullptr;
}

// Looks at the first line only, so an empty first line yields null even when later lines hold
// letters.
CBuchstabe* CTextBaustein::GetFirstLetter() const {
    CZeile* line = GetFirstLine();
    return line != nullptr ? dynamic_cast<CBuchstabe*>(line->GetFirstBaustein()) : nullptr;
}

CBaustein* CTextBaustein::GetAttachedLetter(const CBaustein* letter) const {
    if (letter == nullptr || letter->TestLetterFlags()) {
        return nullptr;
    }
    CZeile* line = FindLineOfLetter(letter);
    return line != nullptr ? line->GetAttachedAfter(letter) : nullptr;
}

// The first letter speaks for the whole text, which works because SetAlignment gives all letters
// the same code.
int CTextBaustein::GetAlignment() const {
    const CBuchstabe* first = GetFirstLetter();
    return first != nullptr ? first->GetLayoutMode() : 0;
}

// Only stores the code, also in letters that stepping with skip would pass over, since it walks
// the children directly. Nothing moves until the text is laid out again.
void CTextBaustein::SetAlignment(int code) {
    for (CZeile* line = GetFirstLine(); line != nullptr; line = GetNextLine(line)) {
        for (POSITION pos = line->GetChildren().GetHeadPosition(); pos != nullptr;) {
            if (auto* letter = dynamic_cast<CBuchstabe*>(line->GetChildren().GetNextBaustein(pos))) {
                letter->m_nLayoutMode = WORD(code);
            }
        }
    }
}

bool CTextBaustein::HasLetterWith(bool askAlways) const {
    for (CZeile* line = GetFirstLine(); line != nullptr; line = GetNextLine(line)) {
        if (line->HasLetterWith(askAlways)) {
            return true;
        }
    }
    return false;
}

// The lines' boxes must be up to date before this runs. A text without lines gets a zero box and a
// frame whose corners all lie on the origin.
void CTextBaustein::RecalcTextExtents() {
    CZeile* first = GetFirstLine();
    if (first == nullptr) {
        SetBox(CFloatVect(0, 0), CFloatVect(0, 0));
        for (CFloatVect& corner : m_Frame) {
            corner = m_Origin;
        }
        return;
    }
    CRect box;
    CRect cell;
    bool any = false;
    for (CZeile* line = first; line != nullptr; line = GetNextLine(line)) {
        const CFloatVect o = line->GetOrigin();
        // Line boxes are relative to their line's origin, so it is added before boxes of different
        // lines can be united.
        CRect b(RoundToInt(line->GetBoxMin().x + o.x), RoundToInt(line->GetBoxMin().y + o.y),
                RoundToInt(line->GetBoxMax().x + o.x), RoundToInt(line->GetBoxMax().y + o.y));
        const CRect c = line->GetCellRect();
        // The first line is taken over as it is, so that the starting values of both rectangles
        // never enter the union.
        if (!any) {
            box = b;
            cell = c;
            any = true;
        } else {
            box.UnionRect(box, b);
            cell.UnionRect(cell, c);
        }
    }
    const CFloatVect origin = Gerundet(m_Origin);
    // Back to coordinates relative to the text: a right edge at 140 with the text origin at 100 is
    // stored as 40.
    box.OffsetRect(-int(origin.x), -int(origin.y));
    SetBox(CFloatVect(box.left, box.top), CFloatVect(box.right, box.bottom));
    CTransformFrame frame;
    frame.P[0] = CFloatVect(cell.left, cell.top);
    frame.P[1] = CFloatVect(cell.right, cell.top);
    frame.P[2] = CFloatVect(cell.right, cell.bottom);
    frame.P[3] = CFloatVect(cell.left, cell.bottom);
    // The cell rectangle is not made relative to the origin; its corners are transformed about the
    // reference point where they lie, so the frame can be turned or slanted while the box stays
    // upright.
    frame.R = m_RefPoint;
    CTransform2D m;
    GetTransform(m);
    frame.Transform(&m);
    for (int i = 0; i < 4; ++i) {
        m_Frame[i] = frame.P[i];
    }
}
