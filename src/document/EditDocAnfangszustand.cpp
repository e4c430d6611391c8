// The initial machine state as the leading machine header of stitch data:
// machine functions between the group-31 markers.

#include <type_traits>

#include "document/EditDoc.h"
#include "document/KopfBytes.h"
#include "model/stichdaten/DatenArray.h"

namespace {

// Header numbers of the opening marker and format numbers of the closing one.
constexpr WORD kMarkeKopfAuf = 0xFF02;
constexpr WORD kMarkeKopfZu = 0xFF01;
constexpr WORD kKopfMitZustand = 259;
constexpr WORD kKopfOhneZustand = 260;
constexpr WORD kKopfOhneZustandLaser = 261;
constexpr WORD kFormatMitZustand = 177;
constexpr WORD kFormatOhneZustand = 6060;
// Format numbers below this mark the header kind with an initial state.
constexpr int kFormatGrenzeMitZustand = 1000;

constexpr int kFunktionMoos = 12;
constexpr int kFunktionKopfart = 17;
constexpr int kFunktionRapportByte = 133;
constexpr int kFunktion16Rapport = 2;
constexpr int kFunktion2MaxStich = 1;

// The operating mode that writes the active head into the header.
constexpr int kBetriebsartMitKopfart = 2;
constexpr int kKopfartK = 1;

// With an initial state but without a maximum-stitch function.
constexpr uint32_t kMaxStichMitZustand = 165;
constexpr uint32_t kMaxStichOhneZustand = 127;

// Needle changes of a header without initial state: flag A alone, flag B alone.
constexpr int kNurFlagA = 1;
constexpr int kNurFlagB = 2;

// Laser functions present: KopfMa byte 4 bit 4.
constexpr int kKopfMaLaserByte = 4;
constexpr BYTE kKopfMaLaserBit = 0x10;
// Head distance in hundreds: not 0 on machines with head selection.
constexpr int kKopfKlKopfabstandHunderter = 760;

constexpr uint16_t kPraesenz2Rapport = 0x0001;
constexpr uint16_t kPraesenz2KopfF = 0x0100;

// A machine function that the header carries under a presence bit.
struct ZustandsFunktion {
    int code;
    bool praesenz2;  // the bit is in presence flags 2, else in flags 1
    uint16_t bit;
    bool schreiben;  // written with the state (else only understood when read)
    int (*lese)(const CMaschinenZustand&);
    void (*setze)(CMaschinenZustand&, int);
};

// Reads and stores one field of the state as an int; the value keeps the
// field's width and sign.
template <auto Feld>
int LeseFeld(const CMaschinenZustand& zustand) {
    return int(zustand.*Feld);
}

template <auto Feld>
void SetzeFeld(CMaschinenZustand& zustand, int wert) {
    using Typ = std::remove_reference_t<decltype(zustand.*Feld)>;
    zustand.*Feld = Typ(wert);
}

#define QUILLET_FELD(feld) LeseFeld<&CMaschinenZustand::feld>, SetzeFeld<&CMaschinenZustand::feld>

// In the order the header is written.
const ZustandsFunktion kZustandsFunktionen[] = {
    {2, false, 0x0002, true, QUILLET_FELD(m_NadelStatus)},
    {4, false, 0x0004, true, QUILLET_FELD(m_Bohren)},
    {128, true, 0x0004, true, QUILLET_FELD(m_Bohrtiefe)},
    {129, true, 0x0008, true, QUILLET_FELD(m_Bremswalze)},
    {130, false, 0x0200, true, QUILLET_FELD(m_Schnellgang)},
    {131, false, 0x1000, true, QUILLET_FELD(m_Schnurhebel)},
    {132, false, 0x0400, true, QUILLET_FELD(m_Sperrzeug)},
    {135, false, 0x0800, true, QUILLET_FELD(m_Bohrer2)},
    {136, true, 0x0010, true, QUILLET_FELD(m_KleineFadenleiter)},
    {137, false, 0x4000, true, QUILLET_FELD(m_Einstellung137)},
    {141, true, 0x0020, true, QUILLET_FELD(m_GrosseFadenleiter)},
    {142, true, 0x0040, true, QUILLET_FELD(m_Tourenaenderung)},
    {143, false, 0x2000, true, QUILLET_FELD(m_Bohrrolle)},
    {140, true, 0x0008, false, QUILLET_FELD(m_Bremswalze)},
    {kFunktionMoos, false, Praesenz1::Moos, false, QUILLET_FELD(m_Moos)},
    {kFunktionRapportByte, true, kPraesenz2Rapport, false, QUILLET_FELD(m_Rapport)},
};

#undef QUILLET_FELD

uint16_t& PraesenzWort(CMaschinenZustand& zustand, const ZustandsFunktion& f) {
    return f.praesenz2 ? zustand.m_Praesenz2 : zustand.m_Praesenz1;
}

bool IstGesetzt(const CMaschinenZustand& zustand, const ZustandsFunktion& f) {
    return ((f.praesenz2 ? zustand.m_Praesenz2 : zustand.m_Praesenz1) & f.bit) != 0;
}

// A group-1 function whose value fills both bytes of the first word.
StichDaten Funktion(int code, int wert) {
    StichDaten satz;
    satz.SetFunktion(code, wert & 0xFF, wert & 0xFF);
    return satz;
}

void AddMarke(CDatenArray& daten, WORD marke, WORD nummer) {
    daten.Add(StichDaten(MAKELONG(nummer, marke)));
}

// Takes one record of the header into the state; true for a
// maximum-stitch function.
bool LeseKopfSatz(CMaschinenZustand& zustand, const StichDaten& satz) {
    if (satz.GetFunktion2() == kFunktion2MaxStich) {
        zustand.m_MaxStich = uint32_t(satz.GetParameter());
        zustand.m_Praesenz1 |= Praesenz1::MaxStich;
        return true;
    }
    if (satz.GetFunktion16() == kFunktion16Rapport) {
        zustand.m_Rapport = satz.GetWert();
        zustand.m_Praesenz2 |= kPraesenz2Rapport;
        return false;
    }
    const int code = satz.GetFunktion();
    const int parameter = satz.GetParameter();
    if (code == kFunktionNadelwechsel) {
        zustand.m_Nadel = uint32_t(parameter);
        return false;
    }
    if (code == kFunktionKopfart) {
        zustand.m_Kopfart = uint8_t(parameter);
        if (parameter >= 0 && parameter <= 2) {
            zustand.m_Praesenz2 |= uint16_t(kPraesenz2KopfF << parameter);
        }
        return false;
    }
    for (const ZustandsFunktion& f : kZustandsFunktionen) {
        if (f.code == code) {
            f.setze(zustand, parameter);
            PraesenzWort(zustand, f) |= f.bit;
            break;
        }
    }
    return false;
}

}  // namespace

void CEdit_Doc::SchreibeAnfangszustand(CDatenArray& daten) const {
    const CMaschinenZustand& z = m_Anfangszustand;
    if (z.m_Art != kZustandOhne) {
        for (const ZustandsFunktion& f : kZustandsFunktionen) {
            if (f.schreiben && IstGesetzt(z, f)) {
                daten.Add(Funktion(f.code, f.lese(z)));
            }
        }
        if ((z.m_Praesenz2 & kPraesenz2Rapport) != 0) {
            if (z.m_Art == kZustandRapportByte) {
                daten.Add(Funktion(kFunktionRapportByte, z.m_Rapport));
            } else {
                StichDaten rapport;
                rapport.SetFunktion16(kFunktion16Rapport, z.m_Rapport);
                daten.Add(rapport);
            }
        }
        if ((z.m_Praesenz1 & Praesenz1::MaxStich) != 0) {
            StichDaten maxStich;
            maxStich.SetFunktion2(kFunktion2MaxStich, int(z.m_MaxStich & 0xFF));
            daten.Add(maxStich);
        }
        AddMarke(daten, kMarkeKopfAuf, kKopfMitZustand);
        AddMarke(daten, kMarkeKopfZu, kFormatMitZustand);
        return;
    }

    if (GetBetriebsart() == kBetriebsartMitKopfart) {
        daten.Add(Funktion(kFunktionKopfart, z.m_Kopfart));
    }
    if (z.m_Kopfart == kKopfartK) {
        daten.Add(Funktion(kFunktionMoos, z.m_Moos));
    }
    StichDaten nadel;
    nadel.SetFunktionMitFlags(kNurFlagA, kFunktionNadelwechsel, int(z.m_Nadel & 0xFF));
    daten.Add(nadel);
    daten.Add(StichDaten(0, 0));
    nadel.SetFunktionMitFlags(kNurFlagB, kFunktionNadelwechsel, int(z.m_Nadel & 0xFF));
    daten.Add(nadel);
    const bool laser = (m_KopfMa[kKopfMaLaserByte] & kKopfMaLaserBit) != 0;
    AddMarke(daten, kMarkeKopfAuf, laser ? kKopfOhneZustandLaser : kKopfOhneZustand);
    AddMarke(daten, kMarkeKopfZu, kFormatOhneZustand);
}

void CEdit_Doc::LeseAnfangszustand(const CDatenArray& daten) {
    CMaschinenZustand& z = m_Anfangszustand;
    bool mitMaxStich = false;
    const int n = daten.GetSize();
    for (int i = 0; i < n; ++i) {
        const StichDaten satz = daten.GetAt(i);
        if (satz.IsKopfEnde()) {
            z.m_Art = satz.w0 < kFormatGrenzeMitZustand ? kZustandMit : kZustandOhne;
            break;
        }
        mitMaxStich = LeseKopfSatz(z, satz) || mitMaxStich;
    }

    if (z.m_Art == kZustandOhne) {
        z.m_MaxStich = kMaxStichOhneZustand;
        if (LeseKopfU16(m_KopfKl.data(), kKopfKlKopfabstandHunderter) != 0) {
            z.m_Praesenz1 |= Praesenz1::Kopfselektion;
        } else {
            z.m_Praesenz1 &= uint16_t(~Praesenz1::Kopfselektion);
        }
        if (z.m_Startzustand <= 1) {
            z.m_Kopfart = z.m_Startzustand;
        }
    } else if (!mitMaxStich) {
        z.m_MaxStich = kMaxStichMitZustand;
    }
}
