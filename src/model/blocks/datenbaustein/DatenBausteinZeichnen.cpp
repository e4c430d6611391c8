// Drawing a data block: its objects' stitches with the drawing context that
// carries pen and machine state from object to object and block to block,
// the pass over a hidden block that only advances that state, the symbols
// of its machine functions, and the element being edited with the stitches
// that join it to its neighbours.
#include <memory>

#include "geometry/Transform2D.h"
#include "model/DarstellungsKontext.h"
#include "model/DataList.h"
#include "model/EingabeKontext.h"
#include "model/StichObject.h"
#include "model/blocks/SymbolGlyph.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/darstellung/StichNadel.h"
#include "model/flaechen/FlaechenObject.h"
#include "model/funktionen/DataStructObject.h"
#include "model/funktionen/SonderObject.h"
#include "platform/gdi/DC.h"

namespace {

// Drawing-context flags this block reads and sets.
constexpr DWORD kPassAnfang = 0x01000000;        // set the context from the first object
constexpr DWORD kVerborgeneZeigen = 0x02000000;  // draw hidden blocks too
constexpr DWORD kAusDatenBaustein = 0x00200000;  // handed on by a data block
constexpr DWORD kEigenerKontext = 0x00030000;    // made by the block itself

// Symbol filter bits of the markers and the block start.
constexpr uint32_t kFilterStart = 0x2000;
constexpr uint32_t kFilterTextbaustein = 0x4000000;
constexpr uint32_t kFilterRapport = 0x10000000;
constexpr int kZelleStart = 0;
constexpr int kZelleTextbaustein = 34;
constexpr int kZelleRapport = 20;
// The strip's last cell; beyond it a symbol has no picture.
constexpr int kLetzteZelle = kSymbolSpalten * kSymbolZeilen - 1;

constexpr BYTE kCodeNadelStatus = 2;
constexpr BYTE kCodeNadelwechsel = 3;
constexpr BYTE kCodeBohrer = 4;

// The symbol of a machine function: its filter bit and cell (-1: none).
struct FunktionsSymbol {
    uint32_t filter;
    int zelle;
};

// The cell chosen by sub-code 1 or 0; other sub-codes show nothing.
int EinAus(BYTE sub, int ein, int aus) {
    return sub == 1 ? ein : sub == 0 ? aus : -1;
}

FunktionsSymbol SymbolFuer(BYTE code, BYTE sub) {
    switch (code) {
        case 1:
            return {0x1, 1};
        case 2:
            return {0x8, sub != 0 ? 3 : 4};
        case 3:
            return {0x2, sub <= 19 ? kSymbolNadelBasis + sub : 59};
        case 4:
            return {0x10, sub != 0 ? 5 : 6};
        case 5:
            return {0x4, 2};
        case 7:
            return {0x40, EinAus(sub, 9, 10)};
        case 11: {
            const bool gross = (sub & 0xF0) != 0;
            const int modus = sub & 0x3;
            return {0x20, modus == 1 ? (gross ? 18 : 7) : modus == 0 ? (gross ? 19 : 8) : -1};
        }
        case 12:
            return {0x80, sub == 0 ? 11 : sub == 1 ? 12 : 13};
        case 15:
            return {0x100, 14};
        case 16:
            return {0x200, 15};
        case 32:
            return {0x400, EinAus(sub, 61, 60)};
        case 33:
            return {0x800, EinAus(sub, 63, 62)};
        case 34:
            return {0x1000, 63 + sub};
        case 128:
            return {0x400000, 30};
        case 129:
            return {0x800000, 31};
        case 130:
            return {0x10000, EinAus(sub, 29, 28)};
        case 131:
            return {0x100000, EinAus(sub, 37, 36)};
        case 132:
            return {0x20000, EinAus(sub, 23, 22)};
        case 135:
            return {0x80000, EinAus(sub, 27, 26)};
        case 136:
            return {0x2000000, 33};
        case 138:
            return {0x200000, 21};
        case 141:
            return {0x1000000, 32};
        case 142:
            return {0x8000000, 35};
        case 143:
            return {0x40000, EinAus(sub, 25, 24)};
        default:
            return {0, -1};
    }
}

// The symbol preview follows the needle, needle status and borer functions
// (the needle as its number alone), to show each symbol under its needle.
void UebernimmFunktion(CMaschinenZustand& zustand, BYTE code, BYTE sub) {
    switch (code) {
        case kCodeNadelwechsel:
            zustand.m_Nadel = sub;
            break;
        case kCodeNadelStatus:
            zustand.m_NadelStatus = sub;
            break;
        case kCodeBohrer:
            zustand.m_Bohren = sub;
            break;
        default:
            break;
    }
}

// What drawing a stitch object does to the drawing context. In a pass of
// the running state the object takes the state it meets and passes it on;
// drawn in its own state it sets its stored needle, needle status and borer.
// Where its stitches are walked (drawing on, the needle shown) a needle that
// is on or the borer ends the display bits that depend on the needle. Either
// way its stitches' last needle change follows. A plain fill area draws only
// its division lines and leaves the context alone.
void UebernimmZustand(CDarstellungsKontext& kontext, const CStichObject& stiche,
                      bool eigenerZustand) {
    if (stiche.GetRuntimeClass() == RUNTIME_CLASS(CFlaechenObject)) {
        return;
    }
    CMaschinenZustand& zustand = kontext.m_Zustand;
    if (eigenerZustand) {
        zustand.m_Art = stiche.IsFarbcodeModus() ? kZustandMit : kZustandOhne;
        zustand.SetNadel(stiche.GetGespeicherteNadel());
        zustand.m_NadelStatus = uint8_t(stiche.GetModeBits());
        zustand.m_Bohren = stiche.GetModeBit2() ? 1 : 0;
    }
    if (((zustand.m_NadelStatus & ObjektFlag::NadelStatus) != 0 || zustand.m_Bohren != 0) &&
        (kontext.m_dwFlags & DarstellungsFlag::Zeichnen) != 0 && kontext.IsNadelSichtbar()) {
        kontext.m_dwFlags &= ~DarstellungsFlag::NadelAbhaengig;
    }
    UebernimmStichNadel(zustand, stiche);
}

POINT Gerundet(const CFloatVect& p) {
    const CFloatVect r = RundeVect(p);
    return POINT{int(r.x), int(r.y)};
}

// The range index of one display limit for an object covering the records
// after n up to n + k: inside it the limit's record in the object; a limit
// the object lies wholly behind (from) or before (to) hides it (-1); else 0.
int BereichVon(int f, int n, int k) {
    if (f < 1 || f <= n) {
        return 0;
    }
    return f < n + k ? f - n : -1;
}

int BereichBis(int t, int n, int k) {
    if (t < 1) {
        return 0;
    }
    if (t <= n) {
        return -1;
    }
    return t < n + k ? t - n : 0;
}

}  // namespace

// ---- drawing the objects -------------------------------------------------------------

int CDatenBaustein::Draw(CDC* dc, CDarstellungsKontext* context) {
    const bool verborgen = (GetVisible() & 1) == 0;
    if (verborgen && (context == nullptr || (context->m_dwFlags & kVerborgeneZeigen) == 0)) {
        std::unique_ptr<CDarstellungsKontext> eigener;
        if (context == nullptr) {
            eigener = std::make_unique<CDarstellungsKontext>();
            context = eigener.get();
        }
        // A letter or frame has already set its own needle and flags.
        AdvanceObjects(*context);
        dc->MoveTo(Gerundet(context->m_Position));
        return 0;
    }
    if (context != nullptr) {
        if ((context->m_dwFlags & kPassAnfang) != 0) {
            InitDrawContext(context);
            dc->MoveTo(Gerundet(context->m_Position));
        }
        return DrawObjects(dc, context);
    }
    CDarstellungsKontext eigener;
    eigener.m_dwFlags |= kEigenerKontext;
    dc->GetClipBox(&eigener.m_ClipRect);
    InitDrawContext(&eigener);
    dc->MoveTo(Gerundet(eigener.m_Position));
    return DrawObjects(dc, &eigener);
}

int CDatenBaustein::DrawObjects(CDC* dc, CDarstellungsKontext* context) {
    context->m_dwFlags |= kAusDatenBaustein;
    const bool begrenzt = m_nShowFrom != 0 || m_nShowTo != 0;
    int n = 0;
    for (POSITION pos = m_Objects.GetHeadPosition(); pos != nullptr;) {
        CDataObject* object = m_Objects.GetNext(pos);
        int k = 0;
        if (begrenzt) {
            k = object->CountStichdaten(m_Origin, nullptr);
            if (!(object->GetRoundedPos(m_Origin) == context->m_Position)) {
                ++k;
            }
        }
        context->m_nStichVon = BereichVon(m_nShowFrom, n, k);
        context->m_nStichBis = BereichBis(m_nShowTo, n, k);
        object->DrawStiche(dc, m_Origin, context);
        n += k;
    }
    context->m_nStichVon = 0;
    context->m_nStichBis = 0;
    return 1;
}

void CDatenBaustein::AdvanceContext(CDarstellungsKontext* context) const {
    if (context == nullptr) {
        return;
    }
    // A letter or frame that starts with its own needle sets it before its
    // objects and walks them in its own display mode, as its drawing does.
    if (TakesOwnNeedle(context)) {
        context->m_Zustand.SetNadel(GetOwnNeedle());
    }
    const DWORD aufrufer = context->m_dwFlags;
    const DWORD zurueck = GetHandedBackFlags();
    context->m_dwFlags = GetOwnDrawFlags(aufrufer);
    AdvanceObjects(*context);
    context->m_dwFlags = (context->m_dwFlags & zurueck) | (aufrufer & ~zurueck);
}

void CDatenBaustein::AdvanceObjects(CDarstellungsKontext& context) const {
    if (m_Objects.IsEmpty()) {
        return;
    }
    // In stitch order, each object changes the state as drawing it does, so
    // that the blocks after this one look the same whether it was drawn or
    // passed (that is, whatever the scroll position). Functions and markers
    // leave it through the very code their drawing runs.
    const bool eigenerZustand = (context.m_dwFlags & DarstellungsFlag::ObjektNadel) != 0;
    for (POSITION pos = m_Objects.GetHeadPosition(); pos != nullptr;) {
        const CDataObject* object = m_Objects.GetNext(pos);
        const int32_t typ = object->GetTyp();
        if (typ >= kObjektStich) {
            UebernimmZustand(context, *static_cast<const CStichObject*>(object), eigenerZustand);
        } else if (typ == kObjektSonder) {
            static_cast<const CSonderObject*>(object)->WirkeAufKontext(context);
        } else if (typ == kObjektDataStruct) {
            static_cast<const CDataStructObject*>(object)->WirkeAufKontext(context);
        }
    }
    context.m_Position = RundeVect(CTransform2D::Transform(
        context.m_pTransform, m_Objects.GetTail()->GetEndpunkt() + m_Origin));
}

// ---- machine-function symbols ------------------------------------------------------------

void CDatenBaustein::DrawFunctionSymbols(CDC* dc, CEingabeKontext* context, CNeedleSet needles,
                                         DWORD filter) {
    if (m_Objects.IsEmpty()) {
        return;
    }
    const bool sichtbar = (GetVisible() & 1) != 0;
    CMaschinenZustand& zustand = context->m_Zustand;
    const auto zeige = [&](uint32_t bit) {
        return (filter & bit) != 0 && sichtbar && needles.Contains(zustand.GetNadel());
    };
    const auto symbol = [&](int zelle, const CFloatVect& pos) {
        // Cells beyond the strip would repeat its last row.
        if (zelle >= 0 && zelle <= kLetzteZelle) {
            DrawSymbolGlyph(dc, pos, zelle, kSymbolZelleBreite, kSymbolZelleHoehe, kSymbolBitmap);
        }
    };
    if (m_nShowFrom == 0 && zeige(kFilterStart)) {
        symbol(kZelleStart, m_Objects.GetHead()->GetRoundedPos(m_Origin));
    }
    int n = 0;
    for (POSITION pos = m_Objects.GetHeadPosition(); pos != nullptr;) {
        CDataObject* object = m_Objects.GetNext(pos);
        const CFloatVect start = object->GetRoundedPos(m_Origin);
        if (!(start == context->m_Position)) {
            ++n;
        }
        const CFloatVect ende = object->GetRoundedEnd(m_Origin);
        context->m_Position = ende;
        const bool imBereich =
            (m_nShowFrom == 0 || m_nShowFrom < n) && (m_nShowTo == 0 || n < m_nShowTo);
        if (imBereich && object->GetTyp() == kObjektSonder) {
            const auto* funktion = static_cast<const CSonderObject*>(object);
            const BYTE sub = funktion->GetParameter();
            UebernimmFunktion(zustand, funktion->GetFunktion(), sub);
            const FunktionsSymbol s = SymbolFuer(funktion->GetFunktion(), sub);
            if (s.filter != 0 && zeige(s.filter)) {
                symbol(s.zelle, start);
            }
        } else if (imBereich && object->GetTyp() == kObjektDataStruct) {
            const auto* marke = static_cast<const CDataStructObject*>(object);
            if (marke->GetTyp() == kStructTextbaustein && zeige(kFilterTextbaustein)) {
                symbol(kZelleTextbaustein, start);
            } else if (marke->GetTyp() == kStructRapport && zeige(kFilterRapport)) {
                symbol(kZelleRapport, start);
            }
        } else if (imBereich && object->GetTyp() >= kObjektStich) {
            // The stitch object places its symbols from the block origin;
            // the walk goes on from its end.
            context->m_Position = m_Origin;
            static_cast<CStichObject*>(object)->DrawFunktionsSymbole(dc, context, needles,
                                                                     int(filter));
            context->m_Position = ende;
        }
        n += object->CountStichdaten(m_Origin, nullptr);
    }
}

// ---- the element being edited ----------------------------------------------------------------

int CDatenBaustein::DrawEditElement(CDC* dc, CEingabeKontext* context, CFloatVect point) {
    CDataObject* current = context->m_pObject;
    if (current == nullptr) {
        return 0;
    }
    context->m_BlockOrigin = m_Origin;
    int r = current->DrawKonstruktion(dc, context, 0, point);
    if ((r & 1) != 0) {
        CDataObject* p = m_Objects.GetPrevObject(current);
        while (p != nullptr && p->GetTyp() < kObjektStich && p->GetTyp() != kObjektPlain &&
               !current->NeedsSprung(CFloatVect(), p->GetEndpunkt())) {
            p = m_Objects.GetPrevObject(p);
        }
        if (p != nullptr) {
            CFloatVect von = p->GetRoundedEnd(m_Origin);
            const bool ohneSprung = !current->NeedsSprung(CFloatVect(), p->GetEndpunkt());
            const bool berechnet = p->GetTyp() > kObjektStich && p->IsCalculated() &&
                                   context->m_bVorletzterStichVerbinden != 0;
            if (ohneSprung && (p->GetTyp() == kObjektStich || berechnet)) {
                von = static_cast<CStichObject*>(p)->GetStichPosition(-1) + m_Origin;
            }
            context->DrawStich(dc, von, current->GetRoundedPos(m_Origin), 0);
            // Without an object before it the joint is the previous block's,
            // which the input context draws.
            r &= ~1;
        }
    }
    if ((r & 2) != 0) {
        CDataObject* q = m_Objects.GetNextObject(current);
        while (q != nullptr && !q->NeedsSprung(CFloatVect(), current->GetEndpunkt())) {
            q = m_Objects.GetNextObject(q);
        }
        if (q != nullptr) {
            context->DrawStich(dc, current->GetRoundedEnd(m_Origin), q->GetRoundedPos(m_Origin), 0);
            r &= ~2;
        }
    }
    return r;
}
