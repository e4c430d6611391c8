// The needle and stop assignment dialog: the rows, the one assignment rule
// through every input path, the popup's place and what OK hands back.
#include "../../controls/ProfilDialogTest.h"
#include "dialogs/nadeln/NadelStopDlg.h"
#include "platform/ui/ModalHook.h"
#include "platform/ui/controls/ControlStyles.h"

#include <QAbstractScrollArea>

namespace {

// Fills the dialog with four colour changes, assigns needles and stops through its inputs and
// compares the rows, or the list after OK. A row keeps its assignment packed in its item data,
// which Wert decodes to a needle number, 0 for a stop or -1 for removal, while column 3 shows the
// change, or a single blank if there is none. Direct calls, keys, side list and popup all change
// this same row state, so the steps within a test build on one another.
class NadelStopTest : public ProfilDialogTest {
protected:
    // Start needle 1, then needle 3, a stop and needle 5.
    static void Fuellen(CNadelStopDlg& dlg) {
        CNadelStopListe& liste = dlg.GetListe();
        // The stitch comes first and the assignment last; an assignment of 0 is a stop.
        liste.AddStartNadel(1, nullptr, 1);
        liste.AddStartNadel(120, nullptr, 3);
        liste.AddStartNadel(480, nullptr, 0);
        liste.AddStartNadel(900, nullptr, 5);
    }
    static void Zeile(CNadelStopDlg& dlg, int zeile) {
        // Makes the row the selected and focused one, which the keys and the side list then act
        // on.
        dlg.m_liste.SetItemState(zeile, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    }
    static LRESULT Taste(CNadelStopDlg& dlg, UINT vk) {
        NMLVKEYDOWN key{};
        // Builds the notification that the list would send for a key and sends it to the dialog
        // directly, so no keyboard focus is needed. The local record may be passed by address
        // because SendMessage returns only after handling. The result is 1 for a key the dialog
        // used and 0 for one it did not, such as "Q".
        key.hdr.hwndFrom = dlg.m_liste.m_hWnd;
        key.hdr.idFrom = IDC_NS_LISTE;
        key.hdr.code = LVN_KEYDOWN;
        key.wVKey = WORD(vk);
        return dlg.SendMessage(WM_NOTIFY, IDC_NS_LISTE, reinterpret_cast<LPARAM>(&key));
    }
    static CString Neu(CNadelStopDlg& dlg, int zeile) { return dlg.m_liste.GetItemText(zeile, 3); }
    static int Wert(CNadelStopDlg& dlg, int zeile) { return CNadelStopDlg::Wert(dlg.m_liste.GetItemData(zeile)); }
};

TEST_F(NadelStopTest, RowsShowNumberStitchAndCurrentAssignment) {
    CNadelStopDlg dlg;
    Fuellen(dlg);
    Run(dlg, [&](ui::DialogDriver& d) {
        ASSERT_EQ(dlg.m_liste.GetItemCount(), 4);
        EXPECT_EQ(dlg.m_liste.GetItemText(1, 0), CString("2"));
        // The stitch number is padded to six places: three blanks and "120".
        EXPECT_EQ(dlg.m_liste.GetItemText(1, 1), CString("(   120)"));
        EXPECT_EQ(dlg.m_liste.GetItemText(1, 2), CString("Nadel  3"));
        EXPECT_EQ(dlg.m_liste.GetItemText(2, 2), CString("Stop"));
        EXPECT_EQ(Neu(dlg, 1), CString(" "));
        // The upper 16 bits hold the needle, 3, and the lower ones 100 in this untouched row: 3 *
        // 65536 + 100 = 196708.
        EXPECT_EQ(dlg.m_liste.GetItemData(1), DWORD_PTR(3 << 16 | 100));
        EXPECT_EQ(dlg.m_seite.GetCount(), CNadelStopDlg::kWahlEintraege);
        EXPECT_FALSE(::IsWindowVisible(d.Item(IDC_NS_POPUP)));
        d.Click(IDCANCEL);
    });
}

TEST_F(NadelStopTest, TheAssignmentRuleThroughEveryPath) {
    CNadelStopDlg dlg;
    Fuellen(dlg);
    Run(dlg, [&](ui::DialogDriver& d) {
        // The current needle leaves the row unchanged.
        dlg.Zuweisen(1, 3);
        EXPECT_EQ(Neu(dlg, 1), CString(" "));
        EXPECT_EQ(Wert(dlg, 1), 3);
        // "X" on a changed row resets it; a second "X" marks it for removal.
        dlg.Zuweisen(1, 7);
        EXPECT_EQ(Neu(dlg, 1), CString("Nadel  7"));
        dlg.Zuweisen(1, CNadelStopDlg::kEntfernen);
        EXPECT_EQ(Neu(dlg, 1), CString(" "));
        dlg.Zuweisen(1, CNadelStopDlg::kEntfernen);
        EXPECT_EQ(Neu(dlg, 1), CString("X"));
        // A row marked "X" decodes to -1, which differs from the 0 of a stop.
        EXPECT_EQ(Wert(dlg, 1), -1);

        // Digits "2", "3" give 2 and then 23; "S" a stop.
        Zeile(dlg, 3);
        EXPECT_EQ(Taste(dlg, '2'), 1);
        EXPECT_EQ(Wert(dlg, 3), 2);
        // A second digit is appended to the first, 2 * 10 + 3 = 23, and the number pad counts the
        // same as the upper row of keys.
        Taste(dlg, VK_NUMPAD0 + 3);
        EXPECT_EQ(Wert(dlg, 3), 23);
        EXPECT_EQ(Neu(dlg, 3), CString("Nadel 23"));
        Taste(dlg, 'S');
        EXPECT_EQ(Neu(dlg, 3), CString("Stop"));
        EXPECT_EQ(Taste(dlg, 'Q'), 0);

        // The side list: entry 5 is needle 4.
        d.Select(IDC_NS_SEITE, 5);
        EXPECT_EQ(Wert(dlg, 3), 4);

        // The first row takes needles only, by any path.
        Zeile(dlg, 0);
        Taste(dlg, 'S');
        Taste(dlg, 'X');
        // A typed 0 would mean a stop, so the first row has to refuse it like "S" and "X".
        Taste(dlg, '0');
        // Needle n stands at entry n + 1 in the side list and in the popup, so entries 0 and 1 are
        // not needles and the first row refuses them. Entry 4, chosen below, is needle 3 and is
        // accepted.
        d.Select(IDC_NS_SEITE, 0);
        d.Select(IDC_NS_SEITE, 1);
        dlg.PopupOeffnen(0);
        d.Select(IDC_NS_POPUP, 1);
        EXPECT_EQ(Neu(dlg, 0), CString(" "));
        EXPECT_EQ(Wert(dlg, 0), 1);
        d.Select(IDC_NS_SEITE, 4);
        EXPECT_EQ(Wert(dlg, 0), 3);
        d.Click(IDOK);
    });
    // OK stored every decoded value in the list.
    CNadelStopListe& liste = dlg.GetListe();
    int werte[4] = {};
    int stich = 0;
    int alt = 0;
    // Starts the walk at the first entry; each GetNext then fills the stitch, the old and the new
    // assignment of one entry.
    liste.Begin();
    for (int& w : werte) {
        liste.GetNext(&stich, &alt, &w);
    }
    EXPECT_EQ(werte[0], 3);
    EXPECT_EQ(werte[1], -1);
    // Row 2 was never touched and still comes back as the stop it was, so OK also stores unchanged
    // rows.
    EXPECT_EQ(werte[2], 0);
    EXPECT_EQ(werte[3], 4);
}

TEST_F(NadelStopTest, ThePopupPutsTheCurrentValueOnTheRowAndIsCutAtTheTop) {
    CNadelStopDlg dlg;
    Fuellen(dlg);
    Run(dlg, [&](ui::DialogDriver& d) {
        dlg.PopupOeffnen(3);  // needle 5: entry 6, far above the row
        EXPECT_TRUE(::IsWindowVisible(d.Item(IDC_NS_POPUP)));
        // The list is locked while the popup is open, which keeps the edited row from changing
        // underneath it.
        EXPECT_FALSE(::IsWindowEnabled(d.Item(IDC_NS_LISTE)));
        EXPECT_EQ(dlg.m_popup.GetCurSel(), 6);
        CRect popup;
        dlg.m_popup.GetWindowRect(&popup);
        // GetWindowRect gives screen coordinates; after the conversion, 0 is the top of the
        // dialog's client area.
        dlg.ScreenToClient(&popup);
        EXPECT_EQ(popup.top, 0) << "cut at the dialog's top";
        // Cutting at the top makes the popup shorter than the height needed to show all its
        // entries.
        EXPECT_LT(popup.Height(), CNadelStopDlg::kWahlEintraege * dlg.m_popup.GetItemHeight(0) + 4);
        d.Select(IDC_NS_POPUP, 9);  // needle 8
        EXPECT_EQ(Wert(dlg, 3), 8);
        // Choosing an entry assigns it and closes the popup; -1 means that no row is being edited.
        EXPECT_EQ(dlg.GetBearbeiteteZeile(), -1);
        EXPECT_TRUE(::IsWindowEnabled(d.Item(IDC_NS_LISTE)));
        d.Click(IDCANCEL);
    });
}

TEST_F(NadelStopTest, TypedDigitsAndARightClickReachTheRowsThroughTheList) {
    CNadelStopDlg dlg;
    Fuellen(dlg);
    Run(dlg, [&](ui::DialogDriver&) {
        // Unlike Taste, Type names no window, so the list needs the focus before the keys are
        // typed.
        dlg.m_liste.SetFocus();
        Zeile(dlg, 2);
        Type(Qt::Key_2);
        Type(Qt::Key_3);
        EXPECT_EQ(Neu(dlg, 2), CString("Nadel 23"));
        Type(Qt::Key_X);
        EXPECT_EQ(Neu(dlg, 2), CString(" ")) << "\"X\" on a changed row resets it";

        CRect reihe;
        dlg.m_liste.GetItemRect(1, &reihe, LVIR_BOUNDS);
        auto* liste = static_cast<QAbstractScrollArea*>(dlg.m_liste.GetWidget());
        // The row's rectangle is measured from the list control but the click is sent to its
        // viewport, so the viewport's offset is taken off. With a viewport 20 pixels down, a row
        // centre at 50 becomes 30.
        QTest::mouseClick(liste->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(reihe.left + 5, reihe.CenterPoint().y - liste->viewport()->y()));
        EXPECT_EQ(dlg.GetBearbeiteteZeile(), 1);
        EXPECT_TRUE(::IsWindowVisible(dlg.m_popup.m_hWnd));
        // Ends the dialog while the popup is still open; without it Run would not return.
        dlg.SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
}

TEST_F(NadelStopTest, ADesignWithoutColourChangesGivesAnEmptyList) {
    CNadelStopDlg dlg;
    EXPECT_EQ(Run(dlg, [&](ui::DialogDriver& d) {
                  // Fuellen is not called here, so the dialog opens without rows, and OK still has
                  // to end it normally.
                  EXPECT_EQ(dlg.m_liste.GetItemCount(), 0);
                  d.Click(IDOK);
              }),
              IDOK);
}

}  // namespace
