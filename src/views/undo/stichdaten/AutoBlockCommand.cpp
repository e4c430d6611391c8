// The automatic block splitting and its undo.

#include "views/undo/stichdaten/AutoBlockCommand.h"

#include <memory>

#include "document/EditDoc.h"
#include "model/BitteWartenDlg.h"
#include "model/ObjektTyp.h"
#include "model/blocks/Baustein.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/funktionen/SonderObject.h"
#include "platform/ui/CmdTarget.h"
#include "views/undo/LayoutHilfe.h"
#include "views/undo/stichdaten/StichdatenCommandName.h"

namespace {

// Machine functions a split goes before; after any other the split waits
// for the next object.
constexpr BYTE kCodeNadelwechsel = 3;
constexpr BYTE kCodeFunktion4 = 4;
// StepStitches: nothing to move to, stopped at a stop.
constexpr int kSchrittEnde = 0;
constexpr int kSchrittStop = 2;

CDatenBaustein* AlsDaten(CBaustein* block) {
    return IsDatenBaustein(block) ? static_cast<CDatenBaustein*>(block) : nullptr;
}

// The context's stitch number over the stitch order, counted as
// GetContextStitchNumber counts; the records of the blocks before the
// current one are summed once as the walk passes them, so that a walk over
// a long design stays linear.
class Stichzaehler {
public:
    explicit Stichzaehler(const CBausteinList& folge) : m_Folge(folge) {}

    int Nummer(const CEingabeKontext& kontext) {
        CDatenBaustein* block = kontext.GetBlock();
        CDataObject* object = kontext.GetCurrentObject();
        if (block == nullptr || object == nullptr) {
            return m_nVorher;
        }
        Bis(block);
        int nummer = m_nVorher + block->CountStichdaten(nullptr, object);
        if (object->GetTyp() >= kObjektStich) {
            nummer += kontext.m_EditAuswahl.m_PunktIndex;
        }
        return nummer;
    }

private:
    // Adds the blocks from the last current one up to the block; a block
    // not after it is counted again from the head (none found: 0).
    void Bis(CDatenBaustein* block) {
        if (block == m_pBlock) {
            return;
        }
        if (!Weiter(block)) {
            m_pBlock = nullptr;
            m_nVorher = 0;
            if (!Weiter(block)) {
                m_nVorher = 0;
            }
        }
    }

    bool Weiter(CDatenBaustein* block) {
        POSITION pos = m_pBlock == nullptr ? m_Folge.GetHeadPosition() : m_Folge.Find(m_pBlock);
        if (m_pBlock != nullptr && pos != nullptr) {
            m_nVorher += m_pBlock->CountStichdaten(nullptr, nullptr);
            m_Folge.GetNext(pos);
        }
        while (pos != nullptr) {
            CBaustein* b = m_Folge.GetNextBaustein(pos);
            if (b == block) {
                m_pBlock = block;
                return true;
            }
            if (CDatenBaustein* daten = AlsDaten(b)) {
                m_nVorher += daten->CountStichdaten(nullptr, nullptr);
            }
        }
        m_pBlock = nullptr;
        return false;
    }

    const CBausteinList& m_Folge;
    CDatenBaustein* m_pBlock = nullptr;
    int m_nVorher = 0;
};

// A machine function other than a needle change or function 4.
bool IsUebergangenFunktion(const CDataObject* object) {
    const auto* funktion = dynamic_cast<const CSonderObject*>(object);
    return funktion != nullptr && funktion->GetFunktion() != kCodeNadelwechsel &&
           funktion->GetFunktion() != kCodeFunktion4;
}

}  // namespace

AutoBlockCommand::AutoBlockCommand(const SuchKriterien& navigation) : m_Navigation(navigation) {
    m_Name = LoadCommandName(kNameAutoBlock);
}

AutoBlockCommand::~AutoBlockCommand() {
    m_Before.DeleteAll();
}

bool AutoBlockCommand::Do(CVuqView* view) {
    return Trenne(view, false);
}

bool AutoBlockCommand::Redo(CVuqView* view) {
    return Trenne(view, true);
}

bool AutoBlockCommand::Trenne(CVuqView* view, bool redo) {
    CEdit_View* edit = layout::AlsEditView(view);
    CEdit_Doc* doc = layout::DokumentVon(view);
    CBausteinList* folge = view == nullptr ? nullptr : view->GetStickreihenfolge();
    CBausteinList* bausteine = view == nullptr ? nullptr : view->GetBausteine();
    if (edit == nullptr || doc == nullptr || folge == nullptr || bausteine == nullptr) {
        return false;
    }
    layout::LeereAuswahl(edit);
    if (!redo) {
        m_CreatedIds.RemoveAll();
        // The walk counts stitches, which leaves values that only a walk
        // over the whole stitch order gives right (the needle before a
        // needle change) and blocks whose frames the join renews; undo
        // gives the design back from these copies.
        view->RenumberLists();
        CloneListWithIds(*bausteine, m_Before);
        layout::IdsVon(*bausteine, m_Ids);
        MerkeGeaenderte(*folge);
    }
    int anzahl = 0;
    bool geaendert = false;
    const int stich = GetContextStitchNumber(view);

    CWaitCursor warten;
    CBitteWartenDlg bitteWarten;
    const CString text = LoadResString(kTextTrennenAktiv);
    bitteWarten.Show(&text);

    CEingabeKontext kontext(&doc->GetAnfangszustand());
    kontext.Reset(TRUE);
    kontext.m_Suche = m_Navigation;
    Stichzaehler zaehler(*folge);
    int marke = zaehler.Nummer(kontext);

    int schritt = doc->StepStitches(&kontext, 1);
    while (schritt != kSchrittEnde && schritt != kSchrittStop) {
        const int s = zaehler.Nummer(kontext);
        if (s - marke >= kMindestStiche) {
            marke = s;
            CDatenBaustein* block = kontext.GetBlock();
            if (block != nullptr && IsUebergangenFunktion(kontext.GetCurrentObject()) &&
                block->SelectNextObject(&kontext, 1) == 0) {
                kontext.m_pObject = nullptr;
            }
            // Letters, frames, text and other non-plain blocks stay whole.
            if (block != nullptr && block->GetTyp() == kTypNormal &&
                kontext.GetCurrentObject() != nullptr) {
                CBitteWartenDlg::Step();
                if (CDatenBaustein* neu = block->SplitAtCurrent(&kontext)) {
                    static_cast<CObList*>(folge)->InsertAfter(folge->Find(block), neu);
                    folge->NumberDataBlocks();
                    CBaustein* oben = bausteine->FindTopLevel(block);
                    if (bausteine->InsertAfter(oben != nullptr ? oben : block, neu) == 0) {
                        bausteine->AddTail(neu);
                    }
                    bausteine->SetParent(0);
                    geaendert = true;
                    if (redo && anzahl < m_CreatedIds.GetSize()) {
                        neu->SetId(int(m_CreatedIds[anzahl]));
                    } else {
                        m_CreatedIds.Add(DWORD(neu->GetId()));
                    }
                    ++anzahl;
                    // The walk goes on in the new block, at the object it
                    // now begins with.
                    CDataObject* object = kontext.GetCurrentObject();
                    kontext.SetElement(neu);
                    kontext.m_BlockOrigin = neu->GetOrigin();
                    if (object == nullptr || neu->GetDataList()->Find(object) == nullptr) {
                        neu->SelectFirstObject(&kontext);
                    } else {
                        kontext.m_pObject = object;
                    }
                } else if (kontext.GetBlock() == nullptr) {
                    auto* naechster = AlsDaten(folge->GetNextAfter(block));
                    if (naechster == nullptr) {
                        break;
                    }
                    kontext.SetElement(naechster);
                    naechster->SelectFirstObject(&kontext);
                }
            }
        }
        schritt = doc->StepStitches(&kontext, 1);
    }
    bitteWarten.Hide();
    if (geaendert) {
        GotoStitchNumber(view, stich);
        layout::Hinweis(view, kHinweisAusdehnung);
    }
    return geaendert;
}

void AutoBlockCommand::MerkeGeaenderte(const CBausteinList& folge) {
    m_Geaendert.RemoveAll();
    for (POSITION pos = folge.GetHeadPosition(); pos != nullptr;) {
        const CBaustein* block = folge.GetNextBaustein(pos);
        if (block->IsModified()) {
            m_Geaendert.Add(DWORD(block->GetId()));
        }
    }
}

void AutoBlockCommand::MarkiereGeaenderte(const CBausteinList& folge) {
    for (int i = 0; i < m_Geaendert.GetSize(); ++i) {
        if (CBaustein* block = folge.FindById(int(m_Geaendert[i]), false)) {
            block->SetModified(TRUE);
        }
    }
}

bool AutoBlockCommand::Undo(CVuqView* view) {
    CEdit_View* edit = layout::AlsEditView(view);
    CEdit_Doc* doc = layout::DokumentVon(view);
    CBausteinList* folge = view == nullptr ? nullptr : view->GetStickreihenfolge();
    CBausteinList* bausteine = view == nullptr ? nullptr : view->GetBausteine();
    if (edit == nullptr || doc == nullptr || folge == nullptr || bausteine == nullptr ||
        m_CreatedIds.IsEmpty()) {
        return false;
    }
    layout::LeereAuswahl(edit);
    const int stich = GetContextStitchNumber(view);
    CEingabeKontext kontext(&doc->GetAnfangszustand());
    for (int i = int(m_CreatedIds.GetSize()) - 1; i >= 0; --i) {
        CDatenBaustein* block = AlsDaten(folge->FindById(int(m_CreatedIds[i]), false));
        CDatenBaustein* davor = block == nullptr ? nullptr : AlsDaten(folge->GetPrevBefore(block));
        if (davor == nullptr) {
            return false;
        }
        davor->JoinBlock(block, &kontext);
        folge->RemoveAt(folge->Find(block));
        block->RemoveFromList(*bausteine);
        kontext.Reset(TRUE);
        delete block;
    }
    folge->NumberDataBlocks();
    bausteine->SetParent(0);
    // The joined design holds the blocks of before under their ids; the
    // copies give them back byte for byte, at their places.
    RemoveByIds(view, m_Ids);
    InsertCopies(view, m_Before, false);
    MarkiereGeaenderte(*folge);
    GotoStitchNumber(view, stich);
    layout::Hinweis(view, kHinweisAusdehnung);
    return true;
}
