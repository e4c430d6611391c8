#pragma once
// The German texts of the complex fill's error report (string ids of the
// program's module), entered by the program at start and by the tests; a
// language file replaces them.

#include "platform/core/Types.h"

enum OutlineText : UINT {
    kTextOutlineFehlerTitel = 2205,
    kTextOutlineFehlerHinweis = 2207,
    kTextKonturenSchneiden = 2208,
    kTextKonturSchleife = 2209,
    kTextStichlageOhneSchnitt = 2210,
    kTextStichlageSchneidet = 2211,
    kTextStichlagenZuKurz = 2212,
    kTextStichlagenUnzulaessig = 2213,
    kTextStichlageGekruemmt = 2215,
    kTextSchnittPunktLoeschen = 33186,
    kTextSchnittFehlt = 33200,
    kTextSchnitteNichtGeloescht = 33307,
};

// Enters the texts into the program's module.
void AddOutlineTexte();
