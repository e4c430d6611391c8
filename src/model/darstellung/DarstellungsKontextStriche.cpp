// The drawing context's primitives: pen style, colour and visibility of
// stitches, moves and stitch points, drawn with GDI or handed to the
// realistic renderer.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "geometry/GeoMath.h"
#include "model/DarstellungsKontext.h"
#include "model/darstellung/RealistischeAusgabe.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Mapping.h"
#include "platform/gdi/Pen.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Wnd.h"

namespace {

// Pen styles the context chooses.
enum StrichArt : int { kStrichDurchgehend = 0, kStrichGestrichelt = 1, kStrichPunktiert = 2 };

// The progress control's set-position message.
constexpr UINT kProgressSetPos = WM_USER + 2;
// Second half of the needle palette.
constexpr int kZweiteFarben = 100;
constexpr COLORREF kHellgrau = 0xC0C0C0;
// An entry beyond every palette table: it draws black.
constexpr WORD kKeinPaletteneintrag = 0xFFFF;
// The realistic renderer's colour of head copies drawn in the repeat colour.
constexpr unsigned char kVerimoRapportFarbe = 104;
// The realistic renderer takes at most this many points per call.
constexpr int kVerimoMaxPunkte = 65535;

CPoint Gerundet(CFloatVect p) {
    return CPoint(RoundToInt(p.x), RoundToInt(p.y));
}

// Stitch length as the machine measures it: the maximum norm.
double Laenge(CFloatVect from, CFloatVect to) {
    return std::max(std::fabs(double(to.x) - from.x), std::fabs(double(to.y) - from.y));
}

}  // namespace

int CDarstellungsKontext::GetStrichArt(BOOL bStich, double laenge) const {
    if (m_Zustand.m_LaserModus != 0) {
        return m_Zustand.m_LaserStrahl != 0 ? kStrichPunktiert : kStrichGestrichelt;
    }
    return bStich && laenge < m_nMaximalerStich && m_Zustand.m_NadelStatus != 0 ? kStrichDurchgehend
                                                                                 : kStrichPunktiert;
}

unsigned char CDarstellungsKontext::GetVerimoFarbe() const {
    if (m_bKopie && m_crRapportFarbe != kKeineFarbe) {
        return kVerimoRapportFarbe;
    }
    return static_cast<unsigned char>(std::clamp(m_Zustand.GetNadel(), 0, 255));
}

COLORREF CDarstellungsKontext::GetFarbe() const {
    if (m_crOverride != kKeineFarbe) {
        return m_crOverride;
    }
    if (m_bKopie && m_crRapportFarbe != kKeineFarbe) {
        return m_crRapportFarbe;
    }
    return GetNadelFarbe(m_dwFlags);
}

COLORREF CDarstellungsKontext::GetNadelFarbe(DWORD flags) const {
    if (flags & DarstellungsFlag::OhneNadelfarben) {
        return (flags & DarstellungsFlag::ZweiteFarben) ? kHellgrau : RGB(0, 0, 0);
    }
    const int64_t index =
        int64_t(m_Zustand.GetNadel()) + ((flags & DarstellungsFlag::ZweiteFarben) ? kZweiteFarben : 0);
    // A needle number from a design may lie beyond any palette; it must not
    // wrap round onto a real entry.
    return PALETTEINDEX(index >= 0 && index < kKeinPaletteneintrag ? WORD(index)
                                                                   : kKeinPaletteneintrag);
}

BOOL CDarstellungsKontext::IsNadelSichtbar() const {
    if (m_Zustand.m_LaserModus != 0) {
        return m_bLaserSticheSichtbar ? TRUE : FALSE;
    }
    if (!m_bNormaleSticheSichtbar) {
        return FALSE;
    }
    return m_Nadeln.Contains(m_Zustand.GetNadel()) ? TRUE : FALSE;
}

BOOL CDarstellungsKontext::IsKoordinatenSichtbar() const {
    return m_bKoordinatenAlleNadeln ? TRUE : IsNadelSichtbar();
}

void CDarstellungsKontext::UpdateBounds(CPoint p) {
    const CRect punkt(p.x, p.y, p.x + 1, p.y + 1);
    if (!m_bBoundsValid) {
        m_Bounds = punkt;
        m_bBoundsValid = 1;
    } else {
        m_Bounds.UnionRect(&m_Bounds, &punkt);
    }
}

int CDarstellungsKontext::GetFortschritt() const {
    return int(int64_t(m_nGezeichnet) * 100 / std::max(m_nGesamt, 1));
}

void CDarstellungsKontext::AddFortschritt(int stiche) {
    m_nGezeichnet += stiche;
    if (m_pProgress != nullptr && IsWindow(m_pProgress->GetSafeHwnd())) {
        m_pProgress->SendMessage(kProgressSetPos, WPARAM(GetFortschritt()));
    }
}

void CDarstellungsKontext::MoveTo(CDC* dc, CFloatVect p) {
    const CPoint ziel = Gerundet(p);
    dc->MoveTo(ziel);
    m_Position = CFloatVect(ziel.x, ziel.y);
}

void CDarstellungsKontext::Linie(CDC* dc, CPoint to, int style) {
    if (m_pVerimo != nullptr) {
        // Dashed and dotted moves leave no trace in the realistic picture.
        if (style == kStrichDurchgehend) {
            m_pVerimo->SetFarbIndex(GetVerimoFarbe());
            const POINT strecke[2] = {dc->GetCurrentPosition(), to};
            m_pVerimo->Polyline(strecke, 2);
        }
        dc->MoveTo(to);
        return;
    }
    const COLORREF farbe =
        (m_dwFlags & DarstellungsFlag::Textfarbe) ? dc->GetTextColor() : GetFarbe();
    CPen pen(style, 0, farbe);
    CPen* alt = dc->SelectObject(&pen);
    dc->LineTo(to);
    dc->SelectObject(alt);
}

void CDarstellungsKontext::LinieMitKopien(CDC* dc, CPoint from, CPoint to, int style) {
    DrawKopien([&](int dx) {
        dc->MoveTo(from.x + dx, from.y);
        Linie(dc, CPoint(to.x + dx, to.y), style);
    });
}

void CDarstellungsKontext::LineTo(CDC* dc, CFloatVect p, BOOL bStich) {
    const double laenge = Laenge(m_Position, p);
    if (laenge >= m_nSticheAusblendenAb) {
        MoveTo(dc, p);
        return;
    }
    const int style = GetStrichArt(bStich, laenge);
    const CPoint ziel = Gerundet(p);
    if ((m_dwFlags & DarstellungsFlag::SchnittAusstehend) && m_bFadenschneidenAusblenden) {
        dc->MoveTo(ziel);
    } else if (m_dwFlags & DarstellungsFlag::RapportSprung) {
        if (m_nRapportAnzahl != 0) {
            dc->MoveTo(ziel);
        } else {
            Linie(dc, ziel, style);
        }
    } else if (m_nRapportAnzahl != 0) {
        LinieMitKopien(dc, Gerundet(m_Position), ziel, style);
    } else {
        Linie(dc, ziel, style);
    }
    m_Position = CFloatVect(ziel.x, ziel.y);
}

void CDarstellungsKontext::DrawStich(CDC* dc, CFloatVect from, CFloatVect to, DWORD extraFlags) {
    const double laenge = Laenge(from, to);
    if (laenge >= m_nSticheAusblendenAb) {
        return;
    }
    const int style = GetStrichArt(TRUE, laenge);
    const DWORD flags = m_dwFlags;
    m_dwFlags |= extraFlags;
    const CPoint a = Gerundet(from);
    const CPoint b = Gerundet(to);
    dc->MoveTo(a);
    Linie(dc, b, style);
    UpdateBounds(a);
    UpdateBounds(b);
    m_dwFlags = flags;
}

const POINT* CDarstellungsKontext::Verschoben(const POINT* points, int n, int dx) {
    m_Verschoben.resize(size_t(n));
    for (int i = 0; i < n; ++i) {
        m_Verschoben[size_t(i)] = POINT{points[i].x + dx, points[i].y};
    }
    return m_Verschoben.data();
}

void CDarstellungsKontext::PolylineEinfach(CDC* dc, const POINT* points, int n, int style) {
    if (m_pVerimo != nullptr) {
        if (style != kStrichDurchgehend || n < 2) {
            return;
        }
        m_pVerimo->SetFarbIndex(GetVerimoFarbe());
        // Longer runs go in pieces that share their end points.
        for (int start = 0; start < n - 1; start += kVerimoMaxPunkte - 1) {
            m_pVerimo->Polyline(points + start, std::min(n - start, kVerimoMaxPunkte));
        }
        return;
    }
    if (n < 2) {
        return;
    }
    CPen pen(style, 0, GetFarbe());
    CPen* alt = dc->SelectObject(&pen);
    if (m_bPolylineSegmente) {
        dc->MoveTo(points[0]);
        for (int i = 1; i < n; ++i) {
            dc->LineTo(points[i]);
        }
    } else {
        dc->Polyline(points, n);
    }
    dc->SelectObject(alt);
}

void CDarstellungsKontext::DrawPolyline(CDC* dc, const POINT* points, int n) {
    if (points == nullptr || n <= 0) {
        return;
    }
    const bool nadelAn = m_Zustand.m_NadelStatus != 0;
    const int style = m_Zustand.m_LaserModus != 0 ? GetStrichArt(TRUE, 0)
                                                  : (nadelAn ? kStrichDurchgehend : kStrichPunktiert);
    const bool versteckt =
        !nadelAn && (((m_dwFlags & DarstellungsFlag::SchnittAusstehend) && m_bFadenschneidenAusblenden) ||
                     ((m_dwFlags & DarstellungsFlag::RapportSprung) && m_nRapportAnzahl != 0));
    if (!versteckt) {
        if (m_nRapportAnzahl != 0) {
            DrawKopien([&](int dx) { PolylineEinfach(dc, Verschoben(points, n, dx), n, style); });
        } else {
            PolylineEinfach(dc, points, n, style);
        }
    }
    // The pen follows the run, so that a LineTo after it starts at its end.
    const POINT letzter = points[n - 1];
    dc->MoveTo(letzter);
    m_Position = CFloatVect(letzter.x, letzter.y);
}

void CDarstellungsKontext::PunkteEinfach(CDC* dc, const POINT* points, int n, BOOL bKreuz) {
    const CPoint fensterOrg = dc->GetWindowOrg();
    const CSize fensterExt = dc->GetWindowExt();
    const CPoint viewOrg = dc->GetViewportOrg();
    const CSize viewExt = dc->GetViewportExt();
    if (fensterExt.cx == 0 || fensterExt.cy == 0) {
        return;
    }
    const int gespeichert = dc->SaveDC();
    dc->SetMapMode(MM_TEXT);
    dc->SetWindowOrg(0, 0);
    dc->SetViewportOrg(0, 0);
    const COLORREF text = dc->GetTextColor();
    CPen pen(PS_SOLID, 0, text);
    CPen* alt = dc->SelectObject(&pen);
    const bool gross = (m_dwFlags & DarstellungsFlag::GrossePunkte) != 0;
    for (int i = 0; i < n; ++i) {
        const int x = MulDiv(points[i].x - fensterOrg.x, viewExt.cx, fensterExt.cx) + viewOrg.x;
        const int y = MulDiv(points[i].y - fensterOrg.y, viewExt.cy, fensterExt.cy) + viewOrg.y;
        if (!gross) {
            dc->SetPixel(x, y, text);
        } else if (!bKreuz) {
            dc->Rectangle(x - 1, y - 1, x + 2, y + 2);
        } else {
            dc->MoveTo(x - 2, y);
            dc->LineTo(x + 3, y);
            dc->MoveTo(x, y - 2);
            dc->LineTo(x, y + 3);
        }
    }
    dc->SelectObject(alt);
    dc->RestoreDC(gespeichert);
}

void CDarstellungsKontext::DrawPunkte(CDC* dc, const POINT* points, int n, BOOL bKreuz) {
    if (m_pVerimo != nullptr || points == nullptr || n <= 0) {
        return;
    }
    if (m_nRapportAnzahl == 0) {
        PunkteEinfach(dc, points, n, bKreuz);
        return;
    }
    DrawKopien([&](int dx) { PunkteEinfach(dc, Verschoben(points, n, dx), n, bKreuz); });
}
