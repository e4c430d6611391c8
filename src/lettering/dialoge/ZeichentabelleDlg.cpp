/*
 * Lists the codes of a font and collects those the user picks. OnInitDialog fills m_Codes and the
 * list box in step, so a row number is also an index into m_Codes. Waehle uses it to append to
 * m_Gewaehlt, which the caller reads after the dialog ends.
 */
#include "lettering/dialoge/ZeichentabelleDlg.h"

#include <algorithm>

#include "lettering/dialoge/LetteringResources.h"
#include "model/blocks/buchstabe/Schrift.h"

namespace {

constexpr WORD kErsterCode = 32;
constexpr WORD kLetzterEinzelbyteCode = 255;

}  // namespace

// The font is held by reference and must outlive the dialog.
CZeichentabelleDlg::CZeichentabelleDlg(const CSchrift& font, CWnd* parent)
    : CDialog(IDD_ZEICHENTABELLE, parent), m_Schrift(font) {}

std::vector<WORD> CZeichentabelleDlg::GetCodes(const CSchrift& font) {
    std::vector<WORD> codes;
    if (!font.IsDBCS()) {
        for (WORD code = kErsterCode; code <= kLetzterEinzelbyteCode; ++code) {
            if (font.HasGlyph(code)) {
                codes.push_back(code);
            }
        }
        return codes;
    }
    for (const auto& letter : font.m_Alphabet) {
        // Empty slots and codes below 32 are left out.
        if (letter != nullptr && letter->m_nCharCode >= kErsterCode) {
            codes.push_back(letter->m_nCharCode);
        }
    }
    // Sorting comes first because unique only drops neighbouring duplicates: 40, 33, 40 becomes
    // 33, 40, 40 and then 33, 40.
    std::sort(codes.begin(), codes.end());
    codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
    return codes;
}

BOOL CZeichentabelleDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_Liste.SubclassDlgItem(IDC_ZT_LISTE, this);
    m_Codes = GetCodes(m_Schrift);
    m_Gewaehlt.clear();
    for (const WORD code : m_Codes) {
        CString entry;
        if (code <= kLetzterEinzelbyteCode) {
            entry.Format("%5u   %c", unsigned(code), char(code));
        } else {
            entry.Format("%5u", unsigned(code));
        }
        m_Liste.AddString(entry);
    }
    return TRUE;
}

void CZeichentabelleDlg::Waehle() {
    const int index = m_Liste.GetCurSel();
    // With no row selected GetCurSel returns a negative value, and nothing is added.
    if (index < 0 || size_t(index) >= m_Codes.size()) {
        return;
    }
    // A code may be chosen repeatedly; each choice is kept.
    m_Gewaehlt.push_back(m_Codes[size_t(index)]);
    CString shown;
    for (const WORD code : m_Gewaehlt) {
        CString one;
        // Only codes after the first get a leading blank, as in "65 66 65".
        one.Format(shown.IsEmpty() ? "%u" : " %u", unsigned(code));
        shown += one;
    }
    SetDlgItemText(IDC_ZT_GEWAEHLT, shown);
}

BOOL CZeichentabelleDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == IDC_ZT_WAEHLEN) {
        Waehle();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CZeichentabelleDlg::OnCancel() {
    // Emptied before the dialog closes, so a cancelled dialog leaves no codes to the caller.
    m_Gewaehlt.clear();
    CDialog::OnCancel();
}
