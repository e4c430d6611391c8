#include "dialogs/macros/MakroSpeichernDlg.h"

#include <string>

#include "common/ProgramFolders.h"
#include "dialogs/macros/MakroListBox.h"
#include "dialogs/macros/MakroResources.h"
#include "geometry/SFloatVectArray.h"
#include "model/MakroDatei.h"
#include "model/ProgrammHilfen.h"
#include "platform/core/Exceptions.h"
#include "platform/core/File.h"
#include "platform/core/FileAttributes.h"
#include "platform/ui/CmdTarget.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/controls/ControlStyles.h"
#include "platform/ui/dialogs/DataExchange.h"

BEGIN_MESSAGE_MAP(CMakroSpeichernDlg, CDialog)
ON_CONTROL(LBN_SELCHANGE, IDC_MS_LISTE, &CMakroSpeichernDlg::OnAuswahl)
END_MESSAGE_MAP()

namespace {

// The file error as the user reads it.
CString DateiFehlerText(const CFileException& error, const CString& name) {
    UINT id = IDS_MAKRO_SPEICHERFEHLER;
    switch (error.m_cause) {
        case CFileException::badPath: id = IDS_MAKRO_NAME_UNGUELTIG; break;
        case CFileException::accessDenied: id = IDS_MAKRO_ZUGRIFF_VERWEIGERT; break;
        case CFileException::diskFull: id = IDS_MAKRO_DATENTRAEGER_VOLL; break;
        default: break;
    }
    CString text;
    text.Format(LoadResString(id), static_cast<const char*>(name));
    return text;
}

}  // namespace

CMakroSpeichernDlg::CMakroSpeichernDlg(CWnd* parent) : CDialog(IDD_MAKRO_SPEICHERN, parent) {
    AddMakroResources();
}

void CMakroSpeichernDlg::SetMakro(const CSFloatVectArray* stitches, CFloatVect p1, CFloatVect p2,
                                  double length) {
    m_pStiche = stitches;
    m_P1 = p1;
    m_P2 = p2;
    m_Laenge = length;
}

BOOL CMakroSpeichernDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CenterWindow();
    return TRUE;
}

void CMakroSpeichernDlg::OnAuswahl() {
    const int index = m_Liste.GetCurSel();
    if (index >= 0) {
        CString text;
        m_Liste.GetText(index, text);
        SetDlgItemText(IDC_MS_NAME, text);
    }
}

bool CMakroSpeichernDlg::Speichern(CDataExchange* pDX) {
    const CString path = JoinPfad(GetPfad(kPfadMakros), m_Name);
    if (!path.IsEmpty()) {
        const DWORD attributes = GetFileAttributes(path);
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0 &&
            AfxMessageBox(MakroText(IDS_MAKRO_UEBERSCHREIBEN, m_Name), MB_YESNO | MB_ICONQUESTION,
                          IDS_MAKRO_UEBERSCHREIBEN) != IDYES) {
            SetDlgItemText(IDC_MS_NAME, m_Name);
            return false;
        }
    }
    CWaitCursor wait;
    const CSFloatVectArray leer;
    try {
        SaveMakroDatei(m_Name, m_pStiche != nullptr ? *m_pStiche : leer, m_P1, m_P2, m_Laenge);
    } catch (const CFileException& error) {
        pDX->PrepareEditCtrl(IDC_MS_NAME);
        AfxMessageBox(DateiFehlerText(error, m_Name), MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    return true;
}

void CMakroSpeichernDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_MS_LISTE, m_Liste);
    DDX_Text(pDX, IDC_MS_NAME, m_Name);
    if (!pDX->m_bSaveAndValidate) {
        m_Liste.ResetContent();
        for (const std::string& name : CMakroListBox::GetMakroNamen()) {
            m_Liste.AddString(name.c_str());
        }
        return;
    }
    if (m_Name.IsEmpty() || !Speichern(pDX)) {
        pDX->Fail();
    }
}
