#pragma once
// A stitch alphabet as the alphabet editor holds it: its letters (contours
// with stitch layers) by character code in code order, its character set
// (single or double byte), the space before and after every letter (percent
// of the letter's width), its font size (0.1 mm) and its word spacing factor
// (1.0 = 100 %). It is filled from the stitch alphabet the program holds
// under the file's title; alphabet files themselves are not read here.

#include <memory>
#include <vector>

#include "model/blocks/buchstabe/LagenBuchstabe.h"
#include "platform/core/String.h"
#include "platform/core/Types.h"

class CLagenAlphabet {
public:
    CLagenAlphabet() = default;
    ~CLagenAlphabet();
    CLagenAlphabet(const CLagenAlphabet&) = delete;
    CLagenAlphabet& operator=(const CLagenAlphabet&) = delete;

    // Empties the alphabet and takes the letters and values of the stitch
    // alphabet registered under the title; false (the alphabet empty) when
    // there is none or the font is no stitch alphabet.
    bool LadeAusSchrift(const CString& titel);
    void Leeren();
    bool IsGeladen() const { return m_bGeladen; }

    // ---- letters
    int GetAnzahl() const { return int(m_Buchstaben.size()); }
    // The letter at the index in code order; null outside.
    CLagenBuchstabe* GetBuchstabeAt(int index) const;
    // The letter of the code; null when the alphabet has none.
    CLagenBuchstabe* FindBuchstabe(WORD code) const;
    // The first code; 0 for an empty alphabet.
    WORD GetErsterCode() const;
    // The code before (after) the code in code order; 0 when there is none.
    // A code the alphabet lacks finds its neighbours all the same.
    WORD GetVorherigerCode(WORD code) const;
    WORD GetNaechsterCode(WORD code) const;
    // Puts the letter in its place by its code, replacing one of that code.
    void SetzeBuchstabe(std::unique_ptr<CLagenBuchstabe> buchstabe);

    // ---- values; every setter answers whether the value changed
    BOOL IsDBCS() const { return m_bDBCS; }
    bool SetDBCS(BOOL dbcs);
    // Space before and after the letters, percent.
    int GetAbstandVor() const { return m_nAbstandVor; }
    int GetAbstandNach() const { return m_nAbstandNach; }
    bool SetAbstandVor(int prozent);
    bool SetAbstandNach(int prozent);
    // Font size, 0.1 mm.
    int GetSchriftgroesse() const { return m_nSchriftgroesse; }
    bool SetSchriftgroesse(int groesse);
    // Word spacing factor: 1.0 is 100 %.
    float GetWortabstand() const { return m_fWortabstand; }
    bool SetWortabstand(float faktor);

private:
    // The place of the code in code order (the first letter not below it).
    std::vector<std::unique_ptr<CLagenBuchstabe>>::const_iterator Stelle(WORD code) const;

    std::vector<std::unique_ptr<CLagenBuchstabe>> m_Buchstaben;  // in code order
    bool m_bGeladen = false;
    BOOL m_bDBCS = FALSE;
    int m_nAbstandVor = 0;
    int m_nAbstandNach = 0;
    int m_nSchriftgroesse = 0;
    float m_fWortabstand = 1.0F;
};
