// The design rendered realistically: on screen while the settings window
// 249 is open (with its values), and for the picture export (with the
// "Verimo" settings of the profile). The display library's renderer draws
// the stitch order; the program installs its maker.

#include <algorithm>
#include <cmath>

#include "document/EditDoc.h"
#include "model/DarstellungsKontext.h"
#include "model/EingabeKontext.h"
#include "model/StatusProgress.h"
#include "model/blocks/Baustein.h"
#include "platform/core/Profile.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Mapping.h"
#include "platform/ui/app/CmdUI.h"
#include "views/edit/EditView.h"
#include "views/edit/RealistischerRenderer.h"

namespace {

RealistischerRendererFabrik g_RendererFabrik = nullptr;

constexpr const char* kVerimo = "Verimo";
// The renderer's colours: 100 needles from 0, 4 more from 200.
constexpr int kNadelFarben = 100;
constexpr int kZusatzFarben = 4;
constexpr int kErsteZusatzFarbe = 200;
// The realistic pass: filled display (0x80), drawn (0x1). The pass begins
// with the design's starting state, so no block may take the state from its
// own first object (0x1000000): a letter would then start with the needle
// status its objects kept from the stitch calculation, and every letter
// behind a trim would be left out.
constexpr DWORD kRealistischeFlags = 0x81;
constexpr int32_t kNieAusblenden = 0x7FFFFFFF;
// The progress of a realistic picture in percent.
constexpr int kFortschrittBereich = 100;
// The renderer's shades go to the bitmap's table from this entry on.
constexpr int kErsteTabellenFarbe = 10;
// The stitch count that stands for a design of none.
constexpr int kVorgabeGesamt = 1000;

}  // namespace

void CEdit_View::SetRealistischerRendererFabrik(RealistischerRendererFabrik fabrik) {
    g_RendererFabrik = fabrik;
}

CEdit_View::VerimoWerte CEdit_View::LeseVerimoWerte() {
    VerimoWerte w;
    w.strichdicke = GetProfileInt(kVerimo, "Strichdicke", w.strichdicke);
    w.helligkeit = GetProfileInt(kVerimo, "Helligkeit", w.helligkeit);
    w.winkel = GetProfileInt(kVerimo, "BeleuchtungWinkel", w.winkel);
    w.beleuchtung = GetProfileInt(kVerimo, "BeleuchtungEin", w.beleuchtung);
    w.ausblendenAktiv = GetProfileInt(kVerimo, "AublendenAktiv", w.ausblendenAktiv);
    w.ausblendenAb = GetProfileInt(kVerimo, "AublendenAb", w.ausblendenAb);
    w.fadenschneiden = GetProfileInt(kVerimo, "Fadenschneiden", w.fadenschneiden);
    return w;
}

void CEdit_View::HoleRendererFarben(unsigned long* farben) {
    COLORREF gelesen[kNadelFarben + kZusatzFarben] = {};
    if (CEdit_Doc* doc = GetEditDoc()) {
        doc->GetFarben(gelesen, 0, kNadelFarben);
        doc->GetFarben(gelesen + kNadelFarben, kErsteZusatzFarbe, kZusatzFarben);
    }
    for (int i = 0; i < kNadelFarben + kZusatzFarben; ++i) {
        farben[i] = gelesen[i];
    }
}

std::unique_ptr<CRealistischerRenderer> CEdit_View::BereiteRealistischVor(
    CDC* dc, const VerimoWerte& werte, COLORREF rapportFarbe, POINT viewportOrg, SIZE viewportExt,
    POINT windowOrg, SIZE windowExt, bool amClipBox, CDarstellungsKontext& kontext) {
    CBausteinList* liste = GetStickreihenfolge();
    if (dc == nullptr || liste == nullptr || windowExt.cx == 0) {
        return nullptr;
    }
    unsigned long farben[kNadelFarben + kZusatzFarben] = {};
    HoleRendererFarben(farben);
    // The thread's width in pixels: the device length of the width in
    // thousandths of a millimetre as design units, over 100, rounded.
    const long laenge = std::lround(double(werte.strichdicke) * viewportExt.cx / windowExt.cx);
    const int breite = int((std::labs(laenge) + 50) / 100);

    CRect clip;
    {
        const int gespeichert = dc->SaveDC();
        dc->SetMapMode(MM_TEXT);
        dc->SetWindowOrg(0, 0);
        dc->SetViewportOrg(0, 0);
        dc->GetClipBox(&clip);
        dc->RestoreDC(gespeichert);
    }
    if (g_RendererFabrik == nullptr) {
        return nullptr;
    }
    // A 24-bit picture, white left transparent.
    std::unique_ptr<CRealistischerRenderer> renderer =
        g_RendererFabrik(farben, short(werte.helligkeit), 0, 1, (unsigned long)rapportFarbe);
    if (!renderer) {
        return nullptr;
    }
    renderer->Init(clip.left, clip.top, clip.Width(), clip.Height(),
                   static_cast<unsigned short>(breite), short(werte.winkel), werte.beleuchtung);
    renderer->SetPalette(dc);
    // On screen the picture covers the clip box alone, so the mapping
    // starts at its corner.
    if (amClipBox) {
        viewportOrg.x -= clip.left;
        viewportOrg.y -= clip.top;
    }
    renderer->SetScaling(viewportOrg, viewportExt, windowOrg, windowExt);
    renderer->ClearDIBs();
    renderer->SetFarbIndex(1);

    kontext.m_dwFlags = kRealistischeFlags;
    kontext.m_bFadenschneidenAusblenden = werte.fadenschneiden != 0 ? 1 : 0;
    kontext.m_nSticheAusblendenAb = werte.ausblendenAktiv != 0 ? werte.ausblendenAb : kNieAusblenden;
    kontext.m_nMaximalerStich = kNieAusblenden;
    const int gesamt = liste->WalkToBlock(nullptr, nullptr, false);
    kontext.m_nGesamt = gesamt != 0 ? gesamt : kVorgabeGesamt;
    kontext.m_pVerimo = renderer.get();
    // The status bar shows how far the picture is, when there is one.
    if (CStatusProgress* fortschritt = CreateStatusProgress(0)) {
        fortschritt->SetBarRange(0, kFortschrittBereich);
        kontext.m_pProgress = fortschritt;
    }
    return renderer;
}

void CEdit_View::BeendeRealistisch(CDC* dc, CRealistischerRenderer& renderer,
                                   CDarstellungsKontext& kontext) {
    renderer.SetToDevice(dc->GetSafeHdc(), 1, 0);
    kontext.m_pVerimo = nullptr;
    if (kontext.m_pProgress != nullptr) {
        kontext.m_pProgress = nullptr;
        DestroyStatusProgress();
    }
}

void CEdit_View::RenderDIB(CDC* dc, POINT viewportOrg, SIZE viewportExt, POINT windowOrg,
                           SIZE windowExt) {
    CEdit_Doc* doc = GetEditDoc();
    CBausteinList* liste = GetStickreihenfolge();
    if (dc == nullptr || doc == nullptr || liste == nullptr || liste->IsEmpty()) {
        return;
    }
    VerimoWerte werte = LeseVerimoWerte();
    // The export always leaves the moves after trims out, and shows every
    // stitch the screen shows: a fill's rows run whole through the design
    // and would be hidden as long stitches, leaving its area empty.
    werte.fadenschneiden = 1;
    werte.ausblendenAktiv = 0;
    CDarstellungsKontext kontext;
    std::unique_ptr<CRealistischerRenderer> renderer = BereiteRealistischVor(
        dc, werte, 0, viewportOrg, viewportExt, windowOrg, windowExt, false, kontext);
    if (!renderer) {
        return;
    }
    doc->AktualisiereStartEnde();
    // The export starts at the design's start point and shows no repeats.
    DrawBausteine(dc, kontext, false, true);
    BeendeRealistisch(dc, *renderer, kontext);
}

int CEdit_View::FuelleRealistischePalette(RGBQUAD* table) {
    VerimoWerte werte;
    if (!GetVerimoWerte(werte) || g_RendererFabrik == nullptr) {
        return -1;
    }
    unsigned long farben[kNadelFarben + kZusatzFarben] = {};
    HoleRendererFarben(farben);
    // The palette picture's shades, nothing transparent.
    std::unique_ptr<CRealistischerRenderer> renderer =
        g_RendererFabrik(farben, short(werte.helligkeit), 1, 0, 0);
    if (!renderer) {
        return -1;
    }
    unsigned long palette[256] = {};
    const int n = std::clamp(renderer->GetPalette(palette), 0, 256 - kErsteTabellenFarbe);
    for (int k = 0; k < n; ++k) {
        const COLORREF c = COLORREF(palette[k]);
        table[kErsteTabellenFarbe + k] = RGBQUAD{GetBValue(c), GetGValue(c), GetRValue(c), 1};
    }
    return n;
}

BOOL CEdit_View::GetVerimoWerte(VerimoWerte& werte) const {
    const AnzeigeDialoge& dialoge = GetAnzeigeDialoge();
    return m_pVerimoFenster && dialoge.verimoWerte != nullptr &&
           dialoge.verimoWerte(m_pVerimoFenster.get(), werte);
}

// ---- the settings window (33141) ---------------------------------------------

void CEdit_View::SchliesseVerimoFenster() {
    if (m_pVerimoFenster) {
        if (m_pVerimoFenster->m_hWnd != nullptr) {
            m_pVerimoFenster->DestroyWindow();
        }
        m_pVerimoFenster.reset();
    }
}

void CEdit_View::OnVerimo() {
    CBausteinList* folge = GetStickreihenfolge();
    if (folge == nullptr || folge->IsEmpty()) {
        return;
    }
    if (m_pVerimoFenster) {
        SchliesseVerimoFenster();
    } else {
        // The stitch-out window and the realistic view exclude each other.
        SchliesseStickAblauf();
        if (GetAnzeigeDialoge().verimoFenster != nullptr) {
            m_pVerimoFenster.reset(GetAnzeigeDialoge().verimoFenster(this));
        }
    }
    OnUpdate(nullptr, kHinweisAusdehnung, nullptr);
}

void CEdit_View::OnUpdateVerimo(CCmdUI* pCmdUI) {
    CBausteinList* folge = GetStickreihenfolge();
    pCmdUI->Enable(folge != nullptr && !folge->IsEmpty());
    pCmdUI->SetCheck(m_pVerimoFenster ? 1 : 0);
}
