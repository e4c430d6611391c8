#pragma once
// The alphabet editor's document: a design document whose letters are
// edited one at a time, the current one held as a letter record.

#include <memory>

#include "document/EditDoc.h"
#include "document/alphabet/AktuellerBuchstabe.h"

class CAlphEditDoc : public CEdit_Doc {
public:
    CAlphEditDoc();
    ~CAlphEditDoc() override;

    // The letter being edited; null while none is loaded.
    AktuellerBuchstabe* GetAktuellerBuchstabe() { return m_pBuchstabe.get(); }
    // Loads the letter of the block into the record (null: none).
    void SetAktuellerBuchstabe(CDatenBaustein* block);

private:
    std::unique_ptr<AktuellerBuchstabe> m_pBuchstabe;
};
