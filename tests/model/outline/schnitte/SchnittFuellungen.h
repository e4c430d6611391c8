#pragma once
// Complex fills with cut lines written into their marks by hand, for the
// tests of the cut-line editing: straight edges only, so that nodes inserted
// or removed on a line change no shape.

#include <cmath>
#include <initializer_list>

#include "geometry/SFloatVectArray.h"
#include "geometry/Spline.h"
#include "model/outline/OutlineObject.h"
#include "model/outline/schnitte/SchnittMarken.h"

namespace outline_test {

struct MP {
    float x;
    float y;
    uint16_t marks = 0;
};

constexpr uint16_t S = SchnittMarke::Start;
constexpr uint16_t E = SchnittMarke::Ende;

inline void SetzePunkte(CSFloatVectArray& kontur, std::initializer_list<MP> punkte) {
    kontur.RemoveAll();
    for (const MP& p : punkte) {
        kontur.Add(CSFloatVect(p.x, p.y, uint16_t(PointKind::Straight | PointKind::Corner | p.marks)));
    }
}

// The outer contour 0..1500 x 0..1000 (counter-clockwise, y up) with two
// square holes of side 200 taken in by slits that both start at (600, 0):
// cut A up to hole 1 (400..600 x 400..600), cut B slanting to hole 2
// (1000..1200 x 400..600). (600, 0) occurs at nodes 1, 7 and 13.
inline void ZweiLochSchlitze(COutlineObject& fill) {
    SetzePunkte(fill.GetAussenkurve(), {{0, 0},
                                        {600, 0, S},
                                        {600, 400, E},
                                        {400, 400},
                                        {400, 600},
                                        {600, 600},
                                        {600, 400, S},
                                        {600, 0, E | S},
                                        {1000, 400, E},
                                        {1000, 600},
                                        {1200, 600},
                                        {1200, 400},
                                        {1000, 400, S},
                                        {600, 0, E},
                                        {1500, 0},
                                        {1500, 1000},
                                        {0, 1000},
                                        {0, 0}});
    fill.SetKonturenClosed(1);
    fill.UpdateSchnittListe();
}

// The 150 x 100 mm rectangle with three square holes of side 20 mm on its
// middle line, and, with `kurven`, vertical direction curves from its bottom
// edge to its top edge at those x, in ladder order when given from the right.
inline void DreiLoecher(COutlineObject& fill, std::initializer_list<float> kurven = {});

// The closed spline of a contour, on which its curves and cuts are placed.
inline CSpline Geschlossen(const CSFloatVectArray& k) {
    CSpline s;
    s.Create(k, CSpline::OptionClosed, -1, -1);
    return s;
}

// Hole 1 (400..600 x 400..600) is joined by slit A from (500, 0); slit B
// runs from A's return run at (500, 100), a quarter of the way up, to hole 2
// (1000..1200 x 50..150). The forward run of A has no node at (500, 100), so
// that point is an inner node of A and the start of B.
inline void AstAnSchlitz(COutlineObject& fill) {
    SetzePunkte(fill.GetAussenkurve(), {{0, 0},
                                        {500, 0, S},
                                        {500, 400, E},
                                        {400, 400},
                                        {400, 600},
                                        {600, 600},
                                        {600, 400},
                                        {500, 400, S},
                                        {500, 100, E | S},
                                        {1000, 100, E},
                                        {1000, 150},
                                        {1200, 150},
                                        {1200, 50},
                                        {1000, 50},
                                        {1000, 100, S},
                                        {500, 100, E | S},
                                        {500, 0, E},
                                        {1500, 0},
                                        {1500, 1000},
                                        {0, 1000},
                                        {0, 0}});
    fill.SetKonturenClosed(1);
    fill.UpdateSchnittListe();
}

// A slit of three collinear edges on each side, x = 600 from the bottom
// edge to the hole 400..800 x 400..600, with inner nodes at heights 100 and
// 300.
inline void DreiteiligerSchlitz(COutlineObject& fill) {
    SetzePunkte(fill.GetAussenkurve(), {{0, 0},
                                        {600, 0, S},
                                        {600, 100, S | E},
                                        {600, 300, S | E},
                                        {600, 400, E},
                                        {400, 400},
                                        {400, 600},
                                        {800, 600},
                                        {800, 400},
                                        {600, 400, S},
                                        {600, 300, S | E},
                                        {600, 100, S | E},
                                        {600, 0, E},
                                        {1500, 0},
                                        {1500, 1000},
                                        {0, 1000},
                                        {0, 0}});
    fill.SetKonturenClosed(1);
    fill.UpdateSchnittListe();
}

// The filled area: outer and secondary contours minus the holes.
inline double KonturFlaeche(const CSFloatVectArray& k) {
    double a = 0.0;
    for (int i = 0; i + 1 < k.GetSize(); ++i) {
        a += double(k.GetAt(i).x) * k.GetAt(i + 1).y - double(k.GetAt(i + 1).x) * k.GetAt(i).y;
    }
    if (k.GetSize() > 1 && !k.IsFirstEqualLast()) {
        const int l = k.GetSize() - 1;
        a += double(k.GetAt(l).x) * k.GetAt(0).y - double(k.GetAt(0).x) * k.GetAt(l).y;
    }
    return std::fabs(a) / 2.0;
}

inline double Flaeche(COutlineObject& fill) {
    double a = KonturFlaeche(fill.GetAussenkurve());
    for (POSITION p = fill.GetNebenkonturen().GetHeadPosition(); p != nullptr;) {
        a += KonturFlaeche(*fill.GetNebenkonturen().GetNext(p));
    }
    for (POSITION p = fill.GetLochkurven().GetHeadPosition(); p != nullptr;) {
        a -= KonturFlaeche(*fill.GetLochkurven().GetNext(p));
    }
    return a;
}

inline void DreiLoecher(COutlineObject& fill, std::initializer_list<float> kurven) {
    SetzePunkte(fill.GetAussenkurve(), {{0, 0}, {1500, 0}, {1500, 1000}, {0, 1000}, {0, 0}});
    for (float x : {200.0f, 650.0f, 1100.0f}) {
        auto* loch = new CSFloatVectArray();
        SetzePunkte(*loch, {{x, 400}, {x + 200, 400}, {x + 200, 600}, {x, 600}, {x, 400}});
        fill.GetLochkurven().AddTail(loch);
    }
    fill.SetKonturenClosed(1);
    if (kurven.size() == 0) {
        return;
    }
    fill.SwitchToLagenListen();
    const CSpline s = Geschlossen(fill.GetAussenkurve());
    CLagenListe* liste = fill.GetLagenListe(&fill.GetAussenkurve());
    for (float x : kurven) {
        auto* lage = new CLageOutl(30, SonderlageKeine);
        lage->SetPositionen(s, CSplinePos(x, 0), CSplinePos(1500.0 - x, 2));
        liste->AddTail(lage);
    }
}

}  // namespace outline_test

namespace outline_test {

// An overlap area: the outer contour (left half of 0..1000 square) bulges
// over the chord X (500, 0) - P1 (500, 600) to A (700, 300), and the
// secondary contour (right half) runs down that chord and back up to A, so
// that the triangle X, A, P1 belongs to both. Its two one-sided cuts: W from
// A to P1 in the outer contour (edge 2) and C from P1 to X in the secondary
// contour (edge 3), chained at the apex P1.
inline void UeberlappungsFlaeche(COutlineObject& fill) {
    SetzePunkte(fill.GetAussenkurve(),
                {{0, 0}, {500, 0}, {700, 300, S}, {500, 600, E}, {500, 1000}, {0, 1000}, {0, 0}});
    auto* rechts = new CSFloatVectArray();
    SetzePunkte(*rechts, {{1000, 0},
                          {1000, 1000},
                          {500, 1000},
                          {500, 600, S},
                          {500, 0, E},
                          {700, 300},
                          {1000, 0}});
    fill.GetNebenkonturen().AddTail(rechts);
    fill.SetKonturenClosed(1);
    fill.UpdateSchnittListe();
}

}  // namespace outline_test

namespace outline_test {

// The 300 x 300 mm fill with 16 square holes of side 24 mm at (600 + 600 i,
// 600 + 600 j); VerbindeLoch joins hole (i, j) by a segment from below the
// fill (j = 0) or from the middle of the hole below it.
constexpr int kLochReihen = 4;

inline float LochMitte(int i) { return 600.0f * float(i + 1); }

inline void SechzehnLoecher(COutlineObject& fill) {
    SetzePunkte(fill.GetAussenkurve(), {{0, 0}, {3000, 0}, {3000, 3000}, {0, 3000}, {0, 0}});
    for (int i = 0; i < kLochReihen; ++i) {
        for (int j = 0; j < kLochReihen; ++j) {
            const float x = LochMitte(i);
            const float y = LochMitte(j);
            auto* loch = new CSFloatVectArray();
            SetzePunkte(*loch, {{x - 120, y - 120}, {x + 120, y - 120}, {x + 120, y + 120},
                                {x - 120, y + 120}, {x - 120, y - 120}});
            fill.GetLochkurven().AddTail(loch);
        }
    }
    fill.SetKonturenClosed(1);
}

inline int16_t VerbindeLoch(COutlineObject& fill, int i, int j) {
    const float x = LochMitte(i) + (j == 0 ? -50.0f : 50.0f);
    const float von = j == 0 ? -100.0f : LochMitte(j - 1);
    int16_t nummer = 0;
    fill.SchnittEingeben(CFloatVect(x, von), CFloatVect(x, LochMitte(j)), nummer);
    return nummer;
}

}  // namespace outline_test

namespace outline_test {

// The rectangle 0..1500 x 0..1000 with the square hole 650..850 x 400..600
// joined from below by a slit at x = 750; the handle (0 start, 1 end) of
// the slit's end on the outer contour.
inline int LochSchlitz(COutlineObject& fill) {
    SetzePunkte(fill.GetAussenkurve(), {{0, 0}, {1500, 0}, {1500, 1000}, {0, 1000}, {0, 0}});
    auto* loch = new CSFloatVectArray();
    SetzePunkte(*loch, {{650, 400}, {850, 400}, {850, 600}, {650, 600}, {650, 400}});
    fill.GetLochkurven().AddTail(loch);
    fill.SetKonturenClosed(1);
    int16_t nummer = 0;
    if (!fill.SchnittEingeben(CFloatVect(750, -100), CFloatVect(750, 500), nummer) || nummer != 1) {
        return -1;
    }
    return fill.GetSchnitt(1)->GetStartPoint().y == 0.0f ? 0 : 1;
}

}  // namespace outline_test
