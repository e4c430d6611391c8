#pragma once
// The design view: edits the blocks of a design as wholes, their stitch
// data, reference points, texts and drawing lines. What is declared here is
// what the edit commands ask of it; each editing operation works on the
// view's selection, marks the document modified and redraws.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "document/ansicht/VuqView.h"
#include "document/hilfslinie/HelplineEditor.h"
#include "geometry/FloatVect.h"
#include "geometry/Transform2D.h"

class BausteinTransformRecord;
class CDWordArray;
class CEingabeKontext;

// The lists the design view edits.
enum EditEbene : int {
    kEbeneBausteine = 0,
    kEbeneVorlagebilder = 1,
    kEbeneZeichnung = 2,
};

// The mouse tools (their command ids).
enum EditWerkzeug : int {
    kWerkzeugBaustein = 32835,
    kWerkzeugStich = 32836,
    kWerkzeugKoordinaten = 32837,
    kWerkzeugText = 32838,
    kWerkzeugZeichnung = 32989,
    kWerkzeugAlphabetBild = 33265,
};

class CEdit_View : public CVuqView {
    DECLARE_DYNAMIC(CEdit_View)

public:
    ~CEdit_View() override;

    // ---- tools and modes
    virtual void SwitchEditMode(int toolCmd, int level) = 0;
    // The state's tool with its edit level.
    BOOL SetToolFrom(const UndoToolState* state) override;
    // The list the view edits (EditEbene).
    virtual int GetEditLevel() const = 0;
    virtual BOOL IsStichModus() const = 0;
    // The stitch order with the flag; otherwise the drawing lines in
    // drawing mode or at level 2, the template pictures at level 1, else
    // the design blocks.
    virtual CBausteinList* GetEditList(bool stitchOrder) = 0;
    virtual CEingabeKontext* GetEingabeKontext() = 0;
    // Whether the view shows drawing lines and template pictures.
    virtual void ShowZeichnung(bool show) = 0;
    virtual void ShowVorlagebilder(bool show) = 0;
    // The drawing-line editor forgets a block about to be deleted.
    virtual void ForgetBaustein(CBaustein* block) = 0;

    // ---- the selection
    // The selected blocks, in the order they were selected.
    virtual CBausteinList* GetMarkierteBausteine() = 0;
    // The input context keeps a block it deletes out of the selection.
    CBausteinList* GetMarkierteListe() override { return GetMarkierteBausteine(); }
    // Adds the block, clearing the selection first unless add is set.
    virtual void SelectBaustein(CBaustein* block, bool add) = 0;
    // Removes the block; none empties the selection.
    virtual void DeselectBaustein(CBaustein* block) = 0;
    // SelectBaustein with the block of the id; nothing for a missing one.
    void SelectBausteinById(int id, bool add);
    // The same for every id; missing ids are skipped.
    void SelectBausteineById(const CDWordArray* ids, bool add);

    // ---- editing operations; each answers whether it changed the design
    virtual bool CanNormieren() = 0;
    // Moves the selection by to - from (with copy: clones, moved and
    // selected); out: the moved blocks' ids.
    virtual bool MoveSelection(const CFloatVect& from, const CFloatVect& to, bool copy,
                               CDWordArray* ids) = 0;
    // The changed block, or a new one beside it; null when cancelled.
    virtual CBaustein* ZerrenDialog() = 0;
    virtual bool DragSelectionHandle(const CFloatVect& drag, int handleCode) = 0;
    // The transform applied to every block of the edit list, with its
    // centre; the identity when cancelled.
    virtual CTransform2D ZerrenAlleDialog(CFloatVect& centre) = 0;
    virtual bool DeleteSelection(bool cut) = 0;
    virtual bool Paste(CDWordArray* ids) = 0;
    virtual bool Duplicate(CDWordArray* ids) = 0;
    // The new group of the selected blocks, or null.
    virtual CBaustein* Gruppieren() = 0;
    virtual bool GruppeAufloesen(CDWordArray* ids) = 0;
    virtual bool WandleInLinien(CDWordArray* convertedIds, CDWordArray* newIds) = 0;
    virtual bool SaeubereLinien(int options, int distance, CDWordArray* ids) = 0;
    // Centres the selected blocks into each other; out: one record per
    // moved block.
    virtual bool Zentrieren(int mode, const std::array<int32_t, 4>& parameters,
                            std::vector<std::unique_ptr<BausteinTransformRecord>>& records) = 0;

    // ---- design import (layout commands)
    // The document's design import of one file: its blocks are appended to
    // the design and their serial ids to ids; whether the file was read.
    virtual bool ImportiereMuster(const CString& datei, CDWordArray& ids);

    // ---- the help-line editor and what it asks of the view
    // The view's editor, with its view set to this one.
    CHelplineEditor& GetHelplineEditor();
    // The insert/overwrite switch of drawing-line input.
    virtual BOOL GetInsertMode() const { return m_bEinfuegen; }
    virtual void SetInsertMode(BOOL on) { m_bEinfuegen = on; }
    // Shows or hides the view's rubber band.
    virtual void ShowGummiband(bool /*show*/) {}
    virtual CGummiband* GetGummiband() { return nullptr; }
    // The width of active drawing lines (pixels).
    virtual int GetLinienbreite() const { return 1; }
    virtual BOOL IsLinkeTasteGedrueckt() const { return FALSE; }
    // Milliseconds since the system started.
    virtual DWORD GetTickZeit() const;
    // The traced outlines of the bitmap vectorising taken into the drawing
    // as a new drawing block, or null when there are none.
    virtual CBaustein* TakeTracedOutlines() { return nullptr; }

protected:
    CEdit_View();

private:
    // ---- the help-line editor
    CHelplineEditor m_HelplineEditor;
    BOOL m_bEinfuegen = FALSE;
};
