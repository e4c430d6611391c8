// The laser automatic: the beam (machine function 33) is on for every move
// up to the given distance and off for every longer one, so the laser cuts
// along the stitches and never across the jumps between them. The caller
// walks the stitch order with one context, which carries the beam state, the
// end of the last object and the last data block from block to block.
#include "geometry/GeoMath.h"
#include "model/DataList.h"
#include "model/EingabeKontext.h"
#include "model/StichObject.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/funktionen/SonderObject.h"
#include "model/stichdaten/StichdatenCodes.h"
#include "platform/core/ObList.h"

namespace {

constexpr BYTE kStrahlAus = 0;
constexpr BYTE kStrahlAn = 1;

CSonderObject* NeueStrahlfunktion(BYTE neu, BYTE alt, CFloatVect position) {
    auto* funktion = new CSonderObject();
    funktion->SetFunktion(BYTE(kFunktionLaserstrahl), neu, alt);
    funktion->SetStartpunkt(position);
    return funktion;
}

CSonderObject* AlsStrahlfunktion(CDataObject* object) {
    if (object->GetTyp() != kObjektSonder) {
        return nullptr;
    }
    auto* funktion = dynamic_cast<CSonderObject*>(object);
    return funktion != nullptr && funktion->GetFunktion() == kFunktionLaserstrahl ? funktion : nullptr;
}

// The block is one of the target blocks or lies inside one.
bool ImZiel(const CObList& ziel, CBaustein* block) {
    for (POSITION pos = ziel.GetHeadPosition(); pos != nullptr;) {
        auto* e = dynamic_cast<CBaustein*>(ziel.GetNext(pos));
        if (e != nullptr && (e == block || e->FindContaining(block) != nullptr)) {
            return true;
        }
    }
    return false;
}

}  // namespace

void CDatenBaustein::EditWithContext(CVuqView*, CObList* blocks, CEingabeKontext* context,
                                     int maximumDistance) {
    if (context == nullptr) {
        return;
    }
    // Replaying a function records the state before it in the function, so
    // the block is replayed from the state it began with.
    CMaschinenZustand amAnfang;
    amAnfang.CopyFrom(context->m_Zustand);
    // Blocks outside the target are only walked past: the command's undo
    // step holds only the target blocks, so they must not change.
    if (context->IsLaserBetrieb() && blocks != nullptr && ImZiel(*blocks, this)) {
        SchalteLaserAnSpruengen(context, *blocks, maximumDistance, amAnfang);
    }
    // Every data block carries the machine state on, the beam included.
    if (ApplyFunctionsToState(amAnfang)) {
        context->m_Zustand.CopyFrom(amAnfang);
    }
    if (CDataObject* letztes = m_Objects.IsEmpty() ? nullptr : m_Objects.GetTail()) {
        context->m_LaserVorherEnde = letztes->GetEndpunkt() + m_Origin;
        context->m_bLaserVorherEnde = 1;
    }
    context->m_pLaserVorherBlock = this;
}

void CDatenBaustein::SchalteLaserAnSpruengen(CEingabeKontext* context, const CObList& ziel,
                                             int distanz, CMaschinenZustand& amAnfang) {
    BYTE& strahl = context->m_Zustand.m_LaserStrahl;
    CDatenBaustein* vorherBlock = context->m_pLaserVorherBlock;
    const bool vorherAnhaengbar =
        vorherBlock != nullptr && vorherBlock != this && ImZiel(ziel, vorherBlock);
    bool erstes = true;
    for (POSITION pos = m_Objects.GetHeadPosition(); pos != nullptr; erstes = false) {
        POSITION hier = pos;
        CDataObject* object = m_Objects.GetNext(pos);
        CSonderObject* strahlfunktion = AlsStrahlfunktion(object);
        // The jump onto the object decides the beam.
        if (context->m_bLaserVorherEnde != 0 &&
            object->NeedsSprung(m_Origin, context->m_LaserVorherEnde)) {
            const double sprung =
                (object->GetStartStich(m_Origin) - context->m_LaserVorherEnde).GetLength();
            const BYTE soll = sprung <= distanz ? kStrahlAn : kStrahlAus;
            if (strahlfunktion != nullptr) {
                strahlfunktion->SetFunktion(BYTE(kFunktionLaserstrahl), soll, strahl);
                strahl = soll;
            } else if (soll != strahl) {
                if (erstes && vorherAnhaengbar) {
                    vorherBlock->GetDataList()->AddTail(
                        NeueStrahlfunktion(soll, strahl, context->m_LaserVorherEnde - vorherBlock->m_Origin));
                    // This block now begins with the beam the block before
                    // leaves.
                    amAnfang.m_LaserStrahl = soll;
                } else {
                    m_Objects.InsertBeforeOrHead(hier, NeueStrahlfunktion(soll, strahl, object->GetStartpunkt()));
                }
                strahl = soll;
            }
        } else if (strahlfunktion != nullptr) {
            strahl = strahlfunktion->GetParameter();
        }
        CDataObject* ende = object;
        // Raw stitches switch the beam at their own long and short moves;
        // the parts and switches follow the object and are walked with it.
        if (object->GetTyp() == kObjektStich) {
            CDataList teile;
            static_cast<CStichObject*>(object)->TeileFuerLaser(m_Origin, context, distanz, &teile);
            while (!teile.IsEmpty()) {
                ende = teile.RemoveHead();
                pos = m_Objects.InsertAfter(hier, ende);
                hier = pos;
                m_Objects.GetNext(pos);
            }
        }
        // Running lines and fills are cut with the beam on.
        if (object->GetTyp() > kObjektStich && strahl != kStrahlAn) {
            m_Objects.InsertBeforeOrHead(hier, NeueStrahlfunktion(kStrahlAn, strahl, object->GetStartpunkt()));
            strahl = kStrahlAn;
        }
        ende->GotoLetzterStich(context);
        context->m_LaserVorherEnde = ende->GetEndpunkt() + m_Origin;
        context->m_bLaserVorherEnde = 1;
    }
    RecalcExtents();
}
