/*
 * Stands in for the window side of a design view: drawing, invalidating and key queries do
 * nothing, while edits change the block lists of the attached document. An editing operation works
 * on the current selection, puts the ids of the blocks it produced or moved into the array passed
 * in, if there is one, and answers false or null when it has nothing to do. Copying and cutting go
 * through Einsetzen and Herausnehmen, which keep the block lists and the stitch order in step. The
 * selection only points at blocks of the document, whereas the clipboard owns its blocks.
 */
#pragma once
// A design view for the command tests, over a real CEdit_Doc: it keeps a
// selection, a tool state and a log of the update hints it receives. Its
// editing operations make the plain change a test needs (move, copy, cut,
// paste, duplicate, group, dissolve ...); the dialogs answer with values
// a test sets beforehand.

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "document/EditDoc.h"
#include "model/EingabeKontext.h"
#include "model/blocks/Baustein.h"
#include "model/blocks/gruppe/Gruppe.h"
#include "model/blocks/liste/BausteinList.h"
#include "platform/core/WordArrays.h"
#include "views/edit/EditView.h"

namespace undo_test {

class FakeEditView : public CEdit_View {
public:
    FakeEditView() = default;
    // Selected blocks belong to the document's lists, so only the pointers are dropped. Cut blocks
    // are in no document list any more and have to be deleted here.
    ~FakeEditView() override {
        m_Auswahl.RemoveAll();
        m_Zwischenablage.DeleteAll();
    }

    // Valid only once the view has been added to a document, as the pointer is followed unchecked.
    CEdit_Doc& Doc() { return *GetEditDoc(); }

    // ---- what a test reads
    std::vector<int> hinweise;      // every hint received, own and others'
    int nachBefehl = 0;             // OnAfterCommand calls
    std::vector<CBaustein*> vergessen;  // blocks the drawing-line editor forgot
    bool zeichnungSichtbar = false;
    bool vorlagenSichtbar = false;

    // ---- what a test sets
    int werkzeug = kWerkzeugBaustein;
    int ebene = kEbeneBausteine;
    // TransformMarked: null (cancel), or the values applied to the first
    // selected block.
    bool zerrenAbbruch = false;
    // Used for both axes alike by TransformMarked.
    double zerrenSkalierung = 150.0;
    // TransformAll: the transform and centre it answers.
    CTransform2D zerrenAlle;
    CFloatVect zerrenAlleZentrum;
    // Results of the operations the fake does not carry out itself.
    bool wandleErgebnis = false;
    bool saeubereErgebnis = false;
    bool zentriereErgebnis = false;

    // ---- the view's own state
    CBausteinList* GetMarkierteBausteine() override { return &m_Auswahl; }
    CBausteinList& Zwischenablage() { return m_Zwischenablage; }
    CEingabeKontext* GetEingabeKontext() override { return &m_Kontext; }
    std::vector<int> AuswahlIds() const {
        std::vector<int> ids;
        for (POSITION pos = m_Auswahl.GetHeadPosition(); pos != nullptr;) {
            ids.push_back(m_Auswahl.GetNextBaustein(pos)->GetId());
        }
        return ids;
    }

    // ---- the platform view and the element input context's view
    void OnDraw(CDC*) override {}
    void OnUpdate(CView*, LPARAM hint, CObject*) override { hinweise.push_back(int(hint)); }
    void InvalidateView() override {}
    void InvalidateRect(const CRect&) override {}
    CRect LogicalToClient(const CFloatRect&) const override { return CRect(); }
    void StartRefreshTimer() override {}
    BOOL IsAlphabetView() const override { return FALSE; }
    BOOL IsKoordinatenModus() const override { return werkzeug == kWerkzeugKoordinaten; }
    BOOL IsGummibandModus() const override { return FALSE; }
    void RefreshGummiband() override {}
    CDataObject* GetBuchstabenObjekt() const override { return nullptr; }
    BOOL IsCtrlGedrueckt() const override { return FALSE; }
    BOOL IsAltGedrueckt() const override { return FALSE; }

    // ---- the design view base
    void OnAfterCommand() override { ++nachBefehl; }
    // Reports the live tool and level, so a change through SetToolCmd or SwitchEditMode shows in
    // the next state a command asks for. SetToolCmd changes the tool only and leaves the level.
    UndoToolState GetAnsichtZustand() const override { return UndoToolState{werkzeug, ebene}; }
    void SetToolCmd(int commandId) override { werkzeug = commandId; }

    // ---- tools and modes
    void SwitchEditMode(int toolCmd, int level) override {
        werkzeug = toolCmd;
        ebene = level;
    }
    int GetEditLevel() const override { return ebene; }
    BOOL IsStichModus() const override { return werkzeug == kWerkzeugStich; }
    CBausteinList* GetBearbeitungsListe(bool stitchOrder) override {
        // The stitch order is asked for first and overrides tool and level. After that the drawing
        // tool alone is enough to pick the drawing, even at block level.
        if (stitchOrder) {
            return GetStickreihenfolge();
        }
        if (werkzeug == kWerkzeugZeichnung || ebene == kEbeneZeichnung) {
            return GetZeichnung();
        }
        return ebene == kEbeneVorlagebilder ? GetVorlagebilder() : GetBausteine();
    }
    void ShowZeichnung(bool show) override { zeichnungSichtbar = show; }
    void ShowVorlagebilder(bool show) override { vorlagenSichtbar = show; }
    void ForgetBaustein(CBaustein* block) override { vergessen.push_back(block); }

    // ---- the selection
    void SelectBaustein(CBaustein* block, bool add) override {
        // With add false and a null block this just empties the selection.
        if (!add) {
            m_Auswahl.RemoveAll();
        }
        // A block already selected is not added again, so each one is moved, cut or copied once.
        if (block != nullptr && m_Auswahl.Find(block) == nullptr) {
            m_Auswahl.AddTail(block);
        }
    }
    // Null means deselect everything; a block that is not selected is ignored.
    void DeselectBaustein(CBaustein* block) override {
        if (block == nullptr) {
            m_Auswahl.RemoveAll();
        } else if (POSITION pos = m_Auswahl.Find(block)) {
            m_Auswahl.RemoveAt(pos);
        }
    }

    // ---- editing operations: the plain change
    bool CanNormalize() override {
        return werkzeug == kWerkzeugBaustein && !m_Auswahl.IsEmpty() &&
               ebene != kEbeneVorlagebilder;
    }
    bool MoveMarked(const CFloatVect& from, const CFloatVect& to, bool copy,
                       CDWordArray* ids) override {
        const CFloatVect weg(to.x - from.x, to.y - from.y);
        // Shifts shorter than 0.2 count as no move. From (0, 0) to (0.1, 0.1) is about 0.14 long
        // and refused, and the selection and ids stay untouched.
        if (m_Auswahl.IsEmpty() || std::hypot(weg.x, weg.y) < 0.2) {
            return false;
        }
        if (copy) {
            // The copies are gathered apart while the selection is being walked, then take its
            // place. The loop below thus moves the copies and leaves the originals where they are.
            CBausteinList kopien;
            for (POSITION pos = m_Auswahl.GetHeadPosition(); pos != nullptr;) {
                kopien.AddTail(Einsetzen(m_Auswahl.GetNextBaustein(pos)->Clone()));
            }
            m_Auswahl.RemoveAll();
            m_Auswahl.AddTail(&kopien);
        }
        if (ids != nullptr) {
            ids->RemoveAll();
        }
        for (POSITION pos = m_Auswahl.GetHeadPosition(); pos != nullptr;) {
            CBaustein* block = m_Auswahl.GetNextBaustein(pos);
            block->ClearMoved();
            block->MoveBy(weg);
            if (ids != nullptr) {
                ids->Add(DWORD(block->GetId()));
            }
        }
        Doc().SetModifiedFlag(TRUE);
        return true;
    }
    CBaustein* TransformMarked() override {
        // Works on exactly one selected block; none or several give the same null as a cancelled
        // transform.
        if (zerrenAbbruch || m_Auswahl.GetCount() != 1) {
            return nullptr;
        }
        CBaustein* block = m_Auswahl.GetBaustein(m_Auswahl.GetHeadPosition());
        block->SetTransform(zerrenSkalierung, zerrenSkalierung, 0.0, 0.0);
        return block;
    }
    bool DragMarkedHandle(int handleCode, const CFloatVect& drag) override {
        // One axis beyond 0.5 is enough: (0.6, 0) is carried out, (0.5, 0.5) is refused. Only the
        // first selected block is dragged.
        if (m_Auswahl.IsEmpty() || (std::fabs(drag.x) <= 0.5 && std::fabs(drag.y) <= 0.5)) {
            return false;
        }
        m_Auswahl.GetBaustein(m_Auswahl.GetHeadPosition())->DragHandle(handleCode, drag);
        return true;
    }
    CTransform2D TransformAll(CFloatVect& centre) override {
        centre = zerrenAlleZentrum;
        // Takes the whole list of the current tool and level, whatever is selected. The centre is
        // only passed back to the caller and plays no part in the change made here.
        CBausteinList* list = GetBearbeitungsListe(false);
        for (POSITION pos = list->GetHeadPosition(); pos != nullptr;) {
            list->GetNextBaustein(pos)->ApplyTransform(zerrenAlle);
        }
        return zerrenAlle;
    }
    bool CutDelete(bool cut) override {
        if (m_Auswahl.IsEmpty()) {
            return false;
        }
        // Comes after the check for an empty selection, so a cut with nothing selected keeps the
        // former clipboard.
        if (cut) {
            m_Zwischenablage.DeleteAll();
        }
        while (!m_Auswahl.IsEmpty()) {
            // The block leaves the selection first and the document's lists next. Only then is it
            // deleted or handed to the clipboard, so neither keeps a pointer to it.
            auto* block = static_cast<CBaustein*>(m_Auswahl.RemoveHead());
            Herausnehmen(block);
            if (cut) {
                m_Zwischenablage.AddTail(block);
            } else {
                delete block;
            }
        }
        Doc().SetModifiedFlag(TRUE);
        return true;
    }
    // Inserts clones, so the clipboard keeps its blocks and can be pasted again.
    bool Paste(CDWordArray* ids) override { return KopienEinsetzen(m_Zwischenablage, ids); }
    bool Duplicate(CDWordArray* ids) override {
        CBausteinList quelle;
        // Copies the pointers only; the blocks themselves are cloned in KopienEinsetzen.
        quelle.AddTail(&m_Auswahl);
        return KopienEinsetzen(quelle, ids);
    }
    CBaustein* Gruppieren() override {
        CBausteinList* list = GetBausteine();
        if (m_Auswahl.GetCount() < 2) {
            return nullptr;
        }
        auto* gruppe = new CGruppe();
        // The group takes the place of the first selected block, so that place must be looked up
        // before the block is taken out. Selected blocks have to be direct members of this list.
        // The stitch order is left alone.
        POSITION ort = list->Find(m_Auswahl.GetHead());
        list->InsertBeforePos(ort, gruppe);
        for (POSITION pos = m_Auswahl.GetHeadPosition(); pos != nullptr;) {
            CBaustein* block = m_Auswahl.GetNextBaustein(pos);
            list->RemoveAt(list->Find(block));
            gruppe->GetChildren().AddTail(block);
        }
        // Needs the complete set of children, hence after the loop.
        gruppe->RecalcExtents();
        SelectBaustein(gruppe, false);
        return gruppe;
    }
    bool GruppeAufloesen(CDWordArray* ids) override {
        auto* gruppe = m_Auswahl.GetCount() == 1 ? dynamic_cast<CGruppe*>(m_Auswahl.GetHead())
                                                 : nullptr;
        CBausteinList* list = GetBausteine();
        POSITION ort = gruppe == nullptr ? nullptr : list->Find(gruppe);
        // Covers both cases: the selection is not a single group, or the group is not a direct
        // member of the block list.
        if (ort == nullptr) {
            return false;
        }
        // The group is deleted below, so its pointer must leave the selection first.
        m_Auswahl.RemoveAll();
        if (ids != nullptr) {
            ids->RemoveAll();
        }
        while (!gruppe->GetChildren().IsEmpty()) {
            auto* kind = static_cast<CBaustein*>(gruppe->GetChildren().RemoveHead());
            // Inserting each child before the group keeps their order: A, G, B with children 1 and
            // 2 becomes A, 1, 2, G, B, and then G is removed.
            list->InsertBeforePos(ort, kind);
            m_Auswahl.AddTail(kind);
            if (ids != nullptr) {
                ids->Add(DWORD(kind->GetId()));
            }
        }
        list->RemoveAt(ort);
        // The child list is empty by now, so deleting the group does not touch the blocks that
        // moved out.
        delete gruppe;
        return true;
    }
    bool WandleInLinien(CDWordArray*, CDWordArray*) override { return wandleErgebnis; }
    bool SaeubereLinien(int, int, CDWordArray*) override { return saeubereErgebnis; }
    bool CenterBlocks(int, const std::array<int32_t, 4>&,
                    std::vector<std::unique_ptr<BausteinTransformRecord>>&) override {
        return zentriereErgebnis;
    }

    // Appends the block to the list for its kind and its data blocks to the
    // stitch order; the block.
    CBaustein* Einsetzen(CBaustein* block) {
        GetListFor(block)->AddTail(block);
        // Pictures and help lines go into their own list but never into the stitch order.
        if (!block->IsPicture() && !block->IsHelpline()) {
            block->CollectDataBlocks(*GetStickreihenfolge());
        }
        return block;
    }
    // Takes the block out of its list and its data blocks out of the stitch
    // order; the block stays alive.
    void Herausnehmen(CBaustein* block) {
        CObList daten;
        block->CollectDataBlocks(daten);
        for (POSITION pos = daten.GetHeadPosition(); pos != nullptr;) {
            // Data blocks that are not in the stitch order are passed over.
            if (POSITION at = GetStickreihenfolge()->Find(daten.GetNext(pos))) {
                GetStickreihenfolge()->RemoveAt(at);
            }
        }
        // The list is found through the block's id, so the block must still be in one of the
        // document's lists when this is called.
        CBausteinList* list = FindListOf(block->GetId());
        if (POSITION at = list->Find(block)) {
            list->RemoveAt(at);
        }
    }

private:
    bool KopienEinsetzen(const CBausteinList& quelle, CDWordArray* ids) {
        // Leaves ids and selection as they were when there is nothing to copy.
        if (quelle.IsEmpty()) {
            return false;
        }
        if (ids != nullptr) {
            ids->RemoveAll();
        }
        CBausteinList kopien;
        for (POSITION pos = quelle.GetHeadPosition(); pos != nullptr;) {
            // The id is read after the clone has been inserted, and ids follow the order of the
            // source. The clones then become the selection.
            CBaustein* kopie = Einsetzen(quelle.GetNextBaustein(pos)->Clone());
            kopien.AddTail(kopie);
            if (ids != nullptr) {
                ids->Add(DWORD(kopie->GetId()));
            }
        }
        m_Auswahl.RemoveAll();
        m_Auswahl.AddTail(&kopien);
        Doc().SetModifiedFlag(TRUE);
        return true;
    }

    CBausteinList m_Auswahl;
    CBausteinList m_Zwischenablage;
    CEingabeKontext m_Kontext;
};

// A design document with the fake as its only view; the view goes first.
struct FakeDesign {
    FakeDesign() {
        // The document is a member and must not delete itself when its last view detaches.
        doc.m_bAutoDelete = FALSE;
        doc.AddView(&view);
        doc.GetUndoManager().Clear();
    }
    // Members are destroyed in reverse order, so the document has to be declared before the view:
    // the view can then still detach from a living document.
    CEdit_Doc doc;
    FakeEditView view;
};

}  // namespace undo_test
