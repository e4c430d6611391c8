// Switching the input command with its consequences: the element of the old
// kind is closed and the element of the new kind starts where it ends.

#include "model/DataObject.h"
#include "model/EingabeKontext.h"
#include "model/EingabeView.h"
#include "model/StichObject.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/segment/SegmentObject.h"

namespace {

// Raw stitches with fewer stitches than this take their start point as the
// stitch before the last.
constexpr int kVorletzterAbStichen = 3;

// The two satin inputs edit the same kind of object, which is why SwitchEingabeArt can change
// between them without closing the element.
bool IsSatinArt(uint16_t art) {
    return art == kEingabePaarweise || art == kEingabeMittellinie;
}

}  // namespace

// An existing object decides by its own type; the parameter setting counts only while there is
// none.
bool CEingabeKontext::IstLinienFamilie() const {
    return m_pObject != nullptr ? m_pObject->GetTyp() == kObjektRunning
                                : m_nParameterEingabeArt == kEingabeLinie;
}

// True when exactly one side is a line: a running object with kEingabePaarweise gives true, a
// satin with kEingabeMittellinie gives false.
bool CEingabeKontext::WechseltFamilie(uint16_t command) const {
    if (command == kEingabeManuell) {
        return false;  // manual input has no stitch type of its own
    }
    return IstLinienFamilie() != (command == kEingabeLinie);
}

void CEingabeKontext::MerkeStichartFamilie() {
    // The line command names no area stitch type. If the parameters still say line while the
    // current object is an area, pairs stand in for it.
    const UINT flaechenArt =
        m_nParameterEingabeArt == kEingabeLinie ? UINT(kEingabePaarweise) : m_nParameterEingabeArt;
    SaveLastStichartName(IstLinienFamilie() ? int(kElementRunning)
                                            : GetElementArtFromCommand(flaechenArt));
    LoadLastStichartNames();
}

// The old input kind is passed in because m_nEingabeArt has already been switched when this runs.
// The result includes the block origin. Block and object must both exist.
CFloatVect CEingabeKontext::ElementEnde(uint16_t alteArt) const {
    const CFloatVect origin = m_pBlock->GetOrigin();
    if (alteArt == kEingabeMittellinie) {
        if (const auto* satin = dynamic_cast<const CSegmentObject*>(m_pObject)) {
            return origin + satin->GetMittelEndpunkt();
        }
    }
    return origin + m_pObject->GetEndpunkt();
}

// Leaves m_Stichlage and m_Schnitt as they are.
void CEingabeKontext::LoescheTeilAuswahl() {
    EditAuswahl& a = m_EditAuswahl;
    a.m_PunktIndex = 0;
    a.m_Teilungslinie = 0;
    a.m_Loch = 0;
    a.m_Lagelinie = 0;
    a.m_Insel = 0;
    a.m_Nebenkontur = 0;
    a.m_Verzahnungslinie = 0;
    m_bGeradeLagen = 0;
}

// The caller must have made m_pObject the object behind which the new one belongs. It is kept in
// m_pGemerktesObject, from where a later switch can take it up again.
BOOL CEingabeKontext::SchliesseElement(CFloatVect ende) {
    m_pGemerktesObject = m_pObject;
    m_pObject = nullptr;
    LoescheTeilAuswahl();
    // No object is current: the block makes the new element right after the
    // closed one, starting at its end.
    m_pBlock->InsertPointAtCurrent(this, ende);
    SetModified(TRUE);
    return TRUE;
}

// The selected stitch decides where the new element goes. With five stitches, index -1 means in
// front, 0 to 3 split the object behind that stitch, and 4 means at the end. The parameter ende is
// used only in the last case; the others work out their own start point.
BOOL CEingabeKontext::SchliesseRohstiche(CFloatVect ende, bool geloescht) {
    auto* roh = static_cast<CStichObject*>(m_pObject);
    const int i = m_EditAuswahl.m_PunktIndex;
    const int n = roh->GetStichAnzahl();
    if (i < 0) {
        // The new element goes in front of the raw stitches.
        CDataObject* vor = m_pBlock->GetDataList()->GetPrevObject(roh);
        if (vor != nullptr) {
            m_pObject = vor;
            return SchliesseElement(m_pBlock->GetOrigin() + vor->GetEndpunkt());
        }
        // Nothing precedes the raw stitches, so there is no object to remember either, and the new
        // element starts at their start point.
        m_pGemerktesObject = nullptr;
        m_pObject = nullptr;
        LoescheTeilAuswahl();
        m_pBlock->InsertPointAtCurrent(this, m_pBlock->GetOrigin() + roh->GetStartpunkt());
        SetModified(TRUE);
        return TRUE;
    }
    if (i < n - 1) {
        // The new element goes between the two parts.
        m_EditAuswahl.m_PunktIndex = i + 1;
        m_pBlock->SplitCurrentRawStitches(this);
        // The split may have moved the current object. Pointing back at roh makes the front part
        // the one that is closed, and its end point, read after the split, is where the new
        // element starts.
        m_pObject = roh;
        return SchliesseElement(m_pBlock->GetOrigin() + roh->GetEndpunkt());
    }
    // The last stitch goes unless it has no length, that is, unless the stitch before it lies on
    // the same point. The caller worked out ende before this, so the new element still starts
    // where the removed stitch lay. After an empty element was deleted, the raw stitches stay as
    // they are.
    if (!geloescht) {
        const CFloatVect vorletzter =
            n >= kVorletzterAbStichen ? roh->GetStartpunkt() + roh->GetStiche().GetAt(n - 2)
                                      : roh->GetStartpunkt();
        if (!(vorletzter == roh->GetEndpunkt())) {
            roh->DeletePunkt(this, 0);
        }
    }
    return SchliesseElement(ende);
}

// Returns TRUE when the switch took place, and in stitch mode when input is already manual. The
// order is fixed: store the old family, switch the command, copy the block, note the old end,
// remove an empty element, calculate the stitches, then close.
BOOL CEingabeKontext::SwitchEingabeArt(uint16_t command, CBaustein** blockKopie) {
    if (m_nStichModus != 0) {
        return m_nEingabeArt == kEingabeManuell ? TRUE : FALSE;
    }
    // Toggling returns to the command noted in m_nVorherigeEingabeArt, or to manual input from any
    // other kind.
    if (command == kEingabeUmschalten) {
        command = m_nEingabeArt == kEingabeManuell ? m_nVorherigeEingabeArt
                                                   : uint16_t(kEingabeManuell);
    }
    const uint16_t alt = m_nEingabeArt;
    if (command == alt) {
        return FALSE;
    }
    PruefeElement();
    // Pairs and centre line are two ways to input one satin.
    if (IsSatinArt(alt) && IsSatinArt(command) &&
        dynamic_cast<CSegmentObject*>(m_pObject) != nullptr && !m_pObject->IsEmpty()) {
        m_nVorherigeEingabeArt = alt;
        SetEingabeArt(command);
        return TRUE;
    }
    // Asked and stored before SetEingabeArt, while the context still describes the old family.
    const bool familie = WechseltFamilie(command);
    if (familie) {
        MerkeStichartFamilie();
    }
    // Manual input is not noted, since toggling out of it needs another command to return to.
    if (command != kEingabeManuell) {
        m_nVorherigeEingabeArt = command;
    }
    SetEingabeArt(command);
    if (familie) {
        GetEingabeArt(TRUE);
    }
    if (m_pBlock == nullptr) {
        return TRUE;
    }
    if (m_pObject == nullptr) {
        // The remembered object may have left the block in the meantime, so it is used only if the
        // block still holds it. Otherwise there is nothing to close.
        if (!BlockHaelt(m_pGemerktesObject)) {
            return TRUE;
        }
        m_pObject = m_pGemerktesObject;
        m_pObject->GotoLetzterStich(this);
    }
    m_BlockOrigin = m_pBlock->GetOrigin();
    // Copied before anything is deleted, split or inserted below, and only if the caller passed an
    // empty slot.
    if (blockKopie != nullptr && *blockKopie == nullptr) {
        *blockKopie = CBaustein::CloneWithId(m_pBlock);
    }
    // Must be read before an empty element is deleted, as the new one starts at this point.
    const CFloatVect ende = ElementEnde(alt);

    // An empty element goes.
    bool geloescht = false;
    if (m_pObject->IsEmpty()) {
        geloescht = true;
        if (m_pBlock->DeleteAtCurrent(this, 0) != 0) {
            m_pBlock->SelectPreviousObject(this, FALSE);
        } else if (m_pObject == nullptr && BlockHaelt(m_pGemerktesObject)) {
            m_pObject = m_pGemerktesObject;
            m_pObject->GotoLetzterStich(this);
        }
        // The block falls back to manual input after its last object; the
        // switch decides the command here.
        m_nEingabeArt = command;
        if (m_pObject == nullptr) {
            if (m_pBlock->GetFirstObject() == nullptr) {
                VerlasseLeerenBlock();
            }
            return TRUE;
        }
        if (m_pObject->GetTyp() == kObjektStich && command == kEingabeManuell) {
            return TRUE;  // input goes on in the raw stitches
        }
    }

    if (m_pObject->GetTyp() == kObjektStich) {
        return SchliesseRohstiche(ende, geloescht);
    }
    if (m_pObject->GetTyp() >= kObjektRunning && !m_pObject->IsCalculated()) {
        // Without stitches the element cannot be closed: it stays current, the old input kind is
        // put back and the error is reported.
        if (!m_pObject->CalcStiche(m_pBlock, 0, CFloatVect())) {
            m_nEingabeArt = alt;
            m_pObject->ReportFehler(this);
            return FALSE;
        }
        SetModified(TRUE);
        UpdateElementBlock();
    }
    if (command == kEingabeManuell) {
        CDataObject* nach = m_pBlock->GetDataList()->GetNextObject(m_pObject);
        // With no object following, none is made yet: the context is left without a current
        // object, and the closed one is remembered.
        if (nach == nullptr) {
            m_pGemerktesObject = m_pObject;
            m_pObject = nullptr;
            LoescheTeilAuswahl();
            return TRUE;
        }
        const int art = nach->GetTyp();
        const bool gleicheNadel =
            art == kObjektStich &&
            static_cast<CStichObject*>(nach)->GetGespeicherteNadel() == GetNadel();
        // Manual input continues in following raw stitches of the same needle, or in a
        // kObjektSonder object, instead of making a new element between them.
        if (gleicheNadel || art == kObjektSonder) {
            m_pObject = nach;
            nach->GotoErsterStich(this);
            if (art == kObjektStich) {
                // -1 stands before the first stitch, the value SchliesseRohstiche reads as in
                // front.
                m_EditAuswahl.m_PunktIndex = -1;
            }
            return TRUE;
        }
    }
    return SchliesseElement(ende);
}
