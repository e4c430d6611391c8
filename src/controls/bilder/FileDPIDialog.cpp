/*
 * Adds a resolution field and its label to a file chooser and carries the typed number back in
 * m_nDPI. OnInitDone measures the chooser, enlarges it and creates both controls as children of
 * the chooser, not of this dialog. NimmDPI then reads the field when the file name is accepted and
 * again on destruction, so m_nDPI is the preset before the dialog runs and the result afterwards.
 */
#include "controls/bilder/FileDPIDialog.h"

#include <cstdlib>
#include <utility>

#include "controls/bilder/PictureUiResources.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/WindowStyles.h"
#include "platform/ui/controls/ControlStyles.h"

IMPLEMENT_DYNAMIC(CFileDPIDialog, CFileDialog)

BEGIN_MESSAGE_MAP(CFileDPIDialog, CFileDialog)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CFileDPIDialog::CFileDPIDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt, LPCTSTR lpszFileName,
                               DWORD dwFlags, LPCTSTR lpszFilter, CWnd* pParentWnd)
    : CFileDialog(bOpenFileDialog, lpszDefExt, lpszFileName, dwFlags, lpszFilter, pParentWnd) {
    m_strLabel = LoadResourceString(IDS_DPI_LABEL);
}

int CFileDPIDialog::LiesDPI(const char* text) {
    // atoi stops at the first character that is no digit: "72x" gives 72, while an empty text,
    // "abc" and null all end as 0 and so as 150.
    const int dpi = text != nullptr ? std::atoi(text) : 0;
    return dpi != 0 ? dpi : kStandardDPI;
}

void CFileDPIDialog::OnInitDone() {
    CWnd* chooser = GetParent();
    CWnd* name = chooser != nullptr ? chooser->GetDlgItem(edt1) : nullptr;
    CWnd* typ = chooser != nullptr ? chooser->GetDlgItem(cmb1) : nullptr;
    CWnd* typLabel = chooser != nullptr ? chooser->GetDlgItem(stc2) : nullptr;
    // The field can only be placed by all three controls. If one is missing, the chooser keeps its
    // size, no window is created and m_nDPI keeps its preset.
    if (name == nullptr || typ == nullptr || typLabel == nullptr) {
        return;
    }
    CRect nameRect;
    CRect typRect;
    CRect labelRect;
    // The three rows in the chooser's client coordinates.
    auto miss = [&] {
        for (auto [control, rect] : {std::pair{name, &nameRect}, std::pair{typ, &typRect},
                                     std::pair{typLabel, &labelRect}}) {
            control->GetWindowRect(rect);
            chooser->ScreenToClient(rect);
        }
    };
    miss();
    // One row below the file type, as far below it as it is below the name;
    // the chooser grows by that row so that it shows the field.
    const int zeile = typRect.top - nameRect.top;
    CRect fenster;
    chooser->GetWindowRect(&fenster);
    chooser->SetWindowPos(nullptr, 0, 0, fenster.Width(), fenster.Height() + zeile,
                          SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Where the grown chooser keeps its rows.
    miss();
    // If the name edit starts at 200 and the type box spans 228 to 249, zeile is 28 and the field
    // spans 256 to 277. A type box at left 100 puts it at 130 to 160.
    const CRect feld(typRect.left + kFeldLinks, typRect.top + zeile, typRect.left + kFeldRechts,
                     typRect.bottom + zeile);
    m_DPI.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_RIGHT, feld, chooser,
                 IDC_DPI_EDIT);
    m_DPI.LimitText(kDPIStellen);
    m_DPI.SetFont(typ->GetFont());
    CString text;
    text.Format("%d", m_nDPI);
    m_DPI.SetWindowText(text);
    const CRect label(labelRect.left, labelRect.top + zeile, feld.left - 1, labelRect.bottom + zeile);
    m_Label.Create(m_strLabel, WS_CHILD | WS_VISIBLE, label, chooser, IDC_DPI_LABEL);
    m_Label.SetFont(typ->GetFont());
}

void CFileDPIDialog::NimmDPI() {
    // The handle is null if OnInitDone returned early; the value held so far then stays.
    if (m_DPI.m_hWnd != nullptr) {
        CString text;
        m_DPI.GetWindowText(text);
        m_nDPI = LiesDPI(text);
    }
}

BOOL CFileDPIDialog::OnFileNameOK() {
    NimmDPI();
    return CFileDialog::OnFileNameOK();
}

void CFileDPIDialog::OnDestroy() {
    NimmDPI();
    CFileDialog::OnDestroy();
}
