#include "bars/kivo/KivoParaDlg.h"

#include "bars/kivo/KivoResources.h"
#include "bars/sheet/FlaechenParaDlg.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "shell/helpers/FileNames.h"

BEGIN_MESSAGE_MAP(CKivoParaListDlg, CDialog)
ON_COMMAND(IDC_KP_INSERT, &CKivoParaListDlg::OnEinfuegen)
ON_COMMAND(IDC_KP_EDIT, &CKivoParaListDlg::OnBearbeiten)
ON_COMMAND(IDC_KP_DELETE, &CKivoParaListDlg::OnLoeschen)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CKivoParaEditDlg, CDialog)
ON_COMMAND(IDC_KP_RUNNING, &CKivoParaEditDlg::OnStepplinie)
ON_COMMAND(IDC_KP_SATIN, &CKivoParaEditDlg::OnPlattstich)
ON_COMMAND(IDC_KP_FILL, &CKivoParaEditDlg::OnFlaechen)
END_MESSAGE_MAP()

namespace {

// Element kinds of the stitch parameter sheet for the three parts.
constexpr int kArtRunning = 3;
constexpr int kArtPlattstich = 2;
constexpr int kArtFlaeche = 1;

}  // namespace

CKivoParaListDlg::CKivoParaListDlg(CWnd* pParent) : CDialog(IDD_KIVO_PARA_LIST, pParent) {}

void CKivoParaListDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_KP_LIST, m_Liste);
}

BOOL CKivoParaListDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    FuelleListe();
    WaehleName(m_strName);
    CenterWindow();
    return TRUE;
}

CString CKivoParaListDlg::GetSelectedName() const {
    CString name;
    const int auswahl = m_Liste.GetCurSel();
    if (auswahl >= 0) {
        m_Liste.GetText(auswahl, name);
    }
    return name;
}

void CKivoParaListDlg::WaehleName(const CString& name) {
    if (name.IsEmpty()) {
        return;
    }
    const int index = m_Liste.FindStringExact(-1, name);
    if (index >= 0) {
        m_Liste.SetCurSel(index);
    }
}

void CKivoParaListDlg::FuelleListe() {
    const CString gewaehlt = GetSelectedName();
    m_Liste.ResetContent();
    CStringList namen;
    ListKivoParaSets(namen);
    for (POSITION pos = namen.GetHeadPosition(); pos != nullptr;) {
        m_Liste.AddString(namen.GetNext(pos));
    }
    WaehleName(gewaehlt);
}

void CKivoParaListDlg::OnEinfuegen() {
    CKivoParaEditDlg dialog(this);
    const CString vorlage = GetSelectedName();
    if (!vorlage.IsEmpty()) {
        dialog.m_Satz.Load(vorlage);
    }
    dialog.m_bSatzLaden = false;
    if (dialog.DoModal() == IDOK) {
        FuelleListe();
        WaehleName(dialog.m_strName);
    }
}

void CKivoParaListDlg::OnBearbeiten() {
    CKivoParaEditDlg dialog(this);
    dialog.m_strName = GetSelectedName();
    if (dialog.DoModal() == IDOK) {
        FuelleListe();
        WaehleName(dialog.m_strName);
    }
}

void CKivoParaListDlg::OnLoeschen() {
    DeleteKivoParaSet(GetSelectedName());
    FuelleListe();
}

void CKivoParaListDlg::OnCancel() {
    m_strName = GetSelectedName();
    CDialog::OnCancel();
}

CKivoParaEditDlg::CKivoParaEditDlg(CWnd* pParent) : CDialog(IDD_KIVO_PARA_EDIT, pParent) {}

void CKivoParaEditDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_KP_NAME, m_strName);
    if (pDX->m_bSaveAndValidate && !pDX->Failed() &&
        !IsValidFileName(m_strName, nullptr, nullptr)) {
        AfxMessageBox(IDS_KIVO_INVALID_NAME, MB_OK);
        pDX->Fail();
    }
}

BOOL CKivoParaEditDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_strAlterName = m_strName;
    if (m_bSatzLaden && !m_strName.IsEmpty()) {
        m_Satz.Load(m_strName);
    }
    CenterWindow();
    return TRUE;
}

void CKivoParaEditDlg::BearbeiteTeil(CParaSatz& teil, int elementArt) {
    CFlaechenParaDlg dialog(IDS_KIVO_PARAMETER, nullptr, 0);
    dialog.SetParaSatz(&teil);
    dialog.SetElementArt(elementArt);
    dialog.DoModal();
}

void CKivoParaEditDlg::OnStepplinie() {
    BearbeiteTeil(m_Satz.m_RunPara, kArtRunning);
}

void CKivoParaEditDlg::OnPlattstich() {
    BearbeiteTeil(m_Satz.m_PlattPara, kArtPlattstich);
}

void CKivoParaEditDlg::OnFlaechen() {
    BearbeiteTeil(m_Satz.m_SteppPara, kArtFlaeche);
}

void CKivoParaEditDlg::OnOK() {
    if (!UpdateData(TRUE)) {
        return;
    }
    CWnd* edit = GetDlgItem(IDC_KP_NAME);
    if (m_strName.IsEmpty()) {
        AfxMessageBox(IDS_KIVO_NO_NAME, MB_OK);
        if (edit != nullptr) {
            edit->SetFocus();
        }
        return;
    }
    if (KivoParaSetExists(m_strName) && m_strName != m_strAlterName) {
        CString frage;
        frage.Format(LoadResourceString(IDS_KIVO_OVERWRITE), static_cast<const char*>(m_strName));
        if (AfxMessageBox(frage, MB_YESNO) != IDYES) {
            if (edit != nullptr) {
                edit->SetFocus();
            }
            return;
        }
        DeleteKivoParaSet(m_strAlterName);
        m_strAlterName.Empty();
    }
    if (!m_strAlterName.IsEmpty() && m_strAlterName != m_strName) {
        RenameKivoParaSet(m_strAlterName, m_strName);
    }
    // A set that could not be written keeps the editor open.
    if (!m_Satz.Save(m_strName)) {
        CString text;
        text.Format(LoadResourceString(IDS_KIVO_SCHREIBFEHLER), static_cast<const char*>(GetKivoParaFile(m_strName)));
        AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    CDialog::OnOK();
}
