#pragma once
// The alphabet editor's document: a design document whose letters are
// edited one at a time, the current one held as a letter record.

#include <memory>

#include "document/EditDoc.h"
#include "document/alphabet/AktuellerBuchstabe.h"

class CDataObject;

class CAlphEditDoc : public CEdit_Doc {
    DECLARE_DYNCREATE(CAlphEditDoc)

public:
    CAlphEditDoc();
    ~CAlphEditDoc() override;

    // The letter being edited; null while none is loaded.
    AktuellerBuchstabe* GetAktuellerBuchstabe() { return m_pBuchstabe.get(); }
    // Loads the letter of the block into the record (null: none).
    void SetAktuellerBuchstabe(CDatenBaustein* block);

    // The stitch layers and the cuts of the letter's outline, calculated as
    // in the design view's element input, with the letter's own parameters.
    // The error the calculation showed comes out in fehler (0: none).
    BOOL LagenBerechnen(CDataObject* object, int* fehler = nullptr);
    BOOL SchnitteBerechnen(CDataObject* object, BOOL& changed, int* fehler = nullptr);

private:
    std::unique_ptr<AktuellerBuchstabe> m_pBuchstabe;
};
