// The design view's drawing pass: the design into the off-screen bitmap
// for its invalid area (design area, template pictures, grid, guide points
// and lines, drawing lines, the blocks and the closing line), the bitmap's
// colour table and the timing line of every pass.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "document/EditDoc.h"
#include "model/BitteWartenDlg.h"
#include "model/DarstellungsKontext.h"
#include "model/EingabeKontext.h"
#include "model/ObjektFarben.h"
#include "model/StichObject.h"
#include "model/blocks/Baustein.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "platform/core/Profile.h"
#include "platform/core/Trace.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Mapping.h"
#include "platform/gdi/Pen.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/app/CmdUI.h"
#include "views/basis/DesignPalette.h"
#include "views/edit/EditView.h"

namespace {

// A cached colour at or above this value has not been read yet.
constexpr COLORREF kNichtGelesen = 0x1000000;
constexpr COLORREF kVorgabeAktiv = 255;
constexpr COLORREF kVorgabeInaktiv = 16712704;

COLORREF g_LinienfarbeAktiv = kNichtGelesen;
COLORREF g_LinienfarbeInaktiv = kNichtGelesen;
CObject* g_pPendingHelplineChange = nullptr;

// The grid is never drawn closer than this (pixels).
constexpr int kMinRasterPixel = 7;
// The fixed pitch (0.01 mm) of machine kind 2.
constexpr int kMaschinenRaster2 = 2708;
constexpr COLORREF kMusterflaeche = RGB(0xC0, 0xC0, 0xC0);
// Display mode bits of the flag word and the stitch-data edit bit.
constexpr DWORD kAnzeigeMaske = 0xC0;
constexpr DWORD kAnzeigeStiche = 0x80;
constexpr DWORD kStichBearbeitung = 0x80000000;
// The first and last entries AddColorToTable may fill.
constexpr int kErsterFreierEintrag = 10;
constexpr int kLetzterFreierEintrag = 254;
// The arms of the start mark and the radius of the end mark (pixels).
constexpr int kMarkenRadius = 8;
// The first of the design's colours in the bitmap's table, and how many.
constexpr int kErsteDesignFarbe = 10;
constexpr int kDesignFarben = 205;
constexpr int kObjektFarben = 14;

COLORREF LiesFarbe(const char* key, COLORREF vorgabe) {
    char text[16];
    std::snprintf(text, sizeof text, "%lu", static_cast<unsigned long>(vorgabe));
    const std::string wert = GetProfileString("Helplines", key, text);
    char* ende = nullptr;
    const unsigned long farbe = std::strtoul(wert.c_str(), &ende, 10);
    return ende == wert.c_str() ? vorgabe : COLORREF(farbe & 0xFFFFFF);
}

// White on dark pixels, black on light ones.
COLORREF Kontrastfarbe(COLORREF unten) {
    const int helligkeit = 30 * GetRValue(unten) + 59 * GetGValue(unten) + 11 * GetBValue(unten);
    return helligkeit < 11001 ? RGB(255, 255, 255) : RGB(0, 0, 0);
}

// A design point as a device pixel of the context's mapping.
CPoint Geraetepunkt(int x, int y, const CPoint& fensterOrg, const CSize& fensterExt,
                    const CPoint& viewOrg, const CSize& viewExt) {
    return CPoint(MulDiv(x - fensterOrg.x, viewExt.cx, fensterExt.cx) + viewOrg.x,
                  MulDiv(y - fensterOrg.y, viewExt.cy, fensterExt.cy) + viewOrg.y);
}

// The context in device pixels with origins 0, its state saved.
struct GeraeteModus {
    explicit GeraeteModus(CDC* dc) : m_dc(dc), m_saved(dc->SaveDC()) {
        dc->SetMapMode(MM_TEXT);
        dc->SetWindowOrg(0, 0);
        dc->SetViewportOrg(0, 0);
    }
    ~GeraeteModus() { m_dc->RestoreDC(m_saved); }
    CDC* m_dc;
    int m_saved;
};

// Wait dialogs stay away while the blocks are drawn.
struct WartenUnterdrueckt {
    WartenUnterdrueckt() : m_aktiv(CBitteWartenDlg::BeginSuppress()) {}
    ~WartenUnterdrueckt() {
        if (m_aktiv) {
            CBitteWartenDlg::EndSuppress();
        }
    }
    BOOL m_aktiv;
};

// Microseconds of a steady clock.
long long Mikrosekunden() {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

// ---- process-wide values ------------------------------------------------

COLORREF CEdit_View::GetLinienfarbeAktiv() {
    if (g_LinienfarbeAktiv >= kNichtGelesen) {
        g_LinienfarbeAktiv = LiesFarbe("LinienfarbeAktiv", kVorgabeAktiv);
    }
    return g_LinienfarbeAktiv;
}

COLORREF CEdit_View::GetLinienfarbeInaktiv() {
    if (g_LinienfarbeInaktiv >= kNichtGelesen) {
        g_LinienfarbeInaktiv = LiesFarbe("LinienfarbeInaktiv", kVorgabeInaktiv);
    }
    return g_LinienfarbeInaktiv;
}

void CEdit_View::ResetZeichenWerte() {
    g_LinienfarbeAktiv = kNichtGelesen;
    g_LinienfarbeInaktiv = kNichtGelesen;
    g_pPendingHelplineChange = nullptr;
}

void CEdit_View::SetPendingHelplineChange(CObject* change) {
    g_pPendingHelplineChange = change;
}

CObject* CEdit_View::GetPendingHelplineChange() {
    return g_pPendingHelplineChange;
}

// ---- flags and colour table ---------------------------------------------

DWORD CEdit_View::GetDisplayFlags() const {
    DWORD flags = m_dwAnzeige;
    // The stitch display word ("Anzeigen > Stiche") has the drawing
    // context's own bits: stitches drawn, pale (the second colour set) and
    // black instead of the needle colours.
    if ((DWORD(m_nStichAnzeige) & DarstellungsFlag::Zeichnen) == 0) {
        flags &= ~DarstellungsFlag::Zeichnen;
    }
    flags |= DWORD(m_nStichAnzeige) & (DarstellungsFlag::ZweiteFarben | DarstellungsFlag::OhneNadelfarben);
    const int werkzeug = GetAnsichtZustand().toolCmd;
    if (werkzeug == kWerkzeugKoordinaten) {
        flags |= m_nKoordAnzeige;
        // The stitch layers of a structured fill show their own points.
        const CEingabeKontext* eingabe = m_pEingabeKontext.get();
        const bool lagen = eingabe != nullptr && eingabe->GetEingabeArtFeld() == kEingabeGegliedert &&
                           eingabe->m_nStichlagenModus != kModusPunkte;
        if (!lagen && m_nReferenzpunkte >= 1 && m_nReferenzpunkte <= 3) {
            flags |= DWORD(m_nReferenzpunkte) << DarstellungsFlag::PunktMarkenShift;
        }
    }
    if (m_bKurvig) {
        flags |= DarstellungsFlag::Kurvig;
    }
    if (m_bEinstichpunkte) {
        flags |= DarstellungsFlag::Einstichpunkte;
    }
    if (GetZoomFactor() >= 2.0) {
        flags |= DarstellungsFlag::GrossePunkte;
    }
    if (werkzeug == kWerkzeugStich || werkzeug == kWerkzeugKoordinaten) {
        return flags | kStichBearbeitung;
    }
    switch (m_nDarstellung) {
    case kDarstellungGefuellt:
        return flags | 0x40;
    case kDarstellungKoordinaten:
        return flags | 0xC0;
    case kDarstellungStiche:
        return flags | 0x80;
    default:
        return flags;
    }
}

void CEdit_View::AddColorToTable(RGBQUAD* table, COLORREF colour) {
    for (int i = kErsterFreierEintrag; i <= kLetzterFreierEintrag; ++i) {
        RGBQUAD& e = table[i];
        if (e.rgbReserved == 0) {
            e.rgbRed = GetRValue(colour);
            e.rgbGreen = GetGValue(colour);
            e.rgbBlue = GetBValue(colour);
            e.rgbReserved = 1;
            return;
        }
        if (RGB(e.rgbRed, e.rgbGreen, e.rgbBlue) == (colour & 0xFFFFFF)) {
            return;
        }
    }
}

void CEdit_View::BuildColorTable(RGBQUAD* table) {
    CVuqView::BuildColorTable(table);
    // The realistic view draws in the renderer's shades alone.
    if (FuelleRealistischePalette(table) >= 0) {
        return;
    }
    if (CEdit_Doc* doc = GetEditDoc()) {
        COLORREF farben[kDesignFarben];
        doc->GetFarben(farben, 0, kDesignFarben);
        for (int k = 0; k < kDesignFarben; ++k) {
            // Pure white is kept apart from the transparent colour.
            const COLORREF c = (farben[k] & 0xFFFFFF) == 0xFFFFFF ? RGB(254, 254, 254) : farben[k];
            table[kErsteDesignFarbe + k] = RGBQUAD{GetBValue(c), GetGValue(c), GetRValue(c), 1};
        }
    }
    for (int k = 0; k < kObjektFarben; ++k) {
        AddColorToTable(table, GetObjektFarbe(unsigned(k)));
    }
    // Free entries at the end take the complements of the first ones (the
    // inverted rubber bands).
    for (int k = 0; k < 128; ++k) {
        RGBQUAD& frei = table[255 - k];
        if (frei.rgbReserved == 0) {
            frei = RGBQUAD{BYTE(~table[k].rgbBlue), BYTE(~table[k].rgbGreen), BYTE(~table[k].rgbRed), 1};
        }
    }
}

// ---- the pass -------------------------------------------------------------

void CEdit_View::OnDraw(CDC* dc) {
    CEdit_Doc* doc = GetEditDoc();
    if (doc == nullptr) {
        return;
    }
    CWaitCursor warten;
    CDarstellungsKontext kontext;
    kontext.m_dwFlags = GetDisplayFlags();
    FordereBerechnungAn(kontext.m_dwFlags);
    GetEingabeKontext();
    doc->AktualisiereStartEnde();
    const long long start = Mikrosekunden();
    kontext.m_Zustand = doc->GetAnfangszustand();
    const CDesignPalette palette(dc, *doc);

    DrawMusterflaeche(dc);
    const int alterModus = dc->SetBkMode(TRANSPARENT);
    const COLORREF alterHintergrund = dc->SetBkColor(GetBackgroundColor());
    CRect clip;
    dc->GetClipBox(&clip);
    clip.NormalizeRect();
    kontext.m_ClipRect = clip;

    if (m_bVorlagebilderAnzeigen && GetVorlagebilder() != nullptr) {
        GetVorlagebilder()->Draw(dc, &kontext);
    }
    // The realistic picture shows the stitches without the grid.
    const bool realistisch = m_pVerimoFenster != nullptr;
    if (!realistisch) {
        DrawRaster(dc);
    }
    if (m_bHilfslinienAnzeigen) {
        DrawHilfspunkte(dc);
        DrawHilfslinien(dc);
    }
    if (m_bZeichnungAnzeigen) {
        DrawZeichenlinien(dc);
    }
    CBausteinList* liste = GetStickreihenfolge();
    std::unique_ptr<CRealistischerRenderer> renderer;
    if (realistisch && liste != nullptr && !liste->IsEmpty()) {
        VerimoWerte werte;
        if (!GetVerimoWerte(werte)) {
            werte = LeseVerimoWerte();
        }
        RapportWerte rapport;
        COLORREF rapportFarbe = 0;
        if (GetRapportWerte(rapport)) {
            rapportFarbe = rapport.farbe;
        }
        renderer = BereiteRealistischVor(dc, werte, rapportFarbe, dc->GetViewportOrg(),
                                         dc->GetViewportExt(), dc->GetWindowOrg(),
                                         dc->GetWindowExt(), true, kontext);
        if (renderer) {
            // The screen's picture: realistic, filled, drawn.
            kontext.m_dwFlags = 0x81;
        }
    }
    if (!renderer) {
        kontext.m_nMaximalerStich = CStichObject::GetMaximalerStich();
        kontext.m_nSticheAusblendenAb = CStichObject::GetSticheAusblendenAb();
        kontext.m_bFadenschneidenAusblenden = CStichObject::IsFadenschneidenAusblenden() ? 1 : 0;
    }
    DrawBausteine(dc, kontext, true, false);
    if (renderer) {
        BeendeRealistisch(dc, *renderer, kontext);
    }

    dc->SetBkColor(alterHintergrund);
    dc->SetBkMode(alterModus);
    const long long t = (Mikrosekunden() - start) / 1000;
    TRACE("%s %d:%02d.%03d min\n\r", "Draw", int(t / 60000), int(t / 1000 % 60), int(t % 1000));
}

void CEdit_View::FordereBerechnungAn(DWORD flags) {
    // After a recalculation that left errors no request follows until the
    // design changes: every pass would fail and report again.
    if (m_bBerechnungsfehler || (flags & kStichBearbeitung) != 0 ||
        ((flags & kAnzeigeMaske) != kAnzeigeStiche && m_pVerimoFenster == nullptr)) {
        return;
    }
    CBausteinList* liste = GetStickreihenfolge();
    if (liste == nullptr || liste->IsEmpty() || liste->IsCalculated()) {
        return;
    }
    if (m_hWnd != nullptr) {
        PostMessage(kMsgSticheBerechnen, 1, 0);
    }
}

void CEdit_View::DrawMusterflaeche(CDC* dc) {
    CRect flaeche;
    GetDesignRect(&flaeche);
    dc->LPtoDP(&flaeche);
    flaeche.NormalizeRect();
    GeraeteModus geraet(dc);
    flaeche.right -= 1;
    flaeche.bottom -= 1;
    dc->FillSolidRect(&flaeche, RGB(0, 0, 0));
    flaeche.OffsetRect(1, 1);
    dc->FillSolidRect(&flaeche, kMusterflaeche);
}

int CEdit_View::RasterAbstand(int abstand, double pixelProCm) {
    // Below 0.1 mm the drawing's tenth would be 0.
    if (std::abs(abstand) < 10) {
        return 0;
    }
    const double mindestens = kMinRasterPixel * 1000.0;
    if (std::fabs(abstand * pixelProCm) >= mindestens) {
        return abstand;
    }
    for (int v : {1, 10, 100, 1000}) {
        for (int f : {1, 2, 5}) {
            if (std::fabs(v * f * pixelProCm) > mindestens - 1) {
                return v * f < 10 ? 0 : v * f;
            }
        }
    }
    // No step reaches 7 pixels: the grid would be denser than allowed.
    return 0;
}

void CEdit_View::DrawRaster(CDC* dc) {
    CEdit_Doc* doc = GetEditDoc();
    if (doc == nullptr || !m_Raster.sichtbar || m_Raster.abstandX == 0 || m_Raster.abstandY == 0) {
        return;
    }
    int sx = m_Raster.abstandX;
    int sy = m_Raster.abstandY;
    const int art = doc->GetMaschinenArt();
    if (m_Raster.maschinenRaster && art == 1) {
        sx = doc->GetKopfabstand();
    } else if (m_Raster.maschinenRaster && art == 2) {
        sx = sy = kMaschinenRaster2;
    } else {
        CSize cm(100, 100);
        dc->LPtoDP(&cm);
        sx = RasterAbstand(sx, std::abs(cm.cx));
        sy = RasterAbstand(sy, std::abs(cm.cy));
    }
    // A head distance of 0 or a spacing under 0.1 mm has no grid.
    const int tx = sx / 10;
    const int ty = sy / 10;
    if (tx == 0 || ty == 0) {
        return;
    }
    if (m_Raster.stil == 2) {
        CRect r;
        GetDesignRect(&r);
        CPen stift(PS_SOLID, 0, GetRValue(dc->GetTextColor()) < 128 ? RGB(0x78, 0x78, 0x78)
                                                                   : RGB(0x8C, 0x8C, 0x8C));
        CPen* alt = dc->SelectObject(&stift);
        for (int i = r.top / ty - 1; i <= r.bottom / ty; ++i) {
            dc->MoveTo(r.left, i * ty);
            dc->LineTo(r.right, i * ty);
        }
        for (int i = r.left / tx - 1; i <= r.right / tx; ++i) {
            dc->MoveTo(i * tx, r.top);
            dc->LineTo(i * tx, r.bottom);
        }
        dc->SelectObject(alt);
        return;
    }
    CRect c;
    dc->GetClipBox(&c);
    c.NormalizeRect();
    const CPoint wOrg = dc->GetWindowOrg();
    const CSize wExt = dc->GetWindowExt();
    const CPoint vOrg = dc->GetViewportOrg();
    const CSize vExt = dc->GetViewportExt();
    GeraeteModus geraet(dc);
    dc->SetROP2(R2_COPYPEN);
    auto punkt = [&](int px, int py) { dc->SetPixel(px, py, Kontrastfarbe(dc->GetPixel(px, py))); };
    // One grid step beyond the clip box on every side: a point just outside
    // it may reach into it with its arms, and a partial redraw (a changed
    // block, the strip uncovered by scrolling) must show the points a full
    // pass shows there.
    for (int i = c.left / tx - 1; i <= c.right / tx + 1; ++i) {
        for (int j = c.top / ty - 1; j <= c.bottom / ty + 1; ++j) {
            const int x = i * tx;
            const int y = j * ty;
            const CPoint p = Geraetepunkt(x, y, wOrg, wExt, vOrg, vExt);
            const bool einzeln = (sx == 10 && x % 10 != 0) || (sy == 10 && y % 10 != 0);
            punkt(p.x, p.y);
            if (m_Raster.stil == 1 && !einzeln) {
                punkt(p.x - 1, p.y);
                punkt(p.x + 1, p.y);
                punkt(p.x, p.y - 1);
                punkt(p.x, p.y + 1);
            }
        }
    }
}

void CEdit_View::DrawHilfspunkte(CDC* dc) {
    CEdit_Doc* doc = GetEditDoc();
    if (doc == nullptr || doc->GetMarkierungspunkte().empty()) {
        return;
    }
    CRect clip;
    dc->GetClipBox(&clip);
    dc->LPtoDP(&clip);
    clip.NormalizeRect();
    clip.InflateRect(5, 5);
    const CPoint wOrg = dc->GetWindowOrg();
    const CSize wExt = dc->GetWindowExt();
    const CPoint vOrg = dc->GetViewportOrg();
    const CSize vExt = dc->GetViewportExt();
    GeraeteModus geraet(dc);
    for (const CEdit_Doc::MarkierungsPunkt& m : doc->GetMarkierungspunkte()) {
        const CPoint p = Geraetepunkt(m.x, m.y, wOrg, wExt, vOrg, vExt);
        if (!clip.PtInRect(p)) {
            continue;
        }
        const COLORREF farbe = Kontrastfarbe(dc->GetPixel(p.x, p.y));
        for (int d = -5; d <= 5; ++d) {
            dc->SetPixel(p.x + d, p.y, farbe);
            dc->SetPixel(p.x, p.y + d, farbe);
        }
    }
}

void CEdit_View::DrawHilfslinien(CDC* dc) {
    CEdit_Doc* doc = GetEditDoc();
    if (doc == nullptr) {
        return;
    }
    CRect r;
    GetDesignRect(&r);
    CPen stift(PS_DOT, 0, doc->GetZeichenlinienFarbe());
    CPen* alt = dc->SelectObject(&stift);
    const int rop = dc->SetROP2(R2_COPYPEN);
    const int modus = dc->SetBkMode(TRANSPARENT);
    for (int y : doc->GetHorizontaleHilfslinien()) {
        dc->MoveTo(r.left, y);
        dc->LineTo(r.right, y);
    }
    for (int x : doc->GetVertikaleHilfslinien()) {
        dc->MoveTo(x, r.top);
        dc->LineTo(x, r.bottom);
    }
    dc->SetBkMode(modus);
    dc->SetROP2(rop);
    dc->SelectObject(alt);
}

void CEdit_View::DrawZeichenlinien(CDC* dc) {
    CBausteinList* linien = GetZeichnung();
    if (linien == nullptr || linien->IsEmpty()) {
        return;
    }
    CBausteinList* markiert = m_nEditLevel == kEbeneZeichnung ? &m_Markiert : nullptr;
    const bool zeichnungsModus = GetAnsichtZustand().toolCmd == kWerkzeugZeichnung;
    const int einfarbig = m_bEinfarbig ? kZeichneOhneEigeneFarbe : 0;
    for (POSITION pos = linien->GetHeadPosition(); pos != nullptr;) {
        CBaustein* linie = linien->GetNextBaustein(pos);
        if (linie->GetVisible() == 0) {
            continue;
        }
        if (m_HelplineEditor.IsEdited(linie) || (markiert != nullptr && markiert->Find(linie) != nullptr)) {
            // The line being edited is drawn by the window paint in drawing mode.
            if (!zeichnungsModus) {
                linie->DrawHelpline(dc, GetLinienfarbeAktiv(), kZeichneOhneEigeneFarbe, 0);
            }
            continue;
        }
        linie->DrawHelpline(dc, GetLinienfarbeInaktiv(), einfarbig, 0);
    }
}

void CEdit_View::DrawBausteine(CDC* dc, CDarstellungsKontext& kontext, bool mitRapport,
                               bool abStartpunkt) {
    CEdit_Doc* doc = GetEditDoc();
    CBausteinList* liste = GetStickreihenfolge();
    if (doc == nullptr || liste == nullptr || liste->IsEmpty()) {
        return;
    }
    if (CEingabeKontext* eingabe = GetEingabeKontext()) {
        kontext.m_Nadeln = eingabe->m_Nadeln;
        kontext.m_bNormaleSticheSichtbar = eingabe->m_bNormaleSticheSichtbar;
        kontext.m_bKoordinatenAlleNadeln = eingabe->m_bKoordinatenAlleNadeln;
        kontext.m_bLaserSticheSichtbar = eingabe->m_bLaserSticheSichtbar;
    }
    const bool startEnde = doc->GetStartWahl() != 0;
    if (startEnde || abStartpunkt) {
        kontext.m_Position = CFloatVect(doc->GetStartpunktCache().x, doc->GetStartpunktCache().y);
    } else if (auto* erster = dynamic_cast<CDatenBaustein*>(liste->GetHead())) {
        erster->GetStartPoint(kontext.m_Position);
    }
    kontext.m_Zustand = doc->GetAnfangszustand();
    CPtrList muster;
    std::vector<RapportMuster> musterSaetze;
    RapportWerte rapport;
    if (mitRapport && GetRapportWerte(rapport)) {
        const int art = doc->GetMaschinenArt();
        if (art == 1) {
            kontext.SetRapport(rapport.anzahl, -doc->GetKopfabstand(), rapport.farbe, nullptr,
                               &doc->GetKopfSelektionen());
        } else if (art == 2) {
            // The document keeps its patterns as entries; the context reads records.
            const auto& eintraege = doc->GetRapporte();
            musterSaetze.reserve(eintraege.size());
            for (const auto& e : eintraege) {
                musterSaetze.push_back(RapportMuster{e.nummer, e.text1, e.text2, e.anzahl});
            }
            for (RapportMuster& m : musterSaetze) {
                muster.AddTail(&m);
            }
            kontext.SetRapport(rapport.beidseitig ? -rapport.anzahl : rapport.anzahl,
                               kMaschinenRaster2, rapport.farbe, &muster, nullptr);
        }
    }
    {
        WartenUnterdrueckt warten;
        liste->Draw(dc, &kontext);
    }
    if (startEnde) {
        kontext.m_dwFlags |= DarstellungsFlag::Textfarbe;
        kontext.LineTo(dc, CFloatVect(doc->GetEndpunktCache().x, doc->GetEndpunktCache().y), FALSE);
    }
}

void CEdit_View::DrawStartEndMarke(CDC* dc) {
    CEdit_Doc* doc = GetEditDoc();
    CBausteinList* liste = GetStickreihenfolge();
    if (doc == nullptr || liste == nullptr || liste->IsEmpty()) {
        return;
    }
    std::unique_ptr<CClientDC> eigener;
    if (dc == nullptr) {
        eigener = std::make_unique<CClientDC>(this);
        OnPrepareDC(eigener.get());
        dc = eigener.get();
    }
    CPoint start = doc->GetStartpunktCache();
    CPoint ende = doc->GetEndpunktCache();
    dc->LPtoDP(&start);
    dc->LPtoDP(&ende);
    GeraeteModus geraet(dc);
    CPen stift(PS_SOLID, 0, dc->GetTextColor());
    CPen* alt = dc->SelectObject(&stift);
    CGdiObject* pinsel = dc->SelectStockObject(NULL_BRUSH);
    const int r = kMarkenRadius;
    dc->MoveTo(start.x - r, start.y - r);
    dc->LineTo(start.x + r + 1, start.y + r + 1);
    dc->MoveTo(start.x + r, start.y - r);
    dc->LineTo(start.x - r - 1, start.y + r + 1);
    dc->Ellipse(ende.x - r, ende.y - r, ende.x + r + 1, ende.y + r + 1);
    dc->SelectObject(pinsel);
    dc->SelectObject(alt);
}

// ---- the window paint ------------------------------------------------------

void CEdit_View::PaintUeberBild(CDC* dc) {
    const int gespeichert = dc->SaveDC();
    OnPrepareDC(dc);
    ZeichneUeberlagerungen(dc);
    DrawFilmMarks(dc);
    // The stitch-out window's path lies over the design.
    if (m_pStickAblauf) {
        m_pStickAblauf->Paint(dc);
    }
    // The paint covered the cross-hair where it renewed the window: it is
    // drawn again there, in the paint's clip.
    if (m_pFadenkreuz && m_pFadenkreuz->IsGezeigt()) {
        DrawFadenkreuz(dc);
    }
    dc->RestoreDC(gespeichert);
    RecordTopLeft();
}

void CEdit_View::RecordTopLeft() {
    const CFloatVect links = ClientToDesign(CFloatVect(0, 0));
    m_ptOrigin = CPoint(int(std::lround(links.x)), int(std::lround(links.y)));
}

void CEdit_View::OnStartEndMarke() {
    m_bStartEndMarke = !m_bStartEndMarke;
    Invalidate(FALSE);
}

void CEdit_View::OnUpdateStartEndMarke(CCmdUI* pCmdUI) {
    pCmdUI->SetCheck(m_bStartEndMarke ? 1 : 0);
}
