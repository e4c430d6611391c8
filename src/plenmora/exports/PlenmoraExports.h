#pragma once
// What the exported calculations of the library share: the flag word, the
// result and status values, and the frame that loads a call record into a
// parameter object and runs a calculation on it. Every export declares itself
// with PLENMORA_API and runs through RunGuarded.
//
// No exception leaves an export: one raised while the record is loaded is
// reported as StatusLadeFehler, and so is one raised by the calculation.

#include <cstdint>

#include "plenmora_export.h"

#include "plenmora/records/FillStructs.h"
#include "plenmora/records/RunningStructs.h"

class CFlaechenParameter;

// ---- Flag word of the fill exports ----
// Only the low 16 bits reach the calculation.
constexpr int kPlenmoraFlagMaske = 0xFFFF;
constexpr int kFlagMakro = 0x0001;      // the macro curve holds the macro shape
constexpr int kFlagSchablone = 0x0002;  // the template curve holds the template shape

constexpr int MaskPlenmoraFlags(int flags) {
    return flags & kPlenmoraFlagMaske;
}

// ---- Results of the exports ----
// 0 is failure; success is 1 or a count.
constexpr int kErgebnisFehler = 0;
constexpr int kErgebnisOk = 1;

// ---- Status codes in a fill record ----
// The negative codes are set by the fill steps; the main program shows its
// own message for some of them and a general one for the rest.
enum PlenmoraStatus : int32_t {
    StatusOk = 0,
    StatusSegmentFehler = 1,            // the satin calculation failed
    StatusUngeradeAbschnitte = -1,      // a scan row has an odd number of crossings
    StatusVerkettungOffen = -2,         // a walk along the area links did not finish
    StatusBlockRingOffen = -3,          // no further section or block could be started
    StatusSackgasse = -4,               // the area walk met a dead end
    StatusKurveFehlt = -5,              // a contour is missing from the curve list
    StatusKonturenSchneiden = -6,       // two contours intersect
    StatusKeineRandzeile = -7,          // a scan row finds no crossing with a contour
    StatusUngeradeKreuzungen = -9,      // a row crosses a contour an odd number of times
    StatusKonturSchleife = -10,         // a contour intersects itself
    StatusLagelinieZuKurz = -11,        // a stitch-direction line does not reach the contours
    StatusLagelinieSchneidet = -12,     // a stitch-direction line crosses the outer contour
    StatusLagelinienNichtLang = -13,    // the stitch-direction lines cannot be joined
    StatusLagelinienUnzulaessig = -14,  // unusable stitch-direction lines
    StatusKonturPunkte = -15,           // a contour has too few or too many points
    StatusLagelinieGekruemmt = -16,     // a single stitch-direction line bends too strongly
    StatusLadeFehler = -100,            // an exception while the record was loaded
};

// ---- Result fields of the records ----
// The fill records carry error contour, error point and status; the running
// record has no result fields.
void WriteLadeFehler(FlaechenStruct& record);
inline void WriteLadeFehler(RunningStruct& /*record*/) {}

// After the calculation: the parameter's error contour, error point and
// status. A satin record instead gets 0, 0 and StatusSegmentFehler when the
// calculation returned 0, else 0, 0, StatusOk.
void CopyResultFields(const CFlaechenParameter& parameter, int result, FlaechenStruct& record);
void CopyResultFields(const CFlaechenParameter& parameter, int result, SegmentStruct& record);
template <class Parameter>
void CopyResultFields(const Parameter& /*parameter*/, int /*result*/, RunningStruct& /*record*/) {}

// The frame of an export: constructs a Parameter, runs load(parameter,
// record) inside a catch-all, then drive(parameter), whose result it returns
// after copying the result fields into the record. When loading throws, the
// calculation does not run, the record gets 0, 0, StatusLadeFehler (a running
// record nothing) and the result is 0; the caller's output is not touched.
// An exception of the calculation ends it the same way.
template <class Parameter, class Record, class Load, class Drive>
int RunGuarded(Record& record, Load&& load, Drive&& drive) noexcept {
    try {
        Parameter parameter;
        try {
            load(parameter, record);
        } catch (...) {
            WriteLadeFehler(record);
            return kErgebnisFehler;
        }
        const int result = drive(parameter);
        CopyResultFields(parameter, result, record);
        return result;
    } catch (...) {
        WriteLadeFehler(record);
        return kErgebnisFehler;
    }
}
