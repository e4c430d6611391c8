#pragma once
// The colours and pen widths of a complex fill's construction: one colour
// per role, active (the element being edited) and inactive, chosen by the
// drawing context's colour scheme.

#include "model/DarstellungsKontext.h"
#include "platform/gdi/GdiTypes.h"

namespace zeichenfarben {

// The contour roles and the two line roles.
enum Rolle : int {
    kRolleAussen = 0,
    kRolleNeben = 1,
    kRolleLoch = 2,
    kRolleInsel = 3,
    kRolleLagen = 4,     // direction lines and curves
    kRolleSchnitte = 5,  // cut lines and interlock lines
    kRollenAnzahl = 6,
};

// The construction table's entry of each role's active colour; the
// inactive one follows it.
constexpr unsigned kTabelle[kRollenAnzahl] = {0, 2, 4, 6, 8, 12};

// Flag bits of the schemes and the pen widths.
constexpr DWORD kBreitAlle = 0x400000;
constexpr DWORD kBreitAktiv = 0x800000;
constexpr DWORD kReferenzMarken = 0x40000;
constexpr DWORD kNichtSchliessen = 0x80000;
constexpr DWORD kSpruengeOptionen = 0x100000 | 0x200000;
constexpr DWORD kLeereKonturAnsicht = 0x2000000;
constexpr COLORREF kHellgrau = RGB(192, 192, 192);
constexpr COLORREF kSchwarz = RGB(0, 0, 0);
constexpr COLORREF kWeiss = RGB(255, 255, 255);
constexpr COLORREF kRot = RGB(255, 0, 0);
// Palette entries of a needle's second colour lie this far behind its first.
constexpr int kZweiteNadelfarbe = 100;
constexpr int kBreit = 2;

struct Farben {
    COLORREF aktiv[kRollenAnzahl] = {};
    COLORREF inaktiv[kRollenAnzahl] = {};
    COLORREF pinsel = kWeiss;     // behind contours
    COLORREF markenStift = kSchwarz;
    COLORREF ecke = kRot;         // fills corner markers
    int breiteAktiv = 0;
    int breiteInaktiv = 0;
    bool ueberschrieben = false;  // one override colour for everything
};

// The construction colours by the flags, the override colour and the
// object's needle.
Farben WaehleFarben(DWORD flags, COLORREF override, int nadel);

// The pen widths of the flags.
inline int BreiteAktiv(DWORD flags) {
    return (flags & (kBreitAlle | kBreitAktiv)) != 0 ? kBreit : 0;
}
inline int BreiteInaktiv(DWORD flags) {
    return (flags & kBreitAlle) != 0 && (flags & kBreitAktiv) == 0 ? kBreit : 0;
}

}  // namespace zeichenfarben
