#pragma once
// The stitch-direction curves of the contours a cut edit changes: taken out
// of their lists before the contours change and placed again afterwards. A
// curve end on an edge of the cut keeps its fraction of that edge; any other
// end keeps its point. A curve lying wholly in a stretch that changes sides
// of the slit goes to the list of the contour that receives the stretch.

#include <vector>

#include "geometry/FloatVect.h"
#include "geometry/SplinePos.h"

class COutlineObject;
class CLageOutl;
class CLagenListe;
class CSchnitt;
class CSFloatVectArray;

class CSchnittLagenUmzug {
public:
    CSchnittLagenUmzug() = default;
    CSchnittLagenUmzug(const CSchnittLagenUmzug&) = delete;
    CSchnittLagenUmzug& operator=(const CSchnittLagenUmzug&) = delete;
    // Curves still held (never placed) are deleted.
    ~CSchnittLagenUmzug();

    // The stretch from..to (positions on the contour's spline now) of `from`
    // goes to contour `to`.
    void AddStrecke(CSFloatVectArray* from, CSplinePos a, CSplinePos b, CSFloatVectArray* to);
    // A point of the cut that moves: ends on cut edges follow it.
    void AddVerschiebung(CFloatVect before, CFloatVect after);
    // Takes every curve of the contours' lists out (each list once).
    void Erfasse(COutlineObject& fill, const CSchnitt* cut,
                 const std::vector<CSFloatVectArray*>& contours);
    // Places the curves on the changed contours, each list's own curves in
    // their order and the moved ones where the ladder order lets them in;
    // ends that no longer lie on their contour drop the curve.
    void Setze(COutlineObject& fill);

private:
    struct Ende {
        bool aufKante = false;
        double anteil = 0.0;
        CFloatVect kantenStart;
        CFloatVect kantenEnde;
        CFloatVect punkt;
    };
    struct Kurve {
        CLageOutl* lage;
        CSFloatVectArray* ziel;
        bool umgezogen;
        Ende start;
        Ende ende;
    };
    struct Strecke {
        CSFloatVectArray* von;
        CSplinePos a;
        CSplinePos b;
        CSFloatVectArray* nach;
    };
    CFloatVect Verschoben(CFloatVect p) const;

    std::vector<Strecke> m_Strecken;
    std::vector<std::pair<CFloatVect, CFloatVect>> m_Verschiebungen;
    std::vector<Kurve> m_Kurven;
};
