#pragma once
// The punching worker: every export builds one on its stack. It takes the
// figure (outer contour, further figures, holes, and for the layer export the
// object's other contours as neighbours), scales it about (0, 0) so that the
// larger side of its bounding box becomes kArbeitsGroesse units (unless the
// caller keeps its scale), holds one CKontur per contour, runs the steps and
// hands the contours back in the caller's scale.

#include <cstdint>
#include <utility>
#include <vector>

#include "geometry/ObjectLists.h"
#include "geometry/SFloatVectArray.h"
#include "geometry/TypedObList.h"
#include "platform/core/ObList.h"
#include "vaskort/ergebnis/ErrorVaskort.h"
#include "vaskort/ergebnis/KonturMitLagen.h"

class CKontur;

// The working size: all lengths and constants of the punching steps are
// meant for a figure whose larger side is this long.
constexpr double kArbeitsGroesse = 6000.0;

class CVaskort {
public:
    // The steps of Punchen, as bits of its flag word.
    enum Schritt : int {
        SchrittLoecher = 1,        // hole removal; without it no step runs
        SchrittVerzweigungen = 2,  // branch removal
        SchrittMittelLinien = 4,   // centre lines only (without SchrittStichlagen)
        SchrittStichlagen = 8,     // common layers, then the layer search
        AlleSchritte = 15,
    };

    // Any list may be null. A centre-line list whose count is not the count
    // of figures + 1 is ignored. An empty outer contour leaves the worker
    // without contours.
    CVaskort(const CSFloatVectArray& aussen, const CSFloatVectArrayList* figuren,
             const CSFloatVectArrayList* loecher, double toleranz, bool winkelLinear,
             double abstand, bool massstabBehalten, const CSFloatVectArrayList* mittelLinien,
             const CSFloatVectArrayList* referenzKonturen);
    ~CVaskort();
    CVaskort(const CVaskort&) = delete;
    CVaskort& operator=(const CVaskort&) = delete;

    // The step driver; false when a step fails or the worker flag is set
    // after any step (also after the layer step).
    bool Punchen(int schritte);
    // Zeroes err, then copies the error record of the first contour that
    // reported one, naming it by the kind and index it was given with.
    void GetFehler(ErrorVaskort* err) const;
    int16_t GetFehlerCode() const;
    // Deletes the elements of ergebnis, then hands out every contour in the
    // caller's scale: the outer contour first, then the others in order (a
    // hole yields an empty element).
    void GetKonturenMitLagen(CListeKonturenMitLagen& ergebnis);
    // The centre line of every contour in the caller's scale, appended.
    void GetMittelLinien(CSFloatVectArrayList& mittelLinien) const;
    bool HatLoecher() const;
    void ElementeBilden();
    // Hole removal; with abbruchPruefen false it ignores the cancel flags.
    bool LoecherEntfernen(bool abbruchPruefen);
    bool InnenKonturImSchlauchVerbinden(bool verbinden, bool ohneAusweg);
    // Every contour's error code is 0 or -10.
    bool NurSelbstschnittFehler() const;
    bool VerzweigungenEntfernen();
    void UeberlappungenBearbeiten();
    void GemeinsameLagenSuchen();
    void AlleStichlagenSuchen(bool zweiterDurchgang);
    void LagenBerechnen(bool zweiterDurchgang);

    double GetSkalierung() const { return m_Skalierung; }
    double GetToleranz() const { return m_Toleranz; }
    double GetAbstand() const { return m_Abstand; }
    const CObList& Konturen() const { return m_Konturen; }

private:
    // The scale that brings the figure's united bounding box to the working
    // size; 1.0 for a box without extent.
    static double Skalierung(const CSFloatVectArray& aussen, const CSFloatVectArrayList* figuren,
                             const CSFloatVectArrayList* loecher,
                             const CSFloatVectArrayList* referenzKonturen);
    // A copy of punkte in working coordinates.
    void InArbeitsMass(CSFloatVectArray& punkte) const;
    // Builds the contour and adds it at the tail (at the head for the outer
    // contour), with the kind and index it was given with.
    CKontur* KonturAnlegen(const CSFloatVectArray& punkte, int art, bool herkunftLoch,
                           int16_t herkunftIndex);
    void MittelLinienVorgeben(const CSFloatVectArrayList& mittelLinien);
    // Hole removal (VaskortLoecher.cpp). The pairs hole -> enclosing contour
    // in the order of Konturen, so that every run lists a figure's holes
    // alike.
    using LochZuordnung = std::vector<std::pair<CKontur*, CKontur*>>;
    bool LoecherZuordnen(LochZuordnung& zuordnung);
    void VerschachtelteLoecherAufloesen(LochZuordnung& zuordnung);
    void GetFiguren(std::vector<CKontur*>& figuren) const;
    static void GetLoecherVon(const CKontur* figur, const LochZuordnung& zuordnung,
                              CTypedObList<CKontur>& loecher);
    // Takes kontur out of Konturen (where it is) and deletes it.
    void KonturLoeschen(CKontur* kontur);

    CObList m_Konturen;  // owned CKontur, the outer contour first
    double m_Toleranz;
    bool m_WinkelLinear;
    double m_Abstand;
    double m_Skalierung = 1.0;
};
