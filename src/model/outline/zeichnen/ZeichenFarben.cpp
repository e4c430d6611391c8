// The colour schemes of a complex fill's construction.
#include "model/outline/zeichnen/ZeichenFarben.h"

#include <utility>

#include "model/ObjektFarben.h"

namespace zeichenfarben {

// Schemes are tried in order of rank. The table colours are filled in first, an override replaces
// them and returns, and the needle or editing pair comes last.
Farben WaehleFarben(DWORD flags, COLORREF override, int nadel) {
    Farben f;
    f.breiteAktiv = BreiteAktiv(flags);
    f.breiteInaktiv = BreiteInaktiv(flags);
    const bool getauscht = (flags & DarstellungsFlag::FarbenGetauscht) != 0;
    for (int r = 0; r < kRollenAnzahl; ++r) {
        f.aktiv[r] = GetObjektFarbe(kTabelle[r]);
        // Each pair is adjacent in the table: kRolleSchnitte takes entry 12 when active and 13
        // when inactive.
        f.inaktiv[r] = GetObjektFarbe(kTabelle[r] + 1);
    }
    if (override != kKeineFarbe) {
        for (int r = 0; r < kRollenAnzahl; ++r) {
            f.aktiv[r] = override;
            f.inaktiv[r] = override;
        }
        f.pinsel = override;
        f.markenStift = override;
        f.ecke = override;
        f.ueberschrieben = true;
        return f;
    }
    if ((flags & DarstellungsFlag::Tabellenfarben) != 0 &&
        (flags & DarstellungsFlag::Bearbeitungsfarben) == 0) {
        return f;
    }
    COLORREF aktiv = kHellgrau;
    COLORREF inaktiv = kSchwarz;
    if ((flags & DarstellungsFlag::Bearbeitungsfarben) == 0) {
        // Needle 3 gives palette entry 103 for active and 3 for inactive, before any swap.
        aktiv = PALETTEINDEX(WORD(nadel + kZweiteNadelfarbe));
        inaktiv = PALETTEINDEX(WORD(nadel));
    }
    if (getauscht) {
        std::swap(aktiv, inaktiv);
    }
    // Only the four contour roles change; kRolleLagen and kRolleSchnitte keep their table colours.
    for (int r = kRolleAussen; r <= kRolleInsel; ++r) {
        f.aktiv[r] = aktiv;
        f.inaktiv[r] = inaktiv;
    }
    return f;
}

}  // namespace zeichenfarben
