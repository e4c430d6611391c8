/*
 * Collects scale, slant, repetition count and turn for copying a chain of blocks, and computes
 * where every copy lands. The caller supplies view, block list and anchor through the setters
 * before a preview can appear. A preview validates the boxes into m_Werte, repaints the view to
 * remove the previous one and draws over it with ZeichneKopien. That function is static and needs
 * no context, so the same placement can be computed without drawing. Closing the dialog either way
 * repaints the view, since the preview exists only as pixels on it.
 */
#include "views/kopieren/BausteinKopierenDlg.h"

#include <cmath>

#include "model/DarstellungsKontext.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "platform/core/ObList.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/docview/View.h"

IMPLEMENT_DYNAMIC(CBausteinKopierenDlg, CDialog)

BEGIN_MESSAGE_MAP(CBausteinKopierenDlg, CDialog)
ON_COMMAND(IDC_BK_VORSCHAU, &CBausteinKopierenDlg::OnVorschau)
END_MESSAGE_MAP()

namespace {

// The limits for DoDataExchange. Factors and angles are checked against both signs, so negative
// ones are accepted.
constexpr double kMaxFaktor = 500;
constexpr double kMaxKippwinkel = 45;
constexpr int kMaxWiederholung = 100;
constexpr double kMaxDrehwinkel = 359;

CTransform2D Verschiebung(const CFloatVect& v) {
    return CTransform2D(1, 0, 0, 1, v.x, v.y);
}

CDatenBaustein* AlsDatenBaustein(CObject* objekt) {
    // Gives null for objects of other classes, which ZeichneKopien skips within the list.
    return dynamic_cast<CDatenBaustein*>(objekt);
}

}  // namespace

void AddBausteinKopierenResources() {
    constexpr DWORD kEdit = ES_AUTOHSCROLL | ES_RIGHT | WS_BORDER | WS_TABSTOP;
    ui::AddDialogResource(gdi::ModuleHandle(gdi::kProgramModule), IDD_BAUSTEIN_KOPIEREN,
                          {"Baustein kopieren",
                           WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                           0,
                           0,
                           170,
                           95,
                           "MS Sans Serif",
                           8,
                           {{-1, "STATIC", SS_LEFT, "Faktor X", 7, 9, 45, 8},
                            {IDC_BK_FAKTOR_X, "EDIT", kEdit, "", 55, 7, 40, 12},
                            {-1, "STATIC", SS_LEFT, "%", 98, 9, 10, 8},
                            {-1, "STATIC", SS_LEFT, "Faktor Y", 7, 25, 45, 8},
                            {IDC_BK_FAKTOR_Y, "EDIT", kEdit, "", 55, 23, 40, 12},
                            {-1, "STATIC", SS_LEFT, "%", 98, 25, 10, 8},
                            {-1, "STATIC", SS_LEFT, "Kippwinkel", 7, 41, 45, 8},
                            {IDC_BK_KIPPWINKEL, "EDIT", kEdit, "", 55, 39, 40, 12},
                            {-1, "STATIC", SS_LEFT, "\xB0", 98, 41, 10, 8},
                            {-1, "STATIC", SS_LEFT, "Wiederholung", 7, 57, 45, 8},
                            {IDC_BK_WIEDERHOLUNG, "EDIT", kEdit | ES_NUMBER, "", 55, 55, 40, 12},
                            {-1, "STATIC", SS_LEFT, "Drehwinkel", 7, 73, 45, 8},
                            {IDC_BK_DREHWINKEL, "EDIT", kEdit, "", 55, 71, 40, 12},
                            {-1, "STATIC", SS_LEFT, "\xB0", 98, 73, 10, 8},
                            {IDC_BK_VORSCHAU, "BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP, "Vorschau", 113, 7, 50, 14},
                            {IDCANCEL, "BUTTON", BS_PUSHBUTTON | WS_TABSTOP, "Abbrechen", 113, 24, 50, 14},
                            {IDOK, "BUTTON", BS_PUSHBUTTON | WS_TABSTOP, "OK", 113, 41, 50, 14}}});
}

CBausteinKopierenDlg::CBausteinKopierenDlg(CWnd* parent) : CDialog(IDD_BAUSTEIN_KOPIEREN, parent) {
    AddBausteinKopierenResources();
}

BOOL CBausteinKopierenDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // Enter then triggers the preview instead of closing the dialog.
    SetDefID(IDC_BK_VORSCHAU);
    CenterWindow();
    return TRUE;
}

// Each range check directly follows the transfer of its own field, because a failed check refers
// to the control handled last. A failure ends the exchange, so fields listed earlier may already
// hold new values while later ones keep the old.
void CBausteinKopierenDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_BK_DREHWINKEL, m_Werte.drehwinkel);
    DDV_MinMaxDouble(pDX, m_Werte.drehwinkel, -kMaxDrehwinkel, kMaxDrehwinkel);
    DDX_Text(pDX, IDC_BK_FAKTOR_X, m_Werte.faktorX);
    DDV_MinMaxDouble(pDX, m_Werte.faktorX, -kMaxFaktor, kMaxFaktor);
    DDX_Text(pDX, IDC_BK_FAKTOR_Y, m_Werte.faktorY);
    DDV_MinMaxDouble(pDX, m_Werte.faktorY, -kMaxFaktor, kMaxFaktor);
    DDX_Text(pDX, IDC_BK_KIPPWINKEL, m_Werte.kippwinkel);
    DDV_MinMaxDouble(pDX, m_Werte.kippwinkel, -kMaxKippwinkel, kMaxKippwinkel);
    DDX_Text(pDX, IDC_BK_WIEDERHOLUNG, m_Werte.wiederholung);
    DDV_MinMaxInt(pDX, m_Werte.wiederholung, 1, kMaxWiederholung);
}

// Places repetition after repetition. Within one, anker stays fixed and all blocks keep their
// distances to the first block's start; kette meanwhile follows the end of the block handled last.
// Only after the whole list does that end become the next anchor.
CFloatVect CBausteinKopierenDlg::ZeichneKopien(CDC* dc, const CObList& bloecke, CFloatVect anker, const Werte& werte,
                                               std::vector<CTransform2D>* abbildungen) {
    CDatenBaustein* erster = bloecke.IsEmpty() ? nullptr : AlsDatenBaustein(bloecke.GetHead());
    // The first entry is the reference for all distances, so with an empty list or a first entry
    // of another class nothing is placed and the anchor comes back unchanged.
    if (erster == nullptr) {
        return anker;
    }
    CFloatVect kette = anker;
    if (dc != nullptr) {
        dc->MoveTo(int(std::lround(anker.x)), int(std::lround(anker.y)));
    }
    double winkel = 0;
    for (int k = 1; k <= werte.wiederholung; ++k) {
        // The step is added before the first copy: with 30 degrees and three repetitions the
        // copies are turned by 30, 60 and 90 degrees.
        winkel += werte.drehwinkel;
        CTransform2D t;
        t.Set(werte.faktorX, werte.faktorY, winkel, werte.kippwinkel);
        CFloatVect erstePosition;
        erster->GetStartPoint(erstePosition);
        for (POSITION pos = bloecke.GetHeadPosition(); pos != nullptr;) {
            CDatenBaustein* block = AlsDatenBaustein(bloecke.GetNext(pos));
            if (block == nullptr) {
                continue;
            }
            CFloatVect start;
            block->GetStartPoint(start);
            // With the first start at (10, 10), this block's at (60, 10) and the anchor at (200,
            // 100), the target is (250, 100). The distance is taken as it is; only the block's own
            // shape goes through t.
            const CFloatVect ziel = anker + (start - erstePosition);
            // Each block turns about its own start, which lands on its place
            // relative to the anchor.
            const CTransform2D m = CTransform2D::Multiply(CTransform2D::Multiply(Verschiebung(CFloatVect(-start.x, -start.y)), t),
                                                          Verschiebung(ziel));
            if (abbildungen != nullptr) {
                abbildungen->push_back(m);
            }
            if (dc != nullptr) {
                CDarstellungsKontext kontext;
                kontext.m_Position = kette;
                // The context points to the local m, so the pointer is valid only for this pass of
                // the loop.
                kontext.m_pTransform = &m;
                block->Draw(dc, &kontext);
            }
            CFloatVect ende;
            block->GetEndPoint(ende);
            // The end is mapped with the block's full transformation, so scale, slant and turn all
            // shift where the next repetition begins. This happens without a device context too.
            kette = m.Transform(ende);
        }
        anker = kette;
    }
    return kette;
}

void CBausteinKopierenDlg::NeuZeichnen() {
    if (m_pView != nullptr && m_pView->m_hWnd != nullptr) {
        m_pView->Invalidate();
        // Paints immediately instead of waiting for the message loop. OnVorschau relies on it, as
        // a repaint still pending would later wipe out the fresh preview.
        m_pView->UpdateWindow();
    }
}

void CBausteinKopierenDlg::OnVorschau() {
    // UpdateData comes first, so valid input reaches m_Werte even when no view or list is set.
    if (!UpdateData(TRUE) || m_pView == nullptr || m_pListe == nullptr || m_pListe->IsEmpty()) {
        return;
    }
    NeuZeichnen();
    CDC* dc = m_pView->GetDC();
    if (dc == nullptr) {
        return;
    }
    // Sets the view's own mapping, so that the block coordinates land where the view itself draws
    // them.
    m_pView->OnPrepareDC(dc, nullptr);
    ZeichneKopien(dc, *m_pListe, m_Anker, m_Werte);
    m_pView->ReleaseDC(dc);
}

void CBausteinKopierenDlg::OnOK() {
    NeuZeichnen();
    CDialog::OnOK();
}

void CBausteinKopierenDlg::OnCancel() {
    NeuZeichnen();
    CDialog::OnCancel();
}
