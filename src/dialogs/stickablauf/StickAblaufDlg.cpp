#include "StickAblaufDlg.h"

#include <algorithm>
#include <cmath>

#include "document/EditDoc.h"
#include "platform/core/Profile.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Palette.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/Input.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "views/basis/VuqView.h"

BEGIN_MESSAGE_MAP(CStickAblaufDlg, CDialog)
ON_COMMAND(IDC_SA_ANFANG, &CStickAblaufDlg::OnAnfang)
ON_COMMAND(IDC_SA_SCHNELL_ZURUECK, &CStickAblaufDlg::OnSchnellZurueck)
ON_COMMAND(IDC_SA_ZURUECK, &CStickAblaufDlg::OnZurueck)
ON_COMMAND(IDC_SA_HALT, &CStickAblaufDlg::OnHalt)
ON_COMMAND(IDC_SA_VOR, &CStickAblaufDlg::OnVor)
ON_COMMAND(IDC_SA_SCHNELL_VOR, &CStickAblaufDlg::OnSchnellVor)
ON_COMMAND(IDC_SA_ENDE, &CStickAblaufDlg::OnEnde)
ON_COMMAND(IDC_SA_AB_HIER, &CStickAblaufDlg::OnAbHier)
ON_COMMAND(IDC_SA_NEUZEICHNEN, &CStickAblaufDlg::OnNeuzeichnen)
ON_COMMAND(IDC_SA_UEBERNEHMEN, &CStickAblaufDlg::OnUebernehmen)
ON_WM_TIMER()
ON_WM_HSCROLL()
ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

constexpr const char* kSektion = "StickAblauf";
constexpr int kTempoSumme = 300;  // speed value = this minus the position
constexpr int kSeitenSchritt = 30;
// A point within a tenth of the visible width or height of its edge is near it.
constexpr int kSichtRandTeil = 10;

// A client device context of the view with its mapping and the design
// palette, for drawing steps between two paintings of the view.
class CStickAblaufDC : public CClientDC {
public:
    explicit CStickAblaufDC(CVuqView* view) : CClientDC(view) {
        view->OnPrepareDC(this);
        if (CEdit_Doc* doc = view->GetEditDoc()) {
            doc->CreatePalette(m_Palette);
            m_pAlt = SelectPalette(&m_Palette, FALSE);
            RealizePalette();
        }
    }
    ~CStickAblaufDC() override {
        if (m_pAlt != nullptr) {
            SelectPalette(m_pAlt, FALSE);
        }
    }
    CStickAblaufDC(const CStickAblaufDC&) = delete;
    CStickAblaufDC& operator=(const CStickAblaufDC&) = delete;

private:
    CPalette m_Palette;
    CPalette* m_pAlt = nullptr;
};

}  // namespace

void AddStickAblaufResources() {
    constexpr DWORD kKnopf = BS_PUSHBUTTON | WS_TABSTOP;
    ui::AddDialogResource(
        gdi::ModuleHandle(gdi::kProgramModule), IDD_STICKABLAUF,
        {"Stickablauf",
         WS_POPUP | WS_CAPTION | WS_SYSMENU,
         0,
         0,
         115,
         70,
         "MS Sans Serif",
         8,
         {{IDC_SA_ANFANG, "BUTTON", kKnopf, "|<<", 4, 4, 15, 14},
          {IDC_SA_SCHNELL_ZURUECK, "BUTTON", kKnopf, "<<", 19, 4, 15, 14},
          {IDC_SA_ZURUECK, "BUTTON", kKnopf, "<", 34, 4, 15, 14},
          {IDC_SA_HALT, "BUTTON", kKnopf, "[]", 49, 4, 15, 14},
          {IDC_SA_VOR, "BUTTON", kKnopf, ">", 64, 4, 15, 14},
          {IDC_SA_SCHNELL_VOR, "BUTTON", kKnopf, ">>", 79, 4, 15, 14},
          {IDC_SA_ENDE, "BUTTON", kKnopf, ">>|", 94, 4, 15, 14},
          {IDC_SA_TEMPO, "SCROLLBAR", SBS_HORZ | WS_TABSTOP, "", 4, 22, 105, 9},
          {-1, "STATIC", SS_LEFT, "langsam", 4, 32, 40, 8},
          {-1, "STATIC", SS_RIGHT, "schnell", 69, 32, 40, 8},
          {IDC_SA_AB_HIER, "BUTTON", kKnopf, "ab hier", 4, 42, 50, 12},
          {IDC_SA_NEUZEICHNEN, "BUTTON", kKnopf, "Neuzeichnen", 59, 42, 50, 12},
          {IDC_SA_UEBERNEHMEN, "BUTTON", kKnopf, "\xDC" "bernehmen", 4, 55, 50, 12},
          {IDCANCEL, "BUTTON", kKnopf, "Abbrechen", 59, 55, 50, 12}}});
}

BOOL CStickAblaufDlg::Create(CVuqView* view) {
    AddStickAblaufResources();
    m_pView = view;
    if (view == nullptr || !CDialog::Create(IDD_STICKABLAUF, view)) {
        return FALSE;
    }
    CEdit_Doc* doc = view->GetEditDoc();
    const CMaschinenZustand* anfang = doc != nullptr ? &doc->GetAnfangszustand() : nullptr;
    CBausteinList* liste = view->GetStickreihenfolge();
    m_Ablauf.Load(liste, anfang);
    m_Ablauf.SetShownRange(liste, anfang);
    return TRUE;
}

BOOL CStickAblaufDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_Tempo.SubclassDlgItem(IDC_SA_TEMPO, this);
    m_Tempo.SetScrollRange(kTempoMin, kTempoMax, FALSE);
    m_Tempo.SetScrollPos(kTempoStart);
    Platzieren();
    return TRUE;
}

void CStickAblaufDlg::Platzieren() {
    CRect fenster;
    GetWindowRect(&fenster);
    const int breite = fenster.Width();
    const int hoehe = fenster.Height();
    int x = int(GetProfileInt(kSektion, "PositionX", 0));
    int y = int(GetProfileInt(kSektion, "PositionY", 0));
    // Right and bottom first, so that a window larger than the screen
    // keeps its top-left corner visible.
    x = std::min(x, GetSystemMetrics(SM_CXSCREEN) - breite);
    y = std::min(y, GetSystemMetrics(SM_CYSCREEN) - hoehe);
    x = std::max(x, 0);
    y = std::max(y, 0);
    SetWindowPos(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CStickAblaufDlg::OnDestroy() {
    StoppeTimer();
    CRect fenster;
    GetWindowRect(&fenster);
    WriteProfileInt(kSektion, "PositionX", fenster.left);
    WriteProfileInt(kSektion, "PositionY", fenster.top);
    CDialog::OnDestroy();
}

BOOL CStickAblaufDlg::GetRange(int& start, int& current) const {
    start = m_Ablauf.GetStart();
    current = m_Ablauf.GetCurrent();
    return m_bAbgebrochen ? FALSE : TRUE;
}

void CStickAblaufDlg::Paint(CDC* dc) {
    CPalette palette;
    CPalette* alt = nullptr;
    if (CEdit_Doc* doc = m_pView != nullptr ? m_pView->GetEditDoc() : nullptr) {
        doc->CreatePalette(palette);
        alt = dc->SelectPalette(&palette, FALSE);
        dc->RealizePalette();
    }
    m_Ablauf.Redraw(dc);
    if (alt != nullptr) {
        dc->SelectPalette(alt, FALSE);
    }
}

int CStickAblaufDlg::GetTempo() const {
    if (m_Tempo.GetSafeHwnd() == nullptr) {
        return kTempoSumme - kTempoStart;
    }
    return kTempoSumme - m_Tempo.GetScrollPos();
}

void CStickAblaufDlg::StarteTimer() {
    m_nTimer = UINT(GetTempo());
    SetTimer(m_nTimer, kTaktMs, nullptr);
}

void CStickAblaufDlg::StoppeTimer() {
    if (m_nTimer != 0) {
        KillTimer(m_nTimer);
        m_nTimer = 0;
    }
}

void CStickAblaufDlg::NeuStarten() {
    StoppeTimer();
    StarteTimer();
}

void CStickAblaufDlg::Neuzeichnen() {
    if (m_pView != nullptr) {
        m_pView->Invalidate();
    }
}

void CStickAblaufDlg::HalteSichtbar() {
    if (m_pView == nullptr || m_Ablauf.GetCurrent() < 0) {
        return;
    }
    CRect sichtbar;
    m_pView->GetVisibleRect(&sichtbar);
    sichtbar.NormalizeRect();
    if (sichtbar.IsRectEmpty()) {
        return;
    }
    CRect innen = sichtbar;
    innen.DeflateRect(sichtbar.Width() / kSichtRandTeil, sichtbar.Height() / kSichtRandTeil);
    const CFloatVect p = m_Ablauf.GetPunkt();
    const CPoint punkt(int(std::lround(p.x)), int(std::lround(p.y)));
    if (innen.PtInRect(punkt)) {
        return;
    }
    // The origin is the design point at the client's top-left corner, where
    // the design's y is largest.
    m_pView->SetOrigin(CPoint(punkt.x - sichtbar.Width() / 2, punkt.y + sichtbar.Height() / 2));
    m_pView->Invalidate(FALSE);
}

void CStickAblaufDlg::OnTimer(UINT_PTR id) {
    if (id == 0 || id != m_nTimer) {
        CDialog::OnTimer(id);
        return;
    }
    Takt(id);
}

void CStickAblaufDlg::Takt(UINT_PTR id) {
    if (m_pView == nullptr) {
        return;
    }
    bool weiter = true;
    {
        CStickAblaufDC dc(m_pView);
        switch (m_nRichtung) {
        case kVor:
            weiter = m_Ablauf.StepForward(&dc) != FALSE;
            break;
        case kZurueck:
            weiter = m_Ablauf.StepBack(&dc) != FALSE;
            break;
        case kSchnellVor:
        case kSchnellZurueck:
            // The timer id is the speed value: the scroll position many steps.
            for (int n = kTempoSumme - int(id); n > 0 && weiter; --n) {
                weiter = (m_nRichtung > 0 ? m_Ablauf.StepForward(&dc) : m_Ablauf.StepBack(&dc)) != FALSE;
            }
            break;
        default:
            break;
        }
    }
    HalteSichtbar();
    if (!weiter) {
        StoppeTimer();
    }
}

void CStickAblaufDlg::OnZurueck() {
    m_nRichtung = kZurueck;
    if (m_pView != nullptr) {
        CStickAblaufDC dc(m_pView);
        m_Ablauf.StepBack(&dc);
    }
    HalteSichtbar();
    NeuStarten();
}

void CStickAblaufDlg::OnSchnellZurueck() {
    m_nRichtung = kSchnellZurueck;
    NeuStarten();
}

void CStickAblaufDlg::OnAnfang() {
    StoppeTimer();
    m_Ablauf.SetCurrent(-1);
    m_Ablauf.SetStart(0);
    Neuzeichnen();
}

void CStickAblaufDlg::OnHalt() {
    if (m_nTimer != 0) {
        StoppeTimer();
    } else {
        StarteTimer();
    }
}

void CStickAblaufDlg::OnVor() {
    m_nRichtung = kVor;
    if (m_pView != nullptr) {
        CStickAblaufDC dc(m_pView);
        m_Ablauf.StepForward(&dc);
    }
    HalteSichtbar();
    NeuStarten();
}

void CStickAblaufDlg::OnSchnellVor() {
    m_nRichtung = kSchnellVor;
    NeuStarten();
}

void CStickAblaufDlg::OnEnde() {
    StoppeTimer();
    m_Ablauf.SetCurrent(m_Ablauf.GetEnd());
    Neuzeichnen();
}

void CStickAblaufDlg::OnAbHier() {
    m_Ablauf.SetStart(m_Ablauf.GetCurrent() + 1);
    Neuzeichnen();
}

void CStickAblaufDlg::OnNeuzeichnen() {
    Neuzeichnen();
}

void CStickAblaufDlg::Beenden(bool abgebrochen) {
    m_bAbgebrochen = abgebrochen ? TRUE : FALSE;
    StoppeTimer();
    if (m_pView != nullptr) {
        // Posted: the view destroys this window when it takes the command.
        m_pView->PostMessage(WM_COMMAND, ID_STICKABLAUF, 0);
    }
}

void CStickAblaufDlg::OnUebernehmen() {
    Beenden(false);
}

void CStickAblaufDlg::OnCancel() {
    // The view destroys the dialog when it takes the command.
    Beenden(true);
}

void CStickAblaufDlg::OnHScroll(UINT code, UINT pos, CScrollBar* bar) {
    if (bar == nullptr || bar->GetSafeHwnd() != m_Tempo.GetSafeHwnd()) {
        CDialog::OnHScroll(code, pos, bar);
        return;
    }
    const int alt = m_Tempo.GetScrollPos();
    int neu = alt;
    switch (code) {
    case SB_LINELEFT:
        neu = alt - 1;
        break;
    case SB_LINERIGHT:
        neu = alt + 1;
        break;
    case SB_PAGELEFT:
        neu = alt - kSeitenSchritt;
        break;
    case SB_PAGERIGHT:
        neu = alt + kSeitenSchritt;
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        neu = int(pos);
        break;
    default:
        return;
    }
    neu = std::clamp(neu, kTempoMin, kTempoMax);
    if (neu != alt) {
        m_Tempo.SetScrollPos(neu);
        if (m_nTimer != 0) {
            NeuStarten();
        }
    }
}

BOOL CStickAblaufDlg::HandleKey(UINT key) {
    return Taste(key, GetKeyState(VK_SHIFT) < 0);
}

BOOL CStickAblaufDlg::Taste(UINT key, bool shift) {
    switch (key) {
    case VK_SPACE:
        OnHalt();
        return TRUE;
    case VK_END:
        OnEnde();
        return TRUE;
    case VK_HOME:
        OnAnfang();
        return TRUE;
    case VK_LEFT:
    case VK_UP:
        if (shift) {
            OnSchnellZurueck();
        } else {
            StoppeTimer();
            m_nRichtung = kZurueck;
            if (m_pView != nullptr) {
                CStickAblaufDC dc(m_pView);
                m_Ablauf.StepBack(&dc);
            }
            HalteSichtbar();
        }
        return TRUE;
    case VK_RIGHT:
    case VK_DOWN:
        if (shift) {
            OnSchnellVor();
        } else {
            StoppeTimer();
            m_nRichtung = kVor;
            if (m_pView != nullptr) {
                CStickAblaufDC dc(m_pView);
                m_Ablauf.StepForward(&dc);
            }
            HalteSichtbar();
        }
        return TRUE;
    default:
        return FALSE;
    }
}
