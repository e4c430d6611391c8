// The film strip's trim, stop and needle-change switches.

#include "views/undo/stichdaten/FilmstreifenCommands.h"

#include "document/EditDoc.h"
#include "model/blocks/buchstabe/Buchstabe.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/blocks/rahmen/RahmenBaustein.h"
#include "views/undo/LayoutHilfe.h"
#include "views/undo/stichdaten/StichdatenCommandName.h"

namespace {

// The data block of the id at the top level of the stitch order, or null.
CDatenBaustein* BlockInFolge(CVuqView* view, int id) {
    CBausteinList* folge = view == nullptr ? nullptr : view->GetStickreihenfolge();
    CBaustein* block = folge == nullptr ? nullptr : folge->FindById(id, false);
    return IsDatenBaustein(block) ? static_cast<CDatenBaustein*>(block) : nullptr;
}

// The changed block is redrawn and the rubber band follows.
void Zeige(CEdit_View* view, CDatenBaustein* block) {
    layout::Hinweis(view, kHinweisEinBaustein, block);
    view->RefreshGummiband();
}

}  // namespace

// ---- trim and stop ------------------------------------------------------------

BlockSchalterCommand::BlockSchalterCommand(Art art, int blockId, int on)
    : m_nArt(art), m_nBlockId(blockId), m_bOn(on) {
    // The film strip's texts are whole names, not menu entries.
    m_Name = LoadResString(art == kFadenschneiden ? kNameFadenschneiden : kNameStopfunktion);
}

BlockFadenschneidenCommand::BlockFadenschneidenCommand(int blockId, int on)
    : BlockSchalterCommand(kFadenschneiden, blockId, on) {}

BlockStopCommand::BlockStopCommand(int blockId, int on)
    : BlockSchalterCommand(kStop, blockId, on) {}

bool BlockSchalterCommand::Do(CVuqView* view) {
    return Setze(view, m_bOn != 0, false);
}

bool BlockSchalterCommand::Undo(CVuqView* view) {
    return Setze(view, m_bOn == 0, true);
}

bool BlockSchalterCommand::Redo(CVuqView* view) {
    return Setze(view, m_bOn != 0, false);
}

bool BlockSchalterCommand::Setze(CVuqView* view, bool on, bool undo) {
    CEdit_View* edit = layout::AlsEditView(view);
    CDatenBaustein* block = edit == nullptr ? nullptr : BlockInFolge(view, m_nBlockId);
    if (block == nullptr) {
        return false;
    }
    const bool trim = m_nArt == kFadenschneiden;
    if (trim) {
        block->SetMarkAtEnd(on);
    } else {
        block->SetStopAtEnd(on);
    }
    // The function itself ends the block before; the first block of the
    // stitch order has none before it and only keeps its flag.
    CBaustein* davor = view->GetStickreihenfolge()->GetPrevBefore(block);
    if (auto* buchstabe = dynamic_cast<CBuchstabe*>(davor)) {
        if (trim) {
            buchstabe->SetEndFlag1(on);
        } else {
            buchstabe->SetEndFlag0(on);
        }
    } else if (IsDatenBaustein(davor)) {
        auto* daten = static_cast<CDatenBaustein*>(davor);
        if (!undo) {
            m_bVerbindungDavor = daten->IsConnectionEnabled() ? 1 : 0;
        }
        if (trim) {
            daten->SetTrailingMark5(on);
        } else {
            daten->SetTrailingStop(on);
        }
        if (undo) {
            daten->SetConnectionsEnabled(m_bVerbindungDavor != 0);
        }
    }
    Zeige(edit, block);
    return true;
}

// ---- needle change --------------------------------------------------------------

BlockNadelwechselCommand::BlockNadelwechselCommand(int blockId, int requested)
    : m_nBlockId(blockId), m_nRequested(requested) {
    m_Name = LoadResString(kNameNadelwechsel);
}

bool BlockNadelwechselCommand::Do(CVuqView* view) {
    CEdit_View* edit = layout::AlsEditView(view);
    CEdit_Doc* doc = layout::DokumentVon(view);
    CDatenBaustein* block =
        edit == nullptr || doc == nullptr ? nullptr : BlockInFolge(view, m_nBlockId);
    if (block == nullptr) {
        return false;
    }
    CBausteinList* folge = view->GetStickreihenfolge();
    CBaustein* davor = folge->GetPrevBefore(block);
    CMaschinenZustand& anfang = doc->GetAnfangszustand();
    m_Followers.RemoveAll();
    // Letters and frames take over the needle before them when none is chosen.
    const auto uebernommen = [&] {
        if (m_nRequested != 0) {
            return int(m_nRequested);
        }
        return IsDatenBaustein(davor) ? static_cast<CDatenBaustein*>(davor)->GetFirstNeedle()
                                      : anfang.GetNadel();
    };
    if (auto* buchstabe = dynamic_cast<CBuchstabe*>(block)) {
        m_nApplied = uebernommen();
        m_nPrevious = buchstabe->GetNeedle();
        if (m_nApplied != 0 && buchstabe->SetNeedle(m_nApplied) != 0) {
            // The letters after it that had its needle follow it.
            for (CBaustein* b = folge->GetNextAfter(block); b != nullptr;
                 b = folge->GetNextAfter(b)) {
                auto* folgend = dynamic_cast<CBuchstabe*>(b);
                if (folgend == nullptr || folgend->GetNeedle() != m_nPrevious) {
                    break;
                }
                folgend->SetNeedle(m_nApplied);
                m_Followers.Add(DWORD(folgend->GetId()));
            }
        }
    } else if (auto* rahmen = dynamic_cast<CRahmenBaustein*>(block)) {
        m_nApplied = uebernommen();
        m_nPrevious = rahmen->GetNeedle();
        if (m_nApplied != 0) {
            rahmen->SetNeedle(m_nApplied);
        }
    } else {
        m_nApplied = m_nRequested;
        if (davor == nullptr) {
            m_nPrevious = anfang.GetNadel();
            anfang.SetNadel(m_nRequested);
        } else {
            m_nPrevious = block->GetLeadingNeedleChange();
            block->SetLeadingNeedleChange(m_nRequested);
        }
    }
    Zeige(edit, block);
    return true;
}

bool BlockNadelwechselCommand::Undo(CVuqView* view) {
    return Setze(view, m_nPrevious);
}

bool BlockNadelwechselCommand::Redo(CVuqView* view) {
    return Setze(view, m_nApplied);
}

bool BlockNadelwechselCommand::Setze(CVuqView* view, int needle) {
    CEdit_View* edit = layout::AlsEditView(view);
    CEdit_Doc* doc = layout::DokumentVon(view);
    CDatenBaustein* block =
        edit == nullptr || doc == nullptr ? nullptr : BlockInFolge(view, m_nBlockId);
    if (block == nullptr) {
        return false;
    }
    if (auto* buchstabe = dynamic_cast<CBuchstabe*>(block)) {
        if (needle != 0 && buchstabe->SetNeedle(needle) != 0) {
            for (int i = 0; i < m_Followers.GetSize(); ++i) {
                if (auto* folgend =
                        dynamic_cast<CBuchstabe*>(BlockInFolge(view, int(m_Followers[i])))) {
                    folgend->SetNeedle(needle);
                }
            }
        }
    } else if (auto* rahmen = dynamic_cast<CRahmenBaustein*>(block)) {
        if (needle != 0) {
            rahmen->SetNeedle(needle);
        }
    } else if (view->GetStickreihenfolge()->GetPrevBefore(block) == nullptr) {
        doc->GetAnfangszustand().SetNadel(needle);
    } else {
        block->SetLeadingNeedleChange(needle);
    }
    Zeige(edit, block);
    return true;
}
