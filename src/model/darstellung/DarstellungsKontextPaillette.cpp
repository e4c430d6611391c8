// Sequin drawing of the drawing context: one sequin's outer form and hole
// from the sequin settings, with GDI or by the realistic renderer.

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "geometry/GeoMath.h"
#include "model/DarstellungsKontext.h"
#include "model/darstellung/RealistischeAusgabe.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/GdiObject.h"
#include "platform/gdi/Pen.h"

namespace {

// Sequin kinds as the stitch objects pass them.
enum PaillettenArt : int {
    kArtEinrichtung1a = 0,
    kArtEinrichtung2a = 1,
    kArtEinrichtung1b = 2,
    kArtEinrichtung2b = 3,
    kArtTwin1 = 4,
    kArtTwin2 = 5,
};
// Entry of the settings block per single kind: the block runs 1a, 1b, 2a, 2b.
constexpr int kEintragDerArt[4] = {0, 2, 1, 3};

enum PaillettenForm : int { kFormKreis = 0, kFormQuadrat = 1, kFormRaute = 2, kFormVierblatt = 3, kFormFuenf = 4 };

// The stitch point stays at most this far inside the hole's edge in y.
constexpr int kLochRand = 5;
// Corner ellipse of the rounded square.
constexpr int kEckenRundung = 16;
// The diamond's corners: half length and height of the rounding ellipse,
// and where its arc meets the sides.
constexpr int kRautenBogen = 8;
constexpr int kRautenTiefe = 2;
constexpr int kRautenSeite = 6;
// The five-fold figure built for a circle of radius 1: petal centres and
// petal radius.
constexpr double kBlattAbstand = 0.7;
constexpr double kBlattRadius = 0.3;
constexpr int kBlaetter = 5;
// Unset colours take the sequin entries of the palette from here.
constexpr int kPaillettenPalette = 200;

struct Bogen {
    CRect rect;
    CPoint von;
    CPoint bis;
};

// Whether the mapping turns logical figures over (one axis flipped), which
// turns the direction in which arcs are drawn.
bool IsGespiegelt(const CDC* dc) {
    const CSize fenster = dc->GetWindowExt();
    const CSize view = dc->GetViewportExt();
    const bool x = (fenster.cx < 0) != (view.cx < 0);
    const bool y = (fenster.cy < 0) != (view.cy < 0);
    return x != y;
}

// The arcs of forms 2 to 4, each drawn counter-clockwise on a screen whose
// y grows downwards: the lobes and petals bulge outwards, the diamond's
// corners are cut by short arcs.
int Boegen(int form, const CRect& r, std::array<Bogen, kBlaetter>& boegen) {
    const int l = r.left, t = r.top, rr = r.right, b = r.bottom;
    const int cx = (l + rr) / 2, cy = (t + b) / 2;
    if (form == kFormRaute) {
        // Bottom, left, top, right: each corner cut by the short arc of a
        // flat ellipse between the points beside it, two units inside.
        boegen[0] = {CRect(cx - kRautenBogen, b - kRautenTiefe, cx + kRautenBogen, b),
                     CPoint(cx + kRautenSeite, b - kRautenTiefe), CPoint(cx - kRautenSeite, b - kRautenTiefe)};
        boegen[1] = {CRect(l, cy - kRautenBogen, l + kRautenTiefe, cy + kRautenBogen),
                     CPoint(l + kRautenTiefe, cy + kRautenSeite), CPoint(l + kRautenTiefe, cy - kRautenSeite)};
        boegen[2] = {CRect(cx - kRautenBogen, t, cx + kRautenBogen, t + kRautenTiefe),
                     CPoint(cx - kRautenSeite, t + kRautenTiefe), CPoint(cx + kRautenSeite, t + kRautenTiefe)};
        boegen[3] = {CRect(rr - kRautenTiefe, cy - kRautenBogen, rr, cy + kRautenBogen),
                     CPoint(rr - kRautenTiefe, cy - kRautenSeite), CPoint(rr - kRautenTiefe, cy + kRautenSeite)};
        return 4;
    }
    if (form == kFormVierblatt) {
        // The bottom side's midpoint and the midpoints between the sides'.
        const CPoint unten(cx, b);
        const int xl = (l + cx) / 2, xr = (cx + rr) / 2, yo = (t + cy) / 2, yu = (cy + b) / 2;
        const CPoint ur(xr, yu), ro(xr, yo), ol(xl, yo), lu(xl, yu);
        const CRect unterBlatt(xl, cy, xr, b);
        boegen[0] = {unterBlatt, unten, ur};
        boegen[1] = {CRect(cx, yo, rr, yu), ur, ro};
        boegen[2] = {CRect(xl, t, xr, cy), ro, ol};
        boegen[3] = {CRect(l, yo, cx, yu), ol, lu};
        boegen[4] = {unterBlatt, lu, unten};
        return 5;
    }
    // Five petals at 0, -72, ... degrees, built on a circle and stretched in y
    // to the rectangle's height.
    const double radius = r.Width() / 2.0;
    const double streckung = r.Width() != 0 ? double(r.Height()) / r.Width() : 1.0;
    auto punkt = [&](double x, double y) {
        return CPoint(RoundToInt(cx + x), RoundToInt(cy + y * streckung));
    };
    for (int i = 0; i < kBlaetter; ++i) {
        const double winkel = -i * 2.0 * std::numbers::pi / kBlaetter;
        const double mx = kBlattAbstand * radius * std::cos(winkel);
        const double my = kBlattAbstand * radius * std::sin(winkel);
        const double rho = kBlattRadius * radius;
        const CPoint ecke1 = punkt(mx - rho, my - rho);
        const CPoint ecke2 = punkt(mx + rho, my + rho);
        boegen[size_t(i)] = {CRect(ecke1.x, ecke1.y, ecke2.x, ecke2.y),
                             punkt(mx + rho * std::cos(winkel + std::numbers::pi / 2),
                                   my + rho * std::sin(winkel + std::numbers::pi / 2)),
                             punkt(mx + rho * std::cos(winkel - std::numbers::pi / 2),
                                   my + rho * std::sin(winkel - std::numbers::pi / 2))};
    }
    return kBlaetter;
}

void ZeichneBoegen(CDC* dc, int form, const CRect& aussen) {
    std::array<Bogen, kBlaetter> boegen;
    const int n = Boegen(form, aussen, boegen);
    if (IsGespiegelt(dc)) {
        // Run the figure the other way round so that every arc still bulges
        // outwards on the screen.
        std::reverse(boegen.begin(), boegen.begin() + n);
        for (int i = 0; i < n; ++i) {
            std::swap(boegen[size_t(i)].von, boegen[size_t(i)].bis);
        }
    }
    dc->MoveTo(boegen[0].von);
    for (int i = 0; i < n; ++i) {
        dc->ArcTo(&boegen[size_t(i)].rect, boegen[size_t(i)].von, boegen[size_t(i)].bis);
    }
    dc->LineTo(boegen[0].von);
}

// The corner of a rectangle of the size centred on pos, lifted by dy.
CPoint Ecke(CPoint pos, int sx, int sy, int dy) {
    return CPoint(pos.x - RoundToInt(sx / 2.0), pos.y - RoundToInt(sy / 2.0) - dy);
}

}  // namespace

CRect CDarstellungsKontext::DrawEinzelPaillette(CDC* dc, CPoint pos, int kind, COLORREF colour) {
    if (kind == kArtTwin1 || kind == kArtTwin2) {
        const CRect a = DrawEinzelPaillette(dc, pos, kind - kArtTwin1, colour);
        const CRect b = DrawEinzelPaillette(dc, pos, kind - kArtTwin1 + kArtEinrichtung1b, colour);
        CRect beide;
        beide.UnionRect(&a, &b);
        return beide;
    }
    // The kind comes from a function's parameter in the design.
    if (kind < kArtEinrichtung1a || kind > kArtEinrichtung2b) {
        return CRect();
    }
    const PaillettenEintrag& e = m_Pailletten.eintrag[kEintragDerArt[kind]];
    if (colour == kKeineFarbe) {
        colour = e.farbe;
    }
    const int hx = e.lochX, hy = e.lochY, ox = e.aussenX, oy = e.aussenY;
    const int d = e.lochAbstand != 0 ? e.lochAbstand : (oy - hy) / 2;
    const int t = hy / 2 > kLochRand ? hy / 2 - kLochRand : 0;
    const int lift = oy / 2 - std::min(hy / 2, kLochRand) - d;
    const CRect loch(Ecke(pos, hx, hy, t), CSize(hx, hy));
    const CRect aussen(Ecke(pos, ox, oy, lift), CSize(ox, oy));

    CRect clip;
    dc->GetClipBox(&clip);
    CRect schnitt;
    if (!schnitt.IntersectRect(&aussen, &clip)) {
        return aussen;
    }
    const int form = e.form & 0xFF;
    if (m_pVerimo != nullptr) {
        m_pVerimo->DrawPaillette(loch, aussen, form * 256 + kind);
        return aussen;
    }
    const COLORREF farbe = colour != kKeineFarbe ? colour : PALETTEINDEX(WORD(kPaillettenPalette + kind));
    CPen pen(PS_SOLID, 0, farbe);
    CPen* altPen = dc->SelectObject(&pen);
    CGdiObject* altPinsel = dc->SelectStockObject(HOLLOW_BRUSH);
    switch (form) {
    case kFormQuadrat:
        dc->RoundRect(&aussen, CPoint(kEckenRundung, kEckenRundung));
        break;
    case kFormRaute:
    case kFormVierblatt:
    case kFormFuenf:
        ZeichneBoegen(dc, form, aussen);
        break;
    default:  // circular, and forms no sequin device knows
        dc->Ellipse(&aussen);
        break;
    }
    dc->Ellipse(&loch);
    dc->SelectObject(altPinsel);
    dc->SelectObject(altPen);
    return aussen;
}

void CDarstellungsKontext::DrawPaillette(CDC* dc, CPoint pos, int kind, COLORREF colour) {
    if (m_nRapportAnzahl == 0) {
        DrawEinzelPaillette(dc, pos, kind, colour);
        return;
    }
    DrawKopien([&](int dx) { DrawEinzelPaillette(dc, CPoint(pos.x + dx, pos.y), kind, colour); });
}
