// The design view's block-mode commands on stitch data: stitching
// backwards, the conversions to stitches and to coordinates, the
// coordinate processor, optimising, joining everything, the needle and
// stop assignment, the standard colours, the frame import, and the
// commands behind a dialog: automatic blocks, satin correction, cleaning,
// distance adjustment, stitch division, recalculation with new parameters,
// cleaning coordinates and the laser automatic. The handlers decide whether and on
// what a command acts; the dialogs come through the program's
// registration (StichdatenDialoge); the change is made by its undoable
// command.

#include "views/edit/EditView.h"

#include "common/ProgramFolders.h"
#include "document/EditDoc.h"
#include "model/DataObject.h"
#include "model/EingabeKontext.h"
#include "model/ObjektTyp.h"
#include "model/ProgrammHilfen.h"
#include "model/blocks/Baustein.h"
#include "model/blocks/liste/BausteinList.h"
#include "model/blocks/rahmen/RahmenBaustein.h"
#include "parameters/ParaSatz.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/app/CmdUI.h"
#include "views/undo/CommandName.h"
#include "views/undo/punch/PunchNeuberechnenCommand.h"
#include "views/undo/stichdaten/AutoBlockCommand.h"
#include "views/undo/stichdaten/DialogCommands.h"
#include "views/undo/stichdaten/StichdatenBlockCommands.h"
#include "views/undo/stichdaten/StichdatenCommandName.h"
#include "views/undo/stichdaten/StichdatenKontextCommands.h"

namespace {

// The distance adjustment's percentages as the dialog first shows them.
constexpr int32_t kDistanzVorgabe = 100;

bool IsLeer(const CBausteinList* liste) {
    return liste == nullptr || liste->IsEmpty();
}

// Whether a block of the list holds outline-based stitch objects (kinds
// 10 and above), whose stitches come from their own calculation.
bool HatStichobjekte(const CBausteinList* liste) {
    if (liste == nullptr) {
        return false;
    }
    for (POSITION pos = liste->GetHeadPosition(); pos != nullptr;) {
        if (liste->GetNextBaustein(pos)->HasStitchObjects()) {
            return true;
        }
    }
    return false;
}

// Only plain blocks, at least one of them with stitch objects.
bool NurKoordinatenBloecke(const CBausteinList* liste) {
    if (IsLeer(liste)) {
        return false;
    }
    for (POSITION pos = liste->GetHeadPosition(); pos != nullptr;) {
        if (liste->GetNextBaustein(pos)->GetTyp() != 0) {
            return false;
        }
    }
    return HatStichobjekte(liste);
}

// A text, letter, frame or group that becomes plain coordinates.
bool HatWandelbareBloecke(const CBausteinList* liste) {
    if (liste == nullptr) {
        return false;
    }
    for (POSITION pos = liste->GetHeadPosition(); pos != nullptr;) {
        const CBaustein* block = liste->GetNextBaustein(pos);
        if (block->GetTyp() != 0 && !block->TestLetterBit5()) {
            return true;
        }
    }
    return false;
}

}  // namespace

// ---- the tests shared by handler and update

namespace {

struct Pruefung {
    CEdit_View* view;
    CBausteinList* markiert;
    CBausteinList* folge;

    explicit Pruefung(CEdit_View* v)
        : view(v), markiert(v->GetMarkierteBausteine()), folge(v->GetStickreihenfolge()) {}
    bool Bausteinebene() const {
        return view->IsBausteinModus(false) && view->GetEditLevel() == kEbeneBausteine;
    }
    // The marked blocks, or the stitch order when none are marked.
    CBausteinList* Ziel() const { return IsLeer(markiert) ? folge : markiert; }
    bool Rueckwaerts() const {
        return Bausteinebene() && !IsLeer(markiert) && !HatStichobjekte(markiert);
    }
    bool KoordinatenInStiche() const { return Bausteinebene() && NurKoordinatenBloecke(markiert); }
    bool TextInKoordinaten() const {
        return Bausteinebene() && !IsLeer(markiert) && HatWandelbareBloecke(markiert);
    }
    bool Koordinatenprozessor() const {
        return view->IsBausteinModus(false) && !IsLeer(Ziel()) && !HatStichobjekte(Ziel());
    }
    bool Optimieren() const {
        return view->IsBausteinModus(false) && !IsLeer(folge) && view->IsOhneAnfangszustand();
    }
    bool AllesVerbinden() const { return folge != nullptr && folge->GetCount() >= 2; }
    bool NadelStop() const { return !IsLeer(folge) && view->IsOhneAnfangszustand(); }
    bool RahmenImport() const { return Bausteinebene() && !GetPfad(kPfadRahmen).IsEmpty(); }
    bool AutoBlock() const { return !IsLeer(folge); }
    bool Plattstichkorrektur() const { return Bausteinebene() && !IsLeer(folge); }
    bool Saeubern() const { return Plattstichkorrektur(); }
    // The marked blocks, or every design block when none are marked.
    CBausteinList* ZielBausteine() const {
        return IsLeer(markiert) ? &view->GetEditDoc()->GetBausteine() : markiert;
    }
    bool DistanzAnpassung() const {
        return view->IsBausteinModus(false) && !IsLeer(ZielBausteine()) &&
               !HatStichobjekte(ZielBausteine());
    }
    bool Neukalkulation() const { return view->IsBausteinModus(false) && !IsLeer(folge); }
    bool Stichteilung() const { return Neukalkulation(); }
    bool BlockKoordinatenSaeubern() const {
        return view->IsBausteinModus(false) && HatStichobjekte(markiert);
    }
    // In reference-point mode: the current element is an outline-based
    // stitch object.
    bool ElementSaeubern() const {
        if (!view->IsKoordinatenModus(false)) {
            return false;
        }
        const CEingabeKontext* kontext = view->GetEingabeKontext();
        const CDataObject* objekt = kontext == nullptr ? nullptr : kontext->GetCurrentObject();
        return objekt != nullptr && objekt->GetTyp() >= kObjektRunning;
    }
    bool KoordinatenSaeubern() const { return BlockKoordinatenSaeubern() || ElementSaeubern(); }
    bool Laserautomatik() const { return view->IsBausteinModus(false); }
    // A marked block holds a satin entered as centre line.
    bool MittellinieInPaare() const {
        return view->IsBausteinModus(false) && markiert != nullptr && markiert->HasMittelLinienMarke();
    }
};

}  // namespace

void CEdit_View::OnRueckwaertsSticken() {
    SetBearbeitungsart(kArtKeine);
    if (Pruefung(this).Rueckwaerts()) {
        ExecuteCommand(new RueckwaertsStickenCommand());
    }
}

void CEdit_View::OnUpdateRueckwaertsSticken(CCmdUI* pCmdUI) {
    pCmdUI->Enable(Pruefung(this).Rueckwaerts());
}

void CEdit_View::OnKoordinatenInStiche() {
    SetBearbeitungsart(kArtKeine);
    if (Pruefung(this).KoordinatenInStiche()) {
        ExecuteCommand(new KoordinatenInSticheCommand());
    }
}

void CEdit_View::OnUpdateKoordinatenInStiche(CCmdUI* pCmdUI) {
    pCmdUI->Enable(Pruefung(this).KoordinatenInStiche());
}

void CEdit_View::OnTextInKoordinaten() {
    SetBearbeitungsart(kArtKeine);
    if (Pruefung(this).TextInKoordinaten()) {
        ExecuteCommand(new TextInKoordinatenCommand());
    }
}

void CEdit_View::OnUpdateTextInKoordinaten(CCmdUI* pCmdUI) {
    pCmdUI->Enable(Pruefung(this).TextInKoordinaten());
}

void CEdit_View::OnKoordinatenprozessor() {
    SetBearbeitungsart(kArtKeine);
    if (!Pruefung(this).Koordinatenprozessor()) {
        return;
    }
    ExecuteCommand(new KoordinatenprozessorCommand());
    // The blocks it worked on, as they stand now: a block whose stitches
    // could not be made is reported, and its error cleared.
    CBausteinList* liste = Pruefung(this).Ziel();
    if (liste != nullptr && liste->CountCalcErrors() > 0) {
        AfxMessageBox(LoadResString(kTextFehlerBerechnung), MB_OK | MB_ICONEXCLAMATION);
        liste->ClearCalcErrors();
    }
}

void CEdit_View::OnUpdateKoordinatenprozessor(CCmdUI* pCmdUI) {
    pCmdUI->Enable(Pruefung(this).Koordinatenprozessor());
}

void CEdit_View::OnOptimieren() {
    SetBearbeitungsart(kArtKeine);
    if (Pruefung(this).Optimieren()) {
        ExecuteCommand(new OptimierenCommand());
    }
}

void CEdit_View::OnUpdateOptimieren(CCmdUI* pCmdUI) {
    pCmdUI->Enable(Pruefung(this).Optimieren());
}

void CEdit_View::OnAllesVerbinden() {
    SetBearbeitungsart(kArtKeine);
    if (Pruefung(this).AllesVerbinden() &&
        AfxMessageBox(LoadResString(kFrageAllesVerbinden), MB_YESNO | MB_ICONQUESTION) == IDYES) {
        ExecuteCommand(new AllesVerbindenCommand());
    }
}

void CEdit_View::OnUpdateAllesVerbinden(CCmdUI* pCmdUI) {
    pCmdUI->Enable(Pruefung(this).AllesVerbinden());
}

void CEdit_View::OnNadelStopZuordnen() {
    SetBearbeitungsart(kArtKeine);
    if (Pruefung(this).NadelStop()) {
        // The list shows the stitch numbers of calculated stitches.
        BerechneStickreihenfolge(kBerechneNurBuchstaben);
        ExecuteCommand(new NadelStopZuordnenCommand());
    }
}

void CEdit_View::OnStandardfarbenUebernehmen() {
    SetBearbeitungsart(kArtKeine);
    if (Pruefung(this).NadelStop()) {
        BerechneStickreihenfolge(kBerechneNurBuchstaben);
        ExecuteCommand(new StandardfarbenCommand());
    }
}

void CEdit_View::OnUpdateNadelStopZuordnen(CCmdUI* pCmdUI) {
    pCmdUI->Enable(Pruefung(this).NadelStop());
}

// In block mode the marked blocks; while reference points are edited the
// current satin, as the object-type conversion of the same command.
void CEdit_View::OnMittellinieInPaare() {
    if (!IsBausteinModus(false)) {
        OnUmwandlung(kCmdMittellinieInPaare);
        return;
    }
    SetBearbeitungsart(kArtKeine);
    if (Pruefung(this).MittellinieInPaare()) {
        ExecuteCommand(new MittellinieInPaareCommand());
    }
}

void CEdit_View::OnUpdateMittellinieInPaare(CCmdUI* pCmdUI) {
    if (!IsBausteinModus(false)) {
        pCmdUI->Enable(IsUmwandlungAngeboten(kCmdMittellinieInPaare, true));
        return;
    }
    pCmdUI->Enable(Pruefung(this).MittellinieInPaare());
}

void CEdit_View::OnRahmenImportieren() {
    SetBearbeitungsart(kArtKeine);
    const Pruefung pruefung(this);
    if (!pruefung.RahmenImport()) {
        return;
    }
    // One marked frame is changed; otherwise a new frame is inserted.
    CBausteinList* markiert = pruefung.markiert;
    if (markiert != nullptr && markiert->GetCount() == 1) {
        if (auto* rahmen = dynamic_cast<CRahmenBaustein*>(markiert->GetHead())) {
            ExecuteCommand(new RahmenAendernCommand(rahmen->GetId()));
            return;
        }
    }
    ExecuteCommand(new RahmenEinfuegenCommand());
}

void CEdit_View::OnUpdateRahmenImportieren(CCmdUI* pCmdUI) {
    pCmdUI->Enable(Pruefung(this).RahmenImport());
}

// ---- the commands behind a dialog: nothing happens when it is cancelled
// or no dialog is registered

void CEdit_View::OnAutoBlock() {
    SetBearbeitungsart(kArtKeine);
    StichdatenDialoge* dialoge = GetStichdatenDialoge();
    if (!Pruefung(this).AutoBlock() || dialoge == nullptr) {
        return;
    }
    // The machine type decides which machine functions the dialog offers.
    SuchKriterien kriterien;
    if (IsOhneAnfangszustand()) {
        const int betriebsart = GetEditDoc()->GetBetriebsart();
        kriterien.maschinentyp[0] = 0;
        kriterien.maschinentyp[1] = betriebsart >= 1 ? 1 : 0;
        kriterien.maschinentyp[2] = betriebsart == 2 ? 1 : 0;
    } else {
        kriterien.maschinentyp[0] = 1;
    }
    if (dialoge->Blockgrenze(this, kriterien)) {
        ExecuteCommand(new AutoBlockCommand(kriterien));
    }
}

void CEdit_View::OnUpdateAutoBlock(CCmdUI* pCmdUI) {
    pCmdUI->Enable(Pruefung(this).AutoBlock());
}

void CEdit_View::OnPlattstichkorrektur() {
    SetBearbeitungsart(kArtKeine);
    const Pruefung pruefung(this);
    StichdatenDialoge* dialoge = GetStichdatenDialoge();
    if (!pruefung.Plattstichkorrektur() || dialoge == nullptr) {
        return;
    }
    int modus = 0;
    int winkel = 0;
    int seite1 = 0;
    int seite2 = 0;
    if (dialoge->Plattstichkorrektur(this, pruefung.Ziel(), modus, winkel, seite1, seite2)) {
        ExecuteCommand(new PlattstichkorrekturCommand(modus, winkel, seite1, seite2));
    }
}

void CEdit_View::OnUpdatePlattstichkorrektur(CCmdUI* pCmdUI) {
    pCmdUI->Enable(Pruefung(this).Plattstichkorrektur());
}

void CEdit_View::OnSaeubern() {
    SetBearbeitungsart(kArtKeine);
    StichdatenDialoge* dialoge = GetStichdatenDialoge();
    if (!Pruefung(this).Saeubern() || IsLeer(&GetEditDoc()->GetBausteine()) || dialoge == nullptr) {
        return;
    }
    short von = 0;
    short bis = 0;
    if (dialoge->Saeubern(this, von, bis)) {
        ExecuteCommand(new SaeubernCommand(von, bis));
    }
}

void CEdit_View::OnUpdateSaeubern(CCmdUI* pCmdUI) {
    pCmdUI->Enable(Pruefung(this).Saeubern());
}

void CEdit_View::OnDistanzAnpassung() {
    SetBearbeitungsart(kArtKeine);
    StichdatenDialoge* dialoge = GetStichdatenDialoge();
    if (!Pruefung(this).DistanzAnpassung() || dialoge == nullptr) {
        return;
    }
    // The dialog's defaults: every percentage 100, no rhythm.
    int32_t werte[5] = {};
    for (int platz : {StichdatenDialoge::kPlattstichDistanz, StichdatenDialoge::kSteppstichDistanz,
                      StichdatenDialoge::kSteppstichLaenge, StichdatenDialoge::kStepplinieLaenge}) {
        werte[platz] = kDistanzVorgabe;
    }
    werte[StichdatenDialoge::kRhythmus] = 0;
    if (dialoge->DistanzAnpassung(this, werte)) {
        ExecuteCommand(new DistanzAnpassungCommand(werte));
    }
}

void CEdit_View::OnUpdateDistanzAnpassung(CCmdUI* pCmdUI) {
    pCmdUI->Enable(Pruefung(this).Koordinatenprozessor());
}

void CEdit_View::OnStichteilung() {
    SetBearbeitungsart(kArtKeine);
    StichdatenDialoge* dialoge = GetStichdatenDialoge();
    if (!Pruefung(this).Stichteilung() || dialoge == nullptr) {
        return;
    }
    int art = 0;
    int laenge = 0;
    int minimum = 0;
    if (dialoge->Stichteilung(this, art, laenge, minimum)) {
        ExecuteCommand(new StichteilungCommand(art, laenge, minimum));
    }
}

void CEdit_View::OnUpdateStichteilung(CCmdUI* pCmdUI) {
    pCmdUI->Enable(Pruefung(this).Stichteilung());
}

void CEdit_View::OnNeukalkulation() {
    SetBearbeitungsart(kArtKeine);
    StichdatenDialoge* dialoge = GetStichdatenDialoge();
    if (!Pruefung(this).Neukalkulation() || dialoge == nullptr) {
        return;
    }
    CParaSatz parameter;
    if (dialoge->Neukalkulation(this, parameter)) {
        ExecuteCommand(new NeukalkulationCommand(parameter));
    }
}

void CEdit_View::OnUpdateNeukalkulation(CCmdUI* pCmdUI) {
    pCmdUI->Enable(Pruefung(this).Neukalkulation());
}

// The special tool mode stays on: the cleaning also serves the
// reference-point mode's current element.
void CEdit_View::OnKoordinatenSaeubern() {
    const Pruefung pruefung(this);
    StichdatenDialoge* dialoge = GetStichdatenDialoge();
    if (!pruefung.KoordinatenSaeubern() || dialoge == nullptr) {
        return;
    }
    short mindestabstand = 0;
    short stichdistanz = 0;
    const WORD optionen = dialoge->KoordinatenSaeubern(this, mindestabstand, stichdistanz);
    if (optionen == 0) {
        return;
    }
    if (pruefung.BlockKoordinatenSaeubern()) {
        ExecuteCommand(new BlockKoordinatenSaeubernCommand(int16_t(optionen), mindestabstand, stichdistanz));
    } else {
        ExecuteCommand(new KoordinatenSaeubernCommand(optionen, uint16_t(mindestabstand),
                                                      uint16_t(stichdistanz)));
    }
}

void CEdit_View::OnUpdateKoordinatenSaeubern(CCmdUI* pCmdUI) {
    pCmdUI->Enable(Pruefung(this).KoordinatenSaeubern());
}

void CEdit_View::OnLaserautomatik() {
    SetBearbeitungsart(kArtKeine);
    StichdatenDialoge* dialoge = GetStichdatenDialoge();
    if (!Pruefung(this).Laserautomatik() || dialoge == nullptr) {
        return;
    }
    int laenge = 0;
    if (dialoge->Laserautomatik(this, laenge)) {
        ExecuteCommand(new LaserautomatikCommand(laenge));
    }
}

void CEdit_View::OnUpdateLaserautomatik(CCmdUI* pCmdUI) {
    pCmdUI->Enable(Pruefung(this).Laserautomatik());
}

void CEdit_View::OnUpdateFunktionenErsetzen(CCmdUI* pCmdUI) {
    pCmdUI->Enable(FALSE);
}
