#pragma once
// The gradient records that the colour-gradient fill puts into a band's
// Outlinestruct (offset 0x226): where the band meets a neighbouring band, with
// the pieces of that border. They are part of the exchange format, so their
// fields keep the order and widths of the format; offsets map to members as
// follows.
//
// VerlaufsRandRecord:
//   0x04 m_KonturNr      0x0C m_SpanStart     0x24 m_Randlinie1   0x58 m_Wert
//   0x08 m_GanzeKontur   0x18 m_SpanEnde      0x3E m_Randlinie2   0x5C m_Aktiv
//   0x0A m_Richtung                                               0x5E m_Stuecke
// VerlaufsRandStueckRecord:
//   0x04 m_Art        0x10 m_Linie1   0x78 m_Paar1[2]   0xC0 m_Wert1
//   0x08 m_Kontur1    0x2A m_Linie2   0x90 m_Paar2[2]   0xC4 m_Wert2
//   0x0C m_Kontur2    0x44 m_Linie3   0xA8 m_Paar3[2]   0xC8 m_Richtung
//                     0x5E m_Linie4
//
// Contour numbers count the outer contour as 0, then the secondary contours,
// then the holes, as the Outlinestruct lists them.

#include <cstdint>

#include "geometry/SFloatVectArray.h"
#include "geometry/SplinePos.h"
#include "geometry/TypedObList.h"
#include "platform/core/Object.h"

// The cleared position of a span or pair: not on any segment yet.
inline constexpr CSplinePos kUngesetztePosition{0.0, -1, 0};

class VerlaufsRandStueckRecord : public CObject {
public:
    // Kinds of a piece: which line the border follows.
    enum Art : int32_t { EntlangKontur = 0, EntlangLinie1 = 1, EntlangLinie2 = 2 };

    VerlaufsRandStueckRecord() = default;
    VerlaufsRandStueckRecord(const VerlaufsRandStueckRecord&) = delete;
    // Every field; the polylines become copies.
    VerlaufsRandStueckRecord& operator=(const VerlaufsRandStueckRecord& source);

    int32_t m_Art = EntlangKontur;
    int32_t m_Kontur1 = -1;
    int32_t m_Kontur2 = -1;
    CSFloatVectArray m_Linie1;
    CSFloatVectArray m_Linie2;
    CSFloatVectArray m_Linie3;
    CSFloatVectArray m_Linie4;
    CSplinePos m_Paar1[2] = {kUngesetztePosition, kUngesetztePosition};
    CSplinePos m_Paar2[2] = {kUngesetztePosition, kUngesetztePosition};
    CSplinePos m_Paar3[2] = {kUngesetztePosition, kUngesetztePosition};
    int32_t m_Wert1 = 0;
    int32_t m_Wert2 = 0;
    int16_t m_Richtung = 0;
};

// A list of the pieces of one gradient record.
using CVerlaufsRandStueckListe = CTypedObList<VerlaufsRandStueckRecord>;

class VerlaufsRandRecord : public CObject {
public:
    VerlaufsRandRecord() = default;
    // Deletes the pieces.
    ~VerlaufsRandRecord() override;
    VerlaufsRandRecord(const VerlaufsRandRecord&) = delete;
    // Every field; the polylines become copies and the receiver's own pieces
    // are replaced by new copies of the source's.
    VerlaufsRandRecord& operator=(const VerlaufsRandRecord& source);

    // Removes the pieces from the tail and deletes each.
    void DeleteStuecke();

    int32_t m_KonturNr = -1;
    uint8_t m_GanzeKontur = 0;
    int16_t m_Richtung = 0;  // along the contour: +1 or -1
    CSplinePos m_SpanStart = kUngesetztePosition;
    CSplinePos m_SpanEnde = kUngesetztePosition;
    CSFloatVectArray m_Randlinie1;
    CSFloatVectArray m_Randlinie2;
    int32_t m_Wert = -1;
    uint8_t m_Aktiv = 0;
    CVerlaufsRandStueckListe m_Stuecke{10};  // owned
    // Not in the exchange layout: the side of the border on which the band
    // lies along the contour, once the border preparation has decided it (0
    // not yet known, 1 or -1, 2 undecided).
    int16_t m_Seite = 0;
};

// The gradient records of an Outlinestruct; the struct owns them.
using CVerlaufsRandListe = CTypedObList<VerlaufsRandRecord>;

// Removes the records from the tail and deletes each.
void DeleteVerlaufsRandList(CVerlaufsRandListe& list);
// Deletes the destination's records, then appends a new copy of every source
// record in order. When a copy cannot be made, the records appended before it
// stay. A null element of the source has no copy.
void CopyVerlaufsRandList(const CVerlaufsRandListe& source, CVerlaufsRandListe& destination);
