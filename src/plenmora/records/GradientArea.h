#pragma once
// The gradient-area records that travel in an OutlineFarbverlaufStruct
// (offset 0x27A), as far as the record copies need them: an area's lists of
// boundary pieces and, of every piece, the curves it names. Each curve is
// named twice: by its number in the struct, which survives a copy, and by a
// pointer to the struct's array of that number, which a copy of the struct
// rebinds to its own arrays (ResolveGradientIndices). The gradient fill adds
// the remaining fields of these records.

#include <cstdint>

#include "plenmora_export.h"

#include "geometry/FloatVect.h"
#include "geometry/SFloatVectArray.h"
#include "geometry/Spline.h"
#include "geometry/SplinePos.h"
#include "geometry/TypedArrays.h"
#include "geometry/TypedObList.h"
#include "platform/core/Object.h"

// One stretch of an area's boundary.
class PLENMORA_API CFarbVerlaufsRandstueck : public CObject {
public:
    CFarbVerlaufsRandstueck() = default;
    CFarbVerlaufsRandstueck(const CFarbVerlaufsRandstueck&) = delete;
    // Every field, the curve pointers unchanged.
    CFarbVerlaufsRandstueck& operator=(const CFarbVerlaufsRandstueck& source) = default;

    // Contours: 0 the outer contour, then the secondary contours, then the holes.
    CSFloatVectArray* m_pKonturen[2] = {nullptr, nullptr};
    int32_t m_KonturNr[2] = {-1, -1};
    // Interlock lines, counted over all interlock line lists in order.
    CSFloatVectArray* m_pVerzahnungen[2] = {nullptr, nullptr};
    int32_t m_VerzahnungNr[2] = {-1, -1};
    // Gradient lines.
    CSFloatVectArray* m_pLinien[2] = {nullptr, nullptr};
    int32_t m_LinienNr[2] = {-1, -1};

    // ---- The stretch itself, as the gradient-area fill reads it ----
    enum Art : int32_t {
        KonturStueck = 0,      // a stretch of a contour
        VerzahnungsStueck = 1,  // a stretch of an interlock curve
        LinienStueck = 2,      // a stretch of a further array
    };
    int32_t m_nArt = KonturStueck;
    // 1 or more: the stretch runs forwards along its curve.
    int16_t m_nRichtung = 0;
    int16_t m_nWert = 0;
    CSplinePos m_KonturVon{0.0, -1, 0};
    CSplinePos m_KonturBis{0.0, -1, 0};
    CSplinePos m_VerzahnungVon{0.0, -1, 0};
    CSplinePos m_VerzahnungBis{0.0, -1, 0};
    // Per contour index: it names a contour of the second contour list.
    uint8_t m_bZweiteListe[2] = {0, 0};
    CSplinePos m_LinieVon{0.0, -1, 0};
    CSplinePos m_LinieBis{0.0, -1, 0};
    int32_t m_nStartFlags = 0;
    int32_t m_nEndFlags = 0;
    // Where the stretch starts and ends on the area's assembled outline.
    CSplinePos m_UmrissVon{0.0, -1, 0};
    CSplinePos m_UmrissBis{0.0, -1, 0};

    // ---- Queries of the program's area order (GradientAreaQueries.cpp)
    // Whether this contour stretch (kind 0) on contour number nr holds pos,
    // its ends included, over the seam of the closed contour; the stretch
    // runs from m_KonturVon to m_KonturBis (swapped for a negative
    // direction). Tags are not compared.
    bool EnthaeltPos(int32_t nr, const CSplinePos& pos) const;
    // The same stretch: kind, direction, contour or curve and both positions.
    bool IstGleich(const CFarbVerlaufsRandstueck& other) const;
};

// A list of boundary pieces that owns them.
class PLENMORA_API CFarbVerlaufsBandListe : public CTypedObList<CFarbVerlaufsRandstueck> {
public:
    CFarbVerlaufsBandListe() : CTypedObList(10) {}

    // Removes the pieces from the tail and deletes each.
    void DeleteAll();
    // Deletes the destination's pieces, then appends a new copy of every
    // piece in order; null elements have no copy.
    void CopyTo(CFarbVerlaufsBandListe& destination) const;
};

// A list of piece lists that owns them and their pieces.
class PLENMORA_API CFarbVerlaufsBandListeListe : public CTypedObList<CFarbVerlaufsBandListe> {
public:
    CFarbVerlaufsBandListeListe() : CTypedObList(10) {}

    void DeleteAll();
    void CopyTo(CFarbVerlaufsBandListeListe& destination) const;
};

class CFarbVerlaufsGebiet;
class CFarbVerlaufsGebietListe;
class CSFloatVectArrayListList;

// One step of the travel from the previous area: along the area with the
// identifier, from one position to another. The tag of each position is its
// contour index (0 the outer contour).
class PLENMORA_API CFarbVerlaufsWegSchritt : public CObject {
public:
    CFarbVerlaufsWegSchritt() = default;
    CFarbVerlaufsWegSchritt(const CFarbVerlaufsWegSchritt&) = default;
    CFarbVerlaufsWegSchritt& operator=(const CFarbVerlaufsWegSchritt&) = default;

    int32_t m_nGebiet = -1;
    CSplinePos m_Von{0.0, -1, 0};
    CSplinePos m_Bis{0.0, -1, 0};
    int16_t m_nRichtung = 0;
};

// The route steps of an area; owned.
class PLENMORA_API CFarbVerlaufsWegListe : public CTypedObList<CFarbVerlaufsWegSchritt> {
public:
    CFarbVerlaufsWegListe() : CTypedObList(10) {}

    // Removes the steps from the tail and deletes each.
    void DeleteAll();
    // Deletes the destination's steps, then appends a copy of every step.
    void CopyTo(CFarbVerlaufsWegListe& destination) const;
};

// Boundary pieces that a neighbour piece refers to; it does not own them.
class PLENMORA_API CFarbVerlaufsStueckVerweise : public CTypedObList<CFarbVerlaufsRandstueck> {
public:
    CFarbVerlaufsStueckVerweise() : CTypedObList(10) {}
};

// A contact of an area with a neighbouring area. Kinds 0 to 3; a kind-2
// piece of one area and a kind-3 piece of the other describe one contact.
class PLENMORA_API CFarbVerlaufsNachbar : public CObject {
public:
    enum Art : int32_t {
        KeineArt = 4,  // after a reset
    };

    CFarbVerlaufsNachbar() = default;
    // Deletes the zone's boundary pieces.
    ~CFarbVerlaufsNachbar() override;
    CFarbVerlaufsNachbar(const CFarbVerlaufsNachbar&) = delete;
    // Every value; the zone's boundary pieces become new copies, every
    // other pointer (and the referring lists) is taken as it is.
    CFarbVerlaufsNachbar& operator=(const CFarbVerlaufsNachbar& source);

    int32_t m_nArt = KeineArt;
    int16_t m_nWert = 0;
    CFarbVerlaufsRandstueck* m_pErstes = nullptr;
    CFarbVerlaufsRandstueck* m_pLetztes = nullptr;
    CFarbVerlaufsStueckVerweise m_Stuecke;
    CFarbVerlaufsRandstueck* m_pStueck = nullptr;
    CSFloatVectArray* m_pVerzahnung = nullptr;
    int32_t m_Werte[2] = {0, 0};
    CFarbVerlaufsBandListe m_Zone;  // owned
    CFarbVerlaufsGebiet* m_pPartner = nullptr;
    CFarbVerlaufsRandstueck* m_pPartnerStuecke[2] = {nullptr, nullptr};
    CFarbVerlaufsStueckVerweise m_Weitere;
    CFarbVerlaufsRandstueck* m_pEndStuecke[2] = {nullptr, nullptr};
    int32_t m_nLaufNr = -1;  // sequence number within one calculation
    int32_t m_Endwerte[2] = {0, 0};

    // ---- The program's area order: stitching direction and queries (GradientAreaQueries.cpp)
    // The links' ends: first start piece m_pEndStuecke[0] (the contour
    // stretch before the link's run), first end piece m_pEndStuecke[1] (the
    // one after it); the middle pieces are m_Stuecke.
    // 0.0 unset, +1.0 or -1.0: the sense in which the link is stitched.
    double m_dLaufrichtung = 0.0;
    CFarbVerlaufsRandstueck* GetStartStueck() const { return m_pEndStuecke[0]; }
    CFarbVerlaufsRandstueck* GetEndStueck() const { return m_pEndStuecke[1]; }
    // +1 or -1: the contour sense of the first start piece (of the first
    // middle piece without one), 0 without either.
    int GetRichtung() const;
    // The first curve meets the contour at the first start piece's first
    // end; the second is the other. Kind 1: the pair's curve across the band
    // and the curve the link's run follows; kinds 2 and 3: the piece's curve
    // and its pair; kind 0: the link's curve as both.
    CSFloatVectArray* GetErsteKurve() const;
    CSFloatVectArray* GetZweiteKurve() const;
    // Whether piece is one of the link's start, end or middle pieces.
    bool EnthaeltStueck(const CFarbVerlaufsRandstueck& piece) const;
    // Begin and end on the contour side of the link: kinds 1 and 3 from the
    // first start piece's first end and the first end piece's second end,
    // kinds 0 and 2 from the middle pieces; the tag is the contour number.
    // False (out unchanged) when the pieces are missing.
    bool GetAnfang(CSplinePos& out) const;
    bool GetEnde(CSplinePos& out) const;
    // Where the link's own run begins and ends on the area's contour.
    bool GetKonturAnfang(CSplinePos& out) const;
    bool GetKonturEnde(CSplinePos& out) const;
    // Whether other is the same contact seen from the neighbour area.
    bool IstGegenstueck(const CFarbVerlaufsNachbar& other) const;
    // Whether pos on contour nr lies in the link's span from its contour
    // begin to its contour end in its direction; always true for kind 2.
    bool LiegtZwischen(const CSplinePos& pos, int32_t nr, const CSpline& contour) const;
};

// The neighbour pieces of an area; owned.
class PLENMORA_API CFarbVerlaufsNachbarListe : public CTypedObList<CFarbVerlaufsNachbar> {
public:
    CFarbVerlaufsNachbarListe() : CTypedObList(10) {}

    void DeleteAll();
    // Deletes the destination's pieces, then appends a copy of every piece.
    void CopyTo(CFarbVerlaufsNachbarListe& destination) const;
    // The first link of the list that is the counterpart of link; null none.
    CFarbVerlaufsNachbar* FindeGegenstueck(const CFarbVerlaufsNachbar& link) const;
};

class PLENMORA_API CFarbVerlaufsGebiet : public CObject {
public:
    CFarbVerlaufsGebiet() = default;
    // Deletes every piece and piece list.
    ~CFarbVerlaufsGebiet() override;
    CFarbVerlaufsGebiet(const CFarbVerlaufsGebiet&) = delete;
    // Every field; the lists become new copies of the source's pieces.
    CFarbVerlaufsGebiet& operator=(const CFarbVerlaufsGebiet& source);

    CFarbVerlaufsBandListe m_Randstuecke;            // the area's boundary
    CFarbVerlaufsBandListe m_UnterlegerRandstuecke;  // boundary of its own underlay
    CFarbVerlaufsBandListeListe m_BandRandListen;    // further groups of pieces

    // ---- The area as the gradient-area fill reads and writes it ----
    // Every value of source except the lists above and the outline: the
    // route and the neighbour pieces become new copies, the selected
    // neighbour the copy at the same place; the outline is rebuilt from the
    // source's points when it is assembled there.
    void CopyWerte(const CFarbVerlaufsGebiet& source);
    // Assembles the closed outline from the boundary pieces (each along its
    // curve between its two positions, walked as a ring from the piece
    // chosen by AnfangsStueck), sets every piece's place on it and builds its
    // spline; m_bUmrissGebaut tells whether that succeeded. Pieces whose
    // curve cannot be had add nothing.
    void KonturAufbauen();
    // The piece the outline starts with: a kind-0 piece across the first
    // node of its contour whose first list flag is clear; else the last
    // such piece with the flag set; else the first kind-0 piece with a clear
    // flag after a kind-1 piece; else the head. Null for an empty list.
    POSITION AnfangsStueck() const;
    // Rebuilds the neighbour pieces from the boundary pieces, against the
    // other areas of areas, in four passes: kind 1 (a run along an interlock
    // curve that has a pair), kind 2, kind 3, kind 0 (a run along a curve
    // without pair). A boundary piece one pass used is skipped by the later
    // ones. lines are the interlock line pairs the pieces' curves belong to.
    void NachbarnAufbauen(const CFarbVerlaufsGebietListe& areas,
                          const CSFloatVectArrayListList& lines);

    // The spline option of an area's outline and group contour.
    static constexpr int kUmrissOption = 0x200;

    int32_t m_nId = -1;
    // The outline assembled from the boundary pieces and its spline; valid
    // when m_bUmrissGebaut is set.
    CSFloatVectArray m_Umriss;
    CSpline m_UmrissSpline;
    uint8_t m_bUmrissGebaut = 0;
    // Per contour of the second contour list: low byte set = it lies in the area.
    CIntArray m_Inseln;
    // The contour that bounds the area's group (the areas sharing one
    // underlay); -1 none. Start and end positions lie on its outline.
    int32_t m_nGruppe = -1;
    CSFloatVectArray m_GruppenKontur;
    CSFloatVectArray m_EigeneKontur;  // the area alone, for its own underlay
    uint8_t m_Marke = 0;
    CFarbVerlaufsNachbar* m_pGewaehlterNachbar = nullptr;  // one of m_Nachbarn
    int16_t m_nWortWert = 0;
    int32_t m_nWert = -1;
    CSplinePos m_StartPos{0.0, -1, 0};
    CSplinePos m_KonturStartPos{0.0, -1, 0};  // tag: contour index
    CSplinePos m_EndPos{0.0, -1, 0};
    CFarbVerlaufsWegListe m_Weg;  // from the previous area
    uint8_t m_bFertig = 0;        // set by the main program once sewn
    CFarbVerlaufsNachbarListe m_Nachbarn;
    uint8_t m_bHatEintritt = 0;
    CFloatVect m_EintrittsPunkt;
    int32_t m_nEintrittsSeite = -1;  // 0 or 1; -1 none
    int32_t m_nEintrittsZeile = -1;  // not handed back
};

// The areas of an OutlineFarbverlaufStruct; the struct owns them.
class PLENMORA_API CFarbVerlaufsGebietListe : public CTypedObList<CFarbVerlaufsGebiet> {
public:
    CFarbVerlaufsGebietListe() : CTypedObList(10) {}

    // Removes the areas from the tail and deletes each.
    void DeleteAll();
};

// Deletes every area of the destination, then appends a new copy of every
// source area in order (null elements have none). When a copy cannot be
// made, the areas appended before it stay.
PLENMORA_API void CopyFarbVerlaufsGebietListe(const CFarbVerlaufsGebietListe& source,
                                 CFarbVerlaufsGebietListe& destination);
