#pragma once
// The group block: a block that owns other blocks (groups made by the user,
// and through derived classes text blocks and text lines). Nearly every block
// operation is answered by forwarding it to the children and combining their
// answers; geometric operations move, scale and transform the children about
// the group's reference point, so that a group handles like one block.
//
// Invariants: the group owns every child (the destructor deletes them);
// children carry the group's serial id as parent id and their 0-based place
// as index once SetParent ran; the box is the union of the children's
// rectangles relative to the group's origin.

#include "model/blocks/Baustein.h"
#include "model/blocks/liste/BausteinList.h"

class CGruppe : public CBaustein {
    DECLARE_SERIAL(CGruppe)

public:
    CGruppe();
    ~CGruppe() override;

    // ---- own operations (Gruppe.cpp) ---------------------------------------
    // Block values, own children deleted, clones of the source's children.
    void CopyFrom(const CGruppe& source);
    using CBaustein::CopyFrom;
    // The same; with keepIds the children's and the group's ids are kept.
    void CopyChildrenFrom(const CGruppe& source, bool keepIds);
    int GetCount() const { return int(m_Children.GetCount()); }
    bool IsEmpty() const { return m_Children.IsEmpty(); }
    CBaustein* GetFirstBaustein() const;
    // Unlinks the child; the child before it (after it when it was first),
    // null when it was the only one or no child.
    CBaustein* RemoveChild(CBaustein* child);
    void DeleteChildren();
    int CollectLeafIds(CDWordArray& ids) const;
    void CollectLeafList(CObList& list) const;
    void ResetTransformAll();
    // The line colour of every drawing line among the descendants.
    void SetHelplineLineColor(int colour);
    // The colour of the first child that is a drawing line or a group (the
    // group's own answer); -1 when no child is either.
    int GetHelplineLineColor() const;
    // Takes the source's children (the source is emptied) as plain blocks:
    // data blocks, letters and frames become plain data blocks without
    // connections, groups are converted in turn, empty data blocks dropped;
    // each new block takes the old one's place in the stitch order and the
    // design-block list. A converted group of one child is dissolved. 1.
    int ConvertToPlainBlocks(CGruppe& source, CBausteinList& stitchOrder,
                             CBausteinList& designBlocks);
    CBausteinList& GetChildren() { return m_Children; }
    const CBausteinList& GetChildren() const { return m_Children; }

    // ---- the block interface (Gruppe.cpp, GruppeGeometrie.cpp) -------------
    // Base part, version word 1 (read only with a nonzero format word),
    // then the children in the list's object form.
    void Serialize(CArchive& ar) override;
    CBaustein* Clone() const override;
    CBaustein* CloneWithId() const override;
    void CollectIds(CDWordArray& ids) const override;
    void SetParent(int parentId, int index) override;
    // 0 all hidden, 1 all shown, 2 mixed; the own flag without children.
    int GetVisible() const override;
    int SetVisible(int visible) override;
    int HitTestHandle(const CFloatVect& point) const override;
    void GetText(CString& text) const override;
    int GetLetterCount() const override;
    bool IsBlank() const override;
    CFloatVect SetOrigin(const CFloatVect& origin) override;
    bool ClearMoved() override;
    bool MoveBy(const CFloatVect& offset) override;
    void GetStitchRect(CFloatRect& rect) const override;
    bool RemoveFromList(CObList& list) override;
    bool RemoveBaustein(CBaustein* block) override;
    void CollectLeaves(CObList& list) override;
    void RecalcExtents() override;
    void CollectDataBlocks(CObList& list) override;
    bool InsertAtParent(int parentId, CBaustein* block) override;
    bool InsertBefore(CBaustein* reference, CBaustein* block) override;
    bool InsertAfter(CBaustein* reference, CBaustein* block) override;
    CBaustein* FindContaining(CBaustein* block) override;
    bool TestLetterFlags() const override;
    short GetStitchEditState(CEingabeKontext* context) const override;
    void SetStitchEditState(short state) override;
    short GetCoordEditState(CEingabeKontext* context) const override;
    void SetCoordEditState(short state) override;
    bool IsCalculated(CEingabeKontext* context) const override;
    // 10 with a child of kind 2 or 10, else 11 with any nonzero kind, else 0.
    short GetTyp() const override;
    bool TestLetterBit5() const override;
    bool IsGroup() const override;
    bool IsPicture() const override;
    bool IsHelpline() const override;
    bool IsCircle() const override;
    bool HasAttached() const override;
    bool IsPolylineHelpline() const override;
    bool IsClosedHelpline() const override;
    int IsInRect(CRect rect) const override;
    bool IsFreeHelpline() const override;
    void ConvertToPolyline() override;
    void OffsetLine(float distance) override;
    void Scale(double factor, const CFloatVect* centre) override;
    void SaveState() override;
    void DiscardState() override;
    void DrawInWindow(CWnd* window, const CFloatVect& point) override;
    void DrawHelpline(CDC* dc, COLORREF colour, int width, int mode) override;
    bool Calculate(CEingabeKontext* context) override;
    bool HasStitchObjects() const override;
    int ConvertToStitches() override;
    int AppendStitches(CSFloatVectArray& stitches) override;
    void CollectMakroNames(CStringList& names) const override;
    void RenameMakros(const CStringList& renamings) override;
    void CollectSchabloneNames(CStringList& names) const override;
    void RenameSchablonen(const CStringList& renamings) override;
    int NotifyChildren() override;
    int NotifyChildrenWithArg(int value) override;
    int RemoveStitchesInRange(int minimum, int maximum) override;
    // The children that became empty are unlinked, not deleted: the caller
    // owns them from then on. The number of children left.
    int StripObjects() override;
    int UniteChildBoxes(int a, int b, int c) override;
    int ProcessRawStitches(int mode, int maximumLength, int minimumLength) override;
    int ApplyParameters(CParaSatz* parameters) override;
    int Reverse() override;
    int KoordinatenProzessor() override;
    int DistanzAnpassung(const int32_t (&werte)[5]) override;
    // Also unites the members' boxes and end point into the group's.
    int PlattstichKorrektur(int flags, int wert1, int wert2) override;
    void JoinNext(CVuqView* view) override;
    void GetNeedleSet(CNeedleSet& needles) const override;
    int CountStichdaten(CEingabeKontext* stateHolder, CDataObject* stop) override;
    bool HasMittelLinienMarke() const override;
    void ClearMittelLinienMarken() override;
    void CleanupKonturen(WORD options, WORD minimumDistance, WORD stitchDistance) override;
    int Draw(CDC* dc, CDarstellungsKontext* context) override;
    // The change about the reference point goes to every child, each of
    // which keeps its own reference point turned along.
    CTransform2D SetTransform(double scaleX, double scaleY, double angle, double slant) override;

private:
    // The union of the children's rectangles (kind 6 passed over) and the
    // last one's end point, relative to the origin; unchanged without one.
    void UniteChildren(bool recalculate, bool allKinds);

    CBausteinList m_Children;  // owned
};
