/*
 * Stands in for a view in tests of the input context. Overrides that receive requests count them
 * or keep their arguments, and overrides that answer questions return public members, so a test
 * sets the answers first, runs the context and then reads the records. Nothing is drawn and no
 * record is cleared in between, so counts add up over the life of one view.
 */
#pragma once
// A view that records what the element input context asks of it.

#include <vector>

#include "model/EingabeView.h"
#include "model/blocks/liste/BausteinList.h"
#include "platform/core/Object.h"

class FakeView : public CEingabeView {
public:
    void InvalidateView() override { ++ganzesFenster; }
    void InvalidateRect(const CRect& rect) override { rechtecke.push_back(rect); }
    // Design units are shown at twice their size, shifted by (100, 50).
    CRect LogicalToClient(const CFloatRect& rect) const override {
        // int() cuts fractions off towards zero. As an example, (4, 4, 16, 26) becomes (108, 58,
        // 132, 102).
        return CRect(int(rect.Left() * 2 + 100), int(rect.Top() * 2 + 50),
                     int(rect.Right() * 2 + 100), int(rect.Bottom() * 2 + 50));
    }
    void StartRefreshTimer() override { ++timerStarts; }
    void UpdateAllViews(int hint, CObject* hintObject) override {
        hints.push_back(hint);
        letztesHintObjekt = hintObject;
    }
    void UpdateAllViewsBaustein(int hint, CDatenBaustein* block) override {
        hints.push_back(hint);
        letzterBlock = block;
    }
    void SetModifiedFlag(BOOL modified) override { geaendert = modified; }
    const CDesignInfo* GetDesign() const override { return design; }
    BOOL IsAlphabetView() const override { return alphabet; }
    BOOL IsKoordinatenModus() const override { return koordinaten; }
    BOOL IsGummibandModus() const override { return gummiband; }
    void RefreshGummiband() override { ++gummibandRefreshes; }
    CDataObject* GetBuchstabenObjekt() const override { return buchstabe; }
    BOOL IsCtrlGedrueckt() const override { return ctrl; }
    BOOL IsAltGedrueckt() const override { return alt; }
    CDesignInfo* GetDesignZumAendern() override { return designZumAendern; }
    // The list is a member, so the pointer is never null and stays valid as long as the view does.
    CBausteinList* GetMarkierteListe() override { return &markiert; }
    void SetAktionIdle() override { ++aktionIdle; }
    void ErneuereBuchstabenObjekt() override { ++buchstabeNeu; }

    int ganzesFenster = 0;
    std::vector<CRect> rechtecke;
    int timerStarts = 0;
    std::vector<int> hints;
    CObject* letztesHintObjekt = nullptr;
    CDatenBaustein* letzterBlock = nullptr;
    // -1 means not called yet, distinct from both FALSE and TRUE.
    int geaendert = -1;
    const CDesignInfo* design = nullptr;
    BOOL alphabet = FALSE;
    // Coordinate and rubber-band mode start switched on, unlike the other switches, so a test has
    // to turn them off to see the quiet case.
    BOOL koordinaten = TRUE;
    BOOL gummiband = TRUE;
    int gummibandRefreshes = 0;
    CDataObject* buchstabe = nullptr;
    BOOL ctrl = FALSE;
    BOOL alt = FALSE;
    CDesignInfo* designZumAendern = nullptr;
    CBausteinList markiert;
    int aktionIdle = 0;
    int buchstabeNeu = 0;
};
