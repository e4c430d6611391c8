#pragma once
// The data block: the building block that carries embroidery. It owns an
// ordered list of design objects (raw stitches, running lines, fills, satins,
// machine functions, markers), stitched in list order and placed relative to
// the block origin. Besides the block interface it hands the design its
// stitches with their flag words, writes stitch data, makes and removes the
// connection objects towards its neighbours (tie-in, tie-off, connecting
// stitch), joins its entry and exit points to the previous block, carries the
// navigation and list operations of the punch editor and draws itself.
//
// Invariants: the block owns every object of m_Objects (the destructor
// deletes them); at most one of m_bTiedOff and m_bConnectStitch is set; the
// connection objects it made carry the tie-in or connection mark of the
// stitch object's flag word.

#include <functional>

#include "geometry/FloatVect.h"
#include "model/DataList.h"
#include "model/NeedleSet.h"
#include "model/blocks/Baustein.h"
#include "model/blocks/BerechnungsBaustein.h"

class CDatenArray;
class CLDatenArray;
class CMaschinenZustand;
class CNadelStopListe;
class COutlineObject;
class CSFloatVectArray;
class CStichObject;

// The request of the command that edits machine functions at block
// boundaries (CDatenBaustein::SetBlockFunction).
struct BlockFunktionsAnfrage {
    CDataObject* object = nullptr;  // a function or stitch object of the block, or null
    int position = 0;               // stitch index within a stitch object
    int needle = 0;                 // second value of a new needle change
    int mode = 0;                   // negative: remove; 0: stop; n > 0: needle n
    BOOL first = 0;                 // the block is the first of the design
    BOOL last = 0;                  // the block is the last of the design
};

// Results of CDatenBaustein::SetBlockFunction.
enum BlockFunktionsErgebnis : int {
    kBlockFunktionErledigt = 1,        // done or unchanged
    kBlockFunktionAmEndeEntfernt = 2,  // a function removed at the end: apply to the next block
    kBlockFunktionAmAnfangEntfernt =
        3,  // a function removed at the start: apply to the previous one
};

// Flags of CDatenBaustein::UpdateEndFunctions.
enum EndFunktionFlag : int {
    kEndeStop = 1,
    kEndeFunktion5 = 2,
    kEndeNadelStatus = 4,
};

class CDatenBaustein : public CBaustein, public IBerechnungsBaustein {
    DECLARE_SERIAL(CDatenBaustein)

public:
    // ---- construction, copying, storage (DatenBaustein.cpp) ----------------
    // Base defaults, no objects, number -1, every flag 0.
    CDatenBaustein();
    // Wraps one object: origin = position + the object's start, the object
    // moves to (0, 0) relative to the block; the transform is reset.
    CDatenBaustein(CDataObject* object, const CFloatVect& position);
    // Deletes every object.
    ~CDatenBaustein() override;
    // The base copy, clones of the source's objects and the archived state
    // (number and archived flags); not the join flag, the display range or
    // the film-strip marks.
    void CopyFrom(const CDatenBaustein& source);
    using CBaustein::CopyFrom;
    // Version 2: number, flag word, object list. Designs with format word 0
    // carry no version word and no flag word (and count as calculated).
    void Serialize(CArchive& ar) override;
    // A new data block filled by CopyFrom, with a new id.
    CBaustein* Clone() const override;
    // The needle of the first (last) object of kind above 8; 0 without one.
    int GetFirstNeedle() const;
    int GetLastNeedle() const;
    // Stores the number; a changed number clears the join flag. Whether it
    // changed.
    virtual bool SetNumber(short number);
    short GetNumber() const { return m_nNumber; }
    // The tie-off limit (moves up to it get a connecting stitch) and the
    // trim limit (moves longer than it get a thread cut), 0.1 mm, read from
    // the program settings on every call.
    int GetTieOffLimit() const override;
    int GetTrimLimit() const override;
    CDataList* GetDataList() override { return &m_Objects; }
    const CDataList* GetDataList() const { return &m_Objects; }
    // The head object, null for an empty block.
    CDataObject* GetFirstObject() const;

    // ---- state of the block ------------------------------------------------
    BOOL IsBlockCalculated() const { return m_bCalculated; }
    void SetBlockCalculated(BOOL calculated) { m_bCalculated = calculated ? 1 : 0; }
    BOOL IsTiedOff() const { return m_bTiedOff; }
    // The tie-off flag (bit 1 of the flag word), set by automatic digitizing
    // when the blocks are to be tied off.
    void SetFlagB1(BOOL on) { m_bTiedOff = on ? 1 : 0; }
    BOOL HasTieIn() const { return m_bTieIn; }
    BOOL HasConnectStitch() const { return m_bConnectStitch; }
    BOOL IsConnectStitchAllowed() const { return m_bConnectStitchAllowed; }
    void SetConnectStitchAllowed(BOOL allowed) { m_bConnectStitchAllowed = allowed ? 1 : 0; }
    BOOL IsConnectionEnabled() const { return m_bConnection; }
    BOOL IsJoined() const { return m_bJoined; }
    void SetJoined(BOOL joined) { m_bJoined = joined ? 1 : 0; }
    // The variant (0 to 15) of a leading complex fill's own tie-in and
    // tie-off; 0: the fill builds none.
    int GetStartMode() const { return m_nStartMode; }
    void SetStartMode(int mode) { m_nStartMode = BYTE(mode & 0x0F); }
    // The display range of the view: records counted from the block start
    // (values below 1: no limit).
    int GetShowFrom() const { return m_nShowFrom; }
    int GetShowTo() const { return m_nShowTo; }
    void SetShowRange(int from, int to) {
        m_nShowFrom = from;
        m_nShowTo = to;
    }

    // ---- block interface: stitch output and names (DatenBausteinStiche.cpp)
    // Appends the objects' absolute stitches with their flag words to out
    // (never clears it); a machine function's bits land on the next point.
    // 0 for an empty block, else 1.
    int AppendStitches(CSFloatVectArray& stitches) override;
    void CollectMakroNames(CStringList& names) const override;
    void RenameMakros(const CStringList& renamings) override;
    void CollectSchabloneNames(CStringList& names) const override;
    void RenameSchablonen(const CStringList& renamings) override;
    // Every object appends its records; then the block takes the counter's
    // value as its number and the counter advances.
    virtual void WriteStitchData(CLDatenArray* target, int* counter, CEingabeKontext* context);
    // The same with the objects' machine stitch data; returns the counter.
    virtual int* WriteStitchData2(CDatenArray* target, int* counter, CEingabeKontext* context);
    // Records of the objects before the stop object (all without one); a
    // fresh machine state from the first object when no holder is given.
    int CountStichdaten(CEingabeKontext* stateHolder, CDataObject* stop) override;
    // Record i (1-based) of the block: its move from the previous record and
    // whether it is a stitch (function records are not). False outside.
    bool GetRecordInfo(int i, CFloatVect& move, bool& isStitch);

    // ---- connection objects (DatenBausteinVerbindung.cpp) ------------------
    // The connection switch: connection objects are made and kept only while
    // it is set; switching off removes nothing.
    void SetConnectionsEnabled(bool enabled);
    // Makes (wantTieIn) or removes the tie-in object at the head: 1 done or
    // nothing to do, 0 refused.
    int UpdateConnectionObjects(bool wantTieIn) override;
    // Mode 1 makes the tie-off, mode 0 removes it or makes a connecting
    // stitch by vec; trailing functions travel through functions (may be
    // null). 1 done, 0 refused (the block then is unchanged).
    int ConnectTo(int mode, CFloatVect vec, CDataList* functions) override;
    // The end of the block measured from record count backwards: the
    // reversed run before the last one, the last straight run and its first
    // partial sum of 10 units. False with 2 records or fewer.
    bool GetEndRuns(int count, CFloatVect& prevRunBack, CFloatVect& lastRun,
                    CFloatVect& lastRunShort);
    // The points of a tie-off relative to the end point it secures, all with
    // flag word 0, beginning with (0, 0). a is the reversed run before the
    // last one, b the last straight run up to the end point and c its short
    // part (the first partial sum from the end that reaches 10 units). A
    // clear turn between the runs, or runs that differ much, give a plain
    // back-and-forth along c; otherwise a small zigzag back along b
    // (DatenBausteinVerstich.cpp).
    static void BuildTieOffStitches(CSFloatVectArray& out, CFloatVect a, CFloatVect b,
                                    CFloatVect c);

    // ---- entry and exit points (DatenBausteinEinstieg.cpp) -----------------
    // Moves the exit of the previous block's last object and the entry of
    // this block's first object (complex fills and running lines) onto the
    // closest pair of contour points, or the closest along the direction
    // when it is not (0, 0). With checkLimits, letters further apart than
    // the limits keep their glyph's entry and exit. False when refused.
    bool JoinWithPrevious(CDatenBaustein* previous, CFloatVect direction, bool checkLimits);
    // Puts the first object's entry and exit where the line a-b (design
    // coordinates) first and last crosses its contours; without crossings
    // the contour points nearest to a and b.
    bool SetEntryExitOnLine(CFloatVect a, CFloatVect b);
    // A letter sets its entry (exit) from its glyph where the join leaves
    // its ends alone; a plain data block keeps its own.
    virtual void AdjustEntry() {}
    virtual void AdjustExit() {}
    // Letter entry: the object starts at entry (relative to its start)
    // while its geometry stays; it is left uncalculated.
    static void MoveObjectEntry(CDataObject* object, CFloatVect entry);

    // ---- the block list's gap measure (DatenBausteinFuellKante.cpp) --------
    // Moves end to where the segment from start first crosses the outer
    // contour of the block's first complex fill (in list order) that it
    // crosses; false when it crosses none or the block is empty.
    bool ClipStartToFill(const CFloatVect& start, CFloatVect& end) const;

    // ---- start, end and navigation (DatenBausteinNavigation.cpp) -----------
    // Rounded absolute first stitch of the first object; the rounded origin
    // for an empty block.
    void GetStartPoint(CFloatVect& point) const;
    // Rounded absolute end of the last object; the rounded origin when empty.
    void GetEndPoint(CFloatVect& point) const;
    using CBaustein::GetEndPoint;
    // Pen position and needle record of the drawing context from the first
    // object.
    void InitDrawContext(CDarstellungsKontext* context) const;
    // Walking; 1 when something was selected, 0 at the end of the block.
    int SelectNextObject(CEingabeKontext* context, BOOL recalculate);
    int SelectPreviousObject(CEingabeKontext* context, BOOL recalculate);
    int SelectFirstObject(CEingabeKontext* context);
    int SelectLastObject(CEingabeKontext* context);
    // 0 when the block was passed, an object's own answer, 1000 for a move
    // of navigation mode 2, 2000 after a failed calculation.
    int FindNextFunction(CEingabeKontext* context);
    int FindPreviousFunction(CEingabeKontext* context);
    // Selects the object and stitch of record number; a number beyond the
    // block is reduced by its record count and 0 returned.
    int GotoStitchNumber(CEingabeKontext* context, int& number);
    // 1 when it removed the empty current object.
    int RemoveEmptyCurrentObject(CEingabeKontext* context);
    // Stitch picking; 1 when a stitch was found and selected.
    int FindStitchInRect(CEingabeKontext* context, const CRect& rect, BOOL fromCurrent);
    int FindStitchInRectWrapped(CEingabeKontext* context, const CRect& rect, BOOL first, BOOL last);

    // ---- object-list operations of the document commands -------------------
    // The complex fill's indexed edit when the fill belongs to this block.
    BOOL ApplyToObject(COutlineObject* object, int index);
    // Splits the current raw stitches at the current index; the new object.
    CDataObject* SplitCurrentRawStitches(CEingabeKontext* context);
    // Joins the current raw stitches with a neighbour at index 0 or the last
    // index; 0 and nothing changed otherwise.
    int JoinRawStitches(CEingabeKontext* context);
    // Inserts an object at the current position; 0 when raw stitches were
    // merged into the current raw stitches, else 1.
    int InsertObjectAtCurrent(CEingabeKontext* context, CDataObject* object);
    // Removes the object without deleting it; 1 when it was here.
    int DetachObject(CDataObject* object);
    // The objects from (after) the object into a new block; null when
    // refused.
    CDatenBaustein* SplitOffFrom(CDataObject* object);
    CDatenBaustein* SplitOffAfter(CDataObject* object);
    // Splits the block at the current object and stitch; null when refused.
    CDatenBaustein* SplitAtCurrent(CEingabeKontext* context);
    // Moves all objects of the other block to the end of this one.
    void AppendBlock(CDatenBaustein* other);
    // Appends the other block's objects with the context on this block's
    // last object, joins the raw stitches meeting at the seam and renews
    // box and frame from the joined objects (the other block stays, empty).
    void JoinBlock(CDatenBaustein* other, CEingabeKontext* context);
    // Offers the point to the block's complex fills; 1 when one took it.
    int SnapToComplexFill(CFloatVect& point);
    // End functions of the film strip.
    int GetLeadingNeedleChange() const;
    void SetLeadingNeedleChange(int needle);
    BOOL HasTrailingStop() const;
    void SetTrailingStop(BOOL on);
    BOOL HasTrailingMark5() const;
    void SetTrailingMark5(BOOL on);
    // Store the film-strip mark; whether it changed.
    BOOL SetStopAtEnd(BOOL on);
    BOOL SetMarkAtEnd(BOOL on);
    BOOL GetStopAtEnd() const { return m_bStopAtEnd; }
    BOOL GetMarkAtEnd() const { return m_bMarkAtEnd; }

    // ---- block interface implementations (DatenBausteinInterface.cpp) ------
    bool MoveBy(const CFloatVect& offset) override;
    void ResetTransform() override;
    void RoundCoordinates() override;
    void RecalcExtents() override;
    CTransform2D SetTransform(double scaleX, double scaleY, double angle, double slant) override;
    void CollectLeaves(CObList& list) override;
    void CollectDataBlocks(CObList& list) override;
    short GetStitchEditState(CEingabeKontext* context) const override;
    void SetStitchEditState(short state) override;
    short GetCoordEditState(CEingabeKontext* context) const override;
    void SetCoordEditState(short state) override;
    bool IsCalculated(CEingabeKontext* context) const override;
    int CountCalcErrors() const override;
    void ClearCalcErrors() override;
    bool Calculate(CEingabeKontext* context) override;
    bool HasStitchObjects() const override;
    int ConvertToStitches() override;
    int NotifyChildren() override;
    int NotifyChildrenWithArg(int value) override;
    int RemoveStitchesInRange(int minimum, int maximum) override;
    int StripObjects() override;
    int UniteChildBoxes(int a, int b, int c) override;
    int ProcessRawStitches(int mode, int maximumLength, int minimumLength) override;
    int Reverse() override;
    void EditWithContext(CVuqView* view, CObList* blocks, CEingabeKontext* context,
                         int maximumDistance) override;
    void ForwardEditEvent(CEingabeKontext* context, BYTE a, BYTE b, BYTE c) override;
    void JoinNext(CVuqView* view) override;
    void GetNeedleSet(CNeedleSet& needles) const override;
    bool HasMittelLinienMarke() const override;
    void ClearMittelLinienMarken() override;
    void CleanupKonturen(WORD options, WORD minimumDistance, WORD stitchDistance) override;
    // Trailing stop, function 5 and needle status by the flags
    // (EndFunktionFlag), then the tie-off and trim treatment of the stitch
    // objects.
    virtual int UpdateEndFunctions(int flags);
    // The list entry of the object takes the replacement; the caller owns the
    // replaced object again.
    bool ReplaceObject(CDataObject* object, CDataObject* replacement);
    // Counts the records up to the context's current object into its
    // machine state; 1.
    int AdvanceState(CEingabeKontext* context);
    // Replays every object's functions into the state; false when empty.
    bool ApplyFunctionsToState(CMaschinenZustand& state);
    void ReplayNeedleStatus(CEingabeKontext* context);
    // Needle changes, stops and flagged stitches into the collector with
    // their record numbers; false when empty.
    bool CollectFunctionMarks(CEingabeKontext* context, CNadelStopListe* collector);
    // Removes functions the state makes redundant and inserts those the
    // stitch objects need; 1.
    int InsertStateFunctions(CMaschinenZustand& state);
    // BlockFunktionsErgebnis.
    virtual int SetBlockFunction(const BlockFunktionsAnfrage& request);
    // The stitch processor on one stitch list (mode 1 halves, 2 subdivides,
    // 3 random lengths between minimum and maximum).
    static void ProcessStitchList(CSFloatVectArray& stitches, int mode, int maximumLength,
                                  int minimumLength);
    // The program-wide subdivision count of mode 2 back to 0 (tests).
    static void ResetSubdivisionCount();

    // ---- drawing (DatenBausteinZeichnen.cpp) -------------------------------
    // 0 when the block was hidden (the context only advanced), else 1.
    int Draw(CDC* dc, CDarstellungsKontext* context) override;
    // Every object draws its stitches within the display range; 1.
    int DrawObjects(CDC* dc, CDarstellungsKontext* context);
    // The context as after drawing the block: pen, machine state, the display
    // bits handed on and the head copies' offset.
    void AdvanceContext(CDarstellungsKontext* context) const;
    // The same for the objects alone, in the flag word they are drawn with.
    void AdvanceObjects(CDarstellungsKontext& context) const;
    // Symbols of the machine functions for the visible needles and the
    // filter bits.
    void DrawFunctionSymbols(CDC* dc, CEingabeKontext* context, CNeedleSet needles, DWORD filter);
    // The current object's construction and the stitches joining it to its
    // neighbours; the object's result with the bits of the drawn joints
    // cleared.
    int DrawEditElement(CDC* dc, CEingabeKontext* context, CFloatVect point);

    // ---- parameter application and stitch data to objects
    // (DatenBausteinParameter.cpp, DatenBausteinKonvertierung.cpp)
    // The flagged values of the set on every running line and fill, which
    // are then recalculated (raw stitches, functions and markers are left
    // alone); 0. A relative density below 1 % applies no density.
    int ApplyParameters(CParaSatz* parameters) override;
    // Finishes a new object by its kind and appends it; the pointer is taken
    // over and cleared. With finish, an empty object is deleted and raw
    // stitches give up their last stitch, which becomes the end point.
    void NormalizeObject(CDataObject** object, CFloatVect endPoint, int calculate, int finish,
                         int setEnd);
    // Rebuilds objects from the records first .. end - 1 (end 0: to the end
    // of the array; both kept inside the array) at the context's position;
    // the end position out and the index after the last record read.
    int ConvertStitchesToObjects(CFloatVect* endPosition, CEingabeKontext* context,
                                 const CDatenArray* data, int mode, int first, int end,
                                 int calculate);
    // The object list's machine-state pass over the records.
    int ReplayMachineState(const CDatenArray* data, CEingabeKontext* context);

protected:
    // ---- blocks that start with their own needle (DatenBausteinKopf.cpp)
    // Letters and frames start with their own needle and with the needle
    // on, whatever came before them.
    // The plain needle change at the head brought to the needle (the value
    // byte the state's needle); the needle object left at the head, or null.
    CDataObject* AdjustHeadNeedleChange(const CMaschinenZustand& state, int needle, bool& changed);
    // The needle status after the head's needle object (or at the head): on
    // where the needle is off before the block, removed elsewhere.
    void AdjustHeadNeedleStatus(const CMaschinenZustand& state, CDataObject* needleObject,
                                bool& changed);
    // Draws in the block's own drawing mode (`mode` turns the context's flag
    // word into the block's, see GetOwnDrawFlags) and hands a caller's
    // context its flags back but for the bits of GetHandedBackFlags. Where
    // the head's functions cannot set the needle (see TakesOwnNeedle) the
    // block's own needle is taken as it is.
    int DrawInOwnMode(CDC* dc, CDarstellungsKontext* context,
                      const std::function<DWORD(DWORD)>& mode);
    // The flag word the block draws its objects with, from the caller's (a
    // letter or frame in its own display mode), and the bits of it that its
    // drawing hands back; drawing and passing the block both take them.
    virtual DWORD GetOwnDrawFlags(DWORD flags) const { return flags; }
    virtual DWORD GetHandedBackFlags() const { return ~DWORD(0); }
    // The needle a block that starts with its own needle (letter, frame)
    // draws with; -1 for the others, which go on in the running needle.
    virtual int GetOwnNeedle() const { return -1; }
    // Whether the block's own needle goes into the context before its
    // objects, as drawing and passing the block both do: without a caller's
    // context, under a needle filter, in single-object drawing and without
    // objects, where the head's functions cannot set it.
    bool TakesOwnNeedle(const CDarstellungsKontext* context) const;

    short m_nNumber = -1;              // number in the design's stitch order, -1 none
    CDataList m_Objects;               // owned, in stitch order
    BYTE m_bCalculated = 0;            // the objects were calculated (archive bit 0)
    BYTE m_bTiedOff = 0;               // a tie-off made here ends the block (bit 1)
    BYTE m_bTieIn = 0;                 // a tie-in made here opens the block (bit 2)
    BYTE m_bConnectStitch = 0;         // a connecting stitch made here ends the block (bit 8)
    BYTE m_bConnectStitchAllowed = 0;  // mode 0 may add a connecting stitch (bit 9)
    BYTE m_bConnection = 0;            // connection switch (bit 3)
    BYTE m_bJoined = 0;                // joined to the previous block; not stored
    int m_nShowFrom = 0;               // display range of the view; not stored
    int m_nShowTo = 0;
    BYTE m_nStartMode = 0;  // complex-fill tie-in variant (bits 4-7)
    BYTE m_bStopAtEnd = 0;  // film strip: the previous block ends with a stop
    BYTE m_bMarkAtEnd = 0;  // film strip: the previous block ends with function 5

private:
    // ---- storage steps
    WORD PackFlags() const;
    void UnpackFlags(WORD flags);
    // ---- connection steps
    int MakeTieIn();
    int RemoveTieIn();
    // Removes the connecting stitch unless it may stay.
    void DropConnectStitch(int mode, CFloatVect vec);
    int BuildTieOff(CDataList* functions);
    int RemoveTieOff(CDataList* functions);
    int AppendConnectStitch(CFloatVect vec);
    // The laser automatic's walk over the objects (DatenBausteinLaser.cpp).
    void SchalteLaserAnSpruengen(CEingabeKontext* context, const CObList& ziel, int distanz,
                                 CMaschinenZustand& amAnfang);
    // The connection object of the points at the tail object's end point.
    void AppendConnectionObject(const CSFloatVectArray& points);
    // Tie stitches around the thread cuts of letters and frames.
    void TieThreadCuts();

    // ---- point, object and machine-function edits of the punch editor at
    // the context's position (DatenBausteinPunktEdit.cpp,
    // DatenBausteinFunktionEdit.cpp). Each returns 0 when the context has no
    // current object of this block, unless said otherwise.
public:
    // Deletes the current point, or the current object when it cannot lose
    // one (with the connection objects of a calculated object).
    int DeleteAtCurrent(CEingabeKontext* context, int flag);
    // Inserts the point (design coordinates) into the current object, or
    // starts a new object there.
    int InsertPointAtCurrent(CEingabeKontext* context, CFloatVect point);
    int InsertPointsAtCurrent(CEingabeKontext* context, const CSFloatVectArray* points);
    // A stitch of length 0 at the current stitch; only in manual input.
    int InsertNullStitch(CEingabeKontext* context);
    // Moves the current point (design coordinates) or the whole current
    // object; a moved start of the first object moves the origin instead.
    int SetPointOfCurrent(CEingabeKontext* context, CFloatVect point);
    int MoveCurrent(CEingabeKontext* context, CFloatVect offset);
    // Stitch-direction curves and cut lines of the current complex fill, in
    // the context's matching edit mode; the deletions return whether the
    // fill changed.
    int AddDirectionCurve(CEingabeKontext* context, CFloatVect first, CFloatVect second,
                          int16_t form);
    int DeleteDirectionCurve(CEingabeKontext* context);
    int AddCutLine(CEingabeKontext* context, CFloatVect first, CFloatVect second);
    int DeleteCutLine(CEingabeKontext* context);
    // Machine functions at the current position; needle 0: no needle given.
    int SetNeedleAtCurrent(CEingabeKontext* context, int needle);
    int SetBorerAtCurrent(CEingabeKontext* context, BOOL on);
    int InsertFunctionRecord(CEingabeKontext* context, StichDaten record);
    int DeleteCurrentFunction(CEingabeKontext* context, BOOL insertPoint);
    int SetFunctionAtCurrent(CEingabeKontext* context, StichDaten record);
    // 1 when a function (code 0-255) or marker (0x1000 + code) stands at the
    // current position; its values out (either pointer may be null).
    int QueryFunctionAtCurrent(CEingabeKontext* context, int code, int* subCode, int* value);

private:
    // The current object when it is an element of this block.
    CDataObject* EditObjekt(const CEingabeKontext* context) const;
    // The box grows by the object's rectangle; the last object sets the end.
    void BoxUmObjekt(const CDataObject* object);
    // The origin moves by shift; every object, the box and the end move back.
    void VerankereUm(CFloatVect shift);
    // Functions and markers after the object that needed no jump from the
    // old end follow it to its new end.
    void FolgerNachziehen(CDataObject* object, CFloatVect oldEnd);
    // A moved function or marker takes those before it at its old place
    // along, and the end of the raw stitches that ended there.
    void VorgaengerNachziehen(CEingabeKontext* context, CDataObject* object, CFloatVect oldEnd);
    // Deletes the current object as a whole (DeleteAtCurrent).
    int EntferneStichObjekt(CEingabeKontext* context, CDataObject* object);
    int LoescheFunktionsObjekt(CEingabeKontext* context, CDataObject* object, int flag);
    int LoescheStichPunkt(CEingabeKontext* context, CDataObject* object, int flag);
    // The context's new object at the point goes after the position (null:
    // appended); null when none was made.
    CDataObject* NeuesObjektNach(CEingabeKontext* context, POSITION after, CFloatVect point);
    // A current function or marker is left towards the following objects
    // (InsertPointAtCurrent, InsertNullStitch): false when input goes into
    // a new object, which is then made.
    CDataObject* VerlasseFunktion(CEingabeKontext* context, CDataObject* object, CFloatVect point);
    // A raw-stitch object that ends where the function now stands.
    CStichObject* NeueRohstiche(CEingabeKontext* context, CFloatVect point) const;
    // InsertFunctionRecord without the head selection's companion.
    int FuegeFunktionEin(CEingabeKontext* context, StichDaten record);
    // A head selection (code 15) is followed by its code-16 function at
    // the same position; one is made when none follows.
    void BringeKopfWerte(CDataObject* object);
};

// The tie-off and trim limits of the program settings (section
// "Einstellungen", keys "VerstickGrenze" default 5 and "FadenschneidGrenze"
// default 127), read on every call.
int GetTieOffLimitSetting();
void SetTieOffLimit(int limit);
int GetTrimLimitSetting();
void SetTrimLimit(int limit);
