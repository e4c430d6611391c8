#pragma once
// The template descriptor of a template design: the cell grid, the path
// through the cells, content alignment, frame scaling and up to nine text
// fields. Stored as u16 version 1, the name, the values below in order as
// i32, the variable row distances (count, i16 each), a u8 field count and
// the fields. A template parameter file (".BPS"/".BPSX") holds the same
// values as an INI file, with a fill and a border stitch parameter set per
// text field.

#include <array>
#include <cstdint>

#include "parameters/ParaSatz.h"
#include "platform/core/String.h"
#include "platform/core/Types.h"
#include "platform/core/Array.h"

class CArchive;

// One text field of a template cell.
struct SchablonenFeld {
    int32_t art = 0;  // 1: a text in a box, 2: a text at a point
    int32_t xOffset = 0;
    int32_t breite = 0;
    int32_t obenOffset = 0;
    int32_t untenOffset = 0;
    int32_t ausrichtung = 1;  // 1 left, 2 centre, 3 right
    int32_t zeilen = 1;
    int32_t groesse = 100;  // size factor in hundredths
    int32_t winkel = 0;     // tenths of a degree
    int32_t kreis = 0;      // follows a circle
    int32_t kreisRadius = 0;
    int32_t zentrierung = 0;  // bit 0 and bit 1: the two centring options
    int32_t alternativGrenze = 0;  // percent
    CString schrift;
    CString text;
    CString alternativSchrift;
    // The stitch parameters of the field's letters and of their border; they
    // come from the template parameter file and are not archived.
    CParaSatz fuellung;
    CParaSatz rand;
};

class CSchablonenPara {
public:
    static constexpr WORD kVersion = 1;
    static constexpr int kMaxFelder = 9;
    // The descriptor's whole-number values, in their stored order.
    static constexpr int kWertAnzahl = 20;

    CSchablonenPara() = default;
    CSchablonenPara(const CSchablonenPara&) = delete;
    CSchablonenPara& operator=(const CSchablonenPara&) = delete;
    void CopyFrom(const CSchablonenPara& quelle);

    // A record of another version or with more fields than allowed raises
    // CArchiveException::badSchema, as do archive errors; the descriptor is
    // then unchanged.
    void Serialize(CArchive& ar);

    // ---- the template parameter file (SchablonenParaDatei.cpp)
    // Reads the values from the section "Schablone" (keys missing from it
    // keep their defaults) and each text field's fill and border sets from
    // "Punchpara" and "PunchparaRand" (with "-2", "-3", ... from the second
    // field on). FALSE, the descriptor unchanged, for a file without that
    // section, a value that is no whole number, a count or an index out of
    // its range, or a declared field or row distance that is missing.
    BOOL LoadBPS(const char* path);
    // Whether the other descriptor's cells or fields need a new layout of
    // the design: cells, columns, rows, pitches, layout flags, kind, or the
    // text fields' count or kinds differ.
    bool NeedsRelayout(const CSchablonenPara& other) const;
    // The template wizard over these values (templates component); true
    // when it was finished, the values then changed.
    bool RunWizard();

    CString m_strName;
    // The values in their stored order.
    int32_t m_nLayoutTyp = 0;  // the template kind is this + 1
    int32_t m_nZellen = 0;
    int32_t m_nSpalten = 0;
    int32_t m_nZeilen = 0;
    int32_t m_nZellenBreite = 0;
    int32_t m_nZellenHoehe = 0;
    int32_t m_nSpaltenAbstand = 0;
    int32_t m_nZeilenAbstand = 0;
    int32_t m_nLayoutFlags = 0;  // bit 0 row by row, bit 1 serpentine
    int32_t m_bVariableZeilenAbstaende = 0;
    int32_t m_nStartAnker = 0;
    int32_t m_nEndAnker = 0;
    int32_t m_nStartOffsetX = 0;
    int32_t m_nStartOffsetY = 0;
    int32_t m_nEndOffsetX = 0;
    int32_t m_nEndOffsetY = 0;
    int32_t m_bHorizontalAusrichten = 0;
    int32_t m_bVertikalAusrichten = 0;
    int32_t m_nRahmenSkalaX = 100;
    int32_t m_nRahmenSkalaY = 100;
    CArray<int16_t, int16_t> m_ZeilenAbstaende;  // one per row gap
    int m_nFelder = 0;
    std::array<SchablonenFeld, kMaxFelder> m_Felder;

private:
    int32_t* Wert(int index);
    const int32_t* Wert(int index) const { return const_cast<CSchablonenPara*>(this)->Wert(index); }
};
