// Drawing the element under construction: directly into the owner's window
// (QuickDraw 1), or by telling the views which area of the design to paint
// again (QuickDraw 0 and 2).

#include <cmath>
#include <vector>

#include "model/DataObject.h"
#include "model/DesignInfo.h"
#include "model/EingabeKontext.h"
#include "model/EingabeView.h"
#include "model/FreihandEinstellungen.h"
#include "model/ObjektTyp.h"
#include "model/StichObject.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/eingabe/QuickDraw.h"
#include "platform/core/ObList.h"
#include "platform/core/Profile.h"
#include "platform/gdi/DC.h"

namespace {

// The numbers are what the profile entry stores, so they must keep their values.
enum QuickDrawArt : int {
    kQuickDrawBereiche = 0,  // areas around the changed points
    kQuickDrawDirekt = 1,
    kQuickDrawObjekte = 2,  // areas of the whole objects
};

// The stitch that joins the element's block to its neighbour blocks.
constexpr DWORD kVerbindungsStich = 0x200000;
// Directly drawn stitches are invalidated a little beyond their bounds.
constexpr int kGezeichnetRand = 6;
// A repaint area grows by this part of its width and height.
constexpr double kBereichZuschlag = 0.2;

bool s_quickDrawGelesen = false;

// Gives a point an extent of one unit, so that it can be merged with other areas and enlarged in
// proportion.
CFloatRect EinheitsBereich(CFloatVect p) {
    return CFloatRect(p.x, p.y, p.x + 1, p.y + 1);
}

// Stepping a copy of the context onto the next object makes a raw-stitch
// object take the copy's machine state (needle, needle status, borer,
// colour-code mode). Finding the area to repaint must not change the
// design: the objects the step can reach get their state back.
class StichzustandSicherung {
public:
    // Must be built before the step, as it notes the state the step may overwrite. Objects below
    // kObjektStich are passed over; the first one from kObjektStich up is still noted if it holds
    // raw stitches, and then the loop ends.
    StichzustandSicherung(const CDatenBaustein* block, CDataObject* current) {
        const CDataList* objects = block->GetDataList();
        for (CDataObject* o = objects->GetNextObject(current); o != nullptr;
             o = objects->GetNextObject(o)) {
            if (auto* stich = dynamic_cast<CStichObject*>(o)) {
                m_Objekte.push_back({stich, stich->GetGespeicherteNadel(), stich->GetFlags()});
            }
            if (o->GetTyp() >= kObjektStich) {
                break;  // the step stops at the first stitch-carrying object
            }
        }
    }
    // Writes the state back on leaving the scope, so the noted objects must still exist then. The
    // flags are restored through their own setters, each from its bit in the saved word.
    ~StichzustandSicherung() {
        for (const Eintrag& e : m_Objekte) {
            e.objekt->SetNadel(e.nadel);
            e.objekt->SetModeBits(e.flags & ObjektFlag::NadelStatus);
            e.objekt->SetModeBit2((e.flags & ObjektFlag::Bohrer) != 0);
            e.objekt->SetFarbcodeModus((e.flags & ObjektFlag::Farbcode) != 0);
        }
    }
    StichzustandSicherung(const StichzustandSicherung&) = delete;
    StichzustandSicherung& operator=(const StichzustandSicherung&) = delete;

private:
    struct Eintrag {
        CStichObject* objekt;
        int16_t nadel;
        WORD flags;
    };
    std::vector<Eintrag> m_Objekte;
};

CRect Umfassend(const CFloatRect& r) {
    return CRect(int(std::floor(r.Left())), int(std::floor(r.Top())), int(std::ceil(r.Right())),
                 int(std::ceil(r.Bottom())));
}

// The data blocks before and after the block in the design's stitch order.
void Nachbarn(const CDesignInfo* design, const CDatenBaustein* block, CDatenBaustein*& vorher,
              CDatenBaustein*& nachher) {
    // Both stay null if there is no design or the block is not in the order; callers have to test
    // them.
    vorher = nullptr;
    nachher = nullptr;
    const CObList* folge = design == nullptr ? nullptr : design->GetStichfolge();
    if (folge == nullptr) {
        return;
    }
    CDatenBaustein* letzter = nullptr;
    for (POSITION pos = folge->GetHeadPosition(); pos != nullptr;) {
        // The order can also hold other kinds of blocks, which are skipped. For A, a non-data
        // block, B and C, the neighbours of B are A and C.
        auto* daten = dynamic_cast<CDatenBaustein*>(static_cast<CObject*>(folge->GetNext(pos)));
        if (daten == nullptr) {
            continue;
        }
        if (daten == block) {
            vorher = letzter;
            // pos already stands behind the block, so the search for the next data block goes on
            // from there.
            while (pos != nullptr && nachher == nullptr) {
                nachher = dynamic_cast<CDatenBaustein*>(static_cast<CObject*>(folge->GetNext(pos)));
            }
            return;
        }
        letzter = daten;
    }
}

}  // namespace

// The profile is read on the first call only. Later calls return the current setting until
// ResetQuickDrawEinstellung forces a new read.
int GetQuickDrawEinstellung() {
    if (!s_quickDrawGelesen) {
        SetQuickDraw(int(GetProfileInt("Einstellungen", "QuickDraw", kQuickDrawBereiche)));
        s_quickDrawGelesen = true;
    }
    return GetQuickDraw();
}

void ResetQuickDrawEinstellung() {
    s_quickDrawGelesen = false;
}

// The copy shares the block and the objects with this context. Moving the copy to another object
// leaves this context where it is, but a change made to an object through the copy reaches the
// design.
void CEingabeKontext::KopiereNach(CEingabeKontext& kopie) const {
    kopie.CParaSatz::operator=(*this);
    kopie.m_pBlock = m_pBlock;
    kopie.m_pObject = m_pObject;
    kopie.m_pNachbarBlock = m_pNachbarBlock;
    kopie.m_pGemerktesObject = m_pGemerktesObject;
    kopie.m_BlockOrigin = m_BlockOrigin;
    kopie.m_nEingabeArt = m_nEingabeArt;
    kopie.m_nStichModus = m_nStichModus;
    kopie.m_nStichlagenModus = m_nStichlagenModus;
    kopie.m_nAktuelleKurve = m_nAktuelleKurve;
    kopie.m_Position = m_Position;
    kopie.m_Zustand = m_Zustand;
}

// Returns 0 only when there is no owner; without a block it returns 1 although nothing is drawn. A
// nonzero mode is for the state before a change, 0 for the state after it.
int CEingabeKontext::DrawElement(int mode) {
    CEingabeView* owner = Owner();
    if (owner == nullptr) {
        return 0;
    }
    if (m_pBlock == nullptr) {
        return 1;
    }
    owner->PreparePailletten(this);
    if (GetQuickDrawEinstellung() == kQuickDrawDirekt) {
        ZeichneDirekt(mode);
    } else {
        MeldeBereich(mode);
    }
    return 1;
}

void CEingabeKontext::ZeichneDirekt(int mode) {
    CEingabeView* owner = Owner();
    m_dwFlags = owner->GetDisplayFlags();
    m_nMaximalerStich = CStichObject::GetMaximalerStich();
    m_nSticheAusblendenAb = CStichObject::GetSticheAusblendenAb();
    m_bFadenschneidenAusblenden = CStichObject::IsFadenschneidenAusblenden() ? 1 : 0;
    // The bounds start empty and are read again after drawing, to tell the view which part of its
    // picture is out of date.
    m_bBoundsValid = 0;
    m_Bounds = CRect();
    if (CDC* dc = owner->GetElementDC()) {
        const COLORREF hintergrund = owner->GetHintergrundFarbe();
        dc->SetBkColor(hintergrund);
        if (mode != 0) {
            // Erasing draws the element in the background colour.
            m_crOverride = hintergrund;
            dc->SetTextColor(hintergrund);
        } else {
            m_crOverride = kKeineFarbe;
        }
        // The result tells which ends still need a joining stitch: bit 1 the start, bit 2 the end,
        // 3 both.
        const int offen = m_pBlock->DrawEditElement(dc, this, m_Position);
        const CDesignInfo* design = Design();
        if ((offen & 3) != 0 && m_pView != nullptr) {
            CDatenBaustein* vorher = nullptr;
            CDatenBaustein* nachher = nullptr;
            Nachbarn(design, m_pBlock, vorher, nachher);
            CFloatVect start;
            CFloatVect ende;
            m_pBlock->GetStartPoint(start);
            m_pBlock->GetEndPoint(ende);
            // The joining stitch comes from the end of the previous data block. The first block is
            // joined to the design's start point instead, if one is chosen.
            if ((offen & 1) != 0) {
                if (vorher != nullptr) {
                    CFloatVect von;
                    vorher->GetEndPoint(von);
                    DrawStich(dc, von, start, kVerbindungsStich);
                } else if (design != nullptr && design->GetStartWahl() != 0) {
                    DrawStich(dc, design->GetStartPunkt(), start, kVerbindungsStich);
                }
            }
            // The same at the other end: to the next data block, or else to the design's end point
            // if kEndeMitPunkt is set.
            if ((offen & 2) != 0) {
                if (nachher != nullptr) {
                    CFloatVect bis;
                    nachher->GetStartPoint(bis);
                    DrawStich(dc, ende, bis, kVerbindungsStich);
                } else if (design != nullptr && (design->GetEndWahl() & kEndeMitPunkt) != 0) {
                    DrawStich(dc, ende, design->GetEndPunkt(), kVerbindungsStich);
                }
            }
        }
        owner->ReleaseElementDC(dc);
        // Must be reset after erasing, or whatever is drawn next with this context would also
        // appear in the background colour.
        m_crOverride = kKeineFarbe;
    }
    if (m_bBoundsValid) {
        CRect device = owner->LogicalToClient(CFloatRect(m_Bounds.left, m_Bounds.top,
                                                         m_Bounds.right, m_Bounds.bottom));
        // Enlarged after the conversion, so the margin is in window units and does not depend on
        // the zoom.
        device.InflateRect(kGezeichnetRand, kGezeichnetRand);
        // So that the view's off-screen picture catches up.
        owner->InvalidateDIB(device);
    }
    InvalidateElement();
}

// Gives the area in design coordinates, hence the block origin added in both branches. Whole
// objects count only in QuickDraw 2, and from kObjektRunning up only outside stitch mode;
// otherwise it is one unit at the current stitch, as the passed copy sees it.
CFloatRect CEingabeKontext::ObjektBereich(CEingabeKontext& kopie, int quickDraw) const {
    CDataObject* object = kopie.m_pObject;
    const CFloatVect origin = kopie.m_pBlock->GetOrigin();
    const int typ = object->GetTyp();
    const bool ganz = quickDraw == kQuickDrawObjekte &&
                      ((typ >= kObjektRunning && kopie.m_nStichModus == 0) || typ < kObjektStich);
    if (ganz) {
        CFloatRect r = object->GetExtentRect();
        r.OffsetRect(origin.x, origin.y);
        return r;
    }
    return EinheitsBereich(object->GetAktuellerStich(&kopie) + origin);
}

// Before a change the area spans the current position and the element, or the block's reference
// point if there is no element. After it, the area spans the element and the objects on both sides
// of it, since their joining stitches may have moved too.
void CEingabeKontext::MeldeBereich(int mode) {
    const int quickDraw = GetQuickDrawEinstellung();
    CFloatRect bereich;
    if (mode != 0) {
        bereich = EinheitsBereich(m_Position);
        if (m_pObject != nullptr) {
            CEingabeKontext kopie;
            KopiereNach(kopie);
            bereich = bereich.Union(ObjektBereich(kopie, quickDraw));
        } else {
            bereich = bereich.Union(EinheitsBereich(m_pBlock->GetRefPoint()));
        }
        // An area 50 wide and 10 high is enlarged by 10 and 2.
        bereich.InflateRect(bereich.Width() * kBereichZuschlag,
                            bereich.Height() * kBereichZuschlag);
    } else {
        if (m_pObject == nullptr) {
            return;
        }
        CEingabeKontext kopie;
        KopiereNach(kopie);
        // Taken before the step below, which moves this copy on to the previous object.
        bereich = ObjektBereich(kopie, quickDraw);
        if (m_pBlock->SelectPreviousObject(&kopie, FALSE) && kopie.m_pObject != nullptr) {
            bereich = bereich.Union(ObjektBereich(kopie, quickDraw));
        }
        // A fresh copy is needed because the first one may now stand on the previous object.
        CEingabeKontext naechste;
        KopiereNach(naechste);
        // Has to be a named variable: it lives to the end of this block and restores the objects
        // after the step and the reading of the area. A temporary would restore them before the
        // step.
        const StichzustandSicherung sicherung(m_pBlock, m_pObject);
        if (m_pBlock->SelectNextObject(&naechste, FALSE) && naechste.m_pObject != nullptr) {
            bereich = bereich.Union(ObjektBereich(naechste, quickDraw));
        }
    }
    UpdateRegion(Umfassend(bereich));
}
