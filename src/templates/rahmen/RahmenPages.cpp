#include "templates/rahmen/RahmenPages.h"

#include "common/ProgramFolders.h"
#include "controls/ParaEditBox.h"
#include "parameters/RahmenLib.h"
#include "platform/core/StringList.h"
#include "platform/ui/controls/ControlStyles.h"
#include "templates/TemplatesResources.h"
#include "templates/rahmen/RahmenDlg.h"

namespace {

// Needle numbers the boxes accept; the fill needle 0 means the border's.
constexpr double kNadelMax = 99.0;
// The border width in millimetres (the block keeps 0.1 mm).
constexpr double kBreiteMinMm = 0.1;
constexpr double kBreiteMaxMm = 99.9;
constexpr double kZehntelProMm = 10.0;
// The frame's sides, mm.
constexpr double kGroesseMaxMm = 3000.0;

// Adds the names that are plain: a name that is not could reach outside the
// frame data folder once it is joined to it.
void FuelleNamen(const CStringList& namen, auto add) {
    for (POSITION pos = namen.GetHeadPosition(); pos != nullptr;) {
        const CString& name = namen.GetNext(pos);
        if (IsPlainName(name)) {
            add(name);
        }
    }
}

}  // namespace

// ---- frame choice ---------------------------------------------------------

CRahmenPageAuswahl::CRahmenPageAuswahl(RahmenEinstellungen& werte)
    : CPropertyPage(IDD_RAHMEN), m_Werte(werte) {}

BOOL CRahmenPageAuswahl::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    m_Libs.SubclassDlgItem(IDC_RAHMEN_LIB, this);
    m_Rahmen.SubclassDlgItem(IDC_RAHMEN_LISTE, this);
    m_Bild.SubclassDlgItem(IDC_RAHMEN_BILD, this);
    CRahmenLib lib;
    CStringList libs;
    lib.GetLibraries(libs);
    FuelleNamen(libs, [&](const CString& name) { m_Libs.AddString(name); });
    const CString gewaehlt = IsPlainName(m_Werte.lib) ? m_Werte.lib : lib.GetLibName();
    if (m_Libs.SelectString(-1, gewaehlt) < 0 && m_Libs.GetCount() > 0) {
        m_Libs.SetCurSel(0);
    }
    FuelleRahmenListe();
    m_Boxen.Add(this, IDC_RAHMEN_BREITE, 4, 1, 0.0, kGroesseMaxMm, TRUE, FALSE)
        ->SetValue(double(m_Werte.groesse.x));
    m_Boxen.Add(this, IDC_RAHMEN_HOEHE, 4, 1, 0.0, kGroesseMaxMm, TRUE, FALSE)
        ->SetValue(double(m_Werte.groesse.y));
    return TRUE;
}

void CRahmenPageAuswahl::FuelleRahmenListe() {
    m_Rahmen.ResetContent();
    const int index = m_Libs.GetCurSel();
    if (index < 0) {
        return;
    }
    CString name;
    m_Libs.GetLBText(index, name);
    CRahmenLib lib;
    CStringList rahmen;
    if (!lib.SetRahmenLib(name, "") || !lib.GetRahmenList(rahmen)) {
        return;
    }
    FuelleNamen(rahmen, [&](const CString& frame) { m_Rahmen.AddString(frame); });
    if (!m_Werte.name.IsEmpty()) {
        m_Rahmen.SelectString(-1, m_Werte.name);
    }
    ZeigeRahmen();
}

CRect CRahmenPageAuswahl::ZeigeRahmen() {
    CSFloatVectArray kontur;
    CRect rect;
    const int lib = m_Libs.GetCurSel();
    const int frame = m_Rahmen.GetCurSel();
    if (lib >= 0 && frame >= 0) {
        CString libName;
        CString frameName;
        m_Libs.GetLBText(lib, libName);
        m_Rahmen.GetText(frame, frameName);
        CRahmenLib rahmenLib;
        if (!rahmenLib.SetRahmenLib(libName, "") ||
            !rahmenLib.LoadRahmen(frameName, kontur, rect)) {
            kontur.RemoveAll();
            rect.SetRectEmpty();
        }
    }
    m_Bild.SetKontur(kontur);
    return rect;
}

void CRahmenPageAuswahl::RahmenGewaehlt() {
    const CRect rect = ZeigeRahmen();
    if (rect.IsRectNull()) {
        return;
    }
    m_Werte.ecke0 = rect.TopLeft();
    m_Werte.ecke1 = rect.BottomRight();
    m_Boxen.FindById(IDC_RAHMEN_BREITE)->SetValue(rect.Width() / kZehntelProMm);
    m_Boxen.FindById(IDC_RAHMEN_HOEHE)->SetValue(rect.Height() / kZehntelProMm);
}

BOOL CRahmenPageAuswahl::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == IDC_RAHMEN_LIB && HIWORD(wParam) == CBN_SELCHANGE) {
        FuelleRahmenListe();
        return TRUE;
    }
    if (LOWORD(wParam) == IDC_RAHMEN_LISTE && HIWORD(wParam) == LBN_SELCHANGE) {
        RahmenGewaehlt();
        return TRUE;
    }
    return CPropertyPage::OnCommand(wParam, lParam);
}

void CRahmenPageAuswahl::Uebernehmen() {
    m_Boxen.ValidateAll();
    m_Werte.groesse = CFloatVect(float(m_Boxen.FindById(IDC_RAHMEN_BREITE)->GetDouble()),
                                 float(m_Boxen.FindById(IDC_RAHMEN_HOEHE)->GetDouble()));
    const int lib = m_Libs.GetCurSel();
    const int frame = m_Rahmen.GetCurSel();
    if (lib < 0 || frame < 0) {
        return;
    }
    CString libName;
    CString frameName;
    m_Libs.GetLBText(lib, libName);
    m_Rahmen.GetText(frame, frameName);
    m_Werte.lib = libName;
    m_Werte.name = frameName;
}

BOOL CRahmenPageAuswahl::OnKillActive() {
    Uebernehmen();
    return CPropertyPage::OnKillActive();
}

void CRahmenPageAuswahl::OnOK() {
    Uebernehmen();
    CPropertyPage::OnOK();
}

// ---- element pages --------------------------------------------------------

CRahmenElementPage::CRahmenElementPage(UINT templateId, int basis, RahmenEinstellungen& werte,
                                       BYTE element)
    : CPropertyPage(templateId), m_Werte(werte), m_Basis(basis), m_Element(element) {}

bool CRahmenElementPage::HatBreite() const {
    return m_Element == kRahmenSatinRand;
}

BOOL CRahmenElementPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    CheckDlgButton(m_Basis + kRahmenElement,
                   (m_Werte.elemente & m_Element) != 0 ? BST_CHECKED : BST_UNCHECKED);
    if (HatNadel()) {
        const double nadelMin = m_Element == kRahmenFuellung ? 0.0 : 1.0;
        m_Boxen.Add(this, m_Basis + kRahmenNadel, 2, 0, nadelMin, kNadelMax, TRUE, FALSE)
            ->SetValue(LiesNadel());
    }
    if (HatBreite()) {
        m_Boxen.Add(this, m_Basis + kRahmenBreite, 2, 1, kBreiteMinMm, kBreiteMaxMm, TRUE, FALSE)
            ->SetValue(double(m_Werte.randBreite) / kZehntelProMm);
    }
    return TRUE;
}

void CRahmenElementPage::Uebernehmen() {
    if (IsDlgButtonChecked(m_Basis + kRahmenElement) == BST_CHECKED) {
        m_Werte.elemente = BYTE(m_Werte.elemente | m_Element);
    } else {
        m_Werte.elemente = BYTE(m_Werte.elemente & ~m_Element);
    }
    m_Boxen.ValidateAll();
    if (HatNadel()) {
        SchreibeNadel(m_Boxen.FindById(m_Basis + kRahmenNadel)->GetInt());
    }
    if (HatBreite()) {
        const double mm = m_Boxen.FindById(m_Basis + kRahmenBreite)->GetDouble();
        m_Werte.randBreite = WORD(mm * kZehntelProMm + 0.5);
    }
}

BOOL CRahmenElementPage::OnKillActive() {
    Uebernehmen();
    return CPropertyPage::OnKillActive();
}

void CRahmenElementPage::OnOK() {
    Uebernehmen();
    CPropertyPage::OnOK();
}

CRahmenPageFuellung::CRahmenPageFuellung(RahmenEinstellungen& werte)
    : CRahmenElementPage(IDD_RAHMEN_FUELLUNG, IDC_RAHMEN_FUELLUNG, werte, kRahmenFuellung) {}
int CRahmenPageFuellung::LiesNadel() const {
    return m_Werte.fuellNadel;
}
void CRahmenPageFuellung::SchreibeNadel(int nadel) {
    m_Werte.fuellNadel = nadel;
}

CRahmenPageRand::CRahmenPageRand(RahmenEinstellungen& werte)
    : CRahmenElementPage(IDD_RAHMEN_RAND, IDC_RAHMEN_RAND, werte, kRahmenSatinRand) {}
int CRahmenPageRand::LiesNadel() const {
    return m_Werte.randNadel;
}
void CRahmenPageRand::SchreibeNadel(int nadel) {
    m_Werte.randNadel = nadel;
}

CRahmenPageRandLinie::CRahmenPageRandLinie(RahmenEinstellungen& werte)
    : CRahmenElementPage(IDD_RAHMEN_RANDLINIE, IDC_RAHMEN_RANDLINIE, werte, kRahmenLaufRand) {}
