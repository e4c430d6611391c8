// The film strip's joining of chosen blocks into one.

#include <vector>

#include "document/EditDoc.h"
#include "document/ansicht/edit/EditView.h"
#include "model/EingabeKontext.h"
#include "model/blocks/Baustein.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"

// Merges the chosen blocks into the one that is sewn first and deletes the rest. Every check comes
// before the first change, so a refusal leaves the document as it was. On success the chosen list
// holds just the joined block.
bool CEdit_View::JoinBlocks(CBausteinList* blocks) {
    CEdit_Doc* doc = GetEditDoc();
    CBausteinList* folge = GetStickreihenfolge();
    CBausteinList* bausteine = GetBausteine();
    if (doc == nullptr || folge == nullptr || bausteine == nullptr || blocks == nullptr ||
        blocks->GetCount() < 2) {
        return false;
    }
    // The chosen blocks in stitch order; each must be a plain data block.
    std::vector<CDatenBaustein*> reihe;
    reihe.reserve(size_t(blocks->GetCount()));
    for (POSITION pos = folge->GetHeadPosition(); pos != nullptr;) {
        CBaustein* block = folge->GetNextBaustein(pos);
        if (blocks->Find(block) == nullptr) {
            continue;
        }
        if (!IsDatenBaustein(block) || block->GetTyp() != kTypNormal) {
            return false;
        }
        reihe.push_back(static_cast<CDatenBaustein*>(block));
    }
    // A chosen block that is absent from the stitch order, or chosen twice, makes the counts
    // differ.
    if (reihe.size() != size_t(blocks->GetCount())) {
        return false;
    }
    // Stitch order decides the target, not the order of choosing: with A, B, C in the strip and C,
    // A chosen, A takes in C and B then follows.
    CDatenBaustein* ziel = reihe.front();
    CEingabeKontext kontext(&doc->GetAnfangszustand());
    for (size_t i = 1; i < reihe.size(); ++i) {
        CDatenBaustein* quelle = reihe[i];
        // Raw stitches meeting at the seam become one object.
        ziel->JoinBlock(quelle, &kontext);
        kontext.Reset(TRUE);
        // The view and both lists must let go of the block before it is deleted.
        DeselectBaustein(quelle);
        ForgetBaustein(quelle);
        folge->RemoveAt(folge->Find(quelle));
        quelle->RemoveFromList(*bausteine);
        delete quelle;
    }
    folge->NumberDataBlocks();
    bausteine->SetParent(0);
    blocks->RemoveAll();
    blocks->AddTail(ziel);
    return true;
}
