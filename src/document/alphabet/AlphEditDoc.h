#pragma once
// The alphabet editor's document: a stitch alphabet whose letters are
// edited one at a time. The letter being edited stands in the design lists
// as one data block (its contours as complex fills) with its metric record;
// taking it over writes it back into the alphabet. Alphabets are opened from
// the stitch alphabet the program holds under the file's title; saving them
// is refused, since their file format is not known here.

#include <memory>

#include "document/EditDoc.h"
#include "document/alphabet/AktuellerBuchstabe.h"
#include "model/blocks/buchstabe/LagenAlphabet.h"

class CDataObject;
class COutlineObject;

class CAlphEditDoc : public CEdit_Doc {
    DECLARE_DYNCREATE(CAlphEditDoc)
    DECLARE_MESSAGE_MAP()

public:
    CAlphEditDoc();
    ~CAlphEditDoc() override;

    // The letter being edited; null while none is loaded.
    AktuellerBuchstabe* GetAktuellerBuchstabe() {
        GetBuchstabenBlock();
        return m_pBuchstabe.get();
    }
    // Loads the letter of the block into the record (null: none).
    void SetAktuellerBuchstabe(CDatenBaustein* block);

    // The stitch layers and the cuts of the letter's outline, calculated as
    // in the design view's element input, with the letter's own parameters.
    // The error the calculation showed comes out in fehler (0: none).
    BOOL LagenBerechnen(CDataObject* object, int* fehler = nullptr);
    BOOL SchnitteBerechnen(CDataObject* object, BOOL& changed, int* fehler = nullptr);

    // ---- file (AlphEditDocDatei.cpp)
    // Fills the alphabet from the stitch alphabet of the file's title and
    // loads its first letter; FALSE with the open-error message when the
    // program holds none under that title.
    BOOL OnOpenDocument(LPCTSTR lpszPathName) override;
    // The letter record goes with the lists' blocks.
    void DeleteContents() override;
    // Refused with a message: the alphabet stays modified in memory.
    BOOL OnSaveDocument(LPCTSTR lpszPathName) override;
    // The alphabet's colour blocks from the standard colour table (kind 1),
    // its colours recomputed and every view redrawn (hint 5); without a
    // standard table the alphabet keeps its colours.
    void ReloadStandardColours();
    // The text of the refusal to save.
    static CString GetSpeichernVerweigertText(const char* pfad);

    // ---- the alphabet and its values (AlphEditDocWerte.cpp); a setter
    // answers whether the value changed and marks the document modified then
    CLagenAlphabet& GetAlphabet() { return m_Alphabet; }
    const CLagenAlphabet& GetAlphabet() const { return m_Alphabet; }
    BOOL IsDBCS() const { return m_Alphabet.IsDBCS(); }
    // FALSE (out untouched) while no alphabet is loaded.
    BOOL GetAbstandVor(int& prozent) const;
    BOOL GetAbstandNach(int& prozent) const;
    bool SetAbstandVor(int prozent);
    bool SetAbstandNach(int prozent);
    int GetSchriftgroesse() const { return m_Alphabet.GetSchriftgroesse(); }
    bool SetSchriftgroesse(int groesse);
    float GetWortabstand() const { return m_Alphabet.GetWortabstand(); }
    bool SetWortabstand(float faktor);

    // ---- the letter being edited (AlphEditDocBuchstabe.cpp)
    // The code of the letter in the lists; 0 when none is loaded.
    WORD GetZeichen() const { return m_nZeichen; }
    // The letter of the code from the alphabet into the lists in place of
    // the one there (its changes are dropped); the undo steps go with it.
    // FALSE (nothing changed) when the alphabet has no letter of the code.
    BOOL LadeBuchstabe(WORD code);
    // The letter's block; null when none is loaded. Undo steps put copies
    // of the block in its place: it is found by its id in the lists.
    CDatenBaustein* GetBuchstabenBlock() const;
    // The block's first complex fill (the letter) and its second one (the
    // second contour set); null when there is none.
    static COutlineObject* GetFlaeche(const CDatenBaustein* block, int n);
    // The letter in the lists differs from the alphabet's.
    BOOL IsBuchstabeGeaendert() const { return m_bBuchstabeGeaendert; }
    void SetBuchstabeGeaendert(BOOL geaendert) { m_bBuchstabeGeaendert = geaendert; }
    // Writes the letter of the lists (contours and metric) into the
    // alphabet; the document is modified. FALSE without a letter.
    BOOL UebernimmBuchstabe();

private:
    void OnSpeichernVerweigert();
    // Takes the letter and its block out of the lists and deletes them.
    void EntferneBuchstabenBlock();

    std::unique_ptr<AktuellerBuchstabe> m_pBuchstabe;
    CLagenAlphabet m_Alphabet;
    WORD m_nZeichen = 0;
    int m_nBlockId = 0;  // the letter's block, when the document made it
    BOOL m_bBuchstabeGeaendert = FALSE;
};
