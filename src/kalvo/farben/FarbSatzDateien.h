#pragma once
// The files and keys of the colour sets: the library's default colour files
// in its folder, the binary printer default, the percentage fallbacks, and
// the key names shared by reading and writing.

#include <array>
#include <string>

#include "kalvo/farben/FarbSatz.h"

namespace farbsatz_dateien {

// "PrinterStandardColors.ini", "StandardColors.ini" or
// "DrawStandardColors.ini" in the library's folder.
std::string VorgabeDatei(int art);
// "sta_colo.bin" in the library's folder.
std::string StaColoDatei();
// "VUQ_DATA.INI" (standard colours) or the library's profile (display colours).
std::string ProzentDatei(int art);

// A section of the printer file: the name followed by the collection number
// 1..16 as "%02d" (`kollektion` counts from 0).
std::string Abschnitt(const char* name, int kollektion);
std::string NadelKey(int nadel);      // "Needle%02dRGB"
std::string NadelNameKey(int nadel);  // "Needle%02dName"

struct Paillette {
    const char* key;
    const char* nameKey;
    bool blockB;
    int position;
};
// "Ra", "La", "Rb", "Lb" in this order.
const std::array<Paillette, 4>& Pailletten();

// The sequin colour of collection 0..15.
FarbEintrag& PaillettenEintrag(CFarbSatz& satz, int kollektion, const Paillette& p);
const FarbEintrag& PaillettenEintrag(const CFarbSatz& satz, int kollektion, const Paillette& p);

}  // namespace farbsatz_dateien
