// The letter being edited: made from the alphabet's letter as one data
// block with a complex fill per contour set, and written back on take-over.
#include <memory>

#include "document/alphabet/AlphEditDoc.h"
#include "model/EingabeKontext.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/outline/OutlineObject.h"
#include "vaskort/ergebnis/KonturMitLagen.h"

namespace {

// A complex fill of the contour set, starting at the point.
COutlineObject* AlphNeueFlaeche(const CListeKonturenMitLagen& konturen, CFloatVect start) {
    // The context lives only for this call: it feeds the fill's constructor and supplies the
    // stitch density handed over with the contours.
    CEingabeKontext kontext;
    kontext.m_nStichModus = 0;
    auto* flaeche = new COutlineObject(kontext);
    flaeche->SetStartpunkt(start);
    flaeche->SetFromKonturenMitLagen(konturen, kontext.m_Stichdichte.Get());
    flaeche->UpdateExtent(0);
    return flaeche;
}

// NormalizeObject wants the address of a CDataObject pointer, and the address of a COutlineObject
// pointer does not convert to that; hence the local copy.
void AlphHaengeAn(CDatenBaustein& block, COutlineObject* flaeche) {
    CDataObject* objekt = flaeche;
    block.NormalizeObject(&objekt, flaeche->GetStartpunkt(), 0, 0, 0);
}

// The alphabet's letter as a block: its contours and, where it has them,
// its second contours.
CDatenBaustein* AlphBaueBlock(const CLagenBuchstabe& buchstabe) {
    auto* block = new CDatenBaustein();
    // The order of the fills is a rule: take-over writes fill 0 back to m_Konturen and m_Punkt[1],
    // and fill 1 to the second contours and m_Punkt[2].
    AlphHaengeAn(*block, AlphNeueFlaeche(buchstabe.m_Konturen, buchstabe.m_Punkt[1]));
    if (const CListeKonturenMitLagen* zweite = buchstabe.GetKonturen2Ptr();
        zweite != nullptr && !zweite->IsEmpty()) {
        AlphHaengeAn(*block, AlphNeueFlaeche(*zweite, buchstabe.m_Punkt[2]));
    }
    return block;
}

// Replaces the content of nach. Without the deletion the copies would land in front of the old
// contours. The two lists must be different ones, or the source would be emptied before it is
// copied.
void AlphKopiere(const CListeKonturenMitLagen& von, CListeKonturenMitLagen& nach) {
    nach.DeleteAll();
    nach.InsertCopy(0, von);
}

}  // namespace

COutlineObject* CAlphEditDoc::GetFlaeche(const CDatenBaustein* block, int n) {
    if (block == nullptr) {
        return nullptr;
    }
    const CDataList* liste = block->GetDataList();
    for (POSITION pos = liste->GetHeadPosition(); pos != nullptr;) {
        auto* flaeche = dynamic_cast<COutlineObject*>(liste->GetNext(pos));
        // Only complex fills count, since n is lowered only after a successful cast. With a list
        // of another object, fill A and fill B and n = 1, the other object is passed over, A
        // lowers n to 0 and B is returned.
        if (flaeche != nullptr && n-- == 0) {
            return flaeche;
        }
    }
    return nullptr;
}

CDatenBaustein* CAlphEditDoc::GetBuchstabenBlock() const {
    if (m_pBuchstabe == nullptr) {
        return nullptr;
    }
    // Id 0 means the block came in through SetAktuellerBuchstabe alone, so the record's own
    // pointer is used. Otherwise the id decides, and the record is pointed at the block found, or
    // at null when the id is gone.
    if (m_nBlockId == 0) {
        return m_pBuchstabe->GetBlock();
    }
    auto* block = dynamic_cast<CDatenBaustein*>(
        const_cast<CAlphEditDoc*>(this)->GetBausteine().FindById(m_nBlockId, false));
    m_pBuchstabe->SetBlock(block);
    return block;
}

void CAlphEditDoc::EntferneBuchstabenBlock() {
    // The block must be found before the record and the id are reset, since the search needs both.
    // Otherwise it would stay in the lists.
    CDatenBaustein* block = GetBuchstabenBlock();
    m_pBuchstabe.reset();
    m_nZeichen = 0;
    m_nBlockId = 0;
    m_bBuchstabeGeaendert = FALSE;
    if (block == nullptr) {
        return;
    }
    // Both lists hold the same pointer, so it leaves both before the single delete; an entry left
    // behind would dangle.
    for (CBausteinList* liste : {&GetBausteine(), &GetStichfolgeListe()}) {
        if (POSITION pos = liste->Find(block)) {
            liste->RemoveAt(pos);
        }
    }
    delete block;
}

BOOL CAlphEditDoc::LadeBuchstabe(WORD code) {
    // Searched before anything is dropped, so an unknown code leaves the present letter and its
    // undo steps in place.
    const CLagenBuchstabe* buchstabe = m_Alphabet.FindBuchstabe(code);
    if (buchstabe == nullptr) {
        return FALSE;
    }
    // The steps recorded edit the block that goes now.
    GetUndoManager().Clear();
    EntferneBuchstabenBlock();
    CDatenBaustein* block = AlphBaueBlock(*buchstabe);
    GetBausteine().AddTail(block);
    GetStichfolgeListe().AddTail(block);
    SetAktuellerBuchstabe(block);
    // Set after SetAktuellerBuchstabe, which puts the id back to 0.
    m_nBlockId = block->GetId();
    // The record holds edge positions, the alphabet holds gaps. A box from 10 to 50 with gaps 2
    // and 3 gives the edges 8 and 53.
    m_pBuchstabe->SetMetrik(buchstabe->m_BoxMin.x - buchstabe->m_fAbstandLinks,
                            buchstabe->m_BoxMax.x + buchstabe->m_fAbstandRechts, buchstabe->m_fUnten,
                            buchstabe->m_fOben);
    m_nZeichen = code;
    m_bBuchstabeGeaendert = FALSE;
    return TRUE;
}

BOOL CAlphEditDoc::UebernimmBuchstabe() {
    CLagenBuchstabe* buchstabe = m_Alphabet.FindBuchstabe(m_nZeichen);
    CDatenBaustein* block = GetBuchstabenBlock();
    if (buchstabe == nullptr || block == nullptr) {
        return FALSE;
    }
    if (COutlineObject* flaeche = GetFlaeche(block, 0)) {
        CListeKonturenMitLagen konturen;
        flaeche->GetKonturenMitLagen(konturen);
        AlphKopiere(konturen, buchstabe->m_Konturen);
        konturen.DeleteAll();
        // Measured again before the box is read, so that the box fits the contours just taken
        // over.
        flaeche->UpdateExtent(0);
        buchstabe->m_Punkt[1] = flaeche->GetStartpunkt();
        buchstabe->m_BoxMin = flaeche->GetExtentMin();
        buchstabe->m_BoxMax = flaeche->GetExtentMax();
    }
    if (COutlineObject* zweite = GetFlaeche(block, 1)) {
        CListeKonturenMitLagen konturen;
        zweite->GetKonturenMitLagen(konturen);
        AlphKopiere(konturen, buchstabe->GetKonturen2());
        konturen.DeleteAll();
        buchstabe->m_Punkt[2] = zweite->GetStartpunkt();
    }
    const AktuellerBuchstabe& metrik = *m_pBuchstabe;
    // The gaps are worked out against the new box, so this follows the box update. With the front
    // edge at 8 and the contours now starting at 12, the left gap becomes 4. The record exists
    // here, because a block was found through it.
    buchstabe->m_fAbstandLinks = float(buchstabe->m_BoxMin.x - metrik.GetVorbreite());
    buchstabe->m_fAbstandRechts = float(metrik.GetNachbreite() - buchstabe->m_BoxMax.x);
    buchstabe->m_fUnten = float(metrik.GetGrundlinie());
    buchstabe->m_fOben = float(metrik.GetOberlaenge());
    m_bBuchstabeGeaendert = FALSE;
    SetModifiedFlag(TRUE);
    return TRUE;
}
