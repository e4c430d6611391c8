// A contour drawn as its spline: parts split at part-start points, the
// stretches of drawn or marked points, the closing segment, an edit preview
// of the point being inserted or moved, and the range around the current
// point once more in the rubber-band colour.

#include <algorithm>
#include <cmath>

#include "geometry/Spline.h"
#include "model/darstellung/ObjektZeichnen.h"
#include "model/gummiband/GummibandFarbe.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/Pen.h"

namespace {

// A last point farther than this from the first gets a copy of the first.
constexpr double kSchliessAbstand = 5.0;
// Beyond this gap the closing segment is built into the spline but not drawn.
constexpr double kOffeneLuecke = 50.0;
constexpr int16_t kAbtastSchritt = 5;  // device pixels between samples
constexpr int kSplineOption = 0x100;
// Pen widths of the current range: the element being edited, the previews.
constexpr int kStiftBearbeiten = 2;
constexpr int kStiftVorschau = 0;
// The current range is widened by up to this many points for the rectangle.
constexpr int kBereichRand = 2;
// The wrap-around of a closed contour reaches this many segments.
constexpr int kUmlauf = 3;

class KonturZeichner {
public:
    KonturZeichner(CDC* dc, CFloatVect origin, const CSFloatVectArray& punkte, int index, int mode)
        : m_dc(dc), m_origin(origin), m_punkte(punkte), m_index(index) {
        m_ohnePfeil = (mode & KonturModus::OhnePfeil) != 0;
        m_markiert = (mode & KonturModus::Markiert) != 0;
        m_schliessen = (mode & KonturModus::Schliessen) != 0;
        m_option = (mode & KonturModus::SplineOption) != 0 ? kSplineOption : 0;
        m_alle = (mode & KonturModus::AlleSegmente) != 0;
        m_ohneRechteck = (mode & KonturModus::OhneRechteck) != 0;
        m_editModus = mode & ~KonturModus::Bits;
    }

    CRect Zeichnen(const CSFloatVect& ersatz) {
        if (m_punkte.GetSize() > 0) {
            const CSFloatVect erster = m_punkte[0];
            const int x = int(std::lround(erster.x));
            const int y = int(std::lround(erster.y));
            m_rechteck = CRect(x, y, x, y);
        }
        if (HatIndex()) {
            VorschauEinsetzen(ersatz);
        }
        if (m_schliessen) {
            Schliessen();
        }
        if (m_punkte.GetSize() < 2) {
            return m_rechteck;
        }
        TeileZeichnen();
        if (HatIndex() && (m_editModus == KonturModus::Bearbeiten ||
                           m_editModus == KonturModus::Einfuegen ||
                           m_editModus == KonturModus::Verschieben)) {
            AktuellenBereichZeichnen();
        }
        return m_rechteck;
    }

private:
    bool HatIndex() const { return m_index >= 0 && m_index < m_punkte.GetSize(); }
    uint16_t Art(int i) const {
        return i >= 0 && i < m_punkte.GetSize() ? m_punkte.GetAt(i).kind : uint16_t(0);
    }
    bool Hat(int i, uint16_t bit) const { return (Art(i) & bit) != 0; }
    // The last index the drawing reaches.
    int LetzterGezeichneter() const { return m_punkte.GetSize() - 1 - (m_offeneLuecke ? 1 : 0); }
    bool IstGezeichnet(int i) const {
        if (i < 0 || i >= m_punkte.GetSize()) {
            return false;
        }
        return m_alle ||
               (Hat(i, KonturPunkt::Gezeichnet) && !Hat(i, KonturPunkt::NeuerTeil));
    }
    void Hinzufuegen(const RECT& r) {
        const CRect neu(r);
        if (neu.IsRectEmpty()) {
            return;
        }
        if (m_rechteck.IsRectEmpty()) {
            m_rechteck = neu;
        } else {
            m_rechteck.UnionRect(&m_rechteck, &neu);
        }
    }

    // The point being inserted or moved goes into the copy.
    void VorschauEinsetzen(const CSFloatVect& ersatz) {
        const int i = m_index;
        if (m_editModus == KonturModus::Einfuegen) {
            if (Hat(i, KonturPunkt::Gezeichnet) || m_alle) {
                m_punkte.InsertAt(i + 1, ersatz);
                m_eingefuegt = true;
                if (m_markiert) {
                    m_punkte[i].kind |= KonturPunkt::Markiert;
                }
            } else {
                m_punkte[i] = ersatz;
                if (m_markiert && i > 0) {
                    m_punkte[i - 1].kind |= KonturPunkt::Markiert;
                }
            }
        } else if (m_editModus == KonturModus::Verschieben) {
            const int letzter = m_punkte.GetSize() - 1;
            const bool geschlossen = m_punkte.IsFirstEqualLast();
            m_punkte[i].AssignVect(ersatz);
            if (geschlossen && i == 0) {
                m_punkte[letzter].AssignVect(ersatz);
            } else if (geschlossen && i == letzter) {
                m_punkte[0].AssignVect(ersatz);
            }
            if (m_markiert && i > 0) {
                m_punkte[i - 1].kind |= KonturPunkt::Markiert;
            }
        }
    }

    void Schliessen() {
        if (m_punkte.GetSize() < 1) {
            return;
        }
        const CSFloatVect erster = m_punkte[0];
        const CSFloatVect letzter = m_punkte[m_punkte.GetSize() - 1];
        const double luecke = std::hypot(double(letzter.x) - erster.x, double(letzter.y) - erster.y);
        if (luecke > kSchliessAbstand) {
            m_punkte.Add(erster);
            m_offeneLuecke = luecke > kOffeneLuecke;
        }
    }

    // Each part from its first point to the point before the next part start.
    void TeileZeichnen() {
        const int n = m_punkte.GetSize();
        const int grenze = LetzterGezeichneter();
        int s = 0;
        do {
            int j = s + 1;
            while (j < n && !Hat(j, KonturPunkt::NeuerTeil)) {
                ++j;
            }
            const int e = j - 1;
            if (e > s) {
                CSpline spline;
                if (spline.Create(m_punkte, m_option, s, e)) {
                    if (!m_ohneRechteck) {
                        Hinzufuegen(spline.GetBoundingRect(-1, -1));
                    }
                    StreckenZeichnen(spline, s, std::min(e, grenze));
                }
            }
            s = j;
        } while (s < grenze);
    }

    // The runs of drawn (or marked) points of the part starting at s, up to
    // index d.
    void StreckenZeichnen(const CSpline& spline, int s, int d) {
        const uint16_t bit = m_markiert ? KonturPunkt::Markiert : KonturPunkt::Gezeichnet;
        auto gehoert = [&](int i) { return (!m_markiert && m_alle) || Hat(i, bit); };
        for (int i = s; i <= d; ++i) {
            if (!gehoert(i)) {
                continue;
            }
            const int a = i;
            while (i + 1 <= d && gehoert(i + 1)) {
                ++i;
            }
            if (i > a) {
                spline.Draw(m_dc, m_origin, int16_t(a - s), int16_t(i - s), 0, kAbtastSchritt);
            }
        }
    }

    void AktuellenBereichZeichnen() {
        const int i = m_index;
        const int letzter = LetzterGezeichneter();
        int start = i;
        int ende = i;
        if (m_eingefuegt) {
            if (!(Hat(i, KonturPunkt::Gezeichnet) || m_alle) || Hat(i + 1, KonturPunkt::NeuerTeil)) {
                start = i + 1;
            }
            ende = i + 2 <= letzter && IstGezeichnet(i + 2) ? i + 2 : i + 1;
        } else {
            if (i > 0 && (Hat(i - 1, KonturPunkt::Gezeichnet) || m_alle) &&
                !Hat(i, KonturPunkt::NeuerTeil)) {
                start = i - 1;
            }
            ende = i + 1 <= letzter && IstGezeichnet(i + 1) ? i + 1 : i;
        }
        CSpline spline;
        if (!spline.Create(m_punkte, m_option, 0, m_punkte.GetSize() - 1)) {
            return;
        }
        if (m_ohneRechteck) {
            BereichsRechteck(spline, start, ende, letzter);
        }
        if (m_dc == nullptr || ende <= start) {
            return;
        }
        CPen pen(PS_SOLID, m_editModus == KonturModus::Bearbeiten ? kStiftBearbeiten : kStiftVorschau,
                 GetGummibandFarbe());
        CPen* alt = m_dc->SelectObject(&pen);
        spline.Draw(m_dc, m_origin, int16_t(start), int16_t(ende),
                    m_ohnePfeil ? 0 : CSpline::DrawDirectionArrow, kAbtastSchritt);
        m_dc->SelectObject(alt);
    }

    // The current range, widened a little, and for a closed contour the
    // stretch across its seam.
    void BereichsRechteck(const CSpline& spline, int start, int ende, int letzter) {
        int ws = start;
        for (int k = 0; k < kBereichRand && ws > 0 && IstGezeichnet(ws); ++k) {
            --ws;
        }
        int we = ende;
        for (int k = 0; k < kBereichRand && we + 1 < letzter && IstGezeichnet(we + 1); ++k) {
            ++we;
        }
        if (we > ws) {
            Hinzufuegen(spline.GetBoundingRect(ws, we));
        }
        if (!Hat(0, PointKind::Closed)) {
            return;
        }
        if (start < kUmlauf) {
            Hinzufuegen(spline.GetBoundingRect(std::max(0, letzter + start - kUmlauf), letzter));
        } else if (we == letzter) {
            Hinzufuegen(spline.GetBoundingRect(0, we - letzter + kUmlauf));
        }
    }

    CDC* m_dc;
    CFloatVect m_origin;
    CSFloatVectArray m_punkte;
    int m_index;
    bool m_ohnePfeil = false;
    bool m_markiert = false;
    bool m_schliessen = false;
    int m_option = 0;
    bool m_alle = false;
    bool m_ohneRechteck = false;
    int m_editModus = 0;
    bool m_eingefuegt = false;
    bool m_offeneLuecke = false;
    CRect m_rechteck{0, 0, 0, 0};
};

}  // namespace

CRect DrawKontur(CDC* dc, CFloatVect origin, const CSFloatVectArray* punkte, int index, int mode,
                 CSFloatVect ersatz) {
    if (punkte == nullptr) {
        return CRect(0, 0, 0, 0);
    }
    KonturZeichner zeichner(dc, origin, *punkte, index, mode);
    return zeichner.Zeichnen(ersatz);
}
