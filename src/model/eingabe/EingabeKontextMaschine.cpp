// The machine state at the element input context's position as the
// machine-function commands and the stitch-programming bar read it.

#include "common/KopfSelektion.h"
#include "model/DesignInfo.h"
#include "model/EingabeKontext.h"
#include "model/EingabeView.h"
#include "model/StichDaten.h"
#include "model/funktionen/SonderObject.h"
#include "model/stichdaten/StichdatenCodes.h"

namespace {

// The machine kind of multi-head machines with head selections.
constexpr int kMaschinenArtMehrkopf = 1;
// Group-16 repeat number as the bar asks for it.
constexpr int kFunktionRapportNummer = 0x1000 | kWert16Rapport;

}  // namespace

int CEingabeKontext::GetMaschinenFunktion(int code) const {
    const CMaschinenZustand& z = m_Zustand;
    switch (code) {
    case kFunktionNadelstatus: return z.m_NadelStatus;
    case kFunktionBohren: return z.m_Bohren;
    case kFunktionLangsamgang: return z.m_Langsamgang;
    case kFunktionPaillette: return z.GetPaillettenCode();
    case kFunktionMoos: return z.m_Moos;
    case kFunktionKopfselektion: return z.m_Kopfselektion;
    case kFunktionKopfart: return z.m_Kopfart;
    case kFunktionLasermodus: return z.m_LaserModus;
    case kFunktionLaserstrahl: return z.m_LaserStrahl;
    case kFunktionLaserebene: return z.m_LaserLayer;
    case kFunktionBohrtiefe: return z.m_Bohrtiefe;
    case kFunktionBremswalze: return z.m_Bremswalze;
    case kFunktionSchnellgang: return z.m_Schnellgang;
    case kFunktionSchnurhebel: return z.m_Schnurhebel;
    case kFunktionSperrzeug: return z.m_Sperrzeug;
    case kFunktionBohrer2: return z.m_Bohrer2;
    case kFunktionKleineFadenleiter: return z.m_KleineFadenleiter;
    case kFunktionGrosseFadenleiter: return z.m_GrosseFadenleiter;
    case kFunktionTourenaenderung: return z.m_Tourenaenderung;
    case kFunktionBohrrolle: return z.m_Bohrrolle;
    case kFunktionDrehzahl: return z.m_Drehzahl;
    case kFunktionMaxStich: return int(z.m_MaxStich);
    case kFunktionRapportNummer: return z.m_Rapport;
    default: return 0;  // stop, trim, the needle (GetNadel) and the jumps carry none
    }
}

int CEingabeKontext::GetNadel() const {
    if (const auto* sonder = dynamic_cast<const CSonderObject*>(m_pObject);
        sonder != nullptr && sonder->GetFunktion() == kFunktionNadelwechsel) {
        return sonder->GetParameter();
    }
    return int(m_Zustand.m_Nadel);
}

void CEingabeKontext::DropPending() {
    if (m_bNadelwechselAusstehend) {
        m_bNadelwechselAusstehend = 0;
        m_Zustand.m_Nadel = uint32_t(m_nNadelVorWechsel);
    }
    if (m_bBohrwechselAusstehend) {
        m_bBohrwechselAusstehend = 0;
        m_Zustand.m_Bohren = m_bBohrenVorWechsel;
    }
}

int CEingabeKontext::GetErsterKopf(int kopfSelektion) const {
    const CEingabeView* owner = Owner();
    const CDesignInfo* design = owner == nullptr ? nullptr : owner->GetDesign();
    if (design == nullptr || design->GetMaschinenArt() != kMaschinenArtMehrkopf ||
        kopfSelektion == 0 || design->GetKopfSelektionen() == nullptr) {
        return 1;
    }
    const KopfSelektion* eintrag = design->GetKopfSelektionen()->Find(WORD(kopfSelektion));
    return eintrag == nullptr ? 1 : FirstActiveHead(*eintrag);
}

BOOL CEingabeKontext::IsLaserBetrieb() const {
    return m_Zustand.m_LaserModus != 0 ? TRUE : FALSE;
}
