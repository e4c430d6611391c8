#pragma once
// The "Köpfe" column of the head-selection lists: each cell holds one
// character per head ('1' on) and shows one box per head, head 64 leftmost
// and head 1 rightmost; a click on a box toggles its head, and the header
// item carries a scale every fifth head.

#include "controls/ListCellHandler.h"

class CKoepfeHeaderCtrl : public CListCellHandler {
    DECLARE_DYNAMIC(CKoepfeHeaderCtrl)
public:
    static constexpr int kKoepfe = 64;
    // Room left of the boxes in a cell or header item.
    static constexpr int kRand = 12;

    // Left edge of head n's box (1 to the head count) in a cell that starts
    // at `left` and is `breite` wide.
    int KastenX(int left, int breite, int kopf) const;
    // The spacing of the boxes; a box is two pixels narrower.
    int Abstand(int breite) const { return (breite - kRand) / m_nKoepfe; }

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    // Toggles the head whose box holds the click's x; the height is not
    // tested.
    BOOL EditCell(const CRect& rect, CPoint point, CString& text) override;
    void DrawCell(CDC* pDC, const CRect& rect, const CString& text) override;

    int m_nKoepfe = kKoepfe;
};
