/*
 * Finds the design behind an archive by a dynamic_cast of its document and answers the version and
 * stitch queries from it, with 0 or FALSE when the cast yields null. It also takes a block out of
 * the design's two lists.
 */
#include "model/DesignInfo.h"

#include "model/blocks/Baustein.h"
#include "model/blocks/liste/BausteinList.h"
#include "platform/core/Archive.h"
#include "platform/core/ObList.h"

const CDesignInfo* GetDesignInfo(const CArchive& ar) {
    return dynamic_cast<const CDesignInfo*>(ar.m_pDocument);
}

WORD GetDesignFileVersion(const CArchive& ar) {
    const CDesignInfo* design = GetDesignInfo(ar);
    return design == nullptr ? 0 : design->GetFileVersion();
}

BOOL IsDesignMitStichen(const CArchive& ar) {
    const CDesignInfo* design = GetDesignInfo(ar);
    return design != nullptr && design->IsSticheGespeichert() ? TRUE : FALSE;
}

BOOL CDesignInfo::EntferneBaustein(CBaustein* block) {
    if (block == nullptr) {
        return FALSE;
    }
    // The lists are this design's own; it lends them read-only to others.
    auto* folge = const_cast<CObList*>(GetStichfolge());
    auto* bausteine = const_cast<CObList*>(GetBausteinListe());
    bool entfernt = false;
    if (folge != nullptr) {
        if (POSITION pos = folge->Find(block); pos != nullptr) {
            folge->RemoveAt(pos);
            entfernt = true;
        }
    }
    // If both getters return the same list, the Find above has already dealt with it, so it is not
    // searched again.
    if (bausteine != nullptr && bausteine != folge && block->RemoveFromList(*bausteine)) {
        entfernt = true;
    }
    // Numbers change only after a removal, and only when the stitch order is a CBausteinList; a
    // plain CObList just loses the block.
    if (auto* nummern = dynamic_cast<CBausteinList*>(folge); entfernt && nummern != nullptr) {
        nummern->NumberDataBlocks();
    }
    return entfernt ? TRUE : FALSE;
}
