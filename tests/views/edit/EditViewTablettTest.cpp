// The design view's digitizer tablet through a recording tablet: prepared
// and opened only when the settings use it, its scale from the settings,
// on top while the view is active, switched off
// when a stitch-input mode is left and on again only when it was on, and
// stopped with the window.

#include "EditViewUmgebung.h"

#include <memory>
#include <string>
#include <vector>

#include "document/EditDoc.h"
#include "platform/core/Profile.h"
#include "views/edit/EditView.h"
#include "views/edit/EditViewVorgaben.h"
#include "views/edit/TablettObjekt.h"

namespace views_test {
namespace {

// The view owns its tablet through a unique_ptr, so the calls are logged outside the object and
// can still be read after the window and its tablet are gone.
std::vector<std::string> g_protokoll;
int32_t g_zustand = 0;

class ProtokollTablett : public CTablettObjekt {
public:
    int Init() override { return Schreibe("Init"); }
    int Open(CWnd*, BOOL enable) override { return Schreibe(enable ? "Open 1" : "Open 0"); }
    int Close() override { return Schreibe("Close"); }
    int Enable(BOOL on) override { return Schreibe(on ? "Enable 1" : "Enable 0"); }
    int Overlap(BOOL toTop) override { return Schreibe(toTop ? "Overlap 1" : "Overlap 0"); }
    // Answers from the global a test sets and logs nothing, so the view may ask for the state any
    // number of times without changing the expected sequence.
    int32_t GetState() const override { return g_zustand; }
    int SetScale(double scale) override { return Schreibe("Scale " + std::to_string(scale)); }

private:
    static int Schreibe(const std::string& text) {
        g_protokoll.push_back(text);
        return 0;
    }
};

std::unique_ptr<CTablettObjekt> ErzeugeProtokollTablett() {
    return std::make_unique<ProtokollTablett>();
}

class EditViewTablettTest : public AnsichtUmgebung {
protected:
    void SetUp() override {
        AnsichtUmgebung::SetUp();
        doc.m_bAutoDelete = FALSE;
        EditAnsichtVorgabe v;
        v.nWerkzeug = kWerkzeugBaustein;
        // A new view takes its starting mode from these stored defaults. Writing them here keeps a
        // mode left over from an earlier view out of the test.
        GetEditAnsichtVorgaben().Schreiben(v);
        CEdit_View::SetTablettFabrik(&ErzeugeProtokollTablett);
        g_protokoll.clear();
        g_zustand = 0;
    }
    void TearDown() override {
        if (view != nullptr) {
            view->DestroyWindow();
        }
        CEdit_View::SetTablettFabrik(nullptr);
        AnsichtUmgebung::TearDown();
    }
    TestEditView* NeueView(int verwenden, const char* massstab) {
        // Both settings must be in the profile before the view is created, because the creation
        // itself is what prepares the tablet from them.
        WriteProfileInt("Einstellungen", "TablettVerwenden", verwenden);
        WriteProfileString("Einstellungen", "Tablett", massstab);
        view = new TestEditView();
        EXPECT_TRUE(view->Erzeuge(rahmen, &doc));
        return view;
    }
    CEdit_Doc doc;
    TestEditView* view = nullptr;
};

TEST_F(EditViewTablettTest, TheTabletIsPreparedOnlyWhenUsedAndTakesItsScaleFromTheSettings) {
    struct Fall {
        int verwenden;
        const char* massstab;
        std::vector<std::string> protokoll;
    };
    // The scale is sent before the tablet is opened. It depends on the text setting alone: with
    // use 0 and "0.75" it is still sent, without Init or Open. An empty text sends none.
    const std::vector<Fall> faelle = {
        {0, "", {}},
        {1, "", {"Init", "Open 1"}},
        {1, "2.5", {"Init", "Scale " + std::to_string(2.5), "Open 1"}},
        {0, "0.75", {"Scale " + std::to_string(0.75)}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::string("TablettVerwenden ") + std::to_string(fall.verwenden) +
                     ", Tablett \"" + fall.massstab + "\"");
        // Drops what creating and destroying the previous case's view has logged, such as its
        // "Close".
        g_protokoll.clear();
        NeueView(fall.verwenden, fall.massstab);
        EXPECT_EQ(g_protokoll, fall.protokoll);
        EXPECT_EQ(view->IsTablettVerwenden(), fall.verwenden != 0);
        view->DestroyWindow();
        view = nullptr;
    }
}

TEST_F(EditViewTablettTest, LeavingTheStitchModesSwitchesItOffAndBackOnOnlyWhenItWasOn) {
    struct Fall {
        const char* name;
        int32_t zustand;
        std::vector<std::string> protokoll;
    };
    // The shell's tablet never reports one: state 0 keeps it off.
    const std::vector<Fall> faelle = {
        {"tablet on", 1, {"Enable 0", "Enable 1", "Enable 0", "Enable 1"}},
        {"no tablet", 0, {"Enable 0", "Enable 0"}},
    };
    // With state 1 the steps give: leaving stitch mode "Enable 0", coordinates "Enable 1", zoom
    // "Enable 0", coordinates again "Enable 1". With state 0 the two switch-offs are still sent,
    // but nothing is switched back on.
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        NeueView(1, "");
        g_zustand = fall.zustand;
        view->SetToolCmd(kWerkzeugStich);
        // Cleared after the stitch mode is entered, so preparation and this first entry stay out
        // of the comparison.
        g_protokoll.clear();
        view->SetToolCmd(kWerkzeugBaustein);
        view->SetToolCmd(kWerkzeugKoordinaten);
        // A zoom laid over the stitch input: off under it, on after it.
        view->SetToolCmd(kWerkzeugZoom);
        view->SetToolCmd(kWerkzeugKoordinaten);
        EXPECT_EQ(g_protokoll, fall.protokoll);
        view->DestroyWindow();
        view = nullptr;
    }
}

TEST_F(EditViewTablettTest, AViewNotUsingTheTabletNeverSwitchesIt) {
    NeueView(0, "");
    // The tablet reports itself as on, so the setting alone is what keeps the log empty.
    g_zustand = 1;
    view->SetToolCmd(kWerkzeugStich);
    view->SetToolCmd(kWerkzeugBaustein);
    view->SetToolCmd(kWerkzeugStich);
    EXPECT_TRUE(g_protokoll.empty());
}

TEST_F(EditViewTablettTest, ActivationPutsTheTabletContextOnTopAndDeactivationBelow) {
    NeueView(1, "");
    g_protokoll.clear();
    view->OnActivateView(TRUE, view, nullptr);
    // A second activation runs nothing again.
    view->OnActivateView(TRUE, view, nullptr);
    view->OnActivateView(FALSE, nullptr, view);
    // Three calls leave two entries: the repeated activation finds the view already active and
    // adds none.
    EXPECT_EQ(g_protokoll, (std::vector<std::string>{"Overlap 1", "Overlap 0"}));
}

TEST_F(EditViewTablettTest, WithoutATabletActivationTouchesNone) {
    // Without a factory the view has no tablet even though the setting asks for one, so its
    // activation code has to cope with a null pointer.
    CEdit_View::SetTablettFabrik(nullptr);
    NeueView(1, "");
    EXPECT_EQ(view->GetTablett(), nullptr);
    view->OnActivateView(TRUE, view, nullptr);
    view->OnActivateView(FALSE, nullptr, view);
    EXPECT_TRUE(g_protokoll.empty());
}

TEST_F(EditViewTablettTest, TheTabletStopsWithTheWindow) {
    NeueView(1, "");
    g_protokoll.clear();
    view->DestroyWindow();
    view = nullptr;
    // Comparing the whole log also checks that closing happens once and that no other call goes
    // with it.
    EXPECT_EQ(g_protokoll, std::vector<std::string>{"Close"});
}

}  // namespace
}  // namespace views_test
