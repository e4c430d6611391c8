#pragma once
// The German texts of the messages of the colour-gradient fill (string ids
// of the program's module), entered by the program at start and by the
// tests; a language file replaces them.

#include "platform/core/Types.h"

enum FarbverlaufText : UINT {
    kTextVerzahnungsgebieteFehler = 33351,
    kTextVerzahnungSchneidetKontur = 33367,
};

void AddFarbverlaufTexte();
