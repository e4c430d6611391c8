#pragma once
// The text attributes of the lettering (CTextVorlage): font, size, needle,
// spacings, angles, edge, alignment, transition, tie-off and trim limits,
// division, maximum length and the fill and border stitch parameter sets.
// The text controller keeps the current ones; a text template is a named
// ".bpf" file of them in the folder "Textvorlagen" of the program folder:
// the fill set in "Punchpara", the border set in "PunchparaRand", the
// attributes in "Textvorlage", one key each. A template file is outside
// input: every value read is limited to its range.
//
// Saving and loading by name belong to the template catalogue
// (dialogs/textvorlage/TextVorlagenKatalog.cpp), which checks names as the
// program shell does.

#include "parameters/ParaSatz.h"
#include "platform/core/String.h"
#include "platform/core/StringList.h"

class CBuchstabe;
struct CTextParameter;

// Which values a change of attributes carries (m_nMaske): one bit per
// attribute, the font and the two parameter sets.
enum TextAttributBit : unsigned {
    kAttrGroesse = 1u << 0,
    kAttrNadel = 1u << 1,
    kAttrBreite = 1u << 2,
    kAttrVerdickung = 1u << 3,
    kAttrZeichenabstand = 1u << 4,
    kAttrWortabstand = 1u << 5,
    kAttrZeilenabstand = 1u << 6,
    kAttrSpaltenabstand = 1u << 7,
    kAttrKursiv = 1u << 8,
    kAttrDrehwinkel = 1u << 9,
    kAttrStichlage = 1u << 10,
    kAttrRandart = 1u << 11,
    kAttrAusrichtung = 1u << 12,
    kAttrUebergang = 1u << 13,
    kAttrVerstechenAb = 1u << 14,
    kAttrFadenschneidenAb = 1u << 15,
    kAttrVerstechTyp = 1u << 16,
    kAttrEinstichImUebergang = 1u << 17,
    kAttrMaxTextLaenge = 1u << 18,
    kAttrTeilung = 1u << 19,
    kAttrUnterleger = 1u << 23,
    // The pair mode of alphabet letters (letter flag bits 1-3): a border
    // letter ("Rand") or an outline letter ("Running") made beside each.
    kAttrPaar = 1u << 24,
    kAttrSchrift = 1u << 20,
    kAttrFuellung = 1u << 21,
    kAttrRand = 1u << 22,
    // Everything a template carries; division and underlay travel inside
    // the parameter sets then.
    kAttrAlle = 0xFFFFFFFFu & ~(kAttrTeilung | kAttrUnterleger | kAttrPaar),
};

// The underlay flags of the text bar.
enum TextUnterleger : int {
    kUnterlegerZickzack = 0x04,
    kUnterlegerKontur = 0x08,
    kUnterlegerMittellinie = 0x20,
};

class CTextVorlage {
public:
    CTextVorlage();

    // The letter's values (its font by name).
    void AusBuchstabe(const CBuchstabe& letter);
    // Every value as defined in the record; its font pointer stays the caller's.
    void InParameter(CTextParameter& params) const;
    // The values of the mask over a letter's record (the rest stays the
    // letter's own).
    void UebertrageAuf(CTextParameter& params) const;
    // The values of the mask onto other attributes.
    void UebertrageAuf(CTextVorlage& other) const;
    // Every value into its range.
    void Begrenze();

    // Writes "<name>.bpf"; false for a refused name or a file that cannot be
    // written (then nothing changed).
    bool Speichern(const CString& name) const;
    // Reads "<name>.bpf" into the attributes (the name becomes the
    // template's); false, nothing changed, for a refused name or a missing file.
    bool Laden(const CString& name);
    // The attributes from the sections of a file (what Laden reads).
    bool LadeDatei(const char* path);
    bool SpeichereDatei(const char* path) const;

    bool operator==(const CTextVorlage& other) const;
    bool operator!=(const CTextVorlage& other) const { return !(*this == other); }

    CString m_sName;     // the template's name; empty for none
    CString m_sSchrift;  // the font's catalogue title
    int m_nGroesse = 300;  // 0.1 mm
    int m_nNadel = 1;
    int m_nBreite = 100;  // percent
    int m_nVerdickung = 100;
    int m_nZeichenAbstand = 0;  // percent of the size
    int m_nWortAbstand = 50;
    int m_nZeilenAbstand = 0;
    int m_nSpaltenAbstand = 100;
    int m_nKursiv = 0;  // degrees
    int m_nDrehwinkel = 0;
    int m_nStichlage = 45;
    int m_nRandart = 1;        // letter flag bit 0: border mode
    int m_nAusrichtung = 1;    // layout mode 1 left, 2 centre, 3 right, 4 vertical
    int m_nUebergang = 0;      // connection mode
    int m_nVerstechenAb = 0;   // 0.1 mm
    int m_nFadenschneidenAb = 0;
    int m_nVerstechTyp = 0;    // 0-9
    int m_nEinstichImUebergang = 0;
    int m_nMaxTextLaenge = 0;  // 0.1 mm; 0 none
    // Read from and changed in the parameter sets (not stored or compared
    // on their own): the division kind 0-5 and the underlay flags 0x04
    // zigzag, 0x08 contour, 0x20 centre line.
    int m_nTeilung = 0;
    int m_nUnterleger = 0;
    // The letters' pair-mode bits (letter flags & 0x0E); a change of them
    // goes through the letters' defined-values path, which makes partners.
    int m_nPaar = 0;
    CParaSatz m_Fuellung;
    CParaSatz m_Rand;
    // The values a change carries; neither compared nor stored.
    unsigned m_nMaske = kAttrAlle;
};

