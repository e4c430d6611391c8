#pragma once
// The function usage record a data block fills from its objects: how many
// stops and trims, which needles and head kinds, which repeat digits, and
// which kinds of machine function the stitch data use.

#include <bitset>
#include <cstdint>

// One use flag per kind of function.
enum NutzungsFlag : uint32_t {
    kNutztBohrer = 1u << 0,
    kNutztLaser = 1u << 1,  // functions 32 to 34
    kNutztPaillette = 1u << 2,
    kNutztLangsamgang = 1u << 3,
    kNutztMoos = 1u << 4,  // moss, chain or wrap stitch
    kNutztKopfselektion = 1u << 5,
    kNutztMaxStich = 1u << 6,
    kNutztDrehzahl = 1u << 7,
    kNutztSchnellgang = 1u << 8,
    kNutztSperrzeug = 1u << 9,
    kNutztBohrer2 = 1u << 10,
    kNutztSchnurhebel = 1u << 11,
    kNutztBohrrolle = 1u << 12,
    kNutztBohrtiefe = 1u << 13,
    kNutztBremswalze = 1u << 14,
    kNutztKleineFadenleiter = 1u << 15,
    kNutztGrosseFadenleiter = 1u << 16,
    kNutztTourenaenderung = 1u << 17,
    kNutztTextbaustein = 1u << 18,
    kNutztRapport = 1u << 19,
};

class FunktionsNutzung {
public:
    void ZaehleStop() { ++m_nStops; }
    void ZaehleSchnitt() { ++m_nSchnitte; }
    // Needle numbers and head kinds beyond a byte are not recorded.
    void RegistriereNadel(int nadel);
    void RegistriereKopfart(int art);
    void SetzeFlag(NutzungsFlag flag) { m_Flags |= flag; }
    // Sets one bit per non-zero decimal place of n, each in its own
    // hexadecimal digit (0x1000 for n >= 1000, 0x100 for a hundreds digit,
    // 0x10 for a tens digit, 0x1 for a units digit), and the number flag.
    void RapportNummer(int n);

    int GetStops() const { return m_nStops; }
    int GetSchnitte() const { return m_nSchnitte; }
    bool IsNadelBenutzt(int nadel) const;
    bool IsKopfartBenutzt(int art) const;
    bool HasFlag(NutzungsFlag flag) const { return (m_Flags & flag) != 0; }
    uint32_t GetRapportStellen() const { return m_RapportStellen; }
    bool HasRapportNummer() const { return m_bRapportNummer; }

private:
    int m_nStops = 0;
    int m_nSchnitte = 0;
    std::bitset<256> m_Nadeln;
    std::bitset<256> m_Kopfarten;
    uint32_t m_RapportStellen = 0;
    bool m_bRapportNummer = false;
    uint32_t m_Flags = 0;
};
