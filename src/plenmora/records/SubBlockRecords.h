#pragma once
// The small records of the complex fill's sub-blocks: an entry or exit of a
// sub-block, one step of a path through the sub-blocks, one row, one corner
// seen from a neighbour and the walk record of the border walks.
//
// Corners and edges of a sub-block: corners 0 and 1 are the ends of its first
// stitch-direction chord, 2 and 3 those of its last; 0 and 2 lie on the A
// side, 1 and 3 on the B side. Edge 2 joins corners 0 and 1, edge 0 joins 3
// and 2, edge 1 joins 1 and 3 (B side), edge 3 joins 2 and 0 (A side). Even
// edges are chords, odd edges contour sides.

#include <cstdint>

#include "geometry/FloatVect.h"
#include "geometry/SplinePos.h"
#include "platform/core/Array.h"
#include "platform/core/Object.h"

class CSubBlockOutl;

// This sub-block can be entered at (corner, length); the connection belongs to
// the linked sub-block's position. Also the exit record of a sub-block.
struct CSubBlockEinstieg {
    int16_t m_Ecke = -1;
    double m_Laenge = -1.0;
    CSubBlockOutl* m_pVerbunden = nullptr;
    int16_t m_VerbundenEcke = -1;
    double m_VerbundenLaenge = -1.0;
};

class CSubBlockEinstiegArray : public CArray<CSubBlockEinstieg, const CSubBlockEinstieg&> {};

// One step of a path: it crosses one sub-block from a corner to a corner.
struct CAnfahrPunkt {
    CAnfahrPunkt() = default;
    CAnfahrPunkt(CSubBlockOutl* block, int16_t vonEcke, int16_t vonKante, int16_t zuEcke,
                 int16_t zuKante)
        : m_pBlock(block),
          m_VonEcke(vonEcke),
          m_VonKante(vonKante),
          m_ZuEcke(zuEcke),
          m_ZuKante(zuKante) {}

    // The same step run the other way: from and to corner, from and to edge,
    // the two flags and the two indices exchanged.
    CAnfahrPunkt Umkehren() const;

    CSubBlockOutl* m_pBlock = nullptr;  // not owned
    int16_t m_VonEcke = -1;
    int16_t m_VonKante = -1;
    int16_t m_ZuEcke = -1;
    int16_t m_ZuKante = -1;
    uint8_t m_bStartIndexGueltig = 0;
    uint8_t m_bEndIndexGueltig = 0;
    int32_t m_StartIndex = 0;  // a centre-course point where the step starts
    int32_t m_EndIndex = 0;
    int16_t m_RingStempel = 0;  // 0: the step belongs to no centre ring
};

// A path is run in array order; it ends at the to corner of its last step.
class CAnfahrPunktArray : public CArray<CAnfahrPunkt, const CAnfahrPunkt&> {
public:
    // Whether a step runs through block.
    bool Enthaelt(const CSubBlockOutl* block) const;
    // Whether two different steps of one sub-block meet on an even edge.
    bool HatDoppelteKante() const;
    // A step of a and a step of b lie in the same sub-block, neither enters
    // and leaves through the same edge, and an even edge of a's step is an
    // edge of b's.
    static bool HatGemeinsameKante(const CAnfahrPunktArray& a, const CAnfahrPunktArray& b);
    // Empties the path and appends every step of source.
    void Kopiere(const CAnfahrPunktArray& source);
    // Inserts the steps of source at index (appended for an index beyond the
    // end).
    void InsertListe(INT_PTR index, const CAnfahrPunktArray& source);
};

// One row of a sub-block, from one contour side to the other. The first end
// is the B-side end (row start), the second the A-side end (row end).
class CSubBlockZeile : public CObject {
public:
    CSubBlockZeile() = default;

    CFloatVect m_Punkt1;
    CFloatVect m_Punkt2;
    // The aux word of a set position is the curve element's number.
    CSplinePos m_Pos1{0.0, -1, -1};
    CSplinePos m_Pos2{0.0, -1, -1};
    int16_t m_LinienIndex = -1;  // node index of the strip's first line
    int32_t m_ZeilenNr = -1;     // number of the row in contour order
    int16_t m_Richtung = -1;     // 0 or 1, alternating within a run
    CFloatVect m_ErsterStich;
    uint8_t m_Flag1 = 0;
    uint8_t m_Flag2 = 0;  // set alone: a fan row
    uint8_t m_Flag3 = 0;
    int32_t m_bBehalten = 0;  // 1: a row beside a boundary line, kept as laid
};

// A sub-block around a corner point, with its own numbers of that corner and
// of the edge the walk arrived on.
class CSubBlockEcke : public CObject {
public:
    CSubBlockEcke(CSubBlockOutl* block, int16_t ecke, int16_t kante)
        : m_pBlock(block), m_Ecke(ecke), m_Kante(kante) {}

    CSubBlockOutl* m_pBlock = nullptr;
    int16_t m_Ecke = -1;
    int16_t m_Kante = -1;
};

// The walk record of the border walks through the sub-blocks (21 bytes of
// state): bytes 0, words -1 when reset.
struct CUmlaufDaten {
    uint8_t m_EckeMarke[4] = {0, 0, 0, 0};  // corner reached by a marking walk
    uint8_t m_Quer1Marke = 0;
    uint8_t m_Quer3Marke = 0;
    uint8_t m_bAbgeschlossen = 0;
    uint8_t m_EckeBesucht[4] = {0, 0, 0, 0};  // corner reached by the current walk
    int16_t m_EingangEcke = -1;
    int16_t m_EingangKante = -1;
    int16_t m_AusgangEcke = -1;
    int16_t m_AusgangKante = -1;
    uint8_t m_Besuche = 0;
};

class CCurveElement;

// The closest approach between two areas of sub-blocks: the two areas, their
// distance (-1.0 none) and the contour place on an element of each.
class CGebietsVerbindung : public CObject {
public:
    CGebietsVerbindung() = default;

    int32_t m_GebietA = -1;
    int32_t m_GebietB = -1;
    double m_Abstand = -1.0;
    CCurveElement* m_pElementA = nullptr;  // not owned
    CCurveElement* m_pElementB = nullptr;
    double m_LaengeA = 0.0;
    double m_LaengeB = 0.0;
};

// A prepared path: made by the underlay's path planning, consumed at most
// once by the chaining (used byte).
class CSubBlockWeg : public CObject {
public:
    CSubBlockWeg() = default;

    void* m_pZeiger = nullptr;  // not owned
    int16_t m_Wert = -1;
    CAnfahrPunktArray m_Weg;
    uint8_t m_bBenutzt = 0;
};
