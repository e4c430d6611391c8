// The stitch-programming bar's machine functions of manual input and of the
// laser layout: the on/off buttons with their pictures, the value buttons
// and boxes, the needle box and picker, and the six sequin buttons. Every
// change is one undoable command of the active design view; the element
// input context inserts or changes the function at the current stitch.

#include "bars/ProgParaBar.h"

#include <cmath>
#include <iterator>

#include "controls/ParaEditBox.h"
#include "dialogs/nadeln/NadelAuswahlDlg.h"
#include "document/EditDoc.h"
#include "model/DataObject.h"
#include "model/EingabeKontext.h"
#include "model/MaschinenZustand.h"
#include "model/ObjektTyp.h"
#include "model/ProgrammHilfen.h"
#include "model/blocks/Baustein.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "platform/ui/MessageBox.h"
#include "views/ActiveView.h"
#include "views/edit/EditView.h"
#include "views/undo/punch/MaschinenfunktionCommand.h"

namespace {

// What a design must be for a function: any, without or with an initial
// machine state, without the machine state's sequin automatic, or shown
// in the laser layout.
enum class ProgZustand { Egal, Ohne, Mit, OhnePailletten, LaserLayout };

// How an on/off button's picture follows the value: not at all, base plus
// on/off, or pressed when the value is the button's own (moss, chain and
// wrap; wrap also for every value above 2).
enum class ProgBildRegel { Keins, Schalter, GleicherWert, AbWert };

// How the check mark follows: the function present, or present with the
// button's own value (wrap: a value above 1).
enum class ProgHakenRegel { Da, DaMitWert, DaAbWert };

struct ProgSchalterDef {
    UINT id;
    int code;
    int wert;  // the command's value
    ProgZustand zustand;
    ProgBildRegel bild;
    int bildBasis;
    ProgHakenRegel haken;
    // Stop and trim are also allowed inside a calculated element.
    bool ohneObjektTest;
    // A head button is disabled while its head is current without a head function.
    bool kopf;
};

constexpr int kProgCodeStop = 1;
constexpr int kProgCodeNadelwechsel = 3;
constexpr int kProgCodeBohren = 4;
constexpr int kProgCodePaillette = 11;
constexpr int kProgCodeKopfselektion = 15;
constexpr int kProgCodeRapportsprung = 16;
constexpr int kProgCodeLaser = 32;
constexpr int kProgCodeLaserstrahl = 33;
constexpr int kProgCodeLaserlayer = 34;
constexpr int kProgCodeRapportSprung16 = 138;
constexpr int kProgCodeDrehzahl = 254;
constexpr int kProgCodeMaxStich = 255;
constexpr int kProgCodeText = 4097;
constexpr int kProgCodeRapport = 4098;
// The value that lets the element input context ask through its dialog.
constexpr int kProgFragen = -1;
// The value of a repeat jump inserted by its button.
constexpr int kProgSprungWert = 128;
constexpr int kProgDrehzahlMax = 255;
// Repeat numbers below this are always accepted.
constexpr int kProgRapportFrei = 1000;

constexpr ProgSchalterDef kProgSchalter[] = {
    {32906, 2, 0, ProgZustand::Egal, ProgBildRegel::Schalter, 10, ProgHakenRegel::Da, false, false},
    {32902, kProgCodeStop, 0, ProgZustand::Egal, ProgBildRegel::Keins, 0, ProgHakenRegel::Da, true, false},
    {32903, 5, 0, ProgZustand::Egal, ProgBildRegel::Keins, 0, ProgHakenRegel::Da, true, false},
    {32904, kProgCodeBohren, 0, ProgZustand::OhnePailletten, ProgBildRegel::Schalter, 12, ProgHakenRegel::Da,
     false, false},
    {33034, 7, 0, ProgZustand::Ohne, ProgBildRegel::Schalter, 16, ProgHakenRegel::Da, false, false},
    {33035, 12, 0, ProgZustand::Ohne, ProgBildRegel::GleicherWert, 18, ProgHakenRegel::DaMitWert, false, false},
    {33036, 12, 1, ProgZustand::Ohne, ProgBildRegel::GleicherWert, 20, ProgHakenRegel::DaMitWert, false, false},
    {33037, 12, 2, ProgZustand::Ohne, ProgBildRegel::AbWert, 22, ProgHakenRegel::DaAbWert, false, false},
    {33174, 17, 0, ProgZustand::Ohne, ProgBildRegel::Keins, 0, ProgHakenRegel::DaMitWert, false, true},
    {33176, 17, 1, ProgZustand::Ohne, ProgBildRegel::Keins, 0, ProgHakenRegel::DaMitWert, false, true},
    {33178, 17, 2, ProgZustand::Ohne, ProgBildRegel::Keins, 0, ProgHakenRegel::DaMitWert, false, true},
    // The Schiffli functions of a design with an initial machine state.
    {33048, 130, 0, ProgZustand::Mit, ProgBildRegel::Schalter, 32, ProgHakenRegel::Da, false, false},
    {33045, 132, 0, ProgZustand::Mit, ProgBildRegel::Schalter, 26, ProgHakenRegel::Da, false, false},
    {33046, 143, 0, ProgZustand::Mit, ProgBildRegel::Schalter, 28, ProgHakenRegel::Da, false, false},
    {33047, 135, 0, ProgZustand::Mit, ProgBildRegel::Schalter, 30, ProgHakenRegel::Da, false, false},
    {33055, 131, 0, ProgZustand::Mit, ProgBildRegel::Schalter, 40, ProgHakenRegel::Da, false, false},
    // The laser's beam, only in the laser layout.
    {33256, kProgCodeLaserstrahl, 0, ProgZustand::LaserLayout, ProgBildRegel::Schalter, 49, ProgHakenRegel::Da,
     false, false},
};
// The laser button: its own update switches the layout.
constexpr ProgSchalterDef kProgLaserKnopf = {33201, kProgCodeLaser, 0, ProgZustand::Ohne, ProgBildRegel::Schalter,
                                             47, ProgHakenRegel::Da, false, false};

// How a value button's command finds its value.
enum class ProgWertQuelle {
    Fragen,        // -1: the context's dialog
    Sprung,        // 128, only while the function is present
    Zustand,       // the present value copied into the machine state, then the state's
    MaxStich,      // the present value, the remembered maximum, the state's
    Drehzahl,      // the present value, else the maximum speed
};

// How a value box's number becomes the function's value.
enum class ProgBoxUmrechnung { Gleich, Mal10, Durch10 };

// A value function with its button (0: none) and box.
struct ProgWertDef {
    UINT knopf;
    UINT box;
    int code;
    ProgZustand zustand;
    int maschinenArt;  // -1 any
    ProgWertQuelle quelle;
    ProgBoxUmrechnung umrechnung;
};

constexpr ProgWertDef kProgWerte[] = {
    {32964, 33068, kProgCodeMaxStich, ProgZustand::Egal, -1, ProgWertQuelle::MaxStich, ProgBoxUmrechnung::Mal10},
    {33155, 33156, kProgCodeDrehzahl, ProgZustand::Egal, -1, ProgWertQuelle::Drehzahl, ProgBoxUmrechnung::Durch10},
    {33090, 33091, kProgCodeKopfselektion, ProgZustand::Egal, 1, ProgWertQuelle::Fragen, ProgBoxUmrechnung::Gleich},
    {33092, 33093, kProgCodeRapportsprung, ProgZustand::Egal, 1, ProgWertQuelle::Sprung, ProgBoxUmrechnung::Gleich},
    {33043, 33056, kProgCodeRapport, ProgZustand::Mit, -1, ProgWertQuelle::Fragen, ProgBoxUmrechnung::Gleich},
    {33044, 33057, kProgCodeRapportSprung16, ProgZustand::Mit, -1, ProgWertQuelle::Sprung, ProgBoxUmrechnung::Gleich},
    {33049, 33058, 128, ProgZustand::Mit, -1, ProgWertQuelle::Zustand, ProgBoxUmrechnung::Gleich},
    {33050, 33059, 129, ProgZustand::Mit, -1, ProgWertQuelle::Zustand, ProgBoxUmrechnung::Gleich},
    {33051, 33060, 141, ProgZustand::Mit, -1, ProgWertQuelle::Zustand, ProgBoxUmrechnung::Gleich},
    {33052, 33061, 136, ProgZustand::Mit, -1, ProgWertQuelle::Zustand, ProgBoxUmrechnung::Gleich},
    {33053, 33062, kProgCodeText, ProgZustand::Mit, -1, ProgWertQuelle::Fragen, ProgBoxUmrechnung::Gleich},
    {33054, 33063, 142, ProgZustand::Mit, -1, ProgWertQuelle::Zustand, ProgBoxUmrechnung::Gleich},
    {0, 33085, kProgCodeLaserlayer, ProgZustand::LaserLayout, -1, ProgWertQuelle::Zustand,
     ProgBoxUmrechnung::Gleich},
};

// The six sequin buttons: device, size and pictures (inactive, active)
// with and without a multiple sequin device.
struct ProgPailletteDef {
    UINT id;
    int geraet;
    int groesse;
    int bildMehrfach;
    int bildEinfach;
};
constexpr ProgPailletteDef kProgPailletten[] = {
    {32905, 1, 1, 57, 55}, {33270, 1, 2, 61, 61}, {33272, 1, 3, 65, 65},
    {33255, 2, 1, 59, 45}, {33271, 2, 2, 63, 63}, {33273, 2, 3, 67, 67},
};
// 32905 in a design with an initial machine state.
constexpr int kProgPailletteZustandBild = 14;

// The errors of the checked boxes.
constexpr UINT kProgTextKopfselektion = 2272;
constexpr UINT kProgTextRapport = 2231;
constexpr UINT kProgTextText = 2228;

const ProgSchalterDef* ProgFindeSchalter(UINT id) {
    if (id == kProgLaserKnopf.id) {
        return &kProgLaserKnopf;
    }
    for (const ProgSchalterDef& def : kProgSchalter) {
        if (def.id == id) {
            return &def;
        }
    }
    return nullptr;
}

const ProgWertDef* ProgFindeWert(UINT id) {
    for (const ProgWertDef& def : kProgWerte) {
        if (def.knopf == id || def.box == id) {
            return &def;
        }
    }
    return nullptr;
}

const ProgPailletteDef* ProgFindePaillette(UINT id) {
    for (const ProgPailletteDef& def : kProgPailletten) {
        if (def.id == id) {
            return &def;
        }
    }
    return nullptr;
}

// A machine function at the current stitch: present there, and its value
// (the machine state's when not present).
struct ProgFunktion {
    bool da = false;
    int wert = 0;
};

ProgFunktion ProgFrage(CEingabeKontext& context, int code) {
    ProgFunktion f;
    f.wert = context.GetMaschinenFunktion(code);
    CDatenBaustein* block = context.GetBlock();
    if (block != nullptr && (context.GetCurrentObject() != nullptr || context.m_pGemerktesObject != nullptr)) {
        f.da = block->QueryFunctionAtCurrent(&context, code, &f.wert, nullptr) != 0;
    }
    return f;
}

// A current block that is not a plain data block locks every function.
bool ProgGesperrt(const CEingabeKontext& context) {
    const CDatenBaustein* block = context.GetBlock();
    return block != nullptr && block->GetTyp() != kTypNormal;
}

// Inside a calculated element, past its first point.
bool ProgImBerechneten(const CEingabeKontext& context) {
    const CDataObject* object = context.GetCurrentObject();
    return object != nullptr && CDataObject::GetTyp(object) > kObjektStich && context.m_EditAuswahl.m_PunktIndex > 0;
}

// The enable rule of the function buttons; false also without a block.
bool ProgStandardFrei(const CEingabeKontext& context, bool ohneObjektTest = false) {
    if (context.GetBlock() == nullptr || (!ohneObjektTest && ProgImBerechneten(context))) {
        return false;
    }
    return !ProgGesperrt(context);
}

bool ProgIstManuell(CEingabeKontext& context) {
    return context.GetEingabeArtFeld() == kEingabeManuell;
}

// Whether the design and the bar allow the function.
bool ProgZustandPasst(ProgZustand zustand, CEdit_View& view, const CEingabeKontext& context, UINT layout) {
    const CEdit_Doc* doc = view.GetEditDoc();
    const bool ohne = doc == nullptr || doc->IsOhneAnfangszustand();
    switch (zustand) {
    case ProgZustand::Egal: return true;
    case ProgZustand::Ohne: return ohne;
    case ProgZustand::Mit: return !ohne;
    case ProgZustand::OhnePailletten: return context.m_Zustand.m_Paillette == 0;
    case ProgZustand::LaserLayout: return ohne && layout == kProgLayoutLaser;
    }
    return false;
}

int ProgBildFuer(const ProgSchalterDef& def, int wert) {
    switch (def.bild) {
    case ProgBildRegel::Schalter: return def.bildBasis + (wert != 0 ? 1 : 0);
    case ProgBildRegel::GleicherWert: return def.bildBasis + (wert == def.wert ? 1 : 0);
    case ProgBildRegel::AbWert: return def.bildBasis + (wert > 1 ? 1 : 0);
    case ProgBildRegel::Keins: break;
    }
    return -1;
}

bool ProgHakenFuer(const ProgSchalterDef& def, const ProgFunktion& f) {
    switch (def.haken) {
    case ProgHakenRegel::Da: return f.da;
    case ProgHakenRegel::DaMitWert: return f.da && f.wert == def.wert;
    case ProgHakenRegel::DaAbWert: return f.da && f.wert > 1;
    }
    return false;
}

void ProgSetzeZustandsWert(CMaschinenZustand& zustand, int code, int wert) {
    switch (code) {
    case 128: zustand.m_Bohrtiefe = decltype(zustand.m_Bohrtiefe)(wert); break;
    case 129: zustand.m_Bremswalze = decltype(zustand.m_Bremswalze)(wert); break;
    case 136: zustand.m_KleineFadenleiter = decltype(zustand.m_KleineFadenleiter)(wert); break;
    case 141: zustand.m_GrosseFadenleiter = decltype(zustand.m_GrosseFadenleiter)(wert); break;
    case 142: zustand.m_Tourenaenderung = decltype(zustand.m_Tourenaenderung)(wert); break;
    case kProgCodeLaserlayer: zustand.m_LaserLayer = decltype(zustand.m_LaserLayer)(wert); break;
    default: break;
    }
}

// The sequin code's parts: device index (0 device 1), size (0 counts as 1)
// and the two state bits.
struct ProgPaillettenWert {
    int geraet;
    int groesse;
    bool modus;
    bool bit1;
    explicit ProgPaillettenWert(int code)
        : geraet((code >> 4) & 0x0F), groesse(((code >> 2) & 0x03) == 0 ? 1 : (code >> 2) & 0x03),
          modus((code & 1) != 0), bit1((code & 2) != 0) {}
};

}  // namespace

// ---- the context of an update pass ---------------------------------------------------------

CEingabeKontext* CProgParaBar::FunktionsKontext(CEdit_View** view) {
    CEdit_View* aktiv = GetActiveEditView();
    CEingabeKontext* context = aktiv != nullptr ? aktiv->GetEingabeKontext() : nullptr;
    if (view != nullptr) {
        *view = context != nullptr ? aktiv : nullptr;
    }
    if (context != nullptr && !m_bElementGeprueft) {
        // Each check walks the design's blocks: once per pass is enough.
        context->CheckElement(FALSE);
        m_bElementGeprueft = m_bImUpdate;
    }
    return context;
}

// ---- on/off buttons ------------------------------------------------------------------------

void CProgParaBar::OnSchalter(UINT nID) {
    const ProgSchalterDef* def = ProgFindeSchalter(nID);
    CEdit_View* view = nullptr;
    CEingabeKontext* context = FunktionsKontext(&view);
    if (def == nullptr || context == nullptr || ProgGesperrt(*context)) {
        return;
    }
    // The laser can be switched outside manual input; every other function needs it.
    if ((nID != kProgLaserKnopf.id && !ProgIstManuell(*context)) ||
        !ProgZustandPasst(def->zustand, *view, *context, m_nLayoutArt)) {
        return;
    }
    Execute(view, new MaschinenfunktionCommand(def->code, def->wert));
}

void CProgParaBar::OnUpdateSchalter(CCmdUI* pCmdUI) {
    const ProgSchalterDef* def = ProgFindeSchalter(pCmdUI->m_nID);
    CEdit_View* view = nullptr;
    CEingabeKontext* context = FunktionsKontext(&view);
    if (def == nullptr || context == nullptr || !ProgIstManuell(*context) ||
        !ProgZustandPasst(def->zustand, *view, *context, m_nLayoutArt)) {
        pCmdUI->Enable(FALSE);
        pCmdUI->SetCheck(0);
        return;
    }
    const ProgFunktion f = ProgFrage(*context, def->code);
    const int bild = ProgBildFuer(*def, f.wert);
    if (bild >= 0) {
        SetButtonImage(def->id, bild);
    }
    if (context->GetBlock() == nullptr) {
        pCmdUI->Enable(FALSE);
        pCmdUI->SetCheck(0);
        return;
    }
    pCmdUI->SetCheck(ProgHakenFuer(*def, f) ? 1 : 0);
    bool frei = ProgStandardFrei(*context, def->ohneObjektTest);
    if (def->kopf && f.wert == def->wert && !f.da) {
        frei = false;
    }
    pCmdUI->Enable(frei ? TRUE : FALSE);
}

void CProgParaBar::OnUpdateLaser(CCmdUI* pCmdUI) {
    CEdit_View* view = nullptr;
    CEingabeKontext* context = FunktionsKontext(&view);
    if (context == nullptr) {
        pCmdUI->Enable(FALSE);
        pCmdUI->SetCheck(0);
        return;
    }
    const CEdit_Doc* doc = view->GetEditDoc();
    if (doc != nullptr && doc->IsOhneAnfangszustand()) {
        // The bar shows the laser layout exactly while the laser is on.
        const bool laserLayout = GetLayoutArt(view) == kProgLayoutLaser;
        const bool ohneStrahl = CommandToIndex(33256) < 0;
        if (laserLayout == ohneStrahl) {
            SetLayout(GetLayoutArt(view), doc->GetMaschinenArt());
        }
    }
    SetButtonImage(kProgLaserKnopf.id, kProgLaserKnopf.bildBasis + (context->GetMaschinenFunktion(kProgCodeLaser) != 0 ? 1 : 0));
    if (CommandToIndex(kProgLaserKnopf.id) < 0) {
        return;
    }
    OnUpdateSchalter(pCmdUI);
}

// ---- value buttons and boxes ---------------------------------------------------------------

void CProgParaBar::OnWertKnopf(UINT nID) {
    const ProgWertDef* def = ProgFindeWert(nID);
    CEdit_View* view = nullptr;
    CEingabeKontext* context = FunktionsKontext(&view);
    if (def == nullptr || context == nullptr || ProgGesperrt(*context) || !ProgIstManuell(*context) ||
        !ProgZustandPasst(def->zustand, *view, *context, m_nLayoutArt)) {
        return;
    }
    if (def->maschinenArt >= 0 &&
        (view->GetEditDoc() == nullptr || view->GetEditDoc()->GetMaschinenArt() != def->maschinenArt)) {
        return;
    }
    const ProgFunktion f = ProgFrage(*context, def->code);
    int wert = 0;
    switch (def->quelle) {
    case ProgWertQuelle::Fragen:
        wert = kProgFragen;
        break;
    case ProgWertQuelle::Sprung:
        if (!f.da) {
            return;
        }
        wert = kProgSprungWert;
        break;
    case ProgWertQuelle::Zustand:
        if (f.da) {
            ProgSetzeZustandsWert(context->m_Zustand, def->code, f.wert);
        }
        wert = context->GetMaschinenFunktion(def->code);
        break;
    case ProgWertQuelle::MaxStich:
        wert = f.da ? f.wert
                    : (context->m_nMaxStichWert != 0 ? int(context->m_nMaxStichWert)
                                                     : context->GetMaschinenFunktion(def->code));
        break;
    case ProgWertQuelle::Drehzahl:
        wert = f.da ? f.wert : kProgDrehzahlMax;
        break;
    }
    Execute(view, new MaschinenfunktionCommand(def->code, wert));
}

bool CProgParaBar::PruefeFunktionsBox(CEdit_View* view, UINT id, int code, int wert) {
    const CEdit_Doc* doc = view->GetEditDoc();
    UINT text = 0;
    if (code == kProgCodeKopfselektion) {
        if (wert == 0 || (doc != nullptr && doc->IsKopfSelektiert(WORD(wert)))) {
            return true;
        }
        text = kProgTextKopfselektion;
    } else if (code == kProgCodeRapport) {
        if ((wert >= 0 && wert < kProgRapportFrei) || (doc != nullptr && doc->IsRapport(WORD(wert)))) {
            return true;
        }
        text = kProgTextRapport;
    } else if (code == kProgCodeText) {
        if (wert == 0 || (doc != nullptr && doc->IsTextfunktion(WORD(wert)))) {
            return true;
        }
        text = kProgTextText;
    } else {
        return true;
    }
    CString meldung;
    meldung.Format(LoadResString(text), unsigned(wert));
    AfxMessageBox(meldung, MB_OK | MB_ICONEXCLAMATION);
    if (CParaEditBox* box = GetEditBox(id)) {
        box->SetSel(0, -1);
        box->SetFocus();
        m_pAbgelehnt = box;
    }
    return false;
}

LRESULT CProgParaBar::OnBoxEnter(WPARAM wParam, LPARAM lParam) {
    m_pAbgelehnt = nullptr;
    // The base hands the focus to the design view once the box committed.
    const LRESULT result = CParaBar::OnEditEnter(wParam, lParam);
    if (CParaEditBox* box = m_pAbgelehnt) {
        m_pAbgelehnt = nullptr;
        box->SetFocus();
        box->SetSel(0, -1);
    }
    return result;
}

void CProgParaBar::OnWertBoxEingabe(UINT nID) {
    const ProgWertDef* def = ProgFindeWert(nID);
    CParaEditBox* box = GetEditBox(nID);
    CEdit_View* view = nullptr;
    CEingabeKontext* context = FunktionsKontext(&view);
    if (def == nullptr || box == nullptr || context == nullptr || ProgGesperrt(*context)) {
        return;
    }
    if (def->zustand != ProgZustand::LaserLayout && !ProgIstManuell(*context)) {
        return;
    }
    if (!ProgZustandPasst(def->zustand, *view, *context, m_nLayoutArt) ||
        (def->maschinenArt >= 0 &&
         (view->GetEditDoc() == nullptr || view->GetEditDoc()->GetMaschinenArt() != def->maschinenArt))) {
        return;
    }
    CString text;
    box->GetWindowText(text);
    int wert = 0;
    if (def->code == kProgCodeDrehzahl && text == "Max.") {
        wert = kProgDrehzahlMax;
    } else {
        const double zahl = box->GetDouble();
        switch (def->umrechnung) {
        case ProgBoxUmrechnung::Mal10: wert = int(std::lround(zahl * 10)); break;
        case ProgBoxUmrechnung::Durch10: wert = int(std::lround(zahl / 10)); break;
        case ProgBoxUmrechnung::Gleich: wert = int(std::lround(zahl)); break;
        }
    }
    if (!PruefeFunktionsBox(view, nID, def->code, wert)) {
        return;
    }
    Execute(view, new MaschinenfunktionCommand(def->code, wert));
}

void CProgParaBar::ZeigeFunktionsBox(UINT id, int code, int wert) {
    if (code == kProgCodeText || code == kProgCodeRapport) {
        ZeigeWert(id, double(wert & 0xFFFF));
    } else if (code == kProgCodeMaxStich) {
        ZeigeWert(id, wert / 10.0);
    } else if (code == kProgCodeDrehzahl) {
        if (wert == kProgDrehzahlMax) {
            ZeigeText(id, CString("Max."));
        } else {
            CString text;
            BoxText(id, text);
            // "Max." is no number: the value is written over it.
            if (text == "Max.") {
                CString zahl;
                zahl.Format("%d", wert * 10);
                ZeigeText(id, zahl);
            } else {
                ZeigeWert(id, wert * 10.0);
            }
        }
    } else {
        ZeigeWert(id, double(wert));
    }
}

void CProgParaBar::UpdateFunktionsWert(CCmdUI* pCmdUI) {
    const ProgWertDef* def = ProgFindeWert(pCmdUI->m_nID);
    CEdit_View* view = nullptr;
    CEingabeKontext* context = FunktionsKontext(&view);
    if (def == nullptr || context == nullptr || context->GetBlock() == nullptr) {
        // A box's own update disables the box window with the command.
        pCmdUI->Enable(FALSE);
        return;
    }
    const ProgFunktion f = ProgFrage(*context, def->code);
    if (pCmdUI->m_nID != def->box) {
        pCmdUI->SetCheck(f.da ? 1 : 0);
        pCmdUI->Enable(ProgStandardFrei(*context) ? TRUE : FALSE);
        return;
    }
    ZeigeFunktionsBox(def->box, def->code, f.wert);
    pCmdUI->Enable(ProgGesperrt(*context) ? FALSE : TRUE);
}

// ---- the needle ----------------------------------------------------------------------------

void CProgParaBar::OnNadelBox() {
    CEdit_View* view = nullptr;
    CEingabeKontext* context = FunktionsKontext(&view);
    CParaEditBox* box = GetEditBox(32901);
    if (context == nullptr || box == nullptr || ProgGesperrt(*context) || context->IsLaserBetrieb()) {
        return;
    }
    Execute(view, new NadelwechselCommand(int(std::lround(box->GetDouble()))));
}

void CProgParaBar::OnNaechsteNadel() {
    CEdit_View* view = nullptr;
    CEingabeKontext* context = FunktionsKontext(&view);
    if (context == nullptr || ProgGesperrt(*context) || context->IsLaserBetrieb()) {
        return;
    }
    CNadelAuswahlDlg dlg(view);
    CRect knopf;
    const int index = CommandToIndex(32916);
    if (index >= 0) {
        GetItemRect(index, &knopf);
        ClientToScreen(&knopf);
        dlg.m_Position = CPoint(knopf.left, knopf.bottom);
    }
    const int aktuell = context->GetNadel();
    dlg.m_nSelected = aktuell;
    view->GetNadelFarben(dlg.m_Farben, 0, CNadelAuswahlDlg::kNadeln + 1);
    if (dlg.DoModal() == IDOK && dlg.m_nSelected != aktuell) {
        Execute(view, new NadelwechselCommand(dlg.m_nSelected));
    }
}

void CProgParaBar::OnUpdateNadel(CCmdUI* pCmdUI) {
    CEdit_View* view = nullptr;
    CEingabeKontext* context = FunktionsKontext(&view);
    if (context == nullptr) {
        pCmdUI->Enable(FALSE);
        return;
    }
    const bool frei = !context->IsLaserBetrieb() && !ProgGesperrt(*context);
    pCmdUI->Enable(frei ? TRUE : FALSE);
    if (pCmdUI->m_nID == 32916) {
        pCmdUI->SetCheck(ProgFrage(*context, kProgCodeNadelwechsel).da ? 1 : 0);
        return;
    }
    ZeigeWert(32901, double(context->GetNadel()));
}

// ---- the sequin devices --------------------------------------------------------------------

void CProgParaBar::OnPaillette(UINT nID) {
    const ProgPailletteDef* def = ProgFindePaillette(nID);
    CEdit_View* view = nullptr;
    CEingabeKontext* context = FunktionsKontext(&view);
    if (def == nullptr || context == nullptr || ProgGesperrt(*context) || !ProgIstManuell(*context) ||
        context->GetMaschinenFunktion(kProgCodeBohren) != 0) {
        return;
    }
    // Only the first device's first size exists in a design with an initial state.
    if (nID != 32905 && !ProgZustandPasst(ProgZustand::Ohne, *view, *context, m_nLayoutArt)) {
        return;
    }
    Execute(view, new PailletteCommand((def->geraet - 1) * 16 + def->groesse * 4));
}

void CProgParaBar::OnUpdatePaillette(CCmdUI* pCmdUI) {
    CEdit_View* view = nullptr;
    CEingabeKontext* context = FunktionsKontext(&view);
    UpdatePaillettenKnopf(pCmdUI, view, context);
}

void CProgParaBar::UpdatePaillettenKnopf(CCmdUI* pCmdUI, CEdit_View* view, CEingabeKontext* context) {
    const ProgPailletteDef* def = ProgFindePaillette(pCmdUI->m_nID);
    const bool mitZustand = view != nullptr && view->GetEditDoc() != nullptr && !view->GetEditDoc()->IsOhneAnfangszustand();
    if (def == nullptr || context == nullptr || !ProgIstManuell(*context) ||
        context->GetMaschinenFunktion(kProgCodeBohren) != 0 || (mitZustand && def->id != 32905)) {
        pCmdUI->Enable(FALSE);
        pCmdUI->SetCheck(0);
        return;
    }
    const ProgFunktion f = ProgFrage(*context, kProgCodePaillette);
    const ProgPaillettenWert w(f.wert);
    const bool gleichesGeraet = w.geraet == def->geraet - 1;
    const bool gleicheGroesse = w.groesse == def->groesse;
    // Without a block nothing locks; a block locks unless plain and outside a calculated element.
    const bool erlaubt = context->GetBlock() == nullptr || (!ProgGesperrt(*context) && !ProgImBerechneten(*context));
    if (mitZustand) {
        if (!f.da || !gleichesGeraet || w.bit1) {
            SetButtonImage(def->id, kProgPailletteZustandBild);
            pCmdUI->SetCheck(0);
            pCmdUI->Enable(erlaubt ? TRUE : FALSE);
            return;
        }
        SetButtonImage(def->id, kProgPailletteZustandBild + (w.modus ? 1 : 0));
        pCmdUI->SetCheck(gleicheGroesse ? 1 : 0);
        pCmdUI->Enable(ProgStandardFrei(*context) ? TRUE : FALSE);
        return;
    }
    const bool mehrfach = def->geraet == 1 ? view->IsPaillettenTwin1() != FALSE : view->IsPaillettenTwin2() != FALSE;
    const int inaktiv = mehrfach ? def->bildMehrfach : def->bildEinfach;
    if (def->groesse > 1 && !mehrfach) {
        SetButtonImage(def->id, inaktiv);
        pCmdUI->SetCheck(0);
        pCmdUI->Enable(FALSE);
        return;
    }
    // Sequins of another device or size are on: this one can only take over
    // its own device.
    if (w.modus && !(gleichesGeraet && gleicheGroesse) && (!gleichesGeraet || !f.da || w.bit1)) {
        SetButtonImage(def->id, inaktiv);
        pCmdUI->SetCheck(0);
        pCmdUI->Enable(gleichesGeraet && erlaubt ? TRUE : FALSE);
        return;
    }
    SetButtonImage(def->id, gleichesGeraet && gleicheGroesse && w.modus ? inaktiv + 1 : inaktiv);
    pCmdUI->SetCheck(f.da && gleichesGeraet && gleicheGroesse ? 1 : 0);
    pCmdUI->Enable(ProgStandardFrei(*context) ? TRUE : FALSE);
}
