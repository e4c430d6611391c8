// The design view's edit modes: the mode queries, the special edit types,
// the switch between modes with what it carries over, and the mode
// commands.

#include "views/edit/EditView.h"

#include "common/ProgramFolders.h"
#include "document/EditDoc.h"
#include "model/DataObject.h"
#include "model/EingabeKontext.h"
#include "model/ObjektTyp.h"
#include "model/WerkzeugZustand.h"
#include "model/blocks/Baustein.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/blocks/liste/BausteinList.h"
#include "model/blocks/text/TextBaustein.h"
#include "model/blocks/text/TextController.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Messages.h"
#include "platform/ui/app/CmdUI.h"
#include "platform/ui/app/WinApp.h"
#include "views/basis/MausWerkzeug.h"
#include "views/undo/punch/ElementEinstellungCommand.h"

namespace {

// Switches the view between its edit modes and hands on what is in work. SwitchEditMode lets
// BereiteModusVor prepare or refuse the new mode, then VerlasseModus pass the old mode's block,
// element, text or drawing lines on, and only afterwards sets the new tool and level; the
// hand-over methods therefore still find the old level in m_nEditLevel. They share the input
// context, the marked list, the text controller and the drawing-line editor. SetBearbeitungsart
// lays a special type such as measuring over the mode, and the command handlers at the end drive
// both.
constexpr UINT kTextTimerMs = 400;
constexpr int kSelektionZyklus = -2;
// The mouse tools' shared state while the new mode has an element (or
// drawing lines) in work.
constexpr int kModusElementInArbeit = 2;
const char* const kBerechnungsFehler =
    "Fehler in Berechnung der Stiche!\nTeilweise wurden keine Stiche erzeugt";

// Both reporters are shared by all views and stay null until their setter runs, so each call tests
// them first.
CEdit_View::ParaBarMelder g_ParaBarMelder = nullptr;
CEdit_View::StichartListenMelder g_StichartListenMelder = nullptr;

// The two zoom tools lie over another mode, whose command m_nToolVorZoom keeps until the zoom
// ends.
bool IsZoom(int cmd) {
    return cmd == kWerkzeugZoomBox || cmd == kWerkzeugZoom;
}

bool IsStichOderKoordinaten(int cmd) {
    return cmd == kWerkzeugStich || cmd == kWerkzeugKoordinaten;
}

bool IsTextBaustein(const CBaustein* block) {
    const short typ = block->GetTyp();
    return typ == kTypTextLeer || typ == kTypTextAufLinie;
}

}  // namespace

// With underlying set, a zoom tool answers for the mode beneath it. With a zoom over stitch mode,
// asking for kWerkzeugStich gives TRUE with underlying and FALSE without.
BOOL CEdit_View::IsModus(int toolCmd, bool underlying) const {
    const int cmd = m_nToolCmd;
    if (underlying && IsZoom(cmd)) {
        return m_nToolVorZoom == toolCmd;
    }
    return cmd == toolCmd;
}

BOOL CEdit_View::IsStichModus() const {
    return IsModus(kWerkzeugStich, false);
}

BOOL CEdit_View::IsKoordinatenModus() const {
    return IsModus(kWerkzeugKoordinaten, false);
}

UndoToolState CEdit_View::GetAnsichtZustand() const {
    return UndoToolState{m_nToolCmd, m_nEditLevel};
}

// A tool command of 0 counts as no state and changes nothing. Any other goes through the full mode
// switch, so the element or lines in work are carried over here too.
BOOL CEdit_View::SetAnsichtZustand(const UndoToolState* state) {
    if (state == nullptr || state->toolCmd == 0) {
        return FALSE;
    }
    SwitchEditMode(state->toolCmd, state->editLevel);
    return TRUE;
}

// Passes the current level as the wanted one. BereiteModusVor may still replace it, for example
// with the drawing level for kWerkzeugZeichnung.
void CEdit_View::SetToolCmd(int commandId) {
    SwitchEditMode(commandId, m_nEditLevel);
}

CMausWerkzeug* CEdit_View::GetCurrentTool() {
    // While the stitch-out window plays, the mouse edits nothing: a zoom
    // laid over the view still zooms, else the default tool answers.
    if (m_pStickAblauf) {
        return IsZoom(m_nToolCmd) ? CVuqView::GetCurrentTool() : FindMausWerkzeug(0);
    }
    // The special edit type goes before the tool command. Tracing and line picking keep the mouse
    // even while a zoom command is set; measuring lets the zoom tool through.
    switch (m_nBearbeitungsart) {
    case kArtVektorisieren:
        return FindMausWerkzeug(kWerkzeugVektorisieren);
    case kArtLinieVerwenden:
        return FindMausWerkzeug(kWerkzeugLinieVerwenden);
    case kArtLaengenmessung:
        return IsZoom(m_nToolCmd) ? CVuqView::GetCurrentTool()
                                  : FindMausWerkzeug(kWerkzeugLaengenmessung);
    default:
        return CVuqView::GetCurrentTool();
    }
}

int CEdit_View::GetEditLevel() const {
    return m_nEditLevel;
}

// The return value says whether measuring is on, but strecke is filled for any special edit type
// and left untouched for kArtKeine. When measuring, a band from (10, 20) to a free end at (40, 60)
// gives (30, 40).
BOOL CEdit_View::GetLaengenmessung(CFloatVect* strecke) const {
    if (strecke != nullptr && m_nBearbeitungsart != kArtKeine) {
        // The cursor end of the band against its start point.
        CFloatVect frei;
        CFloatVect start;
        m_Gummiband.GetPoint(&frei, 0);
        m_Gummiband.GetPoint(&start, 1);
        *strecke = m_nBearbeitungsart == kArtLaengenmessung ? frei - start
                                                             : m_LaengenBasis - m_LaengenPunkt;
    }
    return m_nBearbeitungsart == kArtLaengenmessung;
}

void CEdit_View::SetBearbeitungsart(int art) {
    if (art == m_nBearbeitungsart) {
        return;
    }
    if (m_nBearbeitungsart == kArtVektorisieren || m_nBearbeitungsart == kArtLinieVerwenden) {
        // The lines traced or picked for the old type are of no use to the new.
        m_Ergebnislinien.DeleteAll();
        // The temporary drawing is emptied only on leaving kArtLinieVerwenden; the result lines
        // are dropped for tracing as well.
        if (m_nBearbeitungsart == kArtLinieVerwenden) {
            m_TempZeichnung.DeleteAll();
        }
        // The tool of the old type closes its dialog.
        if (CMausWerkzeug* tool = GetCurrentTool()) {
            tool->OnDialogDone(this, 0);
        }
        InvalidateView();
    }
    // The text timer rests while a special type lies over text mode, and is started again below
    // when the type returns to kArtKeine.
    if (m_nBearbeitungsart == kArtKeine && IsTextModus(false)) {
        KillTimerA();
    }
    // Has to be read before the assignment below, since the end of measuring is dealt with only
    // after the type has changed.
    const bool warMessen = m_nBearbeitungsart == kArtLaengenmessung;
    // GetCurrentTool chooses by this member. The old tool's dialog must be closed before this line
    // and the new tool set up after it, or the calls would reach the wrong tool.
    m_nBearbeitungsart = art;
    if (art == kArtVektorisieren || art == kArtLinieVerwenden) {
        m_Ergebnislinien.DeleteAll();
        m_Startpunkt = m_Endpunkt = CFloatVect();
        m_bStartpunktGesetzt = m_bEndpunktGesetzt = 0;
        // The new tool starts at its first step with its dialog as it is set.
        if (CMausWerkzeug* tool = GetCurrentTool()) {
            tool->SetAktion(g_nAktion, 0, 0);
            tool->OnDialogDone(this, -1);
        }
    }
    // Puts the frame's idle text back in the status line, so no prompt of the old type stays
    // there.
    if (CWnd* main = AfxGetMainWnd()) {
        main->SendMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
    }
    if (art == kArtLaengenmessung) {
        // Measuring starts at the centre of what the window shows.
        CRect sichtbar;
        GetVisibleRect(&sichtbar);
        sichtbar.NormalizeRect();
        // Whole-number halves: with left 100 and right 301 the width is 201, its half 100, and the
        // centre lies at 200.
        m_LaengenBasis = CFloatVect(float(sichtbar.left + sichtbar.Width() / 2),
                                    float(sichtbar.top + sichtbar.Height() / 2));
        // Base, end point and rubber band all begin at the same centre, so the measured distance
        // starts at zero.
        m_LaengenPunkt = m_LaengenBasis;
        m_Gummiband.RestartAt(m_LaengenBasis);
        m_Gummiband.InsertPoint(m_LaengenBasis, FALSE);
        m_bHilfslinienAnzeigen = TRUE;
    } else if (warMessen) {
        // Leaving measuring sets the band back to its own start point and takes away the cross.
        m_Gummiband.RestartAt(m_Gummiband.GetStartpunkt());
        m_Gummiband.HideCross();
    }
    if (art == kArtKeine && IsTextModus(false) && m_hWnd != nullptr) {
        StartTimerA(kTextTimerMs);
    }
    MeldeFadenkreuzWerkzeug();
    InvalidateView();
}

// ---- the mode switch -----------------------------------------------------

void CEdit_View::SwitchEditMode(int toolCmd, int level) {
    const int alt = m_nToolCmd;
    // The same tool, or command 0, changes only the level: nothing is handed over and the special
    // edit type goes on. The stitch list is still told.
    if (toolCmd == alt || toolCmd == 0) {
        m_nEditLevel = level;
        MeldeStichliste();
        return;
    }
    CRect ungueltig;
    ungueltig.SetRectEmpty();
    // The special edit type survives only a switch to or from the zoom box, so a measurement can
    // go on after zooming. Every other change of tool ends it, kWerkzeugZoom included.
    if (toolCmd != kWerkzeugZoomBox && alt != kWerkzeugZoomBox) {
        SetBearbeitungsart(kArtKeine);
    }
    // level goes in by reference and may come back changed. On false the old tool and level stay
    // in force.
    if (!BereiteModusVor(toolCmd, alt, level)) {
        return;
    }
    // For a zoom tool BereiteModusVor has already set the command. The level and the input context
    // stay as they are, so the element in work is still there when the zoom ends.
    if (IsZoom(toolCmd)) {
        return;
    }
    CEingabeKontext* kontext = GetEingabeKontext();
    if (kontext == nullptr) {
        // A view without an input context has nothing to carry over.
        CVuqView::SetToolCmd(toolCmd);
        m_nEditLevel = level;
        return;
    }
    // Saved before the flag is overwritten: UebernimmElement needs to know whether the element was
    // last edited as stitches.
    const bool warStichdaten = kontext->m_nStichModus != 0;
    kontext->m_nStichModus = toolCmd == kWerkzeugStich ? 1 : 0;
    kontext->CheckElement(FALSE);

    // Must run before the new tool and level are set below, because VerlasseBausteinModus and
    // VerlasseElementModus read m_nEditLevel as the old level.
    VerlasseModus(alt, toolCmd, level, warStichdaten, ungueltig);

    // Entering or leaving reference points calls for the update in any display. Between stitch
    // mode and block or text mode it is needed only when the display is not kDarstellungStiche.
    const bool neuZeichnen =
        (toolCmd == kWerkzeugKoordinaten && alt != kWerkzeugKoordinaten) || alt == kWerkzeugKoordinaten ||
        (m_nDarstellung != kDarstellungStiche &&
         ((toolCmd == kWerkzeugStich && (alt == kWerkzeugBaustein || alt == kWerkzeugText)) ||
          ((toolCmd == kWerkzeugBaustein || toolCmd == kWerkzeugText) && alt == kWerkzeugStich)));
    if (neuZeichnen) {
        OnUpdate(this, kHinweisAusdehnung, nullptr);
    }
    // The rectangle holds the areas of blocks recalculated and of drawing lines released during
    // the hand-over; it stays empty if there were none.
    if (!ungueltig.IsRectEmpty()) {
        BroadcastUpdateRect(ungueltig);
    }
    CVuqView::SetToolCmd(toolCmd);
    m_nEditLevel = level;
    MeldeFadenkreuzWerkzeug();
    if (toolCmd == kWerkzeugText) {
        // The caret finds its text, line and letter again.
        if (CTextController* text = GetTextController()) {
            text->Resync(false);
        }
        if (m_hWnd != nullptr) {
            StartTimerA(kTextTimerMs);
        }
    } else {
        KillTimerA();
    }
    // The hand-over may have run SetElement or Reset on the context since the flag was first set,
    // so it is written again here. Stitch mode also starts with manual input.
    if (toolCmd == kWerkzeugStich) {
        kontext->m_nStichModus = 1;
        kontext->SetEingabeArt(kEingabeManuell);
    }
    MeldeStichliste();
    InvalidateView();
}

// Asks with underlying set, so a zoom laid over stitch or reference-point mode still reports TRUE.
// A frame without this reporter is passed over.
void CEdit_View::MeldeStichliste() {
    if (const RahmenMelder& melder = GetRahmenMelder(); melder.stichliste != nullptr) {
        melder.stichliste(this, IsStichModus(true) || IsKoordinatenModus(true));
    }
}

// Returns false to refuse the switch. level is both input and output: stitch and reference-point
// mode force the block level, drawing mode the drawing level, and the other tools leave it as
// passed.
bool CEdit_View::BereiteModusVor(int toolCmd, int alt, int& level) {
    switch (toolCmd) {
    case kWerkzeugZoomBox:
    case kWerkzeugZoom:
        MerkeTablett(alt);
        // A zoom chosen over a zoom keeps the first mode. From stitch mode to the zoom tool and
        // then to the zoom box, kWerkzeugStich stays remembered; otherwise leaving the zoom would
        // lead to another zoom.
        m_nToolVorZoom = IsZoom(alt) ? m_nToolVorZoom : alt;
        CVuqView::SetToolCmd(toolCmd);
        // Text mode's timer does not run under a zoom; SwitchEditMode starts it again on the way
        // back to text mode.
        KillTimerA();
        return true;
    case kWerkzeugText:
        if (GetPfad(kPfadSchriften).IsEmpty()) {
            // Without fonts there is nothing to write texts with.
            return false;
        }
        MerkeTablett(alt);
        return true;
    case kWerkzeugBaustein:
        MerkeTablett(alt);
        return true;
    case kWerkzeugKoordinaten:
        // Reference-point mode first drops the drawing lines in work, then shares all the steps of
        // stitch mode.
        GetHelplineEditor().Clear();
        [[fallthrough]];
    case kWerkzeugStich: {
        // Back from a zoom tool laid over stitch data nothing is recalculated.
        const int darunter = IsZoom(alt) ? m_nToolVorZoom : alt;
        // The tablet test goes by the tool being left, zoom included, while the recalculation
        // below goes by the mode beneath. From stitch mode through a zoom and back, the tablet is
        // switched on again but no stitches are calculated.
        if (!IsStichOderKoordinaten(alt)) {
            SchalteTablettWiederEin();
        }
        if (!IsStichOderKoordinaten(darunter)) {
            BerechneStickreihenfolge();
        }
        CEingabeKontext* kontext = GetEingabeKontext();
        // Other input kinds belong to reference points, so leaving that mode for stitches puts the
        // input kind back to manual.
        if (alt == kWerkzeugKoordinaten && kontext != nullptr &&
            kontext->GetEingabeArtFeld() != kEingabeManuell) {
            kontext->SetEingabeArt(kEingabeManuell);
        }
        level = kEbeneBausteine;
        return true;
    }
    case kWerkzeugZeichnung: {
        // The editor works through this view, in the insert mode that the
        // view's switch shows.
        CHelplineEditor& editor = GetHelplineEditor();
        editor.SetInsertMode(m_bEinfuegen != FALSE);
        CBausteinList* zeichnung = GetZeichnung();
        // The extent update is needed only if lines were hidden until now; an empty or already
        // shown drawing adds nothing to the picture.
        if (!m_bZeichnungAnzeigen && zeichnung != nullptr && !zeichnung->IsEmpty()) {
            OnUpdate(this, kHinweisAusdehnung, nullptr);
        }
        m_bZeichnungAnzeigen = TRUE;
        level = kEbeneZeichnung;
        return true;
    }
    default:
        return true;
    }
}

void CEdit_View::BerechneStickreihenfolge(int flags, CView* fenster) {
    CBausteinList* liste = GetStickreihenfolge();
    if (liste == nullptr) {
        return;
    }
    liste->CalcStitches(flags, fenster, nullptr);
    MeldeBerechnungsfehler();
}

// One message stands for any number of failed blocks. Clearing the errors afterwards keeps the
// next calculation from reporting the same ones again.
void CEdit_View::MeldeBerechnungsfehler() {
    CBausteinList* liste = GetStickreihenfolge();
    if (liste != nullptr && liste->CountCalcErrors() > 0) {
        AfxMessageBox(kBerechnungsFehler, MB_OK | MB_ICONEXCLAMATION);
        liste->ClearCalcErrors();
    }
}

// Does nothing for nullptr or a block already calculated. Otherwise it adds the block's mark
// rectangle from before and after the calculation to ungueltig: (0, 0, 50, 50) and then (0, 0, 80,
// 40) give (0, 0, 80, 50), so both the old and the new picture are redrawn.
void CEdit_View::BerechneWennNoetig(CBaustein* block, CRect& ungueltig) {
    CEingabeKontext* kontext = GetEingabeKontext();
    if (block == nullptr || block->IsCalculated(kontext)) {
        return;
    }
    CRect r;
    GetMarkRect(&r, block);
    ungueltig.UnionRect(&ungueltig, &r);
    block->Calculate(kontext);
    GetMarkRect(&r, block);
    ungueltig.UnionRect(&ungueltig, &r);
    if (CEdit_Doc* doc = GetEditDoc()) {
        doc->SetModifiedFlag(TRUE);
    }
}

// Accepts nullptr and leaves unmodified blocks alone. The block itself is reset first, since the
// extent of a group around it is worked out from its members.
void CEdit_View::Normiere(CBaustein* block) {
    if (block == nullptr || !block->IsModified()) {
        return;
    }
    block->ResetTransform();
    CBausteinList* bausteine = GetBausteine();
    if (bausteine == nullptr) {
        return;
    }
    // A member of a group: the group's extent follows its member.
    CBaustein* oben = bausteine->FindTopLevel(block);
    // For a block outside any group FindTopLevel gives the block itself, which has just been
    // reset.
    if (oben != nullptr && oben != block) {
        oben->RecalcExtents();
        oben->ResetTransform();
    }
}

void CEdit_View::WaehleAus(CBaustein* block) {
    SelectBaustein(block, false);
    block->CycleSelection(kSelektionZyklus);
}

// Only a data block can become the element in work, starting at its first object. Any other kind
// empties the context, which is why callers ask GetBlock afterwards. The context must not be null;
// SwitchEditMode turns back earlier in that case.
void CEdit_View::UebernimmDatenbaustein(CBaustein* block) {
    CEingabeKontext* kontext = GetEingabeKontext();
    if (auto* daten = dynamic_cast<CDatenBaustein*>(block)) {
        kontext->SetElement(daten);
        daten->SelectFirstObject(kontext);
    } else {
        kontext->Reset(1);
    }
}

// Each case returns the start state for the new tool, or -1 if there is none to pass on. A zoom
// tool as alt falls to the default, since laying the zoom over the mode gave nothing up.
void CEdit_View::VerlasseModus(int alt, int neu, int level, bool warStichdaten, CRect& ungueltig) {
    int zustand = -1;
    switch (alt) {
    case kWerkzeugBaustein:
        zustand = VerlasseBausteinModus(neu, warStichdaten, ungueltig);
        break;
    case kWerkzeugKoordinaten:
    case kWerkzeugStich:
        zustand = VerlasseElementModus(alt, neu, level, ungueltig);
        break;
    case kWerkzeugText:
        zustand = VerlasseTextModus(neu, level);
        break;
    case kWerkzeugZeichnung:
        zustand = VerlasseZeichnungsModus(neu, level, warStichdaten, ungueltig);
        break;
    default:
        break;
    }
    if (zustand < 0) {
        return;
    }
    // The new mode's tool starts from the state; its own steps stay.
    if (CMausWerkzeug* tool = FindMausWerkzeug(neu)) {
        tool->SetAktion(zustand, -1, -1);
    } else {
        // Without a tool object for the new mode the shared state is set directly.
        g_nAktion = zustand;
    }
}

int CEdit_View::VerlasseBausteinModus(int neu, bool warStichdaten, CRect& ungueltig) {
    if (m_Markiert.IsEmpty()) {
        return -1;
    }
    // With several blocks marked, only the first can go into element or text editing.
    auto* erster = static_cast<CBaustein*>(m_Markiert.GetHead());
    int zustand = -1;
    // On the block level the first marked block becomes the element. On another level the marked
    // ones are no elements, and the branch below goes on with the element the context already
    // holds.
    if (IsStichOderKoordinaten(neu) && m_nEditLevel == kEbeneBausteine) {
        UebernimmDatenbaustein(erster);
        // Asked only after the takeover: a first block without stitch data has emptied the
        // context, and the tool then starts with kAktionKeine.
        zustand = GetEingabeKontext()->GetBlock() != nullptr ? kModusElementInArbeit : kAktionKeine;
        DeselectBaustein(nullptr);
    } else if (IsStichOderKoordinaten(neu)) {
        zustand = UebernimmElement(neu, warStichdaten, ungueltig);
    } else if (neu == kWerkzeugText) {
        if (IsTextBaustein(erster)) {
            UebernimmTextbaustein(erster);
        }
        DeselectBaustein(nullptr);
    } else if (neu == kWerkzeugZeichnung) {
        if (m_nEditLevel == kEbeneZeichnung) {
            // The drawing lines selected as blocks become the lines in work,
            // edited as they are: a selection exists only outside insert mode.
            CHelplineEditor& editor = GetHelplineEditor();
            editor.Clear();
            SetInsertMode(FALSE);
            editor.SetInsertMode(false);
            // The editor reads the marked list here, so this has to come before the deselection
            // below.
            editor.SelectList(&m_Markiert, false);
        }
        DeselectBaustein(nullptr);
        zustand = ZeichnungsZustand();
    }
    return zustand;
}

// Without an element in work there is nothing to hand on. Otherwise the target mode decides
// whether the context keeps its element or is emptied.
int CEdit_View::VerlasseElementModus(int alt, int neu, int level, CRect& ungueltig) {
    CEingabeKontext* kontext = GetEingabeKontext();
    CDatenBaustein* block = kontext->GetBlock();
    if (block == nullptr) {
        return -1;
    }
    // The element stays in the context while lines are drawn; VerlasseZeichnungsModus finds it
    // there and goes on with it.
    if (neu == kWerkzeugZeichnung) {
        return ZeichnungsZustand();
    }
    // Moved reference points may leave the stitches out of date, so they are calculated before the
    // block is normalised or passed on below.
    if (alt == kWerkzeugKoordinaten && m_nEditLevel == kEbeneBausteine) {
        BerechneWennNoetig(block, ungueltig);
    }
    if (neu == kWerkzeugBaustein) {
        if (level == kEbeneBausteine) {
            Normiere(block);
            DeselectBaustein(nullptr);
            CBausteinList* bausteine = GetBausteine();
            // Only a block at the top level can be selected by itself; a member of a group is left
            // unselected.
            if (bausteine != nullptr && bausteine->FindTopLevel(block) == block) {
                WaehleAus(block);
            }
            kontext->Reset(1);
        }
        return kAktionKeine;
    }
    if (IsStichOderKoordinaten(neu)) {
        // Between stitches and reference points the same object stays in work, set to its first
        // stitch. Objects with a type up to kObjektStich keep their position.
        CDataObject* object = kontext->GetCurrentObject();
        if (object != nullptr && object->GetTyp() > kObjektStich) {
            object->GotoErsterStich(kontext);
        }
        return kModusElementInArbeit;
    }
    if (neu == kWerkzeugText) {
        if (block->IsModified()) {
            block->ResetTransform();
        }
        kontext->Reset(1);
        return kAktionKeine;
    }
    return -1;
}

int CEdit_View::VerlasseTextModus(int neu, int level) {
    CTextController* text = GetTextController();
    if (text == nullptr) {
        return -1;
    }
    // The running input is completed first, and only then is the current text asked for.
    text->FinishInput();
    CBaustein* block = text->GetCurrentText();
    if (block == nullptr) {
        return -1;
    }
    if (neu == kWerkzeugBaustein) {
        if (level == kEbeneBausteine) {
            WaehleAus(block);
        }
        return kAktionKeine;
    }
    if (IsStichOderKoordinaten(neu)) {
        UebernimmDatenbaustein(block);
        return GetEingabeKontext()->GetBlock() != nullptr ? kModusElementInArbeit : kAktionKeine;
    }
    if (neu == kWerkzeugZeichnung) {
        return ZeichnungsZustand();
    }
    return -1;
}

int CEdit_View::VerlasseZeichnungsModus(int neu, int level, bool warStichdaten, CRect& ungueltig) {
    CHelplineEditor& editor = GetHelplineEditor();
    // The lines that were in work: they are drawn plain again, and block
    // mode on the drawing level takes them as its selection.
    CObList inArbeit;
    // Lines and rectangle must be fetched before Finish, which ends the editor's selection and may
    // remove lines.
    editor.GetSelection(&inArbeit);
    if (!inArbeit.IsEmpty()) {
        CRect r;
        editor.GetSelectionRect(&r);
        ungueltig.UnionRect(&ungueltig, &r);
    }
    editor.Finish(true);
    CEingabeKontext* kontext = GetEingabeKontext();
    CDatenBaustein* block = kontext->GetBlock();
    CBausteinList* bausteine = GetBausteine();
    if (neu == kWerkzeugBaustein) {
        if (level == kEbeneZeichnung) {
            DeselectBaustein(nullptr);
            CBausteinList* zeichnung = GetZeichnung();
            for (POSITION pos = inArbeit.GetHeadPosition(); pos != nullptr;) {
                auto* linie = static_cast<CBaustein*>(inArbeit.GetNext(pos));
                // Finish may have taken a line that was never completed.
                if (zeichnung != nullptr && zeichnung->Find(linie) != nullptr) {
                    SelectBaustein(linie, true);
                    linie->CycleSelection(kSelektionZyklus);
                }
            }
        } else if (level == kEbeneBausteine) {
            Normiere(block);
            if (block != nullptr) {
                DeselectBaustein(nullptr);
                if (bausteine != nullptr && bausteine->FindTopLevel(block) == block) {
                    WaehleAus(block);
                }
                kontext->Reset(1);
            } else if (bausteine != nullptr && bausteine->GetCount() == 1) {
                WaehleAus(static_cast<CBaustein*>(bausteine->GetHead()));
            }
        }
        return kAktionKeine;
    }
    if (IsStichOderKoordinaten(neu)) {
        return UebernimmElement(neu, warStichdaten, ungueltig);
    }
    // Reached for text mode and the remaining tools. An element not yet calculated is calculated
    // and its extent refreshed; anything else is only normalised, and Normiere accepts a null
    // block.
    if (block != nullptr && kontext->GetCurrentObject() != nullptr && !block->IsCalculated(kontext)) {
        BerechneWennNoetig(block, ungueltig);
        block->RecalcExtents();
        block->ResetTransform();
    } else {
        Normiere(block);
    }
    return kAktionKeine;
}

// Goes on with the element the context already holds, used when drawing lines were edited or
// marked in between. Without a block, or with an object of a type up to kObjektStich, the new tool
// starts with nothing in work.
int CEdit_View::UebernimmElement(int neu, bool warStichdaten, CRect& ungueltig) {
    CEingabeKontext* kontext = GetEingabeKontext();
    CDatenBaustein* block = kontext->GetBlock();
    CDataObject* object = kontext->GetCurrentObject();
    if (block == nullptr || object == nullptr || object->GetTyp() <= kObjektStich) {
        return kAktionKeine;
    }
    // True if the element returns to the kind of editing it had. Stitch mode after stitch data
    // gives true == true, reference points after reference points false == false; both keep the
    // current stitch. Stitch mode after reference points gives true == false, so the block is
    // recalculated if needed and editing starts at the first stitch.
    const bool gleicheSicht = (neu == kWerkzeugStich) == warStichdaten;
    if (gleicheSicht) {
        object->GetAktuellerStich(kontext);
    } else {
        BerechneWennNoetig(block, ungueltig);
        object->GotoErsterStich(kontext);
    }
    return kModusElementInArbeit;
}

int CEdit_View::ZeichnungsZustand() {
    return GetHelplineEditor().HasSelection() > 0 ? kModusElementInArbeit : kAktionKeine;
}

void CEdit_View::UebernimmTextbaustein(CBaustein* block) {
    CTextController* text = GetTextController();
    auto* textBaustein = dynamic_cast<CTextBaustein*>(block);
    if (text == nullptr || textBaustein == nullptr) {
        return;
    }
    CZeile* zeile = textBaustein->GetFirstLine();
    // The text is taken up at the last letter of its first line; a text without lines gets null
    // for both line and letter.
    text->SetCurrent(textBaustein, zeile, zeile != nullptr ? zeile->GetLastLetter(true) : nullptr);
    text->UpdateCaret();
}

// ---- the mode commands -----------------------------------------------------

void CEdit_View::OnModusBefehl(UINT nID) {
    const int cmd = int(nID);
    // Goes back to the mode under the zoom first, as a zoom tool hands nothing over. With a zoom
    // over block mode and a stitch command, the switch runs zoom, block, stitch, and the marked
    // block is taken along. If the command is the mode beneath, the switch at the end does this
    // alone.
    if (IsZoom(m_nToolCmd) && cmd != m_nToolVorZoom) {
        SetToolCmd(m_nToolVorZoom);
    }
    // Leaving the template or drawing level settles the element in work, drops the selection and
    // cancels the tool while the old level still holds. For reference points the calculation is
    // left out.
    if (m_nEditLevel == kEbeneVorlagebilder || (m_nEditLevel == kEbeneZeichnung && cmd != kWerkzeugZeichnung)) {
        if (cmd != kWerkzeugKoordinaten) {
            CRect ungueltig;
            ungueltig.SetRectEmpty();
            CEingabeKontext* kontext = GetEingabeKontext();
            if (kontext != nullptr && kontext->GetBlock() != nullptr && kontext->GetCurrentObject() != nullptr) {
                BerechneWennNoetig(kontext->GetBlock(), ungueltig);
            } else if (kontext != nullptr) {
                Normiere(kontext->GetBlock());
            }
            if (!ungueltig.IsRectEmpty()) {
                BroadcastUpdateRect(ungueltig);
            }
        }
        DeselectBaustein(nullptr);
        InvalidateView();
        if (CMausWerkzeug* tool = GetCurrentTool()) {
            tool->Cancel(this);
        }
    }
    // SetToolCmd passes m_nEditLevel on as the target, so the block level must be set before the
    // switch.
    if (cmd != kWerkzeugZeichnung) {
        m_nEditLevel = kEbeneBausteine;
    }
    SetToolCmd(cmd);
    // Needed when the drawing tool is already active: SwitchEditMode then only writes back the
    // level it was given, without BereiteModusVor choosing the drawing level.
    if (cmd == kWerkzeugZeichnung) {
        m_nEditLevel = kEbeneZeichnung;
    }
}

void CEdit_View::OnUpdateModusBefehl(CCmdUI* pCmdUI) {
    const int cmd = int(pCmdUI->m_nID);
    // The block tool also works on the drawing level, so its button is lit only if the level is
    // the block level as well.
    if (cmd == kWerkzeugBaustein && m_nEditLevel != kEbeneBausteine) {
        pCmdUI->SetRadio(FALSE);
    } else {
        pCmdUI->SetRadio(m_nToolCmd == cmd);
    }
    pCmdUI->Enable(cmd != kWerkzeugText || !GetPfad(kPfadSchriften).IsEmpty());
    // The parameter bar has no update of its own here; it is refreshed along with the mode
    // buttons.
    OnParaBarAktualisieren();
}

void CEdit_View::SetParaBarMelder(ParaBarMelder melder) {
    g_ParaBarMelder = melder;
}

// The input kind switches in reference-point editing; manual stitches can
// be chosen in any mode. The switch is an undoable step of its own.
void CEdit_View::OnEingabeart(UINT nID) {
    if (!IsKoordinatenModus(false) && nID != kEingabeManuell) {
        return;
    }
    if (GetEingabeKontext() != nullptr) {
        ExecuteCommand(new EingabeArtCommand(int(nID)));
    }
}

void CEdit_View::OnUpdateEingabeart(CCmdUI* pCmdUI) {
    CEingabeKontext* kontext = GetEingabeKontext();
    if (kontext == nullptr) {
        pCmdUI->Enable(FALSE);
        return;
    }
    const bool sperre = GetEditLevel() == kEbeneVorlagebilder || IsBausteinModus(false) ||
                        IsTextModus(false);
    // The input kinds can be chosen only in reference-point mode and while the context is
    // inserting; the check mark shows the current kind even when disabled.
    pCmdUI->Enable(!sperre && IsKoordinatenModus(false) && kontext->IsEinfuegen());
    pCmdUI->SetCheck(kontext->GetEingabeArt() == pCmdUI->m_nID ? 1 : 0);
}

// Insert mode belongs to the input context; switching it off while
// appending steps back onto the last point (the context does).
void CEdit_View::OnEinfuegeModus() {
    CEingabeKontext* kontext = GetEingabeKontext();
    if (kontext == nullptr) {
        return;
    }
    // The switch reaches the drawing-line editor and the rubber band too.
    // Drawing lines go by the editor's mode, which the mode switch took
    // from the view's switch.
    const BOOL an = IsZeichnungsModus(false) ? (m_HelplineEditor.IsInsertMode() ? TRUE : FALSE)
                                             : kontext->IsEinfuegeModus();
    // Passes on the opposite of the current mode: if it was on, an == FALSE yields false and
    // insert mode is switched off in all places.
    SetAlleLagen(an == FALSE);
    // The cursor is set after the switch, so the tool chooses it with the new mode in force.
    if (CMausWerkzeug* werkzeug = GetCurrentTool()) {
        werkzeug->SetCursor(this);
    }
}

void CEdit_View::OnUpdateEinfuegeModus(CCmdUI* pCmdUI) {
    CEingabeKontext* kontext = GetEingabeKontext();
    const bool modus = IsStichModus(false) || IsKoordinatenModus(false) || IsZeichnungsModus(false);
    pCmdUI->Enable(kontext != nullptr && GetEditLevel() != kEbeneVorlagebilder &&
                   GetBearbeitungsart() == kArtKeine && modus);
    // Ctrl inverts the mode for a click, except for drawing lines.
    const BOOL an = kontext == nullptr ? FALSE
                    : IsZeichnungsModus(false) ? (m_HelplineEditor.IsInsertMode() ? TRUE : FALSE)
                                               : kontext->IsEinfuegen();
    pCmdUI->SetCheck(an ? 1 : 0);
}

void CEdit_View::SetStichartListenMelder(StichartListenMelder melder) {
    g_StichartListenMelder = melder;
}

void CEdit_View::RefillStichartListen(uint16_t command) {
    if (g_StichartListenMelder != nullptr) {
        g_StichartListenMelder(command);
    }
}

// The result has two meanings: in stitch and reference-point mode the input kind, otherwise the
// tool command. Under a zoom it is the zoom command, as the queries do not look beneath it.
int CEdit_View::GetParaBarModus() {
    CEingabeKontext* kontext = GetEingabeKontext();
    if ((IsStichModus(false) || IsKoordinatenModus(false)) && kontext != nullptr) {
        return kontext->GetEingabeArtFeld();
    }
    return m_nToolCmd;
}

void CEdit_View::ShowParaBar(int popup, CPoint punkt) {
    // A point with a negative coordinate means no position, so (-1, 40) becomes (-1, -1) and is
    // not converted; a real point is turned into screen coordinates.
    if (punkt.x >= 0 && punkt.y >= 0) {
        ClientToScreen(&punkt);
    } else {
        punkt = CPoint(-1, -1);
    }
    m_nParaPopup = popup;
    if (g_ParaBarMelder != nullptr) {
        g_ParaBarMelder(GetParaBarModus(), popup, punkt.x, punkt.y);
    }
}

void CEdit_View::OnParaBarAktualisieren() {
    // Reports the current mode with the stored variant; the -1 pair says that no position is
    // given.
    if (g_ParaBarMelder != nullptr) {
        g_ParaBarMelder(GetParaBarModus(), m_nParaBarVariante, -1, -1);
    }
}

void CEdit_View::OnLaengenmessung() {
    // Works as a toggle: from tracing or line picking it goes to measuring, and only a second call
    // returns to kArtKeine.
    SetBearbeitungsart(m_nBearbeitungsart != kArtLaengenmessung ? kArtLaengenmessung : kArtKeine);
}

void CEdit_View::OnUpdateLaengenmessung(CCmdUI* pCmdUI) {
    pCmdUI->Enable(TRUE);
    pCmdUI->SetCheck(m_nBearbeitungsart == kArtLaengenmessung);
}

// The current tool is cancelled first, while the zoom is still in force. Then the mode beneath
// comes back with its work kept, and it takes another Escape to cancel that mode's own tool.
void CEdit_View::OnEscape() {
    if (CMausWerkzeug* tool = GetCurrentTool()) {
        tool->Cancel(this);
    }
    if (IsZoom(m_nToolCmd)) {
        SetToolCmd(m_nToolVorZoom);
    }
}
