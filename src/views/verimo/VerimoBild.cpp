/*
 * Builds a ready-to-draw realistic picture for a device context. The clip box gives the area, the
 * view's settings give line width and light, and the context's own mapping is copied into the
 * renderer. The caller then draws through GetAusgabe and puts the result on the device with
 * AufGeraet.
 */
#include "views/verimo/VerimoBild.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/gdi/DC.h"
#include "views/verimo/VerimoAusgabe.h"

namespace {

constexpr int kFarben = 104;
// The line width is kept in thousandths of a millimetre; the design in 0.1 mm.
constexpr double kTausendstelProEinheit = 100.0;
constexpr unsigned char kErsteFarbe = 1;
constexpr unsigned short kEinBand = 1;

class CVerimoBild : public CSchabloneView::IVerimoBild {
public:
    // The first colour of the table doubles as the repeat colour, so the table must not be empty.
    CVerimoBild(unsigned long* farben, short helligkeit) : m_Ausgabe(farben, helligkeit, 0, 0, farben[0]) {}
    CRealistischeAusgabe* GetAusgabe() override { return &m_Ausgabe; }
    void AufGeraet(CDC* dc) override { m_Ausgabe.SetToDevice(dc->GetSafeHdc(), kEinBand, 0); }
    CVerimoAusgabe& Ausgabe() { return m_Ausgabe; }

private:
    CVerimoAusgabe m_Ausgabe;
};

}  // namespace

std::unique_ptr<CSchabloneView::IVerimoBild> ErzeugeVerimoBild(CDC* dc, const CSchabloneView::VerimoWerte& werte,
                                                              const COLORREF* farben) {
    if (dc == nullptr || farben == nullptr) {
        return nullptr;
    }
    // The caller's array must hold at least 104 entries. They are copied one by one because the
    // renderer takes unsigned long, which need not be the same type as COLORREF.
    std::array<unsigned long, kFarben> tabelle{};
    std::copy(farben, farben + kFarben, tabelle.begin());
    auto bild = std::make_unique<CVerimoBild>(tabelle.data(), short(werte.helligkeit));
    // The clip box in device pixels is the picture's area.
    CRect clip;
    dc->GetClipBox(&clip);
    dc->LPtoDP(&clip);
    // Mapping to device pixels can swap the edges when an axis runs backwards; the width and
    // height used below need them in order.
    clip.NormalizeRect();
    // The line width in design units, then in pixels (at least one).
    CSize breite(int(std::lround(werte.strichdicke / kTausendstelProEinheit)), 0);
    dc->LPtoDP(&breite);
    // The sign only reflects the axis direction. A strichdicke of 400 gives 4 design units before
    // mapping; 40 rounds to 0 and still draws one pixel wide.
    const unsigned short stift = (unsigned short)std::max(1, std::abs(int(breite.cx)));
    CVerimoAusgabe& a = bild->Ausgabe();
    // An empty clip box still yields a picture of 1 x 1 pixel, and the origin is never negative,
    // as the parameters are unsigned.
    a.Init((unsigned long)std::max(0L, long(clip.left)), (unsigned long)std::max(0L, long(clip.top)),
           (unsigned long)std::max(1, clip.Width()), (unsigned long)std::max(1, clip.Height()), stift,
           short(werte.winkel), werte.beleuchtung);
    a.SetPalette(dc);
    a.SetScaling(dc->GetViewportOrg(), dc->GetViewportExt(), dc->GetWindowOrg(), dc->GetWindowExt());
    a.ClearDIBs();
    a.SetFarbIndex(kErsteFarbe);
    return bild;
}
