/*
 * Draws and edits a list column in which a string of '1' and '0' characters appears as a row of
 * small boxes. KastenX and Abstand hold the whole geometry, and the cell drawing, the header scale
 * and the click test go through them, so a box is hit where it is drawn. The character at index i
 * belongs to head i + 1, while the boxes run from right to left. EditCell changes just the text it
 * is given; DrawCell paints whatever text it receives.
 */
#include "dialogs/kopfselektion/KoepfeHeaderCtrl.h"

#include <algorithm>
#include <cstdio>

#include "platform/gdi/Brush.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/OwnerDrawTypes.h"
#include "platform/gdi/Pen.h"

IMPLEMENT_DYNAMIC(CKoepfeHeaderCtrl, CListCellHandler)

namespace {

constexpr COLORREF kSchwarz = RGB(0, 0, 0);
constexpr COLORREF kWeiss = RGB(255, 255, 255);
constexpr COLORREF kEin = RGB(0, 255, 0);
constexpr COLORREF kAus = RGB(128, 128, 128);
// Boxes and ticks keep two pixels off the top and bottom edges.
constexpr int kInnen = 2;
constexpr int kSkalaSchritt = 5;
constexpr int kZahlBreite = 20;
constexpr int kTitelEinzug = 4;
constexpr int kTitelMax = 256;

}  // namespace

// Multiplying before dividing spreads the leftover pixels over the row instead of leaving them at
// the right edge. In a cell 332 wide, 320 pixels are usable: head 64 starts at left + 12, head 1
// at left + 12 + 63 * 320 / 64 = left + 327.
int CKoepfeHeaderCtrl::KastenX(int left, int breite, int kopf) const {
    const int nutzbar = breite - kRand;
    return left + kRand + ((m_nKoepfe - kopf) * nutzbar) / m_nKoepfe;
}

BOOL CKoepfeHeaderCtrl::EditCell(const CRect& rect, CPoint point, CString& text) {
    const int kastenBreite = Abstand(rect.Width()) - 2;
    const int anzahl = std::min(text.GetLength(), m_nKoepfe);
    for (int i = 0; i < anzahl; ++i) {
        const int x = KastenX(rect.left, rect.Width(), i + 1);
        // Both edges count as a hit. Neighbouring boxes start at least Abstand apart, two pixels
        // more than the width used here, so no x can match two heads. In a column too narrow for
        // boxes the width is negative and no click matches.
        if (point.x >= x && point.x <= x + kastenBreite) {
            text.SetAt(i, text[i] == '1' ? '0' : '1');
            return TRUE;
        }
    }
    return FALSE;
}

void CKoepfeHeaderCtrl::DrawCell(CDC* pDC, const CRect& rect, const CString& text) {
    const int gespeichert = pDC->SaveDC();
    CPen schwarz(PS_SOLID, 1, kSchwarz);
    CBrush weiss(kWeiss);
    pDC->SelectObject(&schwarz);
    pDC->SelectObject(&weiss);
    pDC->Rectangle(&rect);
    const int kastenBreite = Abstand(rect.Width()) - 2;
    const int anzahl = std::min(text.GetLength(), m_nKoepfe);
    CBrush ein(kEin);
    CBrush aus(kAus);
    for (int i = 0; i < anzahl; ++i) {
        const int x = KastenX(rect.left, rect.Width(), i + 1);
        pDC->SelectObject(text[i] == '1' ? &ein : &aus);
        pDC->Rectangle(x, rect.top + kInnen, x + kastenBreite, rect.bottom - kInnen);
    }
    // The pen and brushes selected above are locals, so the DC must get its old objects back
    // before they are destroyed at the end of the function.
    pDC->RestoreDC(gespeichert);
}

void CKoepfeHeaderCtrl::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
    if (lpDrawItemStruct == nullptr) {
        return;
    }
    CDC* dc = CDC::FromHandle(lpDrawItemStruct->hDC);
    CRect rect(lpDrawItemStruct->rcItem);
    // The extra byte stays zero, so the title is terminated even if the header fills all 256
    // characters.
    char titel[kTitelMax + 1] = {};
    HDITEM item{};
    item.mask = HDI_TEXT;
    item.pszText = titel;
    item.cchTextMax = kTitelMax;
    SendMessage(HDM_GETITEM, WPARAM(lpDrawItemStruct->itemID), reinterpret_cast<LPARAM>(&item));
    dc->DrawFrameControl(&rect, DFC_BUTTON, DFCS_BUTTONPUSH);

    const int gespeichert = dc->SaveDC();
    CPen schwarz(PS_SOLID, 1, kSchwarz);
    dc->SelectObject(&schwarz);
    dc->SetBkMode(TRANSPARENT);
    const int kastenBreite = Abstand(rect.Width()) - 2;
    // With 64 heads the marks run from 5 to 60, because 60 + 5 still fits within 65. Each is a
    // line one pixel wide at the middle of its head's box, with the number right-aligned to its
    // left.
    for (int kopf = kSkalaSchritt; kopf + kSkalaSchritt <= m_nKoepfe + 1; kopf += kSkalaSchritt) {
        const int mitte = KastenX(rect.left, rect.Width(), kopf) + kastenBreite / 2;
        dc->Rectangle(mitte, rect.top + kInnen, mitte + 1, rect.bottom - kInnen);
        char zahl[8];
        std::snprintf(zahl, sizeof(zahl), "%d", kopf);
        CRect feld(mitte - kZahlBreite, rect.top, mitte - 2, rect.bottom);
        dc->DrawText(zahl, -1, &feld, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    }
    CRect titelFeld = rect;
    titelFeld.left += kTitelEinzug;
    dc->DrawText(titel, -1, &titelFeld, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    dc->RestoreDC(gespeichert);
}
