/*
 * Paints the design into an owner-drawn button: the background colour first, then the design
 * itself with the palette the dialog has filled in.
 */
#include "kalvo/farbdlg/MusterVorschauKnopf.h"

#include "kalvo/Kalvo.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Mapping.h"

void CMusterVorschau::DrawItem(LPDRAWITEMSTRUCT d) {
    CDC* dc = CDC::FromHandle(d->hDC);
    if (dc == nullptr || m_pMuster == nullptr || (d->itemAction & ODA_DRAWENTIRE) == 0) {
        return;
    }
    const int gespeichert = dc->SaveDC();
    CRect ziel(d->rcItem);
    ziel.DeflateRect(1, 1);
    dc->FillSolidRect(&ziel, COLORREF(m_palette[0]));
    // The design draws in tenths of millimetres.
    dc->SetMapMode(MM_LOMETRIC);
    // The fill above works in pixels and Paint in logical units, so the rectangle is converted
    // after the mapping mode is set.
    dc->DPtoLP(&ziel);
    CDC* vorher = m_pMuster->SetDC(dc);
    m_pMuster->SetPalette(m_palette.data());
    m_pMuster->Paint(ziel, 0.0, m_pMuster->GetMusterRect(), 0, 2, 0, nullptr, 0, 1, 1, CPoint(0, 0),
                     CRect(0, 0, 0, 0), nullptr);
    m_pMuster->SetDC(vorher);
    dc->RestoreDC(gespeichert);
}
