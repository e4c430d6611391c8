// Reading, reassigning and writing back the needle changes and stops of a
// design.

#include "model/DesignInfo.h"
#include "model/EingabeKontext.h"
#include "model/MaschinenZustand.h"
#include "model/StichDaten.h"
#include "model/blocks/buchstabe/Buchstabe.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/blocks/rahmen/RahmenBaustein.h"
#include "model/funktionen/NadelStopListe.h"
#include "model/funktionen/SonderObject.h"
#include "platform/core/ObList.h"

namespace {

// The needle of a letter or frame block, which the blocks after it may
// share; -1 for every other block.
int BlockNadel(const CBaustein* block) {
    if (const auto* buchstabe = dynamic_cast<const CBuchstabe*>(block)) {
        return buchstabe->GetNeedle();
    }
    if (const auto* rahmen = dynamic_cast<const CRahmenBaustein*>(block)) {
        return rahmen->GetNeedle();
    }
    return -1;
}

// Whether the letter or frame block's needle changed.
bool SetzeBlockNadel(CBaustein* block, int nadel) {
    if (auto* buchstabe = dynamic_cast<CBuchstabe*>(block)) {
        return buchstabe->SetNeedle(nadel) != 0;
    }
    if (auto* rahmen = dynamic_cast<CRahmenBaustein*>(block)) {
        return rahmen->SetNeedle(nadel) != 0;
    }
    return false;
}

NadelStopEintrag* EintragAt(CPtrList& list, POSITION& pos) {
    return static_cast<NadelStopEintrag*>(list.GetNext(pos));
}

// Where the block stands in the stitch order; a block outside it (or a
// design without one) has no neighbours.
struct FolgenPlatz {
    POSITION pos = nullptr;
    BOOL first = TRUE;
    BOOL last = TRUE;
};

FolgenPlatz PlatzIn(const CObList* folge, CBaustein* block) {
    FolgenPlatz platz;
    if (folge == nullptr) {
        return platz;
    }
    platz.pos = folge->Find(block);
    if (platz.pos != nullptr) {
        platz.first = platz.pos == folge->GetHeadPosition() ? TRUE : FALSE;
        platz.last = platz.pos == folge->GetTailPosition() ? TRUE : FALSE;
    }
    return platz;
}

CBaustein* Nachbar(const CObList* folge, const FolgenPlatz& platz, bool danach) {
    if (platz.pos == nullptr) {
        return nullptr;
    }
    POSITION pos = platz.pos;
    if (danach) {
        folge->GetNext(pos);
    } else {
        folge->GetPrev(pos);
    }
    return pos == nullptr ? nullptr : dynamic_cast<CBaustein*>(folge->GetAt(pos));
}

int Frage(CDatenBaustein* block, const CObList* folge, CDataObject* object, int index, int nadel,
          int modus) {
    const FolgenPlatz platz = PlatzIn(folge, block);
    BlockFunktionsAnfrage anfrage;
    anfrage.object = object;
    anfrage.position = index;
    anfrage.needle = nadel;
    anfrage.mode = modus;
    anfrage.first = platz.first;
    anfrage.last = platz.last;
    return block->SetBlockFunction(anfrage);
}

}  // namespace

BOOL CNadelStopListe::Begin() {
    m_Iteration = GetHeadPosition();
    return m_Iteration != nullptr ? TRUE : FALSE;
}

int CNadelStopListe::AlteNadelVon(const NadelStopEintrag& eintrag) const {
    const auto* funktion = dynamic_cast<const CSonderObject*>(eintrag.object);
    if (funktion == nullptr) {
        return eintrag.alteNadel;
    }
    return funktion->GetFunktion() == kFunktionNadelwechsel ? int(funktion->GetParameter()) : 0;
}

BOOL CNadelStopListe::GetNext(int* stichNummer, int* alteNadel, int* neueNadel) {
    if (m_Iteration == nullptr) {
        return FALSE;
    }
    const NadelStopEintrag* eintrag = EintragAt(*this, m_Iteration);
    if (stichNummer != nullptr) {
        *stichNummer = eintrag->stichNummer;
    }
    if (alteNadel != nullptr) {
        *alteNadel = AlteNadelVon(*eintrag);
    }
    if (neueNadel != nullptr) {
        *neueNadel = eintrag->neueNadel;
    }
    return TRUE;
}

BOOL CNadelStopListe::SetNeedle(int index, int nadel) {
    if (index < 0 || index >= GetCount()) {
        return FALSE;
    }
    static_cast<NadelStopEintrag*>(GetAt(FindIndex(index)))->neueNadel = nadel;
    return TRUE;
}

void CNadelStopListe::ReplaceNeedle(int alteNadel, int neueNadel) {
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        NadelStopEintrag* eintrag = EintragAt(*this, pos);
        if (eintrag->alteNadel == alteNadel) {
            eintrag->neueNadel = neueNadel;
        }
    }
}

// One entry with an object; the start of the propagation or null.
CBaustein* CNadelStopListe::ApplyObjekt(NadelStopEintrag& eintrag, const CObList* folge,
                                        int& aktuell, int& alteNadel) {
    auto* block = dynamic_cast<CDatenBaustein*>(eintrag.block);
    if (block == nullptr) {
        return nullptr;
    }
    const int antwort =
        Frage(block, folge, eintrag.object, eintrag.stichIndex, aktuell, eintrag.neueNadel);
    if (antwort == kBlockFunktionErledigt) {
        return nullptr;
    }
    // The block took the function out and deleted it.
    eintrag.object = nullptr;
    const FolgenPlatz platz = PlatzIn(folge, block);
    if (antwort == kBlockFunktionAmEndeEntfernt) {
        auto* danach = dynamic_cast<CDatenBaustein*>(Nachbar(folge, platz, true));
        if (danach == nullptr) {
            return nullptr;
        }
        Frage(danach, folge, nullptr, 0, aktuell, eintrag.neueNadel);
        if (auto* buchstabe = dynamic_cast<CBuchstabe*>(danach)) {
            alteNadel = buchstabe->GetNeedle();
            return buchstabe;
        }
        return nullptr;
    }
    // Taken out at the start: the block before ends with a stop; without a
    // block before that takes one, the change goes back where it was.
    auto* davor = dynamic_cast<CDatenBaustein*>(Nachbar(folge, platz, false));
    if (davor != nullptr && !davor->GetDataList()->IsEmpty()) {
        Frage(davor, folge, nullptr, 0, aktuell, 0);
        return nullptr;
    }
    Frage(block, folge, nullptr, 0, aktuell, alteNadel);
    aktuell = alteNadel;
    return nullptr;
}

// The letters that follow the start with the old needle take the new one.
void CNadelStopListe::Propagate(const CObList* folge, CBaustein* start, int alteNadel, int nadel) {
    const FolgenPlatz platz = PlatzIn(folge, start);
    if (platz.pos == nullptr) {
        return;
    }
    POSITION pos = platz.pos;
    folge->GetNext(pos);
    while (pos != nullptr) {
        auto* block = dynamic_cast<CBaustein*>(folge->GetNext(pos));
        if (BlockNadel(block) < 0 || BlockNadel(block) != alteNadel) {
            return;
        }
        SetzeBlockNadel(block, nadel);
    }
}

BOOL CNadelStopListe::Apply() {
    const CObList* folge = m_pDocument == nullptr ? nullptr : m_pDocument->GetStichfolge();
    int aktuell = m_pDocument == nullptr ? 1 : m_pDocument->GetAnfangszustand().GetNadel();
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        NadelStopEintrag& eintrag = *EintragAt(*this, pos);
        int alteNadel = AlteNadelVon(eintrag);
        CBaustein* start = nullptr;
        if (eintrag.object != nullptr) {
            start = ApplyObjekt(eintrag, folge, aktuell, alteNadel);
            const NadelStopEintrag* naechster =
                pos == nullptr ? nullptr : static_cast<const NadelStopEintrag*>(GetAt(pos));
            if (start == nullptr && (naechster == nullptr || naechster->block != eintrag.block)) {
                start = eintrag.block;
            }
        } else if (eintrag.neueNadel > 0) {
            if (m_pDocument != nullptr) {
                m_pDocument->SetAnfangsNadel(eintrag.neueNadel);
            }
            if (SetzeBlockNadel(eintrag.block, eintrag.neueNadel)) {
                start = eintrag.block;
            }
        }
        if (eintrag.neueNadel > 0) {
            aktuell = eintrag.neueNadel;
        }
        if (start != nullptr) {
            Propagate(folge, start, alteNadel, aktuell);
        }
    }
    if (folge != nullptr && m_pDocument != nullptr) {
        // The stitch objects take their needles from the changes now in
        // place. Inserting the changes that their old needles ask for would
        // put the old starting needle back as a change of its own.
        CEingabeKontext kontext(&m_pDocument->GetAnfangszustand());
        for (POSITION pos = folge->GetHeadPosition(); pos != nullptr;) {
            if (auto* data = dynamic_cast<CDatenBaustein*>(folge->GetNext(pos))) {
                data->ReplayNeedleStatus(&kontext);
            }
        }
    }
    return TRUE;
}
