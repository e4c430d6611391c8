#include "dialogs/bilder/UnsichtbareFarbenDlg.h"

#include <iterator>
#include <string>

#include "common/Farbmodell.h"
#include "model/ProgrammHilfen.h"
#include "platform/core/Profile.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/OwnerDrawTypes.h"
#include "platform/gdi/Pen.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/controls/ControlMessages.h"
#include "platform/ui/controls/ControlStyles.h"
#include "platform/ui/dialogs/DialogTemplate.h"

BEGIN_MESSAGE_MAP(CUnsichtbareFarbenDlg, CDialog)
ON_WM_PAINT()
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
ON_WM_RBUTTONDOWN()
ON_WM_SETCURSOR()
ON_WM_DRAWITEM()
ON_COMMAND(IDC_UF_ALLE_SICHTBAR, &CUnsichtbareFarbenDlg::OnAlleSichtbar)
ON_COMMAND(IDC_UF_FUELLFARBE, &CUnsichtbareFarbenDlg::OnFuellfarbeWaehlen)
ON_COMMAND_RANGE(IDC_UF_HELLIGKEIT, IDC_UF_HELLIGKEIT + 3, &CUnsichtbareFarbenDlg::OnSortieren)
END_MESSAGE_MAP()

namespace {

constexpr DWORD kModal = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr const char* kSektion = "BackgroundPicture";
constexpr const char* kSchluessel = "Sort";
constexpr int kRechteSpalte = 20;  // right column from 16 cells + this
constexpr COLORREF kGrau = RGB(128, 128, 128);

void Linie(CDC& dc, int x0, int y0, int x1, int y1) {
    dc.MoveTo(x0, y0);
    dc.LineTo(x1, y1);
}

}  // namespace

void AddUnsichtbareFarbenResources() {
    ui::AddDialogResource(
        gdi::ModuleHandle(gdi::kProgramModule), IDD_UNSICHTBARE_FARBEN,
        {"Unsichtbare Farben ausw\xE4hlen",
         kModal,
         0,
         0,
         300,
         230,
         "System",
         10,
         {{IDC_UF_SORTIEREN, "BUTTON", BS_GROUPBOX, "Sortieren nach", 200, 4, 70, 66},
          {IDC_UF_HELLIGKEIT, "BUTTON", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, "Helligkeit", 206, 16, 60, 10},
          {IDC_UF_HELLIGKEIT + 1, "BUTTON", BS_AUTORADIOBUTTON, "Rot", 206, 28, 60, 10},
          {IDC_UF_HELLIGKEIT + 2, "BUTTON", BS_AUTORADIOBUTTON, "Gr\xFCn", 206, 40, 60, 10},
          {IDC_UF_HELLIGKEIT + 3, "BUTTON", BS_AUTORADIOBUTTON, "Blau", 206, 52, 60, 10},
          {IDC_UF_FUELLFARBE_GRUPPE, "BUTTON", BS_GROUPBOX | WS_GROUP, "F\xFCllfarbe", 200, 76, 70, 40},
          {IDC_UF_FUELLFARBE, "BUTTON", BS_OWNERDRAW | WS_TABSTOP, "", 206, 88, 58, 22},
          {IDC_UF_ALLE_SICHTBAR, "BUTTON", BS_PUSHBUTTON | WS_TABSTOP, "Alle sichtbar", 206, 150, 58, 14},
          {IDOK, "BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP, "OK", 206, 180, 58, 14},
          {IDCANCEL, "BUTTON", BS_PUSHBUTTON | WS_TABSTOP, "Abbrechen", 206, 200, 58, 14}}});
    // The caption of the fill-colour choice.
    static const StringResource kTitel[] = {{2115, "F\xFCllfarbe ausw\xE4hlen"}};
    gdi::AddStringResources(gdi::ModuleHandle(gdi::kProgramModule), kTitel, std::size(kTitel));
}

CUnsichtbareFarbenDlg::CUnsichtbareFarbenDlg(CWnd* parent) : CDialog(IDD_UNSICHTBARE_FARBEN, parent) {
    AddUnsichtbareFarbenResources();
}

void CUnsichtbareFarbenDlg::SetFarbtabelle(const BYTE tabelle[kFarben * 4]) {
    for (int i = 0; i < kFarben * 4; ++i) {
        m_Tabelle[i] = tabelle[i];
    }
}

COLORREF CUnsichtbareFarbenDlg::Farbe(int index) const {
    const BYTE* e = m_Tabelle + index * 4;
    return RGB(e[2], e[1], e[0]);
}

CRect CUnsichtbareFarbenDlg::ZellRechteck(int zelle) const {
    const int x = (zelle % kSeite) * m_nZelle + kRand;
    const int y = (zelle / kSeite) * m_nZelle + kRand;
    return CRect(x, y, x + m_nZelle + 1, y + m_nZelle + 1);
}

int CUnsichtbareFarbenDlg::ZelleBei(CPoint punkt) const {
    if (!m_Gitter.PtInRect(punkt)) {
        return -1;
    }
    const int zelle = ((punkt.y - kRand) / m_nZelle) * kSeite + (punkt.x - kRand) / m_nZelle;
    return zelle < m_nAnzahl ? zelle : -1;
}

void CUnsichtbareFarbenDlg::Sortieren(int sortierung) {
    m_nAnzahl = 0;
    for (int i = 0; i < kFarben; ++i) {
        const BYTE* e = m_Tabelle + i * 4;
        if ((e[3] & kBenutzt) == 0) {
            continue;
        }
        int key = 0;
        if (sortierung == kHelligkeit) {
            CHSL hsl;
            hsl.FromRGB(e);
            key = int(hsl.GetLightness() * 65535.0);
        } else {
            const int summe = e[0] + e[1] + e[2];
            const int kanal = sortierung == kRot ? e[2] : sortierung == kGruen ? e[1] : e[0];
            key = summe == 0 ? 0 : kanal * kanal / summe;
        }
        m_Sort[m_nAnzahl++] = SortEintrag{uint16_t(key), uint16_t(i)};
    }
    // Neighbours change places only for a smaller key: equal keys keep
    // palette order.
    for (bool getauscht = true; getauscht;) {
        getauscht = false;
        for (int i = 0; i + 1 < m_nAnzahl; ++i) {
            if (m_Sort[i].key < m_Sort[i + 1].key) {
                std::swap(m_Sort[i], m_Sort[i + 1]);
                getauscht = true;
            }
        }
    }
    FuellZelleSetzen();
    if (m_hWnd != nullptr) {
        InvalidateRect(&m_Gitter, TRUE);
    }
}

void CUnsichtbareFarbenDlg::FuellZelleSetzen() {
    for (int i = 0; i < m_nAnzahl; ++i) {
        if (m_Sort[i].index != m_nFuellfarbe) {
            continue;
        }
        const int x = (i % kSeite) * m_nZelle;
        const int y = (i / kSeite) * m_nZelle;
        m_FuellZelle = CRect(x + kRand - 1, y + kRand - 1, x + m_nZelle + kRand - 1, y + m_nZelle + kRand - 1);
        if (m_bFuellModus) {
            m_LetzteZelle = m_FuellZelle;
        }
        return;
    }
}

BOOL CUnsichtbareFarbenDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_nZelle = 20;
    Anordnen();
    m_Gitter = CRect(kRand, kRand, kSeite * m_nZelle + kRand, kSeite * m_nZelle + kRand);
    m_nAnzahl = 0;
    m_nSortierung = int(GetProfileInt(kSektion, kSchluessel, 0));
    if (m_nSortierung < kRot || m_nSortierung > kBlau) {
        m_nSortierung = kHelligkeit;
    }
    Sortieren(m_nSortierung);
    if (m_bFuellModus) {
        for (int i = 0; i < kFarben; ++i) {
            BYTE& flags = m_Tabelle[i * 4 + 3];
            flags = i == m_nFuellfarbe ? BYTE(flags | kUnsichtbar) : BYTE(flags & ~kUnsichtbar);
        }
    }
    m_hCursor = LoadCursor(nullptr, IDC_ARROW);
    CheckRadioButton(IDC_UF_HELLIGKEIT, IDC_UF_HELLIGKEIT + 3, IDC_UF_HELLIGKEIT + m_nSortierung);
    return TRUE;
}

// The grid on the left, the sort choice, the fill colour and the buttons in
// a column on its right.
void CUnsichtbareFarbenDlg::Anordnen() {
    const int rahmenX = GetSystemMetrics(SM_CXFRAME);
    const int rahmenY = GetSystemMetrics(SM_CYFRAME);
    const int gitter = kSeite * m_nZelle;
    CWnd* sortieren = GetDlgItem(IDC_UF_SORTIEREN);
    CWnd* gruppe = GetDlgItem(IDC_UF_FUELLFARBE_GRUPPE);
    CWnd* ok = GetDlgItem(IDOK);
    CWnd* abbrechen = GetDlgItem(IDCANCEL);
    CWnd* alle = GetDlgItem(IDC_UF_ALLE_SICHTBAR);
    CWnd* muster = GetDlgItem(IDC_UF_FUELLFARBE);
    if (sortieren == nullptr || gruppe == nullptr || ok == nullptr || abbrechen == nullptr || alle == nullptr ||
        muster == nullptr) {
        return;
    }
    auto rechteck = [this](CWnd* wnd) {
        CRect r;
        wnd->GetWindowRect(&r);
        ScreenToClient(&r);
        return r;
    };
    const CRect sort = rechteck(sortieren);
    SetWindowPos(nullptr, 0, 0, sort.Width() + 2 * rahmenX + gitter + 30,
                 GetSystemMetrics(SM_CYCAPTION) + gitter + 2 * rahmenY + 20, SWP_NOMOVE | SWP_NOZORDER);
    const int x = gitter + kRechteSpalte;
    const CPoint verschiebung(x - sort.left, kRand - sort.top);
    sortieren->MoveWindow(x, kRand, sort.Width(), sort.Height());
    CRect letztesRadio;
    for (int id = IDC_UF_HELLIGKEIT; id <= IDC_UF_HELLIGKEIT + 3; ++id) {
        if (CWnd* radio = GetDlgItem(id)) {
            CRect r = rechteck(radio);
            r.OffsetRect(verschiebung);
            radio->MoveWindow(&r);
            letztesRadio = r;
        }
    }
    CRect grp = rechteck(gruppe);
    if (!m_bFuellModus) {
        grp.OffsetRect(x - grp.left, letztesRadio.bottom + 10 - grp.top);
        gruppe->MoveWindow(&grp);
    }
    CRect client;
    GetClientRect(&client);
    const CRect knopf = rechteck(ok);
    const int knopfX = client.Width() - (client.Width() - gitter - 2 * rahmenY - knopf.Width() - 10) / 2;
    const int abbrechenY = client.bottom - 10 - knopf.Height();
    const int okY = abbrechenY - knopf.Height() - 10;
    abbrechen->MoveWindow(knopfX - knopf.Width(), abbrechenY, knopf.Width(), knopf.Height());
    ok->MoveWindow(knopfX - knopf.Width(), okY, knopf.Width(), knopf.Height());
    if (m_bFuellModus) {
        alle->ShowWindow(SW_HIDE);
        alle->EnableWindow(FALSE);
        muster->ShowWindow(SW_HIDE);
        muster->EnableWindow(FALSE);
        SetWindowText(LoadResString(2115));
        CenterWindow();
        CRect fenster;
        GetWindowRect(&fenster);
        SetWindowPos(nullptr, fenster.left + 50, fenster.top + 50, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        return;
    }
    alle->MoveWindow(knopfX - knopf.Width(), okY - knopf.Height() - 20, knopf.Width(), knopf.Height());
    m_Muster = CRect(knopfX - knopf.Width(), grp.top + 18, knopfX, grp.bottom - 7);
    muster->MoveWindow(&m_Muster);
    CenterWindow();
}

void CUnsichtbareFarbenDlg::OnPaint() {
    CPaintDC dc(this);
    CPen schwarz(PS_SOLID, 1, RGB(0, 0, 0));
    CPen grau(PS_SOLID, 1, kGrau);
    CPen weiss(PS_SOLID, 1, RGB(255, 255, 255));
    CPen* alt = dc.SelectObject(&schwarz);
    for (int i = 0; i < kSeite * kSeite; ++i) {
        CRect r = ZellRechteck(i);
        if (i < m_nAnzahl) {
            const int index = m_Sort[i].index;
            const bool unsichtbar = (m_Tabelle[index * 4 + 3] & kUnsichtbar) != 0;
            if (unsichtbar && (!m_bFuellModus || index == m_nFuellfarbe)) {
                r.DeflateRect(6, 6);
            }
            CBrush pinsel(Farbe(index));
            CBrush* altPinsel = dc.SelectObject(&pinsel);
            dc.SelectObject(&schwarz);
            dc.Rectangle(&r);
            dc.SelectObject(altPinsel);
        } else {
            r.DeflateRect(7, 7);
            dc.SelectObject(&grau);
            Linie(dc, r.left, r.top, r.right, r.bottom);
            Linie(dc, r.right, r.top, r.left, r.bottom);
        }
    }
    const int ende = kSeite * m_nZelle + kRand;
    for (int k = 0; k <= kSeite; ++k) {
        if (k < kSeite) {
            dc.SelectObject(&grau);
            Linie(dc, k * m_nZelle + 11, kRand, k * m_nZelle + 11, ende);
            Linie(dc, kRand, k * m_nZelle + 11, ende, k * m_nZelle + 11);
        }
        if (k >= 1) {
            dc.SelectObject(&weiss);
            Linie(dc, k * m_nZelle + 9, kRand, k * m_nZelle + 9, ende);
            Linie(dc, kRand, k * m_nZelle + 9, ende, k * m_nZelle + 9);
        }
        dc.SelectObject(&schwarz);
        Linie(dc, k * m_nZelle + kRand, kRand, k * m_nZelle + kRand, ende);
        Linie(dc, kRand, k * m_nZelle + kRand, ende, k * m_nZelle + kRand);
    }
    dc.SelectObject(alt);
}

void CUnsichtbareFarbenDlg::ZelleNeu(int zelle) {
    const CRect r = ZellRechteck(zelle);
    InvalidateRect(&r, TRUE);
}

void CUnsichtbareFarbenDlg::Umschalten(int index) { m_Tabelle[index * 4 + 3] ^= kUnsichtbar; }

void CUnsichtbareFarbenDlg::OnLButtonDown(UINT nFlags, CPoint point) {
    const int zelle = ZelleBei(point);
    if (zelle < 0) {
        CDialog::OnLButtonDown(nFlags, point);
        return;
    }
    m_LetzteZelle = ZellRechteck(zelle);
    m_LetzteZelle.DeflateRect(2, 2);
    const int index = m_Sort[zelle].index;
    if (m_bFuellModus) {
        m_Tabelle[m_nFuellfarbe * 4 + 3] &= BYTE(~kUnsichtbar);
        InvalidateRect(&m_FuellZelle, TRUE);
        m_nFuellfarbe = uint16_t(index);
        FuellZelleSetzen();
        InvalidateRect(&m_Muster, TRUE);
    }
    Umschalten(index);
    ZelleNeu(zelle);
}

void CUnsichtbareFarbenDlg::OnMouseMove(UINT nFlags, CPoint point) {
    if (m_bFuellModus) {
        return;
    }
    const HCURSOR gewuenscht = m_FuellZelle.PtInRect(point)
                                   ? LoadCursor(gdi::ModuleHandle(gdi::kProgramModule), MAKEINTRESOURCE(kCursorFuellzelle))
                                   : nullptr;
    m_hCursor = gewuenscht != nullptr ? gewuenscht : LoadCursor(nullptr, IDC_ARROW);
    if ((nFlags & MK_LBUTTON) == 0) {
        return;
    }
    const int zelle = ZelleBei(point);
    if (zelle < 0) {
        return;
    }
    CRect r = ZellRechteck(zelle);
    r.DeflateRect(2, 2);
    CRect schnitt;
    if (schnitt.IntersectRect(&r, &m_LetzteZelle)) {
        return;
    }
    Umschalten(m_Sort[zelle].index);
    m_LetzteZelle = r;
    ZelleNeu(zelle);
}

void CUnsichtbareFarbenDlg::OnLButtonUp(UINT, CPoint) {
    if (!m_bFuellModus) {
        m_LetzteZelle.SetRectEmpty();
    }
}

void CUnsichtbareFarbenDlg::OnRButtonDown(UINT nFlags, CPoint point) {
    const int zelle = ZelleBei(point);
    if (zelle < 0) {
        CDialog::OnRButtonDown(nFlags, point);
        return;
    }
    const int alt = m_nFuellfarbe;
    InvalidateRect(&m_FuellZelle, TRUE);
    m_nFuellfarbe = m_Sort[zelle].index;
    FuellZelleSetzen();
    m_LetzteZelle = ZellRechteck(zelle);
    if (!m_bFuellModus) {
        InvalidateRect(&m_Muster, TRUE);
        return;
    }
    m_Tabelle[alt * 4 + 3] &= BYTE(~kUnsichtbar);
    m_Tabelle[m_nFuellfarbe * 4 + 3] |= kUnsichtbar;
    InvalidateRect(&m_Gitter, TRUE);
}

BOOL CUnsichtbareFarbenDlg::OnSetCursor(CWnd*, UINT, UINT) {
    ::SetCursor(m_hCursor);
    return TRUE;
}

void CUnsichtbareFarbenDlg::OnAlleSichtbar() {
    for (int i = 0; i < kFarben; ++i) {
        m_Tabelle[i * 4 + 3] &= BYTE(~kUnsichtbar);
    }
    InvalidateRect(&m_Gitter, TRUE);
}

void CUnsichtbareFarbenDlg::OnFuellfarbeWaehlen() {
    CUnsichtbareFarbenDlg fuellen(this);
    fuellen.SetFarbtabelle(m_Tabelle);
    fuellen.SetFuellfarbe(m_nFuellfarbe);
    fuellen.SetFuellfarbenModus();
    if (fuellen.DoModal() != IDOK) {
        return;
    }
    m_nFuellfarbe = uint16_t(fuellen.GetFuellfarbe());
    FuellZelleSetzen();
    Invalidate();
}

void CUnsichtbareFarbenDlg::OnSortieren(UINT id) {
    m_nSortierung = int(id) - IDC_UF_HELLIGKEIT;
    Sortieren(m_nSortierung);
}

void CUnsichtbareFarbenDlg::OnOK() {
    const int radio = GetCheckedRadioButton(IDC_UF_HELLIGKEIT, IDC_UF_HELLIGKEIT + 3);
    if (radio != 0) {
        m_nSortierung = radio - IDC_UF_HELLIGKEIT;
    }
    if (!m_bFuellModus) {
        WriteProfileString(kSektion, kSchluessel, std::to_string(m_nSortierung).c_str());
    }
    CDialog::OnOK();
}

void CUnsichtbareFarbenDlg::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT dis) {
    if (nIDCtl != IDC_UF_FUELLFARBE || m_bFuellModus) {
        CDialog::OnDrawItem(nIDCtl, dis);
        return;
    }
    CDC* dc = CDC::FromHandle(dis->hDC);
    const COLORREF hinten = dc->GetBkColor();
    const bool fokus = (dis->itemState & ODS_FOCUS) != 0;
    CRect ganz(dis->rcItem);
    CRect fokusRahmen(ganz);
    fokusRahmen.DeflateRect(3, 3);
    CBrush rahmenPinsel(fokus ? RGB(0, 0, 0) : hinten);
    if ((dis->itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) == 0) {
        dc->FrameRect(&ganz, &rahmenPinsel);
        dc->DrawFocusRect(&fokusRahmen);
        return;
    }
    CRect r(ganz);
    r.DeflateRect(1, 1);
    CPen grau(PS_SOLID, 1, kGrau);
    CBrush grund(hinten);
    CPen* altPen = dc->SelectObject(&grau);
    CBrush* altPinsel = dc->SelectObject(&grund);
    dc->Rectangle(&r);
    if ((dis->itemState & ODS_SELECTED) != 0) {
        r.DeflateRect(5, 5);
        r.OffsetRect(1, 1);
        dc->FillSolidRect(&r, Farbe(m_nFuellfarbe));
    } else {
        CPen schwarz(PS_SOLID, 1, RGB(0, 0, 0));
        CPen hell(PS_SOLID, 1, RGB(224, 224, 224));
        CPen weiss(PS_SOLID, 1, RGB(255, 255, 255));
        dc->SelectObject(&schwarz);
        Linie(*dc, r.left, r.bottom - 1, r.right - 1, r.bottom - 1);
        Linie(*dc, r.right - 1, r.top, r.right - 1, r.bottom);
        dc->SelectObject(&hell);
        Linie(*dc, r.left, r.top, r.right - 1, r.top);
        Linie(*dc, r.left, r.top, r.left, r.bottom - 1);
        dc->SelectObject(&grau);
        Linie(*dc, r.left + 1, r.bottom - 2, r.right - 2, r.bottom - 2);
        Linie(*dc, r.right - 2, r.top + 1, r.right - 2, r.bottom - 1);
        dc->SelectObject(&weiss);
        Linie(*dc, r.left + 1, r.top + 1, r.right - 2, r.top + 1);
        Linie(*dc, r.left + 1, r.top + 1, r.left + 1, r.bottom - 2);
        r.DeflateRect(4, 4);
        dc->FillSolidRect(&r, Farbe(m_nFuellfarbe));
    }
    dc->SelectObject(altPen);
    dc->SelectObject(altPinsel);
    if (fokus) {
        CBrush schwarzPinsel(RGB(0, 0, 0));
        dc->FrameRect(&ganz, &schwarzPinsel);
        dc->DrawFocusRect(&fokusRahmen);
    }
}
