// The element input context's input commands as the bar sees them, the
// stitch types of the input kinds, and making the element and its parts.

#include "model/DataObject.h"
#include "model/EingabeKontext.h"
#include "model/EingabeView.h"
#include "model/StichDaten.h"
#include "model/funktionen/SonderObject.h"
#include "model/outline/OutlineObject.h"
#include "model/running/RunningObject.h"
#include "model/segment/SegmentObject.h"
#include "model/StichObject.h"

namespace {

// The closed bit of a form word.
constexpr uint16_t kFormGeschlossen = 0x0004;

// The casts are needed because the bit operations work in int. Clearing 0x0004 in 0x0005 leaves
// 0x0001, setting it again gives 0x0005.
void SetzeBit(uint16_t& wort, uint16_t bit, bool an) {
    wort = an ? uint16_t(wort | bit) : uint16_t(wort & ~bit);
}


}  // namespace

bool CEingabeKontext::IsSatinEingabe() const {
    return m_nEingabeArt == kEingabePaarweise || m_nEingabeArt == kEingabeMittellinie;
}

bool CEingabeKontext::IsFlaechenEingabe() const {
    return m_nEingabeArt == kEingabeGegliedert || m_nEingabeArt == kEingabeAussenkontur;
}

// More than a getter: when the input changed between line and non-line kinds since the last time,
// or with force, the stitch type lists are refilled and the new kind is noted in
// m_nParameterEingabeArt. After line input replaced pairwise input, the first call refills and the
// next returns at once; between pairwise and sectioned input nothing is refilled.
uint16_t CEingabeKontext::GetEingabeArt(BOOL force) {
    if (!force) {
        const bool gleicheFamilie =
            (m_nEingabeArt == kEingabeLinie) == (m_nParameterEingabeArt == kEingabeLinie);
        if (m_nEingabeArt == kEingabeManuell || gleicheFamilie) {
            return m_nEingabeArt;
        }
    }
    CEingabeView* view = Owner() != nullptr ? Owner() : GetActiveVuqView();
    if (view != nullptr) {
        // Manual input has no list of its own here: the lists show the last noted kind, which
        // therefore stays noted below.
        view->RefillStichartListen(m_nEingabeArt == kEingabeManuell ? m_nParameterEingabeArt
                                                                    : m_nEingabeArt);
    }
    if (m_nEingabeArt != kEingabeManuell) {
        m_nParameterEingabeArt = m_nEingabeArt;
    }
    return m_nEingabeArt;
}

// The input kind is switched for the loading calls, first to pairwise for the segment, then to
// line for the running stitch, and put back at the end so that the user's input kind does not
// change.
void CEingabeKontext::LoadStandardSticharten() {
    const uint16_t art = m_nEingabeArt;
    m_nEingabeArt = kEingabePaarweise;
    LoadLastStichart();
    LoadStichart(kElementSegment);
    m_nEingabeArt = kEingabeLinie;
    LoadStichart(kElementRunning);
    m_nEingabeArt = art;
}

BOOL CEingabeKontext::SaveStichart() {
    // Under manual input the stitch type is saved for the element of the input kind before it.
    const uint16_t art = m_nEingabeArt == kEingabeManuell ? m_nVorherigeEingabeArt : m_nEingabeArt;
    return CParaSatz::SaveStichart(GetElementArtFromCommand(art)) ? TRUE : FALSE;
}

// Makes the element for the next input and makes it current. A pending needle change goes first,
// then a pending drill change, then manual stitches, and last the input kind. With both changes
// pending, this call makes the needle change and the following one the drill change. The object is
// added to no block here.
CDataObject* CEingabeKontext::CreateElement(CFloatVect punkt) {
    CDataObject* neu = nullptr;
    if (m_bNadelwechselAusstehend) {
        StichDaten satz(0, 0);
        // The record takes both the new needle and the one before the change.
        satz.SetNadelwechsel(int(m_Zustand.m_Nadel), m_nNadelVorWechsel);
        neu = new CSonderObject(satz);
        // Cleared once the change has its object; otherwise each further call would make another
        // needle change.
        m_bNadelwechselAusstehend = 0;
        m_EditAuswahl.m_PunktIndex = 0;
    } else if (m_bBohrwechselAusstehend) {
        StichDaten satz(0, 0);
        satz.SetBohren(m_Zustand.m_Bohren, m_bBohrenVorWechsel);
        neu = new CSonderObject(satz);
        m_bBohrwechselAusstehend = 0;
        m_EditAuswahl.m_PunktIndex = 0;
    } else if (m_nStichModus != 0 || m_nEingabeArt == kEingabeManuell) {
        neu = new CStichObject(this, kObjektStich);
    } else {
        const bool geschlossen = m_bGeschlossen != 0;
        if (IsFlaechenEingabe()) {
            // The closed bit goes into the form word before the object is built from this context,
            // here and in the cases below.
            SetzeBit(m_wFlaechenForm, kFormGeschlossen, geschlossen);
            neu = new COutlineObject(*this);
            // The edit mode of a new fill is its points (no conversion: the
            // fill has nothing to convert yet).
            m_nStichlagenModus = kModusPunkte;
        } else if (m_nEingabeArt == kEingabeLinie) {
            SetzeBit(m_wRunningForm, kFormGeschlossen, geschlossen);
            neu = new CRunningObject(this);
        } else if (IsSatinEingabe()) {
            // Both rails get the same closed bit, so a column is closed on both sides or on
            // neither.
            SetzeBit(m_wSchiene1Form, kFormGeschlossen, geschlossen);
            SetzeBit(m_wSchiene2Form, kFormGeschlossen, geschlossen);
            neu = new CSegmentObject(static_cast<const CParaSatz&>(*this));
        }
        // An input kind that fits none of the cases leaves the current object as it is.
        if (neu == nullptr) {
            return nullptr;
        }
    }
    // For these types no point is selected yet; this also overrides the 0 set for a pending change
    // if its object has such a type.
    if (neu->GetTyp() >= kObjektStich) {
        m_EditAuswahl.m_PunktIndex = -1;
    }
    m_pObject = neu;
    neu->SetStartpunkt(punkt);
    return neu;
}

// Starts a further part of the same kind as the selected one by setting its number to one past the
// existing parts: with two holes the new one is number 3. The part itself is not made here. Of
// several selected kinds the first in the order of the tests counts.
BOOL CEingabeKontext::NewPart() {
    if (m_pBlock == nullptr || m_pObject == nullptr) {
        return FALSE;
    }
    EditAuswahl& a = m_EditAuswahl;
    if (auto* fill = dynamic_cast<COutlineObject*>(m_pObject)) {
        if (a.m_Teilungslinie != 0) {
            a.m_Teilungslinie = int(fill->GetTeilungslinien().GetCount()) + 1;
        } else if (a.m_Verzahnungslinie != 0) {
            // When the line before already has its partner, the selected
            // line stays and only a new point run starts.
            const int k = a.m_Verzahnungslinie;
            if (k <= 1 || fill->IsVerzahnungslinieOhnePartner(k - 1)) {
                a.m_Verzahnungslinie = fill->GetVerzahnungslinienAnzahl() + 1;
            }
        } else if (a.m_Lagelinie != 0) {
            a.m_Lagelinie = int(fill->GetLagelinien().GetCount()) + 1;
        } else if (a.m_Insel != 0) {
            int erster = 0;
            int zweiter = 0;
            // The selected island's division is copied into the context's parameters, so that the
            // new island starts out with it. This has to happen before m_Insel moves on to a
            // number that has no island yet.
            const int art = fill->GetInselTeilung(a.m_Insel, erster, zweiter);
            m_Teilung.Set(int8_t(art));
            switch (art) {
            case kTeilungEinfach:  // percentage and minimum length
                // Both values, as the division getter shows them.
                m_TeilungWert.Set(int16_t((erster & 0xFF) | ((zweiter & 0xFF) << 8)));
                break;
            case kTeilungIrregulaer:
                m_MinLaenge.Set(uint16_t(erster));
                m_MaxLaenge.Set(uint16_t(zweiter));
                break;
            case kTeilungRhythmisch:
                m_Rhythmus.Set(int16_t(erster));
                // Which of the two values is the stitch length depends on the division: the second
                // one here and for the next kind, the first one for the regular division.
                m_Stichlaenge.Set(uint16_t(zweiter));
                break;
            case kTeilungAbgestochen:
                m_AbstechWinkel.Set(uint16_t(erster));
                m_Stichlaenge.Set(uint16_t(zweiter));
                break;
            case kTeilungRegelmaessig:
                m_Stichlaenge.Set(uint16_t(erster));
                break;
            default:
                break;
            }
            a.m_Insel = int(fill->GetInseln().GetCount()) + 1;
        } else if (a.m_Loch != 0) {
            a.m_Loch = int(fill->GetLochkurven().GetCount()) + 1;
        } else {
            // With no other part selected, the new part is a further secondary contour.
            a.m_Nebenkontur = int(fill->GetNebenkonturen().GetCount()) + 1;
        }
    } else if (auto* running = dynamic_cast<CRunningObject*>(m_pObject)) {
        m_nAktuelleKurve = running->GetKurvenAnzahl() + 1;
    } else {
        // Other element types have no further parts; the selection is left untouched.
        return FALSE;
    }
    // The new part has no points yet, so none is selected.
    a.m_PunktIndex = -1;
    return TRUE;
}
