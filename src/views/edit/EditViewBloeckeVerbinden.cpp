// The film strip's joining of chosen blocks into one.

#include <vector>

#include "document/EditDoc.h"
#include "model/EingabeKontext.h"
#include "model/blocks/Baustein.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "views/edit/EditView.h"

// Merges chosen blocks that follow each other directly and returns whether any merge took place.
// The blocks are first put in stitch order, then each is compared with its predecessor, which must
// be a normal data block numbered one lower. After a merge the predecessor stays the target, so a
// whole run collapses into its first block.
bool CEdit_View::JoinBlocks(CBausteinList* blocks) {
    CEdit_Doc* doc = GetEditDoc();
    CBausteinList* folge = GetStickreihenfolge();
    CBausteinList* bausteine = GetBausteine();
    if (doc == nullptr || folge == nullptr || bausteine == nullptr || blocks == nullptr ||
        blocks->GetCount() < 2) {
        return false;
    }
    folge->NumberDataBlocks();
    folge->Normalize();
    // The chosen blocks in stitch order, however they were chosen: a block
    // joins the one before it only when it follows it directly.
    std::vector<CBaustein*> reihe;
    reihe.reserve(size_t(blocks->GetCount()));
    for (POSITION pos = folge->GetHeadPosition(); pos != nullptr;) {
        CBaustein* block = folge->GetNextBaustein(pos);
        if (blocks->Find(block) != nullptr) {
            reihe.push_back(block);
        }
    }
    // Chosen blocks that are not in the stitch order were dropped above, so the count is tested
    // again.
    if (reihe.size() < 2) {
        return false;
    }
    bool verbunden = false;
    CBaustein* vorgaenger = reihe.front();
    CEingabeKontext kontext(&doc->GetAnfangszustand());
    for (size_t i = 1; i < reihe.size(); ++i) {
        auto* ziel = dynamic_cast<CDatenBaustein*>(vorgaenger);
        auto* quelle = dynamic_cast<CDatenBaustein*>(reihe[i]);
        const bool folgt = ziel != nullptr && quelle != nullptr && ziel->GetTyp() == kTypNormal &&
                           folge->Find(ziel) != nullptr && folge->Find(quelle) != nullptr &&
                           quelle->GetNumber() == ziel->GetNumber() + 1;
        if (!folgt) {
            vorgaenger = reihe[i];
            continue;
        }
        // Raw stitches meeting at the seam become one object.
        ziel->JoinBlock(quelle, &kontext);
        kontext.Reset(TRUE);
        // Selection, view and all three lists must let go of the block before it is deleted.
        DeselectBaustein(quelle);
        ForgetBaustein(quelle);
        folge->RemoveAt(folge->Find(quelle));
        quelle->RemoveFromList(*bausteine);
        blocks->RemoveAt(blocks->Find(quelle));
        delete quelle;
        // The next comparison needs closed-up numbers: of 3, 4 and 5, block 4 joins 3, then 5
        // becomes 4 and joins as well.
        folge->NumberDataBlocks();
        folge->Normalize();
        verbunden = true;
    }
    if (verbunden) {
        bausteine->SetParent(0);
        doc->SetModifiedFlag(TRUE);
    }
    return verbunden;
}
