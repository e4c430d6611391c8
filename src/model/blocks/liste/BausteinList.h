#pragma once
// The block list: the container through which a design, a group and the
// views reach their building blocks. Besides holding CBaustein pointers it
// draws with clip tests, calculates the stitches of all blocks together with
// the connections between consecutive data blocks, numbers and sorts by the
// stitch order, finds blocks by serial id, inserts and removes blocks inside
// groups, steps through its elements, hit-tests and forwards one block
// operation to every element.
//
// Ownership belongs to the holder, never to the list: the destructor only
// unlinks. An owning holder empties it with DeleteAll. The same block may
// stand in several lists (a data block in the design-block list or a group,
// and in the stitch order).

#include "geometry/FloatVect.h"
#include "model/NeedleSet.h"
#include "platform/core/ObList.h"
#include "platform/core/Rect.h"

#include <utility>

class CBaustein;
class CDC;
class CDWordArray;
class CDarstellungsKontext;
class CDatenBaustein;
class CDesignInfo;
class CEingabeKontext;
class CHelplineBaustein;
class CNadelStopListe;
class CSFloatVectArray;
class CStringList;
class CView;

// Flags of CBausteinList::CalcStitches.
enum BerechnungsFlag : int {
    kBerechneNurBuchstaben = 1,  // only blocks of a kind other than 0 (letters, frames)
    kBerechneMitAnschluss = 2,   // run the join step of letters and data blocks first
};

class CBausteinList : public CObList {
    DECLARE_SERIAL(CBausteinList)

public:
    CBausteinList() : CObList(10) {}
    // Unlinks only: the holder owns the blocks.
    ~CBausteinList() override = default;

    // The object-list form: count, then each block as an object record.
    // Loading refuses (archive exception) an object that is no block.
    void Serialize(CArchive& ar) override;

    CBaustein* GetBaustein(POSITION pos) const;
    CBaustein* GetNextBaustein(POSITION& pos) const;
    CBaustein* GetPrevBaustein(POSITION& pos) const;

    // ---- lifetime and structure (BausteinList.cpp) --------------------------
    // Deletes every element; 0 when the list was empty, else 1.
    int DeleteAll();
    bool InsertAtParent(int parentId, CBaustein* block);
    // 1 when the reference (here or inside a group) took the block, else 0.
    int InsertBefore(CBaustein* reference, CBaustein* block);
    int InsertAfter(CBaustein* reference, CBaustein* block);
    POSITION InsertBeforePos(POSITION pos, CBaustein* block);
    bool Replace(CBaustein* oldBlock, CBaustein* newBlock);
    // Unlinks the block (never deletes it); a group emptied on the way is
    // unlinked and deleted.
    bool RemoveBlock(CBaustein* block);
    void SetParent(int parentId);
    void NumberDataBlocks();
    void SortDataBlocks(int startIndex);
    // Stable insertion of later elements before the current one when
    // compare(current, later) is negative; whether anything moved.
    bool Sort(int (*compare)(CBaustein* a, CBaustein* b));

    // ---- lookup and navigation (BausteinList.cpp) ---------------------------
    void GetIds(CDWordArray* ids) const;
    POSITION FindPosById(int id) const;
    int GetIdAt(POSITION pos) const;
    CBaustein* FindById(int id, bool recurse) const;
    CBaustein* FindTopLevelById(int id) const;
    CBaustein* FindTopLevel(CBaustein* block) const;
    int IndexOf(CBaustein* block) const;
    CBaustein* GetAt(int index) const;
    // On a list that is not const, GetAt(0) must still pick the index form
    // over the base's position form (0 is also a null position).
    CBaustein* GetAt(int index) { return std::as_const(*this).GetAt(index); }
    using CObList::GetAt;
    CBaustein* GetNextAfter(CBaustein* block) const;
    CBaustein* GetPrevBefore(CBaustein* block) const;
    int StepNext(CBaustein*& block, bool wrap) const;
    int StepPrev(CBaustein*& block, bool wrap) const;
    // The text block after (before) the given one, depth-first; the block
    // itself when none follows it, null when it is not in the list.
    CBaustein* FindNextTextBlock(CBaustein* after) const;
    CBaustein* FindPrevTextBlock(CBaustein* before) const;
    // The last element in list order that the point hits.
    CBaustein* HitTest(const CFloatVect& point, CNeedleSet needles) const;

    // ---- texts on help lines (BausteinListTexte.cpp)
    // Every text block of the list and of its groups, at any depth, takes
    // its help line from its stored link into the help-line list: after
    // reading a design and after re-inserting copies.
    void RelinkTextBlocks(const CBausteinList& helplines);
    // Every text block on the old help line moves to the new one (none
    // detaches it).
    void ReplaceHelplineLink(CHelplineBaustein* oldLine, CHelplineBaustein* newLine);

    // ---- geometry and forwarding (BausteinList.cpp) -------------------------
    void GetNeedleSet(CNeedleSet& needles) const;
    int CountCalcErrors() const;
    void ClearCalcErrors();
    void ClearMoved();
    void RoundCoordinates();
    void CollectDataBlocks(CObList* list);
    bool TestLetterFlags() const;
    bool GetStitchEditState() const;
    void SetStitchEditState(short state);
    bool GetCoordEditState() const;
    void SetCoordEditState(short state);
    bool IsCalculated() const;
    bool HasStitchObjects() const;
    int ConvertToStitches();
    int AppendStitches(CSFloatVectArray& stitches);
    void CollectMakroNames(CStringList& names) const;
    void RenameMakros(const CStringList& renamings);
    void CollectSchablonenNames(CStringList& names) const;
    void RenameSchablonen(const CStringList& renamings);
    bool HasMittelLinienMarke() const;
    // The satins' centre-line marks cleared (ClearMittelLinienMarken of each block).
    void MittellinieZuPaaren();
    // CleanupKonturen of each block.
    void KoordinatenSaeubern(WORD options, WORD minimumDistance, WORD stitchDistance);

    // ---- drawing and extents (BausteinListZeichnen.cpp) ---------------------
    // (0, 0, 0, 0) for an empty list; space letters never count.
    void GetBoundRect(CRect& rect, bool recalculate);
    int Draw(CDC* dc, CDarstellungsKontext* context);
    void DrawFunctionSymbols(CDC* dc, CNeedleSet needles, int mask);

    // ---- stitch calculation (BausteinListBerechnung.cpp) --------------------
    // 1 when a block's calculation answered nonzero. With a window each
    // block is drawn into it right after its calculation.
    int CalcStitches(int flags, CView* window, CBaustein* start);
    static void GetGapVector(CFloatVect& gap, CDatenBaustein* a, CDatenBaustein* b);

    // ---- machine-state walks (BausteinListWalk.cpp) -------------------------
    // Stitch records before the stop block.
    int WalkToBlock(CEingabeKontext* context, CBaustein* stop, bool initialise);
    int BeginContextWalk(CEingabeKontext* context);
    void Normalize();
    bool FillNadelStopListe(const CDesignInfo* design, CNadelStopListe& list);
    void UpdateNadelStatus(CEingabeKontext* context);
    CDatenBaustein* FindDataBlockAt(CEingabeKontext* context, const CRect& rect);

private:
    // ---- steps of the calculation pass
    struct Durchlauf;
    void HoleVorschau(Durchlauf& d);
    void VerbindeBlock(Durchlauf& d);
    void ZeichneImFenster(CView* window, CBaustein* block) const;
    // ---- the insertion sort shared by both sorts
    template <class Vor>
    bool SortiereAb(POSITION start, Vor vor);
};

// Guards the loading of a group's children from an archive: while it lives
// the group counts as read, so that a child record referring back to the
// group or to any block read before is refused (the owners would delete it
// twice, or a group would hold itself), and nesting deeper than
// kMaxGruppenTiefe is refused, so that a hostile file cannot exhaust the
// stack. Both refusals raise CArchiveException::badIndex.
class CGruppenLadeRahmen {
public:
    static constexpr int kMaxGruppenTiefe = 64;
    explicit CGruppenLadeRahmen(const CBaustein* group);
    ~CGruppenLadeRahmen();
    CGruppenLadeRahmen(const CGruppenLadeRahmen&) = delete;
    CGruppenLadeRahmen& operator=(const CGruppenLadeRahmen&) = delete;

private:
    const CBaustein* m_pGroup;
};

// Block kinds the list tells apart.
bool IsDatenBaustein(const CBaustein* block);
// A letter (kind 3 or 6) whose text is a single blank.
bool IsSpaceLetter(const CBaustein* block);
// Kinds 3, 5 and 6.
bool IsLetterOrFrame(const CBaustein* block);
// Kinds 1, 2 and 7.
bool IsTextBlock(const CBaustein* block);
// A data block whose connection switch is set, or a letter or frame.
bool TakesPart(const CBaustein* block);
