#pragma once
// What the complex fill's point editing reads of the element input context,
// and the distances it works with. Distances are Euclidean and compared
// strictly (closer than).

#include <cstdint>

#include "geometry/FloatVect.h"
#include "geometry/SFloatVectArray.h"
#include "model/EingabeKontext.h"
#include "model/outline/OutlineMarken.h"

namespace punktbearbeitung {

// A point this close to a neighbour is merged with it.
constexpr double kVerschmelzAbstand = 2.0;
// An end point this close to the other end closes the contour.
constexpr double kSchliessAbstand = 5.0;
// The corner request of the next point's kind.
constexpr uint16_t kFormEcke = PointKind::Corner;
// The connection and closed bits a point hands on to the next input.
constexpr uint16_t kFormBits = 0x0007;

inline double PunktAbstand(CFloatVect a, CFloatVect b) {
    return (a - b).GetLength();
}

inline bool IstNah(CFloatVect a, CFloatVect b, double tolerance) {
    return PunktAbstand(a, b) < tolerance;
}

inline EditAuswahl& Auswahl(CEingabeKontext* context) {
    return context->m_EditAuswahl;
}

// The kind word the next input point gets.
inline uint16_t& Form(CEingabeKontext* context) {
    return context->m_wFlaechenForm;
}

// No interlock, direction-line, island or hole number: the outer or a
// secondary contour is edited, which carry curves and cut marks.
inline bool IstAnkerKontur(const EditAuswahl& a) {
    return a.m_Verzahnungslinie == 0 && a.m_Lagelinie == 0 && a.m_Insel == 0 && a.m_Loch == 0;
}

// The marks of a cut end that the cut computation set (on the twin too).
inline void LoescheErzeugteMarken(CSFloatVectArray& contour, int16_t index) {
    ClearMarke4000(contour, index);
    ClearSchnittEckMarke(contour, index);
}

inline bool GueltigerIndex(const CSFloatVectArray& contour, int index) {
    return index >= 0 && index < contour.GetSize();
}

}  // namespace punktbearbeitung
