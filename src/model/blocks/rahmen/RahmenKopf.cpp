// The machine functions at a frame's head and its drawing. A frame starts
// with its own needle and with the needle on, whatever came before it; the
// needle change and needle status that this needs depend on the machine
// state at the frame's place in the stitch order. They are put in by the
// block list's normalisation and before the stitch data are written, where
// that state is known; drawing only shows what is there, so that drawing
// never changes a design.

#include "model/DarstellungsKontext.h"
#include "model/DataList.h"
#include "model/EingabeKontext.h"
#include "model/MaschinenZustand.h"
#include "model/blocks/rahmen/RahmenBaustein.h"
#include "model/funktionen/SonderObject.h"
#include "platform/gdi/DC.h"

namespace {

constexpr BYTE kCodeNadelStatus = 2;
constexpr BYTE kCodeNadelwechsel = 3;
constexpr BYTE kNadelAn = 1;
constexpr BYTE kNadelAus = 0;

// Drawing-context flags the frame reads and sets.
constexpr DWORD kPassAnfang = 0x01000000;      // the context starts at the first object
constexpr DWORD kObjektNadel = 0x04000000;     // objects draw in their own needle state
constexpr DWORD kAnzeigeMaske = 0xC0;          // display bits of the stitch drawing
constexpr DWORD kAnzeigeStiche = 0x80;
constexpr DWORD kAnzeigeGefuellt = 0x40;
constexpr DWORD kAnzeigeBeide = 0xC0;
constexpr DWORD kStichBehalten = 0x0E30003E;
constexpr DWORD kGefuelltBehalten = 0x060F2000;
constexpr DWORD kGefuelltSetzen = 0x900;
constexpr DWORD kBeideBehalten = 0x060F2800;
constexpr DWORD kBeideSetzen = 0x100;
// The bits the drawing hands back to the caller's context.
constexpr DWORD kZurueckgegeben = 0x08300000;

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

// The flags of the stitch drawing for the display bits.
DWORD AnzeigeFlags(DWORD flags, bool laufRand) {
    const DWORD anzeige = flags & kAnzeigeMaske;
    if (anzeige == kAnzeigeStiche || laufRand) {
        return (flags & kStichBehalten) | DarstellungsFlag::Zeichnen;
    }
    if (anzeige == kAnzeigeGefuellt) {
        return (flags & kGefuelltBehalten) | kGefuelltSetzen;
    }
    if (anzeige == kAnzeigeBeide) {
        return (flags & kBeideBehalten) | kBeideSetzen;
    }
    return flags;
}

}  // namespace

bool CRahmenBaustein::AdjustHeadFunctions(const CMaschinenZustand& state) {
    if (m_Objects.IsEmpty()) {
        return false;
    }
    bool geaendert = false;
    const int nadel = GetNeedle();
    const int davor = state.GetNadel();
    POSITION kopf = m_Objects.GetHeadPosition();
    CSonderObject* wechsel = AlsFunktion(m_Objects.GetAt(kopf), kCodeNadelwechsel);
    if (davor != nadel) {
        if (wechsel == nullptr) {
            wechsel = NeueFunktion(kCodeNadelwechsel, BYTE(nadel), BYTE(davor),
                                   m_Objects.GetAt(kopf)->GetStartpunkt());
            m_Objects.AddHead(wechsel);
            geaendert = true;
        } else if (wechsel->GetParameter() != nadel || wechsel->GetWert() != davor) {
            wechsel->SetFunktion(kCodeNadelwechsel, BYTE(nadel), BYTE(davor));
            geaendert = true;
        }
    } else if (wechsel != nullptr) {
        m_Objects.RemoveHead();
        delete wechsel;
        wechsel = nullptr;
        geaendert = true;
    }

    // The needle status goes after the needle change, or to the head.
    POSITION ziel = m_Objects.GetHeadPosition();
    if (wechsel != nullptr) {
        POSITION danach = ziel;
        m_Objects.GetNext(danach);
        if (danach != nullptr) {
            ziel = danach;
        }
    }
    CDataObject* object = m_Objects.GetAt(ziel);
    CSonderObject* status = AlsFunktion(object, kCodeNadelStatus);
    if (state.m_NadelStatus == kNadelAus) {
        if (status == nullptr) {
            m_Objects.InsertBefore(
                ziel, NeueFunktion(kCodeNadelStatus, kNadelAn, kNadelAus, object->GetStartpunkt()));
            geaendert = true;
        } else if (status->GetParameter() != kNadelAn || status->GetWert() != kNadelAus) {
            status->SetFunktion(kCodeNadelStatus, kNadelAn, kNadelAus);
            geaendert = true;
        }
    } else if (status != nullptr) {
        m_Objects.RemoveAt(ziel);
        delete status;
        geaendert = true;
    }
    if (geaendert) {
        m_bModified = 1;
    }
    return geaendert;
}

void CRahmenBaustein::WriteStitchData(CLDatenArray* target, int* counter,
                                      CEingabeKontext* context) {
    if (context != nullptr) {
        AdjustHeadFunctions(context->m_Zustand);
    }
    CDatenBaustein::WriteStitchData(target, counter, context);
}

int* CRahmenBaustein::WriteStitchData2(CDatenArray* target, int* counter,
                                       CEingabeKontext* context) {
    if (context != nullptr) {
        AdjustHeadFunctions(context->m_Zustand);
    }
    return CDatenBaustein::WriteStitchData2(target, counter, context);
}

int CRahmenBaustein::Draw(CDC* dc, CDarstellungsKontext* context) {
    CDarstellungsKontext kopie;
    if (context != nullptr) {
        kopie = *context;
    } else {
        kopie.m_dwFlags |= kPassAnfang;
        dc->GetClipBox(&kopie.m_ClipRect);
    }
    CDarstellungsKontext* ziel = context != nullptr ? context : &kopie;
    // Where the head may hold functions for the state before the frame,
    // they set the needle as they are drawn; elsewhere the frame's needle
    // is taken as it is.
    const bool ohneKopf = context == nullptr || !context->m_Nadeln.IsFull() ||
                          (context->m_dwFlags & kObjektNadel) != 0 || m_Objects.IsEmpty();
    if (ohneKopf) {
        ziel->m_Zustand.SetNadel(GetNeedle());
    }
    const DWORD anzeige = ziel->m_dwFlags & kAnzeigeMaske;
    if ((anzeige == kAnzeigeStiche || HasRunningBorder()) && m_bCalculated == 0) {
        Calculate(nullptr);
    }
    ziel->m_dwFlags = AnzeigeFlags(ziel->m_dwFlags, HasRunningBorder());
    const int ergebnis = CDatenBaustein::Draw(dc, ziel);
    if (context != nullptr) {
        context->m_dwFlags =
            (context->m_dwFlags & kZurueckgegeben) | (kopie.m_dwFlags & ~kZurueckgegeben);
    }
    return ergebnis;
}
