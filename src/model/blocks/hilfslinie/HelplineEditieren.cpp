// The editing display of a help line: the curve in the active colour with
// its point markers, a circle with its centre and its two handles.

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/Spline.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "model/blocks/hilfslinie/HelplineEditorZustand.h"
#include "model/EingabeView.h"
#include "model/blocks/hilfslinie/HelplineFarben.h"
#include "model/gummiband/GummibandFarbe.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/Pen.h"

namespace {

constexpr int kMitteRadius = 5;     // centre marker and cross, pixels
constexpr int kGriffRadius = 2;     // circle handles
constexpr int kPunktRadius = 3;     // point markers and circle input points
constexpr int kRingRadius = 5;      // ring around the current point
constexpr int kEckeInnen = 2;       // inner square of a corner marker
constexpr double kMinRadius = 1.0;  // smaller circles are still being input
// Passed to each Spline::Draw call here, so the whole line and its separately drawn parts are
// traced with the same step and meet without a visible change.
constexpr int16_t kPixelSchritt = 5;

// Applies the DC's window-to-viewport mapping by hand and rounds to the nearest pixel. With both
// origins 0, a viewport extent of 1 and a window extent of 10, x = 250 gives pixel 25. A window
// extent of 0 counts as 1 to avoid the division by zero. The result depends on the mapping in
// force, so callers convert their points before Pixelmodus replaces it.
CPoint Geraet(const CDC& dc, const CFloatVect& p) {
    const CPoint vo = dc.GetViewportOrg();
    const CSize ve = dc.GetViewportExt();
    const CPoint wo = dc.GetWindowOrg();
    const CSize we = dc.GetWindowExt();
    const double x = vo.x + double(ve.cx) * (p.x - wo.x) / (we.cx == 0 ? 1 : we.cx);
    const double y = vo.y + double(ve.cy) * (p.y - wo.y) / (we.cy == 0 ? 1 : we.cy);
    return CPoint(int(std::lround(x)), int(std::lround(y)));
}

// Device pixels with one unit per pixel and both origins 0.
void Pixelmodus(CDC& dc) {
    // Callers bracket this with SaveDC and RestoreDC, because the previous mapping is lost here.
    dc.SetMapMode(MM_TEXT);
    dc.SetViewportOrg(0, 0);
    dc.SetWindowOrg(0, 0);
}

int RoundAwayInt(double v) {
    return int(std::lround(v));
}

// The box of segments first to last of the curve, empty for none.
CRect Box(const CSpline& spline, int first, int last) {
    if (last <= first || spline.GetSegmentCount() == 0) {
        return CRect();
    }
    const RECT box = spline.GetBoundingRect(first, last);
    return CRect(box.left, box.top, box.right, box.bottom);
}

// GDI leaves out the right and bottom edge of the box, hence the + 1: r = 5 about x = 100 covers
// the pixels 95 to 105. The old brush goes back before the caller's local brush is destroyed.
void Kreis(CDC& dc, CPoint c, int r, CBrush& brush) {
    CBrush* old = dc.SelectObject(&brush);
    dc.Ellipse(c.x - r, c.y - r, c.x + r + 1, c.y + r + 1);
    dc.SelectObject(old);
}

}  // namespace

void CHelplineBaustein::DrawEditing(CRect& rect, CDC* dc, const CHelplineEditorZustand& editor,
                                    bool endFlag, const CFloatVect& mouse) {
    // The result starts empty, so a null DC or a line without points reports nothing to repaint.
    rect.SetRectEmpty();
    if (dc == nullptr || m_Points.GetSize() == 0) {
        return;
    }
    CPen pen;
    // Width 0 gives a pen one pixel wide at any scale of the DC.
    pen.CreatePen(int(PS_SOLID), 0, Helpline::GetLinienfarbeAktiv());
    CPen* oldPen = dc->SelectObject(&pen);
    if (m_bCircle != 0) {
        // The circle branch adds nothing to rect, so for a circle it ends up holding the attached
        // texts' box.
        DrawEditingCircle(*dc);
    } else {
        DrawEditedLine(rect, editor, *dc, endFlag, mouse);
        // While a stroke is drawn with the button held the markers wait.
        const bool gedrueckt = editor.m_pView != nullptr && editor.m_pView->IsZeichnenGedrueckt();
        if (editor.m_bDrawPoints != 0 || (editor.m_nInputMode == 0 && !gedrueckt)) {
            DrawPointMarkers(*dc, editor);
        }
    }
    // The pen is a local object and must be out of the DC before it is destroyed.
    dc->SelectObject(oldPen);
    VereinigeMitTexten(rect, dc);
}

void CHelplineBaustein::VereinigeMitTexten(CRect& rect, CDC* dc) {
    CRect texte;
    GetAttachedTextsRect(texte, dc);
    Vereinige(rect, texte);
    // Growing m_LastInvalid makes the next DrawInWindow repaint this area too, which removes the
    // rubber band and the texts from their old places.
    Vereinige(m_LastInvalid, rect);
}

void CHelplineBaustein::DrawEditedLine(CRect& rect, const CHelplineEditorZustand& editor, CDC& dc,
                                       bool endFlag, const CFloatVect& mouse) const {
    rect.SetRectEmpty();
    CSpline s;
    s.Create(m_Points, 0, -1, -1);
    // A line that is not the one being edited is drawn whole from its stored points, and rect
    // stays empty.
    if (editor.m_pCurrent != this) {
        s.Draw(&dc, m_Origin, 0, -1, 0, kPixelSchritt);
        return;
    }
    const bool eingabe = editor.m_nInputMode != 0;
    int v = editor.m_nCurrentPoint;
    // The preview works on a copy of the points, so the mouse position never enters m_Points.
    CSFloatVectArray w;
    for (int i = 0; i < m_Points.GetSize(); ++i) {
        w.Add(m_Points.GetAt(i));
    }
    if (eingabe && (editor.m_pView == nullptr || editor.m_pView->IsMausImFenster())) {
        // The provisional point goes in behind the current one, and v then moves on to it. From
        // here on v indexes w and s2, where segments behind the insertion are numbered one higher
        // than in s.
        w.InsertAt(v + 1, CSFloatVect(GummibandPunkt(w, v, endFlag, mouse), editor.m_wKind));
        ++v;
    }
    CSpline s2;
    s2.Create(w, 0, -1, -1);
    const int n = s.GetSegmentCount();
    const int n2 = s2.GetSegmentCount();
    if (eingabe) {
        // Far from v the old curve stands; only the segments near v change.
        const bool geschlossen = w.GetSize() > 0 && (w.GetAt(0).kind & kArtGeschlossen) != 0;
        // On a closed line a change near one end also reaches the segments at the other end, so
        // those are taken from s2 and included in rect.
        const bool ersterFall = geschlossen && v > w.GetSize() - 3;
        const bool zweiterFall = geschlossen && v < 4;
        if (ersterFall) {
            ZeichneStrecke(dc, s, 3, v - 3, 0);
            ZeichneStrecke(dc, s2, 0, 3, 0);
        } else {
            ZeichneStrecke(dc, s, 0, std::max(v - 3, 0), 0);
        }
        if (zweiterFall) {
            ZeichneStrecke(dc, s, v + 2, n < 4 ? 0 : n - 3, 0);
            ZeichneStrecke(dc, s2, v + 3, n2, 0);
        } else {
            // Segment v + 2 of s is segment v + 3 of s2. With v = 6 after the insertion, 11
            // segments in s and 12 in s2, s supplies 0 to 3 and 8 to 11, s2 supplies 3 to 5 and 7
            // to 9, and the rubber band fills 5 to 7.
            ZeichneStrecke(dc, s, v + 2, n, 0);
        }
        ZeichneStrecke(dc, s2, v - 3, v - 1, 0);
        ZeichneStrecke(dc, s2, v + 1, v + 3, 0);
        rect = Box(s2, std::max(v - 3, 0), std::min(v + 3, n2));
        if (ersterFall) {
            Vereinige(rect, Box(s2, 0, 3));
        }
        if (zweiterFall) {
            Vereinige(rect, Box(s2, n2 - 3, n2));
        }
        // The boxes are relative to the line's origin, so rect is shifted to the coordinates the
        // line is drawn in.
        rect.OffsetRect(RoundAwayInt(m_Origin.x), RoundAwayInt(m_Origin.y));
    } else {
        // Without input s2 has the stored points; the gap from v - 1 to v + 1 is left for the
        // rubber-band pen below.
        ZeichneStrecke(dc, s2, 0, v - 1, 0);
        ZeichneStrecke(dc, s2, v + 1, n2, 0);
    }
    // The segments at the current point show the rubber band and its direction.
    CPen gummiband;
    gummiband.CreatePen(int(PS_SOLID), 0, GetGummibandFarbe());
    CPen* alt = dc.SelectObject(&gummiband);
    // At the last point there is no following segment, so the band ends at v.
    ZeichneStrecke(dc, s2, v - 1, v < w.GetSize() - 1 ? v + 1 : v, CSpline::DrawDirectionArrow);
    dc.SelectObject(alt);
}

// Expects w before the provisional point is inserted. At the end of the line the point follows the
// mouse; in the middle it is the halfway point of segment v, measured along the curve, whatever
// the mouse position. The result is relative to m_Origin, like the stored points.
CFloatVect CHelplineBaustein::GummibandPunkt(const CSFloatVectArray& w, int v, bool endFlag,
                                             const CFloatVect& mouse) const {
    if (endFlag || v >= w.GetSize() - 1) {
        return mouse - m_Origin;
    }
    CSpline spline;
    spline.Create(w, 0, -1, -1);
    return spline.GetPoint(spline.GetSegmentLength(v) / 2, v);
}

void CHelplineBaustein::ZeichneStrecke(CDC& dc, const CSpline& spline, int first, int last,
                                       uint32_t flags) const {
    // Callers pass ranges such as v - 3 to v - 1 unchecked and rely on this clamping; a range that
    // ends up empty draws nothing.
    first = std::max(first, 0);
    last = std::min(last, int(spline.GetSegmentCount()));
    if (last > first) {
        spline.Draw(&dc, m_Origin, int16_t(first), int16_t(last), flags, kPixelSchritt);
    }
}

void CHelplineBaustein::DrawEditingCircle(CDC& dc) const {
    CBrush inaktiv;
    inaktiv.CreateSolidBrush(Helpline::GetPunktfarbeInaktiv());
    const int saved = dc.SaveDC();
    if (m_dRadius <= kMinRadius) {
        // A circle being input shows its input points.
        std::vector<CPoint> points;
        // The points are converted while the logical mapping still holds, then drawn after the
        // switch to pixels.
        for (int i = 0; i < m_Points.GetSize(); ++i) {
            points.push_back(Geraet(dc, m_Points.GetAt(i) + m_Origin));
        }
        Pixelmodus(dc);
        for (const CPoint& p : points) {
            Kreis(dc, p, kPunktRadius, inaktiv);
        }
        dc.RestoreDC(saved);
        return;
    }
    const double r = m_dRadius;
    const CPoint c = Geraet(dc, m_Origin);
    const CPoint a = Geraet(dc, m_Origin + m_StartHandle);
    const CPoint b = Geraet(dc, m_Origin + m_EndHandle);
    const CPoint lo = Geraet(dc, CFloatVect(m_Origin.x - r, m_Origin.y - r));
    const CPoint hi = Geraet(dc, CFloatVect(m_Origin.x + r, m_Origin.y + r));
    Pixelmodus(dc);
    CRect square(lo.x, lo.y, hi.x + 1, hi.y + 1);
    // A mapping with an inverted axis swaps the corners, so they are put in order before the
    // visibility test and the arc.
    square.NormalizeRect();
    if (dc.RectVisible(&square)) {
        // GDI draws the complete ellipse when the start and end points coincide, so an arc shorter
        // than kMinBogen appears as a full circle.
        dc.Arc(&square, a, m_dArcLength >= kMinBogen ? b : a);
    }
    CBrush mitte;
    mitte.CreateSolidBrush(Helpline::GetMittelpunktfarbe());
    Kreis(dc, c, kMitteRadius, mitte);
    dc.MoveTo(c.x - kMitteRadius, c.y);
    dc.LineTo(c.x + kMitteRadius, c.y);
    dc.MoveTo(c.x, c.y - kMitteRadius);
    dc.LineTo(c.x, c.y + kMitteRadius);
    Kreis(dc, a, kGriffRadius, inaktiv);
    Kreis(dc, b, kGriffRadius, inaktiv);
    // Undoes the pixel mapping set after SaveDC, so the caller goes on in logical coordinates.
    dc.RestoreDC(saved);
}

void CHelplineBaustein::DrawPointMarkers(CDC& dc, const CHelplineEditorZustand& editor) const {
    CBrush aktiv;
    aktiv.CreateSolidBrush(Helpline::GetPunktfarbeAktiv());
    CBrush inaktiv;
    inaktiv.CreateSolidBrush(Helpline::GetPunktfarbeInaktiv());
    CBrush rahmen;
    rahmen.CreateSolidBrush(Helpline::GetLinienfarbeInaktiv());
    CBrush selektiert;
    selektiert.CreateSolidBrush(Helpline::GetPunktfarbeSelektiert());
    for (int i = 0; i < m_Points.GetSize(); ++i) {
        // Each pass saves and restores the DC, because Geraet needs the logical mapping again for
        // the next point.
        const int saved = dc.SaveDC();
        const CPoint p = Geraet(dc, m_Points.GetAt(i) + m_Origin);
        Pixelmodus(dc);
        if (dc.PtVisible(p)) {
            CBrush& brush = IsPointSelected(i) ? selektiert : inaktiv;
            if (editor.m_pCurrent == this && editor.m_nCurrentPoint == i) {
                // The ring is filled first and the marker painted over it: radius 5 under radius 3
                // leaves two pixels of ring visible.
                Kreis(dc, p, kRingRadius, aktiv);
            }
            if ((m_Points.GetAt(i).kind & kArtEcke) != 0) {
                const CRect outer(p.x - kPunktRadius, p.y - kPunktRadius, p.x + kPunktRadius + 1,
                                  p.y + kPunktRadius + 1);
                const CRect inner(p.x - kEckeInnen, p.y - kEckeInnen, p.x + kEckeInnen + 1,
                                  p.y + kEckeInnen + 1);
                // FillRect also excludes right and bottom: the outer square is 7 pixels wide, the
                // inner one 5, which leaves a frame one pixel wide in the inactive line colour.
                dc.FillRect(&outer, &rahmen);
                dc.FillRect(&inner, &brush);
            } else {
                Kreis(dc, p, kPunktRadius, brush);
            }
        }
        dc.RestoreDC(saved);
    }
}
