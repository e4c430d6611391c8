// The design view's block layout: moving (also as a copy), dragging a frame
// handle or a text's envelope, the transform dialog for one block or for
// all blocks of the edit level, cut and delete, paste and duplicate. Each
// keeps the three block lists, the stitch order, the selection and the
// views' redrawing consistent; the undoable commands call them when done
// and redone.

#include "views/edit/EditView.h"

#include <algorithm>
#include <cmath>

#include "document/EditDoc.h"
#include "model/EingabeKontext.h"
#include "model/blocks/Baustein.h"
#include "model/blocks/DehnenDrehenDialog.h"
#include "model/blocks/StitchProcessorSetting.h"
#include "model/blocks/TransformFrame.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/blocks/hilfslinie/HelplineFormen.h"
#include "model/blocks/liste/BausteinList.h"
#include "model/blocks/text/TextBaustein.h"
#include "platform/core/Profile.h"
#include "platform/core/WordArrays.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PaintDC.h"
#include "views/basis/BausteinAblage.h"

namespace {

// A move shorter than this on both axes is a click, not a move.
constexpr float kMinVerschiebung = 0.2F;
// A handle drag shorter than this on both axes changes nothing.
constexpr float kMinZug = 0.5F;
// Handed to CycleSelection for blocks that should stay selected after a transform, paste or
// duplicate, where 0 unselects a block.
constexpr int kMitGroessengriffen = -2;
// CalcStitches flag: recalculate the blocks from the start block on.
constexpr int kBerechneAb = 2;
constexpr int kEinzelnAnfassen = 0x500;  // handle-code bits: a run of envelope points
constexpr const char* kLayoutEinstellungen = "Einstellungen";

// Both axes must stay below the limit. With a limit of 0.2, a way of (0.1, 5) is a real move while
// (0.1, 0.1) is not.
bool KeinNennenswerterWeg(const CFloatVect& d, float grenze) {
    return std::fabs(d.x) < grenze && std::fabs(d.y) < grenze;
}

// A text on a help line, or a group holding one: their shape follows the line.
bool FolgtLinie(const CBaustein* block) {
    const short typ = block->GetTyp();
    return typ == kTypTextAufLinie || typ == kTypGruppeAufLinie;
}

bool EinerFolgtLinie(CBausteinList& liste) {
    for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
        if (FolgtLinie(liste.GetNextBaustein(pos))) {
            return true;
        }
    }
    return false;
}

}  // namespace

// ---- shared steps ------------------------------------------------------------------

void CEdit_View::ZeichneGeaendert(const CRect& dirty, bool voll) {
    // The full update is chosen when the start or end of the stitch order is affected, as
    // BetrifftStartEnde reports; otherwise redrawing the changed rectangle is enough.
    if (voll) {
        BroadcastUpdate(this, kHinweisAusdehnung, nullptr);
    } else {
        BroadcastUpdateRect(dirty);
    }
}

// Tells whether the block holds the first or last entry of the stitch order while the start and
// end marks are shown. Such a change can move a mark that lies outside the block's own rectangle,
// so callers then redraw everything.
bool CEdit_View::BetrifftStartEnde(CBaustein* block) {
    CBausteinList* folge = GetStickreihenfolge();
    if (m_nEditLevel != kEbeneBausteine || !m_bStartEndMarke || folge == nullptr ||
        folge->IsEmpty()) {
        return false;
    }
    CObject* erster = folge->GetHead();
    CObject* letzter = folge->GetTail();
    if (block == erster || block == letzter) {
        return true;
    }
    // The stitch order lists data blocks, so a group is not found there directly and has to be
    // searched through the data blocks it contains.
    CObList daten;
    block->CollectDataBlocks(daten);
    return daten.Find(erster) != nullptr || daten.Find(letzter) != nullptr;
}

// vorher is the length of the stitch order before new blocks were appended, so callers must read
// it before their first HaengeAn. With five entries and two copies added, it is 5 and the new
// entries start behind it.
void CEdit_View::RepariereStickreihenfolge(int vorher) {
    CBausteinList* folge = GetStickreihenfolge();
    if (folge == nullptr) {
        return;
    }
    folge->SortDataBlocks(vorher);
    // Numbering follows the sorting, since the numbers have to reflect the final order.
    folge->NumberDataBlocks();
    folge->Normalize();
}

// stichfolge is true only for blocks of the pattern level; drawing lines and template pictures
// have no place in the stitch order. The data blocks inside the block are entered there, not the
// block itself.
void CEdit_View::HaengeAn(CBausteinList* liste, CBaustein* block, bool stichfolge) {
    liste->AddTail(block);
    if (stichfolge) {
        if (CBausteinList* folge = GetStickreihenfolge()) {
            block->CollectDataBlocks(*folge);
        }
    }
}

// ---- moving and dragging -------------------------------------------------------------

bool CEdit_View::MoveMarked(const CFloatVect& from, const CFloatVect& to, bool copy,
                            CDWordArray* ids) {
    if (ids != nullptr) {
        ids->RemoveAll();
    }
    if (!IsBausteinModus(false)) {
        return false;
    }
    CEdit_Doc* doc = GetEditDoc();
    for (CBausteinList* liste : {GetBausteine(), GetZeichnung(), GetVorlagebilder()}) {
        if (liste != nullptr) {
            liste->ClearMoved();
        }
    }
    // The tool's last feedback goes before anything moves.
    if (m_hWnd != nullptr) {
        CClientDC dc(this);
        OnPrepareDC(&dc);
        // R2_NOT inverts the pixels, so drawing the same feedback a second time erases it. It
        // therefore needs the unclamped way, just as it was last drawn. Without a window there is
        // nothing to erase.
        dc.SetROP2(R2_NOT);
        DrawMoveFeedback(&dc, to - from);
    }
    CBausteinList* markiert = GetMarkierteBausteine();
    // Tested after the feedback has been erased, so a mere click also leaves the screen without
    // traces. The moved state of all three lists is cleared by then as well.
    if (KeinNennenswerterWeg(to - from, kMinVerschiebung) || markiert->IsEmpty()) {
        return false;
    }
    CRect design;
    GetDesignRect(&design);
    CFloatVect ziel = to;
    // The target point is limited to the design area, not the blocks themselves. Starting at x =
    // 100 with the right edge at 500, a release at 620 moves the blocks by 400.
    ziel.x = std::clamp(ziel.x, float(design.left), float(design.right));
    ziel.y = std::clamp(ziel.y, float(design.top), float(design.bottom));
    const CFloatVect d = ziel - from;
    CBausteinList* folge = GetStickreihenfolge();
    const int vorher = folge == nullptr ? 0 : int(folge->GetCount());
    CBausteinList* ziele = GetBearbeitungsListe(false);
    const bool ebeneMuster = m_nEditLevel == kEbeneBausteine;

    CRect dirty(0, 0, 0, 0);
    bool voll = false;
    CBausteinList kopien;
    for (POSITION pos = markiert->GetHeadPosition(); pos != nullptr;) {
        CBaustein* block = markiert->GetNextBaustein(pos);
        // The area before and after the move is collected, so both the old and the new place are
        // redrawn. For a copy, the first rectangle is the original's and the second the copy's.
        CRect r;
        GetMarkRect(&r, block);
        dirty.UnionRect(&dirty, &r);
        if (copy) {
            // From here on block means the copy, so the original stays where it is. A block that
            // cannot be cloned is skipped.
            block = CBaustein::Clone(block);
            if (block == nullptr) {
                continue;
            }
            HaengeAn(ziele, block, ebeneMuster);
            kopien.AddTail(block);
        }
        block->MoveBy(d);
        if (block->GetTyp() == kTypText) {
            block->RecalcExtents();
        }
        GetMarkRect(&r, block);
        dirty.UnionRect(&dirty, &r);
        // Asked after a copy has been appended, so the copy is judged by the place it already has
        // in the stitch order.
        voll = BetrifftStartEnde(block) || voll;
    }
    ZeichneGeaendert(dirty, voll);
    if (copy) {
        if (ebeneMuster) {
            RepariereStickreihenfolge(vorher);
        }
        // The selection changes only after the loop, because the loop walks through the marked
        // list itself.
        SelectBausteine(&kopien, false);
    }
    if (ids != nullptr) {
        // Read after the selection has changed, so for a copy these are the numbers of the copies
        // and otherwise those of the moved blocks.
        GetMarkierteBausteine()->GetIds(ids);
    }
    if (doc != nullptr) {
        doc->SetModifiedFlag(TRUE);
    }
    return true;
}

// Common start of both handle drags: checks that there is something to drag, erases the feedback
// and stores the block's old area in dirty. Only the first marked block is dragged. When it
// returns null, dirty has not been filled.
CBaustein* CEdit_View::BeginneGriffZug(int handleCode, const CFloatVect& offset, CRect& dirty) {
    CBausteinList* markiert = GetMarkierteBausteine();
    if (!IsBausteinModus(false) || markiert->IsEmpty() ||
        KeinNennenswerterWeg(offset, kMinZug)) {
        return nullptr;
    }
    // The tool's last feedback goes before the frame changes.
    if (m_hWnd != nullptr) {
        CClientDC dc(this);
        OnPrepareDC(&dc);
        dc.SetROP2(R2_NOT);
        DrawFrameDragFeedback(&dc, offset, handleCode);
    }
    CBaustein* block = markiert->GetBaustein(markiert->GetHeadPosition());
    GetMarkRect(&dirty, block);
    return block;
}

// Counterpart of BeginneGriffZug, called once the block has its final shape: joins the old area
// with the new one and redraws.
void CEdit_View::BeendeGriffZug(CBaustein* block, CRect dirty) {
    CRect r;
    GetMarkRect(&r, block);
    dirty.UnionRect(&dirty, &r);
    ZeichneGeaendert(dirty, BetrifftStartEnde(block));
}

bool CEdit_View::DragMarkedHandle(int handleCode, const CFloatVect& offset) {
    CRect dirty;
    CBaustein* block = BeginneGriffZug(handleCode, offset, dirty);
    if (block == nullptr) {
        return false;
    }
    BeginWaitCursor();
    // A result of 0 means the block did not change, so nothing is recalculated and the document is
    // not flagged. The drag still counts as handled and the method returns true.
    if (block->DragHandle(handleCode, offset) != 0) {
        if (block->GetTyp() != kTypNormal && m_nEditLevel == kEbeneBausteine) {
            GetStickreihenfolge()->CalcStitches(kBerechneAb, this, block);
        }
        if (CEdit_Doc* doc = GetEditDoc()) {
            doc->SetModifiedFlag(TRUE);
        }
    }
    EndWaitCursor();
    BeendeGriffZug(block, dirty);
    return true;
}

bool CEdit_View::DragTextEnvelope(int handleCode, const CFloatVect& offset) {
    CRect dirty;
    // The cast of a null result is null again, so the test below covers a refused drag as well as
    // a block that is not a text.
    auto* text = dynamic_cast<CTextBaustein*>(BeginneGriffZug(handleCode, offset, dirty));
    if (text == nullptr || text->GetTyp() != kTypText || text->HasLetterWith(true)) {
        return false;
    }
    BeginWaitCursor();
    // One of the two bits is enough to move a run of points; without either, the code names a
    // single envelope point.
    if ((handleCode & kEinzelnAnfassen) != 0) {
        text->MoveEnvelopeNodes(handleCode, offset, true);
    } else {
        text->MoveEnvelopeNode(handleCode, offset, true);
    }
    // The moved points take effect on the letters first and the extents are computed afterwards,
    // so that BeendeGriffZug measures the new shape.
    text->ApplyEnvelope(false);
    text->RecalcExtents();
    text->ForwardToView(this);
    if (CEdit_Doc* doc = GetEditDoc()) {
        doc->SetModifiedFlag(TRUE);
    }
    EndWaitCursor();
    BeendeGriffZug(text, dirty);
    return true;
}

// ---- the transform dialog ---------------------------------------------------------------

CBaustein* CEdit_View::TransformMarked() {
    if (!IsBausteinModus(false)) {
        return nullptr;
    }
    SetBearbeitungsart(kArtKeine);
    CBausteinList* markiert = GetMarkierteBausteine();
    if (markiert->GetCount() != 1) {
        return nullptr;
    }
    CBaustein* block = markiert->GetBaustein(markiert->GetHeadPosition());
    if (FolgtLinie(block)) {
        return nullptr;
    }
    CRect dirty;
    block->GetBoundRect(dirty);
    const CFloatVect origin = block->GetOrigin();
    // The bounding rectangle is relative to the block's origin, so it is shifted into design
    // coordinates. This happens before the dialog, while the old area can still be measured.
    dirty.OffsetRect(int(std::lround(origin.x)), int(std::lround(origin.y)));
    CBaustein* ergebnis = block->StretchRotateDialog(this);
    if (ergebnis == nullptr) {
        return nullptr;
    }
    // The dialog either changes the block itself or returns a different one. Only a different one
    // has to be entered in the lists and takes over the selection; the old block stays in place
    // unselected.
    if (ergebnis != block) {
        block->CycleSelection(0);
        CBausteinList* folge = GetStickreihenfolge();
        const int vorher = folge == nullptr ? 0 : int(folge->GetCount());
        HaengeAn(GetBearbeitungsListe(false), ergebnis, m_nEditLevel == kEbeneBausteine);
        if (m_nEditLevel == kEbeneBausteine) {
            RepariereStickreihenfolge(vorher);
        }
        SelectBaustein(ergebnis, false);
    }
    ergebnis->CycleSelection(kMitGroessengriffen);
    if (CEdit_Doc* doc = GetEditDoc()) {
        doc->SetModifiedFlag(TRUE);
    }
    if (ergebnis->GetTyp() != kTypNormal && m_nEditLevel == kEbeneBausteine) {
        GetStickreihenfolge()->CalcStitches(kBerechneAb, this, ergebnis);
    }
    CRect r;
    GetMarkRect(&r, ergebnis);
    dirty.UnionRect(&dirty, &r);
    BroadcastUpdateRect(dirty);
    return ergebnis;
}

// Transforms every block of the edit level about their common centre. It runs only while nothing
// is marked. Whenever nothing is changed it returns the identity and leaves centre at (0, 0), so
// the caller can recognise that case.
CTransform2D CEdit_View::TransformAll(CFloatVect& centre) {
    centre = CFloatVect(0, 0);
    const CTransform2D identitaet(1.0, 0.0, 0.0, 1.0, 0.0, 0.0);
    if (!IsBausteinModus(false) || !GetMarkierteBausteine()->IsEmpty()) {
        return identitaet;
    }
    SetBearbeitungsart(kArtKeine);
    DehnenDrehenWerte werte;
    CBausteinList* liste = nullptr;
    switch (m_nEditLevel) {
    case kEbeneVorlagebilder:
        liste = GetVorlagebilder();
        werte.m_nArt = kDehnenDrehenBild;
        break;
    case kEbeneZeichnung:
        liste = GetZeichnung();
        werte.m_nArt = kDehnenDrehenLinie;
        for (POSITION pos = liste->GetHeadPosition(); pos != nullptr;) {
            // A single circle among the drawing lines stops the whole operation before the dialog
            // opens and before any block is touched.
            if (liste->GetNextBaustein(pos)->IsCircle()) {
                return identitaet;
            }
        }
        break;
    default:
        liste = GetBausteine();
        if (EinerFolgtLinie(*liste)) {
            return identitaet;
        }
        break;
    }
    if (liste == nullptr || liste->IsEmpty()) {
        return identitaet;
    }
    CRect grenzen;
    liste->GetBoundRect(grenzen, true);
    werte.m_bAlle = TRUE;
    // The dialog works with tenths of the design's units: a width of 1250 is shown as 125.0.
    werte.m_dWidth = grenzen.Width() * 0.1;
    werte.m_dHeight = grenzen.Height() * 0.1;
    // The dialog shows the stitch-processor switch but cannot change it here.
    const BOOL stichprozessor = GetUseStitchProcessor();
    werte.m_bStitchProcessor = stichprozessor;
    if (RunDehnenDrehenDialog(this, werte) != IDOK) {
        return identitaet;
    }
    SetUseStitchProcessor(stichprozessor);
    // Confirming the dialog with 100 percent and no angle or slant changes nothing, so the
    // document is not marked as modified.
    if (werte.m_dScaleX == 100.0 && werte.m_dScaleY == 100.0 && werte.m_dAngle == 0.0 &&
        werte.m_dSlant == 0.0) {
        return identitaet;
    }
    const CFloatVect c((grenzen.left + grenzen.right) * 0.5F, (grenzen.top + grenzen.bottom) * 0.5F);
    CTransform2D m;
    m.Set(werte.m_dScaleX, werte.m_dScaleY, werte.m_dAngle, werte.m_dSlant);
    bool nichtSchlicht = false;
    for (POSITION pos = liste->GetHeadPosition(); pos != nullptr;) {
        CBaustein* block = liste->GetNextBaustein(pos);
        // The reference point moves to the common centre first, so that the new transform works
        // about that point; the old one is kept in alt for placing the block afterwards.
        const CFloatVect alt = block->SetRefPoint(c);
        CTransform2D eigen;
        block->GetTransform(eigen);
        double sx = 100.0;
        double sy = 100.0;
        double winkel = 0.0;
        double schraege = 0.0;
        // A block stores scale, angle and slant rather than a matrix, so its own transform is
        // combined with the new one and split into those values again.
        CTransform2D::Multiply(eigen, m).Decompose(sx, sy, winkel, schraege);
        block->SetTransform(sx, sy, winkel, schraege);
        // The old reference point is carried along by the same transform. With the centre at (100,
        // 100), an old point (120, 100) and a scale of 200 percent, the offset of 20 becomes 40
        // and the block's point lands at (140, 100).
        block->SetRefPoint(c + m.Transform(alt - c));
        nichtSchlicht = nichtSchlicht || block->GetTyp() != kTypNormal;
    }
    if (nichtSchlicht && m_nEditLevel == kEbeneBausteine) {
        // The stitches are calculated once after the loop, not per block, and only if at least one
        // block was not of the normal type.
        GetStickreihenfolge()->CalcStitches(kBerechneAb, this, nullptr);
    }
    if (CEdit_Doc* doc = GetEditDoc()) {
        doc->SetModifiedFlag(TRUE);
    }
    BroadcastUpdate(this, kHinweisAusdehnung, nullptr);
    centre = c;
    return m;
}

// ---- cut, delete, paste and duplicate ---------------------------------------------------

BOOL CEdit_View::CanDelete() {
    // An empty selection also counts as deletable here; CutDelete checks for that itself. A
    // drawing line that still carries attached blocks may not be removed.
    if (!IsBausteinModus(false)) {
        return FALSE;
    }
    if (m_nEditLevel == kEbeneZeichnung) {
        CBausteinList* markiert = GetMarkierteBausteine();
        for (POSITION pos = markiert->GetHeadPosition(); pos != nullptr;) {
            if (markiert->GetNextBaustein(pos)->HasAttached()) {
                return FALSE;
            }
        }
    }
    return TRUE;
}

BOOL CEdit_View::CanCopy() {
    CBausteinList* markiert = GetMarkierteBausteine();
    if (!IsBausteinModus(false) || markiert->IsEmpty()) {
        return FALSE;
    }
    if (m_nEditLevel != kEbeneBausteine) {
        return TRUE;
    }
    // On the pattern level one text that follows a line, or a group holding one, is enough to
    // refuse the whole selection.
    return EinerFolgtLinie(*markiert) ? FALSE : TRUE;
}

bool CEdit_View::CutDelete(bool cut) {
    CBausteinList* markiert = GetMarkierteBausteine();
    if (!CanDelete() || (cut && !CanCopy()) || markiert->IsEmpty()) {
        return false;
    }
    CBausteinList& ablage = GetBausteinAblage();
    // The old clipboard is emptied only once all the checks have passed, so a refused cut leaves
    // its content intact.
    if (cut) {
        ablage.DeleteAll();
        ClearReferenzpunkte();
    }
    CEdit_Doc* doc = GetEditDoc();
    CBausteinList* liste = GetBearbeitungsListe(false);
    CBausteinList* folge = GetStickreihenfolge();
    CEingabeKontext* kontext = GetEingabeKontext();
    while (!markiert->IsEmpty()) {
        auto* block = static_cast<CBaustein*>(markiert->RemoveHead());
        block->CycleSelection(0);
        // A marked block that does not belong to the current edit level is only unmarked and stays
        // in its list.
        if (!IsInBearbeitungsebene(block)) {
            continue;
        }
        // The input context must let go of the block before it leaves the list, because a plain
        // delete frees it below.
        if (kontext != nullptr && static_cast<CBaustein*>(kontext->GetBlock()) == block) {
            kontext->Reset(1);
        }
        block->RemoveFromList(*liste);
        BroadcastUpdate(this, kHinweisEinBaustein, block);
        if (m_nEditLevel == kEbeneBausteine && folge != nullptr) {
            // The stitch order holds pointers to the data blocks inside the block, so each must be
            // taken out before the block is deleted or moved to the clipboard. Numbering and
            // normalizing then close the gaps.
            CObList daten;
            block->CollectDataBlocks(daten);
            for (POSITION pos = daten.GetHeadPosition(); pos != nullptr;) {
                if (POSITION at = folge->Find(daten.GetNext(pos))) {
                    folge->RemoveAt(at);
                }
            }
            folge->NumberDataBlocks();
            folge->Normalize();
        } else if (m_nEditLevel == kEbeneZeichnung) {
            GetHelplineEditor().ForgetBaustein(block);
        }
        if (doc != nullptr) {
            doc->SetModifiedFlag(TRUE);
        }
        // A cut hands the block over to the clipboard list, which keeps it for pasting; a delete
        // frees it here.
        if (cut) {
            ablage.AddTail(block);
        } else {
            delete block;
        }
    }
    DeselectBaustein(nullptr);
    InvalidateView();
    return true;
}

// Inserts clones and leaves the clipboard blocks where they are, so the same content can be pasted
// repeatedly.
bool CEdit_View::Paste(CDWordArray* ids) {
    if (ids != nullptr) {
        ids->RemoveAll();
    }
    CBausteinList& ablage = GetBausteinAblage();
    if (!IsBausteinModus(false) || ablage.IsEmpty()) {
        return false;
    }
    DeselectBaustein(nullptr);
    // Every clipboard block goes where the first one belongs.
    CBaustein* erster = ablage.GetBaustein(ablage.GetHeadPosition());
    int ebene = kEbeneBausteine;
    CBausteinList* ziel = GetBausteine();
    if (erster->IsPicture()) {
        ebene = kEbeneVorlagebilder;
        ziel = GetVorlagebilder();
    } else if (erster->IsHelpline()) {
        ebene = kEbeneZeichnung;
        ziel = GetZeichnung();
    }
    CBausteinList* folge = GetStickreihenfolge();
    const int vorher = folge == nullptr ? 0 : int(folge->GetCount());
    for (POSITION pos = ablage.GetHeadPosition(); pos != nullptr;) {
        CBaustein* kopie = CBaustein::Clone(ablage.GetNextBaustein(pos));
        if (kopie == nullptr) {
            continue;
        }
        HaengeAn(ziel, kopie, ebene == kEbeneBausteine);
        // Copies are selected only if they land on the level being edited; otherwise they are
        // inserted without being marked. ids receives their numbers in both cases.
        if (ebene == m_nEditLevel) {
            SelectBaustein(kopie, true);
            kopie->CycleSelection(kMitGroessengriffen);
        }
        if (ids != nullptr) {
            ids->Add(DWORD(kopie->GetId()));
        }
    }
    if (ebene == kEbeneBausteine) {
        RepariereStickreihenfolge(vorher);
    }
    if (CEdit_Doc* doc = GetEditDoc()) {
        doc->SetModifiedFlag(TRUE);
    }
    BroadcastUpdate(this, kHinweisAusdehnung, nullptr);
    return true;
}

bool CEdit_View::Duplicate(CDWordArray* ids) {
    if (ids != nullptr) {
        ids->RemoveAll();
    }
    CBausteinList* markiert = GetMarkierteBausteine();
    if (!IsBausteinModus(false) || markiert->IsEmpty()) {
        return false;
    }
    // The cast to int restores the sign of negative settings, since GetProfileInt returns an
    // unsigned value: without it, -50 would become a huge positive offset.
    const CFloatVect versatz(float(int(GetProfileInt(kLayoutEinstellungen, "VerschiebungX", 0))),
                             float(int(GetProfileInt(kLayoutEinstellungen, "VerschiebungY", 0))));
    // The angle is stored in tenths of a degree, so 450 means 45.0.
    const double drehung = int(GetProfileInt(kLayoutEinstellungen, "Drehwinkel", 0)) / 10.0;
    CBausteinList quelle;
    // The marked blocks are copied to a list of their own because the selection is cleared next
    // and then filled with the copies.
    quelle.AddTail(markiert);
    DeselectBaustein(nullptr);
    CBausteinList* ziel = GetBearbeitungsListe(false);
    const bool ebeneMuster = m_nEditLevel == kEbeneBausteine;
    CBausteinList* folge = GetStickreihenfolge();
    const int vorher = folge == nullptr ? 0 : int(folge->GetCount());
    for (POSITION pos = quelle.GetHeadPosition(); pos != nullptr;) {
        CBaustein* kopie = CBaustein::Clone(quelle.GetNextBaustein(pos));
        if (kopie == nullptr) {
            continue;
        }
        kopie->ClearMoved();
        kopie->MoveBy(versatz);
        double sx = 100.0;
        double sy = 100.0;
        double winkel = 0.0;
        double schraege = 0.0;
        kopie->GetTransformValues(sx, sy, winkel, schraege);
        // The configured angle is added to the copy's own: a block already turned by 30 degrees is
        // at 75 with a setting of 45. Scale and slant are kept.
        kopie->SetTransform(sx, sy, winkel + drehung, schraege);
        SelectBaustein(kopie, true);
        kopie->CycleSelection(kMitGroessengriffen);
        HaengeAn(ziel, kopie, ebeneMuster);
        if (ids != nullptr) {
            ids->Add(DWORD(kopie->GetId()));
        }
    }
    if (ebeneMuster) {
        RepariereStickreihenfolge(vorher);
    }
    if (CEdit_Doc* doc = GetEditDoc()) {
        doc->SetModifiedFlag(TRUE);
    }
    BroadcastUpdate(this, kHinweisAusdehnung, nullptr);
    return true;
}

// All marked blocks must qualify; one that is not of the normal type, is a circle or is a single
// line primitive refuses the whole selection.
bool CEdit_View::CanNormalize() {
    CBausteinList* markiert = GetMarkierteBausteine();
    if (!IsBausteinModus(false) || markiert->IsEmpty() || m_nEditLevel == kEbeneVorlagebilder) {
        return false;
    }
    for (POSITION pos = markiert->GetHeadPosition(); pos != nullptr;) {
        CBaustein* block = markiert->GetNextBaustein(pos);
        const bool primitiv = block->IsHelpline() && !block->IsGroup() &&
                              dynamic_cast<CHelplinePrimitivBS*>(block) != nullptr;
        if (block->GetTyp() != kTypNormal || block->IsCircle() || primitiv) {
            return false;
        }
    }
    return true;
}

// ---- text envelope and curve operations ---------------------------------------------------

namespace {

// The text block's marked area before and after the change, redrawn as a region.
template <typename F>
BOOL AendereText(CEdit_View* view, CTextBaustein* text, F aenderung) {
    // The change runs between two measurements, so the redrawn area covers the text in its old and
    // its new shape. The result is always TRUE; refusals are decided by the callers before they
    // get here.
    CRect vorher;
    view->GetMarkRect(&vorher, text);
    aenderung();
    CRect nachher;
    view->GetMarkRect(&nachher, text);
    vorher.UnionRect(&vorher, &nachher);
    view->BroadcastUpdateRect(vorher);
    return TRUE;
}

}  // namespace

BOOL ClearTextEnvelope(CEdit_View* view, CTextBaustein* text) {
    if (view == nullptr || text == nullptr || text->GetTyp() != kTypText) {
        return FALSE;
    }
    return AendereText(view, text, [&] {
        view->BeginWaitCursor();
        // Null for both names takes the envelope away, after which the text returns to the
        // selection with size handles.
        text->SetEnvelope(nullptr, nullptr);
        text->ForwardToView(view);
        text->CycleSelection(kMitGroessengriffen);
        view->EndWaitCursor();
    });
}

BOOL ApplyTextEnvelopeKeepRef(CEdit_View* view, CTextBaustein* text, const char* envelope,
                              const char* library) {
    if (view == nullptr || text == nullptr || text->GetTyp() == kTypText) {
        return FALSE;
    }
    return AendereText(view, text, [&] {
        view->BeginWaitCursor();
        // The reference point is read before the envelope is set and put back afterwards, so the
        // text keeps its anchor. The extents are computed only after that.
        const CFloatVect ref = text->GetRefPoint();
        text->SetEnvelope(envelope, library);
        text->SetRefPoint(ref);
        text->RecalcExtents();
        text->ForwardToView(view);
        text->CycleSelection(kAuswahlHuelle);
        view->EndWaitCursor();
    });
}

BOOL ApplyTextEnvelope(CEdit_View* view, CTextBaustein* text, const char* envelope,
                       const char* library) {
    if (view == nullptr || text == nullptr || text->GetTyp() != kTypText) {
        return FALSE;
    }
    return AendereText(view, text, [&] {
        view->BeginWaitCursor();
        text->CycleSelection(kMitGroessengriffen);
        text->SetEnvelope(envelope, library);
        text->RecalcExtents();
        text->ForwardToView(view);
        text->CycleSelection(kAuswahlHuelle);
        view->EndWaitCursor();
    });
}

// kind chooses the angle: 0 the start, 1 the middle, 2 the end. Other values are refused, as is
// any text that does not run along a line.
BOOL SetTextCircleAngle(CEdit_View* view, CTextBaustein* text, int kind, double value) {
    if (view == nullptr || text == nullptr || text->GetTyp() != kTypTextAufLinie ||
        kind < 0 || kind > 2) {
        return FALSE;
    }
    return AendereText(view, text, [&] {
        if (kind == 0) {
            text->SetStartAngle(value, false);
        } else if (kind == 1) {
            text->SetMiddleAngle(value);
        } else {
            text->SetEndAngle(value, false);
        }
    });
}

BOOL SetTextCurveDistance(CEdit_View* view, CTextBaustein* text, double value) {
    if (view == nullptr || text == nullptr || text->GetTyp() != kTypTextAufLinie) {
        return FALSE;
    }
    return AendereText(view, text, [&] { text->SetCurveDistance(value); });
}
