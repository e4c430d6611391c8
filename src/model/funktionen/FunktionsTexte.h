#pragma once
// The German texts of the machine functions and markers (string ids 2000 to
// 2051 of the program's module), entered by the program at start and by the
// tests; a language file replaces them.

#include "platform/core/Types.h"

enum FunktionsText : UINT {
    kTextEin = 2000,
    kTextAus = 2001,
    kTextEinSt = 2002,
    kTextStop = 2005,
    kTextNadel = 2007,
    kTextBohrer = 2009,
    kTextPaillette = 2010,
    kTextLangsamgang = 2011,
    kTextMoosstich = 2013,
    kTextKettelstich = 2014,
    kTextWickelstich = 2015,
    kTextFadenschneiden = 2016,
    kTextApplikation = 2020,
    kTextKordel = 2021,
    kTextSchlaufe = 2022,
    kTextFadenlueften = 2023,
    kTextFadenleiter = 2024,
    kTextMaxStich = 2025,
    kTextRapport = 2026,
    kTextBohrtiefe = 2027,
    kTextBohrposition = 2028,
    kTextBremswalze = 2029,
    kTextSchnurhebel = 2030,
    kTextSchnellgang = 2031,
    kTextSperrzeug = 2032,
    kTextStichTeilbar = 2033,
    kTextKleineFadenleiter = 2035,
    kTextRapportsprung = 2036,
    kTextTextbaustein = 2037,
    kTextBohrer2 = 2038,
    kTextGrosseFadenleiter = 2039,
    kTextTourenaenderung = 2040,
    kTextBohrrolle = 2041,
    kTextKopfselektion = 2042,
    kTextRapportsprungKopf = 2043,
    kTextLasermodus = 2044,
    kTextLaserstrahl = 2045,
    kTextLaserebene = 2046,
    kTextDrehzahl = 2047,
    kTextFKopf = 2049,
    kTextKKopf = 2050,
    kTextWKopf = 2051,
    // The search and block-limit lists' own names.
    kTextNadelwechsel = 2006,
    kTextNadelstatus = 2008,
    kTextMoosKettelWickel = 2012,
    kTextKopfart = 2048,
};

// Enters the texts into the program's module.
void AddFunktionsTexte();
