#pragma once
// The centre line of one closed contour, traced as the path of the centre of
// the largest circle inside the figure. From a start point in a wide place
// two walks run in opposite directions (the roots A and B); where the middle
// forks, child branches follow every new opening. From the tree the longest
// end-to-end path is chosen, spurs are dropped, both ends are cut back to a
// clean cut across the figure (MittelLinienEnden.cpp), and the line is handed
// out from end A through the middle to end B.
//
// The object is the contour's point list (closed, figure on the right). All
// of its state belongs to it, so that computations on several threads never
// meet; only the library's two centre-line cancel flags are shared.

#include <cstdint>
#include <memory>
#include <vector>

#include "geometry/FloatLine.h"
#include "geometry/FloatRect.h"
#include "geometry/FloatVect.h"
#include "geometry/SFloatVectArray.h"
#include "geometry/Spline.h"
#include "geometry/SplinePos.h"
#include "geometry/TypedArrays.h"
#include "vaskort/mittellinie/MittelLinienZweig.h"

using CMittelLinienPfad = std::vector<CMittelLinienZweig*>;

// Where the centre line ends on one side: the branch and its points up to
// the cut.
struct CMittelLinienEnde {
    CMittelLinienZweig* Zweig = nullptr;
    CSFloatVectArray Punkte;

    void Leeren() {
        Zweig = nullptr;
        Punkte.RemoveAll();
    }
    void Setzen(const CMittelLinienEnde& other) {
        Zweig = other.Zweig;
        Punkte.Copy(other.Punkte);
    }
    void Setzen(CMittelLinienZweig* zweig, const CSFloatVectArray& punkte) {
        Zweig = zweig;
        Punkte.Copy(punkte);
    }
};

// What the touch-point search reads of every contour segment at each of its
// many calls, computed once: the end points and tangents, the length, and a
// box that holds the segment (for the visibility cuts).
struct CMittelLinienSegment {
    CFloatVect p0;
    CFloatVect p1;
    CFloatVect t0;
    CFloatVect t1;
    double laenge = 0.0;
    bool gerade = false;
    bool leer = false;  // start and end point equal (kind included)
    CFloatRect box;
};

class CMittelLinie : public CSFloatVectArray {
public:
    // The deepest fork chain a trace follows: a deeper tree ends the trace
    // like the loop guard, so that the recursion of the walk and of the
    // measures stays far within any thread's stack.
    static constexpr int kMaxEbenen = 200;

    explicit CMittelLinie(const CSFloatVectArray& kontur);
    ~CMittelLinie() override;
    CMittelLinie(const CMittelLinie&) = delete;
    CMittelLinie& operator=(const CMittelLinie&) = delete;

    // Drops the tree, the paths, the ends and the record of earlier ends.
    void Loeschen();
    // Finds a start point and traces the tree from it.
    bool SucheMittelLinie();
    // The centre line from end A to end B (searching and assembling first
    // when needed); false, with out empty, for fewer than two points.
    bool GetMittelLinie(CSFloatVectArray& out);

    // ---- End operations (MittelLinienEnden.cpp) ----
    // Moves the end to a further branch that qualifies and that has not been
    // this side's end before; false when there is none.
    bool EndeAWeiter();
    bool EndeBWeiter();
    bool GetVerzweigungsVerhaeltnisA(double& verhaeltnis);
    bool GetVerzweigungsVerhaeltnisB(double& verhaeltnis);

    // ---- State for the walk and for inspection ----
    const CSpline& Kurve() const { return *m_Kurve; }
    const CFloatRect& Rahmen() const { return m_Rahmen; }
    const std::vector<CMittelLinienSegment>& Segmente() const { return m_Segmente; }
    // Whether the straight segment from a to b meets the contour: the
    // contour's line cut, asked only of the segments whose box the segment
    // touches.
    bool Kreuzt(CFloatVect a, CFloatVect b) const;
    // The hits of the segment from a to b with the contour segment i, when
    // its box touches the box of a and b; false when it does not.
    bool SegmentTreffer(int i, const CFloatRect& linienBox, const CFloatLine& linie,
                        CXSplineLineArray& treffer) const;
    CFloatVect GetStartPunkt() const { return m_StartPunkt; }
    CMittelLinienZweig* WurzelA() const { return m_WurzelA.get(); }
    CMittelLinienZweig* WurzelB() const { return m_WurzelB.get(); }
    const CMittelLinienPfad& PfadA() const { return m_PfadA; }
    const CMittelLinienPfad& PfadB() const { return m_PfadB; }
    const CMittelLinienEnde& EndeA() const { return m_EndeA; }
    const CMittelLinienEnde& EndeB() const { return m_EndeB; }
    bool IstBerechnet() const { return m_Berechnet != 0; }
    // Counts one walk step of zweig and runs the loop guard on it.
    void SchrittZaehlen(CMittelLinienZweig& zweig);
    bool IstLaufFehler() const { return m_LaufFehler != 0; }
    void SetLaufFehler() { m_LaufFehler = 1; }
    // The start candidate of segment i for the minimum width w.
    bool SucheStartKandidat(int segment, double breite, CFloatVect& kandidat) const;

private:
    struct EndSeite;

    void SegmenteVorbereiten();
    void MarkiereEcken();
    bool BildeMittelLinie();
    void SammlePunkte(CSFloatVectArray& out) const;
    static void ZweigAnhaengen(CSFloatVectArray& liste, const CSFloatVectArray& punkte,
                               bool verbindungMarkieren);

    // ---- Ends (MittelLinienEnden.cpp) ----
    static void SucheAbzweig(CMittelLinienZweig* wurzel, CMittelLinienZweig*& nachGabel,
                             CMittelLinienZweig*& seite, double& laenge);
    bool WaehleEndZweige(CMittelLinienZweig*& erster, CMittelLinienZweig*& zweiter,
                         double& h) const;
    bool EndenBeschneiden(double h);
    bool KuerzeEnden(CMittelLinienPfad& wa, CMittelLinienPfad& wb, const CMittelLinienZweig* sa,
                     const CMittelLinienZweig* sb, double h, double k) const;
    void KuerzeSeite(CMittelLinienPfad& eigen, CMittelLinienPfad& andere,
                     const CMittelLinienZweig* stopp, const CMittelLinienZweig* mitte, double h,
                     double k, double& laenge, bool& entfernt) const;
    bool EndePruefen(const CMittelLinienPfad& eigen, const CMittelLinienPfad& andere,
                     CMittelLinienEnde& ende) const;
    bool EndSchnitt(CSFloatVectArray& liste, bool amStart, CSplinePos& p, CSplinePos& q) const;
    bool SehneKreuztBaum(CFloatVect x, CSplinePos a, CSplinePos b) const;
    bool EndeGueltig(CSFloatVectArray& liste, bool amStart, CMittelLinienZweig* zweig) const;
    bool KonturEinseitig(CSplinePos a, CSplinePos b) const;
    bool EndeOhneEinbuchtung(CSplinePos a, CSplinePos b) const;
    bool EndeWeiter(EndSeite seite);
    bool VerzweigungsVerhaeltnis(EndSeite seite, double& verhaeltnis);
    bool EndeQualifiziert(CMittelLinienZweig* zweig, bool amStart, CMittelLinienEnde& ende) const;

    std::unique_ptr<CSpline> m_Kurve;
    CFloatRect m_Rahmen;
    std::vector<CMittelLinienSegment> m_Segmente;
    std::unique_ptr<CMittelLinienZweig> m_WurzelA;
    std::unique_ptr<CMittelLinienZweig> m_WurzelB;
    CMittelLinienPfad m_PfadA;
    CMittelLinienPfad m_PfadB;
    CMittelLinienEnde m_EndeA;
    CMittelLinienEnde m_EndeB;
    uint8_t m_Berechnet = 0;
    CFloatVect m_StartPunkt;
    // The walk state of one computation: the step counter of the loop guard
    // and the error flag that stops every walk.
    int32_t m_Schritte = 0;
    uint8_t m_LaufFehler = 0;
    // The branches that have been each side's end, so that moving an end
    // never returns to one of them.
    CMittelLinienPfad m_BisherigeEndenA;
    CMittelLinienPfad m_BisherigeEndenB;
};
