#pragma once
// The border records of a gradient band as the outline fill keeps them: where
// the band meets its neighbouring bands along a contour, the pieces of that
// border and, once the areas exist, the chain of area sides along it. The
// loader takes them from the band's gradient records (LoadVerlaufsRaender);
// the border preparation and the side ordering adjust them.

#include <cstdint>

#include "geometry/SFloatVectArray.h"
#include "geometry/SplinePos.h"
#include "geometry/TypedObList.h"
#include "platform/core/Object.h"
#include "plenmora/records/VerlaufsRandRecord.h"

class CAreaElement;

// One piece of a border record.
class CVerlaufsRandStueck : public CObject {
public:
    // What the piece follows; the stored numbers of the gradient records.
    enum Art : int32_t { EntlangKontur = 0, EntlangLinie1 = 1, EntlangLinie2 = 2 };
    // Flag bits of value 1 (end side) and value 2 (start side).
    enum Flag : int32_t {
        SchnittAnKontur = 0x01,
        SchnittErlaubt = 0x02,
        SchnittDurchLinie1 = 0x10,
        SchnittAnKonturWennErlaubt = 0x20,
    };

    CVerlaufsRandStueck() = default;
    CVerlaufsRandStueck(const CVerlaufsRandStueck&) = delete;
    CVerlaufsRandStueck& operator=(const CVerlaufsRandStueck&) = delete;

    // Pair n (1 to 6): 1, 3 and 5 hold the source positions of kinds 0, 1
    // and 2; 2, 4 and 6 are their working pairs.
    CSplinePos* Paar(int n) { return m_Paare[n - 1]; }
    const CSplinePos* Paar(int n) const { return m_Paare[n - 1]; }
    // The source pair of the piece's kind and its working pair.
    int QuellPaarNr() const { return m_nArt == EntlangLinie1 ? 3 : m_nArt == EntlangLinie2 ? 5 : 1; }

    bool IstKontur() const { return m_nArt == EntlangKontur; }
    bool IstLinie1() const { return m_nArt == EntlangLinie1; }
    bool IstLinie2() const { return m_nArt == EntlangLinie2; }
    // The flag word of a side: 0 the start (value 2), 1 the end (value 1).
    int32_t SeitenFlags(int side) const { return side == 0 ? m_nWert2 : m_nWert1; }
    bool HatFlag(int side, Flag flag) const { return (SeitenFlags(side) & flag) != 0; }

    int32_t m_nArt = EntlangKontur;
    int32_t m_nKontur1 = -1;
    int32_t m_nKontur2 = -1;
    CSFloatVectArray m_Linie[4];
    CSplinePos m_Paare[6][2] = {{kUngesetztePosition, kUngesetztePosition},
                                {kUngesetztePosition, kUngesetztePosition},
                                {kUngesetztePosition, kUngesetztePosition},
                                {kUngesetztePosition, kUngesetztePosition},
                                {kUngesetztePosition, kUngesetztePosition},
                                {kUngesetztePosition, kUngesetztePosition}};
    int32_t m_nWert1 = 0;
    int32_t m_nWert2 = 0;
    int16_t m_nRichtung = 0;
    uint8_t m_bStartVerschoben = 0;
    uint8_t m_bEndeVerschoben = 0;
    CSplinePos m_ReisePaar[2] = {kUngesetztePosition, kUngesetztePosition};
    CSplinePos m_ReisePaar2[2] = {kUngesetztePosition, kUngesetztePosition};
    // The border that follows the row ends (kind 1 only).
    CSFloatVectArray m_ZeilenRand;
};

// One side of an area on a border record's stretch of contour.
class CRandSeite : public CObject {
public:
    // Stored kinds.
    enum Art : int32_t {
        KonturSeite0 = 0,    // contour between two corners of one area
        KonturSeite1 = 1,    // the same on the other side
        ZeilenEnde = 2,      // row end across one area
        NachbarZeilenEnde = 3,  // row end between two side neighbours
    };

    CRandSeite() = default;
    CRandSeite(const CRandSeite&) = delete;
    CRandSeite& operator=(const CRandSeite&) = delete;

    int32_t m_nArt = KonturSeite0;
    CAreaElement* m_pBereich1 = nullptr;
    CAreaElement* m_pBereich2 = nullptr;
    int16_t m_nEcke1 = -1;
    int16_t m_nEcke2 = -1;
    uint8_t m_bStartOffen = 0;
    uint8_t m_bEndeOffen = 0;
    CSplinePos m_Start = kUngesetztePosition;
    CSplinePos m_Ende = kUngesetztePosition;
    CSplinePos m_Dritte = kUngesetztePosition;
    int32_t m_nBrueckenZeile = -1;
    int32_t m_nBrueckenBereich = -1;
};

using CVerlaufsRandStueckList = CTypedObList<CVerlaufsRandStueck>;
using CRandSeitenList = CTypedObList<CRandSeite>;

// A border record of the parameter.
class CVerlaufsRand : public CObject {
public:
    CVerlaufsRand() = default;
    // Deletes the sides and the pieces.
    ~CVerlaufsRand() override;
    CVerlaufsRand(const CVerlaufsRand&) = delete;
    CVerlaufsRand& operator=(const CVerlaufsRand&) = delete;

    void DeleteSeiten();
    void DeleteStuecke();
    // A position of the record counts as set once it names a segment.
    static bool IstGesetzt(const CSplinePos& pos) { return pos.segment >= 0; }

    int32_t m_nKonturNr = -1;
    uint8_t m_bGanzeKontur = 0;
    CSplinePos m_ErsteSpanne[2] = {kUngesetztePosition, kUngesetztePosition};
    CSplinePos m_Spanne[2] = {kUngesetztePosition, kUngesetztePosition};       // S..E
    CSplinePos m_SuchSpanne[2] = {kUngesetztePosition, kUngesetztePosition};
    CSplinePos m_ReiseSpanne[2] = {kUngesetztePosition, kUngesetztePosition};  // XS..XE
    uint8_t m_bReiseSpanne = 0;  // the preparation widened the travel span
    uint8_t m_bZweitesByte = 0;
    int16_t m_nRichtung = 0;
    // The side on which the band lies: 0 not yet known, 1 or -1, 2 undecided.
    int16_t m_nArbeitswert = 0;
    int32_t m_nWert = -1;  // the key of the record's row marks
    uint8_t m_bAktiv = 0;
    // The positions are in the caller's point order, as the gradient
    // records give them, and still to be turned into the sense of reversed
    // curves once the curves exist (the preparation does it once).
    uint8_t m_bAufruferSinn = 0;
    CSFloatVectArray m_Linie1;
    CSFloatVectArray m_Linie2;
    CRandSeitenList m_Seiten{10};          // owned
    CVerlaufsRandStueckList m_Stuecke{10};  // owned
};
