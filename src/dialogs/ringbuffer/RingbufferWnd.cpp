#include "dialogs/ringbuffer/RingbufferWnd.h"

#include "controls/FensterImBereich.h"
#include "controls/GezeichneteBilder.h"
#include "dialogs/ringbuffer/PoolSelectDlg.h"
#include "dialogs/ringbuffer/RingbufferListDlg.h"
#include "dialogs/ringbuffer/RingbufferResources.h"
#include "document/maschine/RingbufferPfad.h"
#include "platform/core/Profile.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/controls/ControlMessages.h"

IMPLEMENT_DYNAMIC(CRingbufferWnd, CDialog)

BEGIN_MESSAGE_MAP(CRingbufferWnd, CDialog)
ON_WM_TIMER()
ON_WM_DESTROY()
ON_COMMAND(IDC_RW_KNOPF, &CRingbufferWnd::OnKnopf)
ON_COMMAND(ID_RW_VERBINDUNG_WEG, &CRingbufferWnd::OnVerbindungWeg)
END_MESSAGE_MAP()

CRingbufferWnd::CRingbufferWnd() : CDialog(IDD_RINGBUFFER_WND, nullptr) {
    AddRingbufferResources();
}

BOOL CRingbufferWnd::Create(CWnd* parent) {
    if (!CDialog::Create(IDD_RINGBUFFER_WND, parent)) {
        return FALSE;
    }
    m_nTimer = SetTimer(kZaehlTimer, kZaehlTakt, nullptr);
    return TRUE;
}

BOOL CRingbufferWnd::OnInitDialog() {
    CDialog::OnInitDialog();
    const CPoint position =
        LiesPositionsText(GetProfileString(kRingbufferSektion, kRingbufferPosition, "100 100").c_str());
    PlatziereImBereich(*this, position.x, position.y, Arbeitsbereich());
    m_Knopf.SubclassDlgItem(IDC_RW_KNOPF, this);
    const int knopf[] = {IDC_RW_KNOPF};
    const UINT bild[] = {IDB_RINGBUFFER};
    ZeigeBilder(this, knopf, bild, &m_Bitmap, 1, BM_SETIMAGE);
    ZeigeTitel();
    return TRUE;
}

void CRingbufferWnd::ZeigeTitel() {
    // Without a reachable target the caption stays empty: the window's
    // button still leads to the choice of one.
    SetWindowText(m_Manager.GetDisplayName());
}

void CRingbufferWnd::Refresh() {
    m_Manager.Init();
    ZeigeTitel();
}

void CRingbufferWnd::SavePosition() {
    CRect rect;
    GetWindowRect(&rect);
    CString text;
    text.Format("%d %d", int(rect.left), int(rect.top));
    WriteProfileString(kRingbufferSektion, kRingbufferPosition, text);
}

void CRingbufferWnd::OnOK() {}

// Escape leaves the window as it is.
void CRingbufferWnd::OnCancel() {}

void CRingbufferWnd::OnTimer(UINT_PTR) {
    Zaehlen();
}

void CRingbufferWnd::OnDestroy() {
    if (m_nTimer != 0) {
        KillTimer(m_nTimer);
        m_nTimer = 0;
    }
    CDialog::OnDestroy();
}

void CRingbufferWnd::Zaehlen() {
    if (m_bBusy) {
        return;
    }
    m_bBusy = true;
    if (GetProfileInt(kPelmarkSektion, kRbAktiv, 0) != 1) {
        return;  // busy stays: the window counts no more
    }
    if (CRingbufferPfad().GetType() != kRingbuffer || m_Manager.IsReady()) {
        CString text;
        text.Format("%d", m_Manager.GetCount());
        SetDlgItemText(IDC_RW_ANZAHL, text);
        m_bBusy = false;
        return;
    }
    PostMessage(WM_COMMAND, ID_RW_VERBINDUNG_WEG, 0);
}

void CRingbufferWnd::OnVerbindungWeg() {
    AfxMessageBox(IDS_RB_KEINE_VERBINDUNG, MB_OK | MB_ICONEXCLAMATION);
    CPoolSelectDlg einstellen(this, false);
    if (einstellen.DoModal() == IDOK) {
        Refresh();
        if (CWnd* owner = GetOwner()) {
            owner->PostMessage(WM_RINGBUFFER_GEAENDERT, 0, 0);
        }
    }
    m_bBusy = false;
}

void CRingbufferWnd::OnKnopf() {
    if (GetProfileInt(kPelmarkSektion, kRbAuswahlAnzeigen, 1) != 0) {
        CPoolSelectDlg auswahl(this, true);
        if (auswahl.DoModal() != IDOK) {
            return;
        }
        if (auswahl.IsChanged()) {
            Refresh();
        }
    }
    CRingbufferListDlg liste(this, &m_Manager);
    liste.DoModal();
    ZeigeTitel();
}
