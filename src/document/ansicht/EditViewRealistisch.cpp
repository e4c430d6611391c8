// The design rendered realistically for the picture export: the display
// library's renderer draws the stitch order with the "Verimo" settings of
// the profile into the export's device.

#include <cmath>

#include "document/EditDoc.h"
#include "document/ansicht/EditView.h"
#include "document/ansicht/RealistischerRenderer.h"
#include "model/BitteWartenDlg.h"
#include "model/DarstellungsKontext.h"
#include "model/EingabeKontext.h"
#include "model/blocks/Baustein.h"
#include "platform/core/Profile.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Mapping.h"

namespace {

// Shared by all design views. While it is null, RenderDIB returns without drawing.
RealistischerRendererFabrik g_RendererFabrik = nullptr;

constexpr const char* kVerimo = "Verimo";
// The renderer's colours: 100 needles from 0, 4 more from 200.
constexpr int kNadelFarben = 100;
constexpr int kZusatzFarben = 4;
constexpr int kErsteZusatzFarbe = 200;
// The realistic pass: realistic drawing (0x1000000), filled display (0x80),
// drawn (0x1).
constexpr DWORD kRealistischeFlags = 0x1000081;
// The largest 32-bit value, used both as a hiding threshold and as the last stitch to draw, so
// that neither limit takes effect.
constexpr int32_t kNieAusblenden = 0x7FFFFFFF;
// The stitch count that stands for a design of none.
constexpr int kVorgabeGesamt = 1000;

// Wait dialogs stay away while the blocks are drawn.
struct WartenUnterdrueckt {
    WartenUnterdrueckt() : m_aktiv(CBitteWartenDlg::BeginSuppress()) {}
    // EndSuppress runs only when BeginSuppress answered nonzero, which keeps the calls paired on
    // every way out of the scope.
    ~WartenUnterdrueckt() {
        if (m_aktiv) {
            CBitteWartenDlg::EndSuppress();
        }
    }
    BOOL m_aktiv;
};

}  // namespace

void CEdit_View::SetRealistischerRendererFabrik(RealistischerRendererFabrik fabrik) {
    g_RendererFabrik = fabrik;
}

// Collects colours and profile settings, has the factory make a renderer, draws the stitch order
// through a display context that points to it, and finally puts the result on the device. If
// anything needed is absent, it returns silently and the device keeps its content.
void CEdit_View::RenderDIB(CDC* dc, POINT viewportOrg, SIZE viewportExt, POINT windowOrg,
                           SIZE windowExt) {
    CEdit_Doc* doc = GetEditDoc();
    CBausteinList* liste = GetStickreihenfolge();
    // The window width is also tested because the thread width is divided by it below.
    if (dc == nullptr || doc == nullptr || liste == nullptr || liste->IsEmpty() ||
        g_RendererFabrik == nullptr || windowExt.cx == 0) {
        return;
    }
    unsigned long farben[kNadelFarben + kZusatzFarben] = {};
    COLORREF gelesen[kNadelFarben + kZusatzFarben] = {};
    doc->GetFarben(gelesen, 0, kNadelFarben);
    // The extra colours follow the needles without a gap: colour 200 lands at index 100 and colour
    // 203 at index 103.
    doc->GetFarben(gelesen + kNadelFarben, kErsteZusatzFarbe, kZusatzFarben);
    for (int i = 0; i < kNadelFarben + kZusatzFarben; ++i) {
        farben[i] = gelesen[i];
    }
    const int dicke = GetProfileInt(kVerimo, "Strichdicke", 100);  // micrometres
    const int helligkeit = GetProfileInt(kVerimo, "Helligkeit", 100);
    const int lichtWinkel = GetProfileInt(kVerimo, "BeleuchtungWinkel", 90);
    const int beleuchtung = GetProfileInt(kVerimo, "BeleuchtungEin", 0);
    const int ausblenden = GetProfileInt(kVerimo, "AublendenAktiv", 1);
    const int ausblendenAb = GetProfileInt(kVerimo, "AublendenAb", 127);
    // The thread's width in pixels: the device length of the width in
    // thousandths of a millimetre as design units, over 100, rounded.
    const long laenge = std::lround(double(dicke) * viewportExt.cx / windowExt.cx);
    // With 100 micrometres, a viewport of 2000 and a window of 1000, the length is 200 and the
    // width (200 + 50) / 100 = 2 pixels. Lengths below 50 give 0. The absolute value covers
    // mirrored extents, which make the length negative.
    const int breite = int((std::labs(laenge) + 50) / 100);

    CRect clip;
    {
        // GetClipBox answers in logical units. With MM_TEXT and both origins at zero these are
        // device pixels; RestoreDC then brings back the export's mapping, which the drawing below
        // needs.
        const int gespeichert = dc->SaveDC();
        dc->SetMapMode(MM_TEXT);
        dc->SetWindowOrg(0, 0);
        dc->SetViewportOrg(0, 0);
        dc->GetClipBox(&clip);
        dc->RestoreDC(gespeichert);
    }
    std::unique_ptr<CRealistischerRenderer> renderer =
        g_RendererFabrik(farben, short(helligkeit), 0, 1, 0);
    if (!renderer) {
        return;
    }
    renderer->Init(clip.left, clip.top, clip.Width(), clip.Height(),
                   static_cast<unsigned short>(breite), short(lichtWinkel), beleuchtung);
    renderer->SetPalette(dc);
    renderer->SetScaling(viewportOrg, viewportExt, windowOrg, windowExt);
    renderer->ClearDIBs();
    renderer->SetFarbIndex(1);

    CDarstellungsKontext kontext;
    kontext.m_dwFlags = kRealistischeFlags;
    kontext.m_bFadenschneidenAusblenden = 1;
    // With hiding switched off in the profile, the threshold is the one no stitch count exceeds.
    kontext.m_nSticheAusblendenAb = ausblenden != 0 ? ausblendenAb : kNieAusblenden;
    kontext.m_nMaximalerStich = kNieAusblenden;
    const int gesamt = liste->WalkToBlock(nullptr, nullptr, false);
    kontext.m_nGesamt = gesamt != 0 ? gesamt : kVorgabeGesamt;
    // The context only borrows the renderer, which the unique_ptr keeps owning.
    kontext.m_pVerimo = renderer.get();
    // Needles and stitch visibility follow what this view shows; without an input context the
    // display context keeps its own defaults.
    if (CEingabeKontext* eingabe = GetEingabeKontext()) {
        kontext.m_Nadeln = eingabe->m_Nadeln;
        kontext.m_bNormaleSticheSichtbar = eingabe->m_bNormaleSticheSichtbar;
        kontext.m_bKoordinatenAlleNadeln = eingabe->m_bKoordinatenAlleNadeln;
        kontext.m_bLaserSticheSichtbar = eingabe->m_bLaserSticheSichtbar;
    }
    // Refreshes the cached start and end points before they are read: the start here, the end for
    // the closing line.
    doc->AktualisiereStartEnde();
    kontext.m_Position = CFloatVect(doc->GetStartpunktCache().x, doc->GetStartpunktCache().y);
    kontext.m_Zustand = doc->GetAnfangszustand();
    {
        // The inner scope ends the suppression as soon as the blocks are drawn.
        WartenUnterdrueckt warten;
        liste->Draw(dc, &kontext);
    }
    // With a start choice set, a last line leads to the end point. It is drawn while the context
    // still refers to the renderer and before the picture goes to the device.
    if (doc->GetStartWahl() != 0) {
        kontext.m_dwFlags |= DarstellungsFlag::Textfarbe;
        kontext.LineTo(dc, CFloatVect(doc->GetEndpunktCache().x, doc->GetEndpunktCache().y), FALSE);
    }
    renderer->SetToDevice(dc->GetSafeHdc(), 1, 0);
    kontext.m_pVerimo = nullptr;
}
