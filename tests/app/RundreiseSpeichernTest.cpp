// A design punched by mouse in the running program, saved, closed,
// reopened and saved again writes the very bytes of its first save: what
// the file holds of each element comes back as it was written.

#include <string>
#include <vector>

#include <QCoreApplication>

#include "ProgrammUmgebung.h"
#include "document/EditDoc.h"
#include "model/EingabeKontext.h"
#include "platform/ui/ModalHook.h"
#include "platform/ui/app/MDIWnd.h"
#include "platform/ui/dialogs/Dialog.h"
#include "views/edit/EditView.h"

namespace progtest {
namespace {

constexpr UINT kRundreiseNeu = 32768;
constexpr UINT kRundreiseOeffnen = 32769;
constexpr UINT kRundreiseSpeichernUnter = 32772;
constexpr UINT kRundreiseLoch = 32929;

// One element as a person inputs it: the input kind's key, the point-form
// key (0: none), the clicked points, then optionally a command and the
// points clicked after it.
struct RundreiseElement {
    const char* name;
    char taste;
    char form;
    std::vector<CPoint> punkte;
    UINT befehl;
    std::vector<CPoint> danach;
};

class RundreiseSpeichernTest : public ProgrammUmgebung {
protected:
    void TearDown() override {
        ui::SetModalHook(nullptr);
        Beende();
        ProgrammUmgebung::TearDown();
    }
    CEdit_View* AktiveAnsicht() {
        CMDIChildWnd* kind = m_frame->MDIGetActive();
        if (kind == nullptr) {
            return nullptr;
        }
        kind->ShowWindow(SW_SHOWMAXIMIZED);
        m_frame->RecalcLayout();
        QCoreApplication::processEvents();
        return dynamic_cast<CEdit_View*>(kind->GetActiveView());
    }
    static void Klicke(CEdit_View* view, CPoint p) {
        view->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(p.x, p.y));
        view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
        view->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
    }
    void GibEin(CEdit_View* view, const RundreiseElement& element) {
        m_frame->SendMessage(WM_COMMAND, kWerkzeugKoordinaten, 0);
        view->SendMessage(WM_CHAR, UINT(element.taste), 0);
        if (element.form != 0) {
            view->SendMessage(WM_CHAR, UINT(element.form), 0);
        }
        for (CPoint p : element.punkte) {
            Klicke(view, p);
        }
        if (element.befehl != 0) {
            m_frame->SendMessage(WM_COMMAND, element.befehl, 0);
            for (CPoint p : element.danach) {
                Klicke(view, p);
            }
        }
        // Return ends the input: the element is calculated.
        view->SendMessage(WM_CHAR, 13, 0);
    }
    // A file command whose chooser is answered with the path.
    void MitDatei(UINT befehl, const std::string& pfad) {
        ui::ModalScript script;
        ui::ModalScript::Step waehle;
        waehle.kind = ui::ModalKind::CommonDialog;
        waehle.act = [pfad](HWND dialog) { ui::DialogDriver(dialog).ChooseFile(pfad.c_str()); };
        script.Then(waehle);
        m_frame->SendMessage(WM_COMMAND, befehl, 0);
        EXPECT_EQ(script.Remaining(), 0u) << befehl;
    }
    void SchliesseFenster() {
        CMDIChildWnd* kind = m_frame->MDIGetActive();
        ASSERT_NE(kind, nullptr);
        kind->SendMessage(WM_CLOSE, 0, 0);
        QCoreApplication::processEvents();
    }

    CMainFrame* m_frame = nullptr;
};

// Each element ended with Return (calculated), saved under a name, its
// window closed, the file opened and saved under another name.
TEST_F(RundreiseSpeichernTest, EachElementKindSavedReopenedAndSavedAgainWritesTheSameBytes) {
    const RundreiseElement elemente[] = {
        // A new fill's first click is its start, off the outline.
        {"fill with a hole", 'a', 0,
         {CPoint(120, 120), CPoint(150, 150), CPoint(450, 150), CPoint(450, 450), CPoint(150, 450)},
         kRundreiseLoch, {CPoint(250, 250), CPoint(350, 250), CPoint(350, 350), CPoint(250, 350)}},
        {"satin", 'p', 0, {CPoint(150, 200), CPoint(160, 260), CPoint(300, 190), CPoint(310, 250),
                        CPoint(450, 210), CPoint(455, 270)}, 0, {}},
        // Clicks off the whole-number design grid: writing the stitch data
        // moves the first stitch onto the machine's whole-number move.
        {"running line", 'r', 0, {CPoint(103, 517), CPoint(511, 601), CPoint(917, 523)}, 0, {}},
        {"curved running line", 'r', 'k',
         {CPoint(103, 517), CPoint(307, 391), CPoint(511, 601), CPoint(917, 523)}, 0, {}},
    };
    SchreibeProfil("[Einstellungen]\nMainWindowSize=0 0 1000 760\nLoadBMPAtNewDesign=0\n");
    m_frame = Starte();
    ASSERT_NE(m_frame, nullptr);
    int nummer = 0;
    for (const RundreiseElement& element : elemente) {
        SCOPED_TRACE(element.name);
        const std::string erste = Pfad("erste" + std::to_string(nummer) + ".qem");
        const std::string zweite = Pfad("zweite" + std::to_string(nummer) + ".qem");
        ++nummer;
        m_frame->SendMessage(WM_COMMAND, kRundreiseNeu, 0);
        CEdit_View* view = AktiveAnsicht();
        ASSERT_NE(view, nullptr);
        GibEin(view, element);
        auto* doc = dynamic_cast<CEdit_Doc*>(view->GetDocument());
        ASSERT_NE(doc, nullptr);
        ASSERT_FALSE(doc->GetBausteine().IsEmpty()) << "the clicks made an element";

        MitDatei(kRundreiseSpeichernUnter, erste);
        SchliesseFenster();
        ASSERT_EQ(m_app->GetOpenDocumentCount(), 0);
        MitDatei(kRundreiseOeffnen, erste);
        ASSERT_EQ(m_app->GetOpenDocumentCount(), 1);
        ASSERT_NE(AktiveAnsicht(), nullptr);
        MitDatei(kRundreiseSpeichernUnter, zweite);
        SchliesseFenster();

        const std::string vorher = LeseDatei(erste);
        const std::string nachher = LeseDatei(zweite);
        ASSERT_GT(vorher.size(), 0u);
        ASSERT_EQ(nachher.size(), vorher.size());
        size_t ab = 0;
        while (ab < vorher.size() && vorher[ab] == nachher[ab]) {
            ++ab;
        }
        EXPECT_EQ(ab, vorher.size()) << "the second save differs from offset " << ab;
    }
}

}  // namespace
}  // namespace progtest
