// The design view's element input commands: the end and start point of
// the calculation, block boundaries, double stitches, deleting an
// element's reference data, inserting a macro, the automatic interlock
// lines and the needle status pane. The contour commands are in
// EditViewKonturwahl.cpp. Each acts on the input context's element and
// is offered under the same test it makes.

#include <cmath>

#include "views/edit/EditView.h"

#include "document/EditDoc.h"
#include "model/DataObject.h"
#include "model/EingabeKontext.h"
#include "model/ObjektTyp.h"
#include "model/ProgrammHilfen.h"
#include "model/StichDaten.h"
#include "model/StichObject.h"
#include "model/WerkzeugZustand.h"
#include "model/blocks/Baustein.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/blocks/liste/BausteinList.h"
#include "model/outline/OutlineObject.h"
#include "platform/core/Profile.h"
#include "platform/ui/app/CmdUI.h"
#include "views/undo/punch/BlockgrenzeCommand.h"
#include "views/undo/punch/FuellStrukturCommand.h"
#include "views/undo/punch/MakroEinfuegenCommand.h"
#include "views/undo/punch/PunchLoeschenCommand.h"
#include "views/undo/punch/PunktEinfuegenCommand.h"
#include "views/undo/stichdaten/DialogCommands.h"

namespace {

constexpr const char* kEingabeEinstellungen = "Einstellungen";
constexpr const char* kEingabeVerzahnung = "Verzahnung";
// The macro's sizes are kept in tenths of a percent.
constexpr int kMakroGroesseVorgabe = 1000;
// The interlock widths of the profile, hundredths of a millimetre.
constexpr int kVerzahnungGesamtVorgabe = 500;
constexpr int kVerzahnungUnverzahntVorgabe = 100;
constexpr UINT kTextNadelEin = 2104;
constexpr UINT kTextNadelAus = 2105;

CDataObject* EingabeElement(CEingabeKontext* kontext) {
    return kontext == nullptr || kontext->GetBlock() == nullptr ? nullptr
                                                                : kontext->GetCurrentObject();
}

int EingabeTyp(CEingabeKontext* kontext) {
    CDataObject* objekt = EingabeElement(kontext);
    return objekt == nullptr ? -1 : objekt->GetTyp();
}

// A running line, complex fill or satin: the objects with a calculation
// start and end.
bool HatBerechnungspunkte(int typ) {
    return typ == kObjektRunning || typ == kObjektOutline || typ == kObjektSegment;
}

// The complex fill the interlock automatic may work on: no stitch-direction
// curve lists and no cut lines.
COutlineObject* VerzahnbareFuellung(CEingabeKontext* kontext) {
    auto* fill = dynamic_cast<COutlineObject*>(EingabeElement(kontext));
    return fill == nullptr || fill->HasLagenListenOrSchnitte() ? nullptr : fill;
}

}  // namespace

// ---- end and start point of the calculation

void CEdit_View::OnEndpunkt() {
    SetBearbeitungsart(kArtKeine);
    if (IsKoordinatenModus(false) && HatBerechnungspunkte(EingabeTyp(GetEingabeKontext()))) {
        g_nAktion = kAktionBerechnungsEnde;
        RefreshGummiband();
    }
}

void CEdit_View::OnUpdateEndpunkt(CCmdUI* pCmdUI) {
    pCmdUI->Enable(IsKoordinatenModus(false) && HatBerechnungspunkte(EingabeTyp(GetEingabeKontext())));
    pCmdUI->SetCheck(g_nAktion == kAktionBerechnungsEnde ? 1 : 0);
}

void CEdit_View::OnStartpunkt() {
    SetBearbeitungsart(kArtKeine);
    if (IsKoordinatenModus(false) && HatBerechnungspunkte(EingabeTyp(GetEingabeKontext()))) {
        g_nAktion = kAktionBerechnungsStart;
        RefreshGummiband();
    }
}

void CEdit_View::OnUpdateStartpunkt(CCmdUI* pCmdUI) {
    pCmdUI->Enable(IsKoordinatenModus(false) && HatBerechnungspunkte(EingabeTyp(GetEingabeKontext())));
    pCmdUI->SetCheck(g_nAktion == kAktionBerechnungsStart ? 1 : 0);
}

// ---- block boundary (32812)

namespace {

// The element is the first object of its block and its first point is
// current: a boundary lies before it.
bool IsAnBlockgrenze(CEingabeKontext* kontext) {
    CDatenBaustein* block = kontext->GetBlock();
    CDataObject* objekt = kontext->GetCurrentObject();
    CDataList* liste = block == nullptr ? nullptr : block->GetDataList();
    return objekt != nullptr && liste != nullptr && !liste->IsEmpty() && liste->GetHead() == objekt &&
           kontext->m_EditAuswahl.m_PunktIndex == 0;
}

bool IsErsterDerFolge(CEdit_View* view, const CBaustein* block) {
    const CBausteinList* folge = view->GetStickreihenfolge();
    return folge == nullptr || folge->IsEmpty() || folge->GetHead() == block;
}

}  // namespace

void CEdit_View::OnBlockgrenze() {
    SetBearbeitungsart(kArtKeine);
    CEingabeKontext* kontext = GetEingabeKontext();
    if ((!IsStichModus(false) && !IsKoordinatenModus(false)) || EingabeElement(kontext) == nullptr) {
        return;
    }
    if (IsAnBlockgrenze(kontext)) {
        // The design's first block has nothing before it to join.
        CDatenBaustein* block = kontext->GetBlock();
        if (!IsErsterDerFolge(this, block) && block->GetTyp() == 0) {
            ExecuteCommand(new BlockgrenzeEntfernenCommand());
        }
        return;
    }
    ExecuteCommand(new BlockgrenzeCommand());
}

void CEdit_View::OnUpdateBlockgrenze(CCmdUI* pCmdUI) {
    CEingabeKontext* kontext = GetEingabeKontext();
    const bool modus = IsStichModus(false) || IsKoordinatenModus(false);
    if (!modus || kontext == nullptr) {
        pCmdUI->Enable(FALSE);
        pCmdUI->SetCheck(0);
        return;
    }
    if (EingabeElement(kontext) == nullptr) {
        // A pending selection of a second block shows as a boundary.
        const bool ausstehend = kontext->GetNeighbourBlockId() != 0;
        pCmdUI->Enable(FALSE);
        pCmdUI->SetCheck(ausstehend ? 1 : 0);
        return;
    }
    if (IsAnBlockgrenze(kontext)) {
        pCmdUI->Enable(TRUE);
        pCmdUI->SetCheck(IsErsterDerFolge(this, kontext->GetBlock()) ? 0 : 1);
        return;
    }
    pCmdUI->SetCheck(0);
    pCmdUI->Enable(kontext->GetEingabeArtFeld() == kEingabeManuell &&
                   (EingabeTyp(kontext) < kObjektRunning || kontext->m_EditAuswahl.m_PunktIndex < 1));
}

// ---- the popup parameter dialog (32934)

void CEdit_View::OnParaPopupSchliessen() {
    m_nParaPopup = -1;
    if (GetRahmenMelder().popupSchliessen != nullptr) {
        GetRahmenMelder().popupSchliessen();
    }
}

// ---- double stitch (33025) and deleting the object's reference data (33140)

namespace {

bool IsDoppelstichMoeglich(CEdit_View* view) {
    CEingabeKontext* kontext = view->GetEingabeKontext();
    const bool stichdaten = view->IsStichModus(false) != FALSE;
    if (!stichdaten && !view->IsKoordinatenModus(false)) {
        return false;
    }
    auto* objekt = dynamic_cast<CStichObject*>(EingabeElement(kontext));
    if (objekt == nullptr) {
        return false;
    }
    const int typ = objekt->GetTyp();
    // Calculated objects keep their stitches only in stitch-data mode.
    if (typ < kObjektStich || (typ >= kObjektRunning && !stichdaten)) {
        return false;
    }
    const int index = kontext->m_EditAuswahl.m_PunktIndex;
    return index >= 2 && index <= objekt->GetStichAnzahl() - 2;
}

}  // namespace

void CEdit_View::OnDoppelstich() {
    SetBearbeitungsart(kArtKeine);
    if (IsDoppelstichMoeglich(this)) {
        ExecuteCommand(new DoppelstichCommand());
    }
}

void CEdit_View::OnUpdateDoppelstich(CCmdUI* pCmdUI) {
    pCmdUI->Enable(IsDoppelstichMoeglich(this));
}

// The special tool mode stays: deleting reference data ends no measurement.
void CEdit_View::OnObjektLoeschen() {
    if (IsKoordinatenModus(false) && EingabeTyp(GetEingabeKontext()) >= kObjektRunning) {
        ExecuteCommand(new ObjektLoeschenCommand());
    }
}

void CEdit_View::OnUpdateObjektLoeschen(CCmdUI* pCmdUI) {
    pCmdUI->Enable(IsKoordinatenModus(false) && EingabeTyp(GetEingabeKontext()) >= kObjektRunning);
}

// ---- macro insertion (33147)

namespace {

bool IsMakroEinfuegbar(CEdit_View* view) {
    CEingabeKontext* kontext = view->GetEingabeKontext();
    if ((!view->IsStichModus(false) && !view->IsKoordinatenModus(false)) || kontext == nullptr ||
        kontext->GetEingabeArtFeld() != kEingabeManuell) {
        return false;
    }
    // Letters, space letters and frames take no stitches of their own.
    const CDatenBaustein* block = kontext->GetBlock();
    const int typ = block == nullptr ? 0 : block->GetTyp();
    return typ != 3 && typ != 5 && typ != 6;
}

}  // namespace

void CEdit_View::OnMakroEinfuegen() {
    SetBearbeitungsart(kArtKeine);
    StichdatenDialoge* dialoge = GetStichdatenDialoge();
    if (!IsMakroEinfuegbar(this) || dialoge == nullptr) {
        return;
    }
    CString name = GetProfileString(kEingabeEinstellungen, "ManuellMakroName", "").c_str();
    double breite = GetProfileInt(kEingabeEinstellungen, "ManuellMakroBreite", kMakroGroesseVorgabe) / 10.0;
    double hoehe = GetProfileInt(kEingabeEinstellungen, "ManuellMakroHoehe", kMakroGroesseVorgabe) / 10.0;
    if (!dialoge->MakroAuswahl(this, name, breite, hoehe) || name.IsEmpty()) {
        return;
    }
    WriteProfileString(kEingabeEinstellungen, "ManuellMakroName", name);
    WriteProfileInt(kEingabeEinstellungen, "ManuellMakroBreite", int(std::lround(breite * 10.0)));
    WriteProfileInt(kEingabeEinstellungen, "ManuellMakroHoehe", int(std::lround(hoehe * 10.0)));
    ExecuteCommand(new MakroEinfuegenCommand(name, breite, hoehe));
}

void CEdit_View::OnUpdateMakroEinfuegen(CCmdUI* pCmdUI) {
    pCmdUI->Enable(IsMakroEinfuegbar(this));
}

// ---- automatic interlock lines (33363)

void CEdit_View::OnVerzahnungBerechnen() {
    SetBearbeitungsart(kArtKeine);
    COutlineObject* fill = IsKoordinatenModus(false) ? VerzahnbareFuellung(GetEingabeKontext()) : nullptr;
    StichdatenDialoge* dialoge = GetStichdatenDialoge();
    if (fill == nullptr || dialoge == nullptr ||
        (fill->GetVerzahnungslinienAnzahl() == 0 && !fill->IsVerzahnungsAutomatik())) {
        return;
    }
    const BOOL automatik = fill->IsVerzahnungsAutomatik() ? TRUE : FALSE;
    double gesamt = 0.0;
    double unverzahnt = 0.0;
    double a = 0.0;
    double b = 0.0;
    if (automatik && fill->GetVerzahnungsAutomatikWerte(&a, &b)) {
        // a and b in 0.1 mm: a is the interlocked width on each side.
        gesamt = (2.0 * a + b) / 10.0;
        unverzahnt = b / 10.0;
    } else {
        gesamt = GetProfileInt(kEingabeVerzahnung, "FVLinienAutoCalcGesamt", kVerzahnungGesamtVorgabe) / 100.0;
        unverzahnt =
            GetProfileInt(kEingabeVerzahnung, "FVLinienAutoCalcUnverzahn", kVerzahnungUnverzahntVorgabe) /
            100.0;
    }
    switch (dialoge->VerzahnungAutomatik(this, gesamt, unverzahnt, automatik)) {
    case StichdatenDialoge::kVerzahnungBerechnen:
        WriteProfileInt(kEingabeVerzahnung, "FVLinienAutoCalcGesamt", int(std::lround(gesamt * 100.0)));
        WriteProfileInt(kEingabeVerzahnung, "FVLinienAutoCalcUnverzahn",
                        int(std::lround(unverzahnt * 100.0)));
        ExecuteCommand(new VerzahnungBerechnenCommand((gesamt - unverzahnt) * 5.0, unverzahnt * 10.0));
        break;
    case StichdatenDialoge::kVerzahnungEntfernen:
        if (automatik) {
            ExecuteCommand(new VerzahnungAutomatikCommand(TRUE));
        }
        break;
    case StichdatenDialoge::kVerzahnungBearbeiten:
        if (automatik) {
            ExecuteCommand(new VerzahnungAutomatikCommand(FALSE));
        }
        break;
    default:
        break;
    }
}

void CEdit_View::OnUpdateVerzahnungBerechnen(CCmdUI* pCmdUI) {
    COutlineObject* fill = IsKoordinatenModus(false) ? VerzahnbareFuellung(GetEingabeKontext()) : nullptr;
    pCmdUI->Enable(fill != nullptr &&
                   (fill->GetVerzahnungslinienAnzahl() > 0 || fill->IsVerzahnungsAutomatik()));
    pCmdUI->SetCheck(fill != nullptr && fill->IsVerzahnungsAutomatik() ? 1 : 0);
}

// ---- the needle status pane

void CEdit_View::OnUpdateNadelstatus(CCmdUI* pCmdUI) {
    CEingabeKontext* kontext = GetEingabeKontext();
    if ((!IsStichModus(false) && !IsKoordinatenModus(false)) || kontext == nullptr) {
        pCmdUI->Enable(FALSE);
        return;
    }
    pCmdUI->Enable(TRUE);
    const bool ein = kontext->GetMaschinenFunktion(kFunktionNadelstatus) != 0;
    pCmdUI->SetText(LoadResString(ein ? kTextNadelEin : kTextNadelAus));
}
