#pragma once
// Moves into the design's stitch data. A 4-byte record holds a move of at
// most 16383 units per axis; a longer move is cut into pieces, written with
// the needle switched off around them so that the pieces sew no stitch, and
// the rest follows as one record. The writer keeps P, the whole-number
// position the machine has reached, and advances the element input context's
// writing position with every move it writes.

#include <cstdint>

#include "geometry/FloatVect.h"
#include "model/StichDaten.h"

class CDatenArray;
class CEingabeKontext;

// The largest move one record holds, per axis.
constexpr int32_t kMaxRecordBewegung = 16383;

struct Bewegung {
    int32_t dx = 0;
    int32_t dy = 0;
};

// dx or dy outside -16383 .. 16383.
bool IsBewegungZuLang(int32_t dx, int32_t dy);
// Cuts one piece off the remaining move and returns it: 16383 along the
// longer axis (the second form on equal magnitudes), the other axis scaled
// with truncation towards zero.
Bewegung TeileBewegung(Bewegung& rest);

// A design position as the machine gets it: through the context's output
// transform, rounded.
CFloatVect AusgabePosition(const CEingabeKontext* context, const CFloatVect& p);
// The writing position mapped back through the output transform, for the
// jump test in design coordinates.
CFloatVect VorherigeSchreibPosition(const CEingabeKontext* context);

class CBewegungsSchreiber {
public:
    // P := the context's writing position, rounded.
    CBewegungsSchreiber(CDatenArray* out, CEingabeKontext* context);

    CFloatVect GetP() const { return m_P; }
    // The move from P to the whole-number target: its pieces are written now
    // (needle off before them and on after them while the needle is on), the
    // rest waits for SchreibeRest.
    void SchreibeStuecke(const CFloatVect& ziel);
    // The rest of the move as one record, which P and the context follow.
    void SchreibeRest();
    void Schreibe(const CFloatVect& ziel) {
        SchreibeStuecke(ziel);
        SchreibeRest();
    }
    void Add(const StichDaten& record);

private:
    void SchreibeBewegung(const Bewegung& d);

    CDatenArray* m_pOut;
    CEingabeKontext* m_pKontext;
    CFloatVect m_P;
    Bewegung m_Rest;
};
