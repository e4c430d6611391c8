#pragma once
// Points on a line found by small equations on single pieces: where a
// straight line crosses a piece (a cubic), and which point of a line is
// nearest to a given point (a quintic, the derivative of the squared
// distance). The equations are set up in the normalised units of the pieces;
// given points are converted by (p - ursprung) * skalaInv.

#include <array>
#include <cstdint>

#include "plenmora/sequins/LinienPfad.h"
#include "plenmora/sequins/PolynomLoeser.h"

namespace Pailletten {

// Up to six found points with their piece parameter and piece, indexed
// 1..anzahl like the engine's other lists.
struct SchnittListe {
    static constexpr int16_t kMaxEintraege = 6;

    int16_t anzahl = 0;
    std::array<EbenenVektor, kMaxEintraege + 1> punkte{};
    std::array<double, kMaxEintraege + 1> parameter{};
    std::array<int32_t, kMaxEintraege + 1> stuecke{};

    // Appends an entry; a full list keeps its entries.
    void Anhaengen(EbenenVektor punkt, double t, int32_t stueck);
};

// The real roots of the quintic on piece stueck: sign changes of eleven
// samples over the piece refined by Newton's method, the polynomial divided
// by each root found, and the last quadratic solved directly (its roots are
// not limited to the piece). fehler becomes 1 after 100 sampling rounds.
void NullstellenSuchen(const LinienPfad& pfad, int16_t stueck, SchnittListe& liste, Polynom5& p,
                       int32_t& fehler);
// Parameters where the piece with coefficients x, y meets the line through
// (ax, ay) with direction (rx, ry); a count of WurzelListe::kIdentischNull when
// the line lies along the piece.
void StueckGeradeGleichung(const Koeffizienten& x, const Koeffizienten& y, EbenenVektor a,
                           EbenenVektor r, WurzelListe& wurzeln);
// Crossings of the line through a and b (design units) with piece stueck; none
// for a break piece or one past the last.
void PfadGeradeSchnitt(const LinienPfad& pfad, int16_t stueck, EbenenVektor a, EbenenVektor b,
                       SchnittListe& liste);
// The point of the pieces von..bis nearest to q as entry 1 of the list (a
// tie keeps the earlier find).
void NaechsterPunkt(const LinienPfad& pfad, int16_t von, int16_t bis, EbenenVektor q,
                    SchnittListe& liste);

}  // namespace Pailletten
