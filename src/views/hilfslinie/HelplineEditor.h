#pragma once
// The help-line editor of one design view: which drawing line is current,
// which lines are selected (with their point selections), which group of
// drawing lines is current, and the line operations that the drawing-line
// tool and the drawing-element commands call. It edits the blocks of the
// document's drawing-line list in place and owns none of them; undo keeps
// its snapshot (HelplineEditorState) and copies of the changed lines.
//
// Invariant between operations: a non-empty selection holds the current
// line; in insert mode the selection is empty and only the current line is
// edited.

#include <memory>
#include <vector>

#include "geometry/FloatVect.h"
#include "geometry/SFloatVectArray.h"
#include "model/blocks/hilfslinie/HelplineAuswahl.h"
#include "model/blocks/hilfslinie/HelplineEditorZustand.h"
#include "platform/core/ObList.h"
#include "platform/core/Rect.h"
#include "platform/core/String.h"
#include "platform/core/WordArrays.h"

class CBaustein;
class CDC;
class CEdit_View;
class CGruppe;
class CGummiband;
class CHelplineBaustein;

// The editor's snapshot, kept by the drawing-element commands.
class HelplineEditorState {
public:
    HelplineEditorState() = default;
    ~HelplineEditorState() { ClearRecords(); }
    HelplineEditorState(const HelplineEditorState&) = delete;
    HelplineEditorState& operator=(const HelplineEditorState&) = delete;

    void ClearRecords() { m_aAuswahl.clear(); }

    UINT m_nCurrentId = 0;
    std::vector<std::unique_ptr<HelplineAuswahl>> m_aAuswahl;  // in selection order
    UINT m_nGroupId = 0;
    int m_nPointIndex = 0;
    WORD m_wKind = 0;
    int m_nInsertMode = 0;
    CFloatVect m_DragRef;
    BYTE m_bPointHit = 0;
};

class CHelplineEditor : public CHelplineEditorZustand {
public:
    // A Ctrl drag offsets polylines by at least this much ...
    static constexpr double kMinVersatz = 3.0;
    // ... and scales circles and shapes by a factor outside this band.
    static constexpr double kSkalaMin = 0.99;
    static constexpr double kSkalaMax = 1.01;
    // Shift and Ctrl drags take at most one step in this time (ms).
    static constexpr DWORD kSchrittAbstand = 500;
    // Connected ends this close merge into one point.
    static constexpr double kVerbindeNaehe = 4.0;
    // Parallel copies nearer than this are refused.
    static constexpr double kMinParallel = 1.0;

    CHelplineEditor();
    ~CHelplineEditor();
    CHelplineEditor(const CHelplineEditor&) = delete;
    CHelplineEditor& operator=(const CHelplineEditor&) = delete;

    // ---- the view --------------------------------------------------------
    void SetView(CEdit_View* view);
    CEdit_View* GetView() const { return m_pEditView; }
    void SetModified(bool modified);
    void UpdateViews(int hint, CObject* object);
    bool IsRubberBandShown() const;

    // ---- snapshot ----------------------------------------------------------
    void GetState(HelplineEditorState& state) const;
    void SetState(const HelplineEditorState* state);

    // ---- selection -------------------------------------------------------
    void Clear();
    void InvalidateSelection(bool offScreen);
    CRect GetSelectionRect(CRect* out);
    bool IsEdited(const CBaustein* block) const;
    WORD SetCurrent(CBaustein* block);
    void SelectList(CObList* list, bool add);
    void SelectBaustein(CBaustein* block);
    CBaustein* GetCurrentOrGroup() const;
    void GetSelection(CObList* out) const;
    CObList* GetSelectionList();
    int HasSelection() const;
    bool HasGroup() const { return m_pGroup != nullptr; }
    void SetGroup(CGruppe* group);
    void ClearGroup();
    void ForgetBaustein(CBaustein* block);
    CBaustein* Validate();

    // ---- picking -----------------------------------------------------------
    CBaustein* Pick(const CRect& rect);
    CBaustein* PickAt(const CRect& rect);
    CBaustein* PickInRect(const CRect& rect);
    CHelplineBaustein* PickLine(const CRect& rect);
    CGruppe* PickGroup(const CRect& rect, CBaustein** hit);

    // ---- dragging ----------------------------------------------------------
    bool IsWholeMove() const;
    bool DragTo(const CFloatVect& point, CDWordArray* ids);
    bool OffsetOrScaleTo(const CFloatVect& point);
    void ContinueDrag();
    void DiscardSavedStates();

    // ---- point kinds ---------------------------------------------------------
    void ToggleCorner();
    void ApplyPointKind();
    void ChangeSelectedPoints(int change);
    void SetClosed(bool closed);
    bool IsShapeKind() const;

    // ---- input -------------------------------------------------------------
    void OnInsertModeChanged();
    void Finish(bool onlyIfDegenerate);
    void DrawEditing(CDC* dc);
    void UpdateGummiband(CGummiband& band) const;
    static bool IsVectorFileExtension(const CString& extension);
    CBaustein* ImportVectorFile(const CString& path);

    // ---- line operations ---------------------------------------------------
    CHelplineBaustein* CreateLine(const CFloatVect& point);
    bool AddPoint(const CFloatVect& point);
    bool AddStroke(const CSFloatVectArray& points);
    bool CanDelete() const;
    bool DeleteSelection(CDWordArray* ids);
    bool Cut();
    bool Duplicate(CDWordArray* ids);
    bool CanDuplicateOffset() const;
    bool DuplicateOffset(float distance, CDWordArray* ids);
    bool CanGroup() const;
    CGruppe* Group();
    bool Ungroup(CDWordArray* ids);
    bool CanSplit() const;
    CHelplineBaustein* Split();
    bool CanConnect() const;
    bool Connect();
    bool CanConvertToLines() const;
    bool ConvertToLines(CDWordArray* oldIds, CDWordArray* newIds);
    bool CanClean() const;
    bool Clean(WORD options, WORD distance, CDWordArray* ids);

    // ---- state the tool and the commands read --------------------------------
    CHelplineBaustein* GetCurrent() const { return m_pCurrent; }
    CGruppe* GetGroup() const { return m_pGroup; }
    CBaustein* GetLastHit() const { return m_pLastHit; }
    const CObList& GetSelected() const { return m_Selection; }
    bool IsInsertMode() const { return m_nInputMode != 0; }
    void SetInsertMode(bool on) { m_nInputMode = on ? 1 : 0; }
    void SetRubberBand(bool on) { m_bKeepSelection = on ? 1 : 0; }
    int GetPointIndex() const { return m_nCurrentPoint; }
    WORD GetKind() const { return m_wKind; }
    void SetKind(WORD kind) { m_wKind = kind; }
    CFloatVect GetDragRef() const { return m_LastMouse; }
    void SetDragRef(const CFloatVect& point) { m_LastMouse = point; }
    COLORREF GetNewLineColor() const { return m_NewLineColor; }
    void SetNewLineColor(COLORREF colour) { m_NewLineColor = colour; }
    BYTE GetDrawPoints() const { return m_bDrawPoints; }
    void SetDrawPoints(BYTE on) { m_bDrawPoints = on; }
    DWORD GetLastStepTime() const { return m_nLastStep; }

private:
    // Repaint of a block's area: off-screen image or window.
    void Repaint(CBaustein* block, bool offScreen) const;
    CObList* Zeichnung() const;
    bool IsSelected(const CBaustein* block) const;
    void Deselect(CBaustein* block);
    void ClearPointSelections();
    // The head of the selection becomes current (point index 0), or none.
    void HeadBecomesCurrent();
    void MakeCurrent(CHelplineBaustein* line);
    void RemoveAndDelete(CBaustein* block);
    bool PickAtShift(const CRect& rect, CBaustein*& picked);
    CBaustein* PickInRectCtrl(const CRect& rect, bool shift);
    CBaustein* PickInRectPlain(const CRect& rect, bool shift);
    bool DeletePointsOrLines(CDWordArray* ids);
    void OrientForConnect(CHelplineBaustein* a, CHelplineBaustein* b);
    bool ConnectTwo();

    CEdit_View* m_pEditView = nullptr;  // not owned
    COLORREF m_NewLineColor = COLORREF(-1);
    CObList m_Selection;  // CHelplineBaustein*, not owned
    CGruppe* m_pGroup = nullptr;
    CObList m_GroupList;  // the current group alone, for GetSelectionList
    CBaustein* m_pLastHit = nullptr;
    DWORD m_nLastStep = 0;
};

// The block as a help line, or null (groups are not).
CHelplineBaustein* AlsHelpline(CBaustein* block);
const CHelplineBaustein* AlsHelpline(const CBaustein* block);
CGruppe* AlsGruppe(CBaustein* block);
