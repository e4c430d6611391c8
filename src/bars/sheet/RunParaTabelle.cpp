// The running page's line table: a row per repeated line (at most five)
// with its swing in millimetres and its shift in percent.

#include <algorithm>
#include <cstdlib>

#include "bars/sheet/FlaechenParaIds.h"
#include "bars/sheet/ParaUmrechnung.h"
#include "bars/sheet/RunParaAllgemein.h"
#include "platform/gdi/Resources.h"

namespace {

// The values are column indices, so their order must match the InsertColumn calls.
enum Spalte : int { kNummer, kSwing, kSwingEinheit, kShift, kShiftEinheit };
constexpr int kSwingZeichen = 4;
constexpr int kShiftZeichen = 2;

// Keeps the row count within the swing and shift arrays: 0 gives 1 row, 12 gives 5.
int Begrenzt(int zeilen) {
    return std::clamp(zeilen, 1, CRunParaAllgemein::kMaxZeilen);
}

}  // namespace

// Attaches m_Tabelle to the dialog's list control. Until then the other table methods find no
// window and return at once, which lets the first data exchange run before the table exists.
void CRunParaAllgemein::TabelleEinrichten() {
    m_Tabelle.SubclassDlgItem(rn::kTabelle, this);
    m_Tabelle.SetExtendedStyle(m_Tabelle.GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT |
                               LVS_EX_ONECLICKACTIVATE);
    m_Tabelle.InsertColumn(kNummer, "", LVCFMT_RIGHT, 15);
    m_Tabelle.InsertColumn(kSwing, LoadResourceString(IDS_RUN_SWING), LVCFMT_RIGHT, 41);
    m_Tabelle.InsertColumn(kSwingEinheit, "", LVCFMT_RIGHT, 29);
    m_Tabelle.InsertColumn(kShift, LoadResourceString(IDS_RUN_SHIFT), LVCFMT_RIGHT, 40);
    m_Tabelle.InsertColumn(kShiftEinheit, "", LVCFMT_RIGHT, 20);
    m_Tabelle.ClearColumns();
    m_Tabelle.SetColumnType(kSwing, kSwingZeichen);
    m_Tabelle.SetColumnType(kShift, kShiftZeichen);
    m_Tabelle.SetColumnNumeric(kShift, TRUE);
    // The first row count comes from the member, because change messages are ignored while the
    // controls are being filled.
    m_nZeilen = Begrenzt(m_nLinien);
    TabelleFuellen();
}

// Rebuilds the rows from the arrays and discards what the cells held, so edits worth keeping must
// be read first. A swing of 23 appears as 2.3.
void CRunParaAllgemein::TabelleFuellen() {
    if (m_Tabelle.m_hWnd == nullptr) {
        return;
    }
    m_Tabelle.DeleteAllItems();
    for (int i = 0; i < m_nZeilen; ++i) {
        CString text;
        text.Format("%d", i + 1);
        m_Tabelle.InsertItem(i, text);
        text.Format("%.1f", parasheet::AusEinheit(m_Swing[size_t(i)], 1));
        m_Tabelle.SetItemText(i, kSwing, text);
        m_Tabelle.SetItemText(i, kSwingEinheit, "mm");
        text.Format("%d", m_Shift[size_t(i)]);
        m_Tabelle.SetItemText(i, kShift, text);
        m_Tabelle.SetItemText(i, kShiftEinheit, "%");
    }
}

void CRunParaAllgemein::TabelleLesen() {
    if (m_Tabelle.m_hWnd == nullptr) {
        return;
    }
    // Reads only rows that are present. Array entries beyond them keep their values, so going from
    // 4 lines to 2 and back to 4 brings rows 3 and 4 back.
    const int zeilen = std::min(m_Tabelle.GetItemCount(), kMaxZeilen);
    for (int i = 0; i < zeilen; ++i) {
        // Cells that are no number read as 0; the swing goes back by moving
        // its decimal point, so 0.35 becomes 3 tenths and 2.3 stays 23.
        m_Swing[size_t(i)] = int(parasheet::InEinheit(parasheet::TextZahl(m_Tabelle.GetItemText(i, kSwing)), 1));
        m_Shift[size_t(i)] = std::atoi(m_Tabelle.GetItemText(i, kShift));
    }
}

void CRunParaAllgemein::LinienGeaendert() {
    if (m_Tabelle.m_hWnd == nullptr || m_bFuellen) {
        return;
    }
    m_nZeilen = Begrenzt(m_nZeilen);
    // The cells are saved before the rebuild, otherwise edits made since the last read would be
    // lost.
    TabelleLesen();
    CString text;
    GetDlgItemText(rn::kLinien, text);
    // An emptied field reads as 0 and gives one row, so the table stays usable while a number is
    // being retyped.
    m_nZeilen = Begrenzt(std::atoi(text));
    TabelleFuellen();
}
