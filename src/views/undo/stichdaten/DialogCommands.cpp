// The needle and stop assignment, the standard colours and the frame
// commands.

#include "views/undo/stichdaten/DialogCommands.h"

#include "model/EingabeKontext.h"
#include "model/blocks/Baustein.h"
#include "model/blocks/rahmen/RahmenBaustein.h"
#include "model/funktionen/NadelStopListe.h"
#include "views/undo/LayoutHilfe.h"
#include "views/undo/stichdaten/StichdatenCommandName.h"

namespace {

// Null until SetStichdatenDialoge is called. The pointer is borrowed, since nothing here deletes
// it. Each Do checks it before opening a dialog, while undo and redo work from snapshots and run
// without it.
StichdatenDialoge* g_pDialoge = nullptr;

// Null when there is no view or no document, so the two helpers below can be called without
// checking first. The pointer leads into the document and must not be kept beyond it.
CMaschinenZustand* Anfang(CEdit_View* view) {
    CEdit_Doc* doc = view == nullptr ? nullptr : view->GetEditDoc();
    return doc == nullptr ? nullptr : &doc->GetAnfangszustand();
}

// 0 stands for a missing document.
int StartNadel(CEdit_View* view) {
    CMaschinenZustand* anfang = Anfang(view);
    return anfang == nullptr ? 0 : anfang->GetNadel();
}

void SetStartNadel(CEdit_View* view, int nadel) {
    if (CMaschinenZustand* anfang = Anfang(view)) {
        anfang->SetNadel(nadel);
    }
}

// A frame that leads the stitch order gives the design its start needle.
void StartNadelVomRahmen(CEdit_View* view, CRahmenBaustein* rahmen) {
    // The frame must already be in the stitch order when this runs. A frame appended to an empty
    // order is its head and sets the start needle; one appended behind another block changes
    // nothing. The empty test has to come before GetHead, which needs at least one element.
    CBausteinList* folge = view->GetStickreihenfolge();
    if (folge != nullptr && !folge->IsEmpty() && folge->GetHead() == rahmen) {
        SetStartNadel(view, rahmen->GetNeedle());
    }
}

void PruefeElement(CEdit_View* view) {
    if (CEingabeKontext* kontext = view->GetEingabeKontext()) {
        kontext->CheckElement(FALSE);
    }
}

}  // namespace

// Hands back the previous registration so that a caller can put it back later. Neither object is
// deleted here.
StichdatenDialoge* SetStichdatenDialoge(StichdatenDialoge* dialoge) {
    StichdatenDialoge* vorher = g_pDialoge;
    g_pDialoge = dialoge;
    return vorher;
}

StichdatenDialoge* GetStichdatenDialoge() {
    return g_pDialoge;
}

// ---- needles and stops, standard colours -----------------------------------------

NadelStopZuordnenCommand::NadelStopZuordnenCommand() {
    m_Name = LoadCommandName(kNameNadelStop);
}

NadelStopZuordnenCommand::~NadelStopZuordnenCommand() {
    m_Before.DeleteAll();
    m_After.DeleteAll();
}

bool NadelStopZuordnenCommand::Do(CVuqView* view) {
    CEdit_View* edit = layout::AlsEditView(view);
    if (edit == nullptr || view->GetBausteine() == nullptr || g_pDialoge == nullptr) {
        return false;
    }
    // The dialog writes straight into the design, so the snapshot and the start needle have to be
    // taken before it opens. Numbering comes first because the copies carry the ids by which undo
    // and redo exchange the blocks.
    view->RenumberLists();
    CloneListWithIds(*view->GetBausteine(), m_Before);
    m_nStartNadelVorher = StartNadel(edit);
    layout::LeereAuswahl(edit);
    // A cancelled dialog ends the command with false. The snapshot already taken stays in m_Before
    // until the destructor deletes it.
    if (!Dialog(edit)) {
        if (CEingabeKontext* kontext = edit->GetEingabeKontext()) {
            kontext->Reset(TRUE);
        }
        return false;
    }
    PruefeElement(edit);
    layout::Hinweis(view, kHinweisAusdehnung);
    return true;
}

bool NadelStopZuordnenCommand::Dialog(CEdit_View* view) {
    COLORREF farben[StichdatenDialoge::kNadelFarben];
    view->GetNadelFarben(farben, 1, StichdatenDialoge::kNadelFarben);
    return g_pDialoge->NadelStopZuordnen(view, farben);
}

void NadelStopZuordnenCommand::Setze(CEdit_View* view, bool nachher) {
    SetStartNadel(view, nachher ? m_nStartNadelNachher : m_nStartNadelVorher);
}

bool NadelStopZuordnenCommand::Undo(CVuqView* view) {
    CEdit_View* edit = layout::AlsEditView(view);
    if (edit == nullptr || view->GetBausteine() == nullptr) {
        return false;
    }
    // The state after the change is recorded here and not in Do, so m_After is empty until the
    // first undo. The start needle must be read before Tausche sets it back.
    view->RenumberLists();
    CloneListWithIds(*view->GetBausteine(), m_After);
    m_nStartNadelNachher = StartNadel(edit);
    return Tausche(view, false);
}

bool NadelStopZuordnenCommand::Redo(CVuqView* view) {
    if (layout::AlsEditView(view) == nullptr) {
        return false;
    }
    return Tausche(view, true);
}

// Exchanges the whole design list for one of the two snapshots; nachher true goes forward, false
// goes back.
bool NadelStopZuordnenCommand::Tausche(CVuqView* view, bool nachher) {
    CEdit_View* edit = layout::AlsEditView(view);
    CDWordArray ids;
    // The ids to remove come from the side being left. If the design had blocks 1 and 2 before and
    // 1, 2 and 3 after, undo removes 1, 2, 3 and inserts 1, 2; redo removes 1, 2 and inserts 1, 2,
    // 3.
    layout::IdsVon(nachher ? m_Before : m_After, ids);
    RemoveByIds(view, ids);
    InsertCopies(view, nachher ? m_After : m_Before, false);
    // Only m_After is emptied, because the next undo fills it again. m_Before is taken once in Do
    // and has to last for every later undo.
    if (nachher) {
        m_After.DeleteAll();
    }
    Setze(edit, nachher);
    layout::LeereAuswahl(edit);
    PruefeElement(edit);
    layout::Hinweis(view, kHinweisAusdehnung);
    return true;
}

StandardfarbenCommand::StandardfarbenCommand() {
    m_Name = LoadCommandName(kNameStandardfarben);
}

// Runs inside the base class's Do, which has already checked g_pDialoge and taken the block
// snapshot. Two lists are in play: design covers the needles of the stitch order, nadeln is the
// short list the dialog edits.
bool StandardfarbenCommand::Dialog(CEdit_View* view) {
    CEdit_Doc* doc = view->GetEditDoc();
    CBausteinList* folge = view->GetStickreihenfolge();
    if (doc == nullptr || folge == nullptr) {
        return false;
    }
    // Serves twice: as the colours offered in the dialog and as the state Setze writes back on
    // undo.
    doc->GetFarbEintraege(m_FarbenVorher, StichdatenDialoge::kFarbEintraege);
    // The needles the design uses, each an item of the dialog's list.
    CNadelStopListe design;
    design.SetDocument(doc);
    folge->FillNadelStopListe(doc, design);
    // One place more than there are needles, so that the needle number is the index and place 0
    // stays unused. The range test below keeps other numbers from writing outside the array.
    bool benutzt[StichdatenDialoge::kNadelFarben + 1] = {};
    int stich = 0;
    int alt = 0;
    int neu = 0;
    if (design.Begin()) {
        while (design.GetNext(&stich, &alt, &neu)) {
            if (alt >= 1 && alt <= StichdatenDialoge::kNadelFarben) {
                benutzt[alt] = true;
            }
        }
    }
    CNadelStopListe nadeln;
    // Yields one item per needle in ascending order, however often it occurs: needles 5, 2, 5 give
    // the items 2 and 5. Old and new needle start out equal, which later means "unchanged".
    for (int i = 1; i <= StichdatenDialoge::kNadelFarben; ++i) {
        if (benutzt[i]) {
            nadeln.AddStartNadel(i, nullptr, i);
        }
    }
    m_nFarbAnzahlNachher = 0;
    if (!g_pDialoge->StandardfarbenUebernehmen(view, m_FarbenVorher, nadeln, m_FarbenNachher,
                                               m_nFarbAnzahlNachher)) {
        return false;
    }
    bool anders = false;
    // Carries the dialog's choices over to the design's list. With the items 2 to 7 and 5 to 5,
    // only needle 2 is replaced. Apply then runs once after all replacements, and not at all when
    // no needle differs.
    for (int i = 0; const NadelStopEintrag* e = nadeln.GetEintrag(i); ++i) {
        if (e->neueNadel != e->alteNadel) {
            design.ReplaceNeedle(e->alteNadel, e->neueNadel);
            anders = true;
        }
    }
    if (anders) {
        design.Apply();
    }
    // The colours are written even when no needle changed, since the dialog can be confirmed for
    // the colours alone.
    doc->SetFarbEintraege(m_FarbenNachher, m_nFarbAnzahlNachher);
    return true;
}

// The block snapshots do not hold the document's colour entries, so they are set here next to the
// start needle. Undo writes all 100 entries back, redo only as many as the dialog returned. Both
// arrays date from Do; undo does not read the colours again.
void StandardfarbenCommand::Setze(CEdit_View* view, bool nachher) {
    NadelStopZuordnenCommand::Setze(view, nachher);
    if (CEdit_Doc* doc = view->GetEditDoc()) {
        if (nachher) {
            doc->SetFarbEintraege(m_FarbenNachher, m_nFarbAnzahlNachher);
        } else {
            doc->SetFarbEintraege(m_FarbenVorher, StichdatenDialoge::kFarbEintraege);
        }
    }
}

// ---- frames -------------------------------------------------------------------------

RahmenAendernCommand::RahmenAendernCommand(int blockId) : m_nBlockId(blockId) {
    m_Name = LoadCommandName(kNameRahmenEinfuegen);
}

bool RahmenAendernCommand::Do(CVuqView* view) {
    CEdit_View* edit = layout::AlsEditView(view);
    // The block is looked up by id because undo and redo put another object in its place. The cast
    // gives null for a missing block as well as for one that is not a frame.
    auto* rahmen =
        edit == nullptr ? nullptr : dynamic_cast<CRahmenBaustein*>(view->FindBaustein(m_nBlockId));
    if (rahmen == nullptr || g_pDialoge == nullptr) {
        return false;
    }
    view->RenumberLists();
    m_pVorher.reset(rahmen->CloneWithId());
    m_nStartNadelVorher = StartNadel(edit);
    const StichdatenDialoge::RahmenErgebnis ergebnis = g_pDialoge->RahmenAendern(edit, *rahmen);
    if (ergebnis == StichdatenDialoge::kRahmenAbgebrochen) {
        m_pVorher.reset();
        return false;
    }
    // A frame that could not be loaded still counts as a finished command, but only a loaded one
    // may pass its needle on to the design.
    if (ergebnis == StichdatenDialoge::kRahmenGeladen) {
        StartNadelVomRahmen(edit, rahmen);
    }
    m_nStartNadelNachher = StartNadel(edit);
    layout::Hinweis(view, kHinweisEinBaustein, rahmen);
    return true;
}

// After a successful Do, exactly one of the two copies is held at a time: undo uses up m_pVorher
// and fills m_pNachher, redo does the reverse. A second undo in a row therefore finds no copy and
// returns false.
bool RahmenAendernCommand::Undo(CVuqView* view) {
    if (!Tausche(view, m_pVorher, m_pNachher)) {
        return false;
    }
    // The start needle a leading frame gave the design goes back with it.
    SetStartNadel(layout::AlsEditView(view), m_nStartNadelVorher);
    return true;
}

bool RahmenAendernCommand::Redo(CVuqView* view) {
    if (!Tausche(view, m_pNachher, m_pVorher)) {
        return false;
    }
    SetStartNadel(layout::AlsEditView(view), m_nStartNadelNachher);
    return true;
}

bool RahmenAendernCommand::Tausche(CVuqView* view, std::unique_ptr<CBaustein>& zurueck,
                                   std::unique_ptr<CBaustein>& behalten) {
    CEdit_View* edit = layout::AlsEditView(view);
    CBaustein* block = edit == nullptr ? nullptr : view->FindBaustein(m_nBlockId);
    if (block == nullptr || zurueck == nullptr) {
        return false;
    }
    layout::LeereAuswahl(edit);
    view->RenumberLists();
    // The current block has to be copied before RemoveById takes it out. After that the old
    // pointer is no longer used, and the notice below finds the inserted block by its id.
    behalten.reset(block->CloneWithId());
    RemoveById(view, m_nBlockId);
    ClearCollected();
    InsertCopy(view, zurueck.get(), true);
    zurueck.reset();
    RestoreStitchOrder(view);
    layout::Hinweis(view, kHinweisEinBaustein, view->FindBaustein(m_nBlockId));
    return true;
}

RahmenEinfuegenCommand::RahmenEinfuegenCommand() {
    m_Name = LoadCommandName(kNameRahmenEinfuegen);
}

bool RahmenEinfuegenCommand::Do(CVuqView* view) {
    CEdit_View* edit = layout::AlsEditView(view);
    CBausteinList* bausteine = view == nullptr ? nullptr : view->GetBausteine();
    CBausteinList* folge = view == nullptr ? nullptr : view->GetStickreihenfolge();
    if (edit == nullptr || bausteine == nullptr || folge == nullptr || g_pDialoge == nullptr) {
        return false;
    }
    // The dialog comes before any change, so cancelling leaves nothing to take back. A returned
    // frame belongs to the caller and is handed to the design list; the stitch order holds the
    // same object.
    CRahmenBaustein* rahmen = g_pDialoge->RahmenNeu(edit);
    if (rahmen == nullptr) {
        return false;
    }
    m_nStartNadelVorher = StartNadel(edit);
    bausteine->AddTail(rahmen);
    folge->AddTail(rahmen);
    folge->NumberDataBlocks();
    m_nBlockId = rahmen->GetId();
    // Centred in what the view shows.
    CRect sicht;
    view->GetVisibleRect(&sicht);
    CRect umriss;
    rahmen->GetBoundRect(umriss);
    // The shift is the distance between the two centres: a visible centre of (500, 300) and a
    // frame centre of (120, 80) move the frame by (380, 220).
    const CPoint mitte = sicht.CenterPoint();
    const CPoint eigene = umriss.CenterPoint();
    rahmen->ClearMoved();
    rahmen->MoveBy(CFloatVect(float(mitte.x - eigene.x), float(mitte.y - eigene.y)));
    edit->SelectBaustein(rahmen, false);
    rahmen->CycleSelection(1);
    // Takes effect only if the stitch order was empty before, as the frame was added at its tail.
    StartNadelVomRahmen(edit, rahmen);
    m_nStartNadelNachher = StartNadel(edit);
    layout::Hinweis(view, kHinweisEinBaustein, rahmen);
    return true;
}

bool RahmenEinfuegenCommand::Undo(CVuqView* view) {
    CEdit_View* edit = layout::AlsEditView(view);
    CBaustein* block = edit == nullptr ? nullptr : view->FindBaustein(m_nBlockId);
    if (block == nullptr) {
        return false;
    }
    // Do leaves the new frame selected, so the selection is emptied before the block goes. The
    // copy must be taken before the removal, because redo has nothing else to insert.
    layout::LeereAuswahl(edit);
    view->RenumberLists();
    m_pGemerkt.reset(block->CloneWithId());
    RemoveById(view, m_nBlockId);
    SetStartNadel(edit, m_nStartNadelVorher);
    layout::Hinweis(view, kHinweisAusdehnung);
    return true;
}

bool RahmenEinfuegenCommand::Redo(CVuqView* view) {
    CEdit_View* edit = layout::AlsEditView(view);
    // The copy exists only between an undo and the following redo, which releases it again.
    // Without a preceding undo there is nothing to insert.
    if (edit == nullptr || m_pGemerkt == nullptr) {
        return false;
    }
    layout::LeereAuswahl(edit);
    ClearCollected();
    InsertCopy(view, m_pGemerkt.get(), true);
    m_pGemerkt.reset();
    RestoreStitchOrder(view);
    SetStartNadel(edit, m_nStartNadelNachher);
    layout::Hinweis(view, kHinweisEinBaustein, view->FindBaustein(m_nBlockId));
    return true;
}
