// The design view's editing and saving commands: recalculating by mode,
// the null and the halving stitch of manual input, saving the element's
// parameters as a stitch type, a macro, a text template or a letter, the
// sequin settings, recalculating the transitions, and the two settings
// dialogs of the basic settings. Each acts only in the mode its update
// offers it in; a change of the design goes through an undoable command.

#include "views/edit/EditViewBearbeitung.h"

#include <algorithm>
#include <cmath>

#include "document/EditDoc.h"
#include "geometry/SFloatVectArray.h"
#include "geometry/Transform2D.h"
#include "model/DarstellungsKontext.h"
#include "model/DataObject.h"
#include "model/EingabeKontext.h"
#include "model/ProgrammHilfen.h"
#include "model/WerkzeugZustand.h"
#include "model/blocks/Baustein.h"
#include "model/blocks/buchstabe/Buchstabe.h"
#include "model/blocks/buchstabe/Schrift.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/blocks/liste/BausteinList.h"
#include "model/blocks/text/TextController.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/CmdTarget.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/app/CmdUI.h"
#include "views/edit/EditView.h"
#include "views/undo/PaillettenGroesseCommand.h"
#include "views/undo/punch/PunchNeuberechnenCommand.h"
#include "views/undo/punch/PunktEinfuegenCommand.h"
#include "views/undo/stichdaten/StichdatenBlockCommands.h"
#include "views/undo/stichdaten/StichdatenKontextCommands.h"

namespace {

// The one table of dialog callbacks that the handlers below share. Its pointers are null until the
// program registers its dialogs, so a handler tests the entry it needs before calling through it.
EditBearbeitungsDialoge g_BearbeitungsDialoge;

// The stitch tool's state with an element current (its point may be
// dragged): where the tool stands after a stitch was input.
constexpr int kBearbeitungAktionElement = 2;
// The macro's end lies at this distance from its start after normalising.
constexpr double kBearbeitungMakroLaenge = 100.0;
// Ends closer than this (design units) give no direction to normalise by.
constexpr double kBearbeitungMakroMindest = 1.0;
// The letter sources whose glyph can go back into their font: stitch
// fonts (PFont, SFont).
constexpr WORD kBuchstabeQuelleMaske = 0x1F;

// Compares the two sequin records field by field over the four entries and then the two twin
// values; one difference is enough for false. A field added to PaillettenEintrag or
// PaillettenDarstellung has to be added here too, or a change to it will not bring up the question
// in OnPaillettenEinstellung.
bool BearbeitungGleich(const PaillettenDarstellung& a, const PaillettenDarstellung& b) {
    for (int i = 0; i < 4; ++i) {
        const PaillettenEintrag& x = a.eintrag[i];
        const PaillettenEintrag& y = b.eintrag[i];
        if (x.lochX != y.lochX || x.lochY != y.lochY || x.aussenX != y.aussenX ||
            x.aussenY != y.aussenY || x.lochAbstand != y.lochAbstand || x.form != y.form ||
            x.farbe != y.farbe) {
            return false;
        }
    }
    return a.twin1 == b.twin1 && a.twin2 == b.twin2;
}

}  // namespace

void AddBearbeitungsTexte() {
    // Two literals are split right after a hex escape because the next letter, e or b, is itself a
    // hex digit and would be read into the escape. Keep the split when editing these texts.
    static const StringResource texte[] = {
        {kTextNurLeeresMuster, "Diese Funktion ist nur bei einem leeren Muster erlaubt!"},
        {kFragePaillettenAnwenden,
         "Pailletteneinrichtungen wurden getauscht oder die Paillettengr\xF6\xDF"
         "e wurde "
         "ge\xE4ndert! Auf gesamtes Muster anwenden?"},
        {kFrageSchriftUeberschreiben,
         "Schriftart <%s> \xFC"
         "berschreiben?"},
        {kTextMakroNichtSpeicherbar,
         "Makro kann nicht gespeichert werden!\nStart- und Endpunkt m\xFCssen unterschiedlich "
         "sein!"},
    };
    gdi::AddStringResources(gdi::ModuleHandle(gdi::kProgramModule), texte, std::size(texte));
}

// Replaces the whole table by assignment. An entry left null in dialoge therefore drops a callback
// registered earlier; to change a single entry, start from a copy of GetEditBearbeitungsDialoge().
void SetEditBearbeitungsDialoge(const EditBearbeitungsDialoge& dialoge) {
    g_BearbeitungsDialoge = dialoge;
}

const EditBearbeitungsDialoge& GetEditBearbeitungsDialoge() {
    return g_BearbeitungsDialoge;
}

// Works in place in two passes: the first shifts the points and yields the length, the second
// scales and turns them and gathers the extents. On FALSE maximum and minimum are not written,
// while laenge holds 0 or the short distance that was measured.
BOOL NormiereMakroPunkte(CSFloatVectArray& punkte, CFloatVect& maximum, CFloatVect& minimum,
                         double& laenge) {
    laenge = 0.0;
    if (punkte.GetSize() <= 1) {
        return FALSE;
    }
    // Copied before the possible RemoveAt, since the first point is the origin for all the others
    // even when it is itself dropped.
    const CFloatVect ursprung = punkte.GetAt(0);
    if (punkte.GetAt(0).kind == 0) {
        punkte.RemoveAt(0);
    }
    // Counted after the removal. At least one point is left here, because fewer than two were
    // turned away above, so the index anzahl - 1 is valid.
    const int anzahl = punkte.GetSize();
    for (int i = 0; i < anzahl; ++i) {
        CSFloatVect& p = punkte.ElementAt(i);
        p.AssignVect(CFloatVect(p.x - ursprung.x, p.y - ursprung.y));
    }
    const CFloatVect ende = punkte.GetAt(anzahl - 1);
    laenge = std::hypot(double(ende.x), double(ende.y));
    // A distance of exactly 1.0 is refused as well. The array has already been shifted at this
    // point, and may have lost its first point, so a caller that gets FALSE should not go on using
    // it.
    if (!(laenge > kBearbeitungMakroMindest)) {
        return FALSE;
    }
    // Scaled to the standard length and turned so that the end lies on the
    // x axis: a macro is placed between two points by its ends.
    const double faktor = kBearbeitungMakroLaenge / laenge;
    // The cosine and sine of the end's direction; no angle is needed. Example: (10,10) of kind 0,
    // (0,30), (10,60) shift to (-10,20), (0,50). The length is 50, faktor 2, c 0 and s 1, so the
    // points become (40,20) and (100,0).
    const double c = ende.x / laenge;
    const double s = ende.y / laenge;
    double minX = 0.0, minY = 0.0, maxX = 0.0, maxY = 0.0;
    for (int i = 0; i < anzahl; ++i) {
        CSFloatVect& p = punkte.ElementAt(i);
        const double x = (p.x * c + p.y * s) * faktor;
        const double y = (p.y * c - p.x * s) * faktor;
        p.AssignVect(CFloatVect(x, y));
        // The extents start from the first remaining point, not from the origin. In the example
        // above the dropped start does not count, and the result is minimum (40,0) and maximum
        // (100,20).
        if (i == 0) {
            minX = maxX = x;
            minY = maxY = y;
        }
        minX = std::min(minX, x);
        minY = std::min(minY, y);
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
    }
    minimum = CFloatVect(minX, minY);
    maximum = CFloatVect(maxX, maxY);
    return TRUE;
}

// ---- recalculation (32804)

void CEdit_View::OnNeuberechnen() {
    SetBearbeitungsart(kArtKeine);
    CEingabeKontext* kontext = GetEingabeKontext();
    if (IsKoordinatenModus(false)) {
        // The handler asks only for a block, whereas the update also wants a complete current
        // object before it enables the command.
        if (kontext != nullptr && kontext->GetBlock() != nullptr) {
            ExecuteCommand(new PunchNeuberechnenCommand());
        }
    } else if (IsBausteinModus(false)) {
        if (!GetMarkierteBausteine()->IsEmpty()) {
            ExecuteCommand(new NeuberechnenCommand());
        }
    } else if (IsTextModus(false)) {
        CTextController* controller = GetTextController();
        CBausteinList* folge = GetStickreihenfolge();
        if (controller == nullptr || controller->GetCurrentText() == nullptr || folge == nullptr) {
            return;
        }
        // Text mode calls CalcStitches on the stitch order directly instead of running a command
        // through ExecuteCommand. That is why the modified flag, the broadcast to the views and
        // the error report are done here by hand.
        GetEditDoc()->SetModifiedFlag(TRUE);
        folge->CalcStitches(kBerechneNurBuchstaben, nullptr, nullptr);
        BroadcastUpdate(this, CEdit_Doc::kHinweisAlles, nullptr);
        MeldeBerechnungsfehler();
    }
}

void CEdit_View::OnUpdateNeuberechnen(CCmdUI* pCmdUI) {
    CEingabeKontext* kontext = GetEingabeKontext();
    BOOL an = FALSE;
    if (IsKoordinatenModus(false)) {
        const CDataObject* objekt = kontext == nullptr ? nullptr : kontext->GetCurrentObject();
        an = kontext != nullptr && kontext->GetBlock() != nullptr && objekt != nullptr &&
             objekt->IsComplete();
    } else if (IsBausteinModus(false)) {
        CBausteinList* markiert = GetMarkierteBausteine();
        // The loop stops at the first marked block that is not calculated, which is enough to
        // enable the command. With nothing marked, or with all marked blocks calculated, it stays
        // disabled.
        for (POSITION pos = markiert->GetHeadPosition(); pos != nullptr && !an;) {
            an = markiert->GetNextBaustein(pos)->IsCalculated(nullptr) ? FALSE : TRUE;
        }
    } else if (IsTextModus(false)) {
        CTextController* controller = GetTextController();
        an = controller != nullptr && controller->GetCurrentText() != nullptr;
    }
    pCmdUI->Enable(an);
}

// ---- manual input: null stitch (33030) and halving stitch (33072)

namespace {

// True also means that the input context exists. OnNullstich and OnStichHalbieren rely on this and
// use the context afterwards without a null test of their own.
bool IsBearbeitungManuell(CEdit_View* view) {
    const CEingabeKontext* kontext = view->GetEingabeKontext();
    return (view->IsStichModus(false) || view->IsKoordinatenModus(false)) && kontext != nullptr &&
           kontext->GetEingabeArtFeld() == kEingabeManuell;
}

// After a stitch was input the tool stands at the element, with no first
// point pending, and the rubber band starts at the new stitch.
void BearbeitungNachStich(CEdit_View* view, CEingabeKontext* kontext) {
    g_nAktion = kBearbeitungAktionElement;
    kontext->m_bErsterPunktAusstehend = 0;
    view->RefreshGummiband();
    kontext->InvalidateElement();
}

// The stitch after the element's current one: in its block, else the first
// stitch of the next data block in stitch order that has one.
bool HalbierenNaechsterStich(CEdit_View* view, CEingabeKontext* kontext, CFloatVect& punkt) {
    // The search steps on a copy, so the user's current element stays selected whether or not a
    // following stitch is found.
    CEingabeKontext kopie;
    kontext->KopiereNach(kopie);
    CDatenBaustein* block = kontext->GetBlock();
    if (block->SelectNextObject(&kopie, FALSE) != 0 && kopie.m_pObject != nullptr &&
        kopie.m_pObject->GetStichPos(&kopie, &punkt, TRUE)) {
        // GetStichPos answers relative to the block. The origin is added because the two stitches
        // to be halved may lie in blocks with different origins.
        punkt = punkt + block->GetOrigin();
        return true;
    }
    CBausteinList* folge = view->GetStickreihenfolge();
    if (folge == nullptr) {
        return false;
    }
    CBaustein* naechster = block;
    // StepNext moves naechster onward from the current block. Blocks that are not data blocks, and
    // data blocks that yield no first stitch, are passed over until the order ends.
    while (folge->StepNext(naechster, false) != 0) {
        auto* daten = dynamic_cast<CDatenBaustein*>(naechster);
        if (daten == nullptr) {
            continue;
        }
        // A new copy for each candidate, with the object cleared, so that nothing selected in the
        // current block or in an earlier attempt carries over into SelectFirstObject.
        CEingabeKontext versuch;
        kontext->KopiereNach(versuch);
        versuch.m_pObject = nullptr;
        if (daten->SelectFirstObject(&versuch) != 0 && versuch.m_pObject != nullptr &&
            versuch.m_pObject->GetStichPos(&versuch, &punkt, TRUE)) {
            punkt = punkt + daten->GetOrigin();
            return true;
        }
    }
    return false;
}

}  // namespace

void CEdit_View::OnNullstich() {
    if (!IsBearbeitungManuell(this)) {
        return;
    }
    SetBearbeitungsart(kArtKeine);
    CEingabeKontext* kontext = GetEingabeKontext();
    if (kontext->GetBlock() == nullptr) {
        return;
    }
    // The tool state is set only after the command has run, since BearbeitungNachStich describes
    // the situation after the new stitch.
    ExecuteCommand(new NullstichCommand());
    BearbeitungNachStich(this, kontext);
}

// Inserts a point midway between the current stitch and the one that follows it in stitch order.
// Without a current object, a stitch position or a following stitch it ends silently and the
// design stays as it was.
void CEdit_View::OnStichHalbieren() {
    if (!IsBearbeitungManuell(this)) {
        return;
    }
    SetBearbeitungsart(kArtKeine);
    CEingabeKontext* kontext = GetEingabeKontext();
    CDatenBaustein* block = kontext->GetBlock();
    CDataObject* objekt = kontext->GetCurrentObject();
    if (block == nullptr || objekt == nullptr) {
        return;
    }
    CFloatVect stich;
    if (!objekt->GetStichPos(kontext, &stich, TRUE)) {
        return;
    }
    const CFloatVect p1 = block->GetOrigin() + stich;
    CFloatVect p2;
    if (!HalbierenNaechsterStich(this, kontext, p2)) {
        return;
    }
    // Both ends already include their block's origin, so the midpoint does too. Example: origin
    // (100,0) with stitch (10,20) gives p1 (110,20); with p2 at (130,40) the new point is
    // (120,30).
    ExecuteCommand(new PunktEinfuegenCommand(CFloatVect((p1.x + p2.x) / 2, (p1.y + p2.y) / 2)));
    BearbeitungNachStich(this, kontext);
}

// ---- saving the element's parameters as a stitch type (32939)

void CEdit_View::OnStichartSpeichern() {
    SetBearbeitungsart(kArtKeine);
    CEingabeKontext* kontext = GetEingabeKontext();
    if (!IsKoordinatenModus(false) || kontext == nullptr ||
        kontext->GetEingabeArtFeld() == kEingabeManuell) {
        return;
    }
    kontext->SaveStichart();
    // The bar's stitch-type lists take the new name.
    kontext->GetEingabeArt(TRUE);
}

// The same condition as in OnStichartSpeichern; change both together, or the command is offered
// where it does nothing.
void CEdit_View::OnUpdateStichartSpeichern(CCmdUI* pCmdUI) {
    const CEingabeKontext* kontext = GetEingabeKontext();
    pCmdUI->Enable(IsKoordinatenModus(false) && kontext != nullptr &&
                   kontext->GetEingabeArtFeld() != kEingabeManuell);
}

// ---- saving a macro (32970)

namespace {

// Whole blocks: with a context a block answers for its current object only.
bool MakroAlleBerechnet(CBausteinList* liste) {
    // An empty list counts as calculated, so both callers test IsEmpty() themselves.
    for (POSITION pos = liste->GetHeadPosition(); pos != nullptr;) {
        if (!liste->GetNextBaustein(pos)->IsCalculated(nullptr)) {
            return false;
        }
    }
    return true;
}

}  // namespace

// Adds the stitches for the macro to punkte, which is not cleared here, so the caller passes an
// empty array. In block mode they come from the marked blocks, otherwise from the current block
// or, failing that, its neighbour. FALSE means there is nothing usable.
BOOL CEdit_View::SammleMakroPunkte(CSFloatVectArray& punkte) {
    CEingabeKontext* kontext = GetEingabeKontext();
    CBausteinList* markiert = GetMarkierteBausteine();
    if (IsBausteinModus(false)) {
        CBausteinList* folge = GetStickreihenfolge();
        if (markiert->IsEmpty() || folge == nullptr || !MakroAlleBerechnet(markiert)) {
            return FALSE;
        }
        // The stitches in the order they are sewn, whatever the order of
        // selection.
        folge->NumberDataBlocks();
        CBausteinList daten;
        for (POSITION pos = markiert->GetHeadPosition(); pos != nullptr;) {
            markiert->GetNextBaustein(pos)->CollectDataBlocks(daten);
        }
        // The sort depends on the numbers that NumberDataBlocks has just given the blocks, so the
        // numbering has to come first.
        daten.SortDataBlocks(0);
        for (POSITION pos = daten.GetHeadPosition(); pos != nullptr;) {
            daten.GetNextBaustein(pos)->AppendStitches(punkte);
        }
        // The list only gathers the blocks for sorting and reading. It is emptied before it goes
        // out of scope, and no block is deleted here.
        daten.RemoveAll();
        return TRUE;
    }
    if (!(IsStichModus(false) || IsKoordinatenModus(false)) || kontext == nullptr) {
        return FALSE;
    }
    CDatenBaustein* block = kontext->GetBlock();
    // With no current block, the neighbouring block noted in the context supplies the stitches.
    if (block == nullptr) {
        if (kontext->m_pNachbarBlock == nullptr) {
            return FALSE;
        }
        kontext->m_pNachbarBlock->AppendStitches(punkte);
        return TRUE;
    }
    CDataObject* objekt = kontext->GetCurrentObject();
    // An object not yet calculated is calculated now, so that its stitches exist before they are
    // appended. If that fails, the object reports the error itself and no macro is made.
    if (objekt != nullptr && !objekt->IsCalculated()) {
        if (!objekt->CalcStiche(block, 1, CFloatVect())) {
            objekt->ReportFehler(kontext);
            return FALSE;
        }
        block->ResetTransform();
    }
    block->AppendStitches(punkte);
    return TRUE;
}

void CEdit_View::OnMakroSpeichern() {
    SetBearbeitungsart(kArtKeine);
    CSFloatVectArray punkte;
    // FALSE ends the command without a message here; the message box below is only for ends that
    // lie too close together or for too few points.
    if (!SammleMakroPunkte(punkte)) {
        return;
    }
    CFloatVect maximum;
    CFloatVect minimum;
    double laenge = 0.0;
    if (!NormiereMakroPunkte(punkte, maximum, minimum, laenge)) {
        AfxMessageBox(LoadResString(kTextMakroNichtSpeicherbar), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (g_BearbeitungsDialoge.makroSpeichern != nullptr) {
        g_BearbeitungsDialoge.makroSpeichern(this, punkte, maximum, minimum, laenge);
    }
}

// Stricter than the handler in stitch and coordinate mode: an uncalculated current object disables
// the command, although SammleMakroPunkte would calculate it first. A block with no current object
// is accepted.
void CEdit_View::OnUpdateMakroSpeichern(CCmdUI* pCmdUI) {
    CEingabeKontext* kontext = GetEingabeKontext();
    BOOL an = FALSE;
    if (IsBausteinModus(false)) {
        CBausteinList* markiert = GetMarkierteBausteine();
        an = !markiert->IsEmpty() && MakroAlleBerechnet(markiert);
    } else if ((IsStichModus(false) || IsKoordinatenModus(false)) && kontext != nullptr) {
        if (kontext->GetBlock() != nullptr) {
            const CDataObject* objekt = kontext->GetCurrentObject();
            an = objekt == nullptr || objekt->IsCalculated();
        } else {
            an = kontext->m_pNachbarBlock != nullptr;
        }
    }
    pCmdUI->Enable(an);
}

// ---- saving a text template (32968)

void CEdit_View::OnTextvorlageSpeichern() {
    SetBearbeitungsart(kArtKeine);
    CTextController* controller = GetTextController();
    if (!IsTextModus(false) || controller == nullptr ||
        g_BearbeitungsDialoge.textvorlageSpeichern == nullptr) {
        return;
    }
    // The bars are rebuilt only when the dialog returns true, that is, when the text bar's list
    // settings changed. The rebuild callback may be missing on its own; the template dialog still
    // runs then.
    if (g_BearbeitungsDialoge.textvorlageSpeichern(*controller, this) &&
        g_BearbeitungsDialoge.leistenNeu != nullptr) {
        g_BearbeitungsDialoge.leistenNeu();
    }
}

void CEdit_View::OnUpdateTextvorlageSpeichern(CCmdUI* pCmdUI) {
    pCmdUI->Enable(IsTextModus(false));
}

// ---- sequin settings (33142)

void CEdit_View::OnPaillettenEinstellung() {
    if (g_BearbeitungsDialoge.pailletten == nullptr) {
        return;
    }
    PaillettenDarstellung alt;
    GetPaillettenInfo(&alt);
    // The dialog starts from a copy, so fields it leaves alone keep the design's values, and alt
    // remains for the comparison afterwards.
    PaillettenDarstellung neu = alt;
    BYTE geraete = 0;
    BYTE links = 0;
    BYTE rechts = 0;
    if (!g_BearbeitungsDialoge.pailletten(this, alt, neu, geraete, links, rechts)) {
        return;
    }
    // Runs on every OK, even with nothing changed. The question follows only if a swap was
    // reported or the records differ, and a yes adds a second, separate command for the whole
    // design. After a no, the first command stands.
    ExecuteCommand(new PaillettenGroesseCommand(neu));
    if ((geraete != 0 || links != 0 || rechts != 0 || !BearbeitungGleich(alt, neu)) &&
        AfxMessageBox(LoadResString(kFragePaillettenAnwenden), MB_YESNO | MB_ICONQUESTION) ==
            IDYES) {
        ExecuteCommand(new PaillettenTauschCommand(geraete, links, rechts));
    }
}

// ---- recalculating the transitions (33215)

void CEdit_View::OnUebergaengeNeuberechnen() {
    CBausteinList* folge = GetStickreihenfolge();
    if (folge == nullptr || folge->IsEmpty()) {
        return;
    }
    CWaitCursor warten;
    // Recalculates the whole stitch order directly, not through ExecuteCommand, so the flag, the
    // broadcast and the error report follow here. The context's element is checked before the
    // broadcast, so the views are notified only after that.
    folge->CalcStitches(kBerechneMitAnschluss, this, nullptr);
    if (CEingabeKontext* kontext = GetEingabeKontext()) {
        kontext->CheckElement(FALSE);
    }
    GetEditDoc()->SetModifiedFlag(TRUE);
    BroadcastUpdate(this, CEdit_Doc::kHinweisAlles, nullptr);
    MeldeBerechnungsfehler();
}

void CEdit_View::OnUpdateUebergaengeNeuberechnen(CCmdUI* pCmdUI) {
    CBausteinList* folge = GetStickreihenfolge();
    pCmdUI->Enable(folge != nullptr && !folge->IsEmpty());
}

// ---- the basic settings' dialogs (40016, 40044)

void CEdit_View::OnStandardParameter() {
    if (g_BearbeitungsDialoge.standardParameter != nullptr) {
        g_BearbeitungsDialoge.standardParameter(this);
    }
}

void CEdit_View::OnVersticksequenzen() {
    if (g_BearbeitungsDialoge.versticksequenzen != nullptr) {
        g_BearbeitungsDialoge.versticksequenzen(this);
    }
}

void CEdit_View::OnUpdateGrundeinstellung(CCmdUI* pCmdUI) {
    // Enabled in every mode and also when no dialog is registered; the handlers then simply do
    // nothing.
    pCmdUI->Enable(TRUE);
}

// ---- saving a letter into its font (40021)

namespace {

// Returns the current block if it is a letter whose glyph may be stored, otherwise null. The
// handler and the update both use it, so they agree on which letters qualify.
CBuchstabe* SpeicherbarerBuchstabe(CEdit_View* view) {
    CEingabeKontext* kontext = view->GetEingabeKontext();
    if (!(view->IsStichModus(false) || view->IsKoordinatenModus(false)) || kontext == nullptr ||
        kontext->GetCurrentObject() == nullptr || kontext->GetBlock() == nullptr ||
        kontext->GetBlock()->GetTyp() != kTypBuchstabe) {
        return nullptr;
    }
    auto* buchstabe = dynamic_cast<CBuchstabe*>(kontext->GetBlock());
    if (buchstabe == nullptr) {
        return nullptr;
    }
    // The mask keeps the low five bits, so higher bits in the font kind do not disturb the
    // comparison: 0x23 is compared as 0x03.
    const WORD quelle = WORD(buchstabe->GetFontKind() & kBuchstabeQuelleMaske);
    return quelle == kSchriftPFont || quelle == kSchriftSFont ? buchstabe : nullptr;
}

}  // namespace

void CEdit_View::OnBuchstabeSpeichern() {
    CBuchstabe* buchstabe = SpeicherbarerBuchstabe(this);
    CTextController* controller = GetTextController();
    if (buchstabe == nullptr || controller == nullptr) {
        return;
    }
    // The program's text names the font where it says %s.
    CString frage = LoadResString(kFrageSchriftUeberschreiben);
    // The name is put in by plain text replacement, not by a format call, so a percent sign in a
    // font name has no special effect.
    frage.Replace("%s", buchstabe->GetFontName());
    if (AfxMessageBox(frage, MB_YESNO | MB_ICONQUESTION) != IDYES) {
        return;
    }
    // A reference to the controller's own font object, so the glyph is stored there and not in a
    // copy. The font file is written only if StoreGlyphInFont returns nonzero; otherwise
    // SaveFontFile is not called.
    CSchrift& schrift = controller->GetSchrift();
    if (buchstabe->StoreGlyphInFont(schrift) != 0) {
        schrift.SaveFontFile();
    }
}

void CEdit_View::OnUpdateBuchstabeSpeichern(CCmdUI* pCmdUI) {
    // Only the letter is tested here; the handler also needs the text controller and returns
    // without a question if there is none.
    pCmdUI->Enable(SpeicherbarerBuchstabe(this) != nullptr);
}
