/*
 * Edits a template descriptor in a three-page wizard. The sheet owns one working copy and each
 * page holds a reference to it, so what one page stores is at once visible to the others. A page
 * fills its controls in OnInitDialog and writes them back through its Uebernehmen, both when it is
 * left and when the wizard finishes. RunWizard starts the sheet and copies the result into the
 * descriptor only after a finish. Most numeric boxes are driven by tables that tie a control id to
 * a member and its range.
 */
#include "templates/wizard/SchablonenWizard.h"

#include <algorithm>
#include <cstdio>

#include "controls/ParaEditBox.h"
#include "lettering/katalog/FontKatalog.h"
#include "platform/core/StringList.h"
#include "platform/ui/controls/ControlStyles.h"
#include "templates/TemplatesResources.h"

namespace {

constexpr int kArten = 3;
constexpr int kAusrichtungen = 3;
constexpr int kAnker = 9;
// Bits of the layout flags.
constexpr int32_t kZeilenweise = 0x01;
constexpr int32_t kSchlange = 0x02;
// Limits of the boxes: counts, sizes and gaps in 0.1 mm, percentages.
constexpr double kMaxZellen = 9999.0;
constexpr double kMaxSpaltenZeilen = 999.0;
constexpr double kMaxMass = 32767.0;
constexpr double kMaxVersatz = 9999.0;
// A scale starts at 1, whereas counts, sizes and gaps may be 0.
constexpr double kMinSkala = 1.0;
constexpr double kMaxSkala = 999.0;

// The position in this array is the anchor value stored in the descriptor: 0 is "Oben links", 4
// "Mitte", 8 "Unten rechts". Reordering the names would change the meaning of stored values.
const char* const kAnkerNamen[kAnker] = {"Oben links",  "Oben Mitte",  "Oben rechts",
                                         "Mitte links", "Mitte",       "Mitte rechts",
                                         "Unten links", "Unten Mitte", "Unten rechts"};

// The values of a page's boxes: control id and the value it edits.
struct Zahl {
    int id;
    // A pointer to member, so that the same entry serves for showing the value and for storing it.
    int32_t CSchablonenPara::*wert;
    double minimum;
    double maximum;
};

// ZeigeZahlen and LiesZahlen both walk this table, so a new row connects its box in both
// directions; the page's dialog must contain the control.
const Zahl kAnordnung[] = {
    {IDC_SW_ZELLEN, &CSchablonenPara::m_nZellen, 0.0, kMaxZellen},
    {IDC_SW_SPALTEN, &CSchablonenPara::m_nSpalten, 0.0, kMaxSpaltenZeilen},
    {IDC_SW_ZEILEN, &CSchablonenPara::m_nZeilen, 0.0, kMaxSpaltenZeilen},
    {IDC_SW_BREITE, &CSchablonenPara::m_nZellenBreite, 0.0, kMaxMass},
    {IDC_SW_HOEHE, &CSchablonenPara::m_nZellenHoehe, 0.0, kMaxMass},
    {IDC_SW_SPALTENABSTAND, &CSchablonenPara::m_nSpaltenAbstand, 0.0, kMaxMass},
    {IDC_SW_ZEILENABSTAND, &CSchablonenPara::m_nZeilenAbstand, 0.0, kMaxMass},
};

// Offsets may point either way from their anchor, hence the ranges around zero.
const Zahl kStickerei[] = {
    {IDC_SW_START_X, &CSchablonenPara::m_nStartOffsetX, -kMaxVersatz, kMaxVersatz},
    {IDC_SW_START_Y, &CSchablonenPara::m_nStartOffsetY, -kMaxVersatz, kMaxVersatz},
    {IDC_SW_ENDE_X, &CSchablonenPara::m_nEndOffsetX, -kMaxVersatz, kMaxVersatz},
    {IDC_SW_ENDE_Y, &CSchablonenPara::m_nEndOffsetY, -kMaxVersatz, kMaxVersatz},
    {IDC_SW_SKALA_X, &CSchablonenPara::m_nRahmenSkalaX, kMinSkala, kMaxSkala},
    {IDC_SW_SKALA_Y, &CSchablonenPara::m_nRahmenSkalaY, kMinSkala, kMaxSkala},
};

template <size_t N>
void ZeigeZahlen(CWnd* page, CParaEditBoxList& boxen, const Zahl (&zahlen)[N],
                 const CSchablonenPara& werte) {
    for (const Zahl& z : zahlen) {
        // The value is brought into range before it is shown, and LiesZahlen later stores what the
        // box holds. A scale of 0 thus appears as 1 and is saved as 1 even if the user changes
        // nothing.
        boxen.Add(page, z.id, 5, 0, z.minimum, z.maximum, TRUE, FALSE)
            ->SetValue(std::clamp(double(werte.*z.wert), z.minimum, z.maximum));
    }
}

template <size_t N>
void LiesZahlen(CParaEditBoxList& boxen, const Zahl (&zahlen)[N], CSchablonenPara& werte) {
    // The boxes are found by id, so ZeigeZahlen must have added them from the same table first.
    // Validation comes before the first value is read.
    boxen.ValidateAll();
    for (const Zahl& z : zahlen) {
        werte.*z.wert = boxen.FindById(z.id)->GetInt();
    }
}

void SetzeKnoepfe(CPropertyPage& page, DWORD knoepfe) {
    if (CPropertySheet* sheet = page.GetSheet()) {
        sheet->SetWizardButtons(knoepfe);
    }
}

}  // namespace

// ---- the cell grid ----------------------------------------------------------

CSchablonenPageAnordnung::CSchablonenPageAnordnung(CSchablonenPara& werte)
    : CPropertyPage(IDD_SCHABLONE_ANORDNUNG), m_Werte(werte) {}

BOOL CSchablonenPageAnordnung::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    ZeigeZahlen(this, m_Boxen, kAnordnung, m_Werte);
    // An unknown kind selects the nearest button, and Uebernehmen then stores that one: 7 is shown
    // as 2 and saved as 2.
    const int art = std::clamp(int(m_Werte.m_nLayoutTyp), 0, kArten - 1);
    CheckRadioButton(IDC_SW_ART, IDC_SW_ART + kArten - 1, IDC_SW_ART + art);
    CheckDlgButton(IDC_SW_ZEILENWEISE, (m_Werte.m_nLayoutFlags & kZeilenweise) != 0);
    CheckDlgButton(IDC_SW_SCHLANGE, (m_Werte.m_nLayoutFlags & kSchlange) != 0);
    return TRUE;
}

BOOL CSchablonenPageAnordnung::OnSetActive() {
    // The button row belongs to the sheet, so each page sets it anew on activation; the first page
    // has no way back.
    SetzeKnoepfe(*this, PSWIZB_NEXT);
    return CPropertyPage::OnSetActive();
}

void CSchablonenPageAnordnung::Uebernehmen() {
    LiesZahlen(m_Boxen, kAnordnung, m_Werte);
    const int art = GetCheckedRadioButton(IDC_SW_ART, IDC_SW_ART + kArten - 1);
    // With no button checked the result is 0, below the first id, and the stored kind stays.
    if (art >= IDC_SW_ART) {
        m_Werte.m_nLayoutTyp = art - IDC_SW_ART;
    }
    // Only the two bits shown on this page are rebuilt; others pass through. Flags 0x07 with just
    // the second box checked become 0x04, then 0x06.
    int32_t flags = m_Werte.m_nLayoutFlags & ~(kZeilenweise | kSchlange);
    if (IsDlgButtonChecked(IDC_SW_ZEILENWEISE) == BST_CHECKED) {
        flags |= kZeilenweise;
    }
    if (IsDlgButtonChecked(IDC_SW_SCHLANGE) == BST_CHECKED) {
        flags |= kSchlange;
    }
    m_Werte.m_nLayoutFlags = flags;
}

BOOL CSchablonenPageAnordnung::OnKillActive() {
    Uebernehmen();
    return CPropertyPage::OnKillActive();
}

BOOL CSchablonenPageAnordnung::OnWizardFinish() {
    Uebernehmen();
    return TRUE;
}

// ---- the text fields -------------------------------------------------------

CSchablonenPageText::CSchablonenPageText(CSchablonenPara& werte)
    : CPropertyPage(IDD_SCHABLONE_TEXT), m_Werte(werte) {}

BOOL CSchablonenPageText::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    m_Feld.SubclassDlgItem(IDC_SW_FELD, this);
    m_Schrift.SubclassDlgItem(IDC_SW_SCHRIFT, this);
    m_Boxen.Add(this, IDC_SW_FELDER, 1, 0, 0.0, double(CSchablonenPara::kMaxFelder), TRUE, FALSE)
        ->SetValue(m_Werte.m_nFelder);
    // The labels count from 1 but the list index counts from 0 and is the index into m_Felder:
    // "Feld 3" edits m_Felder[2].
    for (int i = 1; i <= CSchablonenPara::kMaxFelder; ++i) {
        char name[24];
        std::snprintf(name, sizeof name, "Feld %d", i);
        m_Feld.AddString(name);
    }
    CStringList fonts;
    GetFontList(fonts);
    for (POSITION pos = fonts.GetHeadPosition(); pos != nullptr;) {
        CString title;
        CString date;
        WORD kind = 0;
        // Entries that cannot be split are left out of the list; of the others only the title is
        // offered.
        if (SplitFontEntry(fonts.GetNext(pos), title, date, kind)) {
            m_Schrift.AddString(title);
        }
    }
    m_Feld.SetCurSel(0);
    // Selecting from code sends no CBN_SELCHANGE, so the first field is shown by a direct call.
    ZeigeFeld(0);
    return TRUE;
}

BOOL CSchablonenPageText::OnSetActive() {
    SetzeKnoepfe(*this, PSWIZB_BACK | PSWIZB_NEXT);
    return CPropertyPage::OnSetActive();
}

void CSchablonenPageText::ZeigeFeld(int feld) {
    // Remembers which field the controls belong to; SpeichereFeld relies on it, since the combo
    // box may already show another.
    m_nFeld = feld;
    const SchablonenFeld& f = m_Werte.m_Felder[size_t(feld)];
    // A font that is not found gives -1, which clears the selection; SpeichereFeld takes that as
    // "keep the font".
    m_Schrift.SetCurSel(m_Schrift.FindStringExact(-1, f.schrift));
    SetDlgItemText(IDC_SW_TEXT, f.text);
    // Alignment is stored as 1 to 3 while the buttons count from 0: a stored 3 checks the third
    // button, and a stored 0 is raised to 1 and checks the first.
    const int ausrichtung = std::clamp(int(f.ausrichtung), 1, kAusrichtungen) - 1;
    CheckRadioButton(IDC_SW_AUSRICHTUNG, IDC_SW_AUSRICHTUNG + kAusrichtungen - 1,
                     IDC_SW_AUSRICHTUNG + ausrichtung);
}

void CSchablonenPageText::SpeichereFeld() {
    // Before the first ZeigeFeld the controls belong to no field, so there is nothing to store.
    if (m_nFeld < 0) {
        return;
    }
    SchablonenFeld& f = m_Werte.m_Felder[size_t(m_nFeld)];
    // A font the catalogue does not list stays the field's font.
    const int schrift = m_Schrift.GetCurSel();
    if (schrift >= 0) {
        m_Schrift.GetLBText(schrift, f.schrift);
    }
    GetDlgItemText(IDC_SW_TEXT, f.text);
    const int ausrichtung =
        GetCheckedRadioButton(IDC_SW_AUSRICHTUNG, IDC_SW_AUSRICHTUNG + kAusrichtungen - 1);
    if (ausrichtung >= IDC_SW_AUSRICHTUNG) {
        f.ausrichtung = ausrichtung - IDC_SW_AUSRICHTUNG + 1;
    }
}

BOOL CSchablonenPageText::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == IDC_SW_FELD && HIWORD(wParam) == CBN_SELCHANGE) {
        // The notification arrives after the combo box has moved on, but m_nFeld still names the
        // old field. Saving must come first, as ZeigeFeld overwrites the controls and the old
        // field's edits would be lost.
        SpeichereFeld();
        ZeigeFeld(std::max(m_Feld.GetCurSel(), 0));
        return TRUE;
    }
    return CPropertyPage::OnCommand(wParam, lParam);
}

void CSchablonenPageText::Uebernehmen() {
    // Edits to the field on display exist only in the controls until this call; earlier fields
    // were saved when the choice changed.
    SpeichereFeld();
    m_Boxen.ValidateAll();
    m_Werte.m_nFelder = m_Boxen.FindById(IDC_SW_FELDER)->GetInt();
}

BOOL CSchablonenPageText::OnKillActive() {
    Uebernehmen();
    return CPropertyPage::OnKillActive();
}

BOOL CSchablonenPageText::OnWizardFinish() {
    Uebernehmen();
    return TRUE;
}

// ---- the embroidery --------------------------------------------------------

CSchablonenPageStickerei::CSchablonenPageStickerei(CSchablonenPara& werte)
    : CPropertyPage(IDD_SCHABLONE_STICKEREI), m_Werte(werte) {}

BOOL CSchablonenPageStickerei::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    m_Start.SubclassDlgItem(IDC_SW_START, this);
    m_Ende.SubclassDlgItem(IDC_SW_ENDE, this);
    // Both lists take the names in array order, so a list index can be used directly as the anchor
    // value.
    for (const char* name : kAnkerNamen) {
        m_Start.AddString(name);
        m_Ende.AddString(name);
    }
    m_Start.SetCurSel(std::clamp(int(m_Werte.m_nStartAnker), 0, kAnker - 1));
    m_Ende.SetCurSel(std::clamp(int(m_Werte.m_nEndAnker), 0, kAnker - 1));
    ZeigeZahlen(this, m_Boxen, kStickerei, m_Werte);
    CheckDlgButton(IDC_SW_HORIZONTAL, m_Werte.m_bHorizontalAusrichten != 0);
    CheckDlgButton(IDC_SW_VERTIKAL, m_Werte.m_bVertikalAusrichten != 0);
    for (int i = 0; i < kIcons; ++i) {
        // An icon that fails to load is skipped and its control keeps what it had. The handles
        // stay with m_Icons, so those members must live as long as the controls show them.
        if (m_Icons[i].Load(kStickereiIcons[i])) {
            SendDlgItemMessage(IDC_SW_ICON + i, STM_SETICON, WPARAM(m_Icons[i].GetHandle()), 0);
        }
    }
    return TRUE;
}

BOOL CSchablonenPageStickerei::OnSetActive() {
    SetzeKnoepfe(*this, PSWIZB_BACK | PSWIZB_FINISH);
    return CPropertyPage::OnSetActive();
}

void CSchablonenPageStickerei::Uebernehmen() {
    LiesZahlen(m_Boxen, kStickerei, m_Werte);
    // No selection gives -1, which is stored as anchor 0, the top left.
    m_Werte.m_nStartAnker = std::max(m_Start.GetCurSel(), 0);
    m_Werte.m_nEndAnker = std::max(m_Ende.GetCurSel(), 0);
    m_Werte.m_bHorizontalAusrichten = IsDlgButtonChecked(IDC_SW_HORIZONTAL) == BST_CHECKED;
    m_Werte.m_bVertikalAusrichten = IsDlgButtonChecked(IDC_SW_VERTIKAL) == BST_CHECKED;
}

BOOL CSchablonenPageStickerei::OnKillActive() {
    Uebernehmen();
    return CPropertyPage::OnKillActive();
}

// This page alone offers the finish button, so its values are taken here without relying on
// OnKillActive. Running Uebernehmen twice does no harm, as it only reads the controls again.
BOOL CSchablonenPageStickerei::OnWizardFinish() {
    Uebernehmen();
    return TRUE;
}

// ---- the sheet --------------------------------------------------------------

CSchablonenWizard::CSchablonenWizard(const CSchablonenPara& werte, CWnd* parent)
    : CPropertySheet("Schablone", parent),
      m_Anordnung(m_Werte),
      m_Text(m_Werte),
      m_Stickerei(m_Werte) {
    // The pages received their reference to m_Werte in the initialiser list, which works because
    // m_Werte is declared before them. It has to be filled before the sheet runs, when the pages
    // read it.
    m_Werte.CopyFrom(werte);
    // The order of adding is the order of the steps, and the buttons each page sets depend on it:
    // no back on the first, finish on the last.
    AddPage(&m_Anordnung);
    AddPage(&m_Text);
    AddPage(&m_Stickerei);
    SetWizardMode();
}

bool CSchablonenPara::RunWizard() {
    CSchablonenWizard wizard(*this);
    // In wizard mode a completed sheet returns ID_WIZFINISH, not IDOK. Any other result leaves
    // this descriptor as it was, and the edits vanish with the sheet's copy.
    if (wizard.DoModal() != ID_WIZFINISH) {
        return false;
    }
    CopyFrom(wizard.GetWerte());
    return true;
}
