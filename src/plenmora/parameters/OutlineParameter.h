#pragma once
// The parameter object of the outline fill (plain fills, raster-line
// requests and the bands of a colour gradient): the fill head plus the
// contours of the Outlinestruct and the values of the gradient bands.

#include <cstdint>
#include <memory>
#include <vector>

// The one area header here: the area list is a member by value.
#include "geometry/FloatVect.h"
#include "geometry/GeoConstants.h"
#include "geometry/ObjectLists.h"
#include "geometry/SFloatVectArray.h"
#include "geometry/TypedArrays.h"
#include "geometry/TypedObList.h"
#include "platform/core/ObList.h"
#include "platform/core/WordArrays.h"
#include "plenmora/areas/AreaList.h"
#include "plenmora/parameters/FlaechenParameter.h"

struct Outlinestruct;
struct CxOutlineStruct;
class CFloatLine;
class CHashElement;
class KurvenVerbindung;
class CHashList;
class CHashZeile;
class CRasterZeilenRing;
struct CRasterZeile;
class CKreuzungsZaehler;
class CXSplineLineArray;
class CCurvePosition;
class CSPArray;
class CSPArrayPtrArray;
class CAreaVisit;
struct VerlaufsBandRecord;
class CVerlaufsRand;
class CVerlaufsRandStueck;
class CRandSeite;
class VerlaufsRandRecord;
class CWegListe;

// The row link nearest to an end position seen so far in a block.
struct CBesteZeile {
    // Back to "no row".
    void Reset();

    int32_t m_ZeilenNr = -1;  // -1: none
    CSFloatVectArray m_Punkte;
    double m_Abstand = kFarAway;  // kFarAway: none
};

class COutlineParameter : public CFlaechenParameter {
    DECLARE_DYNAMIC(COutlineParameter)

public:
    COutlineParameter() = default;
    ~COutlineParameter() override;

    // ---- Loading (OutlineParameter.cpp) ----
    // The head, then the record's contours (pointed at, not copied) and the
    // fill and gradient values. The overlap becomes even. The fill then
    // starts at the start point when the record asks for it, else at (0, 0).
    void LoadOutline(Outlinestruct& record);

    // ---- Shared accessors (OutlineParameter.cpp) ----
    // The second point minus the first of the first stitch-direction line;
    // (100, 0) when there is no line of 2 points.
    CFloatVect GetRichtung() const;
    // With a macro the row density; else row density i of the record, i
    // clamped to the entries there are. A density below 1 reads as 1, and a
    // record without densities gives 500, the density a new object passes.
    int32_t GetDichte(int32_t i) const override;
    // Writes row density i (clamped as in GetDichte); nothing without
    // densities.
    void SetDichte(int32_t i, int32_t value);
    // Unpacks the value of island i (1-based): the result is bits 0-3, a gets
    // bits 4-15 and b bits 16-27. An island without a value gives 0, 0, 0.
    int32_t GetInselWerte(int32_t i, int32_t& a, int32_t& b) const;
    int32_t GetReferenzZeile() const { return m_ReferenzZeile; }

    // ---- Islands on a fill row (RowPositionsIslands.cpp) ----
    // Each island the row's scan row crosses (contour numbers with bit
    // 0x8000, paired by number along the row) and that is at least 5 wide:
    // unless it covers the row, the row's positions inside it go, division
    // lines go on through it and, unless m_bInselOhneEinstich, its borders
    // become positions; then the division of its island value (GetInselWerte)
    // fills its part of the row.
    void AddInseln(CFloatArray& positions, CIntArray& kinds, const CRasterZeile& row) override;

    // ---- Stitch ways across the contours (outline/KonturKreuzung.cpp) ----
    // Whether the way from a to b crosses a contour of m_Kurven farther than
    // kKonturBeruehrung from both ends; the islands, which the rows sew
    // over, do not count.
    bool KreuztFuellKontur(const CFloatVect& a, const CFloatVect& b, int skipA,
                           int skipB) override;
    // Nearer than this to an end, a hit is the end's own contour.
    static constexpr double kKonturBeruehrung = 0.05;

    // ---- The record's contours ----
    CSFloatVectArray* m_pAussenKontur = nullptr;
    CSFloatVectArrayList* m_pNebenKonturen = nullptr;
    CSFloatVectArrayList* m_pLoecher = nullptr;
    CSFloatVectArrayList* m_pRichtungslinien = nullptr;
    CSFloatVectArrayList* m_pInseln = nullptr;
    CDWordArray* m_pInselWerte = nullptr;
    CIntArray* m_pStichdichten = nullptr;

    // ---- Fill values ----
    int32_t m_FuellOption = 0;
    uint8_t m_FuellOptionByte = 0;

    // ---- Start and the bands of a colour gradient ----
    uint8_t m_bStartGegeben = 0;
    uint8_t m_StartAmStartpunkt = 0;  // the fill begins at the start point
    uint8_t m_StartByte = 0;          // handed to the block hook
    uint8_t m_FesteReferenz = 0;      // the previous band's end is given
    CFloatVect m_ReferenzPunkt;       // where the previous band ended
    int32_t m_BandZeile = -1;
    int32_t m_ReferenzWert = -1;  // the previous band's side
    uint8_t m_FVRasterlinienGesamt = 0;
    CSFloatVectArray m_ZeilenUmriss;
    uint8_t m_FVStichWegfallenErlaubt = 0;
    double m_FVErsatzStichLaenge = 10.0;
    double m_FVUeberlapp = 5.0;
    // The border records of a gradient band; owned.
    CObList m_VerlaufsRaender{10};

    // ---- Rows ----
    CFloatVect m_ZeilenOffsetVektor;  // of a single stitch-direction line
    CBesteZeile m_BesteZeile;
    // The contours KreuztFuellKontur looks at, each with the box round its
    // control polygon, made anew when the contours change.
    struct KonturRahmen {
        const CSpline* m_pSchiene = nullptr;
        uint16_t m_nSegmente = 0;
        // The curve's length as well, so that another curve made where a
        // freed one stood is not taken for it.
        double m_dLaenge = 0.0;
        int m_nNr = -1;
        // Lowest and highest x, then lowest and highest y.
        double m_Grenzen[4] = {};
        // Each segment's reach along m_KonturQuer, lowest and highest, as
        // measured at m_nKonturQuerStand m_nQuerStand; measured only when a
        // way comes near the curve.
        std::vector<double> m_SegmentVon;
        std::vector<double> m_SegmentBis;
        // The same for each group of KonturKreuzung's kGruppe segments.
        std::vector<double> m_GruppeVon;
        std::vector<double> m_GruppeBis;
        uint32_t m_nQuerStand = 0;
    };
    std::vector<KonturRahmen> m_KonturRahmen;
    // The axis the segments' reaches are measured along: the normal of the
    // ways asked, which are the rows, nearly. Its count goes up each time it
    // is set, and a curve's reaches measured at an older count are measured
    // anew before they are used.
    CFloatVect m_KonturQuer;
    uint32_t m_nKonturQuerStand = 0;
    // Measures the segments' reaches of rahmen along m_KonturQuer.
    void MissQuerReichweiten(KonturRahmen& rahmen) const;
    // Scratch for the hits, kept with its block from way to way.
    CXSplineLineArray m_KonturTreffer;

    // ---- Contour curves: set-up, nesting and checks (outline/ContourCurves.cpp) ----
    // Contour numbers of the islands start here, apart from those of the other
    // kinds, so that renumbering leaves them alone.
    static constexpr int kErsteInselNr = 0x8000;
    // Appends the record's contours of at least 3 points to m_Kurven through
    // AddKonturKurve, numbered in this order from 0: the outer contour (kind
    // 0), the holes (1) and, unless onlyOuterAndHoles, the secondary contours
    // (2); then the islands (5) from kErsteInselNr.
    void AddKonturKurven(bool onlyOuterAndHoles);
    // Checks every curve of the list in order: fewer than two segments (or
    // more than a 16-bit segment index reaches) -15; crossing itself other
    // than at a node -10; crossing a later curve -6 (reported on the later
    // curve); a missing element -5. The error contour and point (a segment
    // index in the caller's point order) are set with -10 and -6. True when
    // every curve passes.
    bool PruefeKurven(CCurveList& curves);
    // Sets the parent number of every curve of m_Kurven (with at least two
    // curves) to the curve that a majority of ten normal rays says encloses
    // it; unchanged when none does. rejectIntersecting drops candidates that
    // cross the curve.
    void SucheUmgebendeKurven(bool rejectIntersecting);
    // Removes the curves that bound nothing (holes and islands outside every
    // curve or inside a hole, fill curves inside fill curves), makes the
    // outermost fill curve the head with kind 0, then NummeriereKurven.
    void BereinigeKurven();
    // Numbers the curves that are not islands 0, 1, 2 ... in list order and
    // renumbers the parent numbers that name them; islands keep theirs.
    void NummeriereKurven();
    // Sets every curve's fill-curve number: its own for the fill kinds 0 and
    // 2, else that of FindeFuellKurve (unchanged when there is none).
    void SetzeFuellKurven();
    // The fill curve (kind 0 or 2) that holds the curve numbered nr: itself
    // when it is one, else the first fill curve up its chain of parents; null
    // when there is none, when nr names no curve or a curve of another kind
    // than hole or island. The walk takes at most as many steps as the list
    // has curves, so a cycle of parents ends it.
    static CCurveElement* FindeFuellKurve(const CCurveList& curves, int nr);
    // Turns the contour positions of the raster-line sections on reversed
    // curves back into the caller's point order; nothing without a section
    // list.
    void SpiegleAbschnitte();

    // ---- Scan rows: set-up and dispatch (outline/ScanRows.cpp) ----
    // A density d gives rows d x 0.005 design units apart (400: 2.0).
    static constexpr double kZeilenSchrittProDichte = 0.005;
    static constexpr double kDichteProZeilenSchritt = 200.0;
    double GetZeilenSchritt() const { return m_Dichte * kZeilenSchrittProDichte; }
    // Points closer than this merge when a contour becomes a curve: nearer
    // points give no usable tangent.
    static constexpr double kMinKonturPunktAbstand = 2.0;
    // A contour whose end lies farther than this from its start is closed by
    // a copy of its start point; a nearer end is moved onto the start.
    static constexpr double kMaxSchliessAbstand = 5.0;
    // Builds the scan rows of the fill into rows, with their crossings of
    // curves: straight at the fill direction, or along the stitch-direction
    // lines when there are two or more of them or one of more than two
    // points. In row-outline mode (a gradient band's start at its start point
    // with all raster lines wanted, a row outline and no underlay) the rows
    // are laid against the row outline and then cut with curves. 1 when the
    // rows are built; 0 with the status set on failure: -7 for a row step
    // that is not positive or no edge row, -9 for an odd crossing count.
    int CalcZeilen(CHashList& rows, CCurveList* curves);
    // Makes points a curve element of kind and number *nextNr in curves and
    // advances *nextNr (and *groupIndex when given). Edits points: closes
    // them, merges points closer than kMinKonturPunktAbstand (unless the
    // start is given) and reverses them when their orientation does not suit
    // the kind (even kinds non-negative, odd kinds negative), marking the
    // element reversed. The element points at points, which must outlive it.
    // Adds nothing for fewer than three points (unless the start is given)
    // or fewer than three left after merging.
    void AddKonturKurve(CSFloatVectArray* points, int* nextNr, uint8_t kind, CCurveList* curves,
                        int16_t* groupIndex);
    // Replaces the crossings of every row by its crossings with curves; the
    // rows after a hit-free pass of the head fill curve skip the other
    // curves. False with -9 for an odd crossing count above one.
    bool UpdateZeilenElemente(CHashList& rows, CCurveList* curves);
    // The fill direction as a unit vector; (1, 0) for a direction without
    // length.
    CFloatVect GetZeilenRichtung() const;

    // ---- Scan rows along stitch-direction lines (outline/DirectionLineRows.cpp) ----
    // Rows that follow the stitch-direction lines: orients several lines one
    // way (RichteLagelinienAus), checks and extends them
    // (PruefeRichtungslinien), resamples several to corresponding points
    // (GleicheLagelinienAn), checks neighbours (PruefeLagelinienAbstand) and
    // builds the rows (CalcKurvenZeilen). Edits the lines in place. 1 when
    // built; 0 with the status of the step that failed (-9, -11 to -14).
    int BildeLagelinienZeilen(CHashList& rows, CCurveList* curves);
    // Turns every line after the first to run the way of the line before it
    // (MussUmdrehen); the first is turned so that the second lies on its
    // left. Nothing with fewer than two lines.
    void RichteLagelinienAus();
    // Whether the line from c to d runs against the line from a to b that
    // lies beside it.
    static bool MussUmdrehen(const CFloatVect& a, const CFloatVect& b, const CFloatVect& c,
                             const CFloatVect& d);
    // Rebuilds every line (with at least two) with the same number of points
    // at proportionally corresponding lengths, at least kMinLagenPunktAbstand
    // apart on the first line's scale; each keeps its own ends.
    void GleicheLagelinienAn();
    static constexpr double kMinLagenPunktAbstand = 5.0;
    // False with -14 when two consecutive lines cross, or when the straight
    // join of point i of one line and point i of the next crosses either line
    // twice or more.
    bool PruefeLagelinienAbstand();
    // The scan rows between consecutive stitch-direction lines (blends of the
    // two), or along a single line moved by its row offset vector, with their
    // crossings of curves; trims the outermost lines in place until they just
    // reach the area and reverses and rescales m_ZeilenOffsetVektor. Each row
    // records its pair index (from 1) and step in the pair, its blend
    // fraction and its curve. The lines must hold the same number of points.
    // 1 when built; 0 with -14 (no row fits between two lines), -11 (more
    // than kMaxKurvenSchritte steps in one pair) or -9 (a row crosses a curve
    // an odd number of times).
    int CalcKurvenZeilen(CHashList& rows, CCurveList* curves);
    // Row numbers travel as 16-bit values; a pair needing more steps has a
    // degenerate frame.
    static constexpr int kMaxKurvenSchritte = 32000;
    // The row step of row: the row density's for a straight row; between two
    // direction lines the steps of both blended by the row's fraction.
    double GetZeilenAbstand(const CHashZeile& row) const;

    // ---- The embedded outline of a complex fill (outline/LoadFromCx.cpp) ----
    // The head, then the record's outer contour, holes and secondary contours
    // (pointed at, not copied) as checked, nested curves with their inset
    // curves (InnenkonturModus::Schiene). When the checks fail the status
    // tells why and no inset curves are made.
    void LoadFromCx(CxOutlineStruct& record);

    // ---- Straight scan rows (outline/ParallelRows.cpp) ----
    // Rows one row step apart across the whole area, perpendicular steps
    // from the upper to the lower edge row of the fill curves. Without a
    // start at the start point the step is stretched so that the rows span
    // start and end exactly. 1 when built (also when no row fits); 0 with -7
    // (no usable row step, no edge row, more rows than 16-bit row numbers
    // hold) or -9 (a row crosses a curve an odd number of times).
    int CalcParallelZeilen(CHashList& rows, CCurveList* curves);
    // The first row-grid line beyond curve on the side of direction turned by
    // +90 degrees, not crossing the curve (or touching it once); written to
    // *line. 1 when found; 0 when not, with -7 for the outer contour.
    int FindRandZeile(CCurveElement* curve, CFloatVect direction, CFloatLine* line);

    // ---- Numbering the crossings along each contour (outline/CrossingNumbers.cpp) ----
    // Gap above which, in an underlay course, a step along the contour is
    // checked for leaving the area (two row steps at most).
    static constexpr double kMaxLueckeOhneTest = 40.0;
    // Numbers the crossings of every contour crossed by the rows 1, 2, 3 ...
    // in the order of a walk along the contour from row to neighbouring row;
    // stores the last number in the contour's crossing count. Crossings the
    // walk cannot reach keep 0.
    void NummeriereKreuzungen(CHashList& rows, CCurveList* curves);

private:
    // The working state of CalcKurvenZeilen (outline/DirectionLineRows.cpp).
    struct KurvenZeilenBau;
    // Every hit becomes a crossing of row on curve, with the working word 0.
    static void AddKreuzungen(CHashZeile& row, const CCurveElement& curve,
                              const CXSplineLineArray& hits);
    static void AddKreuzungen(CHashZeile& row, const CCurveElement& curve,
                              const CXSplineLine* hits, int count);
    // The first-row and last-row words of curve for the active row set: the
    // second pair while an underlay course runs.
    int16_t& ErsteZeileVon(CCurveElement& curve) const;
    int16_t& LetzteZeileVon(CCurveElement& curve) const;
    int16_t& KreuzungsZahlVon(CCurveElement& curve) const;

public:
    // ---- Inset curves of the contours (outline/InsetCurves.cpp) ----
    // Which inset curve of each curve element BerechneInnenkonturen writes.
    enum class InnenkonturModus : int16_t {
        Schiene = 0,     // the second rail, which the travels follow
        Unterleger = 1,  // the third spline, which the underlay courses follow
        Beide = 2,       // the second rail, copied into the third spline
    };
    // Gives every curve element of curves an inset curve m_RunAbst inside the
    // area (inside outer and secondary contours, around holes; the elements
    // must be oriented with the area on their right-hand side). An island
    // keeps its own outline. Where a hole and its fill curve, or two holes of
    // one fill curve, come closer than the inset, the inset is pulled back so
    // that their inset curves do not cross. Reads the source points of every
    // element other than an island (closed: the last repeats the first) and
    // its fill-curve number (m_nLinkB, as SetzeFuellKurven leaves it);
    // changes only the inset curves.
    void BerechneInnenkonturen(CCurveList& curves, InnenkonturModus mode);

private:
    // The inset itself, without the store.
    void BaueInnenkonturen(CCurveList& curves, InnenkonturModus mode);
    struct InnenkonturNachbarn;
    // The inset points of the contour at index k, before they are untangled.
    // ramp carries the pull-back of the last point close to a neighbour.
    void BerechneInnenpunkte(int k, const InnenkonturNachbarn& nachbarn, double& ramp,
                             CSFloatVectArray& innen) const;
    // Lowers distance (along the inset normal of point) until the point keeps
    // clear of the neighbours of contour k; false when no neighbour made it
    // change.
    bool HalteAbstandZuNachbarn(int k, const CFloatVect& point, const CFloatVect& normal,
                                double miter, const InnenkonturNachbarn& nachbarn,
                                double& distance) const;
    // One untangling pass over every contour; true when any inset curve
    // crossed a neighbour's.
    static bool EntwirreInnenkonturen(InnenkonturModus mode, const InnenkonturNachbarn& nachbarn,
                                      CSFloatVectArray& innen);
    // The inputs and inset curves of the latest inset computations: the
    // underlays inset the fill's contours again, often at a distance already
    // used (the contour underlay at the run distance, the area underlay's
    // copies of the same contours), and take the kept curves where every
    // input matches bit for bit. Kept only in a fill with underlays.
    struct InnenkonturVorrat;
    struct InnenkonturVorratLoeschen {
        void operator()(InnenkonturVorrat* vorrat) const;
    };
    std::unique_ptr<InnenkonturVorrat, InnenkonturVorratLoeschen> m_pInnenkonturVorrat;
    // Whether the store may stand in for the inset of elemente (in list
    // order) in mode: its targets are distinct and none is a contour it reads.
    static bool IstInnenkonturMerkbar(const std::vector<CCurveElement*>& elemente,
                                      InnenkonturModus mode);
    // Copies the kept inset curves into the targets when a kept computation
    // had these inputs at this run distance; false when none had.
    bool UebernimmGemerkteInnenkonturen(const std::vector<CCurveElement*>& elemente,
                                        InnenkonturModus mode);
    // Keeps the inputs and the inset curves just built.
    void MerkeInnenkonturen(const std::vector<CCurveElement*>& elemente, InnenkonturModus mode);

public:
    // ---- Stitch-direction lines (outline/DirectionLines.cpp) ----
    // The ends of a stitch-direction line that VerlaengereBisAussen extends;
    // Beide only while the end lies inside the outer contour, the single ends
    // until it is past the contour.
    enum class LinienEnde : int16_t { Beide = 0, Anfang = 1, Ende = 2 };
    // Result bits of VerlaengereBisAussen.
    static constexpr int kAnfangVerlaengert = 0x1;
    static constexpr int kEndeVerlaengert = 0x2;
    // The side of consecutive lines that SchneideRichtungslinien trims.
    enum class LinienSeite : int16_t { Anfang = 0, Ende = 1 };

    // Makes the record's stitch-direction lines usable for rows between them
    // (changing them in place): one line is moved until both its ends are
    // free of the fill contours (its row offset vector set); with several,
    // the first and last are pushed outside the contours on opposite sides,
    // and the ends of consecutive lines are extended and trimmed until their
    // joins cross no contour. False with status -11 (a line cannot be
    // extended or freed), -12 (the first or last line crosses the outer
    // contour), -13 (two ends cannot be joined) or -14 (two ends closer than
    // 1.0 whose join crosses a contour, or which coincide inside the area).
    // curves: the checked contour curves, the outer contour first.
    bool PruefeRichtungslinien(CCurveList& curves);
    // Trims every pair of consecutive lines that cross at their first
    // (Anfang) or last (Ende) crossing, so that both begin or end there.
    void SchneideRichtungslinien(LinienSeite seite);
    // Extends line (points with their kinds) at each end until the normal
    // through the end meets every fill contour or the contour lies ahead of
    // the end, then moves it sideways (normal of its chord, times side = +1
    // or -1) in steps of 20 until it crosses no contour; with shift, first by
    // the distance that puts it beside the contours' first points. False with
    // status -11 when an end needs more than 21 extensions, or when the line
    // has no chord or does not come free within kMaxLinienVerschiebungen.
    bool VerlaengereLagelinie(CCurveList& curves, CSFloatVectArray& line, int side, bool shift);
    // Adds points 100 beyond the chosen ends of line while the ray continuing
    // the line meets the outer contour (the head of curves), rebuilding
    // lineCurve from line after each. The bits of the extended ends; 0 for an
    // empty list; -1 with status -11 when an end needs more than
    // kMaxLinienVerlaengerungen points (a ray that never leaves the contour).
    int VerlaengereBisAussen(CCurveList& curves, CSFloatVectArray& line, CSpline& lineCurve,
                             LinienEnde ende);
    // A line end that is not past the contours after this many points of at
    // least 50 lies more than 20 m out: its ray never leaves the contour.
    static constexpr int kMaxLinienVerlaengerungen = 400;
    // Steps of 20 that carry a line over any embroidery field (10 m).
    static constexpr int kMaxLinienVerschiebungen = 5000;

private:
    // Whether the join of ends p and q still lies inside the area or crosses
    // a contour.
    bool VerbindungKreuzt(CCurveList& curves, const CFloatVect& p, const CFloatVect& q) const;

public:
    // ---- Start and entry crossings of the rows (outline/StartCrossings.cpp) ----
    // Crossing marks (CHashElement::m_nMarke) of the two crossings below.
    static constexpr uint8_t kMarkeEintritt = 1;
    static constexpr uint8_t kMarkeStart = 2;
    // The crossing nearest to the start point (to (0, 0) without a start at
    // the start point) becomes the rows' start crossing with mark
    // kMarkeStart; its contour position becomes the start position and
    // m_ArbeitsPos. Contours without a crossing are passed over for the next
    // nearest, islands are never used. Nothing changes when no crossing is
    // found.
    void SetzeStartKreuzung(CHashList& rows);
    // The hull box of a contour the nearest-contour search weighs (islands
    // never), with its place in the curve list; made once for the start and
    // the entry search of a fill, whose contours stay as they are between.
    struct StartKreuzungHuelle {
        const CCurveElement* curve = nullptr;
        int listed = 0;
        bool known = false;
        double left = 0.0;
        double right = 0.0;
        double top = 0.0;
        double bottom = 0.0;
    };
    std::vector<StartKreuzungHuelle> StartKreuzungHuellen() const;
    void SetzeStartKreuzung(CHashList& rows, const std::vector<StartKreuzungHuelle>& hulls);
    // The crossing nearest to point (the driver passes the end point)
    // becomes the rows' entry crossing with mark kMarkeEintritt; its row
    // number becomes the reference row and whether it ends its pair the
    // row-direction value (m_Arbeitswert), which fix the row parity. A
    // gradient band that continues a previous one (start at the start point
    // and m_FesteReferenz) takes the crossing of the pair side that keeps
    // the rows alternating with that band, and stores the value 0; the first
    // band records its entry (m_ReferenzPunkt, m_BandZeile, m_ReferenzWert)
    // and sets m_FesteReferenz for the next. Without a crossing the entry
    // crossing, reference row and row-direction value stay reset (none, 0,
    // 0).
    void SetzeEintrittsKreuzung(const CFloatVect& point, CHashList& rows);
    void SetzeEintrittsKreuzung(const CFloatVect& point, CHashList& rows,
                                const std::vector<StartKreuzungHuelle>& hulls);
    // The number of the row nearest to point: distance to the curve of a
    // curved row, to the line through the row point along direction of a
    // straight one; the first of equal distances wins. -1 without rows.
    static int32_t FindeNaechsteZeile(const CHashList& rows, const CFloatVect& direction,
                                      const CFloatVect& point);
    // For the per-area fill: the crossing (of a curve with a non-negative
    // number) whose point is nearest to (x, y) becomes the entry crossing
    // with mark kMarkeEintritt and its contour position the entry position;
    // its row's index in the list becomes the reference row and the lowest
    // bit of its index in its row the row-direction value. Without one (none
    // nearer than kMaxEintrittsAbstand) the entry crossing becomes none.
    void SetzeEintrittsKreuzungBeiPunkt(double x, double y, CHashList& rows);
    // A crossing farther than this from the point is no entry of the
    // per-area fill (10 m: any crossing of an embroidery field qualifies).
    static constexpr double kMaxEintrittsAbstand = 1e5;
    void SetzeReferenzZeile(int32_t row) { m_ReferenzZeile = row; }
    // The row-direction value: 1 when the entry crossing ends its pair.
    void SetzeZeilenRichtung(int32_t value) { m_Arbeitswert = value; }
    int32_t GetZeilenRichtungsWert() const { return m_Arbeitswert; }
    // True when the rows are straight: no stitch-direction line list, an
    // empty one, or exactly one line of exactly two points.
    bool HatGeradeZeilen() const;

private:
    // The crossing nearest to point on the nearest contour that has one
    // (islands never): the contours are tried by rising distance. False when
    // no contour offers a crossing.
    bool SucheNaechsteKreuzung(const CFloatVect& point, const CHashList& rows,
                               const std::vector<StartKreuzungHuelle>& hulls,
                               CHashElement*& crossing, CHashZeile*& row,
                               CSplinePos& position) const;

public:
    // ---- Contour groups and links between fill curves (outline/ContourGroups.cpp) ----
    // Empties out, then appends every curve of m_Kurven whose parent is
    // curve, in list order. out does not own them.
    void SammleKinder(const CCurveElement& curve, CTypedObList<CCurveElement>& out) const;
    // Empties out, then appends the children of curve and, breadth first,
    // the children of every island among them: what lies inside curve's
    // area. Each curve is appended once, so a cycle of parents ends.
    void SammleNachkommen(const CCurveElement& curve, CTypedObList<CCurveElement>& out) const;
    // Empties out; when a fill curve holds the curve numbered nr
    // (FindeFuellKurve), out gets that fill curve followed by its
    // descendants.
    void GetKurvenGruppe(int nr, CTypedObList<CCurveElement>& out) const;
    // Links the fill curves that the rows cross into one stitch run: from
    // the fill curve of the entry crossing (else the first crossed curve),
    // the nearest not yet reached fill curve is linked, again and again,
    // each link joining a free crossing of each curve near where the two
    // come nearest (VerbindeKreuzungen). Candidates join fill curves side
    // by side under one parent, or a hole with a fill curve inside it.
    void VerbindeFuellKurven(CHashList& rows);
    // Links the free crossing of link's curve A nearest to its place on A
    // with that of B: the crossing N on the new curve (A when aIsNew) gets
    // its second link record, the crossing O on the reached curve its
    // first, each naming the other. Nothing when either curve has no free
    // crossing.
    void VerbindeKreuzungen(const KurvenVerbindung& link, CHashList& rows, bool aIsNew);

private:
    // The curves of m_Kurven that some row crosses, in list order.
    std::vector<CCurveElement*> BehalteKurvenMitKreuzung(const CHashList& rows) const;
    // The candidate links among curves, each measured where its two curves
    // come nearest.
    static std::vector<std::unique_ptr<KurvenVerbindung>> SammleVerbindungen(
        const std::vector<CCurveElement*>& curves);

public:
    // ---- Travel positions at an area's row end (outline/ContourTravelPos.cpp) ----
    // Where the travel rail (the second rail of curve, m_RunAbst inside the
    // edge) meets row between crossing, on curve, and other, the other end
    // of the area's span on that row: of those meetings the one nearest
    // along the rail to crossing's place there. With a run distance of 0 the
    // crossing's own contour position. False, with out cleared (segment -1),
    // when the rail does not meet the span.
    static bool SucheReiseKonturPosZwischen(const CCurveElement& curve, const CHashZeile& row,
                                            const CHashElement& crossing, const CHashElement& other,
                                            double runDistance, CSplinePos& out);
    // While one lives on this thread, the searches above keep the line-cut
    // boxes of the rails they cut, so that each later cut of the same rail
    // passes by its far segments; the outermost one forgets them. Without one
    // every cut takes the whole rail, with the same hits. Meant to span one
    // fill.
    class ReiseSchienenScope {
    public:
        ReiseSchienenScope();
        ~ReiseSchienenScope();
        ReiseSchienenScope(const ReiseSchienenScope&) = delete;
        ReiseSchienenScope& operator=(const ReiseSchienenScope&) = delete;
    };
    // The travel position at area's end of row number row on one side:
    // lowSide picks the contour of corners 0 and 3, otherwise that of
    // corners 1 and 2. The area's span on that row runs between its two
    // crossings there (CAreaList::GetRowCrossings); the position is
    // SucheReiseKonturPosZwischen's from the chosen side's crossing towards
    // the other one. False, with out cleared, when the row, either crossing
    // or the side's contour curve is missing, or the rail misses the span.
    static bool SucheReiseKonturPos(const CAreaElement& area, bool lowSide, int row,
                                    const CCurveList& curves, const CAreaList& areas,
                                    double runDistance, CSplinePos& out);
    // SucheReiseKonturPos with the row already found: hashRow is the row
    // numbered row of areas' rows (CHashList::FindZeile), null when missing.
    static bool SucheReiseKonturPosInZeile(const CAreaElement& area, bool lowSide, int row,
                                           const CHashZeile* hashRow, const CCurveList& curves,
                                           const CAreaList& areas, double runDistance,
                                           CSplinePos& out);
    // A row curve meets the travel rail where the two come this close: the
    // tolerance the curved rows are cut with.
    static constexpr double kReiseSchnittToleranz = 2.0;

    // ---- Travel between contour curves (outline/ContourTravel.cpp) ----
    // Travels run along the second rails (m_RunAbst inside the edge) and on
    // straight lines between them, never across a contour of the group
    // where its hole would show. Curves of different groups (fill-curve
    // numbers) are never joined. In jump mode the same areas and positions
    // are chosen but nothing is stitched.
    //
    // Jump instead of travel: underlay bit 0x80.
    bool IsSprungStattReise() const { return (m_UnterlegerArt & kSprungBit) != 0; }
    static constexpr uint16_t kSprungBit = 0x80;
    // From p (on the first rail of its tag's curve, the last curve when none
    // has it) to the linked area corner on curve's contour nearest along the
    // curve: an area corner whose corner run names a target (m_nNumber >= 0)
    // on curve's contour, the shorter way round from where curve comes
    // nearest p's curve; the first of equally near corners wins. Stitches
    // the travel there: along p's curve to that nearest place, straight
    // across (FahreGeradeOhneKreuzung), along curve to the corner run's
    // leaving position (the corner's crossing when it has none). area,
    // corner and position (the leaving position, tag = curve's number) get
    // the corner; false, with null, -1 and (0, -1, 0), when none qualifies
    // or curve is null. The curves are the area list's (m_Kurven when it
    // has none).
    bool FahreZurNaechstenEcke(CAreaList& areas, CSplinePos p, const CCurveElement* curve,
                               CAreaElement*& area, int16_t& corner, CSplinePos& position);
    // From p on a hole (tag = its number) to the fill curve of its group
    // (FahreZwischenKurven); q gets the arrival on the fill curve's first
    // rail, tag = its number. False, q (0, -1, 0), when p's curve is no hole,
    // the hole has no fill curve or the travel fails.
    bool FahreZurHauptkurve(CAreaList& areas, CSplinePos p, CSplinePos& q);
    // From p on r's second rail along r to where r comes nearest q, straight
    // across to q's second rail; out gets the arrival there. r itself gives
    // out = p. False, out (-1.0, -1), for a missing curve, curves of
    // different groups or a failing straight travel (the run along r stays).
    bool FahreZwischenKurven(const CCurveElement* r, CSplinePos p, const CCurveElement* q,
                             CSplinePos& out);
    // Straight from pA on a's second rail to pB on b's, following the second
    // rail of every other curve of the group (by number, islands left out)
    // that the line crosses twice in a row, between the two crossings the
    // shorter way; once the crossings in a row belong to different curves
    // (or one is left over) the rest goes straight. checkA: where the line
    // from b's end meets a's rail before reaching pA's point (farther than
    // kReiseTreffer), the travel first runs along a to there; checkB the same
    // at b's end, run from there to pB last. The point at pB is left to the
    // caller. False for a missing curve or curves of different groups.
    bool FahreGeradeOhneKreuzung(const CCurveElement* a, CSplinePos pA, const CCurveElement* b,
                                 CSplinePos pB, bool checkA, bool checkB);
    // A hit of a rail this near the travel's own end point (both coordinates)
    // is that end, not a contour in the way.
    static constexpr double kReiseTreffer = 2.0;
    // A last stitch farther than this from the rail is pushed away from when
    // a travel along the rail begins.
    static constexpr double kNebenDerSchiene = 1.0;

private:
    // The run along curve's second rail from from to to (both on it) the
    // shorter way; its start is pushed off a last stitch lying beside the
    // rail.
    void FahreEntlangSchiene(const CCurveElement& curve, const CSplinePos& from,
                             const CSplinePos& to);
    // The curves travels look curves up in: the area list's, else m_Kurven.
    const CCurveList& ReiseKurven(const CAreaList& areas) const;

public:
    // ---- Contour underlay path (outline/ContourUnderlay.cpp) ----
    // The contour underlay of a block: a running line along the underlay
    // rails (m_RunAbst + underlay swing 1 inside the edge, swung by underlay
    // swing 1) once round start's curve, with a detour straight to every
    // hole and round it (a hole hangs off the curve nearest its straight
    // link, SucheLochAnbindung), at "RunMax" stitches of at least "RunMin".
    // A start stitch leads to start (pushed forward on the second rail to
    // the minimal stitch length from the last stitch) unless the last
    // stitch lies within kStartStichAbstand. Rebuilds the curves' underlay
    // rails; the section-record word is 1 while it runs and 0 afterwards.
    // Holes are curves of odd kind with a non-negative 16-bit number; start's
    // curve hangs off the first curve when it is not it. Nothing is
    // stitched when start names no curve. 1.
    int32_t AddKonturUnterleger(CCurveList& curves, const CCurvePosition& start);
    // A last stitch this near the start point is the start stitch already
    // (AddStich would pass over it too).
    static constexpr double kStartStichAbstand = 1.0;
    // Where hole hangs off: the point W of the first curve's first rail
    // nearest the hole (nearest to centre, then to the hole's point S
    // nearest that), or the nearest place where the piece S-W meets the
    // second rail of another curve (islands and the first curve left out)
    // unless that curve hangs off the hole itself, directly or through other
    // holes. The place goes, tagged with the hole's number, into that
    // curve's branch list (branches[its number], created when missing,
    // kept ordered along the curve; a place equal to the last is not
    // stored); the hole's point nearest W becomes holeStarts[hole number -
    // 1], tagged with it.
    static void SucheLochAnbindung(const CCurveList& curves, const CCurveElement& hole,
                                   CSPArrayPtrArray& branches, CSPArray& holeStarts,
                                   const CFloatVect& centre);
    // The boxes of the curves' second rails in list order, made once for the
    // links of all holes of a block: a link is cut only with the rails whose
    // box it can reach (outline/ContourUnderlay.cpp).
    class SchienenHuellen;
    // The same with the boxes of curves already made; the same result.
    static void SucheLochAnbindung(const CCurveList& curves, const CCurveElement& hole,
                                   CSPArrayPtrArray& branches, CSPArray& holeStarts,
                                   const CFloatVect& centre, const SchienenHuellen& hulls);
    // The length-weighted mean of the midpoints of curve's first-rail
    // segments: the reference point a hole's link is searched from.
    static CFloatVect KonturMitte(const CCurveElement& curve);

    // ---- Fill areas ----
    // The areas of the region being filled; built per region, emptied with it.
    CAreaList m_Bereiche;

    // ---- Sections from the scan rows (outline/Sections.cpp) ----
    // Row indices are positions in the row list; ranks count a contour's
    // crossings along one row from 1. Contour numbers compare as 16-bit
    // values, so a crossing with the ignore bit set matches only that value.

    // Whether a pair (a, b) of one row and a pair (c, d) of the next follow
    // each other along their contours: b = a + 1 and c = d + 1, or a = b and
    // c = d, all as 16-bit values.
    // Inline: the area building asks it for every pair of every row.
    static bool IstFortsetzung(int32_t a, int32_t b, int32_t c, int32_t d) {
        const auto w = [](int32_t v) { return uint16_t(v); };
        return (w(b) == uint16_t(w(a) + 1) && w(c) == uint16_t(w(d) + 1)) ||
               (w(a) == w(b) && w(c) == w(d));
    }
    // The crossing of rank rank of contour in row; null when the row has
    // fewer crossings of it.
    static CHashElement* NteKreuzung(const CHashZeile& row, int rank, int contour);
    // The crossing of contour numbered number (m_nWert) in the rows at
    // indices rowIndex - 1 to rowIndex + 1 that exist, searched in that
    // order; rowIndex becomes its row's index and rank its rank. Null, both
    // unchanged, when none of those rows holds it.
    static CHashElement* FindeKreuzung(const CHashList& rows, int& rowIndex, int contour,
                                       int number, int& rank);

    // ---- The start contour of a block (outline/StartContourCheck.cpp) ----
    // MarkiereStartRing on the group of curve (GetKurvenGruppe).
    bool PruefeStartKontur(CAreaList& areas, const CCurveElement& curve);
    // Clears the areas' direction bits, walks the start ring of the group's
    // fill curve (the group's head): along the contour of the fill curve's
    // start area at its start corner (CAreaList::LaufeUmStartKontur), then
    // checks the rings of the group's other curves (CheckContourRings).
    // False for an empty group or when a ring does not close.
    static bool MarkiereStartRing(CAreaList& areas, const CTypedObList<CCurveElement>& group);

    // ---- Finishing at the end point (outline/EndTravel.cpp) ----
    // Places the ring's current row (CFlaechenParameter::PlaceZeilenStiche),
    // then offers it to MerkeNaechsteZeile. 1.
    int32_t PlaceZeilenStiche(CRasterZeilenRing& ring) override;
    // Keeps the link the row just placed leaves for the next (m_Verbindung)
    // in m_BesteZeile when it passes nearer the end position of the row's
    // contour than the link kept so far; the first of equally near links
    // stays. Nothing while an underlay course runs, for a row without scan
    // row or contour (its start contour position's tag), a contour without
    // end position, or a link of fewer than two points.
    void MerkeNaechsteZeile(const CRasterZeile& row);
    // The end point MerkeNaechsteZeile measured last: of curve's first rail
    // rail at end. The rows of a block share it, so it is measured again only
    // when one of the three differs or a block starts (no row kept yet).
    struct CZeilenEndPunkt {
        const CCurveElement* m_pKurve = nullptr;  // null: none measured
        const CSpline* m_pSchiene = nullptr;
        CSplinePos m_Ende;
        CFloatVect m_Punkt;
    };
    CZeilenEndPunkt m_ZeilenEndPunkt;
    // Whether the polyline runs from a towards b: the segment nearest to a
    // comes before the one nearest to b, or on one segment a's foot lies
    // before b's. False for fewer than two points.
    static bool PruefeLaufrichtung(const CSFloatVectArray& line, const CFloatVect& a,
                                   const CFloatVect& b);

    // ---- Preparing the fill areas (outline/Sections.cpp, outline/SectionChecks.cpp,
    //      outline/SectionBuilding.cpp, outline/SectionLinks.cpp) ----
    // Builds the fill areas of rows into areas (emptied first) once the rows
    // hold their numbered crossings and their start and entry crossings:
    // links the separate fill curves into one stitch run
    // (VerbindeFuellKurven), checks the crossings (PruefeKreuzungen), builds
    // the areas (BildeAbschnitte), links their corners along the contours
    // (VerketteBereiche), ties the contour links and the blocks to them
    // (VerknuepfeAbschnitte) and sets their side kinds. False when a step
    // fails: with its status (-16, -10, -1, -12, -2), or without a new
    // status when no area holds the entry or the start crossing.
    bool BereiteAbschnitteVor(CHashList& rows, CAreaList& areas);
    // PruefeLagekruemmung, then PruefeKonturfolge.
    bool PruefeKreuzungen(CHashList& rows);
    // With exactly one stitch-direction line that is not a straight line of
    // two points (the rows are bent along it): false with status -16 when
    // the next row lies on both sides of a row's crossings of one contour,
    // so that the rows fold back over themselves.
    bool PruefeLagekruemmung(const CHashList& rows);
    // Follows the crossing numbers of every crossed contour from the row where
    // it starts: consecutive numbers must step to a neighbouring row or rank
    // the way the contour runs (a change of rank and a change of row of
    // different parity). A crossing that runs against the contour is
    // repaired once, by exchanging its number with a not yet followed
    // crossing beside it; false with status -10 (error contour: the contour's
    // number, error point: the offending crossing's segment in the caller's
    // point order, 0 when the number is missing) when that does not help.
    bool PruefeKonturfolge(CHashList& rows);
    // Cuts the rows into areas, appended to areas: consecutive rows whose
    // counted crossings pair up the same way and follow each other along
    // their contours extend the same areas; the entry row and the row after
    // it, rows with linked crossings and changes of the crossing count start
    // new ones. Areas that continue each other across a contour's last
    // number are merged; the areas are numbered in list order, get their row
    // counts, ordinal copies and corner positions. The area holding the entry
    // crossing is the start area. 1 on success; 0 with status -1 (an odd
    // number of counted crossings in a row) or -12 (a counted crossing
    // without a number), or without a status when no start area results.
    int BildeAbschnitte(CHashList& rows, CAreaList& areas);
    // Whether the areas must start afresh at current (1) or may go on from
    // previous (0): the counted crossings of both rows, taken pair by pair,
    // must carry no link and follow each other along their contours
    // (IstFortsetzung of the left numbers and of the right numbers), unless
    // one of them is marked. A pair whose two contours crossed over between
    // the rows has its two crossings of current exchanged (CHashElement::
    // Tausche) first. The two lists must be equally long.
    static int ZeilenPassen(std::vector<CHashElement*>& current,
                            const std::vector<CHashElement*>& previous);
    // Every area's four corner positions (CAreaElement::m_CurvePos): its
    // travel positions m_RunAbst inside the contour at the ends of its first
    // (corners 0, 1) and last (corners 3, 2) row, SucheReiseKonturPos; the
    // corner's own crossing position where the rail misses the span. The
    // tags carry the contour numbers. The searches along straight rows are
    // left pending in the corners' queries (CAreaElement::m_RailQuery) and
    // made when a position is first read (GetCornerRailPos).
    void BerechneAbschnittEcken(CAreaList& areas) const;
    // Ties the areas to the crossing links and the blocks. The area holding a
    // crossing O whose first link reaches a crossing N on the next fill curve
    // records at O's corner the run to N (CAreaElement::m_Runs). Every curve
    // then records its block: the area and corner where its stitching ends
    // (the entry crossing for the block of the entry crossing, the arriving
    // crossing N for a block reached through a link), that row, the rows of
    // the block's areas, and where the block loop goes on afterwards (back
    // to O; none for the entry crossing's block); the curves of the entry
    // crossing's block record the entry position as their end position.
    // False when no area holds the rows' start crossing.
    bool VerknuepfeAbschnitte(const CHashList& rows, CAreaList& areas);
    // The area whose side runs through crossing, and the corner on that side
    // at its first row (0 or 1) or, when crossing lies on its last row only,
    // at its last row (3 or 2). Null, corner -1, when no area holds it.
    static CAreaElement* FindeBereichMitKreuzung(const CAreaList& areas, const CHashList& rows,
                                                 const CHashElement* crossing, int& corner);

private:
    // The steps of BildeAbschnitte.
    struct AbschnittBau;
    // The crossings of row that bound areas, through counter.
    static void SammleGezaehlteKreuzungen(const CHashZeile& row, CKreuzungsZaehler& counter,
                                          std::vector<CHashElement*>& out);
    // Merges every area without a start or exclusion mark with the later
    // areas that continue it across its contours' last numbers.
    void VerschmelzeAbschnitte(CAreaList& areas);
    // The linked crossings of the rows and the rows of the entry and start
    // crossings (VerknuepfeAbschnitte).
    struct AbschnittVerweise;
    // The block data of every curve (VerknuepfeAbschnitte).
    void SetzeBlockDaten(const CHashList& rows, const CAreaList& areas,
                         const AbschnittVerweise& verweise);

public:
    // ---- Connections along the contour between area visits (outline/ContourConnections.cpp) ----
    // Where a travel along the contour leaves (exit) or enters an area at corner (its row
    // number row): on the travel rail of the corner's contour, the place nearest along the
    // rail to the corner among those where the rail comes locally nearest to h (the current
    // stitch on exit, else the corner's crossing point); the row-based travel position
    // (SucheReiseKonturPos) instead when that place lies on no side of the area
    // (CAreaList::IstPosAnBereichsSeite). With travel, the way from h to that place (on
    // exit) or back (on entry) is stitched as a straight run, or along the area's row
    // (CAreaList::TravelTo) where it would cross a curved row. travelPos receives the place
    // (segment -1 when the contour has no curve); out and the result are its point (the
    // corner's crossing point without a curve).
    CFloatVect GetEckReisePunkt(CFloatVect& out, bool exit, CAreaElement& area, int corner,
                                int row, const CCurveList& curves, CAreaList& areas,
                                bool travel, CSplinePos& travelPos);
    // Whether the straight way from p to h, when longer than
    // kReiseOhneZeilenTest run distances, truly crosses the row curve of row
    // (the step onto the rail would cut through rows): a crossing within the
    // way that is not within kNaheAmZiel of h. False on a straight row.
    bool KreuztZeilenKurve(const CFloatVect& p, const CFloatVect& h, int row,
                           const CAreaList& areas) const;
    static constexpr double kReiseOhneZeilenTest = 3.0;
    static constexpr double kNaheAmZiel = 1.0;
    // How far the row curve must leave the way on both sides of a hit to
    // count as crossing it.
    static constexpr double kKreuzungsToleranz = 0.1;
    // IntersectLine's mode for the hits between the way's two ends.
    static constexpr int kNurBisEnde = 1;
    // Moves pos (t, segment) by distance along curve, forward for direction 1, else backward,
    // segment by segment over the closed curve's seam (segments 0 to lastSegment). The walk
    // goes round the curve once at most: where the distance is not used up after a whole
    // turn (a curve of segments without length) it stops at the end of the segment it
    // started on (forward) or at its start (backward). Nothing for a position outside
    // segments 0 to lastSegment.
    static void VerschiebeKurvenPos(const CSpline& curve, int direction, int lastSegment,
                                    int distance, CSplinePos& pos);
    // The travel from exitArea's corner exitCorner (row exitRow, contour position exitPos)
    // to entryArea's corner entryCorner (entryPos), both on one contour curve of curves: a
    // short step into the entry area when the corners' travel places lie within
    // max("RunMin", minimal stitch length) along the travel rail, else a run along the rail
    // pushed away from the stitches at its ends; then a stitch at the entry corner. While an
    // underlay course runs (section-record word) the travel is one run pushed away from the
    // exit corner. The result of the last AddStich, or of that run; 0 when exitArea,
    // entryArea or the contour's curve is missing.
    int32_t VerbindeUeberKontur(const CSplinePos& exitPos, const CSplinePos& entryPos,
                                CAreaElement* exitArea, int exitCorner, CAreaElement* entryArea,
                                int entryCorner, int exitRow, CCurveList& curves,
                                CAreaList& areas);
    // The direction of a run along travelRail from from to to, starting from direction: it
    // turns round when the run would cover more than kUmwegAnteil of the rail while the way
    // in that direction between the corners, contourFrom to contourTo on contour, is shorter
    // than kKurzwegAnteil of the contour (the travel places lie the other way round than
    // their corners). way receives the run's length along travelRail.
    static int16_t WaehleLaufRichtung(const CSpline& contour, const CSpline& travelRail,
                                      const CSplinePos& contourFrom, const CSplinePos& contourTo,
                                      const CSplinePos& from, const CSplinePos& to,
                                      int16_t direction, double& way);
    static constexpr double kUmwegAnteil = 0.8;
    static constexpr double kKurzwegAnteil = 0.2;
    // The values a connection decides with when the record leaves them 0.
    static constexpr double kErsatzRunAbst = 3.0;
    static constexpr double kErsatzRunMax = 20.0;
    static constexpr double kErsatzRunMin = 5.0;
    // Farther than this many run distances, the way from the stitch to the travel rail is
    // checked for crossing a curved row.
    static constexpr double kEckWegFaktor = 3.0;
    // A crossing this near the stitch is where the way starts, not a crossing.
    static constexpr double kEckWegNahbereich = 1.0;
    // A row curve that passes this far to the other side of the way crosses it.
    static constexpr double kEckWegKreuzungsToleranz = 0.5;
    // A local minimum of the distance to the rail counts once the distance rises this much.
    static constexpr double kNahpositionenFaktor = 1.1;
    // The step into the entry area starts this far inside from the corner, off its contour.
    static constexpr double kInnenStart = 0.5;
    // The step into the entry area is pulled back from the contours at most this often.
    static constexpr int kMaxInnenRunden = 10;

private:
    // The working state of VerbindeUeberKontur.
    struct KonturVerbindung;
    bool BeginneVerbindung(KonturVerbindung& v, CCurveList& curves, CAreaList& areas) const;
    // Beside a side neighbour close along the contour the fill steps over to it first.
    void HuepfeZumSeitenNachbarn(KonturVerbindung& v);
    // A gradient border may forbid the travel at the exit.
    bool ReiseAmAusgangErlaubt(const KonturVerbindung& v) const;
    // The travel places of both corners on the rail, with the rails' offsets there.
    void SucheReisePunkte(KonturVerbindung& v, bool travel);
    // Corners close along the rail: one stitch inside the entry area.
    void StichInsEintrittsgebiet(const KonturVerbindung& v);
    // Corners far apart: a run along the travel rail.
    void LaufEntlangSchiene(KonturVerbindung& v);

public:
    // ---- The block loop, block filling, underlays and the end travel (blocks/) ----
    // The hook the colour-gradient fill installs: context, start (1 for the
    // start call), the byte the head copies to m_StartByte, the area list, the
    // parameter, a point, two values and the fill direction. Its result
    // counts only for block calls: false skips that block's stitches.
    using FuellBlockHook = bool (*)(void* context, uint8_t start, uint8_t flag, CAreaList* areas,
                                    COutlineParameter* parameter, CFloatVect point, int32_t a,
                                    int32_t b, CFloatVect direction);
    // Turns the rows into stitches, block by block (blocks/BlockLoop.cpp):
    // builds the areas (BereiteAbschnitteVor, whose failure gives 0 with its
    // status), calls the hook's start call, prepares the gradient borders,
    // and then, from the rows' start position on, per block: the start
    // search, the start ring check (-3 and 0 when it fails), the section
    // values, the underlays, FuelleBlock; the next block starts where the
    // start curve says. 1 when every block was filled. band is the gradient
    // band's travel record, which only the colour gradient passes: with it
    // only the band's contour run is made (FahreVerlaufsWeg), 1 when it was
    // made, and no block is filled. The loop runs
    // at most kWalkStepsPerArea x the area count + 1 blocks.
    int32_t FuelleFlaechen(CHashList& rows, void* hookContext, FuellBlockHook hook,
                           const VerlaufsBandRecord* band);
    // From p, follows the contour links (FahreZurNaechstenEcke, which
    // stitches the travel) from group to group until no linked corner is
    // left; then from a hole over to its fill curve (FahreZurHauptkurve).
    // q gets the block's start position (tag = its contour); p itself when
    // nothing is found. At most kWalkStepsPerArea x the area count links are
    // followed.
    void SucheStartBereich(CAreaList& areas, CSplinePos p, CSplinePos& q);
    // The underlays of a block as the underlay bits ask: contour underlay
    // (bit 0x08), the crossed area underlays at the underlay angle and + 90
    // (bit 0x04), the area underlay at the angle, + 45 after bit 0x04 (bit
    // 0x02), the contour underlay again (bit 0x01).
    void AddUnterleger(CCurvePosition position);
    // The hook's start call, when hook and context are given and the head's
    // start byte is 0.
    void MeldeStart(void* hookContext, FuellBlockHook hook, CAreaList& areas);
    // The gradient band's borders; nothing without border records, which
    // only the colour gradient loads.
    void BearbeiteVerlaufsRaender(CAreaList& areas);
    // Underlay bits of the block loop.
    static constexpr uint16_t kUnterlegerKonturVorher = 0x08;
    static constexpr uint16_t kUnterlegerKreuz = 0x04;
    static constexpr uint16_t kUnterlegerFlaeche = 0x02;
    static constexpr uint16_t kUnterlegerKonturNachher = 0x01;

    // Stitches one block (blocks/BlockFilling.cpp): the first area and the
    // travel to it, the fill directions, the visits with the connections
    // between them and their overlap runs, then the travel to the end point
    // (without macro) or a contour run towards it (with macro, unless macro
    // flag 0x08). Nothing for an underlay-only fill outside an underlay
    // course, without a first area, without visits or when the hook declines.
    void FuelleBlock(CAreaList& areas, CCurveList& curves, CCurvePosition* position,
                     void* hookContext, FuellBlockHook hook);
    // The area the block begins with: of the areas with a corner on
    // position's curve, the one whose first or last row lies farthest from
    // the curve's start row (the head without any). Travels from position
    // to its start corner along the travel rail (or along its row), then
    // places the first stitch there; kind 0x800 and no travel in jump mode;
    // neither with a macro, no first stitch in an underlay course. first is
    // null when position's curve has no area corner.
    void WaehleErstenBereich(CAreaList& areas, CCurveList& curves, const CCurvePosition& position,
                             bool hasMacro, CAreaElement*& first);
    // The connection from visit previous to visit next: the join across a
    // narrow gap beside previous's area, then, when next does not follow on
    // directly, the travel along the contour to next's start corner (a jump
    // stitch of kind 0x800 in jump mode). True when a connection was
    // stitched; false for the first visit or one without connection.
    uint8_t VerbindeBereiche(CAreaVisit* previous, CAreaVisit& next, CAreaList& areas,
                             CCurveList& curves, CRasterZeilenRing& ring);
    // Macro flags the block filling reads.
    static constexpr uint8_t kMakroOhneReise = 0x08;
    static constexpr uint8_t kMakroReiseUeberKontur = 0x04;
    // A start within this along the contour needs no travel; a macro block
    // nearer than this to its end point needs no run.
    static constexpr double kReiseSchwelle = 5.0;
    // The stitch kind of a jump (underlay bit 0x80).
    static constexpr int32_t kSprungStich = 0x800;

    // Travels from the current point to the end point of contour n's end
    // position (blocks/EndPointTravel.cpp): along the row link that passed
    // nearest it (m_BesteZeile), trimmed to the part between the two, or
    // with the start at the start point along area last's row reference.
    // Nothing without end position, without remembered link, or when the
    // end point lies before or beyond the link.
    void FahreZumEndpunkt(uint16_t n, int32_t reference, CAreaList& areas, CAreaElement* last);
    // The segment (i, i + 1) of line nearest to p, its distance in
    // *distance; the first of equally near ones. Only segments nearer than
    // below count: -1 and below when there is none (or fewer than 2 points).
    static int NaechstesSegment(const CSFloatVectArray& line, const CFloatVect& p,
                                double* distance, double below = kFarAway);

    // One area underlay course under the block that starts at position
    // (blocks/AreaUnderlay.cpp): the block's fill curve and its holes,
    // copied and inset by underlay area value 2, cut by straight rows at
    // angle degrees to the direction lines' mean direction, row step from the
    // underlay density, stitched by FuelleBlock with the underlay's row
    // settings. rows and areas are emptied first and keep the course's rows
    // and areas. Every setting it changes is restored on every exit, but
    // direction lines of fewer than two points stay dropped; the
    // section-record word is 0 afterwards. 1 when the course was stitched; 0 when position's
    // curve is no fill curve, or the rows, the crossing check or the areas
    // fail (with their status), or no start area or start ring results.
    int32_t FuelleUnterlegerFlaeche(CHashList& rows, CAreaList& areas, CCurvePosition position,
                                    int32_t angle);
    // The underlay direction at angle 0 without direction lines.
    static constexpr double kUnterlegerRichtungsLaenge = 100.0;

private:
    // The working state of FuelleUnterlegerFlaeche, which restores the
    // settings on every exit.
    struct UnterlegerFlaeche;
    // The steps of FuelleFlaechen and FuelleBlock.
    void SetzeAbschnittWerte(CAreaList& areas, const CCurveElement& start) const;
    void FahreZumMakroEnde(CCurveList& curves, const CCurvePosition& position, uint32_t contour);
    // Whether the last stitch lies within the longest sewn step (stitch
    // length, run maximum, run distance) of the point at pos on its curve's
    // first rail; true without a curve or a stitch to compare.
    bool NadelBeiKonturPos(const CCurveList& curves, const CSplinePos& pos) const;
    bool ErreicheEckeDurchZeile(CAreaList& areas, const CCurveElement& curve, const CSplinePos& p,
                                CAreaElement& first, int corner, const CFloatVect& w);

public:
    // ---- Outline fill driver (exports/OutlineDriver.cpp), macro rows and motifs (macrofill/) ----
    // The whole fill of the loaded record into out (flags: the masked flag
    // word of the exports): contours, checks, nesting, rows (macro rows for a
    // macro fill with straight rows), inset curves, template set-up, row
    // shift, start and entry crossings, then FuelleFlaechen with hook and
    // band. 1 with out holding exactly the stitches; 0 with the status of the
    // failing step and out untouched. An outer contour of at most 2 points
    // gives one straight row from its first point ((0, 0) without one) to
    // the end point. With a section list the contour points are all kept and
    // the sections' contour positions end in the caller's directions, also
    // after a failure.
    int32_t Berechnen(CSFloatVectArray& out, int flags, void* hookContext, FuellBlockHook hook,
                      const VerlaufsBandRecord* band);
    // The density of stitch-direction line n counted from 1 (n <= 0: the
    // first), with GetDichte's guards: n clamped to the lines there are, at
    // least 1, 500 without densities.
    int32_t GetLagelinienDichte(int32_t n) const;
    // The offset along the row between neighbouring rows that lines their
    // needle points up at angle degrees: 0 for 0 and 90, else -(density /
    // tan(angle)) x 0.005.
    static float ZeilenVerschiebungFuer(double density, uint16_t angle);

    // The scan rows of a macro fill (macrofill/MakroZeilen.cpp): straight
    // rows at the fill direction whose ends are pulled in until the macro's
    // whole height stays inside (edge lines at the macro's upper and lower
    // edge, at most kMaxMakroRand row steps away), widened or narrowed by the
    // macro's horizontal overhang, with reference points on the grid of the
    // macro spacing and row numbers on the outer contour's grid. Numbers the
    // crossings. 1 when built; 0 with -7 when the row step is not positive or
    // the outer contour has no first row.
    int BildeMakroZeilen(CHashList& rows, CCurveList& curves);
    static constexpr double kMaxMakroRand = 0.98;

    // The macro motifs of the ring's row just taken (macrofill/MakroMotive.cpp):
    // repeated every macro distance along the row, scaled, turned to the row,
    // mirrored on rows of odd parity unless macro flag bit 0; whole, clipped
    // at the contours or skipped by where the motif's box lies; the cut
    // points joined along the contour.
    void PlaceMakroZeile(CFloatArray& positions, CRasterZeilenRing& ring) override;
    // Where the motif grid starts on the row: the first anchor at or after
    // the row start p0 (curved rows in their own direction).
    double CalcMakroStart(const CRasterZeile& row, const CFloatArray& positions, double shift) const;
    // Placement code of a motif box (four corners on the row): bit 1 when an
    // edge of the box crosses a contour, bit 0 when the doubled test line
    // through the box crosses the contours an even number of times.
    int TestMakroLage(const CFloatVect corners[4]) const;
    // The curve of the row beside a curved row (number - 1, else number + 1)
    // in the fill's row list; null when the row is not in that list (an
    // underlay's rows) or has no such neighbour with a curve.
    const CSpline* MakroNachbarKurve(const CRasterZeile& row) const;
    // The motif height factor on a curved row: the mean distance of the two
    // motif reference points r1, r2 (placed on the row at full height) from
    // the neighbour row's curve, over the row step; 1 without a step.
    double MakroHoehenFaktor(const CSpline& neighbour, const CFloatVect& r1,
                             const CFloatVect& r2) const;
    // Bits of m_MakroFlags.
    static constexpr uint8_t kMakroNieSpiegeln = 0x01;
    static constexpr uint8_t kMakroRueckwaerts = 0x02;
    static constexpr uint8_t kMakroGanzOderNicht = 0x04;
    static constexpr uint8_t kMakroOhneKonturLauf = 0x08;
    static constexpr uint8_t kMakroHoeheNachAbstand = 0x10;
    // Motif points with this kind bit have their kind bits 5-9 moved down.
    static constexpr uint16_t kMakroArtVerschoben = 0x0400;
    // Contour runs between cut points when the record's run lengths are 0.
    static constexpr int16_t kMakroRunMax = 20;
    static constexpr int16_t kMakroRunMin = 5;
    // Anchors up to this far beyond the row end are still tried.
    static constexpr double kMakroUeberstand = 100.0;
    // The last cut where a clipped motif left the fill side: contour
    // position and curve number (-1: none).
    CSplinePos m_MakroSchnitt{0.0, -1, -1};
    int16_t m_MakroSchnittKurve = -1;

private:
    // The steps of Berechnen.
    int32_t BerechneEineZeile(CSFloatVectArray& out);
    bool BerechneFlaeche(CHashList& rows, int flags, void* hookContext, FuellBlockHook hook,
                         const VerlaufsBandRecord* band);
    // The working state of BildeMakroZeilen and PlaceMakroZeile.
    struct MakroZeilenBau;
    struct MakroMotiv;
    void PlaceMakroMotiv(MakroMotiv& motiv, double anchor, bool clipped);
    void VerbindeMakroSchnitt(int16_t curveNr, const CSplinePos& entry);
public:
    // ---- Gradient band borders (gradient/) ----
    // m_VerlaufsRaender holds CVerlaufsRand records only.
    // Loading (gradient/BorderRecordsLoad.cpp). A contour number of the
    // caller (0 outer, 1..S secondary, S+1..S+H holes) in the curve
    // numbering (0 outer, 1..H holes, H+1..H+S secondary); -1 stays -1. Any
    // other number sets error and comes back unchanged.
    int32_t MapKonturNr(int32_t number, bool& error) const;
    // Replaces the border records by those of the gradient records, in list
    // order; a piece kind other than 0, 1, 2 becomes 0. One unmappable
    // contour number drops all of them.
    void LoadVerlaufsRaender(const CTypedObList<VerlaufsRandRecord>& records);
    void DeleteVerlaufsRaender();
    // The border record at pos, pos moved on; null for another object.
    CVerlaufsRand* GetNextVerlaufsRand(POSITION& pos) const;
    // The curve with that number, never another one.
    CCurveElement* FindeKurveGenau(int32_t nr) const;

    // Band entry points (gradient/BandEntryPoints.cpp). Loads the band's
    // struct and prepares its contour curves and travel rails; false with
    // the status of the failing step (-100 when loading fails).
    bool BereiteVerlaufsBandVor(Outlinestruct& record, CSFloatVectArray& output);
    // A run along contour nr's second rail from from to to (first-rail
    // positions in the caller's point order) in direction k, the two points
    // kept clear of when their flags are set. False without that curve.
    bool FahreVerlaufsKontur(int32_t nr, CSplinePos from, CSplinePos to, int32_t k,
                             const CFloatVect& first, uint8_t firstFlag, const CFloatVect& second,
                             uint8_t secondFlag);
    // The straight travel between two contour positions (caller's point
    // order) that runs along the contours it would cross.
    bool FahreZwischenVerlaufsKonturen(int32_t nr1, CSplinePos pos1, int32_t nr2,
                                       CSplinePos pos2, int32_t valueA, int32_t valueB);
    bool FahreVerlaufsWeg(const VerlaufsBandRecord& band);
    // A first-rail position in the caller's point order, mirrored onto a
    // reversed curve's own order.
    static CSplinePos InKurvenSinn(const CCurveElement& curve, const CSplinePos& pos);

    // Border preparation (gradient/BorderPreparation.cpp): checks the border
    // records against the curves, initialises their spans and pieces, cuts
    // the pieces at the contours, decides the travel-span flags and builds
    // the row-following borders. Nothing unless m_StartAmStartpunkt is set.
    void BereiteVerlaufsRaenderVor(CHashList& rows);
    bool IstEinzigerGanzerRand() const;
    // A tolerance of the border records: a piece ends this near its span.
    static constexpr double kRandSpanToleranz = 1.0;
    // Curves cut each other within this.
    static constexpr double kRandSchnittToleranz = 2.0;
    // The row-following borders of the kind-1 pieces of an active record
    // without contour pieces (gradient/RowBorders.cpp); active holds the
    // values of the active records.
    void BaueZeilenRaender(CVerlaufsRand& rand, CHashList& rows, const CIntArray& active);
    // One piece's border along the row marks, stored with its cuts at the
    // contours when it is sound; otherwise the piece keeps its positions.
    void BaueZeilenRand(CVerlaufsRand& rand, CVerlaufsRandStueck& piece, CHashList& rows,
                        const CIntArray& active);

    // Border sides (gradient/BorderSides.cpp): for every border record the
    // chain of area sides along its stretch of contour, with their contour
    // positions. Nothing without border records.
    void OrdneVerlaufsRaender(CAreaList& areas);

    // ---- Travel inside a gradient band (gradient/BandTravel.cpp, gradient/RouteSearch.cpp) ----
    // The values every run of one travel passes on unchanged.
    struct ReiseWerte {
        int16_t maxLength = 0;
        int16_t minLength = 0;
        int16_t zigzagWidth = 0;
        CSFloatVectArray* output = nullptr;
    };
    // A plain fill, a raster-line request or an underlay travels along the
    // curve (the base run, travelStart dropped); a gradient band's travel
    // goes round the stretches of other bands (AddVerlaufsKonturStiche).
    void AddKonturStiche(CSpline* curve, int16_t fromSegment, int16_t toSegment, double fromT,
                         double toT, int16_t direction, int16_t maxLength, int16_t minLength,
                         int16_t zigzagWidth, CSFloatVectArray* output,
                         const CSplinePos* travelStart) override;
    // The travel of a gradient band along curve from from to to: through the
    // border records it meets (the start and end record by route search,
    // those in between along their border pieces), else along the curve,
    // with a straight step to from first when the last stitch lies farther
    // than "RunMax" from it on a record's stretch. travelStart is handed to
    // the route search of the start record.
    void AddVerlaufsKonturStiche(CSpline* curve, int16_t fromSegment, int16_t toSegment,
                                 double fromT, double toT, int16_t direction, int16_t maxLength,
                                 int16_t minLength, int16_t zigzagWidth, CSFloatVectArray* output,
                                 const CSplinePos* travelStart);
    // Stitches the pieces of route in order; border-piece runs along rand's
    // pieces. A row piece whose row or area is gone runs straight to its
    // second point.
    void AddWegStiche(const CWegListe& route, const CVerlaufsRand& rand, const ReiseWerte& values);
    // Runs along pieces from first (from) to last (to), from the head when
    // forward, else from the tail; a null first (last) piece is the list's
    // end with its travel position. Nothing for an empty list.
    void AddRandStiche(const CTypedObList<CVerlaufsRandStueck>& pieces, bool forward,
                       const CVerlaufsRandStueck* first, CSplinePos from,
                       const CVerlaufsRandStueck* last, CSplinePos to, const ReiseWerte& values);
    // A route from contour position p (travel rail of rand's curve) in
    // direction k to rand along its chain of sides; out is emptied first.
    // When the first pass runs through the record's end, a pass the other
    // way replaces it if it finds one. False, out empty, when none is found.
    bool SucheWeg(const CSplinePos& p, int16_t k, const CVerlaufsRand& rand,
                  const CSplinePos* hint, CWegListe& out);
    // One pass of SucheWeg on curve (rand's contour); throughEnd, when given,
    // tells whether the route runs through the record's end.
    bool SucheWegSchritt(const CSplinePos& p, int16_t k, bool forward, uint8_t pass,
                         const CVerlaufsRand& rand, CCurveElement* curve, const CSplinePos* hint,
                         CWegListe& out, uint8_t* throughEnd);
    // A run to the end record's entry longer than this share of the contour
    // is dropped: the route from the end record is stitched directly.
    static constexpr double kLangerEndLauf = 0.9;
    // Set while a band's travel runs: the runs it makes itself (straight
    // steps, row travels) take the base run, so that a travel never starts
    // another.
    uint8_t m_bVerlaufsReise = 0;
    // The base run between two positions with the travel's values.
    void BasisReise(CSpline* curve, const CSplinePos& from, const CSplinePos& to,
                    int16_t direction, const ReiseWerte& values);
};
