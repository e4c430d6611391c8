#pragma once
// The program profile's sequin settings (section "Einstellungen"), which
// designs without settings of their own take, and the kind rules shared
// with the design's own settings.

#include "document/EditDoc.h"
#include "platform/core/Rect.h"
#include "platform/core/Types.h"

// The single kind whose hole distance and form a kind uses: kinds 2 and 4
// that of kind 2, kinds 3 and 5 that of kind 3, any other that of kind 0.
int PaillettenEinzelArt(int art);

// The size of a kind through `groesse` (called for kinds 0-3): a combined
// kind gives the larger of its two kinds by x, the second on equal x.
template <class Groesse>
CSize PaillettenGroesseNachArt(int art, Groesse groesse) {
    const auto groessere = [](CSize a, CSize b) { return b.cx >= a.cx ? b : a; };
    switch (art) {
        case kPaillette1:
        case kPaillette2:
        case kPaillette1b:
        case kPaillette2b:
            return groesse(art);
        case kPaillette1Groesser:
            return groessere(groesse(kPaillette1), groesse(kPaillette1b));
        case kPaillette2Groesser:
            return groessere(groesse(kPaillette2), groesse(kPaillette2b));
        default:
            return groessere(PaillettenGroesseNachArt(kPaillette1Groesser, groesse),
                             PaillettenGroesseNachArt(kPaillette2Groesser, groesse));
    }
}

// The inner and outer size of a settings entry.
void SetzePaillettenGroessen(PaillettenEintrag& eintrag, const CSize& innen, const CSize& aussen);

// Sizes, forms, colours and twin bytes of all four kinds from the profile;
// the hole distances stay as they are.
void LadePaillettenVorgaben(PaillettenDarstellung& einstellungen);
CSize GetProfilPaillettenGroesseAussen(int art);
CSize GetProfilPaillettenGroesseInnen(int art);
int GetProfilPaillettenLochAbstand(int art);
BOOL IsProfilPaillettenLochZentrisch(int art);
int GetProfilPaillettenForm(int art);
