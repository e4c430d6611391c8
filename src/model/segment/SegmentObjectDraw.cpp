// The satin's stitch display: its stitches, preceded by the preview of its
// rails and rungs (or the filled band between the rails) branch by branch.

#include <algorithm>

#include "geometry/GeoMath.h"
#include "geometry/Transform2D.h"
#include "model/DarstellungsKontext.h"
#include "model/EingabeKontext.h"
#include "model/ObjektFarben.h"
#include "model/darstellung/FillSpline.h"
#include "model/darstellung/ObjektZeichnen.h"
#include "model/darstellung/StichNadel.h"
#include "model/segment/SegmentObject.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/Pen.h"

namespace {

// Display bits read only here.
constexpr DWORD kEingangsBits = 0x600003F;      // what the stitch drawing may see
// DrawStiche merges with this mask on leaving: these bits come from what the drawing left in the
// context, the others from the caller's value.
constexpr DWORD kBehalteneBits = 0x8300000;     // what the drawing hands back
// Asks for the filled band in place of the stitches while the object has fewer than two of them;
// it acts only together with Zeichnen.
constexpr DWORD kBandWennOhneStiche = 0x2000000;
constexpr DWORD kDickeStifte = 0x400000;
constexpr int kDickerStift = 2;
constexpr COLORREF kHellgrau = RGB(192, 192, 192);
constexpr COLORREF kSchwarz = RGB(0, 0, 0);
// The inactive construction colours of branch 0 and of the later branches.
constexpr unsigned kRolleErsterZweig = 1;
// These two roles carry the same numbers as kRolleI0 and kRolleI1 further down, so the preview and
// the construction drawing ask GetObjektFarbe for the same table entries. Change them together.
constexpr unsigned kRolleWeitereZweige = 3;
constexpr int kAktiveNadelfarben = 100;

bool IsDefiniert(const CSFloatVect& p) {
    return (p.kind & SegmentPunkt::Definiert) != 0;
}

CPoint Gerundet(CFloatVect p) {
    return CPoint(RoundToInt(p.x), RoundToInt(p.y));
}

}  // namespace

// Draws the inclusive index range of one branch. It copies the range out of each line, draws both
// rails and the centre line from the copies, then joins the rails by rungs. The range is checked
// against rail 0 only, so the copy loop also stops at the end of a shorter line.
void CSegmentObject::DrawTeilVorschau(CDC* dc, int first, int last, CFloatVect origin,
                                      const CDarstellungsKontext& drawing,
                                      int konturModus) const {
    if (first < 0 || last < first || last >= m_Schiene0.GetSize()) {
        return;
    }
    const int n = last - first + 1;
    const CTransform2D* transform = drawing.m_pTransform;
    // With a transform the points are mapped absolutely and drawn at (0, 0).
    const CFloatVect basis = transform != nullptr ? CFloatVect(0, 0) : origin;
    auto zweig = [&](const CSFloatVectArray& linie) {
        CSFloatVectArray teil;
        teil.SetSize(0, n);
        for (int i = first; i <= last && i < linie.GetSize(); ++i) {
            const CSFloatVect p = linie.GetAt(i);
            // Origin enters here or through basis, not both. With origin (10, 0) and point (5, 2),
            // the copy holds (5, 2) and basis is (10, 0) without a transform; with one, the copy
            // holds the image of (15, 2) and basis is (0, 0). The kind is carried over because the
            // rungs below test it.
            teil.Add(transform != nullptr
                         ? CSFloatVect(transform->Transform(origin + p), p.kind)
                         : p);
        }
        return teil;
    };
    const CSFloatVectArray schiene0 = zweig(m_Schiene0);
    const CSFloatVectArray schiene1 = zweig(m_Schiene1);
    // A branch of a single index has no run to draw along its rails; its one rung, drawn below, is
    // then its whole preview.
    if (n >= 2) {
        const CSFloatVectArray mitte = zweig(m_Mittellinie);
        DrawKontur(dc, basis, &schiene0, -1, konturModus, CSFloatVect());
        DrawKontur(dc, basis, &schiene1, -1, konturModus, CSFloatVect());
        DrawKontur(dc, basis, &mitte, -1, konturModus | KonturModus::Markiert, CSFloatVect());
    }
    // An index whose second rail point has not been entered gets no rung, since that point's
    // position is provisional.
    for (int j = 0; j < schiene0.GetSize() && j < schiene1.GetSize(); ++j) {
        if (IsDefiniert(schiene0.GetAt(j)) && IsDefiniert(schiene1.GetAt(j))) {
            DrawLinie(dc, basis + schiene0.GetAt(j), basis + schiene1.GetAt(j));
        }
    }
}

// Runs in two passes over the same context. The first matches the needle, or with EinfacheStiche
// draws the stitches at once; the second, for a visible needle, draws the preview and then the
// stitches if the first pass has not done so. Each path returns 1. A null dc is allowed with a
// context: the second pass is then left out and the flags are still settled at the end.
int CSegmentObject::DrawStiche(CDC* dc, CFloatVect origin, CDarstellungsKontext* drawing) {
    if (drawing == nullptr) {
        // Without a drawing context only the stitches are shown.
        CStichObject::DrawStiche(dc, origin, nullptr);
        return 1;
    }
    CDarstellungsKontext& dk = *drawing;
    const DWORD eingang = dk.m_dwFlags;
    dk.m_dwFlags &= kEingangsBits;
    bool sprung = false;
    // Kept because the preview works on the same context and device and can leave both at another
    // place. The stitches drawn after it must start where the previous object ended.
    const CFloatVect gemerkt = dk.m_Position;
    const bool nurStiche = (dk.m_dwFlags & DarstellungsFlag::EinfacheStiche) != 0;
    if (!nurStiche) {
        AbgleichNadel(dk, (dk.m_dwFlags & DarstellungsFlag::ObjektNadel) != 0);
    } else {
        // A result of 0 from the stitch drawing is remembered as a jump; ZeichneVorschau then
        // leads the pen to the first stitch before it draws the rails.
        sprung = CStichObject::DrawStiche(dc, origin, &dk) == 0;
    }
    // The full flags come back before the second pass, which tests bits the mask above took away.
    // Changes the first pass made to the flags are dropped here.
    dk.m_dwFlags = eingang;
    if (dc != nullptr && (dk.m_bKoordinatenAlleNadeln || dk.IsNadelSichtbar())) {
        // A local copy, so the switch to the band reaches the preview alone; the stitch drawing
        // that follows reads the caller's flags in the context.
        DWORD flags = dk.m_dwFlags;
        if (GetStichAnzahl() < 2 && (flags & kBandWennOhneStiche) &&
            (flags & DarstellungsFlag::Zeichnen)) {
            flags |= DarstellungsFlag::Konstruktion | DarstellungsFlag::GefuellteAnsicht |
                     DarstellungsFlag::Kurvig;
            // Without these two bits VorschauFarbe falls through to the override colour or the
            // needle colour, so the band standing in for the stitches has the colour of thread and
            // not of construction lines.
            flags &= ~(DarstellungsFlag::Bearbeitungsfarben | DarstellungsFlag::Tabellenfarben);
        }
        const int konturModus = (flags & DarstellungsFlag::Kurvig) ? 0 : KonturModus::SplineOption;
        // A value of -1 in either mark turns the preview off; the stitches are then drawn alone by
        // the branch below.
        if ((flags & DarstellungsFlag::Konstruktion) && dk.m_nKonturMarkeA != -1 &&
            dk.m_nKonturMarkeB != -1) {
            ZeichneVorschau(dc, origin, dk, flags, konturModus, sprung);
            if (!(flags & DarstellungsFlag::EinfacheStiche)) {
                // Device pen and context position are put back together. Resetting just one would
                // let the first stitch line start from wherever the preview ended.
                const CPoint p = Gerundet(gemerkt);
                dc->MoveTo(p.x, p.y);
                dk.m_Position = gemerkt;
                CStichObject::DrawStiche(dc, origin, &dk);
            }
            // Leaves the pen at the object's end for whatever is drawn next: the last stitch, or
            // the end offset when there are none. With origin (0, 0), start point (100, 50), no
            // stitches and end offset (30, 0), that is the image of (130, 50).
            const CFloatVect basis = origin + m_Startpunkt;
            const CPoint ende = Gerundet(CTransform2D::Transform(
                dk.m_pTransform,
                basis + (m_Stiche.GetSize() > 0 ? CFloatVect(m_Stiche.GetLast()) : m_EndOffset)));
            dc->MoveTo(ende.x, ende.y);
        } else if (!nurStiche) {
            CStichObject::DrawStiche(dc, origin, &dk);
        }
    } else if (dc != nullptr && !nurStiche) {
        // Hidden, the stitches are not walked but still hand on the needle
        // they change to, as a walk of them does.
        UebernimmStichNadel(dk.m_Zustand, *this);
    }
    // Example: entered with 0x41 and left by the drawing at 0x8000001, the context ends with
    // 0x8000041. Bit 0x8000000 is kept from the drawing, and 0x41 returns from the caller.
    dk.m_dwFlags = (dk.m_dwFlags & kBehalteneBits) | (eingang & ~kBehalteneBits);
    return 1;
}

// The first matching rule wins: editing colours, table colours, the context's override, then the
// needle's palette entry. DrawKonstruktion ranks the override first instead, so the two orders
// must not be merged without care.
COLORREF CSegmentObject::VorschauFarbe(const CDarstellungsKontext& dk, DWORD flags,
                                       bool ersterZweig) const {
    const bool getauscht = (flags & DarstellungsFlag::FarbenGetauscht) != 0;
    if (flags & DarstellungsFlag::Bearbeitungsfarben) {
        return getauscht ? kHellgrau : kSchwarz;
    }
    if (flags & DarstellungsFlag::Tabellenfarben) {
        return GetObjektFarbe(ersterZweig ? kRolleErsterZweig : kRolleWeitereZweige);
    }
    if (dk.m_crOverride != kKeineFarbe) {
        return dk.m_crOverride;
    }
    const int nadel = GetNadel();
    // The swapped entries lie 100 above the normal ones: needle 5 gives palette index 5, or 105
    // with FarbenGetauscht.
    return PALETTEINDEX(WORD(getauscht ? nadel + kAktiveNadelfarben : nadel));
}

// Draws, in this order, the start and end marks, the way to the first stitch after a jump, the
// band or the branches, and last the base class's part. The caller's pen and brush are selected
// again at the end, because pen0 and pinsel0 are destroyed on return and GDI objects must not be
// deleted while a device context still holds them.
void CSegmentObject::ZeichneVorschau(CDC* dc, CFloatVect origin, CDarstellungsKontext& dk,
                                     DWORD flags, int konturModus, bool sprung) {
    // GDI draws a pen of width 0 one pixel wide at any mapping scale, so the thin preview lines do
    // not grow with the zoom.
    const int breite = (flags & kDickeStifte) ? kDickerStift : 0;
    const CTransform2D* transform = dk.m_pTransform;
    CPen pen0(PS_SOLID, breite, VorschauFarbe(dk, flags, true));
    CBrush pinsel0(VorschauFarbe(dk, flags, true));
    CPen* altPen = dc->SelectObject(&pen0);
    CBrush* altPinsel = dc->SelectObject(&pinsel0);
    if (flags & DarstellungsFlag::PunktMarken) {
        DrawStartEnde(dc, origin, transform, FALSE);
    }
    const CFloatVect basis = origin + m_Startpunkt;
    // The jump leads to the first stitch, or to the start point when there are no stitches. In the
    // filled view the pen is just moved; otherwise a line is drawn, and the comparison tells
    // LineTo whether the needle or colour in force equals the one before the first stitch.
    if (sprung) {
        const CFloatVect ziel = CTransform2D::Transform(
            transform, basis + (m_Stiche.GetSize() > 0 ? CFloatVect(m_Stiche.GetAt(0)) : CFloatVect()));
        if (flags & DarstellungsFlag::GefuellteAnsicht) {
            const CPoint p = Gerundet(ziel);
            dc->MoveTo(p.x, p.y);
        } else {
            dk.LineTo(dc, ziel, dk.m_Zustand.GetNadelOderFarbcode() == GetNadelAtStich(-1));
        }
    }
    if (m_Schiene0.GetSize() > 0) {
        if (flags & DarstellungsFlag::GefuellteAnsicht) {
            FillSpline(dc, basis, &m_Schiene0, &m_Schiene1, transform);
        } else {
            CPen pen1(PS_SOLID, breite, VorschauFarbe(dk, flags, false));
            CBrush pinsel1(VorschauFarbe(dk, flags, false));
            // GetTeilAnfang returns a negative number once n passes the last branch, which ends
            // the loop. Branch 0 uses the outer pen and brush, and the later branches share the
            // second pair.
            for (int n = 0; GetTeilAnfang(n) >= 0; ++n) {
                dc->SelectObject(n == 0 ? &pen0 : &pen1);
                dc->SelectObject(n == 0 ? &pinsel0 : &pinsel1);
                DrawTeilVorschau(dc, GetTeilAnfang(n), GetTeilEnde(n), basis, dk, konturModus);
            }
            // pen1 and pinsel1 end with this block, so they must be out of the device context
            // before it closes.
            dc->SelectObject(&pen0);
            dc->SelectObject(&pinsel0);
        }
    }
    CFlaechenObject::DrawStiche(dc, origin, &dk);
    dc->SelectObject(altPen);
    dc->SelectObject(altPinsel);
}

namespace {

constexpr COLORREF kWeiss = RGB(255, 255, 255);
constexpr COLORREF kEckenFarbe = RGB(255, 0, 0);
// Construction colour roles: outer contour and secondary contour, active
// and inactive.
constexpr unsigned kRolleA0 = 0;
constexpr unsigned kRolleI0 = 1;
constexpr unsigned kRolleA1 = 2;
constexpr unsigned kRolleI1 = 3;
constexpr DWORD kStartEndeSymbole = 0x40000;
constexpr int kModusNaechster = 2;
constexpr int kLinieMitte = 2;
// Result bits of DrawKonstruktion. They are independent: a branch 0 of one index that carries the
// end anchor can report both, giving 3.
constexpr int kAmAnfang = 0x1;
constexpr int kAmEndanker = 0x2;

// Union in which an empty rectangle counts for nothing.
void Vereinige(CRect& r, const CRect& neu) {
    // A rectangle without width or height counts as empty too. DrawTeil starts with such a one,
    // (10, 10, 10, 10) for instance; the first real rectangle (20, 20, 30, 30) replaces it instead
    // of being stretched back to (10, 10).
    if (neu.IsRectEmpty()) {
        return;
    }
    if (r.IsRectEmpty()) {
        r = neu;
    } else {
        r.UnionRect(&r, &neu);
    }
}

// The rectangle widened so that it holds the point.
void SchliesseEin(CRect& r, CFloatVect p) {
    const CPoint q = Gerundet(p);
    r.left = std::min(r.left, LONG(q.x));
    r.top = std::min(r.top, LONG(q.y));
    // Right and bottom lie outside a GDI rectangle, hence the added 1. Widening (10, 10, 10, 10)
    // by the point (12, 8) gives (10, 8, 13, 10).
    r.right = std::max(r.right, LONG(q.x + 1));
    r.bottom = std::max(r.bottom, LONG(q.y + 1));
}

}  // namespace

// Draws one branch during editing: contours, then rungs, then point marks, with the dragged parts
// shown at the cursor. The stored lines are not changed; a drag is applied to copies. The result
// is the area for the caller to update, with origin already included, and it is empty for an
// invalid range.
CRect CSegmentObject::DrawTeil(CDC* dc, int first, int last, CFloatVect origin,
                               CEingabeKontext* context, int mode, int line, CFloatVect cursor,
                               BOOL rungFeedback, COLORREF override) {
    if (first < 0 || last < first || m_Schiene0.GetSize() == 0 || last >= m_Schiene0.GetSize()) {
        return CRect(0, 0, 0, 0);
    }
    const int m = mode & 0xFF;
    const int k = context->m_EditAuswahl.m_PunktIndex;
    const bool kontur0 = context->m_EditAuswahl.m_Teilungslinie == 0;
    const COLORREF markenStift = override != kKeineFarbe ? override : kSchwarz;
    const COLORREF eckenFuellung = override != kKeineFarbe ? override : kEckenFarbe;
    const CPoint erster = Gerundet(origin + m_Schiene0.GetAt(0));
    CRect rechteck(erster.x, erster.y, erster.x, erster.y);
    const CPoint o = Gerundet(origin);
    // An in-between drag moves the run of indices around k whose centre
    // points carry k's mark, by the drag since the hit.
    const bool zwischenZiehen =
        m == KonturModus::Verschieben && context->m_bZwischenPunkt != 0 && kontur0 &&
        first <= k && k <= last && !(mode & DarstellungsFlag::Kurvig);
    // The hit point is stored relative to origin, so the cursor is made relative first. Cursor
    // (130, 70), origin (100, 50) and hit (25, 15) give a shift of (5, 5).
    const CFloatVect versatz = cursor - origin - context->m_ZwischenPunkt;
    int laufVon = k;
    int laufBis = k;
    // MoveAll picks its run by the same rule, so the drag shows what the move will do. With centre
    // marks 0, 1, 1, 1, 0 on indices 0 to 4 and k = 2, the run is 1 to 3; with k = 0 it is index 0
    // alone. It never leaves the branch.
    if (context->m_bZwischenPunkt != 0 && first <= k && k <= last) {
        const auto marke = [&](int j) {
            return j < m_Mittellinie.GetSize() ? (m_Mittellinie.GetAt(j).kind & SegmentPunkt::Mittelmarke) : 0;
        };
        const auto markeK = marke(k);
        while (laufVon > first && marke(laufVon - 1) == markeK) {
            --laufVon;
        }
        while (laufBis < last && marke(laufBis + 1) == markeK) {
            ++laufBis;
        }
    }
    if (first < last) {
        const CSFloatVectArray* linien[3] = {&m_Schiene0, &m_Schiene1, &m_Mittellinie};
        for (int e = 0; e < 3; ++e) {
            const uint16_t form = e == 1 ? context->m_wSchiene2Form : context->m_wSchiene1Form;
            const CSFloatVect ersatz(cursor - origin, uint16_t(form | SegmentPunkt::Definiert));
            const int konturModus = e == kLinieMitte ? mode | KonturModus::Markiert : mode;
            // The index handed to DrawKontur counts within the copied range: first 4 and k 6 give
            // 2. It is -1 for a line that has no point to be replaced by the cursor.
            const int index = e == line && first <= k && k <= last && !(mode & DarstellungsFlag::Kurvig) &&
                                      kontur0
                                  ? k - first
                                  : -1;
            CSFloatVectArray teil;
            teil.SetSize(0, last - first + 1);
            // In a drag between points the whole run is shifted in the copy, so DrawKontur must
            // then get -1; otherwise it would put point k at the cursor as well.
            const bool gezogen = zwischenZiehen && index != -1;
            for (int i = first; i <= last && i < linien[e]->GetSize(); ++i) {
                CSFloatVect p = linien[e]->GetAt(i);
                if (gezogen && laufVon <= i && i <= laufBis) {
                    p.x += versatz.x;
                    p.y += versatz.y;
                }
                teil.Add(p);
            }
            CRect r = gezogen ? DrawKontur(dc, origin, &teil, -1, konturModus, CSFloatVect(0, 0, 0))
                              : DrawKontur(dc, origin, &teil, index, konturModus, ersatz);
            // DrawKontur's rectangle is relative to origin, while rechteck is absolute. It is
            // moved before the union so that both use the same coordinates.
            r.OffsetRect(o.x, o.y);
            Vereinige(rechteck, r);
        }
    }
    // The rail opposite the edited one is the fixed end of a rung that follows the cursor. For the
    // centre line the choice has no effect, since such rungs require line below 2.
    const CSFloatVectArray& andere = line == 0 ? m_Schiene1 : m_Schiene0;
    const CSFloatVectArray* gezogeneLinie = line == 0 ? &m_Schiene0 : &m_Schiene1;
    const bool zwischenSprossen = context->m_bZwischenPunkt != 0 && first <= k && k <= last;
    if (zwischenSprossen) {
        const bool ziehen = line < 2 && kontur0 && m == KonturModus::Verschieben;
        const auto sprosse = [&](int j) {
            if (j >= m_Schiene0.GetSize() || j >= m_Schiene1.GetSize() ||
                !IsDefiniert(m_Schiene0.GetAt(j)) || !IsDefiniert(m_Schiene1.GetAt(j))) {
                return;
            }
            if (ziehen && laufVon <= j && j <= laufBis) {
                const CFloatVect von = origin + andere.GetAt(j);
                const CFloatVect bis = origin + gezogeneLinie->GetAt(j) + versatz;
                DrawLinie(dc, von, bis);
                SchliesseEin(rechteck, von);
                SchliesseEin(rechteck, bis);
            } else {
                DrawLinie(dc, origin + m_Schiene0.GetAt(j), origin + m_Schiene1.GetAt(j));
            }
        };
        // Starts at k and goes down, then up from k + 1, so each index is visited once: k = 2 in 0
        // to 4 gives 2, 1, 0, 3, 4.
        for (int j = k; j >= first; --j) {
            sprosse(j);
        }
        for (int j = k + 1; j <= last; ++j) {
            sprosse(j);
        }
    }
    for (int j = first; !zwischenSprossen && j <= last && j < m_Schiene1.GetSize(); ++j) {
        // A complete rung follows the cursor if its point is the one being moved. An incomplete
        // one does so when rungFeedback is set: DrawKonstruktion then passes the waiting rail as
        // line, so andere holds the point already entered.
        const bool beide = IsDefiniert(m_Schiene0.GetAt(j)) && IsDefiniert(m_Schiene1.GetAt(j));
        const bool zumCursor = beide ? line < 2 && j == k && kontur0 && m == KonturModus::Verschieben
                                     : rungFeedback != FALSE && line < 2;
        if (zumCursor) {
            const CFloatVect von = origin + andere.GetAt(j);
            DrawLinie(dc, von, cursor);
            SchliesseEin(rechteck, von);
            SchliesseEin(rechteck, cursor);
        } else if (beide) {
            DrawLinie(dc, origin + m_Schiene0.GetAt(j), origin + m_Schiene1.GetAt(j));
        }
    }
    // The flag field holds the size of the marks, and shifting it down gives the number; 0 draws
    // none.
    const int groesse =
        int((context->m_dwFlags & DarstellungsFlag::PunktMarken) >> DarstellungsFlag::PunktMarkenShift);
    if (groesse > 0) {
        CPen pen(PS_SOLID, 0, markenStift);
        CPen* alt = dc->SelectObject(&pen);
        auto marke = [&](const CSFloatVect& p) {
            const bool ecke = (p.kind & PointKind::Corner) != 0;
            DrawPunktMarke(dc, origin + p, groesse, ecke ? TRUE : FALSE, eckenFuellung);
        };
        for (int j = first; j <= last && j < m_Schiene1.GetSize() && j < m_Mittellinie.GetSize(); ++j) {
            // An index with a centre mark shows that mark instead of its two rail points, because
            // its rails are computed from the centre. For the other indices a move hides the marks
            // of k, and a drag between points hides them throughout the branch.
            if (m_Mittellinie.GetAt(j).kind & SegmentPunkt::Mittelmarke) {
                marke(m_Mittellinie.GetAt(j));
            } else if (!(m == KonturModus::Verschieben && (j == k || context->m_bZwischenPunkt != 0))) {
                if (IsDefiniert(m_Schiene0.GetAt(j))) {
                    marke(m_Schiene0.GetAt(j));
                }
                if (IsDefiniert(m_Schiene1.GetAt(j))) {
                    marke(m_Schiene1.GetAt(j));
                }
            }
        }
        dc->SelectObject(alt);
    }
    return rechteck;
}

// Stitch mode goes to the stitch class entirely. In editing mode the base class draws first and
// the satin follows; in the other modes a selected division line is left to the base class alone.
// The result tells whether the current point is the start and whether it holds the end anchor of
// branch 0.
int CSegmentObject::DrawKonstruktion(CDC* dc, CEingabeKontext* context, int mode,
                                     CFloatVect cursor) {
    if (context->m_nStichModus != 0) {
        return CStichObject::DrawKonstruktion(dc, context, mode, cursor);
    }
    int m = mode & 0xFF;
    const int kontur = context->m_EditAuswahl.m_Teilungslinie;
    if (m == KonturModus::Bearbeiten) {
        CFlaechenObject::DrawKonstruktion(dc, context, mode, cursor);
    } else if (kontur != 0) {
        return CFlaechenObject::DrawKonstruktion(dc, context, mode, cursor);
    }
    const int k = context->m_EditAuswahl.m_PunktIndex;
    const int linie = context->m_EditAuswahl.m_Loch;
    const DWORD flags = context->m_dwFlags;
    if ((flags & DarstellungsFlag::Konstruktion) && dc != nullptr) {
        const bool ueberschrieben = context->m_crOverride != kKeineFarbe;
        auto farbe = [&](unsigned rolle) -> COLORREF {
            if (ueberschrieben) {
                return context->m_crOverride;
            }
            if (flags & DarstellungsFlag::Bearbeitungsfarben) {
                return (flags & DarstellungsFlag::FarbenGetauscht) ? kHellgrau : kSchwarz;
            }
            if (flags & DarstellungsFlag::Tabellenfarben) {
                return GetObjektFarbe(rolle);
            }
            const int nadel = GetNadel();
            return PALETTEINDEX(WORD((flags & DarstellungsFlag::FarbenGetauscht)
                                         ? nadel + kAktiveNadelfarben
                                         : nadel));
        };
        CBrush pinsel(ueberschrieben ? context->m_crOverride : kWeiss);
        CBrush* altPinsel = dc->SelectObject(&pinsel);
        const int breite = (flags & kDickeStifte) ? kDickerStift : 0;
        int f = 0;
        bool g = false;
        bool band = false;
        if (m == KonturModus::Bearbeiten) {
            CPen pen(PS_SOLID, 0, farbe(kRolleA0));
            CPen* alt = dc->SelectObject(&pen);
            DrawStartEnde(dc, context->m_Position, nullptr, (flags & kStartEndeSymbole) != 0);
            dc->SelectObject(alt);
            // A rubber band for the next point is wanted only while inserting, and not when the
            // cursor already drags a point, which is shown as a move instead. An armed branch
            // start makes the mode 0 rather than Einfuegen, as the next point will not continue
            // this branch.
            band = context->IsEinfuegen() && !context->m_bGummibandEinfuegen &&
                   context->IsGummibandModus();
            if (context->m_bGummibandEinfuegen) {
                m = KonturModus::Verschieben;
            } else if (band) {
                m = (context->m_wSchiene1Form & SegmentPunkt::Zweiganfang) ? 0 : KonturModus::Einfuegen;
            }
            // Chooses the line f that the cursor acts on. If rail 0 was clicked at index 3 and
            // rail 1 is still open, f becomes 1 and g true, and DrawTeil draws a rung from rail
            // 0's point 3 to the cursor. With a complete pair, f is the current rail, or the
            // centre line for centre input.
            if (k >= 0 && kontur == 0 && k < m_Schiene0.GetSize() && k < m_Schiene1.GetSize()) {
                const bool def0 = IsDefiniert(m_Schiene0.GetAt(k));
                const bool def1 = IsDefiniert(m_Schiene1.GetAt(k));
                if (def0 && def1) {
                    f = context->GetEingabeArtFeld() == kEingabeMittellinie ? kLinieMitte
                                                                          : (linie == kLinieMitte ? 0 : linie);
                } else if (linie == 0 && !def1) {
                    f = 1;
                    g = true;
                } else if (linie == 1 && !def0) {
                    f = 0;
                    g = true;
                }
            }
        }
        const CFloatVect origin = context->m_Position + m_Startpunkt;
        if (m_Schiene0.GetSize() >= 2) {
            // The low byte takes the mode chosen above, while the upper bits of the caller's mode
            // pass through unchanged.
            int konturModus = (mode & ~0xFF) | m;
            if (!(flags & DarstellungsFlag::Kurvig)) {
                konturModus |= KonturModus::SplineOption;
            }
            for (int n = 0; GetTeilAnfang(n) >= 0; ++n) {
                const int first = GetTeilAnfang(n);
                const int last = GetTeilEnde(n);
                const bool aktiv = kontur == 0 && first <= k && k <= last;
                const unsigned rolle = n == 0 ? (aktiv ? kRolleA0 : kRolleI0) : (aktiv ? kRolleA1 : kRolleI1);
                CPen pen(PS_SOLID, breite, farbe(rolle));
                CPen* alt = dc->SelectObject(&pen);
                // A rubber band joins the cursor to the point, not to the
                // last hit between points.
                const BYTE zwischen = context->m_bZwischenPunkt;
                if (band) {
                    context->m_bZwischenPunkt = 0;
                }
                const CRect r = DrawTeil(dc, first, last, origin, context, konturModus, f, cursor,
                                         g ? TRUE : FALSE, context->m_crOverride);
                // Put back after each branch, so the context leaves the loop with the value it
                // had; the drawing must not change the user's selection.
                context->m_bZwischenPunkt = zwischen;
                dc->SelectObject(alt);
                AddUpdateRect(*context, r, CFloatVect(0, 0));
            }
        } else if (m_Schiene0.GetSize() == 1 && m_Schiene1.GetSize() >= 1) {
            // A single index has no contour to draw, so its rung and the lines to the cursor are
            // drawn directly. Each end point is reported through UpdateBounds, in place of the
            // rectangle DrawTeil would return.
            CPen pen(PS_SOLID, breite, farbe(kRolleA0));
            CPen* alt = dc->SelectObject(&pen);
            const CSFloatVectArray* linien[3] = {&m_Schiene0, &m_Schiene1, &m_Mittellinie};
            const CFloatVect a = origin + m_Schiene0.GetAt(0);
            const CFloatVect b = origin + m_Schiene1.GetAt(0);
            auto zumCursor = [&](const CSFloatVectArray& von) {
                if (von.GetSize() > 0) {
                    DrawLinie(dc, origin + von.GetAt(0), cursor);
                    context->UpdateBounds(Gerundet(origin + von.GetAt(0)));
                    context->UpdateBounds(Gerundet(cursor));
                }
            };
            if (IsDefiniert(m_Schiene0.GetAt(0)) && IsDefiniert(m_Schiene1.GetAt(0))) {
                DrawLinie(dc, a, b);
                context->UpdateBounds(Gerundet(a));
                context->UpdateBounds(Gerundet(b));
                if (band) {
                    zumCursor(*linien[f]);
                }
            } else if (g) {
                // Here f names the waiting rail, so the line to the cursor starts at the other
                // one: f = 1 draws from rail 0.
                zumCursor(*linien[f == 0 ? 1 : 0]);
            } else if (band) {
                zumCursor(*linien[f]);
            }
            dc->SelectObject(alt);
        }
        dc->SelectObject(altPinsel);
    }
    int ergebnis = 0;
    const int gezeigterModus = (flags & DarstellungsFlag::Konstruktion) ? m : mode & 0xFF;
    // Rail 1 does not report the start, since the start point lies on rail 0 or on the centre
    // line.
    if (k == 0 && linie != 1 && gezeigterModus != kModusNaechster) {
        ergebnis |= kAmAnfang;
    }
    if (k >= 0 && k == GetTeilEnde(0)) {
        // The clamp turns any selected line number into one of 0 to 2 before the lookup; the index
        // is then checked against that line's own length.
        const CSFloatVectArray* l = GetLinie(std::clamp(linie, 0, kLinieMitte));
        if (l != nullptr && k < l->GetSize() && (l->GetAt(k).kind & SegmentPunkt::Endanker)) {
            ergebnis |= kAmEndanker;
        }
    }
    return ergebnis;
}
