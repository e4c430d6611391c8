// The head of a block that starts with its own needle and with the needle
// on, whatever came before it (letters and frames): the needle change and
// needle status that this needs depend on the machine state at the block's
// place in the stitch order, and its drawing in the block's own mode.

#include "model/DarstellungsKontext.h"
#include "model/DataList.h"
#include "model/MaschinenZustand.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/funktionen/SonderObject.h"
#include "platform/gdi/DC.h"

namespace {

constexpr BYTE kCodeNadelStatus = 2;
constexpr BYTE kCodeNadelwechsel = 3;
constexpr BYTE kNadelAn = 1;
constexpr BYTE kNadelAus = 0;

// Drawing-context flags the head reads and sets.
constexpr DWORD kPassAnfang = 0x01000000;   // the context starts at the first object
constexpr DWORD kObjektNadel = 0x04000000;  // objects draw in their own needle state

CSonderObject* AlsFunktion(CDataObject* object, BYTE code) {
    if (CDataObject::GetTyp(object) != kObjektSonder) {
        return nullptr;
    }
    auto* funktion = static_cast<CSonderObject*>(object);
    return funktion->GetFunktion() == code ? funktion : nullptr;
}

CSonderObject* NeueFunktion(BYTE code, BYTE parameter, BYTE wert, CFloatVect position) {
    auto* funktion = new CSonderObject();
    funktion->SetFunktion(code, parameter, wert);
    funktion->SetStartpunkt(position);
    return funktion;
}

}  // namespace

CDataObject* CDatenBaustein::AdjustHeadNeedleChange(const CMaschinenZustand& state, int needle,
                                                    bool& changed) {
    if (m_Objects.IsEmpty()) {
        return nullptr;
    }
    const int davor = state.GetNadel();
    CDataObject* kopf = m_Objects.GetHead();
    CSonderObject* wechsel = AlsFunktion(kopf, kCodeNadelwechsel);
    if (davor == needle) {
        if (wechsel != nullptr) {
            delete m_Objects.RemoveHead();
            changed = true;
        }
        return nullptr;
    }
    if (wechsel == nullptr) {
        wechsel = NeueFunktion(kCodeNadelwechsel, BYTE(needle), BYTE(davor), kopf->GetStartpunkt());
        m_Objects.AddHead(wechsel);
        changed = true;
    } else if (wechsel->GetParameter() != needle || wechsel->GetWert() != davor) {
        wechsel->SetFunktion(kCodeNadelwechsel, BYTE(needle), BYTE(davor));
        changed = true;
    }
    return wechsel;
}

void CDatenBaustein::AdjustHeadNeedleStatus(const CMaschinenZustand& state,
                                            CDataObject* needleObject, bool& changed) {
    if (m_Objects.IsEmpty()) {
        return;
    }
    POSITION ziel = m_Objects.GetHeadPosition();
    if (needleObject != nullptr && m_Objects.GetAt(ziel) == needleObject) {
        m_Objects.GetNext(ziel);
    }
    CDataObject* object = ziel != nullptr ? m_Objects.GetAt(ziel) : nullptr;
    CSonderObject* status = AlsFunktion(object, kCodeNadelStatus);
    if (state.m_NadelStatus == kNadelAus) {
        if (status != nullptr) {
            changed |= status->GetParameter() != kNadelAn || status->GetWert() != kNadelAus;
            status->SetFunktion(kCodeNadelStatus, kNadelAn, kNadelAus);
            return;
        }
        // Behind a needle object that ends the list the status closes it.
        const CFloatVect at = (object != nullptr ? object : m_Objects.GetTail())->GetStartpunkt();
        CSonderObject* an = NeueFunktion(kCodeNadelStatus, kNadelAn, kNadelAus, at);
        if (ziel != nullptr) {
            m_Objects.InsertBefore(ziel, an);
        } else {
            m_Objects.AddTail(an);
        }
        changed = true;
    } else if (status != nullptr) {
        m_Objects.RemoveAt(ziel);
        delete status;
        changed = true;
    }
}

bool CDatenBaustein::TakesOwnNeedle(const CDarstellungsKontext* context) const {
    return GetOwnNeedle() >= 0 && (context == nullptr || !context->m_Nadeln.IsFull() ||
                                   (context->m_dwFlags & kObjektNadel) != 0 || m_Objects.IsEmpty());
}

int CDatenBaustein::DrawInOwnMode(CDC* dc, CDarstellungsKontext* context,
                                  const std::function<DWORD(DWORD)>& mode) {
    const DWORD handedBack = GetHandedBackFlags();
    CDarstellungsKontext kopie;
    if (context != nullptr) {
        kopie = *context;
    } else {
        kopie.m_dwFlags |= kPassAnfang;
        dc->GetClipBox(&kopie.m_ClipRect);
    }
    CDarstellungsKontext* ziel = context != nullptr ? context : &kopie;
    // Where the head may hold functions for the state before the block,
    // they set the needle as they are drawn.
    if (TakesOwnNeedle(context)) {
        ziel->m_Zustand.SetNadel(GetOwnNeedle());
    }
    ziel->m_dwFlags = mode(ziel->m_dwFlags);
    const int ergebnis = CDatenBaustein::Draw(dc, ziel);
    if (context != nullptr) {
        context->m_dwFlags = (context->m_dwFlags & handedBack) | (kopie.m_dwFlags & ~handedBack);
    }
    return ergebnis;
}
