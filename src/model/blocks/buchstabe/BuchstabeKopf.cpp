// The machine functions at a letter's head and its drawing mode. A letter
// starts with its own needle and with the needle on, whatever came before
// it; in colour-code mode its needle is a colour code and the head holds a
// colour marker instead of a needle change. The head is brought up to the
// machine state wherever that state is known: in the block list's
// normalisation, before the stitch data are written and in a drawing pass
// over the design, whose objects take their needle from the state.

#include "model/DarstellungsKontext.h"
#include "model/EingabeKontext.h"
#include "model/MaschinenZustand.h"
#include "model/ProgrammHilfen.h"
#include "model/blocks/buchstabe/Buchstabe.h"
#include "model/funktionen/DataStructObject.h"

namespace {

// Drawing-context flags the letter reads and sets.
constexpr DWORD kAnzeigeMaske = 0xC0;  // display bits of the stitch drawing
constexpr DWORD kAnzeigeGefuellt = 0x40;
constexpr DWORD kAnzeigeBeide = 0xC0;
constexpr DWORD kGeschuetztBehalten = 0x0F30003E;
constexpr DWORD kGefuelltBehalten = 0x060F2000;
constexpr DWORD kGefuelltSetzen = 0x900;
constexpr DWORD kKonturBehalten = 0x060F2800;
constexpr DWORD kKonturSetzen = 0x100;
// The bits the drawing hands back to the caller's context.
constexpr DWORD kZurueckgegeben = 0x09300000;
constexpr DWORD kObjektNadel = 0x04000000;  // objects draw in their own needle state

CDataStructObject* AlsFarbmarke(CDataObject* object) {
    auto* marke = dynamic_cast<CDataStructObject*>(object);
    return marke != nullptr && marke->IsRapport() ? marke : nullptr;
}

}  // namespace

bool CBuchstabe::AdjustHeadFunctions(const CMaschinenZustand& state) {
    if (m_Objects.IsEmpty()) {
        return false;
    }
    bool geaendert = false;
    CDataObject* kopf = state.IsFarbcodeModus()
                            ? AdjustHeadColourMarker(state, geaendert)
                            : AdjustHeadNeedleChange(state, m_nNeedle, geaendert);
    AdjustHeadNeedleStatus(state, kopf, geaendert);
    if (geaendert) {
        m_bModified = 1;
    }
    return geaendert;
}

CDataObject* CBuchstabe::AdjustHeadColourMarker(const CMaschinenZustand& state, bool& changed) {
    const int davor = state.GetNadelOderFarbcode();
    CDataStructObject* marke = AlsFarbmarke(m_Objects.GetHead());
    if (m_nNeedle == davor) {
        if (marke != nullptr) {
            delete m_Objects.RemoveHead();
            changed = true;
        }
        return nullptr;
    }
    const int8_t abstand =
        int8_t(NadelcodeToNadel(WORD(m_nNeedle)) - NadelcodeToNadel(WORD(davor)));
    if (marke == nullptr) {
        marke = new CDataStructObject();
        marke->SetStartpunkt(m_Objects.GetHead()->GetStartpunkt());
        m_Objects.AddHead(marke);
        changed = true;
    }
    if (marke->GetNummer() != WORD(m_nNeedle) || marke->GetEndNummer() != WORD(davor) ||
        marke->GetSprung() != abstand) {
        marke->Set(kStructRapport, WORD(m_nNeedle), WORD(davor), abstand);
        changed = true;
    }
    return marke;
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
    // In a pass over the design the objects take their needle from the
    // machine state as they are drawn: the head must carry the letter's
    // needle first. Deriving the head marks nothing as modified.
    if (context != nullptr && context->m_Nadeln.IsFull() &&
        (context->m_dwFlags & kObjektNadel) == 0) {
        const BYTE geaendert = m_bModified;
        AdjustHeadFunctions(context->m_Zustand);
        m_bModified = geaendert;
    }
    if (context != nullptr && TestLetterBit5()) {
        context->m_bGeschuetzt = 1;
    }
    return DrawInOwnMode(dc, context, [this](DWORD flags) { return DrawFlags(flags); });
}

DWORD CBuchstabe::GetOwnDrawFlags(DWORD flags) const {
    return DrawFlags(flags);
}

DWORD CBuchstabe::GetHandedBackFlags() const {
    return kZurueckgegeben;
}
