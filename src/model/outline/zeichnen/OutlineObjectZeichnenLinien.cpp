// The straight construction lines of a complex fill: stitch-direction curves
// (with their handles and the drag preview), cut lines (with their handles
// and attached segments), the rubber band of a line being drawn and the
// interlock lines with their connections.
#include <algorithm>
#include <cmath>

#include "geometry/Spline.h"
#include "geometry/Transform2D.h"
#include "model/darstellung/ObjektZeichnen.h"
#include "model/outline/OutlineObject.h"
#include "model/outline/zeichnen/DCAbbildung.h"
#include "model/segment/SegmentObject.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/Pen.h"

namespace {

// The shortest shown direction curve, in design units and in pixels.
constexpr double kMinKurve = 2.0;
constexpr double kMinKurvePixel = 15.0;
// Handle squares of 7 pixels; their rectangle grows by 3 pixels.
constexpr int kGriffGroesse = 3;
// The dash pattern of special-layer curves: on, off.
const DWORD kStrichMuster[] = {20, 10};

// The rectangle around the points, grown by `pixel` pixels.
CRect Umgebung(CDC* dc, std::initializer_list<CFloatVect> punkte, int pixel) {
    // Turns the margin from pixels into the units of the points, so it looks equally wide at any
    // zoom: at 0.5 units per pixel, a margin of 4 pixels adds 2.0 units.
    const double d = CDCAbbildung(*dc).EinheitenProPixel() * pixel;
    // The bounds start inside out, so the first point sets all four of them. An empty list would
    // leave these extremes for the conversion to int, so at least one point must be passed.
    double l = 1e300;
    double t = 1e300;
    double r = -1e300;
    double b = -1e300;
    for (const CFloatVect& p : punkte) {
        l = std::min(l, double(p.x));
        t = std::min(t, double(p.y));
        r = std::max(r, double(p.x));
        b = std::max(b, double(p.y));
    }
    // Rounds outwards, and adds 1 on the right and bottom because a GDI rectangle excludes those
    // edges. With x from 10.2 to 20.0 and d = 0.5, left becomes 9 and right becomes 22.
    return CRect(int(std::floor(l - d)), int(std::floor(t - d)), int(std::ceil(r + d)) + 1,
                 int(std::ceil(b + d)) + 1);
}

// An empty rectangle means that nothing was drawn. It leaves the target unchanged, and an empty
// target takes over r whole, so the 0,0,0,0 that the callers start with never pulls the coordinate
// origin into the result.
void Vereinige(CRect& ziel, const CRect& r) {
    if (r.IsRectEmpty()) {
        return;
    }
    if (ziel.IsRectEmpty()) {
        ziel = r;
    } else {
        ziel.UnionRect(&ziel, &r);
    }
}

// The pen of a curve: dashed for a special layer, else solid.
void StiftFuerKurve(CPen& pen, const CLageOutl& lage, COLORREF farbe, int breite) {
    if (lage.GetSonderlageTyp() != SonderlageKeine) {
        // A pen with its own dash array needs a LOGBRUSH for its colour instead of a plain
        // COLORREF. The count 2 passed below must match the number of entries in kStrichMuster.
        const LOGBRUSH pinsel{BS_SOLID, farbe, 0};
        pen.CreatePen(int(PS_GEOMETRIC | PS_USERSTYLE), breite, &pinsel, 2, kStrichMuster);
    } else {
        pen.CreatePen(PS_SOLID, breite, farbe);
    }
}

}  // namespace

// ---- stitch-direction curves

void COutlineObject::ErweiterKurzeStrecke(CDC* dc, CFloatVect& a, CFloatVect& b,
                                          bool computeMinimum) {
    double minimum = kMinKurve;
    if (computeMinimum && dc != nullptr) {
        minimum = std::max(minimum, kMinKurvePixel * CDCAbbildung(*dc).EinheitenProPixel());
        // Only a call that computes the minimum from the DC stores it in the object; calls with
        // the fixed minimum leave the member as it was.
        m_MinLinienLaenge = minimum;
    }
    const double laenge = (b - a).GetLength();
    // A line of length zero has no direction to grow in, and the division below would be by zero,
    // so it stays a point.
    if (laenge == 0.0 || laenge >= minimum) {
        return;
    }
    const CFloatVect halb = (b - a) * ((minimum - laenge) * 0.5 / laenge);
    a = a - halb;
    b = b + halb;
}

CRect COutlineObject::DrawStichlagekurve(CDC* dc, CLageOutl* curve, const CSpline& spline,
                                         CFloatVect origin, bool computeMinimum,
                                         const CTransform2D* t, COLORREF colour, int width) {
    CFloatVect a;
    CFloatVect b;
    // The curve is held relative to its contour, so its end points have to be worked out from the
    // contour's spline before anything can be drawn.
    if (curve == nullptr || !curve->GetPunkte(spline, a, b)) {
        return CRect(0, 0, 0, 0);
    }
    a = CTransform2D::Transform(t, a);
    b = CTransform2D::Transform(t, b);
    // The lengthening comes after the transform, so the minimum applies to the line as shown and
    // not to its untransformed length.
    ErweiterKurzeStrecke(dc, a, b, computeMinimum);
    CPen* gestrichelt = nullptr;
    CPen* alt = nullptr;
    CPen pen;
    // An ordinary curve is drawn with the pen the caller has selected; only a special layer brings
    // its own dashed pen. The colour and width given here therefore have no effect on ordinary
    // curves.
    if (curve->GetSonderlageTyp() != SonderlageKeine) {
        StiftFuerKurve(pen, *curve, colour, width);
        gestrichelt = &pen;
        alt = dc->SelectObject(gestrichelt);
    }
    DrawLinie(dc, origin + a, origin + b);
    // The local pen must leave the DC before it is destroyed at the end of the method, and the
    // curves that follow need the caller's pen again.
    if (gestrichelt != nullptr) {
        dc->SelectObject(alt);
    }
    return Umgebung(dc, {origin + a, origin + b}, 1);
}

CRect COutlineObject::DrawLagenListe(CDC* dc, CLagenListe* list, const CSFloatVectArray& contour,
                                     CFloatVect origin, bool computeMinimum,
                                     const CTransform2D* t, COLORREF colour, int width) {
    CRect r(0, 0, 0, 0);
    if (list == nullptr || contour.GetSize() < 2) {
        return r;
    }
    // The closed spline is built once and shared by all curves of the list, as they all refer to
    // the same contour.
    const CSpline spline(contour, true);
    for (POSITION pos = list->GetHeadPosition(); pos != nullptr;) {
        // GetNext returns the current entry and moves pos on, so it may be called only once per
        // pass.
        Vereinige(r, DrawStichlagekurve(dc, list->GetNext(pos), spline, origin, computeMinimum, t, colour, width));
    }
    return r;
}

CRect COutlineObject::DrawAlleStichlagekurven(CDC* dc, CFloatVect origin, COLORREF colour,
                                              int width, const CTransform2D* t) {
    CRect r(0, 0, 0, 0);
    // The solid pen is set up once for all lists; DrawStichlagekurve replaces it briefly for
    // special layers and puts it back.
    CPen pen(PS_SOLID, width, colour);
    CPen* alt = dc->SelectObject(&pen);
    for (int i = 0; i < m_LagenListen.GetCount(); ++i) {
        CLagenListe* liste = m_LagenListen.GetAt(i);
        const CSFloatVectArray* kontur = GetKonturDerLagenListe(liste);
        if (kontur != nullptr) {
            // Passing false keeps to the fixed minimum of 2 units, so drawing the whole set does
            // not change m_MinLinienLaenge.
            Vereinige(r, DrawLagenListe(dc, liste, *kontur, origin, false, t, colour, width));
        }
    }
    dc->SelectObject(alt);
    return r;
}

CRect COutlineObject::DrawStichlagekurvenDerKontur(CDC* dc, int n, CFloatVect origin,
                                                   COLORREF colour, int width,
                                                   bool computeMinimum) {
    CSFloatVectArray* kontur = nullptr;
    CLagenListe* liste = nullptr;
    // The number n names one curve, but what gets drawn is the whole list returned with it,
    // meaning all curves on the same contour.
    if (GetStichlagekurve(n, &kontur, &liste, nullptr) == nullptr || kontur == nullptr) {
        return CRect(0, 0, 0, 0);
    }
    CPen pen(PS_SOLID, width, colour);
    CPen* alt = dc->SelectObject(&pen);
    const CRect r = DrawLagenListe(dc, liste, *kontur, origin, computeMinimum, nullptr, colour, width);
    dc->SelectObject(alt);
    return r;
}

CRect COutlineObject::DrawEinzelneStichlagekurve(CDC* dc, int n, CFloatVect origin,
                                                 COLORREF colour, int width,
                                                 bool computeMinimum) {
    CSFloatVectArray* kontur = nullptr;
    CLageOutl* lage = GetStichlagekurve(n, &kontur, nullptr, nullptr);
    // The checks of DrawLagenListe are repeated here because this path goes to DrawStichlagekurve
    // directly and builds the spline itself.
    if (lage == nullptr || kontur == nullptr || kontur->GetSize() < 2) {
        return CRect(0, 0, 0, 0);
    }
    CPen pen(PS_SOLID, width, colour);
    CPen* alt = dc->SelectObject(&pen);
    const CRect r =
        DrawStichlagekurve(dc, lage, CSpline(*kontur, true), origin, computeMinimum, nullptr,
                           colour, width);
    dc->SelectObject(alt);
    return r;
}

CRect COutlineObject::DrawStichlagekurveMitGriffen(CDC* dc, int n, CFloatVect origin,
                                                   bool dragPending, int16_t pointIndex,
                                                   CFloatVect dragOffset, COLORREF colour,
                                                   int width) {
    CSFloatVectArray* kontur = nullptr;
    CLageOutl* lage = GetStichlagekurve(n, &kontur, nullptr, nullptr);
    if (lage == nullptr || kontur == nullptr || kontur->GetSize() < 2) {
        return CRect(0, 0, 0, 0);
    }
    const CSpline spline(*kontur, true);
    CFloatVect a;
    CFloatVect b;
    if (!lage->GetPunkte(spline, a, b)) {
        return CRect(0, 0, 0, 0);
    }
    // During a drag the preview positions on the spline replace the stored end points, only in the
    // local a and b. If DragLageHandle refuses the move, the curve is shown at its stored place.
    if (dragPending) {
        CSplinePos start;
        CSplinePos ende;
        int neu = 0;
        if (DragLageHandle(n, spline, pointIndex, dragOffset, start, ende, neu)) {
            a = spline.GetPointAtPos(start);
            b = spline.GetPointAtPos(ende);
        }
    }
    CPen pen;
    StiftFuerKurve(pen, *lage, colour, width);
    CBrush pinsel(colour);
    CPen* altPen = dc->SelectObject(&pen);
    CBrush* altPinsel = dc->SelectObject(&pinsel);
    // The handles are drawn before the line is lengthened, so they mark the true end points on the
    // contour even when a very short curve is shown longer than it is.
    DrawPunktMarke(dc, origin + a, kGriffGroesse, FALSE, colour);
    DrawPunktMarke(dc, origin + b, kGriffGroesse, FALSE, colour);
    ErweiterKurzeStrecke(dc, a, b, true);
    DrawLinie(dc, origin + a, origin + b);
    dc->SelectObject(altPinsel);
    dc->SelectObject(altPen);
    // The margin of 4 pixels covers the handles, which reach 3 pixels out from their centre, plus
    // one spare. As a and b are the lengthened ends by now, the rectangle holds the line as well.
    return Umgebung(dc, {origin + a, origin + b}, kGriffGroesse + 1);
}

CRect COutlineObject::DrawGummibandLinie(CDC* dc, CFloatVect start, COLORREF colour,
                                         CFloatVect cursor) {
    // Width 0 gives a line one pixel wide at any zoom. Both points are used as they come, with no
    // origin added, so the caller must pass them in final coordinates.
    CPen pen(PS_SOLID, 0, colour);
    CPen* alt = dc->SelectObject(&pen);
    DrawLinie(dc, start, cursor);
    dc->SelectObject(alt);
    return Umgebung(dc, {start, cursor}, 1);
}

// ---- cut lines

CRect COutlineObject::DrawSchnitt(CDC* dc, CSchnitt* cut, CFloatVect origin,
                                  const CTransform2D* t) {
    CFloatVect a;
    CFloatVect b;
    if (cut == nullptr || !cut->GetEndpoints(a, b)) {
        return CRect(0, 0, 0, 0);
    }
    // The origin is added after the transform, so it is not itself rotated or scaled. The line
    // uses the pen that the caller has selected.
    a = origin + CTransform2D::Transform(t, a);
    b = origin + CTransform2D::Transform(t, b);
    DrawLinie(dc, a, b);
    return Umgebung(dc, {a, b}, 1);
}

CRect COutlineObject::DrawAlleSchnitte(CDC* dc, CFloatVect origin, COLORREF colour, int width,
                                       const CTransform2D* t) {
    CRect r(0, 0, 0, 0);
    CPen pen(PS_SOLID, width, colour);
    CPen* alt = dc->SelectObject(&pen);
    // Cuts are numbered from 1 up to and including the count, unlike the contour indices, which
    // start at 0.
    for (int n = 1; n <= GetSchnittAnzahl(); ++n) {
        Vereinige(r, DrawSchnitt(dc, GetSchnitt(n), origin, t));
    }
    dc->SelectObject(alt);
    return r;
}

CRect COutlineObject::DrawEinzelnerSchnitt(CDC* dc, int16_t n, CFloatVect origin,
                                           COLORREF colour, int width) {
    // Numbers below 1 are turned away here and never reach GetSchnitt.
    CSchnitt* schnitt = n >= 1 ? GetSchnitt(n) : nullptr;
    if (schnitt == nullptr) {
        return CRect(0, 0, 0, 0);
    }
    CPen pen(PS_SOLID, width, colour);
    CPen* alt = dc->SelectObject(&pen);
    const CRect r = DrawSchnitt(dc, schnitt, origin, nullptr);
    dc->SelectObject(alt);
    return r;
}

void COutlineObject::DrawSchnittsegmente(CDC* dc, int16_t i, CFloatVect origin, COLORREF colour,
                                         int width) {
    const CSFloatVectArray* kontur = i >= 0 ? GetKonturByIndex(i) : nullptr;
    if (kontur == nullptr) {
        return;
    }
    CPen pen(PS_SOLID, width, colour);
    CPen* alt = dc->SelectObject(&pen);
    // Draws the edges of one way of a cut that lie on the wanted contour. Contours are compared by
    // pointer, so an equal copy of the contour would match nothing, and invalid edges are passed
    // over before their ends are read.
    const auto zeichne = [&](const CKantenPosArray& kette) {
        for (int k = 0; k < kette.GetSize(); ++k) {
            const CKantenPos kante = kette.GetAt(k);
            if (kante.GetKontur() == kontur && kante.IsValid()) {
                DrawLinie(dc, origin + kante.GetStart(), origin + kante.GetEnd());
            }
        }
    };
    for (int n = 1; n <= GetSchnittAnzahl(); ++n) {
        const CSchnitt* schnitt = GetSchnitt(n);
        zeichne(schnitt->GetHinweg());
        zeichne(schnitt->GetRueckweg());
    }
    dc->SelectObject(alt);
}

CRect COutlineObject::DrawSchnittMitGriffen(CDC* dc, int16_t n, CFloatVect origin,
                                            bool dragPending, int16_t pointIndex,
                                            CFloatVect cursor, COLORREF colour, int width,
                                            bool overrideSet) {
    CSchnitt* schnitt = n >= 1 ? GetSchnitt(n) : nullptr;
    CFloatVect a;
    CFloatVect b;
    if (schnitt == nullptr || !schnitt->GetEndpoints(a, b)) {
        return CRect(0, 0, 0, 0);
    }
    // While dragging, the last preview that worked is kept in m_SchnittBearbeitung. A cursor
    // position that yields no valid cut shows that one again, so the line does not vanish; if
    // there has been none yet, nothing is drawn. The cursor is made relative to the origin, as the
    // cut's own points are.
    if (dragPending) {
        CSchnittAuswahl vorschau;
        if (PreviewSchnittEdit(n, pointIndex, cursor - origin, vorschau)) {
            m_SchnittBearbeitung = vorschau;
        } else if (!m_SchnittBearbeitung.IsSet()) {
            return CRect(0, 0, 0, 0);
        }
        a = m_SchnittBearbeitung.m_ErsterPunkt;
        b = m_SchnittBearbeitung.m_ZweiterPunkt;
    }
    // A one-sided cut ends free: its open ends show hollow.
    const bool einseitig = IsEinseitigerSchnitt(schnitt) && !overrideSet;
    CPen pen(PS_SOLID, width, colour);
    CBrush pinsel(colour);
    CBrush weiss(RGB(255, 255, 255));
    CPen* altPen = dc->SelectObject(&pen);
    // Only the handle at a can be white; the solid brush is selected again before the one at b.
    // With overrideSet both handles are filled, even for a one-sided cut.
    CBrush* altPinsel = dc->SelectObject(einseitig ? &weiss : &pinsel);
    DrawPunktMarke(dc, origin + a, kGriffGroesse, FALSE, colour);
    dc->SelectObject(&pinsel);
    DrawPunktMarke(dc, origin + b, kGriffGroesse, FALSE, colour);
    DrawLinie(dc, origin + a, origin + b);
    dc->SelectObject(altPinsel);
    dc->SelectObject(altPen);
    return Umgebung(dc, {origin + a, origin + b}, kGriffGroesse + 1);
}

// ---- interlock lines

CRect COutlineObject::DrawVerzahnungsVerbindungen(CDC* dc, CFloatVect origin, COLORREF colour,
                                                  int width, const CTransform2D* t) {
    CRect r(0, 0, 0, 0);
    // GDI keeps the dots only while the pen is at most one device pixel wide; a wider PS_DOT pen
    // draws a solid line.
    CPen pen(PS_DOT, width, colour);
    CPen* alt = dc->SelectObject(&pen);
    for (POSITION pos = m_Verzahnungslinien.GetHeadPosition(); pos != nullptr;) {
        // Only the first two lines of a group are joined, and a group with fewer has nothing to
        // join.
        const CSFloatVectArrayList& gruppe = *m_Verzahnungslinien.GetNext(pos);
        if (gruppe.GetCount() < 2) {
            continue;
        }
        const CSFloatVectArray& erste = *gruppe.GetAt(0);
        const CSFloatVectArray& zweite = *gruppe.GetAt(1);
        if (erste.GetSize() == 0 || zweite.GetSize() == 0) {
            continue;
        }
        CFloatVect a = erste.GetAt(0);
        CFloatVect b = erste.GetAt(erste.GetSize() - 1);
        CFloatVect c = zweite.GetAt(0);
        CFloatVect d = zweite.GetAt(zweite.GetSize() - 1);
        // The two lines may run in opposite directions. Swapping the ends of the second pairs a
        // with c and b with d for the connections below.
        if (EndenpaarTest(a, b, c, d)) {
            std::swap(c, d);
        }
        // The gap is measured before the four points are transformed, because the spline lengths
        // it is compared with below are untransformed too.
        const double luecke = std::max((a - c).GetLength(), (b - d).GetLength());
        for (CFloatVect* p : {&a, &b, &c, &d}) {
            *p = origin + CTransform2D::Transform(t, *p);
        }
        DrawLinie(dc, a, c);
        DrawLinie(dc, b, d);
        Vereinige(r, Umgebung(dc, {a, b, c, d}, 1));
        const CSpline s1(erste, false);
        const CSpline s2(zweite, false);
        // The middles are joined as well when half of the longer line exceeds the wider end gap.
        // With lengths 40 and 30, a gap of 15 gets the third connection (20 > 15), a gap of 25
        // does not.
        if (std::max(s1.GetLength(), s2.GetLength()) * 0.5 > luecke) {
            // Finds the point halfway along the line by length. It is the same from either end, so
            // the swap of c and d does not matter here.
            const auto mitte = [&](const CSpline& s) {
                int16_t segment = 0;
                const double tt = s.SplitLength(s.GetLength() * 0.5, segment);
                return origin + CTransform2D::Transform(t, s.GetPoint(tt, segment));
            };
            DrawLinie(dc, mitte(s1), mitte(s2));
        }
    }
    dc->SelectObject(alt);
    return r;
}

CRect COutlineObject::DrawVerzahnungslinien(CDC* dc, CFloatVect origin, COLORREF colour,
                                            int width, int contourMode, const CTransform2D* t) {
    CRect r(0, 0, 0, 0);
    const int anzahl = GetVerzahnungslinienAnzahl();
    if (anzahl == 0 || !IsVerzahnungsAutomatik()) {
        return r;
    }
    // A base line index out of range, for instance after lines were removed, falls back to 0. This
    // corrects the member itself, so drawing can change the object here.
    if (m_FVBasisLinie < 0 || m_FVBasisLinie >= anzahl) {
        m_FVBasisLinie = 0;
    }
    CPen pen(PS_DASH, width, colour);
    CPen* alt = dc->SelectObject(&pen);
    // Interlock lines are open, so the closing flag is taken out whatever the caller passes;
    // otherwise the last point would be joined to the first.
    const int modus = contourMode & ~KonturModus::Schliessen;
    for (int k = 0; k < anzahl; ++k) {
        if (k == m_FVBasisLinie) {
            continue;
        }
        // The transform is applied to a copy, so the stored line keeps its points.
        CSFloatVectArray kopie(*GetVerzahnungslinie(k));
        for (int i = 0; i < kopie.GetSize(); ++i) {
            CSFloatVect& p = kopie.ElementAt(i);
            p.AssignVect(CTransform2D::Transform(t, p));
        }
        CRect kr = DrawKontur(dc, origin, &kopie, -1, modus, CSFloatVect());
        if (!kr.IsRectEmpty()) {
            // The rectangle is shifted by the rounded origin before it joins the others. An empty
            // one is dropped first, as it stands for nothing drawn.
            kr.OffsetRect(int(std::lround(origin.x)), int(std::lround(origin.y)));
            Vereinige(r, kr);
        }
    }
    dc->SelectObject(alt);
    return r;
}

// ---- the joined path of a moved cut end

bool COutlineObject::VerbindeKonturenAmSchnitt(CSFloatVectArray* contour, int16_t& pointIndex,
                                               CSFloatVectArray& out) {
    // Clearing first means that a failed call leaves out empty, while pointIndex keeps its value.
    // For the same reason out must not be the array passed as contour, which is read afterwards.
    out.RemoveAll();
    const int i = pointIndex;
    // The range check must come first, since the tests after it read the point at i. A point with
    // the start mark is refused, as is one that is not a cut's node.
    if (contour == nullptr || i < 0 || i >= contour->GetSize() ||
        (contour->GetAt(i).kind & SchnittMarke::Start) != 0 ||
        !IsSchnittAmKnoten(contour, int16_t(i), false)) {
        return false;
    }
    CPunktPosArray gleich;
    GetDeckungsgleicheKnoten(contour, int16_t(i), gleich, false);
    CSFloatVectArray* andere = nullptr;
    int j = -1;
    // Takes the first coincident node that lies on a different contour and has a valid index;
    // nodes on the own contour cannot link two paths.
    for (int k = 0; k < gleich.GetSize(); ++k) {
        const CPunktPos& p = gleich.GetAt(k);
        if (p.GetKontur() != nullptr && p.GetKontur() != contour && p.GetIndex() >= 0 &&
            p.GetIndex() < p.GetKontur()->GetSize()) {
            andere = p.GetKontur();
            j = p.GetIndex();
            break;
        }
    }
    if (andere == nullptr) {
        return false;
    }
    // Closed means that the last point repeats the first exactly, without a tolerance.
    const auto geschlossen = [](const CSFloatVectArray& k) {
        const int n = k.GetSize();
        return n >= 2 && k.GetAt(0).x == k.GetAt(n - 1).x && k.GetAt(0).y == k.GetAt(n - 1).y;
    };
    // One path becomes the frame a, the other is inserted into it as b. The own path is the frame
    // unless it is open and the other is closed.
    const bool eigeneZuerst = geschlossen(*contour) || !geschlossen(*andere);
    const CSFloatVectArray& a = eigeneZuerst ? *contour : *andere;
    const CSFloatVectArray& b = eigeneZuerst ? *andere : *contour;
    const int ia = eigeneZuerst ? i : j;
    const int ib = eigeneZuerst ? j : i;
    // Walks a up to the cut, then b once round from its cut point, then the rest of a. With 5
    // points in a, ia = 2, 4 points in b and ib = 1, the result is a0 a1 b1 b2 b3 b0 a2 a3 a4.
    for (int k = 0; k < ia; ++k) {
        out.Add(a.GetAt(k));
    }
    for (int k = ib; k < b.GetSize(); ++k) {
        out.Add(b.GetAt(k));
    }
    for (int k = 0; k < ib; ++k) {
        out.Add(b.GetAt(k));
    }
    for (int k = ia; k < a.GetSize(); ++k) {
        out.Add(a.GetAt(k));
    }
    // Finds the moved point again in the joined path. In the frame it has slid behind the inserted
    // points, to 2 + 4 = 6 in the example above; in the inserted path it comes first, at ia.
    pointIndex = int16_t(eigeneZuerst ? ia + b.GetSize() : ia);
    return true;
}
