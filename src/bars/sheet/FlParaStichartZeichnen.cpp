// The owner-drawn controls of the page "Stichart": the edge and division
// kind combos show one picture cell per kind, "Erweitert" a preview of the
// regular edge sequence.

#include <cstdlib>

#include "bars/sheet/FlParaStichart.h"
#include "bars/sheet/FlaechenParaDlg.h"
#include "bars/sheet/FlaechenParaIds.h"
#include "geometry/DoubleArray.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/OwnerDrawTypes.h"
#include "platform/gdi/Pen.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/Messages.h"
#include "platform/ui/controls/ControlStyles.h"
#include "plenmora/records/NumberLists.h"

namespace {

constexpr COLORREF kGrund = RGB(192, 192, 192);
constexpr COLORREF kOberkante = RGB(128, 0, 0);
constexpr COLORREF kGrundlinie = RGB(128, 128, 128);
constexpr COLORREF kZacken = RGB(0, 0, 255);
constexpr int kBildRand = 2;       // picture cell inside the item
constexpr int kArtFokusRand = 1;
constexpr int kFolgeRand = 4;      // preview inside the button
constexpr int kFolgeFokusRand = 3;

// The picture cell of a division kind: the combo's own item order.
int TeilungsZelle(int art) {
    // The cells follow the list order 0, 1, 5, 2, 3, 4, so kind 5 has cell 2 and kind 2 has cell
    // 3. The mixed kind 6 and any unknown number get cell 6.
    switch (art) {
    case 0: return 0;
    case 1: return 1;
    case 5: return 2;
    case 2: return 3;
    case 3: return 4;
    case 4: return 5;
    default: return 6;
    }
}

int RandZelle(int art) {
    // Kinds 0 to 6 are their own cell numbers; the mixed kind 11 uses cell 7, right after them.
    return art == CFlParaStichart::kRandArtGemischt ? 7 : art;
}

}  // namespace

// Picks out WM_DRAWITEM, where wParam is the control id and lParam points to the drawing data.
// TRUE reports the item as drawn; controls that ZeichneEintrag declines go on to the base class.
LRESULT CFlParaStichart::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DRAWITEM && lParam != 0 &&
        ZeichneEintrag(int(wParam), *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam))) {
        return TRUE;
    }
    return CFlParaSeite::WindowProc(message, wParam, lParam);
}

bool CFlParaStichart::ZeichneEintrag(int id, const DRAWITEMSTRUCT& dis) {
    if (dis.hDC == nullptr) {
        return false;
    }
    if (id == st::kErweitert) {
        ZeichneRandfolge(dis);
        return true;
    }
    if (id != st::kRandArt && id != st::kTeilung) {
        return false;
    }
    int art = -1;
    // itemID is unsigned, and an empty selection field arrives as 0xFFFFFFFF, which the cast turns
    // into -1. Otherwise the number in the item's text picks the picture, not its position.
    if (int(dis.itemID) >= 0) {
        CString text;
        Combo(id).GetLBText(int(dis.itemID), text);
        art = std::atoi(text);
    }
    if (art < 0) {
        // An empty selection field: only the ground.
        CDC::FromHandle(dis.hDC)->FillSolidRect(&dis.rcItem, kGrund);
        return true;
    }
    if (id == st::kRandArt) {
        ZeichneArtEintrag(dis, IDB_FLPARA_RANDARTEN, RandZelle(art));
    } else {
        ZeichneArtEintrag(dis, IDB_FLPARA_TEILUNGEN, TeilungsZelle(art));
    }
    return true;
}

void CFlParaStichart::ZeichneArtEintrag(const DRAWITEMSTRUCT& dis, UINT bitmap, int zelle) {
    CDC* dc = CDC::FromHandle(dis.hDC);
    const CRect item(dis.rcItem);
    CRect fokus(item);
    fokus.DeflateRect(kArtFokusRand, kArtFokusRand);
    // A pure focus change skips this repaint and reaches only the focus rectangle below.
    if ((dis.itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) != 0) {
        dc->FillSolidRect(&item, kGrund);
        CRect kante(item);
        const bool gewaehlt = (dis.itemState & ODS_SELECTED) != 0;
        dc->DrawEdge(&kante, gewaehlt ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);
        CBitmap streifen;
        // The strip holds the cells side by side, so cell 2 starts two cell widths from the left.
        // If the bitmap or the memory DC cannot be made, the item keeps its ground and edge
        // without a picture.
        streifen.Attach(::LoadBitmap(gdi::ModuleHandle(gdi::kProgramModule), MAKEINTRESOURCE(bitmap)));
        CDC speicher;
        if (HBITMAP(streifen) != nullptr && speicher.CreateCompatibleDC(dc)) {
            CBitmap* alt = speicher.SelectObject(&streifen);
            dc->BitBlt(item.left + kBildRand, item.top + kBildRand, kArtBildBreite, kArtBildHoehe, &speicher,
                       zelle * kArtBildBreite, 0, SRCCOPY);
            // A bitmap still selected into a DC cannot be deleted, so the old one goes back before
            // streifen is destroyed.
            speicher.SelectObject(alt);
        }
    }
    if ((dis.itemState & ODS_FOCUS) != 0) {
        dc->DrawFocusRect(&fokus);
    }
}

void CFlParaStichart::ZeichneRandfolge(const DRAWITEMSTRUCT& dis) {
    CDC* dc = CDC::FromHandle(dis.hDC);
    const CRect knopf(dis.rcItem);
    CRect fokus(knopf);
    fokus.DeflateRect(kFolgeFokusRand, kFolgeFokusRand);
    // DrawFocusRect inverts the pixels, so the same call shows the frame when the focus arrives
    // and removes it when the focus leaves.
    if (dis.itemAction == ODA_FOCUS) {
        dc->DrawFocusRect(&fokus);
        return;
    }
    dc->FillSolidRect(&knopf, kGrund);
    CRect kante(knopf);
    dc->DrawEdge(&kante, (dis.itemState & ODS_SELECTED) != 0 ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    if ((dis.itemState & ODS_DISABLED) == 0) {
        CDoubleArray werte;
        ParseDoubleList(m_strFransenReihe, werte);
        CRect r(knopf);
        r.DeflateRect(kFolgeRand, kFolgeRand);
        const int w = r.Width();
        const int h = r.Height();
        const int n = int(werte.GetSize());
        CPen oben(PS_SOLID, 1, kOberkante);
        CPen grund(PS_SOLID, 1, kGrundlinie);
        CPen zacken(PS_SOLID, 1, kZacken);
        CPen* alt = dc->SelectObject(&oben);
        dc->MoveTo(r.left, r.top);
        dc->LineTo(r.right, r.top);
        dc->SelectObject(&grund);
        dc->MoveTo(r.left, r.bottom - h / 4);
        dc->LineTo(r.right, r.bottom - h / 4);
        dc->SelectObject(&zacken);
        dc->MoveTo(r.left, r.bottom);
        // Each value makes one tooth. With a width of 100 and two values the peaks lie at 25 and
        // 75, the feet at 50 and 100. With a height of 40 the base line is 10 above the bottom; a
        // value of 1 rises 30 more to the upper line, and 0 ends on the base line. An empty series
        // skips the loop and with it the division by n.
        for (int i = 0; i < n; ++i) {
            dc->LineTo(r.left + ((2 * i + 1) * w) / (2 * n), r.bottom - h / 4 - int((3 * h / 4) * werte[i]));
            dc->LineTo(r.left + ((i + 1) * w) / n, r.bottom);
        }
        // The old pen must be back in the DC before the three local pens are destroyed.
        dc->SelectObject(alt);
    }
    if ((dis.itemState & ODS_FOCUS) != 0) {
        dc->DrawFocusRect(&fokus);
    }
}
