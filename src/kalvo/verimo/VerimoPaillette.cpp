// Sequins: the disc is drawn once into a picture of its own and copied
// into the renderer's picture for every following sequin of the same key.

#include <algorithm>
#include <memory>
#include <new>

#include "kalvo/Kalvo.h"
#include "kalvo/frame/KalvoApp.h"
#include "kalvo/verimo/VerimoDaten.h"
#include "platform/gdi/Mapping.h"

namespace {

constexpr int kStandardEckRadius = 8;
// Kinds 4 and 5 are the second sizes of kinds 0 and 1, in their colours.
constexpr int kArtFarbe[6] = {0, 1, 2, 3, 0, 1};

CRect AbbildenRechteck(const VerimoDaten& v, const CRect& r) {
    const POINT a = v.Abbilden(POINT{r.left, r.top});
    const POINT b = v.Abbilden(POINT{r.right, r.bottom});
    return CRect(a.x, a.y, b.x, b.y);
}

// Covered pixels only; the bitmap's first row lands on the outer
// rectangle's lower edge, as the picture's rows count from the bottom.
void Kopiere(VerimoDaten& v, const CPaillettenBild& bild, const CRect& aussen) {
    const int64_t xl = aussen.left;
    const int64_t yb = std::max(aussen.top, aussen.bottom);
    for (int j = 0; j < bild.Hoehe(); ++j) {
        const int64_t y = int64_t(v.hoehe) - yb + j;
        if (y < 0 || y >= v.hoehe) {
            continue;
        }
        for (int i = 0; i < bild.Breite(); ++i) {
            const int64_t x = xl + i;
            const BYTE* p = bild.Pixel(i, j);
            if (p[3] == 0 || x < 0 || x >= v.breite) {
                continue;
            }
            const size_t o = (size_t(y) * size_t(v.breite) + size_t(x)) * 3;
            v.bild[o] = p[0];
            v.bild[o + 1] = p[1];
            v.bild[o + 2] = p[2];
        }
    }
}

}  // namespace

void CVerimo::DrawPaillette(CRect inner, CRect outer, int parameter) {
    KALVO_MODUL;
    // The copy writes 24-bit pixels: a palette-mode picture takes none.
    if (m_p == nullptr || !m_p->HatBild() || m_p->palettenModus != 0) {
        return;
    }
    VerimoDaten& v = *m_p;
    const CRect aussen = AbbildenRechteck(v, outer);
    const CRect innen = AbbildenRechteck(v, inner);
    if (aussen.right <= aussen.left || aussen.top == aussen.bottom) {
        return;
    }
    const uint32_t wert = uint32_t(parameter);
    const int r0 = (wert >> 16) != 0 ? int(wert >> 16) : kStandardEckRadius;
    const int rs = MulDiv(r0, v.viewportExt.cx, v.windowExt.cx);
    const uint32_t key = (uint32_t(rs) & 0xFFFF) << 16 | (wert & 0xFFFF);
    const int art = int(wert & 0xFF);
    // Kinds beyond the six of the sequin colour table take the colour of
    // their remainder.
    const int farbe = kVerimoErstePaillettenFarbe + kArtFarbe[art % 6];
    if (v.paillette == nullptr || v.paillette->Key() != key) {
        v.paillette.reset();
        v.paillette.reset(new (std::nothrow) CPaillettenBild(
            key, aussen, innen, &v.schatten[size_t(farbe * kVerimoSchattierungen)]));
    }
    if (v.paillette != nullptr) {
        Kopiere(v, *v.paillette, aussen);
    }
}
