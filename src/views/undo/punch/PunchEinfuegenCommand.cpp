/*
 * Pastes the clipboard's data blocks as one new block at a dragged target or at the context's
 * position, splitting the current block there when needed. Do works out the start point, places
 * the new block, fills it with transformed clones and then keeps copies of the blocks it touched.
 * Those copies sit in a before list and an after list, and Undo and Redo swap one set for the
 * other through Tausche. The copies keep their ids, by which the blocks in the design are matched.
 */
#include "views/undo/punch/PunchEinfuegenCommand.h"

#include <algorithm>
#include <vector>

#include "model/BitteWartenDlg.h"
#include "model/DataList.h"
#include "model/DataObject.h"
#include "model/EingabeKontext.h"
#include "model/ObjektTyp.h"
#include "model/StichObject.h"
#include "model/blocks/Baustein.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "views/basis/BausteinAblage.h"
#include "views/basis/VuqView.h"
#include "views/undo/CommandName.h"
#include "views/undo/punch/PunchBlockEinfuegen.h"

namespace {

// Multiply applies its left operand first, so a shift on the left acts before the rotation and one
// on the right after it.
CTransform2D Verschiebung(CFloatVect d) {
    return CTransform2D(1, 0, 0, 1, d.x, d.y);
}

// The placement without its translation: the copies keep their place
// relative to the new block's origin.
CTransform2D OhneVerschiebung(const CTransform2D& t) {
    return CTransform2D(t.m11, t.m12, t.m21, t.m22, 0, 0);
}

// The raw stitches go on from their last stitch: nothing to split there.
bool AmEndeDerRohstiche(const CEingabeKontext* context, const CDatenBaustein* block,
                        const CDataObject* object) {
    // Only the block's last object qualifies, and only on its final stitch: with 10 stitches the
    // index must be 9.
    const auto* roh = dynamic_cast<const CStichObject*>(object);
    return roh != nullptr && roh->GetTyp() == kObjektStich &&
           object == block->GetDataList()->GetTail() &&
           context->m_EditAuswahl.m_PunktIndex == roh->GetStichAnzahl() - 1;
}

}  // namespace

PunchEinfuegenCommand::PunchEinfuegenCommand(const CTransform2D& platzierung,
                                             CFloatVect bezugspunkt, CFloatVect zielpunkt)
    : m_nModus(kPlatzierung),
      m_Platzierung(platzierung),
      m_Bezugspunkt(bezugspunkt),
      m_Zielpunkt(zielpunkt) {
    m_Name = LoadCommandName(kNameEinfuegen);
}

PunchEinfuegenCommand::PunchEinfuegenCommand(const PunchKopierSatz& satz)
    : m_nModus(kKopierDialog), m_Satz(satz) {
    m_Name = LoadCommandName(kNameEinfuegen);
}

PunchEinfuegenCommand::~PunchEinfuegenCommand() {
    // The command owns the copies in both lists. The design only ever receives further copies of
    // them, so deleting these leaves the design alone.
    m_BausteineVorher.DeleteAll();
    m_BausteineNachher.DeleteAll();
}

CDatenBaustein* PunchEinfuegenCommand::PlatziereNeuenBlock(
    CVuqView* view, CEingabeKontext* context, CFloatVect punkt,
    std::vector<CDatenBaustein*>& geaendert) {
    // Fetched before NeuerBlock, which puts the new block in its place in the context.
    CDatenBaustein* block = Block(context);
    bool davor = false;
    if (block != nullptr) {
        CDataObject* object = Objekt(context);
        if (object == nullptr || AmEndeDerRohstiche(context, block, object)) {
            // The block stays whole. Its frame is reset when it was edited;
            // the copies from before and after the reset take that back on
            // undo.
            if (block->IsModified()) {
                // Copied before the reset, so that undo gets the unreset frame back.
                m_BausteineVorher.AddTail(block->CloneWithId());
                block->ResetTransform();
                geaendert.push_back(block);
            }
        } else {
            // The copy must precede the split, which shortens the block itself.
            m_BausteineVorher.AddTail(block->CloneWithId());
            CDatenBaustein* rest = block->SplitAtCurrent(context);
            // No split at all: the context stood at the block's start.
            davor = rest == nullptr;
            // An empty remainder is dropped before it enters a list; the new block then simply
            // follows the current one.
            if (rest != nullptr && rest->GetDataList()->IsEmpty()) {
                delete rest;
                rest = nullptr;
            }
            // Listed even when nothing was split off, because its copy is in the before list and
            // the after list needs the counterpart.
            geaendert.push_back(block);
            if (rest != nullptr) {
                punch_einfuegen::FuegeNachEin(view, block, rest);
                geaendert.push_back(rest);
            }
        }
    }
    // Comes after the split, which needs the context's old block and object.
    CDatenBaustein* neu = punch_einfuegen::NeuerBlock(context, punkt);
    if (davor) {
        punch_einfuegen::FuegeVorEin(view, block, neu);
    } else {
        // The remainder already stands behind the block, so inserting after the block gives block,
        // new block, remainder. Without a current block the new one goes to the end.
        punch_einfuegen::FuegeNachEin(view, block, neu);
    }
    geaendert.push_back(neu);
    return neu;
}

// The result is relative to the new block's origin, hence the subtraction of start in both modes.
// In placement mode that origin already contains the reference and target points, so only the
// turning and scaling part is applied.
CTransform2D PunchEinfuegenCommand::Abbildung(int k, CFloatVect start) const {
    if (m_nModus == kPlatzierung) {
        return CTransform2D::Multiply(Verschiebung(CFloatVect() - start),
                                      OhneVerschiebung(m_Platzierung));
    }
    CTransform2D drehung;
    // The angle grows with k while the scale stays the same: with a step of 30 degrees, copy 1 is
    // turned by 30 and copy 3 by 90.
    drehung.Set(m_Satz.faktorX, m_Satz.faktorY, k * m_Satz.drehschritt, 0);
    const CFloatVect c = m_Satz.zentrum;
    return CTransform2D::Multiply(
        CTransform2D::Multiply(Verschiebung(CFloatVect() - c), drehung), Verschiebung(c - start));
}

void PunchEinfuegenCommand::KopiereObjekte(CEingabeKontext* context, CDatenBaustein* neu,
                                           const CObList& bloecke) {
    CFloatVect start;
    static_cast<const CDatenBaustein*>(bloecke.GetHead())->GetStartPoint(start);
    // A placement makes one copy whatever the dialog values say; a negative repetition count
    // counts as none.
    const int anzahl = m_nModus == kPlatzierung ? 1 : std::max(m_Satz.wiederholung, 0);
    CBitteWartenDlg warten;
    warten.Show();
    for (int k = 1; k <= anzahl; ++k) {
        const CTransform2D abbildung = Abbildung(k, start);
        for (POSITION pos = bloecke.GetHeadPosition(); pos != nullptr;) {
            const auto* block = static_cast<const CDatenBaustein*>(bloecke.GetNext(pos));
            // The objects are relative to their block's origin.
            const CTransform2D t =
                CTransform2D::Multiply(Verschiebung(block->GetOrigin()), abbildung);
            const CDataList* liste = block->GetDataList();
            for (POSITION o = liste->GetHeadPosition(); o != nullptr;) {
                CDataObject* kopie = liste->GetNext(o)->Clone();
                if (kopie == nullptr) {
                    continue;
                }
                // The clone carries its source's calculated mark, which no longer fits once it is
                // transformed.
                kopie->SetCalculated(FALSE);
                kopie->Transform(neu, &t);
                // The new block owns the clone from here on; on a return of 0 it was not taken and
                // is deleted.
                if (neu->InsertObjectAtCurrent(context, kopie) == 0) {
                    delete kopie;
                }
            }
        }
        CBitteWartenDlg::Step();
    }
    warten.Hide();
}

bool PunchEinfuegenCommand::Do(CVuqView* view) {
    CEingabeKontext* context = Kontext(view);
    if (context == nullptr || view->GetStickreihenfolge() == nullptr ||
        view->GetBausteine() == nullptr) {
        return false;
    }
    // The blocks it keeps go back at the places they hold now.
    view->RenumberLists();
    NimmVorher(context);
    // Not owning: the clipboard keeps its blocks.
    CBausteinList arbeit;
    GetBausteinAblage().CollectDataBlocks(&arbeit);
    arbeit.SortDataBlocks(0);
    arbeit.RoundCoordinates();
    // Checked before the design is split or extended, so an empty clipboard leaves its blocks as
    // they were.
    if (arbeit.IsEmpty()) {
        return false;
    }
    CFloatVect punkt;
    if (m_nModus == kPlatzierung) {
        CFloatVect start;
        static_cast<const CDatenBaustein*>(arbeit.GetHead())->GetStartPoint(start);
        // The first block's start keeps its transformed distance from the reference point. Without
        // turning or scaling, start (30, 0), reference (10, 0) and target (200, 50) give (220,
        // 50).
        punkt = m_Platzierung.Transform(start - m_Bezugspunkt) + m_Zielpunkt;
    } else {
        // Read before the new block is made, since that clears the context's current object.
        punkt = punch_einfuegen::Einfuegepunkt(view, context);
    }
    std::vector<CDatenBaustein*> geaendert;
    CDatenBaustein* neu = PlatziereNeuenBlock(view, context, punkt, geaendert);
    KopiereObjekte(context, neu, arbeit);
    // Empties the list without deleting the blocks, which still belong to the clipboard.
    arbeit.RemoveAll();
    context->SwitchEingabeArt(kEingabeManuell);
    neu->RecalcExtents();
    neu->ResetTransform();
    BlockUpdate(view, context);
    // The copies carry their final places; redo puts them back in stitch
    // order, each before the next.
    std::sort(geaendert.begin(), geaendert.end(),
              [](const CDatenBaustein* a, const CDatenBaustein* b) {
                  return a->GetNumber() < b->GetNumber();
              });
    for (const CDatenBaustein* block : geaendert) {
        // Copied only now, when the extents, frame and numbers are final, because redo inserts
        // exactly this state.
        m_BausteineNachher.AddTail(block->CloneWithId());
    }
    NimmNachher(context);
    return true;
}

// After a split in the middle, undo removes three blocks and puts one back, and redo does the
// reverse. If no block was changed, the before list is empty and undo only removes the pasted
// block.
bool PunchEinfuegenCommand::Tausche(CVuqView* view, bool zurueck) {
    CEingabeKontext* context = Kontext(view);
    if (context == nullptr) {
        return false;
    }
    const CBausteinList& weg = zurueck ? m_BausteineNachher : m_BausteineVorher;
    const CBausteinList& her = zurueck ? m_BausteineVorher : m_BausteineNachher;
    // The context first gets the state that belongs to the blocks still in the design.
    Setze(context, zurueck ? m_Nachher : m_Vorher);
    // The context lets go of the blocks before they are deleted.
    context->Reset(TRUE);
    RemoveBausteine(view, weg);
    InsertBausteinCopies(view, her);
    // The blocks after the changed ones take their places again.
    view->RenumberLists();
    // Set only after the other blocks are in and numbered, as this state refers to them.
    Setze(context, zurueck ? m_Vorher : m_Nachher);
    Gummiband(view);
    VollUpdate(view);
    return true;
}

bool PunchEinfuegenCommand::Undo(CVuqView* view) {
    return Tausche(view, true);
}

bool PunchEinfuegenCommand::Redo(CVuqView* view) {
    return Tausche(view, false);
}
