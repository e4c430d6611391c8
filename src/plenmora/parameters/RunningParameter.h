#pragma once
// The parameter object of the running-stitch calculation: the stitch values
// plus the running values of the RunningStruct. It reports the run-time class
// of the stitch parameter.

#include <cstdint>

#include "geometry/ObjectLists.h"
#include "geometry/SFloatVectArray.h"
#include "plenmora/parameters/StichParameter.h"

struct RunningStruct;
class CNetzArray;
class CNetzPunkt;
class CSplineList;
// Stitch emission and running macro:
class CNetzPunktArray;
class CSPArray;
class CSpline;
class CSplinePos;
struct DurchgangsWerte;
// Contour underlay path:
class CCurveList;
class CCurvePosition;
class CSPArrayPtrArray;

// The largest coordinate, in design units, that the running calculation takes
// in its curves, end point, macro figure, macro length and spacing. The
// design program places points within 9,999.9 mm of the design's origin (the
// widest position its status bar shows, "X: -0000.0") and a running object's
// points are relative to its start point, so no line point of a design lies
// farther than twice that from the object's origin. Up to here float
// coordinates still resolve 1/64 unit, far below the shortest stitch.
constexpr double kMaxRunningKoordinate = 200000.0;

// The most points the running calculation writes for one object. The design
// program keeps every stitch of an object three times (the object's 10-byte
// point, the design's 4-byte machine record and the 12-byte absolute record)
// in a 32-bit address space; ten million stitches of one object already take
// 260 MB of it, far beyond any running line a machine sews.
constexpr int kMaxRunningStiche = 10000000;

// BerechneRunning's results: stitches computed, or nothing computed. The
// failure is negative because the design program counts every result from 0
// up as stitched.
constexpr int kRunningBerechnet = 1;
constexpr int kRunningKeineStiche = -1;

// Raised by the stitch writers of the running calculation once its stitches
// pass kMaxRunningStiche; BerechneRunning ends with failure on it.
struct CStichGrenzeErreicht {};

class CRunningParameter : public CStichParameter {
public:
    CRunningParameter() = default;
    // Empties the record's line and deletes the arrays of its further curves:
    // the running calculation consumes them. A parameter that loaded no
    // record (the contour underlay's) touches nothing.
    ~CRunningParameter() override;

    // ---- Loading (RunningParameter.cpp) ----
    // The stitch values, the record's curves (pointed at) and the running
    // values; then the run time's random sequence is seeded from the start
    // point. A negative minimal stitch is taken as 0. A record whose end
    // point, curve points, macro figure, macro length or macro spacing are
    // not finite or lie beyond kMaxRunningKoordinate is loaded as refused:
    // BerechneRunning then computes nothing.
    void Load(RunningStruct& record);
    bool IsAbgelehnt() const { return m_bAbgelehnt; }

    uint16_t GetRunLaenge() const { return m_RunLaenge; }

    // ---- The record's curves ----
    CSFloatVectArray* m_pLinie = nullptr;
    CSFloatVectArrayList* m_pWeitereKurven = nullptr;

    // ---- Running values ----
    uint16_t m_RunLaenge = 40;
    uint16_t m_RunLaengeVerkuerzt = 40;
    uint8_t m_RunStichlaengeIrreg = 0;
    uint8_t m_RunSwingIrreg = 0;
    int16_t m_QuerstichBreite = 0;
    int16_t m_QuerstichWinkel = 0;
    int16_t m_UeberstechFaktor = 0;
    int16_t m_StichRepeat = 1;
    int16_t m_LinienRepeat = 1;  // passes, 1 to 5
    uint8_t m_Bohnenstich = 0;
    int16_t m_BohnenstichBreite = 0;
    int16_t m_RunMakroBreite = 100;
    int16_t m_RunMakroHoehe = 100;
    uint8_t m_RunMakroFlag = 0;
    float m_MakroSkalierung = 0.0f;
    float m_RunMakroAbstand = 0.0f;
    int16_t m_RunOption = 0;
    int16_t m_Swing[5] = {0, 0, 0, 0, 0};       // one per pass
    int16_t m_Shift[5] = {0, 0, 0, 0, 0};       // one per pass, percent
    CSFloatVectArray* m_pMakroKurve = nullptr;  // null without macro
    bool m_bAbgelehnt = false;                  // the record was refused

    // ---- The running network (RunningNetwork.cpp) ----
    // Joins the curves (index 0 the main line) into one network; curves[i]
    // and splines[i] are the same curve. A curve may be lengthened by a
    // straight piece onto the curve it joins, its spline rebuilt. Returns 0
    // for an empty curve list, else 1. The network is emptied first.
    int BuildNetz(CSFloatVectArrayList& curves, CSplineList& splines, CNetzArray& network) const;
    // Inserts a start or end mark (a point without link) into the list of the
    // network that holds its place, snapped onto a connection point within
    // the minimal stitch length.
    void InsertStartEnde(CNetzArray& network, const CSplineList& splines, CNetzPunkt point) const;

    // ---- Stitch emission along a curve (RunningEmission.cpp) ----
    // Appends the stitch points of positions[startIndex] ... the last position
    // to result (kind 0); the point at startIndex is already there. The
    // positions are first shifted back by `shift` (ShiftPositionen; a shift of
    // 0 means 1.0 with the swing turned to the other side); every interior
    // point not marked kStichPosOhneSwing is swung sideways by `swing` (0.1
    // mm; with RunSwingIrreg a random part of it), to the left of the running
    // direction while *swingSide is set and to the right otherwise, the side
    // byte turning after each swung point so that the caller can carry it
    // from piece to piece (a null swingSide starts on the right every call).
    // The last point is moved by endVector and not swung. Unless plain is
    // set, each point gets the bean stitch or the stitch repeat and a cross
    // stitch. endPos and startVector are not used. Returns the number of
    // positions (after the shift) - 2, the start index of a following piece
    // whose positions are appended to the same list; 0 without output when
    // startIndex is not below the last index.
    int32_t EmitStiche(const CSpline& spline, CSPArray& positions, CSFloatVectArray& result,
                       int32_t startIndex, const CSplinePos& endPos, int32_t swing, double shift,
                       const CFloatVect& startVector, const CFloatVect& endVector,
                       uint8_t* swingSide, uint8_t plain) const;
    // EmitStiche under the name the contour runs of the area fills call it by;
    // the result is their carry value for the next stretch.
    int32_t LaufeKurve(const CSpline& spline, CSPArray& positions, CSFloatVectArray& result,
                       int32_t startIndex, const CSplinePos& endPos, int32_t swing, double shift,
                       const CFloatVect& startVector, const CFloatVect& endVector,
                       uint8_t* swingSide, uint8_t plain) const;
    // One stitch to point: plain appends the point alone; otherwise the bean
    // stitch from the last point of result (Bohnenstich) or the point with
    // StichRepeat / 2 returns over the stitch, then the cross stitch along
    // direction.
    void EmitStich(CSFloatVectArray& result, const CFloatVect& point, const CFloatVect& direction,
                   bool plain) const;
    // Appends point + direction scaled by QuerstichBreite and turned by
    // QuerstichWinkel, then point. False, adding nothing, when QuerstichBreite
    // is 0 or direction is (0, 0).
    bool AddQuerstich(CSFloatVectArray& result, const CFloatVect& point,
                      const CFloatVect& direction) const;

    // ---- Running macro (RunningMacro.cpp) ----
    // A macro figure is set, with a macro length above 0 and a width and a
    // height that are not 0.
    bool IsMakroActive() const;
    // Places the macro copies along the entries from..to (either order) of a
    // route list: every run of entries on one curve is covered with copies
    // at the macro spacing, a run against the curve's direction on the
    // reversed curve. isBranch: the list is a side branch (it does not end
    // the line); closed: its first and last entries meet. Returns true.
    bool PlaceMakroSpan(const CNetzPunktArray& list, int from, int to, const CSplineList& splines,
                        CSFloatVectArray& result, bool isBranch, bool closed) const;
    // Stamps one copy of the figure between every two neighbouring positions,
    // turned along the line between their points: a macro shorter than its
    // spacing keeps its own length, otherwise a copy fills the room between
    // its positions; the mirror flag (m_RunMakroFlag) puts the figure on the
    // other side of the line. A stitch leads to the first point of each copy
    // when the last stitch lies more than the minimal stitch length away.
    void StampMakro(const CSpline& spline, CSFloatVectArray& result,
                    const CSPArray& positions) const;

    // ---- Running driver (RunningDriver.cpp) ----
    // The stitches of the loaded object: its curves joined into a network,
    // routed from the start point to the end point and stitched, after a
    // straight run-in from the origin when the line starts away from it. On
    // success (kRunningBerechnet) out holds exactly the new stitches,
    // beginning at the origin. It fails (kRunningKeineStiche) and out keeps
    // its points for a refused record, a main line of fewer than 2 points or
    // one no curve can be built through, a curve of more than
    // CSpline::MaxSegments segments, a network that cannot
    // be routed, a run-in that cannot get along in float coordinates, a line
    // that gives no stitch beyond the origin, more than kMaxRunningStiche
    // stitches, or memory running out. Either way out's spare capacity is
    // released.
    int BerechneRunning(CSFloatVectArray& out);
    // Throws CStichGrenzeErreicht when stitches holds more than
    // kMaxRunningStiche points.
    void PruefeStichGrenze(const CSFloatVectArray& stitches) const;
    // Routes the network (start and end marks inserted) and appends the
    // stitches of the route to stitches, the passes starting from m_Swing
    // and m_Shift (which stay as loaded). 0, with stitches unchanged, when
    // the graph refuses the network (not a tree, or its end out of reach of
    // its start); the graph's exceptions end here.
    int StitchNetz(CNetzArray& network, const CSplineList& splines, CSFloatVectArray& stitches);

    // ---- Stitch placement along the route (RunningPlacement.cpp) ----
    // Stitches route list `index` in its passes (LinienRepeat, each with its
    // swing and shift from werte), entering every branch linked from it out
    // and back on the way. Writes the mirrored swing and shift of a return
    // pass it adds into werte, for this list and the lists walked after it.
    // Links must lead to later lists of the route; others are taken as no
    // link. Returns 1.
    int PlaceRouteList(int index, const CNetzArray& route, const CSplineList& splines,
                       CSFloatVectArray& result, CFloatVect startVector,
                       const CFloatVect& endVector, bool isBranch, DurchgangsWerte& werte);
    // Stitches the entries from..to (either order) of a route list: every
    // pair on one curve that keeps the run's direction becomes a curve piece,
    // a change to another curve farther than the minimal stitch length a jump
    // point (kind 0x0800). The last piece ends moved by endVector.
    bool PlaceRouteSpan(const CNetzPunktArray& list, int from, int to, const CSplineList& splines,
                        CSFloatVectArray& result, int swing, double shift,
                        const CFloatVect& startVector, const CFloatVect& endVector,
                        uint8_t* swingSide, bool plain) const;
    // The running stitches from a to b along the curve (against its
    // direction when b lies before a); nothing when they are less than the
    // minimal stitch length apart. a's point is taken to be in result.
    void StitchCurvePiece(const CSpline& spline, const CSplinePos& a, const CSplinePos& b,
                          CSFloatVectArray& result, int swing, double shift,
                          const CFloatVect& startVector, const CFloatVect& endVector,
                          uint8_t* swingSide, bool plain) const;

    // ---- Contour underlay path (RunningParameter.cpp, contourruns/KonturBaum.cpp) ----
    // The outline fill's contour underlay borrows this engine with a local
    // parameter that loads no record: only the running length and swing
    // entry 0 are set.
    //
    // Sets the running length; 1 when it changed, else 0.
    int SetRunLaenge(uint16_t length);
    // Stores swing and shift as entry i (0 to 4) and raises the entry count
    // (m_LinienRepeat, the passes) to i + 1 when it is lower; 1 when anything
    // changed, else 0. An entry outside 0 to 4 changes nothing.
    int SetSwingShift(int i, int16_t swing, int16_t shift);
    // The pair of entry i; (0, 0) when i is negative or not below the entry
    // count.
    void GetSwingShift(int i, int16_t& swing, int16_t& shift) const;
    // Appends the points from a to b in n = trunc(|b - a| / maxLength) + 1
    // equal steps, kind 0: never a itself, b only with withEnd. A maximum
    // below 1 counts as 1.
    static void TeileStrecke(CSFloatVectArray& out, const CFloatVect& a, const CFloatVect& b,
                             int maxLength, bool withEnd);
    // Walks the underlay rail (third spline) of start's curve once round from
    // start, writing running stitches (running length, swing entry 0) into
    // out: piece by piece to each branch of the curve's branch list
    // (branches[curve number], positions ordered along the rail, tag = the
    // hole hanging there), taken in walking order from the first at or
    // after start (so that a walk starting between branches goes round
    // once, not past its start again), then straight to that hole's start
    // (holeStarts[hole number - 1]), round the hole and its own branches, and
    // straight back; finally the closing piece to start when more than
    // kRestLaenge of the rail is left. Each hole is walked at most once, and
    // holes hanging off holes are walked from an explicit stack, so branch
    // lists that lead in a circle end and any depth of nesting fits. A hole
    // that names no curve or has no start is passed over. start's parameter
    // is limited to its segment's length less kEndAbstand; start keeps that
    // on return. minLength is the shortest stitch the collector makes.
    void LaufeKonturBaum(CSFloatVectArray& out, const CCurveList& curves,
                         const CSPArrayPtrArray& branches, const CSPArray& holeStarts,
                         CCurvePosition& start, int minLength) const;
    // The closing piece is stitched only beyond this rail length: shorter,
    // the last stitch already lies at the start.
    static constexpr double kRestLaenge = 10.0;
    // The walk starts this far before its segment's end and leaves its start
    // by half of it, so that the closing piece runs once round, not 0 long.
    static constexpr double kEndAbstand = 0.00002;

private:
    // The steps of BerechneRunning: the stitches into `stitches` (true when
    // there are any beyond the origin) ...
    bool BerechneStiche(CSFloatVectArray& stitches);
    // ... the straight run-in from the origin to e, false when a stitch no
    // longer moves in float coordinates ...
    bool AppendRunIn(const CFloatVect& e, CSFloatVectArray& stitches) const;
    // ... and out replaced by them, false (out unchanged) when out cannot
    // hold them.
    static bool ReplaceStiche(CSFloatVectArray& out, const CSFloatVectArray& stitches);

    // Every place and length of the loaded record lies within what a design
    // can hold (kMaxRunningKoordinate).
    bool IsRecordHaltbar(const RunningStruct& record) const;
};
