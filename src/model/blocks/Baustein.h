#pragma once
// The building block: the common base of every element of a design (data
// blocks, letters, frame blocks, pictures, groups, text blocks and lines,
// help lines). It keeps the local box, the position in the design, the
// transform (scale in percent, rotation and slant in degrees) with the four
// corners of the transformed frame and a reference point, the selection and
// visibility state, a saved state for interactive edits and a serial id with
// the id of the parent group. Its virtual interface, declared here in slot
// order with the base behaviour, is how documents, views, mouse tools, bars
// and undo commands handle every block without knowing its class.
//
// Invariants: without a transform the frame is the local box moved by the
// origin (corner 0 min, 1 (max x, min y), 2 max, 3 (min x, max y)); moving
// a block moves origin, corners and reference point alike.

#include "geometry/FloatRect.h"
#include "geometry/FloatVect.h"
#include "geometry/Transform2D.h"
#include "model/NeedleSet.h"
#include "model/blocks/TransformFrame.h"
#include "platform/core/Object.h"
#include "platform/core/Rect.h"
#include "platform/core/String.h"

class CBitmap;
class CDC;
class CDWordArray;
class CDarstellungsKontext;
class CDataObject;
class CEingabeKontext;
class CObList;
class CParaSatz;
class CSFloatVectArray;
class CStringList;
class CVuqView;
class CWnd;

// Block kinds (CBaustein::GetTyp); the values are the numbers the document
// and the bars compare.
enum BausteinTyp : short {
    kTypNormal = 0,           // data blocks, pictures, help lines
    kTypTextLeer = 1,         // text block with empty text
    kTypTextAufLinie = 2,     // text block bound to a help line
    kTypBuchstabe = 3,        // letter
    kTypZeile = 4,            // text line
    kTypRahmen = 5,           // frame block
    kTypLeerzeichen = 6,      // letter that is a space
    kTypText = 7,             // text block with text
    kTypGruppeAufLinie = 10,  // group with a member of kind 2 or 10
    kTypGruppeText = 11,      // group with a member of another nonzero kind
};

// Selection states of a block.
enum BausteinAuswahl : int {
    kAuswahlKeine = 0,
    kAuswahlGroesse = 1,  // size handles
    kAuswahlDrehen = 2,   // rotate and slant handles
};

// Cursor resources a handle asks for; the views load them.
enum BausteinCursor : UINT {
    kCursorDrehen = 121,        // rotate and slant handles
    kCursorVerschieben = 126,   // inside the frame
    kCursorGriff = 127,         // size handles and the reference point
    kCursorKopieren = 134,      // inside the frame with Ctrl
    kCursorPfeil = 32512,       // the system's arrow (IDC_ARROW)
};

// The saved state of an interactive edit: restarted from at each mouse move.
struct BausteinSavedState {
    BYTE m_bSaved = 0;
    CFloatVect m_Origin;
};

class CBaustein : public CObject {
    DECLARE_SERIAL(CBaustein)

public:
    CBaustein();
    ~CBaustein() override;
    CBaustein(const CBaustein&) = delete;
    CBaustein& operator=(const CBaustein&) = delete;

    // ---- the virtual interface, in slot order ------------------------------
    // Version 2: five float points, four corners, four doubles (106 bytes).
    // Designs with format word 0 carry no version word and version 1 points.
    void Serialize(CArchive& ar) override;
    // A new block of the same class with the content copied and a new id.
    virtual CBaustein* Clone() const;
    // Clone, keeping the source's id (undo restores blocks by id).
    virtual CBaustein* CloneWithId() const;
    virtual void CollectIds(CDWordArray& ids) const;
    virtual void SetParent(int parentId, int index);
    virtual int GetVisible() const;
    // Returns the previous flag.
    virtual int SetVisible(int visible);
    virtual void GetTransformValues(double& scaleX, double& scaleY, double& angle,
                                    double& slant) const;
    virtual void GetTransform(CTransform2D& matrix) const;
    virtual void GetFrame(CTransformFrame& frame, int which) const;
    // Mode -1 steps 0 to 1, 1 to 2, 2 to 1; -2 selects with size handles;
    // other values are stored. Kind 10 and circles never keep state 2.
    // Returns the previous state.
    virtual int CycleSelection(int mode);
    // 0 missed, 1 the half at corners 0 and 3, 2 the other half.
    virtual int HitTest(const CFloatVect& point, CNeedleSet needles) const;
    // A handle code (HandleCode) within 5 pixels in the active design view;
    // 0 without a view.
    virtual int HitTestHandle(const CFloatVect& point) const;
    // The cursor resource for a handle code (BausteinCursor).
    virtual UINT GetHandleCursor(int code) const;
    virtual void DrawHandles(CDC* dc) const;
    virtual void GetBoundRect(CRect& rect) const;
    virtual void GetBoundRectWithRef(CRect& rect) const;
    virtual void GetFrameRect(CRect& rect) const;
    virtual void GetText(CString& text) const;
    virtual int GetLetterCount() const;
    virtual bool IsBlank() const;
    // Setters return the previous value.
    virtual CFloatVect SetRefPoint(const CFloatVect& point);
    virtual CFloatVect GetRefPoint() const;
    // Moves corners and reference point with the origin.
    virtual CFloatVect SetOrigin(const CFloatVect& origin);
    virtual CFloatVect GetOrigin() const;
    // Re-arms the move guard; whether it was set.
    virtual bool ClearMoved();
    // Moves the block once per move pass; false when already moved.
    virtual bool MoveBy(const CFloatVect& offset);
    // Scale 100/100, no rotation or slant; the frame from box and origin.
    virtual void ResetTransform();
    virtual void RoundCoordinates();
    virtual void GetStitchRect(CFloatRect& rect) const;
    virtual bool RemoveFromList(CObList& list);
    virtual bool RemoveBaustein(CBaustein* block);
    virtual void CollectLeaves(CObList& list);
    virtual void RecalcExtents();
    virtual void CollectDataBlocks(CObList& list);
    virtual bool InsertAtParent(int parentId, CBaustein* block);
    virtual bool InsertBefore(CBaustein* reference, CBaustein* block);
    virtual bool InsertAfter(CBaustein* reference, CBaustein* block);
    virtual CBaustein* FindContaining(CBaustein* block);
    // Drags a handle of the selected block; 1 after a frame drag.
    virtual int DragHandle(int code, const CFloatVect& offset);
    virtual bool TestLetterFlags() const;
    virtual short GetStitchEditState(CEingabeKontext* context) const;
    virtual void SetStitchEditState(short state);
    virtual short GetCoordEditState(CEingabeKontext* context) const;
    virtual void SetCoordEditState(short state);
    virtual bool IsCalculated(CEingabeKontext* context) const;
    virtual short GetTyp() const;
    virtual bool TestLetterBit5() const;
    virtual bool IsGroup() const;
    virtual bool IsPicture() const;
    virtual bool IsHelpline() const;
    virtual bool IsCircle() const;
    virtual bool HasAttached() const;
    virtual bool IsPolylineHelpline() const;
    virtual bool IsClosedHelpline() const;
    virtual void GetHelplineRect(CRect& rect) const;
    virtual void GetCenter(CFloatVect& point) const;
    virtual void GetMinCorner(CFloatVect& point) const;
    virtual void GetMaxCorner(CFloatVect& point) const;
    virtual int IsInRect(CRect rect) const;
    virtual bool IsFreeHelpline() const;
    virtual void ConvertToPolyline();
    // The caller owns the copy.
    virtual CBaustein* CreatePolylineCopy() const;
    virtual void OffsetLine(float distance);
    virtual void Scale(double factor, const CFloatVect* centre);
    virtual void SaveState();
    virtual void DiscardState();
    virtual void GetSavedOrigin(CFloatVect& point) const;
    virtual void DrawInWindow(CWnd* window, const CFloatVect& point);
    virtual void DrawHelpline(CDC* dc, COLORREF colour, int width, int mode);
    virtual int CountCalcErrors() const;
    virtual void ClearCalcErrors();
    virtual bool Calculate(CEingabeKontext* context);
    virtual bool HasStitchObjects() const;
    virtual int ConvertToStitches();
    virtual int AppendStitches(CSFloatVectArray& stitches);
    virtual void CollectMakroNames(CStringList& names) const;
    // Each entry: old and new name joined by a vertical bar.
    virtual void RenameMakros(const CStringList& renamings);
    virtual void CollectSchabloneNames(CStringList& names) const;
    virtual void RenameSchablonen(const CStringList& renamings);
    virtual int NotifyChildren();
    virtual int NotifyChildrenWithArg(int value);
    virtual int RemoveStitchesInRange(int minimum, int maximum);
    virtual int StripObjects();
    virtual int UniteChildBoxes(int a, int b, int c);
    virtual int ProcessRawStitches(int mode, int maximumLength, int minimumLength);
    virtual int ApplyParameters(CParaSatz* parameters);
    virtual int Reverse();
    // The block-mode coordinate processor, distance adjustment (five signed
    // values of its dialog) and satin correction (flags packed as first +
    // 256 x second, two values): data blocks, letters and frames keep their
    // objects; groups pass them on. A code other than 0 is an error.
    virtual int KoordinatenProzessor();
    virtual int DistanzAnpassung(const int32_t (&werte)[5]);
    virtual int PlattstichKorrektur(int flags, int wert1, int wert2);
    virtual void EditWithContext(CVuqView* view, CObList* blocks, CEingabeKontext* context,
                                 int maximumDistance);
    virtual void ForwardEditEvent(CEingabeKontext* context, BYTE a, BYTE b, BYTE c);
    virtual void JoinNext(CVuqView* view);
    virtual void GetNeedleSet(CNeedleSet& needles) const;
    // Stitch-data records up to (not including) the stop object; the state
    // holder's machine state advances.
    virtual int CountStichdaten(CEingabeKontext* stateHolder, CDataObject* stop);
    virtual bool HasMittelLinienMarke() const;
    virtual void ClearMittelLinienMarken();
    virtual void CleanupKonturen(WORD options, WORD minimumDistance, WORD stitchDistance);
    virtual int Draw(CDC* dc, CDarstellungsKontext* context);
    // Applies new values about the reference point; returns the matrix of
    // the change. The base changes nothing and returns the identity.
    virtual CTransform2D SetTransform(double scaleX, double scaleY, double angle, double slant);

    // ---- non-virtual operations -------------------------------------------
    int GetId() const { return m_nId; }
    void SetId(int id) { m_nId = id; }
    // The same for a block that may be missing: 0, nothing, null.
    static int GetId(const CBaustein* block) { return block == nullptr ? 0 : block->m_nId; }
    static void SetId(CBaustein* block, int id);
    static CBaustein* Clone(const CBaustein* block);
    static CBaustein* CloneWithId(const CBaustein* block);
    // The matrix of 100, 100, 0, 0 for a missing block.
    static void GetTransform(const CBaustein* block, CTransform2D& matrix);
    // The empty rectangle for a missing block.
    static void GetBoundRectWithRef(const CBaustein* block, CRect& rect);

    // Copies the geometry, selection and parent; not the id, the visible,
    // modified and moved flags or the handle bitmap. Drops the saved state.
    void CopyFrom(const CBaustein& source);
    BOOL IsStateSaved() const;
    void GetSavedOriginRaw(CFloatVect& point) const;

    // Corners and reference point; scale 100/100, angle and slant from the
    // edges (a letter's frame kept by a plain block).
    void SetFrameFromCorners(const CTransformFrame& frame);
    // The frame as it stands: corners, scale, angle, slant and the modified
    // mark that asks for its reset; put back exactly by an undo.
    struct RahmenZustand {
        CFloatVect ecken[4];
        double scaleX = 100.0;
        double scaleY = 100.0;
        double angle = 0.0;
        double slant = 0.0;
        BOOL modified = FALSE;
    };
    RahmenZustand GetRahmenZustand() const;
    void SetRahmenZustand(const RahmenZustand& zustand);
    // Applies the matrix after the block's own transform.
    void ApplyTransform(const CTransform2D& matrix);
    // Stores the origin only; the caller places frame and reference point.
    CFloatVect SetOriginRaw(const CFloatVect& origin);
    bool IntersectsRect(const CRect& rect) const;
    // Wholly inside the rectangle; invisible blocks and blocks failing the
    // needle filter never are.
    bool IsInsideRect(const CRect& rect, CNeedleSet needles) const;

    // The new values, the new reference point of the dragged frame and the
    // shift of corner 0 for a handle drag in the current selection state.
    CFloatVect CalcDragTransform(int code, const CFloatVect& offset, double& scaleX,
                                 double& scaleY, double& angle, double& slant,
                                 CFloatVect& newRefPoint) const;
    // Runs "Dehnen und Drehen"; the block changed (this one, or a clone the
    // caller owns when the copy box was checked), or null on Cancel.
    CBaustein* StretchRotateDialog(CWnd* parent);

    // The glyph cell (column, row offsets into the handle bitmap) of a
    // handle code 2 to 10 in the current selection state.
    CPoint GetHandleGlyph(int code) const;
    int GetSelection() const { return m_nSelection; }
    CBitmap* GetHandleBitmap() const { return m_pHandleBitmap; }
    void SetHandleBitmap(CBitmap* bitmap) { m_pHandleBitmap = bitmap; }
    BOOL IsModified() const { return m_bModified; }
    void SetModified(BOOL modified) { m_bModified = modified; }
    int GetParentId() const { return m_nParentId; }
    int GetIndexInParent() const { return m_nIndexInParent; }
    CFloatVect GetBoxMin() const { return m_BoxMin; }
    CFloatVect GetBoxMax() const { return m_BoxMax; }
    CFloatVect GetBoxSize() const { return m_BoxMax - m_BoxMin; }
    void SetBox(const CFloatVect& boxMin, const CFloatVect& boxMax);
    // The frame's right corners set the width from its left ones; the
    // heights stay (the text controller's caret frame).
    void SetFrameWidth(double width);
    CFloatVect GetEndPoint() const { return m_EndPoint; }
    void SetEndPoint(const CFloatVect& endPoint) { m_EndPoint = endPoint; }

protected:
    // The needle filter of the hit tests: a full set passes; otherwise the
    // block's needles must meet the set.
    bool PassesNeedleFilter(const CNeedleSet& needles) const;

    CFloatVect m_BoxMin;
    CFloatVect m_BoxMax;
    CFloatVect m_Origin;
    CFloatVect m_EndPoint;
    double m_dScaleX = 100.0;
    double m_dScaleY = 100.0;
    double m_dAngle = 0.0;
    double m_dSlant = 0.0;
    BOOL m_bModified = 0;
    CFloatVect m_Frame[4];
    CFloatVect m_RefPoint;
    int m_nSelection = kAuswahlKeine;
    CBitmap* m_pHandleBitmap = nullptr;  // not owned
    int m_bVisible = 1;                  // only bit 0 counts
    BYTE m_bMoved = 0;
    BausteinSavedState* m_pSavedState = nullptr;
    int m_nId = 0;
    int m_nParentId = 0;
    int m_nIndexInParent = -1;

private:
    void StoreRecord(CArchive& ar);
    void LoadRecord(CArchive& ar);
    // Copies the glyph cell centred on the position in the colour.
    void DrawHandle(CDC& dc, const CFloatVect& position, const CPoint& glyph,
                    COLORREF colour) const;
};

// The serial-id counter of blocks: the last id handed out, never reset.
extern int g_nLastBausteinId;

// The application's handle-glyph bitmap (cells of 10 x 10 pixels), which
// every block takes at construction; null until the shell sets it, and a
// block without one draws no handles.
void SetAppHandleBitmap(CBitmap* bitmap);
CBitmap* GetAppHandleBitmap();
