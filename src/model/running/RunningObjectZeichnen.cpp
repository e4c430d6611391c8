// Drawing a running line: its curves as splines for the element being edited
// or shown (with the edit preview of the point under the mouse), its
// construction preview before the stitches, and the rectangle to invalidate.

#include <algorithm>
#include <cmath>

#include "geometry/GeoMath.h"
#include "geometry/Spline.h"
#include "geometry/Transform2D.h"
#include "model/EingabeKontext.h"
#include "model/ObjektFarben.h"
#include "model/darstellung/ObjektZeichnen.h"
#include "model/running/RunningObject.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/Pen.h"

namespace {

constexpr COLORREF kHellgrau = RGB(192, 192, 192);
constexpr COLORREF kSchwarz = RGB(0, 0, 0);
constexpr COLORREF kMarkenFarbe = RGB(255, 0, 0);
// Construction colour roles: main line and further curves, each active and
// inactive.
constexpr unsigned kRolleKoordinatenAktiv = 0;
// Roles 0 and 1 serve the main line, 2 and 3 the further curves; KurvenFarbe hands them to
// GetObjektFarbe.
constexpr unsigned kRolleKoordinatenInaktiv = 1;
constexpr unsigned kRolleNebenkonturAktiv = 2;
constexpr unsigned kRolleNebenkonturInaktiv = 3;
// The second half of the needle palette holds the active colours.
constexpr int kAktiveNadelfarben = 100;
// Display flags read here.
constexpr DWORD kStartEndeSymbole = 0x40000;
constexpr DWORD kDickeStifte = 0x400000;
// Pen width in pixels; without the flag the width is 0, which GDI draws one pixel wide at any
// scale.
constexpr int kDickerStift = 2;
// Drawing modes.
constexpr int kModusNaechster = 2;
constexpr int kSplineSchritt = 5;
// Result bits of DrawKonstruktion.
constexpr int kAmAnfang = 0x1;
// Both bits can be set together, as with an even number of passes and the first point current.
constexpr int kAmEndpunkt = 0x2;

// The size is stored in the display flags themselves; 0 means that no marks are drawn.
int MarkenGroesse(DWORD flags) {
    return int((flags & DarstellungsFlag::PunktMarken) >> DarstellungsFlag::PunktMarkenShift);
}

}  // namespace

// The first rule that applies wins: the override colour, the editing colours, the colour table,
// then the needle palette.
COLORREF CRunningObject::KurvenFarbe(const CDarstellungsKontext& dk, bool hauptlinie,
                                     bool aktiv) const {
    if (dk.m_crOverride != kKeineFarbe) {
        return dk.m_crOverride;
    }
    const bool getauscht = (dk.m_dwFlags & DarstellungsFlag::FarbenGetauscht) != 0;
    if (dk.m_dwFlags & DarstellungsFlag::Bearbeitungsfarben) {
        // The swap flag reverses the roles: an active curve is light grey without it and black
        // with it. The colour table below does not look at the swap.
        return aktiv != getauscht ? kHellgrau : kSchwarz;
    }
    if (dk.m_dwFlags & DarstellungsFlag::Tabellenfarben) {
        if (hauptlinie) {
            return GetObjektFarbe(aktiv ? kRolleKoordinatenAktiv : kRolleKoordinatenInaktiv);
        }
        return GetObjektFarbe(aktiv ? kRolleNebenkonturAktiv : kRolleNebenkonturInaktiv);
    }
    // The upper limit leaves room for the offset of 100, so the index still fits a WORD: 65435
    // becomes 65535 at most. Needle 3 is drawn with entry 103 when active and with 3 otherwise.
    const int nadel = std::clamp(int(GetNadel()), 0, 0xFFFF - kAktiveNadelfarben);
    return PALETTEINDEX(WORD(aktiv != getauscht ? nadel + kAktiveNadelfarben : nadel));
}

// Expects the curve in its own coordinates, since origin and display transform are applied here. A
// curve that is already mapped would be transformed twice.
void CRunningObject::ZeichnePunktMarken(CDC* dc, const CDarstellungsKontext& dk,
                                        CFloatVect origin, const CSFloatVectArray& kurve) const {
    const int groesse = MarkenGroesse(dk.m_dwFlags);
    if (groesse == 0) {
        return;
    }
    for (int i = 0; i < kurve.GetSize(); ++i) {
        const CSFloatVect p = kurve.GetAt(i);
        const CFloatVect q = CTransform2D::Transform(dk.m_pTransform, origin + p);
        DrawPunktMarke(dc, q, groesse, (p.kind & PointKind::Corner) != 0, kMarkenFarbe);
    }
}

// Draws the current curve, or all curves in editing mode, and returns where the current point lies
// on the main line as kAmAnfang and kAmEndpunkt. The result is also 0 when construction drawing is
// off or a further curve is current.
int CRunningObject::DrawKonstruktion(CDC* dc, CEingabeKontext* context, int mode,
                                     CFloatVect cursor) {
    if (context->m_nStichModus != 0) {
        return CStichObject::DrawKonstruktion(dc, context, mode, cursor);
    }
    if (!(context->m_dwFlags & DarstellungsFlag::Konstruktion)) {
        return 0;
    }
    // Index 0 is the main line and 1 up to the count are the further curves, so the count itself
    // is a valid index.
    const int aktuelle = std::clamp(int(context->m_nAktuelleKurve), 0, GetKurvenAnzahl());
    const int index = context->m_EditAuswahl.m_PunktIndex;
    int m = mode & 0xFF;
    const bool alle = m == KonturModus::Bearbeiten;
    if (alle) {
        CPen pen(PS_SOLID, 0, KurvenFarbe(*context, true, true));
        CPen* alt = dc->SelectObject(&pen);
        DrawStartEnde(dc, context->m_Position, nullptr,
                      (context->m_dwFlags & kStartEndeSymbole) != 0);
        // The old pen goes back before the local one is destroyed, because GDI cannot delete a pen
        // that is still selected.
        dc->SelectObject(alt);
        // The markers belong to what the element covers on the screen.
        const CFloatVect start = context->m_Position + m_Startpunkt;
        for (const CFloatVect& p : {start, start + m_EndOffset}) {
            context->UpdateBounds(CPoint(int(std::lround(p.x)), int(std::lround(p.y))));
        }
        // The mode changes to the edit step in progress only after alle was taken from it, so all
        // curves are still drawn.
        if (context->m_bGummibandEinfuegen) {
            m = KonturModus::Verschieben;
        } else if (context->IsEinfuegen() && context->IsGummibandModus()) {
            m = KonturModus::Einfuegen;
        }
    }
    const CFloatVect origin = context->m_Position + m_Startpunkt;
    int konturModus = m | KonturModus::AlleSegmente;
    if (!(context->m_dwFlags & DarstellungsFlag::Kurvig)) {
        konturModus |= KonturModus::SplineOption;
    }
    const int breite = (context->m_dwFlags & kDickeStifte) ? kDickerStift : 0;
    for (int k = 0; k <= GetKurvenAnzahl(); ++k) {
        if (!alle && k != aktuelle) {
            continue;
        }
        const CSFloatVectArray& kurve = *GetKurve(k);
        const bool istAktuell = k == aktuelle;
        CPen pen(PS_SOLID, breite, KurvenFarbe(*context, k == 0, istAktuell));
        CPen* alt = dc->SelectObject(&pen);
        // Whether a curve is closed is read from its first point alone.
        const int geschlossen =
            kurve.GetSize() > 0 && (kurve.GetAt(0).kind & PointKind::Closed) ? KonturModus::Schliessen
                                                                             : 0;
        // Only the current curve gets the point index; the others get -1. The cursor is made
        // relative to the origin because the curve's points are.
        const CRect r = DrawKontur(dc, origin, &kurve, istAktuell ? index : -1,
                                   konturModus | geschlossen,
                                   CSFloatVect(cursor - origin, context->m_wRunningForm));
        dc->SelectObject(alt);
        AddUpdateRect(*context, r, origin);
        ZeichnePunktMarken(dc, *context, origin, kurve);
    }
    if (aktuelle != 0) {
        return 0;
    }
    int ergebnis = 0;
    if (index == 0 && (mode & 0xFF) != kModusNaechster) {
        ergebnis |= kAmAnfang;
    }
    // An odd number of passes ends at the last point, an even number back at the first. With five
    // points, 3 passes give index 4 and 2 passes give 0.
    const int endIndex = (LinienRepeat & 1) != 0 ? Linie.GetSize() - 1 : 0;
    if (index == endIndex) {
        ergebnis |= kAmEndpunkt;
    }
    return ergebnis;
}

// The preview must come before the stitches so that they lie on top of it. Without a context, or
// with simple stitches asked for, the base class does all the drawing.
int CRunningObject::DrawStiche(CDC* dc, CFloatVect origin, CDarstellungsKontext* drawing) {
    if (drawing == nullptr || (drawing->m_dwFlags & DarstellungsFlag::EinfacheStiche)) {
        return CStichObject::DrawStiche(dc, origin, drawing);
    }
    CDarstellungsKontext& dk = *drawing;
    AbgleichNadel(dk, (dk.m_dwFlags & DarstellungsFlag::ObjektNadel) != 0);
    const bool vorschau = (dk.m_dwFlags & DarstellungsFlag::Konstruktion) &&
                          !(dk.m_dwFlags & DarstellungsFlag::GefuellteAnsicht) &&
                          dk.m_bPositionBekannt;
    if (vorschau && dk.IsKoordinatenSichtbar() && dc != nullptr) {
        ZeichneVorschau(dc, origin, dk);
    }
    CStichObject::DrawStiche(dc, origin, &dk);
    // The end is the last stitch, or the start point when there are no stitches. Leaving the
    // position there lets the next object's preview draw its jump from this spot.
    const CFloatVect ende = CTransform2D::Transform(
        dk.m_pTransform,
        origin + m_Startpunkt + (m_Stiche.GetSize() > 0 ? CFloatVect(m_Stiche.GetLast()) : CFloatVect()));
    if (dc != nullptr) {
        dk.MoveTo(dc, ende);
    }
    return 1;
}

void CRunningObject::ZeichneVorschau(CDC* dc, CFloatVect origin, CDarstellungsKontext& dk) {
    const CFloatVect basis = origin + m_Startpunkt;
    if (Linie.GetSize() > 0) {
        // The jump from where the previous object ended.
        dk.LineTo(dc, CTransform2D::Transform(dk.m_pTransform, basis + Linie.GetAt(0)), FALSE);
    }
    for (int k = 0; k <= GetKurvenAnzahl(); ++k) {
        const CSFloatVectArray& kurve = *GetKurve(k);
        // A single point has no segment to draw, and its mark is left out as well.
        if (kurve.GetSize() < 2) {
            continue;
        }
        CSFloatVectArray abgebildet;
        abgebildet.SetSize(0, kurve.GetSize());
        for (int i = 0; i < kurve.GetSize(); ++i) {
            const CSFloatVect p = kurve.GetAt(i);
            // The points are mapped before the spline is built, so it is drawn with a zero offset
            // below. The kind goes along because it says which points are corners or curve points.
            abgebildet.Add(CSFloatVect(CTransform2D::Transform(dk.m_pTransform, basis + p), p.kind));
        }
        CSpline spline;
        if (spline.Create(abgebildet, 0, -1, -1)) {
            CPen pen(PS_SOLID, 0, KurvenFarbe(dk, k == 0, false));
            CPen* alt = dc->SelectObject(&pen);
            spline.Draw(dc, CFloatVect(), -1, -1, 0, kSplineSchritt);
            dc->SelectObject(alt);
        }
        // The unmapped curve is passed here, as the marks do their own transform.
        ZeichnePunktMarken(dc, dk, basis, kurve);
    }
}

// Measures the current curve only, or the main line without a context. An index past the last
// curve returns FALSE and leaves the output untouched.
BOOL CRunningObject::GetBoundingRect(CEingabeKontext* context, CFloatRect* out) {
    const int n = context != nullptr ? int(context->m_nAktuelleKurve) : 0;
    if (n > GetKurvenAnzahl() || out == nullptr) {
        return FALSE;
    }
    const CSFloatVectArray& kurve = *GetKurve(n);
    CFloatRect r;
    // From three points on the curve can bulge beyond its points, so the spline is measured
    // instead of them.
    if (kurve.GetSize() >= 3) {
        CSpline spline;
        spline.Create(kurve, 0, -1, -1);
        r = spline.GetFloatBoundingRect(-1, -1);
    } else if (kurve.GetSize() > 0) {
        // Starting from the first point keeps the zero point out of the rectangle: points at 50
        // and 80 give 50 to 80, not 0 to 80.
        r = CFloatRect(kurve.GetAt(0), kurve.GetAt(0));
        for (int i = 1; i < kurve.GetSize(); ++i) {
            r.IncludePoint(kurve.GetAt(i).x, kurve.GetAt(i).y);
        }
    } else {
        r = CFloatRect(CFloatVect(), CFloatVect());
    }
    // Only the start point is added, not the element's position in the context, so the caller has
    // to place the rectangle. An empty curve yields the bare start point.
    r.OffsetRect(m_Startpunkt.x, m_Startpunkt.y);
    *out = r;
    return TRUE;
}
