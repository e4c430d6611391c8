#pragma once
// The parameter object of the area fills (outline, satin segment, complex
// fill): the values of the record head, the working state of the fill (the
// current point, the stitches so far, the curves) and the virtual operations
// by which the fills specialise the row placement.
//
// The fill steps are members of this class spread over files named after
// their topic (RowPlacement.cpp, RowFeeding.cpp ...); each topic declares its
// members in its own section below.

#include <cstdint>

#include "geometry/ArrayPtrArrays.h"
#include "geometry/DoubleArray.h"
#include "geometry/FloatVect.h"
#include "geometry/ObjectLists.h"
#include "geometry/SFloatVectArray.h"
#include "geometry/SplineList.h"
#include "geometry/SplinePos.h"
#include "plenmora/curves/CurveList.h"
#include "plenmora/parameters/FillModes.h"
#include "plenmora/parameters/StichParameter.h"
#include "plenmora/parameters/ZeilenStichGerade.h"
#include "plenmora/parameters/ZeilenVerbindung.h"
#include "plenmora/records/FlaechenKopfWerte.h"

class CAreaElement;
class CAreaList;
class CFloatArray;
class CRasterlinienAbschnListe;
struct CRasterZeile;
class CRasterZeilenRing;
class CSpline;
struct ZeilenLauf;

class CFlaechenParameter : public CStichParameter, public FlaechenKopfWerte {
    DECLARE_DYNAMIC(CFlaechenParameter)

public:
    CFlaechenParameter() = default;
    ~CFlaechenParameter() override;

    // ---- Loading (FlaechenParameter.cpp) ----
    // The record head: CStichParameter::Load, the error fields, working values,
    // status and section-record word cleared, the head values copied with the
    // limits they must keep, and the division lines turned into curves. The
    // parameter points at the record's division lines, macro curve and
    // template curve for the rest of the call.
    void Load(FlaechenStruct& record);

    // ---- Virtual operations of the fills ----
    // The division kind (0-5); GetTeilung gives it as its enumeration.
    virtual uint8_t GetTeilungsArt() const { return m_Teilung; }
    // Running stitches along a curve from (fromT, fromSegment) to (toT,
    // toSegment), forward for direction 1, else backward, with stitches
    // between minLength and maxLength and a sideways zigzag of zigzagWidth (0:
    // none), into output or, when it is null, into the working stitches.
    // travelStart is read only by the gradient band's override; the base
    // (contourruns/KonturStiche.cpp) ignores it.
    virtual void AddKonturStiche(CSpline* curve, int16_t fromSegment, int16_t toSegment,
                                 double fromT, double toT, int16_t direction, int16_t maxLength,
                                 int16_t minLength, int16_t zigzagWidth, CSFloatVectArray* output,
                                 const CSplinePos* travelStart);
    // The macro motifs of one row; the plain fills have none.
    virtual void PlaceMakroZeile(CFloatArray& positions, CRasterZeilenRing& ring);
    // Places the stitches of the ring's next row (RowPlacement.cpp); 1.
    virtual int32_t PlaceZeilenStiche(CRasterZeilenRing& ring);
    // The islands crossed by the row's scan row replace the row's positions
    // inside them by the islands' own division; kinds are kept parallel.
    // Only the outline fill has islands (RowPositionsIslands.cpp); nothing
    // while an underlay course runs.
    virtual void AddInseln(CFloatArray& /*positions*/, CIntArray& /*kinds*/,
                           const CRasterZeile& /*row*/) {}
    // Whether stitches straight from a to b would cross a contour of the
    // fill's area away from the two ends, leaving the area between; the
    // contours numbered skipA and skipB (-1: none), on which the ends lie
    // and which the way leaves and meets there, are not looked at. A fill
    // that knows no contours finds none.
    virtual bool KreuztFuellKontur(const CFloatVect& /*a*/, const CFloatVect& /*b*/,
                                   int /*skipA*/, int /*skipB*/) {
        return false;
    }

    // ---- Accessors ----
    // The record's mode numbers as their enumerations (FillModes.h).
    RandArt GetRandArt() const { return RandArt(m_RandArt); }
    TeilungsArt GetTeilung() const { return TeilungsArt(GetTeilungsArt()); }
    CFloatVect GetStartPunkt() const { return m_AktPunkt; }
    // The minimum and maximum length; true when the division kind is 2
    // (irregular).
    bool GetTeilungsLaengen(uint16_t& minLength, uint16_t& maxLength) const;
    uint16_t GetStichlaenge() const { return m_Stichlaenge; }
    // The nominal stitch length: the maximum length for division kind 2, else
    // the stitch length.
    uint16_t GetNennStichlaenge() const;
    uint16_t GetAbstechWinkel() const { return m_AbstechWinkel; }
    void SetZeilenVerschiebung(float shift) { m_ZeilenVerschiebung = shift; }
    // Edge kinds 1, 2, 7, 8: a := edge irregularity 0, b := edge irregularity
    // 1 for kinds 2 and 8, else 0; true. Other kinds: both 0, false.
    bool GetRandIrreg(int16_t& a, int16_t& b) const;
    int32_t GetFehlerKontur() const { return m_FehlerKontur; }
    int32_t GetFehlerPunkt() const { return m_FehlerPunkt; }
    int32_t GetFehler() const { return m_Status; }
    void SetFehler(int32_t status) { m_Status = status; }
    void SetFehlerKontur(int32_t contour) { m_FehlerKontur = contour; }
    void SetFehlerPunkt(int32_t point) { m_FehlerPunkt = point; }

    // ---- Underlay bits ----
    // Bits 0-3: underlay courses wanted; bits 5 and 6: further options.
    bool HasUnterleger() const { return (m_UnterlegerArt & 0x0F) != 0; }
    bool HasUnterlegerBits0or3() const { return (m_UnterlegerArt & 0x09) != 0; }
    bool GetUnterlegerBit5() const { return (m_UnterlegerArt & 0x20) != 0; }
    bool GetUnterlegerBit6() const { return (m_UnterlegerArt & 0x40) != 0; }

    // ---- Fill start (RowPlacement.cpp) ----
    // Starts a fill at (x, y): the working stitches become that one point,
    // the division lines are added to the division curves once more, the run
    // time's random sequence is seeded from the point and the fringe state is
    // reset. Returns 1.
    int32_t StartFill(float x, float y);

    // ---- Row stitch placement (RowPlacement.cpp) ----
    // The working stitch array. AddStich passes over a point within 1.0 of
    // the last stitch in both coordinates (result 1). A point nearer than the
    // minimal stitch length, unless forced, loses the detached-straight bit
    // 0x0800; with a kind of 0 left it is dropped (result 0), otherwise it
    // replaces a last stitch of kind 0 or is appended. Any other point is
    // appended. A stored point becomes the current point; result 1.
    int32_t AddStich(const CFloatVect& point, int32_t kind, bool forced);
    // Appends without the filter; the new stitch's index.
    int AddStichDirekt(const CFloatVect& point, int32_t kind, bool setCurrent);
    // Overwrites a stitch (nothing outside the array); the current point
    // follows only when asked and the index is the last.
    void SetStich(int index, const CFloatVect& point, int32_t kind, bool setCurrent);
    // (0, 0) of kind 0 when there is no such stitch; GetVorletztenStich gives
    // the last one when there is only one, GetStich clamps the index.
    CSFloatVect GetLastStich() const;
    CSFloatVect GetVorletztenStich() const;
    CSFloatVect GetStich(int index) const;
    // Keeps the first stitch; the current point becomes the last stitch.
    void RemoveLastStich();
    // Hands the stitches over: output is emptied and receives them, the
    // working array, the division curves and the macro curve (it serves one
    // output) are emptied, and the fill continues from point. Returns 1.
    int32_t OutputStiche(const CFloatVect& point, CSFloatVectArray& output);
    // As OutputStiche, dropping the stitches and keeping the current point.
    int32_t ClearStiche();
    int16_t GetTeilungWert() const { return m_TeilungWert; }
    int32_t GetAbschnittRecord() const { return m_AbschnittRecord; }
    void SetAbschnittRecord(int32_t value) { m_AbschnittRecord = value; }

private:
    // The steps of PlaceZeilenStiche, on the state of the row being placed
    // (rows/ZeilenLauf.h).
    void ZeilenBeginnen(ZeilenLauf& lauf, CRasterZeilenRing& ring);
    void ZeilenWende(ZeilenLauf& lauf, CRasterZeilenRing& ring);
    void ZeilenBereich(ZeilenLauf& lauf);
    void ZeilenTeilung(ZeilenLauf& lauf, CRasterZeilenRing& ring);
    void ZeilenVerbindungMerken(ZeilenLauf& lauf);
    void ZeilenStiche(ZeilenLauf& lauf);
    void ZeilenRestStiche(const ZeilenLauf& lauf, int from, int to, CIntVect roundedCurrent);
    void ZeilenVerbindungWeitergeben(const ZeilenLauf& lauf);

    // The positions along the row being placed and their kinds, reused from
    // row to row.
    CFloatArray m_Positionen;
    CIntArray m_PositionsArten;
    // What the previous row left, while a row is placed; kept from row to row
    // with its points' block.
    CZeilenVerbindung m_VorigeVerbindung;

public:
    // ---- Bean stitch (BeanStitch.cpp) ----

    // ---- Row stitch positions (RowPositions.cpp) ----
    // The stitch positions of the row being placed: distances along the row
    // in stitching order, the first the row start and the last the row end.
    // Straight rows measure from the row record's start point, curved rows
    // are lengths on the row curve and may run backward. kinds is empty
    // (kinds ignored) or parallel to positions: 0 plain, 1 the row enters a
    // template piece there, 2 it leaves one; kinds[0] holds the state at the
    // row start. Every step keeps the positions in order along the row, adds
    // none outside its ends and stops adding at a bound far above any real
    // row. Template mode (SchabloneFlags & 3) 1 divides only inside the
    // pieces, 2 only outside them.
    //
    // Inserts x by its distance from the row start, walking index (at least
    // 1) forward; nothing when x lies within the minimal stitch length of the
    // row end or of its neighbours, outside the row, or in a stretch the
    // template mode excludes. last (the last index) and index move on past an
    // inserted position.
    void InsertPosition(CFloatArray& positions, CIntArray& kinds, int& last, int& index, double x);
    // The places where the division curves cross the row.
    void AddTeilungslinien(CFloatArray& positions, CIntArray& kinds, const CRasterZeile& row);
    // Turns the template curve into template rows with the row step of the
    // density (owned arrays, one per row step, x in [0, SchabloneBreite)
    // ascending, kind 1 entering a piece and 2 leaving it). The curve is
    // scaled so that the two template points lie SchabloneBreite apart; two
    // points without an x difference, a curve of fewer than two points or a
    // density without a row step leave no template rows.
    void PrepareSchablone(double density);
    // The template positions of the row from the template row of its scan
    // row's number, repeated every SchabloneBreite; fills kinds. Nothing
    // without template rows.
    void AddSchablone(CFloatArray& positions, CIntArray& kinds, const CRasterZeile& row);
    // Division kind 1: one position at an offset within [start, end] given by
    // value (high byte the least distance to the neighbours, low byte the
    // signed offset rule).
    void TeilungEinfach(CFloatArray& positions, CIntArray& kinds, const CRasterZeile& row,
                        int16_t value, double start, double end);
    // Division kind 2: random steps between minLength and maxLength drawn from
    // the run time's random sequence, one draw per step. A step is at least
    // one unit, so that a minimum of 0 still gets on.
    void TeilungIrregulaer(CFloatArray& positions, CIntArray& kinds, uint16_t minLength,
                           uint16_t maxLength);
    // Division kinds 3 and 4: a grid of stitchLength along the row whose
    // origin moves from row to row by the rhythm (kind 3) or, for rhythm 0,
    // by the row shift (kind 4). Edge kinds 1 and 2 first move the row end
    // onto the grid; an end that lands within the minimal stitch length of
    // the first position places nothing. Nothing for a stitch length of 0.
    void TeilungRaster(CFloatArray& positions, CIntArray& kinds, const CRasterZeile& row,
                       int16_t rhythm, uint16_t stitchLength);
    // Division kind 5: the stretch from start to end in N whole stitches and
    // a half one, N kept process-wide while the stretches stay within 15 % of
    // the length it was chosen for. Nothing for a stitch length of 0.
    void TeilungLaenge(CFloatArray& positions, CIntArray& kinds, const CRasterZeile& row,
                       uint16_t stitchLength, double start, double end);

    // ---- Row feeding and row ends (RowFeeding.cpp) ----
    // Places the ring's next row when it holds one; the number of rows it
    // held.
    int32_t PlaceZeile(CRasterZeilenRing& ring);
    // Feeds one row: pushes it (placing a row first when the ring is full)
    // and places the waiting rows whose look-ahead is known, marking rows
    // whose ends converge for shortening (link value 1 or 2).
    void PlaceZeilenBisEnde(CRasterZeilenRing& ring, const CRasterZeile& row);
    // Marks the last waiting row as the end of its run and places every
    // waiting row; 0.
    int32_t FlushZeilen(CRasterZeilenRing& ring);
    // Moves the ends of the ring's next row by the pull compensation; the
    // start takes the amount carried from the previous row.
    void PullKompensation(CRasterZeilenRing& ring);
    // The pull amount for a row of that length: positive lengthens it,
    // negative shortens it.
    double GetPullWert(double length) const;
    // Moves p and q apart by the pull amount of their distance.
    void PullBeideEnden(CFloatVect& p, CFloatVect& q) const;
    // Moves the end point of the row just taken from the ring towards the
    // row two (link 1) or four (link 2) places after it.
    void VerkuerzeZeile(CRasterZeile& row, CRasterZeilenRing& ring);
    // Edge kinds with irregular edges: pulls the last position of the row
    // back by a fringe draw; never lengthens the row, and keeps the end at
    // least the minimal stitch length beyond the first position.
    void FransenEnde(CFloatArray& positions, CRasterZeilenRing& ring, const CRasterZeile& row);
    // The next fringe fraction of a row side (0 or 1), in [0, 1] for a
    // sequence of values in [0, 1].
    double GetFransenAnteil(int side);
    // The fringe draws to 0 and both fringe cursors to -1.
    void ResetFransen();

    // ---- Row turns by edge kind (RowTurns.cpp) ----
    // (also RowTurnStitches.cpp and RowTurnKurzLang.cpp)
    // The turn into the row being placed (ring index -1): moves its ends into
    // contour corners that its crossings missed and closes or narrows wide
    // gaps to the previous and the next row. start and end receive the row's ends;
    // endChanged tells whether the row's end moved in the ring. True when
    // the gap to the previous row was stitched (the row start is joined).
    bool VerbindeZeilen(CRasterZeilenRing& ring, CFloatVect& start, CFloatVect& end, bool noConnect,
                        bool& endChanged);
    // Corner edge kinds: the stitches from the previous row's end into the
    // row start (start), second being another point of the row.
    void EckStartStich(CRasterZeilenRing& ring, const CFloatVect& start, const CFloatVect& second,
                       bool noConnect, const CZeilenVerbindung& link);
    // An intermediate turn point about length from to, on the previous row
    // (the link); true when it lies at least the minimal stitch length from
    // both from and to.
    bool ZwischenPunkt(CFloatVect& out, const CFloatVect& from, const CFloatVect& to, double length,
                       const CZeilenVerbindung& link);
    // Arc turns, before the row is taken: pulls the end of the ring's next
    // row and the start of the one after it back to make room for the arc.
    void BogenEnden(CRasterZeilenRing& ring);
    // Arc turns: the arc stitches from the previous row into the row start.
    void BogenStart(CRasterZeilenRing& ring);
    // Splits a travel into pieces of about length; to itself is left to the
    // row.
    void TeileVerbindung(const CFloatVect& from, const CFloatVect& to, double length);
    // Split turns: the travel from the previous row's end (from) into the
    // row start (to), split as above; along the rim where the straight
    // travel would cut across a hole both lie on.
    void TeileWende(CRasterZeilenRing& ring, const CFloatVect& from, const CFloatVect& to,
                    double length);
    // The short-long rule for the first stitch candidate of a row (index i of
    // the positions): may insert stitches before the last one and move the
    // candidate; true when the candidate is to be skipped.
    bool PruefeKurzLang(CFloatVect& candidate, CFloatArray& positions, int index,
                        const CZeilenVerbindung& link, bool connected, const CRasterZeile& row);

    // ---- Small fill accessors ----
    // Edge kinds 0-2 (rows start where the current point projects onto
    // them), and 3 and above (turns of their own).
    bool IsRandArtEinfach() const { return m_RandArt <= 2; }
    bool IsRandArtErweitert() const { return m_RandArt >= 3; }
    // Switches the placement mode, e.g. for one travel row and back.
    void SetRandArt(uint8_t art) { m_RandArt = art; }
    // An underlay course is being computed (the section-record word is set).
    bool HasAbschnittRecord() const { return m_AbschnittRecord != 0; }
    // "RunAbst": how far inside the contour the travels run.
    double GetRunAbstand() const { return double(m_RunAbst); }
    int GetStichAnzahl() const { return m_Stiche.GetSize(); }
    // Row step = density x 0.005.
    double GetZeilenDichte() const { return m_Dichte; }
    bool HasMakro() const { return m_pMakroKurve != nullptr && m_pMakroKurve->GetSize() > 0; }
    bool HasSchablonenKurve() const {
        return m_pSchabloneKurve != nullptr && m_pSchabloneKurve->GetSize() > 0;
    }
    // The row density of stitch-direction line i: one density for every
    // line here; the outline fill reads its list of densities.
    virtual int32_t GetDichte(int32_t /*i*/) const { return int32_t(m_Dichte); }

    // ---- Ramp factor of the satin and complex fills (satin/RampFactor.cpp) ----
    // The factor for the row spacing of a column x wide, from the ramp values.
    double GetRampenFaktor(double x) const;

    // ---- Row settings an area underlay course swaps (blocks/AreaUnderlay.cpp) ----
    // Stores the row density; 1 when it differs from the old one (exactly),
    // else 0 and nothing is written.
    int SetZeilenDichte(double density);
    int16_t GetRhythmus() const { return m_Rhythmus; }
    // Bit 0x10 of the underlay bits keeps the fill's own division.
    bool IsUnterlegerBit4Clear() const { return (m_UnterlegerArt & 0x10) == 0; }

    // ---- Contour runs (contourruns/KonturStiche.cpp, contourruns/KonturLauf.cpp) ----
    // A run is a line of running stitches that later rows cover, so that the
    // fill gets from one place to another without a jump. Runs go along a
    // curve between two lengths (arc lengths from its start) in a direction
    // (1 forward, over the end of a closed curve, -1 backward), or along a
    // straight line, with stitches between "RunMin" and "RunMax"; each ends
    // in the virtual AddKonturStiche, a single stitch in AddStich. They sit
    // on the fill parameter because the row turns of every fill and the
    // satin rail travels stitch them as well as the outline fill. A null
    // curve stitches nothing.
    //
    // AddKonturStiche between two lengths (the virtual call, so the gradient
    // band's override applies).
    void AddKonturSticheZwischenLaengen(CSpline* curve, double fromLength, double toLength,
                                        int16_t direction, int16_t maxLength, int16_t minLength,
                                        int16_t zigzagWidth, CSFloatVectArray* output,
                                        const CSplinePos* travelStart);
    // A straight run from a to b. output, when given, is emptied and receives
    // the stitches, else they go to the working stitches. withFirst puts a
    // first; b itself is left to the caller unless keepLast. Identical points
    // stitch nothing beyond a.
    void AddGeradenLauf(const CFloatVect& a, const CFloatVect& b, bool withFirst,
                        CSFloatVectArray* output, bool keepLast);
    // The run from one length (position) to the other in direction.
    void AddKonturLauf(CSpline* curve, double from, double to, int16_t direction);
    void AddKonturLaufPos(CSpline* curve, const CSplinePos& from, const CSplinePos& to,
                          int16_t direction);
    // The run the shorter way (forward on a tie); a single stitch at to
    // instead when the shorter way is below the minimal stitch length. On an
    // open curve (a row curve) the way never passes its ends.
    void AddKuerzerenKonturLauf(CSpline* curve, double from, double to);
    void AddKuerzerenKonturLaufPos(CSpline* curve, const CSplinePos& from, const CSplinePos& to);
    // The run with its start pushed along the curve until it lies the
    // minimal stitch length + 0.5 from p and its end as far from q. When the
    // ends cannot be cleared the whole range is run only when it is longer
    // than ten times that distance, else nothing.
    void AddFreienKonturLauf(CSpline* curve, double from, double to, int16_t direction,
                             const CFloatVect& p, const CFloatVect& q,
                             const CSplinePos* travelStart = nullptr);
    void AddFreienKonturLaufPos(CSpline* curve, double fromT, int16_t fromSegment, double toT,
                                int16_t toSegment, int16_t direction, const CFloatVect& p,
                                const CFloatVect& q, const CSplinePos* travelStart = nullptr);
    // The run with one end (the start when atStart, else the end) pushed
    // along the run until it lies the minimal stitch length + 0.5 from p. 1
    // when the run was made; 0, stitching nothing, when that end cannot be
    // cleared within the range.
    uint8_t AddAbgesetztenKonturLauf(CSpline* curve, double from, double to, int16_t direction,
                                     const CFloatVect& p, bool atStart);
    uint8_t AddAbgesetztenKonturLaufPos(CSpline* curve, const CSplinePos& from,
                                        const CSplinePos& to, int16_t direction,
                                        const CFloatVect& p, bool atStart);
    // AddAbgesetztenKonturLauf the shorter way (backward on a tie).
    uint8_t AddKuerzerenAbgesetztenKonturLauf(CSpline* curve, double from, double to,
                                              const CFloatVect& p, bool atStart);
    uint8_t AddKuerzerenAbgesetztenKonturLaufPos(CSpline* curve, const CSplinePos& from,
                                                 const CSplinePos& to, const CFloatVect& p,
                                                 bool atStart);
    // The run with its start pushed away from s (withStart) and its end from
    // e (withEnd): AddFreienKonturLaufPos for both, AddAbgesetztenKonturLaufPos
    // for one, AddKonturLaufPos for none.
    void AddKonturLaufMitAbstand(CSpline* curve, const CSplinePos& from, const CSplinePos& to,
                                 int16_t direction, bool withStart, const CFloatVect& s,
                                 bool withEnd, const CFloatVect& e);
    // As AddKonturLaufMitAbstand; an end that is checked (checkStart,
    // checkEnd) is not pushed away when its point lies on the curve
    // (kAufDerKurve): it is the run's own end, not a stitch to keep clear of.
    void AddKonturLaufMitAbstandGeprueft(CSpline* curve, const CSplinePos& from,
                                         const CSplinePos& to, int16_t direction, bool withStart,
                                         const CFloatVect& s, bool withEnd, const CFloatVect& e,
                                         bool checkStart, bool checkEnd);
    // A point nearer than this to the curve lies on it.
    static constexpr double kAufDerKurve = 1.0;
    // Pushed-away ends keep the minimal stitch length and this much more
    // from their point, so that the first stitch is not dropped as too short.
    static constexpr double kAbsetzZugabe = 0.5;
    // Beyond this many push-away distances a range whose ends cannot be
    // cleared is long enough to be run as it is.
    static constexpr double kFreierLaufFaktor = 10.0;

    // ---- Straight runs between points (complexfill/Verbindungslinie.cpp) ----
    // Running stitches on the line from from to to with "RunMax" and
    // "RunMin": output, when given, is emptied and receives them, else they
    // go through AddStich (kind 0, not forced). withStart puts from first;
    // keepEnd 0 drops the last point.
    void AddLaufStiche(const CFloatVect& from, const CFloatVect& to, uint8_t withStart,
                       CSFloatVectArray* output, uint8_t keepEnd);

private:
    // The direction (1 or -1) of the shorter way from from to to, with the
    // way's length in length; forwardOnTie decides equal ways.
    static int16_t KuerzereRichtung(const CSpline& curve, double from, double to, bool forwardOnTie,
                                    double& length);

protected:
    // Appends a curve through every division line of the record to the
    // division curves; a line through which no curve can be built adds none.
    void AddTeilungsKurven();

public:
    // ---- Working state of the fill ----
    CFloatVect m_AktPunkt;                              // where the next stitch starts
    CSFloatVectArray m_Stiche;                          // the stitches produced so far
    int32_t m_ErsterStich = 0;                          // 1 from the fill start to the output
    int32_t m_FehlerKontur = 0;                         // result: the contour at fault
    int32_t m_FehlerPunkt = 0;                          // result: the point at fault
    CCurveList m_Kurven;                                // contour and stitch-direction curves
    CSFloatVectArrayList* m_pTeilungslinien = nullptr;  // the record's
    CSplineList m_TeilungsKurven;                       // one curve per division line
    float m_ZeilenVerschiebung = 0.0f;                  // per-row offset along the rows
    CSFloatVectArrayPtrArray m_EigeneArrays;            // owned, e.g. the template rows

    // ---- Macro and template (their values in FlaechenKopfWerte) ----
    CSFloatVectArray* m_pMakroKurve = nullptr;      // the record's; a macro serves one output
    float m_MakroAbstand = 0.0f;                    // repeat distance along the row
    CSFloatVectArray* m_pSchabloneKurve = nullptr;  // the record's

    // ---- Working values, cleared by the loader ----
    int32_t m_ReferenzZeile = 0;  // set by the outline fill
    int32_t m_Arbeitswert = 0;
    double m_ZugVersatz = 0.0;  // pull offset carried from row to row
    double m_Dichte = 0.0;      // row step = density x 0.005
    int32_t m_Status = 0;       // result: status code of the calculation
    CSplinePos m_ArbeitsPos;    // curve position of the last stitch
    CSplinePos m_ArbeitsPos2;
    // 1 while an underlay course of an outline or complex fill is computed, 2
    // for a satin segment's underlay, else 0: the row placement, turns and
    // area walk then follow their underlay rules.
    int32_t m_AbschnittRecord = 0;
    int32_t m_DeckstichSwing = 0;

    // ---- Row link and optional outputs ----
    CZeilenVerbindung m_Verbindung;  // what the last placed row leaves for the next
    // The line the link's last points keep to, where the row placement knows
    // one (set by each placed row, forgotten when a row begins).
    ZeilenStichGerade m_VerbindungsGerade;
    CSFloatVectArrayList* m_pRasterlinien = nullptr;    // one array per placed row
    CRasterlinienAbschnListe* m_pAbschnitte = nullptr;  // one section per placed row
    // The optional outputs of the raster-line exports (not owned).
    void SetRasterlinienListe(CSFloatVectArrayList* list) { m_pRasterlinien = list; }
    void SetRasterlinienAbschnListe(CRasterlinienAbschnListe* list) { m_pAbschnitte = list; }

    // ---- Head values (copied from the record) ----
    // The macro, template, division, edge, pull and underlay values and the
    // ramp are those of the base FlaechenKopfWerte, which the record head
    // shares; the fringe sequence, an array, is copied beside them.
    CDoubleArray m_RandFransenReihe;  // empty: random fringe fractions

    // ---- Row placement options no loader sets ----
    int16_t m_StichRepeat = 1;
    uint8_t m_bBohnenstich = 0;  // 0: fill rows get no bean stitch
    int16_t m_BohnenstichBreite = 0;

    // ---- Derived by the loader ----
    float m_VerkuerzAnteil = 0.0f;   // "Verkuerzlaenge" / 100
    float m_VerkuerzAnteil2 = 0.0f;  // its square
    float m_VerschubAnteil = 0.0f;   // "Verschub" / 100

public:
    // ---- Area links along contours (outline/AreaLinks.cpp) ----
    // Links the area corners on every contour (islands and contours without
    // crossings left out) to the corners before and after them along it,
    // closing each contour's chain. 1 on success; 0 with status -2 when a
    // contour's crossings cannot be walked through (the links made so far
    // stay).
    int32_t VerketteBereiche(CAreaList& areas);
    // A contour walk that has not reached its last crossing after this many
    // passes over the areas never will.
    static constexpr int kMaxVerkettungsSchritte = 10000;

private:
    // The crossing count of curve in the current section, or in the whole
    // fill without a section record.
    int KreuzungsAnzahl(const CCurveElement& curve) const;
    // One contour's walk; false when it does not finish.
    bool VerketteKontur(CAreaList& areas, const CCurveElement& curve);
};
