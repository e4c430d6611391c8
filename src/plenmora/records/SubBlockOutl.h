#pragma once
// The sub-blocks of the complex fill: the four-sided pieces its area is cut
// into, the junctions where they branch, and the owning list that holds them
// with the start, end and pass records of the fill.
//
// The records live here because the complex fill's parameter object holds the
// lists; the operations that need the contour (corner geometry, walks,
// neighbour tests) are defined by the complex fill (complexfill/SubBlock*.cpp).
// Corner and edge numbering: see SubBlockRecords.h.

#include <cstdint>

#include "geometry/FloatLine.h"
#include "geometry/TypedArrays.h"
#include "geometry/TypedObList.h"
#include "platform/core/ObList.h"
#include "platform/core/Object.h"
#include "platform/core/WordArrays.h"
#include "plenmora/records/SubBlockRecords.h"
#include "plenmora/records/ULKantenVerlauf.h"
#include "plenmora/records/ULMittelVerlauf.h"

class CCurveElement;
class CCurveList;
class CGebietsVerbindung;
class CSpline;
class CSubBlockListOutl;

// ---- Edge-index functions ----
inline int16_t IsGeradeKante(int16_t kante) {
    return (kante & 1) == 0 ? 1 : 0;
}
inline int16_t IsUngeradeKante(int16_t kante) {
    return (kante & 1) != 0 ? 1 : 0;
}
// The even edge at a corner: 2 for corners 0 and 1, 0 for 2 and 3.
inline int16_t GetGegenKantenPaar(int16_t ecke) {
    return ecke < 2 ? 2 : 0;
}
// The odd edge at a corner: 1 for corners 1 and 3, 3 for 0 and 2.
inline int16_t GetQuerKante(int16_t ecke) {
    return (ecke & 1) != 0 ? 1 : 3;
}
// The corner at one end of a side edge: side 3 gives 2 (which 0) or 0, any
// other side 3 or 1.
int16_t GetEckeAnSeite(int16_t welche, int16_t seite);
// The other edge at the corner: odd for an even edge, even for an odd one.
int16_t GetAndereKante(int16_t ecke, int16_t kante);
// The edge joining two corners (either order); -1 when none does.
int16_t GetKanteZwischenEcken(int16_t c1, int16_t c2);
// The corner of the even and the odd edge; -1 when they share none.
int16_t GetEckeAusKanten(int16_t paarKante, int16_t querKante);
// Whether the corner is the first (second) corner of the edge in the order
// edge 0 = (3, 2), 1 = (1, 3), 2 = (0, 1), 3 = (2, 0).
bool IsKantenAnfang(int16_t ecke, int16_t kante);
bool IsKantenEnde(int16_t ecke, int16_t kante);
// The complex fill's tolerance for equal lengths along an edge.
inline double GetCxToleranz() {
    return 2.0;
}

// One slot of the neighour table.
struct CSubBlockNachbar {
    CSubBlockOutl* m_pBlock = nullptr;
    int16_t m_Ecke = -1;
    int16_t m_Kante = -1;
};

class CSubBlockZeilenListe : public CTypedObList<CSubBlockZeile> {
public:
    CSubBlockZeilenListe() : CTypedObList(10) {}
    ~CSubBlockZeilenListe() override;
    CSubBlockZeilenListe(const CSubBlockZeilenListe&) = delete;
    CSubBlockZeilenListe& operator=(const CSubBlockZeilenListe&) = delete;
    // Removes and deletes every row, from the tail.
    void DeleteAll();
};

class CSubBlockEckenListe : public CTypedObList<CSubBlockEcke> {
public:
    CSubBlockEckenListe() : CTypedObList(10) {}
    ~CSubBlockEckenListe() override;
    CSubBlockEckenListe(const CSubBlockEckenListe&) = delete;
    CSubBlockEckenListe& operator=(const CSubBlockEckenListe&) = delete;
    void DeleteAll();
};

class CSubBlockOutl : public CObject {
    DECLARE_DYNAMIC(CSubBlockOutl)

public:
    // Flag word bits.
    enum Flag : uint32_t {
        ZeilenFolgeMaske = 0x0003,  // row order: 0 unset, 2 or 3
        ZeilenFolgeFest = 0x0004,
        Besucht = 0x0008,       // visited by the area numbering or a route
        EckeMaske = 0x0030,     // a chain corner in bits 4-5
        EndBlock = 0x0040,      // the area's fill ends at the corner in bits 4-5
        EckeGesetzt = 0x0080,   // bits 4-5 set by a walk
        EndStelle = 0x0100,     // the end lies on an open pair edge
        KantenPaar = 0x0200,    // bits 10-11 hold the required exit edges
        KantenPaarGerade = 0x0400,
        KantenPaarQuer = 0x0800,
        Verkettet = 0x1000,     // chained: left out of walks and row computations
        Erledigt = 0x2000,
        Gefuellt = 0x4000,
        SprungUeberlapp = 0x8000,
        StartUmgekehrt = 0x10000,
        StartWendeGemacht = 0x20000,
    };

    CSubBlockOutl();
    ~CSubBlockOutl() override;
    CSubBlockOutl(const CSubBlockOutl&) = delete;
    CSubBlockOutl& operator=(const CSubBlockOutl&) = delete;

    // ---- Rows ----
    void DeleteZeilen() { m_Zeilen.DeleteAll(); }
    void SetZeilenIndex(int16_t index);

    // ---- Neighbour table (corner c, edge e) ----
    // The slot of (c, e): the first slot when c is odd and e even, or when c
    // is 0 or 1 and e odd; else the second. Null for numbers outside 0..3.
    CSubBlockNachbar* GetSlot(int16_t ecke, int16_t kante);
    const CSubBlockNachbar* GetSlot(int16_t ecke, int16_t kante) const;
    // The neighbour with its corner and edge; null and -1, -1 when empty.
    CSubBlockOutl* GetEckenData(int16_t ecke, int16_t kante, int16_t& nachbarEcke,
                                int16_t& nachbarKante) const;
    CSubBlockOutl* GetNachbar(int16_t ecke, int16_t kante) const;
    // A null neighbour clears the slot.
    void SetEckenData(int16_t ecke, int16_t kante, CSubBlockOutl* nachbar, int16_t nachbarEcke,
                      int16_t nachbarKante);
    void ClearEckenData(int16_t ecke, int16_t kante);

    // ---- Corner geometry (complexfill/SubBlockGeometrie.cpp) ----
    CSpline* GetKurve() const;
    int GetKurvenNr() const;
    int32_t GetGebiet() const;
    void BerechneEckpunkte();
    CFloatVect GetEckPunkt(int16_t ecke) const;
    void GetEckPunkte(CFloatVect punkte[4]) const;
    // Any corner other than 1, 2, 3 counts as 0.
    double GetEckLaenge(int16_t ecke, CFloatVect* punkt = nullptr) const;
    // t is the fraction of its segment.
    CSplinePos GetEckPos(int16_t ecke, CFloatVect* punkt = nullptr) const;
    // Edge vectors; (0, 0) for an edge outside 0..3.
    CFloatVect GetKantenVektor(int16_t kante) const;
    CFloatLine GetKante(int16_t kante) const;
    // The contour length of an odd edge (wrapping); 0 for even edges.
    double GetSeitenLaenge(int16_t kante) const;
    // GetSeitenLaenge for odd edges, the chord's length for even ones.
    double GetKantenLaenge(int16_t kante) const;
    // The length at fraction f of the way from corner c to corner c ^ 2
    // along its side, wrapped into the contour.
    double GetPosZwischenEcken(int16_t ecke, double anteil) const;
    // Unit direction along the side at c, pointing away from the corner.
    CFloatVect GetSeitenRichtung(int16_t ecke) const;
    // The corner whose length is nearest to s either way; ties to the lower.
    int16_t GetNaechsteEcke(double s) const;
    double GetLagenSumme() const;

    // ---- Entry and exit ----
    void SetAusgang(int16_t ecke, double laenge, CSubBlockOutl* verbunden, int16_t verbundenEcke,
                    double verbundenLaenge);
    void AddEinstieg(const CSubBlockEinstieg& einstieg) { m_Einstiege.Add(einstieg); }
    bool IsStartEcke(int16_t ecke) const {
        return HasStartEcke() && int16_t((m_Flags & EckeMaske) >> 4) == ecke;
    }
    bool HasStartEcke() const { return (m_Flags & (EndBlock | EckeGesetzt)) != 0; }
    int16_t GetStartEckeBits() const { return int16_t((m_Flags & EckeMaske) >> 4); }
    void SetStartEckeBits(int16_t ecke) {
        m_Flags = (m_Flags & ~uint32_t(EckeMaske)) | (uint32_t(ecke & 3) << 4);
    }
    // The required exit: the corner of the edge pair in bits 10-11, -1
    // without bit 9.
    int16_t GetMarkierteEcke() const;

    // ---- Flags ----
    bool IsGefuellt() const { return (m_Flags & Gefuellt) != 0; }
    bool IsVerkettet() const { return (m_Flags & Verkettet) != 0; }
    bool HasWegSchritte() const { return m_AnfahrWeg.GetSize() > 0; }

    // ---- Walks around a corner point (complexfill/SubBlockUmgebung.cpp) ----
    // Each walk stops after kMaxUmlaufSchritte steps, back at this sub-block
    // or at an empty slot.
    static constexpr int kMaxUmlaufSchritte = 100;
    // Empties the list and appends (N, c', e') for every step.
    void GetUmgebung(int16_t ecke, int16_t kante, CSubBlockEckenListe& liste);
    // Whether the walk reaches target; passes tell whether a chained or a
    // filled sub-block was passed on the way.
    bool IsErreichbar(int16_t ecke, int16_t kante, const CSubBlockOutl* ziel, bool* verkettetPassiert,
                      bool* gefuelltPassiert);
    // The last sub-block met on the walk that is neither chained nor filled,
    // with its corner and edge; null when none.
    CSubBlockOutl* SucheUmEcke(int16_t ecke, int16_t kante, int16_t& outEcke, int16_t& outKante);
    // The first such sub-block met.
    CSubBlockOutl* SucheErstenUmEcke(int16_t ecke, int16_t kante, int16_t& outEcke,
                                     int16_t& outKante);
    // The last (erster: first) sub-block met whose bits 4-5 hold the corner
    // met there with bit 7; respectively for which the corner and edge met
    // are one of its fixed corner pairs.
    CSubBlockOutl* SucheUmEckeKettenEcke(int16_t ecke, int16_t kante, bool erster, int16_t& outEcke,
                                         int16_t& outKante);
    CSubBlockOutl* SucheUmEckeFestEcke(int16_t ecke, int16_t kante, bool erster, int16_t& outEcke,
                                       int16_t& outKante);

    // ---- Neighbour tests (complexfill/SubBlockNachbarn.cpp) ----
    CSubBlockOutl* GetNachbarUeberKante(int16_t kante, int16_t* nachbarKante) const;
    CSubBlockOutl* GetNachbarEcke(int16_t kante, int16_t ecke, int16_t& nachbarEcke) const;
    CSubBlockOutl* GetFortsetzung(int16_t kante) const;
    bool IsFortsetzungBis(int16_t kante, const CSubBlockOutl* ziel) const;
    bool IsKanteOffen(int16_t kante) const;
    bool IsLaengeAnKante(double s, int16_t kante, double d) const;
    bool IsKanteZusammenhaengend(int16_t kante, bool nichtVerkettet, bool nichtGefuellt) const;
    bool IsKanteGleichLang(int16_t kante, bool nurUngerade) const;

    // ---- Sides of the chords (complexfill/SubBlockKurvenSeite.cpp) ----
    // For an inner chord i of the contour element, the side (1 or 0) on
    // which its neighbouring chords lie: for a boundary chord by where its
    // line meets chord i - 1, else by the turn of the neighbours' chords
    // against it (the one at the larger angle decides a disagreement); -1
    // for an outer chord or lines that do not meet.
    int16_t GetKurvenSeite(int i) const;
    // The side word of the chord at the end in row direction: 1 side 1, 0
    // side 0, -1 none; computed (berechnet set) for word 3 or a boundary chord.
    int16_t GetEndKurvenSeite(bool& berechnet) const;
    bool IsStartKurveTyp1() const;
    bool IsEndKurveTyp1() const;
    // The node index of the chord at the start (end) in row direction.
    int GetStartKurvenIndex() const;
    int GetEndKurvenIndex() const;

    // ---- Row order (bits 0-1 = v, bit 2 = fixed) ----
    // Only when not fixed or forced: v := 2 for an edge below 2, else 3;
    // forcing also fixes it.
    void SetZeilenStart(int16_t kante, bool erzwingen);
    // The second variant: v := 3 for edge 0, else 2.
    void SetEintrittsKante(int16_t kante, bool erzwingen);
    int16_t GetZeilenFolge() const { return int16_t(m_Flags & ZeilenFolgeMaske); }
    // v = 3 with edge 2, or v = 2 with edge 0.
    bool IstGegenRichtung(int16_t kante) const;
    // v = 3 with edge 0, or v = 2 with edge 2.
    bool IstMitRichtung(int16_t kante) const;
    // False while v < 2; else whether (v == 2) differs from (edge > 1),
    // respectively from (edge < 2).
    bool IsSeiteOben(int16_t kante) const;
    bool IsSeiteUnten(int16_t kante) const;

    // ---- Fixed corner pairs, byte tables and rank ----
    void SetFestEcken(int16_t ecke1, int16_t kante1, int16_t ecke2, int16_t kante2);
    void ClearFestEcken();
    bool IsFestEcke(int16_t ecke, int16_t kante) const;
    void ClearTabellen();
    // The edges at the chain corner when one is given; otherwise the edge
    // both fixed corners share (-1 for the kind they do not share).
    void GetKantenPaar(int16_t& paarKante, int16_t& querKante) const;
    bool IsRangAusserhalb(int16_t i) const { return m_Stempel >= 0 && (i < 0 || i > m_Stempel); }
    bool IsRangUnter(int16_t i) const { return m_Stempel >= 0 && i >= 0 && i < m_Stempel; }
    void ResetArbeitsdaten() {
        m_Umlauf = CUmlaufDaten{};
        m_RingSeiten = -1;
    }

    // ---- Pointed corner (bits 9-11: marked, pair edge 2, cross edge 3) ----
    void SetMarkierteEcke(int16_t paarKante, int16_t querKante);
    void ClearMarkierteEcke() { m_Flags &= ~uint32_t(KantenPaar | KantenPaarGerade | KantenPaarQuer); }
    bool IsMarkiert() const { return (m_Flags & KantenPaar) != 0; }
    int16_t GetMarkiertePaarKante() const { return (m_Flags & KantenPaarGerade) != 0 ? 2 : 0; }
    int16_t GetMarkierteQuerKante() const { return (m_Flags & KantenPaarQuer) != 0 ? 3 : 1; }

    // ---- Border-walk services (complexfill/Umlauf.cpp) ----
    void SetDurchlauf(int16_t eingangEcke, int16_t eingangKante, int16_t ausgangEcke,
                      int16_t ausgangKante) {
        SetFestEcken(eingangEcke, eingangKante, ausgangEcke, ausgangKante);
    }
    // Bits 0-1: v := 2 for a corner below 2, else 3 (as SetZeilenStart).
    void SetzeRichtung(int16_t ecke, bool fest) { SetZeilenStart(ecke, fest); }
    bool IsRichtungFest() const { return (m_Flags & ZeilenFolgeFest) != 0; }
    bool IsVoreingestellt() const { return (m_Flags & EndBlock) != 0; }
    // A walk stamp that is earlier than s: 0 or more, and s negative or larger.
    bool HatFruehererenStempel(int16_t s) const { return m_Stempel >= 0 && (s < 0 || m_Stempel < s); }
    bool HatEckeMarke() const;
    // The preset corner (bit 6), else a corner around whose point a
    // neighbour has its preset corner at the corner met there.
    bool SucheStartEckeBeiNachbarn(int16_t& ecke);
    // The corner that gives the stitch direction: the preset corner, else the
    // passage's entry corner; false, -1, when neither is set.
    bool BestimmeRichtungsEcke(int16_t& ecke) const;
    // A continuing sub-block across the pair edge through the corner has a
    // fixed direction that the corner would contradict.
    bool IstRichtungsEckeGesperrt(int16_t ecke) const;
    // Around the corner point: the usable sub-block with the earliest stamp.
    CSubBlockOutl* SucheUmEckeMinStempel(int16_t ecke, int16_t kante, int16_t& outEcke,
                                         int16_t& outKante);

    // ---- Routes between corners and the tests of the next-block route (complexfill/Wege.cpp, NaechsterBlock.cpp) ----
    // The length that stands for no route.
    static constexpr double kKeinWeg = 1e20;
    // c when the current walk reached it; else the first reached of c ^ 1,
    // c ^ 2, c ^ 3; c when none was reached.
    int16_t GetNutzbareEcke(int16_t ecke) const;
    // The route along the row of sub-blocks of one contour element from
    // (von, a, kanteA) to (nach, c, kanteC); false, length kKeinWeg, when
    // the two lie on different elements or the row does not lead there.
    static bool WegLaenge(CSubBlockOutl* von, int16_t a, int16_t kanteA, CSubBlockOutl* nach,
                          int16_t c, int16_t kanteC, CAnfahrPunktArray& weg, double& laenge);
    // The general route through the list's unchained sub-blocks from (von, a)
    // to (nach, b); with ersatz the route to the reached corner point
    // nearest to the target when the target itself is not reached.
    static bool WegSuchen(CSubBlockListOutl& liste, CSubBlockOutl* von, int16_t a,
                          CSubBlockOutl* nach, int16_t b, bool ersatz, CAnfahrPunktArray& weg,
                          double& laenge);
    // WegSuchen, and when it fails the route from a ^ 1, led back to a.
    static bool WegSuchenMitNachbarecke(CSubBlockListOutl& liste, CSubBlockOutl* von, int16_t a,
                                        CSubBlockOutl* nach, int16_t b, bool ersatz,
                                        CAnfahrPunktArray& weg, double& laenge);
    // The length of a path by the route rule: a side length for every step
    // that changes pair edge, the pair edge's length for every step that
    // changes cross edge.
    static double GetWegLaenge(const CAnfahrPunktArray& weg);
    // The chord-to-chord length along the element: from the first chord's
    // middle to the middle of the chord after the last.
    double GetBlockLaenge() const;
    bool HatRingSeiten() const { return m_RingSeiten > 0; }
    // The passage record enters and leaves at this corner and edge.
    bool IstDurchlaufAnEcke(int16_t ecke, int16_t kante) const;
    // The preset corner or the passage record names this edge.
    bool IstDurchlaufKante(int16_t kante) const;
    // Not chained, and no fixed direction contradicts the corner.
    bool IstStartEckeErlaubt(int16_t ecke) const;
    // The sub-block may be started at the pair edge: unchained, the start
    // corners on it allowed, and no fixed row order leaves through it.
    bool KannAnKanteBeginnen(int16_t paarKante) const;
    // Around the corner point, the usable sub-block whose walk start corner
    // (bit 7) is the corner met there, the largest stamp above 0 winning.
    CSubBlockOutl* SucheBestenUmEcke(int16_t ecke, int16_t kante, int16_t& outEcke,
                                     int16_t& outKante);
    // Chaining tests (complexfill/KettenTests.cpp). Required edges come from
    // GetKantenPaar; the required exit is the marked corner's edge pair.
    bool IsPflichtKante(int16_t kante) const;
    bool IsPflichtGegenkante(int16_t kante) const;
    // The corner of the required edges; -1 when either is unset.
    int16_t GetPflichtEcke() const;
    // The required exit's even and odd edge; false without one.
    bool GetPflichtAusgang(int16_t& paarKante, int16_t& querKante) const;
    // Row-order tests: v = 2 enters at edge 0 and leaves at 2, v = 3 the
    // other way; all false while bit 1 of v is clear.
    bool IsEintrittsKante(int16_t kante) const;
    bool IsAustrittsKante(int16_t kante) const;
    bool IsEckeAmEintritt(int16_t ecke) const;
    bool IsEckeAmAusgang(int16_t ecke) const;
    // The corner with its even or its odd edge is a fixed corner-edge pair.
    bool IsFestEckpunkt(int16_t ecke) const;
    // Whether the sub-block may be entered at the corner: unchained, the
    // corner not on the recorded entry edge, and IsEckeFrei.
    bool IsEckeOffen(int16_t ecke);
    bool IsEckeFrei(int16_t ecke);
    // The even edge leads nowhere the chain must still go.
    bool IsSackgasse(int16_t kante);
    // The crossing flags q[a][b-2] for a corner a of the first and b of the
    // last chord; whether any is set.
    bool GetQuerungen(bool q[2][2]) const;
    static bool HatQuerungAnEcke(const bool q[2][2], int16_t ecke);
    // Up to two crossings read from the walk marks; (-1, -1) when not found.
    bool GetUmlaufQuerungen(int16_t& a1, int16_t& b1, int16_t& a2, int16_t& b2) const;
    // The walk around the corner point meets target before a missing or
    // chained sub-block or this one.
    bool IsUmEckeErreichbar(int16_t ecke, int16_t kante, const CSubBlockOutl* ziel);

    // ---- Fields ----
    int32_t m_Nummer = -1;  // set when the area is cut into sub-blocks
    CCurveElement* m_pKurve = nullptr;  // not owned
    double m_EckLaenge[4] = {0.0, 0.0, 0.0, 0.0};
    CFloatVect m_EckPunkt[4];
    int16_t m_ErsteKurve = 0;  // node index of the first chord
    int16_t m_LetzteKurve = 0;
    CSubBlockNachbar m_Nachbarn[4][2];
    int16_t m_ZeilenRichtung = 0;  // +1 or -1
    int16_t m_EintrittEcke3 = 0;
    int16_t m_AustrittEcke3 = 0;
    CSubBlockZeilenListe m_Zeilen;
    uint8_t m_bErsteZeile = 0;
    uint8_t m_bLetzteZeile = 0;
    // The fan centres, radii and running parameters of the two halves of
    // every chord interval, read for the first stitch points of the rows.
    CFloatVectArray m_DrehzentrenErste;
    CFloatVectArray m_DrehzentrenZweite;
    CFloatArray m_RadienErste;
    CFloatArray m_RadienZweite;
    CFloatArray m_ParameterErste;
    CFloatArray m_ParameterZweite;
    uint32_t m_Flags = 0;
    uint32_t m_Flags2 = 0;
    CUmlaufDaten m_Umlauf;
    int16_t m_RingSeiten = -1;
    CSubBlockEinstiegArray m_Einstiege;
    CSubBlockEinstieg m_Ausgang;
    CSubBlockOutl* m_pNaechster = nullptr;  // next of the fill chain
    CAnfahrPunktArray m_AnfahrWeg;
    CWordArray m_Gruppen;
    // The passage record: entry and exit corner and edge, -1 when unset.
    int16_t m_DurchlaufEingangEcke = -1;
    int16_t m_DurchlaufEingangKante = -1;
    int16_t m_DurchlaufAusgangEcke = -1;
    int16_t m_DurchlaufAusgangKante = -1;
    uint8_t m_EingangTabelle[4][4] = {};
    uint8_t m_AusgangTabelle[4][4] = {};
    int16_t m_UmlaufRichtung = 0;
    int16_t m_FolgeNr = 0;
    int16_t m_Stempel = -1;  // rank; -1 none
    CSubBlockOutl* m_pPartner = nullptr;
    // Line underlay: the edge courses of the sub-block.
    CULKantenVerlauf m_ULVerlauf;
    // Centre course: rebuilt from the rows (complexfill/MittelVerlauf.cpp).
    void ErzeugeULMittelVerlauf();
    CULMittelVerlauf m_MittelVerlauf;
};

// A junction where sub-blocks branch: two sides, each with its straight part
// and its branch, a corner word per side and the side through which the
// junction is passed (-1 none).
class CSubBlockVerzweigung : public CObject {
public:
    CSubBlockVerzweigung() = default;

    bool IsGueltig() const;
    // 0 or 1 for the side whose lists hold block, -1 when neither.
    int GetSeite(const CSubBlockOutl* block) const;
    // Whether either side's straight part holds block.
    bool Enthaelt(const CSubBlockOutl* block) const;
    // The passage direction: -1 while a side still holds an unchained
    // sub-block; otherwise the side whose sub-blocks carry a chain corner at
    // the junction's corner, or the side of block when all others are chained.
    void BestimmeDurchgang(const CSubBlockOutl* block);

    CTypedObList<CSubBlockOutl> m_GeradeA;  // not owned
    CTypedObList<CSubBlockOutl> m_GeradeB;
    CTypedObList<CSubBlockOutl> m_ZweigA;
    CTypedObList<CSubBlockOutl> m_ZweigB;
    int16_t m_EckeA = -1;
    int16_t m_EckeB = -1;
    int16_t m_Durchgang = -1;

private:
    const CTypedObList<CSubBlockOutl>& Gerade(int seite) const {
        return seite == 0 ? m_GeradeA : m_GeradeB;
    }
    const CTypedObList<CSubBlockOutl>& Zweig(int seite) const {
        return seite == 0 ? m_ZweigA : m_ZweigB;
    }
};

// Owns its sub-blocks: the reset and the destructor delete them.
class CSubBlockListOutl : public CTypedObList<CSubBlockOutl> {
    DECLARE_DYNAMIC(CSubBlockListOutl)

public:
    CSubBlockListOutl() : CTypedObList(10) {}
    ~CSubBlockListOutl() override;
    CSubBlockListOutl(const CSubBlockListOutl&) = delete;
    CSubBlockListOutl& operator=(const CSubBlockListOutl&) = delete;

    // Removes and deletes every sub-block, from the tail, and clears the start
    // and the next sub-block, which pointed into the list.
    void DeleteAll();
    // DeleteAll, both inner lists emptied (their elements deleted), every
    // record and byte at its reset value.
    void Reset();
    // Deletes the sub-block at pos and removes it.
    void RemoveAt(POSITION pos);
    CSubBlockOutl* FindNummer(int32_t nummer) const;
    void ClearBesucht();
    void ClearVerkettet();
    void ClearWortListen();
    void ResetArbeitsdaten();

    // ---- Lookup and split at contour positions (complexfill/SubBlockTeilen.cpp) ----
    // The sub-block of element on whose contour sides length s lies; seite 1
    // for the A side, 0 for the B side (across the first or last chord: the
    // side of the nearer corner, aufKurve 1). Null, bytes 0, when none.
    CSubBlockOutl* FindKurvenPunkt(const CCurveElement* element, double s, uint8_t* seite = nullptr,
                                   uint8_t* aufKurve = nullptr) const;
    // Cuts the sub-block holding s along the chord through s (inserted when
    // none lies close); the new sub-block beyond the cut, null when nothing
    // was cut. With a marker request the cut chord's side word is marked
    // with the side of s.
    CSubBlockOutl* TeileAnKonturPos(CCurveElement* element, double s, bool markerAnfrage);
    // Steps of the split: entry and exit records at corners 2 and 3 move to
    // the new sub-block; the chord indices of the sub-blocks beyond it move
    // on after an inserted chord; the list's records follow the corners.
    void UebergebeEinstiege(CSubBlockOutl* alt, CSubBlockOutl* neu);
    void ZaehleKurvenWeiter(CSubBlockOutl* neu);
    void UebergebeListenEintraege(CSubBlockOutl* alt, CSubBlockOutl* neu);

    // ---- Neighbour links (complexfill/SubBlockVerbindungen.cpp, SubBlockSpitzen.cpp) ----
    void VerbindeEcken();
    void MarkiereSpitzen();
    void VerbindeKanten();
    bool PruefeKantenNachbarschaft(CSubBlockOutl* a, int16_t i, CSubBlockOutl* b, int16_t j);
    // Links a's edge from ca to ca2 with b's edge from cb to cb2.
    static bool VerbindeEckenPaar(CSubBlockOutl* a, CSubBlockOutl* b, int16_t ca, int16_t ca2,
                                  int16_t cb, int16_t cb2);
    // The contour length where the line through punkt along richtung meets
    // the block's side of corner ecke within its chord intervals; -1.0 none.
    static double GetAnschlussLaenge(const CSubBlockOutl* block, int16_t ecke,
                                     const CFloatVect& punkt, const CFloatVect& richtung);
    void ErzeugeVerzweigung(CSubBlockOutl* a, int16_t i, CSubBlockOutl* b, int16_t j);
    static void SammleRingUmSpitze(CSubBlockOutl* block, CTypedObList<CSubBlockOutl>& liste);
    static bool SammleGeradeKette(CSubBlockOutl* block, CTypedObList<CSubBlockOutl>& liste);
    // Steps of the links: the edges at two near corners tried in turn; the
    // cross-edge links dropped where a pair-edge link meets the same
    // neighbour; a junction's far link moved to the other branch; the split
    // of the chain beside a marked wedge.
    bool VerbindeEckenKanten(CSubBlockOutl* a, int16_t i, CSubBlockOutl* b, int16_t j, double d);
    void LoescheDoppelteQuerLinks();
    void VerschiebeFernenLink(CSubBlockVerzweigung& knoten);
    void TeileKetteAnSpitze(CSubBlockOutl* block);
    void MarkiereSpitze(CSubBlockOutl* block);

    // ---- Areas (complexfill/Gebiete.cpp) ----
    int NummeriereGebiete();
    void MarkiereGebiet(CSubBlockOutl* block, int32_t gebiet);
    void VerbindeGebiete(CCurveList& kurven);
    void SammleGebietsVerbindungen(CCurveList& kurven, CTypedObList<CGebietsVerbindung>& liste);
    bool SucheGebietsVerbindung(CCurveList& kurven, int32_t a, int32_t b,
                                CGebietsVerbindung& verbindung);
    void SetzeGebietsVerbindung(const CGebietsVerbindung& verbindung, uint8_t modus);
    static void GetGebietsElemente(const CCurveList& kurven, int32_t gebiet,
                                   CTypedObList<CCurveElement>& elemente);
    static int32_t GetMaxGebiet(const CCurveList& kurven);

    // ---- Border walks (complexfill/Umlauf.cpp) ----
    // Walk limits: steps of a marking walk; a corner walk may take five
    // times the number of sub-blocks; four steps in one sub-block before the
    // walk leaves it through its entry.
    static constexpr int kMaxRandSchritte = 100000;
    static constexpr int kLaufFaktor = 5;
    static constexpr int kMaxBesuche = 4;
    void BestimmeBlockFolge();
    void MarkiereRingBloecke();
    bool UmlaufeBloecke(CSubBlockOutl* start, int16_t ecke, int16_t kante, uint8_t zyklisch,
                        int16_t stempel, int16_t folgeNr);
    bool LaufeZuEcke(CSubBlockOutl* start, int16_t ecke, int16_t kante, CSubBlockOutl* ziel,
                     int16_t zielEcke, int16_t zielKante, uint8_t markieren, double* laenge,
                     int16_t gruppe, CAnfahrPunktArray* weg);
    bool SetzeUmlaufFort(int16_t& folgeNr);
    bool StarteNeuenUmlauf(int16_t& folgeNr);
    // zyklisch is cleared when the start came from the group-start fallback.
    bool SucheUmlaufStart(CSubBlockOutl*& block, int16_t& ecke, bool* zyklisch = nullptr);
    void SetzeRichtungenAusDurchlauf();
    void SetzeFolgeZurueck();
    void LoescheUmlaufDaten();
    void BereiteUmlaufVor();
    // One step of UmlaufeBloecke from (b, c, e); false when the walk fails.
    bool UmlaufSchritt(CSubBlockOutl*& b, int16_t& c, int16_t& e, bool erzwungen, bool& ueber,
                       bool& erster, int r, CSubBlockOutl* start, uint8_t zyklisch, int16_t s,
                       int16_t folgeNr, bool& erfolg);
    // The first usable sub-block of the group with no usable neighbour at
    // either end of pair edge 0 (corner 0), then of pair edge 2 (corner 2);
    // else the last usable one with corner -1; null when none.
    CSubBlockOutl* SucheGruppenAnfang(int32_t gruppe, int16_t& ecke, bool* mitEcke = nullptr) const;

    // ---- Junctions ----
    // The first junction holding block, with its side; null when none.
    CSubBlockVerzweigung* FindKnoten(const CSubBlockOutl* block, int* seite) const;
    bool IsGleicherKnoten(const CSubBlockOutl* a, const CSubBlockOutl* b) const;
    // block's junction has a passage direction equal to (different from)
    // block's side.
    bool IsDurchgangSeite(const CSubBlockOutl* block) const;
    bool IsNichtDurchgangSeite(const CSubBlockOutl* block) const;
    bool IsKnotenKante(const CSubBlockOutl* block, int16_t querKante) const;
    void BestimmeDurchgaenge();
    void BestimmeDurchgang(const CSubBlockOutl* block);

    // ---- Route to the next sub-block and chaining (complexfill/NaechsterBlock.cpp, KettenTests.cpp, Nachfolger.cpp, Kette.cpp) ----
    // Result bits of SucheNaechstenBlock.
    enum WegErgebnis : int32_t {
        GegenRichtung = 1,  // the route crossed a sub-block against its direction
        Sackgasse = 2,      // it ended in a dead end or came back
        NurStart = 4,       // only the start sub-block itself
    };
    // The next sub-block that may be started at a pair edge, from the pair
    // edge e0 and cross edge q0 of b0, with the approach path, its length
    // and the result bits; null when none.
    CSubBlockOutl* SucheNaechstenBlock(CSubBlockOutl* b0, int16_t e0, int16_t q0, int16_t ziel,
                                       uint8_t querZuerst, CAnfahrPunktArray& weg,
                                       int16_t& outPaar, int16_t& outQuer, double& laenge,
                                       int32_t& ergebnis);
    // Takes over the first unused stored path that begins in b at (c, e)
    // and leads on to a sub-block that can be started; false when none.
    bool UebernimmGespeichertenWeg(CSubBlockOutl* b, int16_t c, int16_t e, CSubBlockOutl*& outBlock,
                                   int16_t& outEcke, int16_t& outKante, CAnfahrPunktArray& weg);
    bool IstWegEndeMoeglich(CSubBlockOutl* b, int16_t ecke, int16_t kante);
    // The route may end at b's pair edge: b can be started there and nothing
    // unchained continues it.
    bool PruefeWegEnde(CSubBlockOutl* b, int16_t ecke, int16_t paarKante);

    // What the successor search reports.
    struct CNachfolger {
        CSubBlockOutl* m_pBlock = nullptr;
        int16_t m_EingangKante = -1;  // the entry even edge
        int16_t m_EingangQuer = -1;   // the entry odd edge
        int16_t m_GegenKante = -1;    // handed on as the opposite edge
        int16_t m_AusgangQuer = 1;    // the current sub-block's exit odd edge
        uint8_t m_Sprung = 0;         // reached by a jump
    };
    // The chain from the pass-end entry; umkehrbar lets the start move to
    // the other odd edge.
    void BildeKette(uint8_t umkehrbar);
    bool PruefeKettenstart(CSubBlockOutl*& start, int16_t& ecke, CAnfahrPunktArray& weg,
                           bool& vorbereitet);
    bool SucheNachfolger(CSubBlockOutl* b, int16_t ausgang, int16_t quer, CNachfolger& n);
    CSubBlockOutl* SucheSprungziel(CSubBlockOutl* von, int16_t paar, int16_t quer, int16_t gegen,
                                   uint8_t kettenAnfang, uint8_t vorbereitet, uint8_t nochmal,
                                   int16_t& eingangKante, int16_t& eingangQuer,
                                   CAnfahrPunktArray& weg);
    bool VerbindeMitWeg(CSubBlockOutl* b, int16_t ausgang, CNachfolger& n, CAnfahrPunktArray& weg);
    // The seven successor strategies, tried in this order.
    bool SucheMarkiertenNachfolger(CSubBlockOutl* b, int16_t x, int16_t c, CNachfolger& n);
    bool SucheSeitenNachfolger(CSubBlockOutl* b, int16_t x, int16_t c, CNachfolger& n);
    bool SuchePflichtNachfolger(CSubBlockOutl* b, int16_t x, int16_t c, CNachfolger& n);
    bool SucheAusgangsNachfolger(CSubBlockOutl* b, int16_t x, int16_t c, CNachfolger& n);
    bool SucheOffenenNachfolger(CSubBlockOutl* b, int16_t x, int16_t c, CNachfolger& n);
    bool SucheNachfolgerUmEcke(CSubBlockOutl* b, int16_t x, int16_t c, CNachfolger& n);
    bool SucheFreiesStreifenende(int32_t gebiet, CNachfolger& n) const;
    // Tests of the strategies.
    bool IsAusgangMoeglich(CSubBlockOutl* p, int16_t kante);
    bool IsOffenOhneGegenpflicht(CSubBlockOutl* z, int16_t ecke);
    bool HatRingPaar(CSubBlockOutl* b, int16_t d, int16_t x);
    bool IsStreifenRing(CSubBlockOutl* block, int16_t ecke);
    bool BildetSeitenSchleife(CSubBlockOutl* b, int16_t d, CSubBlockOutl* z, int16_t ecke);
    bool SperrtSeitenNachfolger(CSubBlockOutl* b, int16_t d, int16_t x, CSubBlockOutl* z);
    bool PruefeAusgangsNachfolger(CSubBlockOutl* z, int16_t ecke, int16_t d, CNachfolger& n);
    bool PruefePflichtNachfolger(CSubBlockOutl* z, int16_t ecke, int16_t kante);
    bool PruefePflichtAusgang(CSubBlockOutl* p, int16_t f, int16_t d, CNachfolger& n);

    // ---- Fan centres between chords (complexfill/Drehzentren.cpp) ----
    // For each chord interval of every element, the fan centres, radii and
    // running parameters of its two halves, appended to the sub-block at the
    // interval's first chord.
    void BerechneDrehzentren(const CCurveList& kurven);

    // Start entry: where the fill starts.
    CSubBlockOutl* m_pStartBlock = nullptr;
    int16_t m_StartEcke = -1;
    double m_StartPos = -1.0;
    // End entry: the sub-block holding the fill's end point.
    CSubBlockOutl* m_pEndBlock = nullptr;
    double m_EndPos = -1.0;
    // Pass-end entry: where the current pass ended.
    CSubBlockOutl* m_pDurchgangEnde = nullptr;
    int16_t m_DurchgangEndeEcke = -1;
    double m_DurchgangEndePos = -1.0;
    // Pass target: where the area's fill has to finish.
    CSubBlockOutl* m_pDurchgangZiel = nullptr;
    double m_DurchgangZielPos = -1.0;
    // The head of the fill chain: the sub-block to fill next; null when none.
    CSubBlockOutl* m_pNaechsterBlock = nullptr;
    CTypedObList<CSubBlockVerzweigung> m_Verzweigungen;  // owned
    uint8_t m_bVerbinden = 0;
    CObList m_GespeicherteWege;  // owned prepared paths
    uint8_t m_bWegeGespeichert = 0;
    // Line underlay: set once the edge courses of the list are complete.
    uint8_t m_bULVerlaeufeBerechnet = 0;
};
