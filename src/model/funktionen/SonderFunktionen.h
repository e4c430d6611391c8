#pragma once
// What each machine-function code means: its name in the info text, how its
// parameter follows the name, the bit of the function search that finds it,
// what the usage record notes, and which machine-state value it sets.

#include <cstdint>

#include "model/funktionen/FunktionsNutzung.h"
#include "platform/core/String.h"
#include "platform/core/Types.h"

class CMaschinenZustand;

// How the parameter p follows the name in the info text.
enum class ParameterFormat : uint8_t {
    Ohne,
    EinAus,      // " ein" when p is not 0, else " aus"
    NadelStatus, // 0 " aus", 1 " ein", 2 " ein(St)"
    Dezimal,     // "%s %d"
    Vorzeichenlos,  // "%s %u"
    Vier,        // "%s %4d", p signed
    Eins,        // "%s %1d"
    Zwei,        // "%s %2d"
    Drei,        // "%s %3d", p signed
    Paillette,
    Moos,        // the name by p
    Kopfart,     // the name by p
    Drehzahl,
    MaxStich,
};

// What CountFunktion reports beyond a use flag.
enum class Nutzung : uint8_t { Keine, Flag, Stop, Schnitt, Nadel, Kopfart };

struct SonderFunktionsArt {
    int code;
    UINT text;
    ParameterFormat format;
    uint32_t suchBit;  // 0: never found
    Nutzung nutzung;
    NutzungsFlag flag;
    bool zustand;  // the function sets a value of the machine state
};

// The entry of a code; null for a code outside the table.
const SonderFunktionsArt* FindSonderFunktion(int code);
// The name and parameter of the info text; "unknown" outside the table.
CString SonderFunktionsText(int code, BYTE parameter);
// The machine-state value the function sets (the needle, head selection and
// maximum stitch length whole, the others as their byte).
uint32_t GetZustandsWert(const CMaschinenZustand& zustand, int code);
void SetZustandsWert(CMaschinenZustand& zustand, int code, BYTE wert);
