// The machine functions at a letter's head and its drawing mode. A letter
// starts with its own needle and with the needle on, whatever came before
// it; in colour-code mode its needle is a colour code and the head holds a
// colour marker instead of a needle change. The head is brought up to the
// machine state where that state is known (the block list's normalisation
// and the writing of stitch data); drawing only shows what is there, so that
// drawing never changes a design.

#include "model/DarstellungsKontext.h"
#include "model/DataList.h"
#include "model/EingabeKontext.h"
#include "model/MaschinenZustand.h"
#include "model/ProgrammHilfen.h"
#include "model/blocks/buchstabe/Buchstabe.h"
#include "model/funktionen/DataStructObject.h"
#include "model/funktionen/SonderObject.h"
#include "platform/gdi/DC.h"

namespace {

constexpr BYTE kCodeNadelStatus = 2;
constexpr BYTE kCodeNadelwechsel = 3;
constexpr BYTE kNadelAn = 1;
constexpr BYTE kNadelAus = 0;

// Drawing-context flags the letter reads and sets.
constexpr DWORD kPassAnfang = 0x01000000;   // the context starts at the first object
constexpr DWORD kObjektNadel = 0x04000000;  // objects draw in their own needle state
constexpr DWORD kAnzeigeMaske = 0xC0;       // display bits of the stitch drawing
constexpr DWORD kAnzeigeGefuellt = 0x40;
constexpr DWORD kAnzeigeBeide = 0xC0;
constexpr DWORD kGeschuetztBehalten = 0x0F30003E;
constexpr DWORD kGefuelltBehalten = 0x060F2000;
constexpr DWORD kGefuelltSetzen = 0x900;
constexpr DWORD kKonturBehalten = 0x060F2800;
constexpr DWORD kKonturSetzen = 0x100;
// The bits the drawing hands back to the caller's context.
constexpr DWORD kZurueckgegeben = 0x09300000;

CSonderObject* AlsFunktion(CDataObject* object, BYTE code) {
    if (CDataObject::GetTyp(object) != kObjektSonder) {
        return nullptr;
    }
    auto* funktion = static_cast<CSonderObject*>(object);
    return funktion->GetFunktion() == code ? funktion : nullptr;
}

CDataStructObject* AlsFarbmarke(CDataObject* object) {
    auto* marke = dynamic_cast<CDataStructObject*>(object);
    return marke != nullptr && marke->IsRapport() ? marke : nullptr;
}

CSonderObject* NeueFunktion(BYTE code, BYTE parameter, BYTE wert, CFloatVect position) {
    auto* funktion = new CSonderObject();
    funktion->SetFunktion(code, parameter, wert);
    funktion->SetStartpunkt(position);
    return funktion;
}

}  // namespace

bool CBuchstabe::AdjustHeadFunctions(const CMaschinenZustand& state) {
    if (m_Objects.IsEmpty()) {
        return false;
    }
    bool geaendert = false;
    const int nadel = m_nNeedle;
    const int davor = state.GetNadelOderFarbcode();
    const CFloatVect start = m_Objects.GetHead()->GetStartpunkt();
    CDataObject* kopf = nullptr;
    if (state.IsFarbcodeModus()) {
        CDataStructObject* marke = AlsFarbmarke(m_Objects.GetHead());
        if (nadel == davor) {
            if (marke != nullptr) {
                delete m_Objects.RemoveHead();
                geaendert = true;
            }
        } else {
            const int8_t abstand =
                int8_t(NadelcodeToNadel(WORD(nadel)) - NadelcodeToNadel(WORD(davor)));
            if (marke == nullptr) {
                marke = new CDataStructObject();
                marke->SetStartpunkt(start);
                m_Objects.AddHead(marke);
                geaendert = true;
            }
            if (marke->GetNummer() != WORD(nadel) || marke->GetEndNummer() != WORD(davor) ||
                marke->GetSprung() != abstand) {
                marke->Set(kStructRapport, WORD(nadel), WORD(davor), abstand);
                geaendert = true;
            }
            kopf = marke;
        }
    } else {
        CSonderObject* wechsel = AlsFunktion(m_Objects.GetHead(), kCodeNadelwechsel);
        if (nadel == davor) {
            if (wechsel != nullptr) {
                delete m_Objects.RemoveHead();
                geaendert = true;
            }
        } else if (wechsel == nullptr) {
            wechsel = NeueFunktion(kCodeNadelwechsel, BYTE(nadel), BYTE(davor), start);
            m_Objects.AddHead(wechsel);
            kopf = wechsel;
            geaendert = true;
        } else {
            if (wechsel->GetParameter() != nadel) {
                wechsel->SetFunktion(kCodeNadelwechsel, BYTE(nadel), wechsel->GetWert());
                geaendert = true;
            }
            kopf = wechsel;
        }
    }

    // The needle status follows the needle object, or stands at the head:
    // needed only where the needle is off before the letter.
    POSITION ziel = m_Objects.GetHeadPosition();
    if (kopf != nullptr) {
        m_Objects.GetNext(ziel);
    }
    CDataObject* object = ziel != nullptr ? m_Objects.GetAt(ziel) : nullptr;
    CSonderObject* status = AlsFunktion(object, kCodeNadelStatus);
    if (state.m_NadelStatus == kNadelAus) {
        if (status != nullptr) {
            geaendert |= status->GetParameter() != kNadelAn || status->GetWert() != kNadelAus;
            status->SetFunktion(kCodeNadelStatus, kNadelAn, kNadelAus);
        } else {
            // Behind a needle object that ends the list the status closes it.
            CSonderObject* an = NeueFunktion(kCodeNadelStatus, kNadelAn, kNadelAus,
                                             object != nullptr ? object->GetStartpunkt() : start);
            if (ziel != nullptr) {
                m_Objects.InsertBefore(ziel, an);
            } else {
                m_Objects.AddTail(an);
            }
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

int* CBuchstabe::WriteStitchData2(CDatenArray* target, int* counter, CEingabeKontext* context) {
    if (context != nullptr) {
        AdjustHeadFunctions(context->m_Zustand);
    }
    return CDatenBaustein::WriteStitchData2(target, counter, context);
}

DWORD CBuchstabe::DrawFlags(DWORD flags) const {
    if (TestLetterBit5()) {
        return (flags & kGeschuetztBehalten) | DarstellungsFlag::Zeichnen;
    }
    const DWORD anzeige = flags & kAnzeigeMaske;
    if (anzeige == kAnzeigeGefuellt) {
        if (TestLetterFlags() && (m_nLetterFlags & kBuchstabeZweitUmriss) != 0) {
            return (flags & kKonturBehalten) | kKonturSetzen;
        }
        return (flags & kGefuelltBehalten) | kGefuelltSetzen;
    }
    if (anzeige == kAnzeigeBeide) {
        return (flags & kKonturBehalten) | kKonturSetzen;
    }
    return flags;
}

int CBuchstabe::Draw(CDC* dc, CDarstellungsKontext* context) {
    CDarstellungsKontext kopie;
    if (context != nullptr) {
        kopie = *context;
    } else {
        kopie.m_dwFlags |= kPassAnfang;
        dc->GetClipBox(&kopie.m_ClipRect);
    }
    CDarstellungsKontext* ziel = context != nullptr ? context : &kopie;
    // Where the head may hold functions for the state before the letter,
    // they set the needle as they are drawn; elsewhere the letter's needle
    // is taken as it is.
    const bool ohneKopf = context == nullptr || !context->m_Nadeln.IsFull() ||
                          (context->m_dwFlags & kObjektNadel) != 0 || m_Objects.IsEmpty();
    if (ohneKopf) {
        ziel->m_Zustand.SetNadel(m_nNeedle);
    }
    ziel->m_dwFlags = DrawFlags(ziel->m_dwFlags);
    const int ergebnis = CDatenBaustein::Draw(dc, ziel);
    if (context != nullptr) {
        context->m_dwFlags =
            (context->m_dwFlags & kZurueckgegeben) | (kopie.m_dwFlags & ~kZurueckgegeben);
    }
    return ergebnis;
}
