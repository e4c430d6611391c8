/*
 * Lets the user choose fill and border for digitizing drawing lines and hands the choices out
 * through GetAuswahl. Group and stitch-type names are held in arrays with one slot per fill type
 * and per border type; the active slot feeds the combo boxes and is copied into the parameter set
 * of its part. Handlers therefore update the type or the slot first and refill the lists
 * afterwards. The profile is read before the controls are filled and written only on OK.
 */
#include "bars/kivo/VectorKivoDlg.h"

#include "bars/kivo/KivoResources.h"
#include "bars/sheet/FlaechenParaDlg.h"
#include "parameters/StichartBibliothek.h"
#include "platform/core/Profile.h"
#include "platform/ui/controls/ControlStyles.h"
#include "platform/ui/dialogs/DataExchange.h"

// Both radio buttons of a pair lead to the same handler, which asks the window which of them is
// checked.
BEGIN_MESSAGE_MAP(CVectorKivoDlg, CDialog)
ON_COMMAND(IDC_VK_FILL, &CVectorKivoDlg::OnFuellung)
ON_COMMAND(IDC_VK_BORDER, &CVectorKivoDlg::OnRand)
ON_COMMAND(IDC_VK_FILL_STANDARD, &CVectorKivoDlg::OnFuellTyp)
ON_COMMAND(IDC_VK_FILL_GEGLIEDERT, &CVectorKivoDlg::OnFuellTyp)
ON_COMMAND(IDC_VK_BORDER_SATIN, &CVectorKivoDlg::OnRandTyp)
ON_COMMAND(IDC_VK_BORDER_RUNNING, &CVectorKivoDlg::OnRandTyp)
ON_CONTROL(CBN_SELENDOK, IDC_VK_FILL_GROUP, &CVectorKivoDlg::OnFuellGruppe)
ON_CONTROL(CBN_SELENDOK, IDC_VK_FILL_TYPE, &CVectorKivoDlg::OnFuellStichart)
ON_CONTROL(CBN_SELENDOK, IDC_VK_BORDER_GROUP, &CVectorKivoDlg::OnRandGruppe)
ON_CONTROL(CBN_SELENDOK, IDC_VK_BORDER_TYPE, &CVectorKivoDlg::OnRandStichart)
ON_COMMAND(IDC_VK_FILL_PARA, &CVectorKivoDlg::OnFuellParameter)
ON_COMMAND(IDC_VK_BORDER_PARA, &CVectorKivoDlg::OnRandParameter)
END_MESSAGE_MAP()

namespace {

constexpr const char* kSektion = "VectorKivo";
constexpr const char* kTrenner = ":";
// The input commands whose element kinds the lists show.
constexpr UINT kBefehlGegliedert = 32801;
// These command numbers choose what the lists offer, while the kArt values below tell the
// parameter sheet what it edits; the two sets are not interchangeable.
constexpr UINT kBefehlStandard = 32798;
constexpr UINT kBefehlStepplinie = 32826;
// Element kinds of the stitch parameter sheet.
constexpr int kArtFuellGegliedert = 2;
constexpr int kArtFuellStandard = 1;
constexpr int kArtRandStepplinie = 3;
constexpr int kArtRandPlattstich = 0;

// The blanks inside the keys belong to them. With a different spelling the stored choices would no
// longer be found.
const char* const kFuellGruppeSchluessel[2] = {"GruppeFill  [0]", "GruppeFill  [1]"};
const char* const kFuellStichartSchluessel[2] = {"StichartFill[0]", "StichartFill[1]"};
const char* const kRandGruppeSchluessel[2] = {"GruppeRand  [0]", "GruppeRand  [1]"};
const char* const kRandStichartSchluessel[2] = {"StichartRand[0]", "StichartRand[1]"};

// Limits a type to the two array slots: 1 stays 1, anything else, such as -1 or 7 from the
// profile, becomes 0.
int Index(int typ) {
    return typ == 1 ? 1 : 0;
}

// The groups and the types of the group for the element kind of a command.
void FuelleListen(CParaComboBox& gruppen, CParaComboBox& arten, UINT befehl, const CString& gruppe,
                  const CString& art) {
    // The element kind decides which groups and which types are listed. One list object serves
    // both queries, so it is emptied between them, or the groups would turn up among the types.
    const int kind = GetElementArtFromCommand(befehl);
    CStringList liste;
    LoadStichartGruppen(liste, kind != kElementRunning, true, nullptr);
    gruppen.FillFromList(liste);
    gruppen.SelectByName(kTrenner, gruppe);
    liste.RemoveAll();
    LoadStichartListe(liste, gruppe, kind, nullptr, nullptr);
    arten.FillFromList(liste);
    arten.SelectByName(kTrenner, art);
}

}  // namespace

CVectorKivoDlg::CVectorKivoDlg(CWnd* pParent) : CDialog(IDD_VECTOR_KIVO, pParent) {}

// Type, group and stitch-type choices are kept current by the handlers; colours and check boxes
// reach the members only through the data exchange that OnOK starts.
VectorKivoAuswahl CVectorKivoDlg::GetAuswahl() const {
    VectorKivoAuswahl a;
    a.fuellung = m_bFuellung != 0;
    a.rand = m_bRand != 0;
    a.fuellTyp = m_nFuellTyp;
    a.randTyp = m_nRandTyp;
    a.verstechen = m_bVerstechen != 0;
    a.stichlageAutomatisch = m_bStichlageAutomatisch != 0;
    a.punkteOptimieren = m_bPunkteOptimieren != 0;
    a.fuellFarbe = m_FuellFarbe;
    a.randFarbe = m_RandFarbe;
    a.fuellPara = m_FuellPara;
    a.randPara = m_RandPara;
    return a;
}

void CVectorKivoDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VK_FILL_GROUP, m_FuellGruppe);
    DDX_Control(pDX, IDC_VK_FILL_TYPE, m_FuellStichart);
    DDX_Control(pDX, IDC_VK_BORDER_GROUP, m_RandGruppe);
    DDX_Control(pDX, IDC_VK_BORDER_TYPE, m_RandStichart);
    DDX_Control(pDX, IDC_VK_BORDER_COLOUR, m_RandFarbKnopf);
    DDX_Control(pDX, IDC_VK_FILL_COLOUR, m_FuellFarbKnopf);
    // The colours pass through the picker objects by hand, which works only after the DDX_Control
    // calls above have attached them.
    if (pDX->m_bSaveAndValidate) {
        m_RandFarbe = m_RandFarbKnopf.GetColour();
        m_FuellFarbe = m_FuellFarbKnopf.GetColour();
    } else {
        m_RandFarbKnopf.SetColour(m_RandFarbe);
        m_FuellFarbKnopf.SetColour(m_FuellFarbe);
    }
    DDX_Check(pDX, IDC_VK_FILL, m_bFuellung);
    DDX_Check(pDX, IDC_VK_BORDER, m_bRand);
    DDX_Check(pDX, IDC_VK_TIE_OFF, m_bVerstechen);
    DDX_Check(pDX, IDC_VK_AUTO_DIRECTION, m_bStichlageAutomatisch);
    DDX_Check(pDX, IDC_VK_OPTIMISE, m_bPunkteOptimieren);
    DDX_Radio(pDX, IDC_VK_BORDER_SATIN, m_nRandTyp);
    DDX_Radio(pDX, IDC_VK_FILL_STANDARD, m_nFuellTyp);
}

// Reads both slots of each array, not just the active one, so that switching the type later finds
// its stored names. Missing names become empty and flags are reduced to 0 or 1.
void CVectorKivoDlg::LeseProfil() {
    for (int i = 0; i < 2; ++i) {
        m_FuellGruppen[i] = GetProfileString(kSektion, kFuellGruppeSchluessel[i], "").c_str();
        m_FuellSticharten[i] = GetProfileString(kSektion, kFuellStichartSchluessel[i], "").c_str();
        m_RandGruppen[i] = GetProfileString(kSektion, kRandGruppeSchluessel[i], "").c_str();
        m_RandSticharten[i] = GetProfileString(kSektion, kRandStichartSchluessel[i], "").c_str();
    }
    m_nFuellTyp = Index(int(GetProfileInt(kSektion, "FuellTyp", 0)));
    m_nRandTyp = Index(int(GetProfileInt(kSektion, "RandTyp", 0)));
    m_bVerstechen = GetProfileInt(kSektion, "Verstechen", 0) != 0 ? 1 : 0;
    m_bStichlageAutomatisch = GetProfileInt(kSektion, "StichlageAutomatisch", 0) != 0 ? 1 : 0;
}

BOOL CVectorKivoDlg::OnInitDialog() {
    // Has to precede the base call, which transfers the members to the controls.
    LeseProfil();
    CDialog::OnInitDialog();
    // Defaults, keeping the stitch and running names.
    for (CParaSatz* satz : {&m_FuellPara, &m_RandPara}) {
        // The names are copied out first, because assigning a fresh set replaces them together
        // with all other values.
        const CString stich = satz->GetStichName();
        const CString run = satz->GetRunName();
        *satz = CParaSatz();
        satz->SetStichName(stich);
        satz->SetRunName(run);
    }
    const int f = Index(m_nFuellTyp);
    m_FuellPara.SetStichGruppe(m_FuellGruppen[f]);
    m_FuellPara.SetStichName(m_FuellSticharten[f]);
    // The fill uses the stitch fields for both of its types; the border's fields depend on its
    // type, so that choice is left to GibRandNamen.
    GibRandNamen(m_RandGruppen[Index(m_nRandTyp)], m_RandSticharten[Index(m_nRandTyp)]);
    Aktiviere();
    FuelleFuellListen();
    FuelleRandListen();
    CenterWindow();
    return TRUE;
}

// A running line takes its names from the run fields of the set, a satin border from the stitch
// fields. The other pair is left untouched. OnRandParameter reads the names back by the same rule.
void CVectorKivoDlg::GibRandNamen(const CString& gruppe, const CString& name) {
    if (m_nRandTyp == 1) {
        m_RandPara.SetRunGruppe(gruppe);
        m_RandPara.SetRunName(name);
    } else {
        m_RandPara.SetStichGruppe(gruppe);
        m_RandPara.SetStichName(name);
    }
}

// Asks the check boxes themselves, since m_bFuellung and m_bRand are not updated by a click, only
// by the next data exchange.
void CVectorKivoDlg::Aktiviere() {
    const bool fuellung = IsDlgButtonChecked(IDC_VK_FILL) == BST_CHECKED;
    for (int id : {IDC_VK_FILL_STANDARD, IDC_VK_FILL_GEGLIEDERT, IDC_VK_FILL_TYPE, IDC_VK_FILL_PARA,
                   IDC_VK_FILL_COLOUR, IDC_VK_FILL_COLOUR_LABEL, IDC_VK_FILL_GROUP}) {
        if (CWnd* c = GetDlgItem(id)) {
            c->EnableWindow(fuellung);
        }
    }
    if (CWnd* c = GetDlgItem(IDC_VK_AUTO_DIRECTION)) {
        // Automatic direction is offered only for a standard fill; switching to the structured
        // fill greys it out even though the fill stays on.
        c->EnableWindow(fuellung && m_nFuellTyp == 0);
    }
    const bool rand = IsDlgButtonChecked(IDC_VK_BORDER) == BST_CHECKED;
    for (int id :
         {IDC_VK_BORDER_SATIN, IDC_VK_BORDER_RUNNING, IDC_VK_BORDER_TYPE, IDC_VK_BORDER_PARA,
          IDC_VK_BORDER_COLOUR, IDC_VK_BORDER_COLOUR_LABEL, IDC_VK_BORDER_GROUP}) {
        if (CWnd* c = GetDlgItem(id)) {
            c->EnableWindow(rand);
        }
    }
}

// Brings combos and parameter set in line with the active slot. Whatever changes the fill type or
// its names must store that in the members before calling this, or the old names are put back.
void CVectorKivoDlg::FuelleFuellListen() {
    const int f = Index(m_nFuellTyp);
    FuelleListen(m_FuellGruppe, m_FuellStichart,
                 m_nFuellTyp == 1 ? kBefehlGegliedert : kBefehlStandard, m_FuellGruppen[f],
                 m_FuellSticharten[f]);
    m_FuellPara.SetStichGruppe(m_FuellGruppen[f]);
    m_FuellPara.SetStichName(m_FuellSticharten[f]);
    Aktiviere();
}

void CVectorKivoDlg::FuelleRandListen() {
    const int r = Index(m_nRandTyp);
    // A satin border is listed with the same command as a standard fill, so both choose from the
    // same kind of stitch types.
    FuelleListen(m_RandGruppe, m_RandStichart,
                 m_nRandTyp == 1 ? kBefehlStepplinie : kBefehlStandard, m_RandGruppen[r],
                 m_RandSticharten[r]);
    GibRandNamen(m_RandGruppen[r], m_RandSticharten[r]);
}

void CVectorKivoDlg::OnFuellung() {
    Aktiviere();
}

void CVectorKivoDlg::OnRand() {
    Aktiviere();
}

void CVectorKivoDlg::OnFuellTyp() {
    // The type is switched before the refill because it selects the slot. The names of the type
    // just left stay in their own slot and return when the user switches back.
    m_nFuellTyp = IsDlgButtonChecked(IDC_VK_FILL_GEGLIEDERT) == BST_CHECKED ? 1 : 0;
    FuelleFuellListen();
}

void CVectorKivoDlg::OnRandTyp() {
    m_nRandTyp = IsDlgButtonChecked(IDC_VK_BORDER_RUNNING) == BST_CHECKED ? 1 : 0;
    FuelleRandListen();
}

void CVectorKivoDlg::OnFuellGruppe() {
    // The name is written straight into the active slot; the refill then lists the types of the
    // new group.
    m_FuellGruppe.GetSelectedName(kTrenner, m_FuellGruppen[Index(m_nFuellTyp)]);
    FuelleFuellListen();
}

// A new stitch type leaves the group and both lists as they are, so only the slot and the
// parameter set are updated.
void CVectorKivoDlg::OnFuellStichart() {
    CString& name = m_FuellSticharten[Index(m_nFuellTyp)];
    m_FuellStichart.GetSelectedName(kTrenner, name);
    m_FuellPara.SetStichName(name);
}

void CVectorKivoDlg::OnRandGruppe() {
    m_RandGruppe.GetSelectedName(kTrenner, m_RandGruppen[Index(m_nRandTyp)]);
    FuelleRandListen();
}

void CVectorKivoDlg::OnRandStichart() {
    CString& name = m_RandSticharten[Index(m_nRandTyp)];
    m_RandStichart.GetSelectedName(kTrenner, name);
    // Same split between run and stitch fields as in GibRandNamen, here for the name alone.
    if (m_nRandTyp == 1) {
        m_RandPara.SetRunName(name);
    } else {
        m_RandPara.SetStichName(name);
    }
}

// The sheet works on the caller's set through a pointer, so the set must outlive the modal call.
// On false the callers leave their slots and lists alone.
bool CVectorKivoDlg::BearbeiteParameter(CParaSatz& satz, int elementArt) {
    CFlaechenParaDlg dialog(IDS_KIVO_PARAMETER, nullptr, 0);
    dialog.SetParaSatz(&satz);
    dialog.SetStichartSpeichern(true);
    dialog.SetElementArt(elementArt);
    return dialog.DoModal() == IDOK;
}

void CVectorKivoDlg::OnFuellParameter() {
    if (!BearbeiteParameter(m_FuellPara,
                            m_nFuellTyp == 1 ? kArtFuellGegliedert : kArtFuellStandard)) {
        return;
    }
    // The sheet may have changed group and type in the parameter set. They go into the slot before
    // the refill, since FuelleFuellListen copies the slot back into the set and would otherwise
    // undo the new choice.
    const int f = Index(m_nFuellTyp);
    m_FuellGruppen[f] = m_FuellPara.GetStichGruppe();
    m_FuellSticharten[f] = m_FuellPara.GetStichName();
    FuelleFuellListen();
}

void CVectorKivoDlg::OnRandParameter() {
    if (!BearbeiteParameter(m_RandPara,
                            m_nRandTyp == 1 ? kArtRandStepplinie : kArtRandPlattstich)) {
        return;
    }
    const int r = Index(m_nRandTyp);
    // The sheet leaves its result in the run or the stitch fields, depending on the border type;
    // reading the wrong pair would store names that belong to the other type.
    m_RandGruppen[r] = m_nRandTyp == 1 ? m_RandPara.GetRunGruppe() : m_RandPara.GetStichGruppe();
    m_RandSticharten[r] = m_nRandTyp == 1 ? m_RandPara.GetRunName() : m_RandPara.GetStichName();
    FuelleRandListen();
}

// If the data exchange fails the dialog stays open and the profile is not touched. Leaving by
// Cancel doesn't write it either.
void CVectorKivoDlg::OnOK() {
    if (!UpdateData(TRUE)) {
        return;
    }
    // Stores the inactive slots too, so the names chosen for the other type are there the next
    // time.
    for (int i = 0; i < 2; ++i) {
        WriteProfileString(kSektion, kFuellGruppeSchluessel[i], m_FuellGruppen[i]);
        WriteProfileString(kSektion, kFuellStichartSchluessel[i], m_FuellSticharten[i]);
        WriteProfileString(kSektion, kRandGruppeSchluessel[i], m_RandGruppen[i]);
        WriteProfileString(kSektion, kRandStichartSchluessel[i], m_RandSticharten[i]);
    }
    WriteProfileInt(kSektion, "FuellTyp", m_nFuellTyp);
    WriteProfileInt(kSektion, "RandTyp", m_nRandTyp);
    WriteProfileInt(kSektion, "Verstechen", m_bVerstechen != 0 ? 1 : 0);
    WriteProfileInt(kSektion, "StichlageAutomatisch", m_bStichlageAutomatisch != 0 ? 1 : 0);
    CDialog::OnOK();
}
