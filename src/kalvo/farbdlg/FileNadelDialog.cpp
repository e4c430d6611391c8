/*
 * Adds a needle-count row to a standard file chooser and hands the entered number back in
 * m_nNadeln. OnInitDone builds the label and the number box among the chooser's own controls and
 * fills in the starting number, so m_nNadeln and m_strLabel have to be set before DoModal.
 * OnFileNameOK reads the box again when a file name is confirmed.
 */
#include "kalvo/farbdlg/FileNadelDialog.h"

#include <cstdio>
#include <cstdlib>

#include "platform/ui/WindowStyles.h"

namespace {

constexpr int kEditLinks = 60;  // the number's place right of the type box's left edge
constexpr int kEditRechts = 90;
constexpr int kEditZeichen = 2;

}  // namespace

CFileNadelDialog::CFileNadelDialog(BOOL oeffnen, LPCTSTR endung, LPCTSTR name, DWORD flags,
                                   LPCTSTR filter, CWnd* parent)
    : CFileDialog(oeffnen, endung, name, flags, filter, parent) {}

// The row goes one control row below the type box, as far below it as the
// type box is below the name.
void CFileNadelDialog::OnInitDone() {
    // The controls go into the parent, because the chooser's real window is the parent of the
    // dialog this object stands for.
    CWnd* chooser = GetParent();
    CWnd* typ = chooser != nullptr ? chooser->GetDlgItem(cmb1) : nullptr;
    CWnd* name = chooser != nullptr ? chooser->GetDlgItem(edt1) : nullptr;
    CWnd* typLabel = chooser != nullptr ? chooser->GetDlgItem(stc2) : nullptr;
    // Without these two controls the row has no place; m_Anzahl then stays uncreated and
    // OnFileNameOK leaves m_nNadeln as it was.
    if (typ == nullptr || name == nullptr) {
        return;
    }
    CRect typRect;
    CRect nameRect;
    typ->GetWindowRect(&typRect);
    name->GetWindowRect(&nameRect);
    chooser->ScreenToClient(&typRect);
    chooser->ScreenToClient(&nameRect);
    // With the name at 200 and the type at 226 the distance is 26, so the new row starts at 252.
    const int abstand = typRect.top - nameRect.top;
    CRect zeile = typRect;
    zeile.OffsetRect(0, abstand);
    const CRect edit(zeile.left + kEditLinks, zeile.top, zeile.left + kEditRechts, zeile.bottom);
    m_Anzahl.CreateEx(WS_EX_CLIENTEDGE, "EDIT", "",
                      WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_NUMBER | ES_RIGHT, edit,
                      chooser, IDC_ANZAHL);
    m_Anzahl.LimitText(kEditZeichen);
    CRect label(zeile.left, zeile.top, edit.left - 1, zeile.bottom);
    if (typLabel != nullptr) {
        typLabel->GetWindowRect(&label);
        chooser->ScreenToClient(&label);
        label.OffsetRect(0, abstand);
        label.right = edit.left - 1;
    }
    m_Label.CreateEx(0, "STATIC", m_strLabel, WS_CHILD | WS_VISIBLE, label, chooser, IDC_LABEL);
    m_Anzahl.SetFont(typ->GetFont());
    m_Label.SetFont(typ->GetFont());
    char text[16];
    std::snprintf(text, sizeof text, "%d", m_nNadeln);
    m_Anzahl.SetWindowText(text);
}

BOOL CFileNadelDialog::OnFileNameOK() {
    if (m_Anzahl.m_hWnd != nullptr) {
        CString text;
        m_Anzahl.GetWindowText(text);
        const int n = std::atoi(text);
        m_nNadeln = n > 0 ? n : kVorgabe;
    }
    // FALSE accepts the name and lets the chooser close.
    return FALSE;
}
