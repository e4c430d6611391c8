// The design check and the VOMAG check. Both walk the stitch data of the
// stitch order record by record, numbered as the search by stitch number
// counts them, and note the number of every record that breaks a rule.
//
// The design check's rules:
//  1. a head-selection, repeat or text-function record must name a head
//     selection, repeat or text function the design defines;
//  2. no stitch step may be longer (the larger of its x and y extent) than
//     the maximum stitch length in effect: the last maximum-stitch function
//     before it, else the initial machine state's.
// The VOMAG check's rules (the machine needs room between these functions):
//  3. two repeat jumps need at least "Rapportzahl" stitches between them;
//  4. fast run may be switched on only "Schnellgangzahl1" stitches after
//     needle off, or "Schnellgangzahl2" stitches after needle on.

#include <algorithm>
#include <cstdlib>

#include "document/EditDoc.h"
#include "model/DataList.h"
#include "model/StichDaten.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/stichdaten/DatenArray.h"
#include "model/stichdaten/StichdatenCodes.h"

namespace {

// Walks every record of the stitch order's data blocks with its design-wide
// stitch number.
template <typename Regel>
void PruefungDurchlaufe(const CBausteinList& folge, Regel& regel) {
    int vorher = 0;
    struct Lauf {
        Regel* regel;
        int basis;
    } lauf{&regel, 0};
    for (POSITION pos = folge.GetHeadPosition(); pos != nullptr;) {
        CBaustein* baustein = folge.GetNextBaustein(pos);
        auto* block = dynamic_cast<CDatenBaustein*>(baustein);
        if (block == nullptr) {
            continue;
        }
        CDataList* liste = block->GetDataList();
        lauf.basis = vorher;
        liste->ForEachStichRecord(
            block->GetOrigin(),
            [](void* ziel, int index, const LStichDaten& satz) {
                auto* l = static_cast<Lauf*>(ziel);
                (*l->regel)(l->basis + index, satz);
            },
            &lauf);
        vorher += liste->CountStichdaten(block->GetOrigin(), nullptr, nullptr);
    }
}

// Rules 1 and 2.
struct PruefungMusterRegeln {
    const CEdit_Doc& doc;
    std::vector<int>& fehler;
    int maxStich;

    void operator()(int nummer, const LStichDaten& satz) {
        if (satz.IsBewegung()) {
            if (std::max(std::abs(satz.dx), std::abs(satz.dy)) > maxStich) {
                fehler.push_back(nummer);
            }
            return;
        }
        const StichDaten daten = satz.GetStichDaten();
        bool gueltig = true;
        if (daten.GetFunktion2() == kGruppe2MaxStich) {
            maxStich = daten.GetParameter();
        } else if (daten.GetFunktion16() == kWert16Textbaustein) {
            gueltig = doc.IsTextfunktion(daten.w0) != FALSE;
        } else if (daten.GetFunktion16() == kWert16Rapport) {
            // The repeat's number is in its start half.
            gueltig = !daten.HasFlag14() || doc.IsRapport(daten.w0) != FALSE;
        } else if (daten.GetFunktion() == kFunktionRapport) {
            gueltig = doc.IsRapport(WORD(daten.GetParameter())) != FALSE;
        } else if (daten.GetFunktion() == kFunktionKopfselektion) {
            gueltig = doc.IsKopfSelektiert(WORD(daten.GetParameter())) != FALSE;
        }
        if (!gueltig) {
            fehler.push_back(nummer);
        }
    }
};

// Rules 3 and 4; the distances are counted in stitch steps.
struct PruefungVomagRegeln {
    const CEdit_Doc::VomagWerte& werte;
    std::vector<int>& fehler;
    int seitSprung = -1;  // steps since the last repeat jump; -1 before the first
    int seitNadel = -1;   // steps since the last needle status change
    bool nadelEin = false;

    void operator()(int nummer, const LStichDaten& satz) {
        if (satz.IsBewegung()) {
            seitSprung += seitSprung >= 0 ? 1 : 0;
            seitNadel += seitNadel >= 0 ? 1 : 0;
            return;
        }
        const StichDaten daten = satz.GetStichDaten();
        switch (daten.GetFunktion()) {
        case kFunktionRapportSprung16:
            if (seitSprung >= 0 && seitSprung < werte.rapportzahl) {
                fehler.push_back(nummer);
            }
            seitSprung = 0;
            break;
        case kFunktionNadelstatus:
            nadelEin = daten.GetParameter() != 0;
            seitNadel = 0;
            break;
        case kFunktionSchnellgang:
            if (daten.GetParameter() != 0 && seitNadel >= 0 &&
                seitNadel < (nadelEin ? werte.schnellNachEin : werte.schnellNachAus)) {
                fehler.push_back(nummer);
            }
            break;
        default: break;
        }
    }
};

}  // namespace

int CEdit_Doc::PruefeMuster() {
    m_Fehler.clear();
    PruefungMusterRegeln regeln{*this, m_Fehler, int(m_Anfangszustand.m_MaxStich)};
    PruefungDurchlaufe(m_Stichfolge, regeln);
    return GetFehlerAnzahl();
}

int CEdit_Doc::PruefeVomag(const VomagWerte& werte) {
    m_Fehler.clear();
    PruefungVomagRegeln regeln{werte, m_Fehler};
    PruefungDurchlaufe(m_Stichfolge, regeln);
    return GetFehlerAnzahl();
}

int CEdit_Doc::GetFehlerStich(int stich, bool vorwaerts) const {
    if (vorwaerts) {
        const auto it = std::upper_bound(m_Fehler.begin(), m_Fehler.end(), stich);
        return it == m_Fehler.end() ? 0 : *it;
    }
    const auto it = std::lower_bound(m_Fehler.begin(), m_Fehler.end(), stich);
    return it == m_Fehler.begin() ? 0 : *(it - 1);
}
