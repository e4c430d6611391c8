/*
 * Describes the machine functions through one constant table and derives the info text and the
 * machine-state access from it. A code is looked up in the table, its format then decides how the
 * parameter byte is printed, and sequin parameters go through a helper of their own because they
 * pack several values. The two state accessors at the end are a matching pair of switches over the
 * same codes. Nothing here keeps state of its own; the setter changes just the machine state it is
 * given.
 */
#include "model/funktionen/SonderFunktionen.h"

#include <iterator>

#include "model/MaschinenZustand.h"
#include "model/ProgrammHilfen.h"
#include "model/funktionen/FunktionsTexte.h"
#include "model/stichdaten/StichdatenCodes.h"

namespace {

using F = ParameterFormat;
using N = Nutzung;
// Fills the flag column of the rows whose use is not N::Flag; CountFunktion reads that column for
// N::Flag alone.
constexpr NutzungsFlag kKein = NutzungsFlag(0);

// The columns follow the field order of SonderFunktionsArt. A row ending in true needs a case in
// both GetZustandsWert and SetZustandsWert, otherwise its value would read as 0 and writes would
// be dropped. The sequin row ends in false because its state consists of several values, which
// CSonderObject handles itself.
const SonderFunktionsArt kArten[] = {
    {kFunktionStop, kTextStop, F::Ohne, 0x1, N::Stop, kKein, false},
    {kFunktionNadelstatus, kTextNadel, F::NadelStatus, 0x8, N::Keine, kKein, true},
    {kFunktionNadelwechsel, kTextNadel, F::Dezimal, 0x2, N::Nadel, kKein, true},
    {kFunktionBohren, kTextBohrer, F::EinAus, 0x10, N::Flag, kNutztBohrer, true},
    {kFunktionFadenschneiden, kTextFadenschneiden, F::Ohne, 0x4, N::Schnitt, kKein, false},
    {kFunktionLangsamgang, kTextLangsamgang, F::EinAus, 0x40, N::Flag, kNutztLangsamgang, true},
    {kFunktionApplikation, kTextApplikation, F::Ohne, 0, N::Keine, kKein, false},
    {kFunktionKordel, kTextKordel, F::Ohne, 0, N::Keine, kKein, false},
    {kFunktionSchlaufe, kTextSchlaufe, F::Ohne, 0, N::Keine, kKein, false},
    {kFunktionPaillette, kTextPaillette, F::Paillette, 0x20, N::Flag, kNutztPaillette, false},
    {kFunktionMoos, kTextMoosstich, F::Moos, 0x80, N::Flag, kNutztMoos, true},
    {kFunktionFadenlueften, kTextFadenlueften, F::Ohne, 0, N::Keine, kKein, false},
    {kFunktionFadenleiter, kTextFadenleiter, F::EinAus, 0, N::Keine, kKein, false},
    {kFunktionKopfselektion, kTextKopfselektion, F::Vorzeichenlos, 0x100, N::Flag,
     kNutztKopfselektion, true},
    {kFunktionRapportsprung, kTextRapportsprungKopf, F::Vier, 0, N::Keine, kKein, false},
    {kFunktionKopfart, kTextFKopf, F::Kopfart, 0x40000000, N::Kopfart, kKein, true},
    {kFunktionLasermodus, kTextLasermodus, F::EinAus, 0x400, N::Flag, kNutztLaser, true},
    {kFunktionLaserstrahl, kTextLaserstrahl, F::EinAus, 0x800, N::Flag, kNutztLaser, true},
    {kFunktionLaserebene, kTextLaserebene, F::Eins, 0x1000, N::Flag, kNutztLaser, true},
    {kFunktionBohrtiefe, kTextBohrtiefe, F::Zwei, 0x400000, N::Flag, kNutztBohrtiefe, true},
    {kFunktionBremswalze, kTextBremswalze, F::Drei, 0x800000, N::Flag, kNutztBremswalze, true},
    {kFunktionSchnellgang, kTextSchnellgang, F::EinAus, 0x10000, N::Flag, kNutztSchnellgang,
     true},
    {kFunktionSchnurhebel, kTextSchnurhebel, F::EinAus, 0x100000, N::Flag, kNutztSchnurhebel,
     true},
    {kFunktionSperrzeug, kTextSperrzeug, F::EinAus, 0x20000, N::Flag, kNutztSperrzeug, true},
    {kFunktionRapport, kTextRapport, F::Eins, 0, N::Keine, kKein, false},
    {kFunktionStichTeilbar, kTextStichTeilbar, F::Ohne, 0, N::Keine, kKein, false},
    {kFunktionBohrer2, kTextBohrer2, F::EinAus, 0x80000, N::Flag, kNutztBohrer2, true},
    {kFunktionKleineFadenleiter, kTextKleineFadenleiter, F::Eins, 0x2000000, N::Flag,
     kNutztKleineFadenleiter, true},
    {kFunktionBohrposition, kTextBohrposition, F::Eins, 0, N::Keine, kKein, false},
    {kFunktionRapportSprung16, kTextRapportsprung, F::Vier, 0, N::Keine, kKein, false},
    {kFunktionGrosseFadenleiter, kTextGrosseFadenleiter, F::Zwei, 0x1000000, N::Flag,
     kNutztGrosseFadenleiter, true},
    {kFunktionTourenaenderung, kTextTourenaenderung, F::Drei, 0x8000000, N::Flag,
     kNutztTourenaenderung, true},
    {kFunktionBohrrolle, kTextBohrrolle, F::EinAus, 0x40000, N::Flag, kNutztBohrrolle, true},
    {kFunktionDrehzahl, kTextDrehzahl, F::Drehzahl, 0x20000000, N::Flag, kNutztDrehzahl, true},
    {kFunktionMaxStich, kTextMaxStich, F::MaxStich, 0x8000, N::Flag, kNutztMaxStich, true},
};

// The speed parameter that means the highest speed.
constexpr BYTE kDrehzahlMax = 255;

// The texts are appended directly to a name, with no separator added here.
CString EinAus(bool ein) {
    return LoadResString(ein ? kTextEin : kTextAus);
}

// The size variant: " a" for 1 (and for 0 unless it stays empty), " b" for
// 2, " ab" for 3.
const char* Variante(BYTE p, bool leerBei0) {
    // Bits 2 and 3 hold the variant. For p = 0x0A the shift gives 2 and the mask keeps it, so the
    // result is " b".
    switch ((p >> 2) & 3) {
    case 0:
        return leerBei0 ? "" : " a";
    case 2:
        return " b";
    case 3:
        return " ab";
    default:
        return " a";
    }
}

// The low two bits are the state: 0 off, 1 on, 2 and 3 a drop. For p = 0x15 the state is 1, the
// high nibble is set and the variant is 1, so the name is followed by " L", " a" and the text for
// on.
CString PaillettenText(BYTE p) {
    const int state = p & 3;
    if (state == 3) {
        // The left device is named by bit 4 alone here.
        CString text = "Paill. Tr./Schn.";
        text += (p & 0x10) != 0 ? " L" : " R";
        return text + Variante(p, true);
    }
    CString text = LoadResString(kTextPaillette);
    text += (p & 0xF0) != 0 ? " L" : " R";
    text += Variante(p, false);
    // State 2 is a drop and neither switches on nor off, so its text ends after the variant.
    if (state < 2) {
        text += EinAus(state == 1);
    }
    return text;
}

// For two formats the parameter selects the whole name instead of following it. The last branch of
// each catches all remaining values, so a parameter of 7 still yields a name.
UINT NameNachParameter(const SonderFunktionsArt& art, BYTE p) {
    if (art.format == F::Moos) {
        return p == 0 ? kTextMoosstich : p == 1 ? kTextKettelstich : kTextWickelstich;
    }
    if (art.format == F::Kopfart) {
        return p == 1 ? kTextKKopf : p == 2 ? kTextWKopf : kTextFKopf;
    }
    return art.text;
}

}  // namespace

// The result points into the constant table, so it stays valid for the whole run and must not be
// freed. The search is linear and the first matching row wins.
const SonderFunktionsArt* FindSonderFunktion(int code) {
    for (const SonderFunktionsArt& art : kArten) {
        if (art.code == code) {
            return &art;
        }
    }
    return nullptr;
}

CString SonderFunktionsText(int code, BYTE p) {
    const SonderFunktionsArt* art = FindSonderFunktion(code);
    if (art == nullptr) {
        return "unknown";
    }
    const CString name = LoadResString(NameNachParameter(*art, p));
    // The same byte read as signed, for the formats that can show negative values: 0xFE becomes
    // -2, while int(p) would print 254.
    const int s = int(int8_t(p));
    CString text;
    switch (art->format) {
    case F::Ohne:
    case F::Moos:
    case F::Kopfart:
        return name;
    case F::EinAus:
        return name + EinAus(p != 0);
    case F::NadelStatus:
        // A needle status above 2 has no text of its own and shows the name alone.
        return p == 0 ? name + EinAus(false)
             : p == 1 ? name + EinAus(true)
             : p == 2 ? name + LoadResString(kTextEinSt)
                      : name;
    case F::Dezimal:
        text.Format("%s %d", static_cast<const char*>(name), int(p));
        return text;
    case F::Vorzeichenlos:
        text.Format("%s %u", static_cast<const char*>(name), unsigned(p));
        return text;
    case F::Vier:
        text.Format("%s %4d", static_cast<const char*>(name), s);
        return text;
    case F::Eins:
        text.Format("%s %1d", static_cast<const char*>(name), int(p));
        return text;
    case F::Zwei:
        text.Format("%s %2d", static_cast<const char*>(name), int(p));
        return text;
    case F::Drei:
        text.Format("%s %3d", static_cast<const char*>(name), s);
        return text;
    case F::Paillette:
        return PaillettenText(p);
    case F::Drehzahl:
        // The highest value is a marker and must be tested before the scaling, which would print
        // it as 2550 RPM. Other values count in tens, so 85 prints as 850 RPM.
        if (p == kDrehzahlMax) {
            text.Format("%s Max.", static_cast<const char*>(name));
        } else {
            text.Format("%s %d RPM", static_cast<const char*>(name), p * 10);
        }
        return text;
    case F::MaxStich:
        // The byte counts tenths of a millimetre: 121 prints as 12.1 mm.
        text.Format("%s %.1f mm", static_cast<const char*>(name), p * 0.1);
        return text;
    }
    // Each enumerator returns inside the switch, so this is reached just for a format value
    // outside the enum.
    return name;
}

// Signed values are cast to an unsigned type of their own width first. Without that, a laser layer
// of -1 would be sign-extended to 0xFFFFFFFF instead of giving 255, and could not be compared with
// a parameter byte.
uint32_t GetZustandsWert(const CMaschinenZustand& z, int code) {
    switch (code) {
    case kFunktionNadelstatus: return z.m_NadelStatus;
    case kFunktionNadelwechsel: return z.m_Nadel;
    case kFunktionBohren: return z.m_Bohren;
    case kFunktionLangsamgang: return z.m_Langsamgang;
    case kFunktionMoos: return z.m_Moos;
    case kFunktionKopfselektion: return uint16_t(z.m_Kopfselektion);
    case kFunktionKopfart: return z.m_Kopfart;
    case kFunktionLasermodus: return z.m_LaserModus;
    case kFunktionLaserstrahl: return z.m_LaserStrahl;
    case kFunktionLaserebene: return uint8_t(z.m_LaserLayer);
    case kFunktionBohrtiefe: return z.m_Bohrtiefe;
    case kFunktionBremswalze: return uint8_t(z.m_Bremswalze);
    case kFunktionSchnellgang: return z.m_Schnellgang;
    case kFunktionSchnurhebel: return z.m_Schnurhebel;
    case kFunktionSperrzeug: return z.m_Sperrzeug;
    case kFunktionBohrer2: return z.m_Bohrer2;
    case kFunktionKleineFadenleiter: return z.m_KleineFadenleiter;
    case kFunktionGrosseFadenleiter: return z.m_GrosseFadenleiter;
    case kFunktionTourenaenderung: return uint8_t(z.m_Tourenaenderung);
    case kFunktionBohrrolle: return z.m_Bohrrolle;
    case kFunktionDrehzahl: return z.m_Drehzahl;
    case kFunktionMaxStich: return z.m_MaxStich;
    // This 0 cannot be told from a real value of 0, so callers check the zustand column of the
    // table before they rely on the result.
    default: return 0;
    }
}

// The counterpart of GetZustandsWert. A code without a state value is ignored, which lets
// CSonderObject pass its function code without checking the table first.
void SetZustandsWert(CMaschinenZustand& z, int code, BYTE w) {
    switch (code) {
    case kFunktionNadelstatus: z.m_NadelStatus = w; break;
    case kFunktionNadelwechsel: z.m_Nadel = w; break;
    case kFunktionBohren: z.m_Bohren = w; break;
    case kFunktionLangsamgang: z.m_Langsamgang = w; break;
    case kFunktionMoos: z.m_Moos = w; break;
    // The byte is widened, not reinterpreted, so a head selection set here lies between 0 and 255.
    case kFunktionKopfselektion: z.m_Kopfselektion = int16_t(w); break;
    case kFunktionKopfart: z.m_Kopfart = w; break;
    case kFunktionLasermodus: z.m_LaserModus = w; break;
    case kFunktionLaserstrahl: z.m_LaserStrahl = w; break;
    // Here the byte is reinterpreted as signed: 0xFF is stored as -1, and GetZustandsWert returns
    // it as 255 again.
    case kFunktionLaserebene: z.m_LaserLayer = int8_t(w); break;
    case kFunktionBohrtiefe: z.m_Bohrtiefe = w; break;
    case kFunktionBremswalze: z.m_Bremswalze = int8_t(w); break;
    case kFunktionSchnellgang: z.m_Schnellgang = w; break;
    case kFunktionSchnurhebel: z.m_Schnurhebel = w; break;
    case kFunktionSperrzeug: z.m_Sperrzeug = w; break;
    case kFunktionBohrer2: z.m_Bohrer2 = w; break;
    case kFunktionKleineFadenleiter: z.m_KleineFadenleiter = w; break;
    case kFunktionGrosseFadenleiter: z.m_GrosseFadenleiter = w; break;
    case kFunktionTourenaenderung: z.m_Tourenaenderung = int8_t(w); break;
    case kFunktionBohrrolle: z.m_Bohrrolle = w; break;
    case kFunktionDrehzahl: z.m_Drehzahl = w; break;
    case kFunktionMaxStich: z.m_MaxStich = w; break;
    default: break;
    }
}
