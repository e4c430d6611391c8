#pragma once
// The construction records that fills and satins write into the design's
// stitch data besides their stitches: group-5 value records and construction
// points. A point record holds 15 bits per axis, so an object writes its
// construction only when every point fits.

#include <cstdint>

#include "geometry/FloatVect.h"
#include "model/StichDaten.h"

class CEingabeKontext;

// Word 1 of the group-5 construction records.
namespace KonstruktionsCode {
constexpr WORD Dichte = 0x8501;
constexpr WORD Verbindung = 0x8502;
constexpr WORD Verkuerzung = 0x8503;
constexpr WORD Ecke = 0x8504;
constexpr WORD Rhythmus = 0x8505;
constexpr WORD TeilungWert = 0x8506;
constexpr WORD Breite = 0x8507;
constexpr WORD MinMaxLaenge = 0x8509;
constexpr WORD Winkel = 0x850A;
constexpr WORD Teilungslinie = 0x850C;
constexpr WORD Mittelmarke = 0x850E;
}  // namespace KonstruktionsCode

// The division mode in the low byte of the begin and end records of a
// construction.
enum TeilungsCode : int {
    kCodeKeine = 1,
    kCodeEinfach = 2,
    kCodeIrregulaer = 3,
    kCodeTeilungslinien = 4,
    kCodeRand = 5,
    kCodeRhythmus = 10,
};
int GetTeilungsCode(int teilung, int randArt, bool teilungslinien);
// "TeilungWert" in sign and magnitude: its low byte as a signed byte b; b,
// or 0x8000 | -b when negative.
WORD TeilungWertSatzWert(int teilungWert);
// The two bytes of a value record.
inline WORD SatzBytes(int high, int low) {
    return WORD(((high & 0xFF) << 8) | (low & 0xFF));
}

// The largest magnitude of a construction point's coordinates.
constexpr float kKonstruktionsGrenze = 16383.0f;

inline StichDaten KonstruktionsWert(WORD code, WORD wert) {
    StichDaten record;
    record.w0 = wert;
    record.w1 = code;
    return record;
}

// The connection code of a point kind: 0 straight (or no curve bit), else 2
// on a closed contour and 1 on an open one.
int KonturPunktCode(uint16_t kind);

// The point relative to the object's start, through the context's output
// transform when one is set, rounded half away from zero.
CFloatVect KonstruktionsPunkt(const CEingabeKontext* context, const CFloatVect& p);
// Whether the point fits a record.
bool PasstInSatz(const CEingabeKontext* context, const CFloatVect& p);
// The point record, each coordinate masked to 15 bits.
StichDaten KonstruktionsSatz(const CEingabeKontext* context, const CFloatVect& p);
