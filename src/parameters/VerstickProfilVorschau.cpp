/*
 * Draws a small picture of a profile into a rectangle of the caller's device context by mapping
 * the editor's coordinates onto it. DrawPreview saves the context, fills and clips the rectangle,
 * sets the mapping, draws its polylines through ZeichneLinie and restores the context. Later lines
 * cover earlier ones.
 */
#include <iterator>

#include "parameters/VerstickProfil.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Pen.h"

namespace {

// The editor area (600 x 500) with a margin, y up from the bottom-left.
constexpr int kFensterBreite = 630;
constexpr int kFensterHoehe = 510;
// The window is 630 - 600 = 30 wider and 510 - 500 = 10 higher than the editor area; half of each
// goes to either side.
constexpr int kUrsprungX = -15;
constexpr int kUrsprungY = -5;

constexpr COLORREF kGrau = RGB(127, 127, 127);
constexpr COLORREF kSchwarz = RGB(0, 0, 0);
constexpr COLORREF kRot = RGB(255, 0, 0);
constexpr COLORREF kDunkelgrau = RGB(64, 64, 64);
constexpr COLORREF kHellrot = RGB(255, 64, 64);

void ZeichneLinie(CDC* dc, const CVerstickPunktArray& punkte, COLORREF farbe) {
    if (punkte.GetSize() == 0) {
        return;
    }
    // Width 0 draws one pixel wide under any mapping. The old pen must be selected again before
    // this one is destroyed.
    CPen pen(PS_SOLID, 0, farbe);
    CPen* alt = dc->SelectObject(&pen);
    dc->Polyline(punkte.GetData(), int(punkte.GetSize()));
    dc->SelectObject(alt);
}

}  // namespace

BOOL CVerstickProfil::DrawPreview(CDC* pDC, const CRect& rect) const {
    const int gespeichert = pDC->SaveDC();
    CBrush grund(pDC->GetBkColor());
    // Filling and clipping take the rectangle in the caller's units, so both must come before the
    // mapping changes.
    pDC->FillRect(&rect, &grund);
    pDC->IntersectClipRect(&rect);
    pDC->SetMapMode(MM_ANISOTROPIC);
    // The negative extent makes y grow upwards.
    pDC->SetWindowExt(kFensterBreite, -kFensterHoehe);
    pDC->SetViewportExt(rect.Width(), rect.Height());
    pDC->SetViewportOrg(rect.left, rect.bottom);
    pDC->SetWindowOrg(kUrsprungX, kUrsprungY);
    if (Nummer > 0) {
        CVerstickPunktArray punkte;
        SetDefault(punkte);
        ZeichneLinie(pDC, punkte, kGrau);
        // Separate objects read the two stored profiles, so this one keeps
        // its own kind and number.
        CVerstickProfil(false, Nummer).Load(punkte);
        ZeichneLinie(pDC, punkte, kSchwarz);
        CVerstickProfil(true, Nummer).Load(punkte);
        ZeichneLinie(pDC, punkte, kRot);
    } else {
        CVerstickPunktArray strich;
        strich.Add(CPoint(50, 250));
        strich.Add(CPoint(150, 250));
        ZeichneLinie(pDC, strich, kDunkelgrau);
        const CPoint zeichen[] = {{600, 0}, {550, 100}, {550, 10}, {600, 100}, {600, 10}, {600, 0}};
        CVerstickPunktArray kreuz;
        for (const CPoint& p : zeichen) {
            kreuz.Add(p);
        }
        ZeichneLinie(pDC, kreuz, kHellrot);
    }
    pDC->RestoreDC(gespeichert);
    return TRUE;
}
