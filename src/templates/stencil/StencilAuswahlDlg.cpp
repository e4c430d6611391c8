/*
 * Asks the user for a stencil on behalf of the fill's calculation, which reaches WaehleStencil
 * through a registered function pointer. The calculation's record is turned into dialog members,
 * edited in a modal dialog and written back only on OK, so a cancel leaves it as it was.
 * OnInitDialog loads the members into the controls and OnOK reads them back; in between, only the
 * picture follows the list selection.
 */
#include "templates/stencil/StencilAuswahlDlg.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "common/ProgramFolders.h"
#include "controls/ParaEditBox.h"
#include "model/flaechen/FlaechenLaden.h"
#include "platform/core/File.h"
#include "platform/core/StringList.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/controls/ControlStyles.h"
#include "templates/TemplatesResources.h"

namespace {

constexpr double kBreiteMaxMm = 3276.7;  // the fill keeps 0.1 mm in a short
// The largest value a BYTE holds, as OnOK casts the shift to one.
constexpr double kVerschubMax = 255.0;
constexpr int kOptionen = 3;
constexpr double kZehntelProMm = 10.0;
constexpr uint8_t kOptionMaske = 0x0F;

bool WaehleStencil(SchablonenWahl& wahl) {
    CStencilAuswahlDlg dlg;
    dlg.m_strName = wahl.name;
    dlg.m_dBreite = double(wahl.breite) / kZehntelProMm;
    dlg.m_nVerschub = wahl.verschub;
    // Four bits can hold 0 to 15 but there are three radio buttons, so a stored 7 comes in as 2.
    dlg.m_nOption = BYTE(std::min(int(wahl.flags & kOptionMaske), kOptionen - 1));
    if (dlg.DoModal() != IDOK) {
        return false;
    }
    wahl.name = dlg.m_strName;
    wahl.breite = int16_t(dlg.m_dBreite * kZehntelProMm);
    wahl.verschub = dlg.m_nVerschub;
    // Only the option's bits are replaced: flags 0x57 with option 1 become 0x51.
    wahl.flags = uint8_t((wahl.flags & ~kOptionMaske) | dlg.m_nOption);
    return true;
}

}  // namespace

CStencilAuswahlDlg::CStencilAuswahlDlg(CWnd* parent) : CDialog(IDD_STENCIL_AUSWAHL, parent) {}

int CStencilAuswahlDlg::GetStencilList(const CString& folder, CStringList& names) {
    names.RemoveAll();
    if (folder.IsEmpty()) {
        return 0;
    }
    std::vector<std::string> gefunden;
    std::error_code error;
    // The error_code forms keep a missing or unreadable folder from throwing; the loop ends and
    // the names found so far are returned.
    for (std::filesystem::directory_iterator it(ResolveWindowsPath(std::string(folder)), error),
         end;
         !error && it != end; it.increment(error)) {
        // A separate code, so that an entry whose type cannot be read is skipped without ending
        // the loop.
        std::error_code kindError;
        const std::string name = it->path().filename().string();
        if (it->is_regular_file(kindError) && IsPlainName(name.c_str())) {
            gefunden.push_back(name);
        }
    }
    std::sort(gefunden.begin(), gefunden.end());
    for (const std::string& name : gefunden) {
        names.AddTail(CString(name.c_str()));
    }
    return int(gefunden.size());
}

BOOL CStencilAuswahlDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_Liste.SubclassDlgItem(IDC_STENCIL_LISTE, this);
    m_Bild.SubclassDlgItem(IDC_STENCIL_BILD, this);
    CStringList names;
    GetStencilList(GetPfad(kPfadSchablonen), names);
    for (POSITION pos = names.GetHeadPosition(); pos != nullptr;) {
        m_Liste.AddString(names.GetNext(pos));
    }
    if (!m_strName.IsEmpty()) {
        m_Liste.SelectString(-1, m_strName);
    }
    // Selecting from code sends no LBN_SELCHANGE, so the first picture has to be drawn here, after
    // the selection is made.
    ZeigeStencil();
    m_Boxen.Add(this, IDC_STENCIL_BREITE, 4, 1, 0.0, kBreiteMaxMm, TRUE, FALSE)
        ->SetValue(m_dBreite);
    m_Boxen.Add(this, IDC_STENCIL_VERSCHUB, 3, 0, 0.0, kVerschubMax, TRUE, FALSE)
        ->SetValue(m_nVerschub);
    CheckRadioButton(IDC_STENCIL_OPTION, IDC_STENCIL_OPTION + kOptionen - 1,
                     IDC_STENCIL_OPTION + std::min(int(m_nOption), kOptionen - 1));
    return TRUE;
}

// Without a selection the form stays empty, and handing it on replaces the shape shown before.
void CStencilAuswahlDlg::ZeigeStencil() {
    CSFloatVectArray form;
    const int index = m_Liste.GetCurSel();
    if (index >= 0) {
        CString name;
        m_Liste.GetText(index, name);
        LeseSchablonenForm(JoinPfad(GetPfad(kPfadSchablonen), name), form);
    }
    m_Bild.SetKontur(form);
}

BOOL CStencilAuswahlDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == IDC_STENCIL_LISTE && HIWORD(wParam) == LBN_SELCHANGE) {
        ZeigeStencil();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CStencilAuswahlDlg::OnOK() {
    const int index = m_Liste.GetCurSel();
    CString name;
    if (index >= 0) {
        m_Liste.GetText(index, name);
    }
    // Without a selection the name becomes empty, even if the caller passed one in.
    m_strName = name;
    m_Boxen.ValidateAll();
    m_dBreite = m_Boxen.FindById(IDC_STENCIL_BREITE)->GetDouble();
    m_nVerschub = BYTE(m_Boxen.FindById(IDC_STENCIL_VERSCHUB)->GetInt());
    const int option =
        GetCheckedRadioButton(IDC_STENCIL_OPTION, IDC_STENCIL_OPTION + kOptionen - 1);
    // With no button checked the call gives 0, which lies below the first id and ends as option 0.
    m_nOption = BYTE(option >= IDC_STENCIL_OPTION ? option - IDC_STENCIL_OPTION : 0);
    CDialog::OnOK();
}

void InstallStencilAuswahl() {
    SetSchablonenAuswahl(&WaehleStencil);
}
