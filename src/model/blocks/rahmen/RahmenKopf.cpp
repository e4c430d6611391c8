// The machine functions at a frame's head and its drawing. A frame starts
// with its own needle and with the needle on, whatever came before it; the
// needle change and needle status that this needs depend on the machine
// state at the frame's place in the stitch order. They are put in by the
// block list's normalisation and before the stitch data are written, where
// that state is known; drawing only shows what is there, so that drawing
// never changes a design.

#include "model/DarstellungsKontext.h"
#include "model/EingabeKontext.h"
#include "model/MaschinenZustand.h"
#include "model/blocks/rahmen/RahmenBaustein.h"

namespace {

// Drawing-context flags the frame reads and sets.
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
    CDataObject* wechsel = AdjustHeadNeedleChange(state, GetNeedle(), geaendert);
    AdjustHeadNeedleStatus(state, wechsel, geaendert);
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
    const auto modus = [this](DWORD flags) {
        const DWORD anzeige = flags & kAnzeigeMaske;
        if ((anzeige == kAnzeigeStiche || HasRunningBorder()) && m_bCalculated == 0) {
            Calculate(nullptr);
        }
        return GetOwnDrawFlags(flags);
    };
    return DrawInOwnMode(dc, context, modus);
}

DWORD CRahmenBaustein::GetOwnDrawFlags(DWORD flags) const {
    return AnzeigeFlags(flags, HasRunningBorder());
}

DWORD CRahmenBaustein::GetHandedBackFlags() const {
    return kZurueckgegeben;
}
