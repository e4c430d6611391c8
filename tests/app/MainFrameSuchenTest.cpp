// The main frame's search window: made once on first use, shown and hidden
// through the frame, its criteria set and read through the frame, and its
// position stored when it is closed while the frame is visible (also when
// the frame closes), not while the frame is hidden.

#include "ProgrammUmgebung.h"
#include "dialogs/suchen/SuchenDlg.h"
#include "model/funktionen/FunktionsObjekt.h"

namespace progtest {
namespace {

class MainFrameSuchenTest : public ProgrammUmgebung {};

TEST_F(MainFrameSuchenTest, TheWindowIsMadeOnceShownHiddenAndAskedThroughTheFrame) {
    SchreibeProfil();
    CMainFrame* frame = Starte();
    ASSERT_NE(frame, nullptr);
    // Nothing to pass through before the first use.
    EXPECT_FALSE(frame->HasSuchenDlg());
    SuchKriterien kriterien;
    EXPECT_FALSE(frame->GetSuchenKriterien(kriterien));
    frame->SetSuchenKriterien(kriterien);
    EXPECT_EQ(frame->ShowSuchenDlg(SW_SHOW), 1);
    EXPECT_FALSE(frame->HasSuchenDlg());

    ASSERT_TRUE(frame->ShowSuchen());
    CSuchenDlg* dlg = frame->GetSuchenDlg();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->m_pParentWnd, frame);
    EXPECT_TRUE(dlg->IsWindowVisible());
    ASSERT_TRUE(frame->ShowSuchen());
    EXPECT_EQ(frame->GetSuchenDlg(), dlg);  // made once
    EXPECT_EQ(frame->ShowSuchenDlg(SW_HIDE), 1);
    EXPECT_FALSE(dlg->IsWindowVisible());
    EXPECT_EQ(frame->ShowSuchenDlg(SW_SHOW), 1);
    EXPECT_TRUE(dlg->IsWindowVisible());

    kriterien.art = kSucheStichnummer;
    kriterien.stichNummer = 4711;
    kriterien.maschinentyp[0] = 1;
    frame->SetSuchenKriterien(kriterien);
    EXPECT_EQ(dlg->m_Typ.schiffli, 1);
    SuchKriterien gelesen;
    ASSERT_TRUE(frame->GetSuchenKriterien(gelesen));
    EXPECT_EQ(gelesen.art, kSucheStichnummer);
    EXPECT_EQ(gelesen.stichNummer, 4711);

    // Closing the frame closes the window and stores where it stood.
    dlg->SetWindowPos(nullptr, 321, 234, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    Beende();
    EXPECT_EQ(Profilwert("Suchen", "Position"), "321 234");
}

TEST_F(MainFrameSuchenTest, AHiddenFrameClosesTheWindowWithoutStoringItsPosition) {
    SchreibeProfil();
    CMainFrame* frame = Starte();
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(frame->ShowSuchen());
    frame->GetSuchenDlg()->SetWindowPos(nullptr, 200, 150, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    frame->ShowWindow(SW_HIDE);
    EXPECT_TRUE(frame->CloseSuchen());
    EXPECT_FALSE(frame->HasSuchenDlg());
    EXPECT_EQ(Profilwert("Suchen", "Position"), "<fehlt>");
    EXPECT_TRUE(frame->CloseSuchen());  // nothing left to close
    // Shown again and closed with the frame visible: stored.
    frame->ShowWindow(SW_SHOW);
    ASSERT_TRUE(frame->ShowSuchen());
    const CRect vorher = [&] {
        CRect r;
        frame->GetSuchenDlg()->GetWindowRect(&r);
        return r;
    }();
    EXPECT_TRUE(frame->CloseSuchen());
    EXPECT_EQ(Profilwert("Suchen", "Position"),
              std::to_string(vorher.left) + " " + std::to_string(vorher.top));
    Beende();
}

}  // namespace
}  // namespace progtest
