#include "dialogs/korrektur/PlattstichKorrekturDlg.h"

#include "dialogs/korrektur/KorrekturResources.h"
#include "document/EditDoc.h"
#include "model/DarstellungsKontext.h"
#include "model/blocks/Baustein.h"
#include "model/blocks/liste/BausteinList.h"
#include "platform/gdi/DC.h"
#include "platform/ui/CmdTarget.h"
#include "views/edit/EditView.h"

IMPLEMENT_DYNAMIC(CPlattstichKorrekturDlg, CDialog)

BEGIN_MESSAGE_MAP(CPlattstichKorrekturDlg, CDialog)
ON_COMMAND(IDC_PK_VORSCHAU, &CPlattstichKorrekturDlg::OnVorschau)
ON_COMMAND(IDC_PK_BEIDSEITIG, &CPlattstichKorrekturDlg::OnKontrollkaestchen)
ON_COMMAND(IDC_PK_ACHSENBEZOGEN, &CPlattstichKorrekturDlg::OnKontrollkaestchen)
END_MESSAGE_MAP()

namespace {

constexpr int kMinWinkel = 15;
constexpr int kMaxWinkel = 75;
constexpr int kMinSeite = 10;  // percent
constexpr int kMaxSeite = 200;
constexpr int kVoll = 100;

// A value entered for both sides of a band acts on each side by half its
// deviation from 100 %.
int Halbiert(int v) {
    return kVoll - (kVoll - v) / 2;
}

}  // namespace

CPlattstichKorrekturDlg::CPlattstichKorrekturDlg(CWnd* parent) : CDialog(IDD_PLATTSTICH_KORREKTUR, parent) {
    AddKorrekturResources();
}

BOOL CPlattstichKorrekturDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetDefID(IDC_PK_VORSCHAU);
    CenterWindow();
    return TRUE;
}

void CPlattstichKorrekturDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PK_ACHSENBEZOGEN, m_Achsenbezogen);
    DDX_Control(pDX, IDC_PK_BEIDSEITIG, m_Beidseitig);
    DDX_Text(pDX, IDC_PK_WINKEL, m_nWinkel);
    DDV_MinMaxInt(pDX, m_nWinkel, kMinWinkel, kMaxWinkel);
    if (!pDX->m_bSaveAndValidate) {
        m_Beidseitig.SetCheck(BST_CHECKED);
        m_Achsenbezogen.SetCheck(m_nModus == kAchsenbezogen ? BST_CHECKED : BST_UNCHECKED);
        Anordnen();
        for (int id : {IDC_PK_X, IDC_PK_BEIDE, IDC_PK_SEITE1}) {
            DDX_Text(pDX, id, m_nSeite1);
        }
        for (int id : {IDC_PK_Y, IDC_PK_SEITE2}) {
            DDX_Text(pDX, id, m_nSeite2);
        }
        return;
    }
    int seite1 = 0;
    int seite2 = 0;
    int modus = kSeitenbezogen;
    if (m_Achsenbezogen.GetCheck() == BST_CHECKED) {
        DDX_Text(pDX, IDC_PK_X, seite1);
        DDV_MinMaxInt(pDX, seite1, kMinSeite, kMaxSeite);
        DDX_Text(pDX, IDC_PK_Y, seite2);
        DDV_MinMaxInt(pDX, seite2, kMinSeite, kMaxSeite);
        modus = kAchsenbezogen;
        seite1 = Halbiert(seite1);
        seite2 = Halbiert(seite2);
    } else if (m_Beidseitig.GetCheck() == BST_CHECKED) {
        DDX_Text(pDX, IDC_PK_BEIDE, seite1);
        DDV_MinMaxInt(pDX, seite1, kMinSeite, kMaxSeite);
        seite1 = Halbiert(seite1);
        seite2 = seite1;
    } else {
        DDX_Text(pDX, IDC_PK_SEITE1, seite1);
        DDV_MinMaxInt(pDX, seite1, kMinSeite, kMaxSeite);
        DDX_Text(pDX, IDC_PK_SEITE2, seite2);
        DDV_MinMaxInt(pDX, seite2, kMinSeite, kMaxSeite);
    }
    if (!pDX->Failed()) {
        m_nSeite1 = seite1;
        m_nSeite2 = seite2;
        m_nModus = modus;
    }
}

void CPlattstichKorrekturDlg::Zeige(int id, bool zeigen) {
    if (CWnd* fenster = GetDlgItem(id)) {
        fenster->ShowWindow(zeigen ? SW_SHOW : SW_HIDE);
        fenster->EnableWindow(zeigen);
    }
}

void CPlattstichKorrekturDlg::Anordnen() {
    const bool achse = m_Achsenbezogen.GetCheck() == BST_CHECKED;
    const bool beide = !achse && m_Beidseitig.GetCheck() == BST_CHECKED;
    const bool seiten = !achse && !beide;
    m_Beidseitig.EnableWindow(!achse);
    for (int id : {IDC_PK_SEITE1, IDC_PK_SEITE2, IDC_PK_SEITE1_LABEL, IDC_PK_SEITE2_LABEL}) {
        Zeige(id, seiten);
    }
    Zeige(IDC_PK_BEIDE, beide);
    Zeige(IDC_PK_BEIDE_LABEL, beide);
    for (int id : {IDC_PK_X, IDC_PK_Y, IDC_PK_X_LABEL, IDC_PK_Y_LABEL}) {
        Zeige(id, achse);
    }
    GetDlgItem(IDC_PK_PROZENT1)->ShowWindow(SW_SHOW);
    GetDlgItem(IDC_PK_PROZENT2)->ShowWindow(beide ? SW_HIDE : SW_SHOW);
    // The angle goes with its label before it and the degree sign after it.
    CWnd* winkel = GetDlgItem(IDC_PK_WINKEL);
    const int zeigen = achse ? SW_HIDE : SW_SHOW;
    winkel->ShowWindow(zeigen);
    for (UINT richtung : {UINT(GW_HWNDPREV), UINT(GW_HWNDNEXT)}) {
        if (CWnd* nachbar = winkel->GetWindow(richtung)) {
            nachbar->ShowWindow(zeigen);
        }
    }
}

void CPlattstichKorrekturDlg::OnKontrollkaestchen() {
    Anordnen();
}

void CPlattstichKorrekturDlg::ZeichneKorrigiert(CDC* dc, const CBausteinList& bausteine,
                                                const CDarstellungsKontext& vorlage, int gepackt, int seite1,
                                                int seite2) {
    // The block kinds of this system carry the correction's values but
    // change no stitches by them, so the copy is drawn as it is cloned.
    (void)gepackt;
    (void)seite1;
    (void)seite2;
    for (POSITION pos = bausteine.GetHeadPosition(); pos != nullptr;) {
        CBaustein* block = bausteine.GetNextBaustein(pos);
        if (block == nullptr) {
            continue;
        }
        CBaustein* kopie = block->Clone();
        if (kopie == nullptr) {
            continue;
        }
        CDarstellungsKontext kontext = vorlage;
        kopie->Draw(dc, &kontext);
        delete kopie;
    }
}

void CPlattstichKorrekturDlg::NeuZeichnen() {
    if (m_pView != nullptr && m_pView->m_hWnd != nullptr) {
        m_pView->Invalidate(TRUE);
        m_pView->UpdateWindow();
    }
}

void CPlattstichKorrekturDlg::OnVorschau() {
    if (!UpdateData(TRUE) || m_pView == nullptr || m_pBausteine == nullptr || m_pBausteine->IsEmpty()) {
        return;
    }
    CWaitCursor warten;
    NeuZeichnen();
    CDC* dc = m_pView->GetDC();
    if (dc == nullptr) {
        return;
    }
    m_pView->OnPrepareDC(dc, nullptr);
    CDarstellungsKontext kontext;
    kontext.m_dwFlags = m_pView->GetDisplayFlags();
    if (CEdit_Doc* doc = m_pView->GetEditDoc()) {
        kontext.m_Zustand = doc->GetAnfangszustand();
        doc->GetPaillettenEinstellungen(kontext.m_Pailletten);
    }
    ZeichneKorrigiert(dc, *m_pBausteine, kontext, GetGepackt(), m_nSeite1, m_nSeite2);
    m_pView->ReleaseDC(dc);
}

void CPlattstichKorrekturDlg::OnOK() {
    NeuZeichnen();
    CDialog::OnOK();
}

void CPlattstichKorrekturDlg::OnCancel() {
    NeuZeichnen();
    CDialog::OnCancel();
}
