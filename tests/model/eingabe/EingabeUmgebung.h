#pragma once
// The element input context's test surroundings: a design with a block
// list and a stitch order of its own, a view that owns the context, and
// helpers that build data blocks of raw stitches.

#include <functional>
#include <memory>
#include <vector>

#include "../FakeView.h"
#include "../ModelUmgebung.h"
#include "common/KopfSelektion.h"
#include "model/EingabeKontext.h"
#include "model/StichObject.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/blocks/liste/BausteinList.h"
#include "model/eingabe/QuickDraw.h"
#include "platform/core/ObList.h"
#include "platform/ui/ModalHook.h"

// A design whose block list is also its stitch order (data blocks only),
// unless a test gives it a block list of its own.
class ListenDesign : public CDesignInfo {
public:
    ~ListenDesign() override {
        for (POSITION pos = m_bausteine.GetHeadPosition(); pos != nullptr;) {
            delete m_bausteine.GetNext(pos);
        }
    }
    WORD GetFileVersion() const override { return 1; }
    BOOL IsSticheGespeichert() const override { return TRUE; }
    const CMaschinenZustand& GetAnfangszustand() const override { return m_zustand; }
    const CObList* GetBausteinListe() const override {
        return m_blockListe != nullptr ? m_blockListe : &m_bausteine;
    }
    const CObList* GetStichfolge() const override { return &m_bausteine; }
    int GetMaschinenArt() const override { return m_maschinenArt; }
    const CKopfSelektionArray* GetKopfSelektionen() const override { return m_koepfe; }
    int GetStartWahl() const override { return m_startWahl; }
    CFloatVect GetStartPunkt() const override { return m_start; }
    int GetEndWahl() const override { return m_endWahl; }
    CFloatVect GetEndPunkt() const override { return m_ende; }
    BOOL SetAnfangsNadel(int nadel) override {
        m_zustand.SetNadel(nadel);
        return TRUE;
    }
    void SetKopfSelektionen(const CKopfSelektionArray& table) override {
        ++m_kopfTabellenGeschrieben;
        m_kopfTabelle.Copy(table);
    }

    // A data block at the origin, appended to the design.
    CDatenBaustein* NeuerBlock(CFloatVect origin = CFloatVect()) {
        auto* block = new CDatenBaustein();
        block->SetOriginRaw(origin);
        m_bausteine.AddTail(block);
        return block;
    }
    // Takes the block out of the design and deletes it.
    void Loesche(CDatenBaustein* block) {
        m_bausteine.RemoveAt(m_bausteine.Find(block));
        delete block;
    }

    CBausteinList m_bausteine;
    const CObList* m_blockListe = nullptr;  // not owned
    CMaschinenZustand m_zustand;
    CKopfSelektionArray m_kopfTabelle;
    int m_kopfTabellenGeschrieben = 0;
    int m_maschinenArt = 0;
    const CKopfSelektionArray* m_koepfe = nullptr;
    int m_startWahl = 0;
    CFloatVect m_start;
    int m_endWahl = 0;
    CFloatVect m_ende;
};

// Raw stitches at start with n stitches one unit apart along x (relative
// to the start), added to the block.
inline CStichObject* RoheStiche(CDatenBaustein* block, int n, CFloatVect start = CFloatVect()) {
    auto* object = new CStichObject();
    object->SetStartpunkt(start);
    object->GetStiche().SetSize(0, n);
    for (int i = 0; i < n; ++i) {
        object->GetStiche().Add(CSFloatVect(double(i), 0.0, 0));
        object->ExtendBounds(float(i), 0.0F);
    }
    object->SetEndOffset(CFloatVect(double(n > 0 ? n - 1 : 0), 0.0));
    block->GetDataList()->AddTail(object);
    return object;
}

// Every question an operation raises (an object that cannot be calculated
// reports its error) is answered with its cancel answer.
class AllesAbbrechen : public ui::ModalHook {
public:
    AllesAbbrechen() : m_vorher(ui::SetModalHook(this)) {}
    ~AllesAbbrechen() override { ui::SetModalHook(m_vorher); }
    bool AnswerAtOnce(const ui::ModalRequest& request, INT_PTR& answer) override {
        answer = request.cancelAnswer;
        return true;
    }
    void WindowUp(const ui::ModalRequest&, HWND, std::function<void(INT_PTR)>) override {}
    void Finished(const ui::ModalRequest&, INT_PTR) override {}

private:
    ui::ModalHook* m_vorher;
};

class EingabeUmgebung : public ModelUmgebung {
protected:
    void SetUp() override {
        ModelUmgebung::SetUp();
        ResetQuickDrawEinstellung();
        m_view.design = &m_design;
        m_view.designZumAendern = &m_design;
        m_kontext.SetView(&m_view);
    }
    void TearDown() override {
        ResetQuickDrawEinstellung();
        ModelUmgebung::TearDown();
    }
    // One input click: the first one makes the design's first block.
    void Klick(CFloatVect p) {
        if (m_kontext.GetBlock() == nullptr) {
            m_kontext.SetElement(m_design.NeuerBlock());
            m_kontext.m_BlockOrigin = m_kontext.GetBlock()->GetOrigin();
        }
        m_kontext.GetBlock()->InsertPointAtCurrent(&m_kontext, p);
    }
    // Makes the object of the block the context's element.
    void Waehle(CDatenBaustein* block, CDataObject* object) {
        m_kontext.SetElement(block);
        m_kontext.m_pObject = object;
        m_kontext.m_BlockOrigin = block->GetOrigin();
    }

    ListenDesign m_design;
    FakeView m_view;
    CEingabeKontext m_kontext;
};
