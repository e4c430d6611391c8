/*
 * Derives the extent of the design page from its template cells, or from its blocks where the
 * cells give no area, and answers for a block's cell and a cell's line count.
 */
#include "document/EditDoc.h"

#include <algorithm>

CRect CEdit_Doc::GetGesamtRect() const {
    CRect seite(0, 0, 0, 0);
    for (int i = 0; i < GetFeldAnzahl(); ++i) {
        CRect zelle = GetZellenRechteck(i);
        zelle.NormalizeRect();
        if (seite.IsRectEmpty()) {
            seite = zelle;
        } else {
            seite.UnionRect(&seite, &zelle);
        }
    }
    if (seite.IsRectEmpty()) {
        // A design without template cells spans its blocks.
        // (the list reads its blocks' boxes without recalculating them)
        const_cast<CBausteinList&>(m_Bausteine).GetBoundRect(seite, false);
        seite.NormalizeRect();
    }
    return seite;
}

// Cells are numbered like the top-level blocks, so a block inside a group gets its group's cell. A
// block not found gives an empty rectangle.
CRect CEdit_Doc::GetFeldRectOf(CBaustein* block) const {
    CBaustein* zelle = m_Bausteine.FindTopLevel(block);
    const int index = zelle != nullptr ? m_Bausteine.IndexOf(zelle) : -1;
    return index < 0 ? CRect(0, 0, 0, 0) : GetZellenRechteck(index);
}

int CEdit_Doc::GetZeilenProZelle() const {
    const CSchablonenPara* para = m_pSchablone.get();
    if (para == nullptr) {
        return 1;
    }
    int zeilen = 0;
    const int felder = std::min(para->m_nFelder, int(CSchablonenPara::kMaxFelder));
    // Negative line counts add nothing: fields of 2, -1 and 3 lines give 5.
    for (int i = 0; i < felder; ++i) {
        zeilen += std::max(para->m_Felder[size_t(i)].zeilen, 0);
    }
    return std::max(zeilen, 1);
}
