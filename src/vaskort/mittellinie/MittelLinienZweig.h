#pragma once
// One branch of the medial tree of a contour: the centre-line points of one
// walk of the inscribed circle, from its start (or the fork it grew from) to
// the end of the figure or to the next fork, where its children begin.
//
// The touch-point primitives (BeruehrPunkte.cpp), the walk and the fork
// handling (ZweigVerfolgen.cpp) and the measures (MittelLinienZweig.cpp) are
// members of the branch; they read the contour of the owning CMittelLinie
// (its points with the concave-corner marks) and its spline Kurve.

#include <cstdint>
#include <memory>
#include <vector>

#include "geometry/FloatRect.h"
#include "geometry/FloatVect.h"
#include "geometry/SFloatVectArray.h"
#include "geometry/Spline.h"
#include "geometry/SplinePos.h"
#include "geometry/TypedArrays.h"
#include "platform/core/Object.h"

class CMittelLinie;

class CMittelLinienZweig : public CObject {
public:
    CMittelLinienZweig(CMittelLinie* besitzer, const CSpline* kurve, const CFloatRect& rahmen,
                       CMittelLinienZweig* vater);
    ~CMittelLinienZweig() override;
    CMittelLinienZweig(const CMittelLinienZweig&) = delete;
    CMittelLinienZweig& operator=(const CMittelLinienZweig&) = delete;

    // ---- Tree and measures (MittelLinienZweig.cpp) ----
    const CSFloatVectArray& Punkte() const { return m_Punkte; }
    CMittelLinienZweig* Vater() const { return m_Vater; }
    const std::vector<std::unique_ptr<CMittelLinienZweig>>& Kinder() const { return m_Kinder; }
    // Tree level: 0 for a root, one more per fork.
    int Ebene() const { return m_Ebene; }
    // The cached length, computed first when negative: the polyline of the
    // points, for a leaf plus the distance of its last point to the contour.
    double GetLaenge();
    double BerechneLaenge();
    // Recomputes the lengths of this branch and of all its descendants.
    void BerechneLaengen();
    // The length plus the largest depth among the children.
    double GetTiefe();
    // pfad: this branch followed by the longest path of its children (the
    // first of equal children wins); returns the path's length.
    double GetLaengsterPfad(std::vector<CMittelLinienZweig*>& pfad);
    // The child of the largest depth (above 0; ties keep the first) leaving
    // out one or two children; null and depth 0 when there is none.
    CMittelLinienZweig* GetLaengstesKind(double& tiefe);
    CMittelLinienZweig* GetLaengstesKindAusser(const CMittelLinienZweig* ausser, double& tiefe);
    CMittelLinienZweig* GetLaengstesKindAusser2(const CMittelLinienZweig* ausser1,
                                                const CMittelLinienZweig* ausser2, double& tiefe);
    // (0, 0) for a branch without points.
    CFloatVect ErsterPunkt() const;
    CFloatVect LetzterPunkt() const;

    // ---- Touch points and centring (BeruehrPunkte.cpp) ----
    // The contour positions locally nearest to q and visible from it, with
    // the marked concave corners whose normal cone holds q.
    void SucheFusspunkte(CFloatVect q, CSPArray& out) const;
    // The two nearest candidates and, with anzahl, how many candidates lie
    // at the same distance within toleranz percent (2 centred, 3 or more a
    // fork, 0 not centred). Returns the number of candidates.
    int16_t BeruehrPunkte(CFloatVect q, CSplinePos& p1, CSplinePos& p2, int16_t* anzahl,
                          double toleranz) const;
    // All touch positions of a fork (within 10 percent of the second
    // smallest distance); returns the smallest distance.
    double AlleBeruehrPunkte(CFloatVect q, CSPArray& out) const;
    // Moves p until its two touch points are equally far; returns the number
    // of candidates of the last search, 0 on failure, -1 when cancelled.
    int16_t Zentriere(CFloatVect& p, CFloatVect r, CFloatVect d, double& radius, CSplinePos& p1,
                      CSplinePos& p2, int16_t& anzahl, double minAbstand, double schritt) const;
    bool StartRichtung(CFloatVect p, CFloatVect& d) const;
    bool PruefeStart(CFloatVect p, CFloatVect d, double schritt, double toleranz) const;

    // ---- Walking a branch (ZweigVerfolgen.cpp) ----
    // Traces this branch from p in direction d; forks start child branches.
    // False when the walk was abandoned.
    bool Verfolge(CFloatVect p, CFloatVect d, double schritt, const CFloatVect* vorher,
                  const CSplinePos* links, const CSplinePos* rechts);
    // v lies in the clockwise sweep from u1 to u2.
    static bool SektorTest(CFloatVect v, CFloatVect u1, CFloatVect u2);
    // Whether the contour from a forwards to b moves away from c.
    bool BogenSteigt(CFloatVect c, CSplinePos a, CSplinePos b) const;
    // Whether a and b lie on one continuous side of the figure seen from c
    // (and from c2 when given).
    bool GleicheSeite(CFloatVect c, CSplinePos a, CSplinePos b, double r,
                      const CFloatVect* c2 = nullptr) const;
    bool SprungPruefen(CFloatVect p, CFloatVect r, CSplinePos a1, CSplinePos b1, CSplinePos a2,
                       CSplinePos b2, double toleranz) const;
    bool SprungPruefenGabel(CFloatVect p, CSplinePos a, CSplinePos b, double toleranz) const;
    bool GabelPaarWaehlen(CFloatVect p, CFloatVect d, CSplinePos& a, CSplinePos& b,
                          CFloatVect& pa, CFloatVect& pb) const;
    int16_t GabelVergleich(CFloatVect p, CFloatVect o, double toleranz) const;
    bool EingangsPaar(CFloatVect p, CSplinePos a, CSplinePos b, CSplinePos vorA, CSplinePos vorB,
                      double toleranz) const;
    bool GeschwisterPaar(CFloatVect p, CSplinePos a, CSplinePos b, CFloatVect o,
                         CFloatVect ursprungRichtung, const CSPArray& ursprungPunkte,
                         double toleranz) const;

    // ---- End tests (MittelLinienEnden.cpp) ----
    double GetGabelVerhaeltnis();
    CMittelLinienZweig* LinkesKind(CMittelLinienZweig* x, CMittelLinienZweig* y) const;
    // Whether the chord from a to b, cast at x, crosses this branch or one
    // of its descendants (except ausser) anywhere but at x.
    bool KreuztSehne(CFloatVect a, CFloatVect b, CFloatVect x,
                     const CMittelLinienZweig* ausser) const;
    bool AstEinseitig(CSplinePos a, CSplinePos b, CFloatVect y) const;
    bool KinderEinseitig(CSplinePos a, CSplinePos b, CFloatVect y,
                         const CMittelLinienZweig* ausser) const;

    // Distance from p to the contour (the punching library's nearest
    // position over the whole curve).
    double KonturAbstand(CFloatVect p) const;
    CFloatVect PunktAn(const CSplinePos& pos) const;

private:
    struct Seite;
    // True when the straight segment from a to b meets the contour.
    bool Kreuzt(CFloatVect a, CFloatVect b) const;
    // The steps of SucheFusspunkte for one segment.
    void FusspunkteAbtasten(int segment, CFloatVect q, CSPArray& liste) const;
    void EckeTesten(int segment, CFloatVect q, CSPArray& liste) const;
    void SichtbareAnhaengen(int segment, CFloatVect q, const CSPArray& liste, CSPArray& out,
                            CXSplineLineArray& treffer) const;
    // The largest and smallest distance from c of one interval of a segment.
    void IntervallAbstaende(CFloatVect c, int segment, double tf, double tt, double& fern,
                            double& nah) const;
    // The fork handling of a walk: children into every new opening.
    bool Verzweige(CFloatVect p, CSplinePos vorA, CSplinePos vorB, const CFloatVect* ursprung,
                   CFloatVect ursprungRichtung, double schritt);
    CFloatVect KindRichtung(CFloatVect p, CFloatVect pa, CFloatVect pb, double radius) const;

    CMittelLinie* m_Besitzer;
    const CSpline* m_Kurve;
    CFloatRect m_Rahmen;
    CSFloatVectArray m_Punkte;
    CMittelLinienZweig* m_Vater;
    std::vector<std::unique_ptr<CMittelLinienZweig>> m_Kinder;
    double m_Laenge = -1.0;
    int m_Ebene = 0;
};
