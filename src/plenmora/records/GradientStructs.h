#pragma once
// The call record of the colour-gradient fill: an Outlinestruct followed by
// the gradient part. One call sews one gradient area; the areas' results are
// written back into the area records of the list. Offsets of the exchange
// format map to members as follows (0x000-0x241: Outlinestruct, FillStructs.h):
//
//   0x242 m_Verzahnungslinien (interlock line lists)   0x2A8 m_FVStichUeberlapp
//   0x25E m_Verlaufslinien (gradient lines)            0x2B0 m_FVStichUeberlappExtra
//   0x27A m_Gebiete (gradient areas)                   0x2B8 m_FVUnterlegerUeberGruppe
//   0x296 m_AktuellesGebiet                            0x2BA m_GruppenMitUnterleger
//   0x29A m_VorherigesGebiet                           0x2D0 m_FVReihe
//   0x29E m_LetzterPunkt                               0x2E4 m_FVMindestDiffGraben
//   0x2A6 m_FVMethodeStarkeVerzahnung                  0x2EC m_FVMindestRandAbstand

#include <cstdint>

#include "geometry/DoubleArray.h"
#include "geometry/FloatVect.h"
#include "geometry/ObjectLists.h"
#include "geometry/TypedArrays.h"
#include "plenmora/records/FillStructs.h"
#include "plenmora/records/GradientArea.h"

struct OutlineFarbverlaufStruct : Outlinestruct {
    OutlineFarbverlaufStruct() = default;
    ~OutlineFarbverlaufStruct();
    OutlineFarbverlaufStruct(const OutlineFarbverlaufStruct&) = delete;
    // The Outlinestruct part, then the gradient part. The copied areas'
    // curve pointers are rebound to this record's arrays: none refers into
    // the source afterwards.
    OutlineFarbverlaufStruct& operator=(const OutlineFarbverlaufStruct& source);

    CSFloatVectArrayListList m_Verzahnungslinien;  // at most two lines per list
    CSFloatVectArrayList m_Verlaufslinien;
    CFarbVerlaufsGebietListe m_Gebiete;  // owned
    int32_t m_AktuellesGebiet = -1;      // id of the area to sew
    int32_t m_VorherigesGebiet = -1;     // id of the area sewn before, -1 for none
    CFloatVect m_LetzterPunkt;           // where the stitches so far end
    uint8_t m_FVMethodeStarkeVerzahnung = 0;
    double m_FVStichUeberlapp = 0.0;
    double m_FVStichUeberlappExtra = 0.0;
    uint8_t m_FVUnterlegerUeberGruppe = 0;
    CShortArray m_GruppenMitUnterleger;
    CDoubleArray m_FVReihe;
    double m_FVMindestDiffGraben = 0.0;
    double m_FVMindestRandAbstand = 0.0;
};

// ResetOutlinestruct, then deletes the interlock line lists with their
// arrays, the gradient lines and the gradient areas.
void ResetOutlineFarbverlaufStruct(OutlineFarbverlaufStruct& record);

// Which arrays of the record a curve number counts.
enum GradientIndexKind : int32_t {
    // 0 the outer contour, then the secondary contours and the holes from 1.
    GradientKontur = 1,
    // The arrays of all interlock line lists, list after list, from 0.
    GradientVerzahnung = 2,
    // The gradient lines from 0.
    GradientLinie = 3,
};

// The array that number n of kind k names in the record; null for another
// kind, a negative n or one past the end.
CSFloatVectArray* ResolveGradientIndex(int32_t n, int32_t k, OutlineFarbverlaufStruct& record);
// Points every curve pointer of every piece of the list at the record's
// array of its number (null where the number names none).
void ResolveGradientIndices(CFarbVerlaufsBandListe& list, OutlineFarbverlaufStruct& record);
