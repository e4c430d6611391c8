/*
 * Keeps track of the element one view is editing and passes its redraw requests to the owner.
 * Owner() yields the design view or, failing that, the alphabet window; without either, redraw
 * requests do nothing. A block change goes through SetElement, which finishes the old block before
 * the new one takes its place. InvalidateElement carries the area last shown from one call to the
 * next, so that the old and the new place are repainted together. The test whether a block holds
 * an object is a callback shared by all contexts.
 */
#include "model/EingabeKontext.h"

#include "model/DataObject.h"
#include "model/DesignInfo.h"
#include "model/EingabeView.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "platform/gdi/Region.h"

namespace {

// The feedback of an element is drawn a little outside its rectangle.
constexpr int kFeedbackRand = 6;

CEingabeKontext::BausteinEnthaeltFn s_bausteinEnthaelt = nullptr;

// The machine state of a context that has no design to start from.
void SetzeZustandOhneDesign(CMaschinenZustand& z) {
    z.m_Bohren = 0;
    z.m_Nadel = 1;
    z.m_NadelStatus = 1;
    z.m_Paillette = 0;
    z.m_PaillettenVariante = kVarianteA;
    z.m_PaillettenEinrichtung = 0;
    z.m_Langsamgang = 0;
    z.m_Moos = 1;
    z.m_LaserModus = 0;
    z.m_LaserStrahl = 0;
    z.m_LaserLayer = 1;
}

}  // namespace

CEingabeKontext::CEingabeKontext(const CMaschinenZustand* anfangszustand) {
    if (anfangszustand != nullptr) {
        m_Zustand.CopyFrom(*anfangszustand);
    }
}

CEingabeKontext::~CEingabeKontext() = default;

// The design view and the alphabet window exclude each other: setting one clears the other, even
// when the new pointer is null, so Owner() cannot return a stale one.
void CEingabeKontext::SetView(CEingabeView* view) {
    m_pView = view;
    m_pFenster = nullptr;
}

void CEingabeKontext::SetFenster(CEingabeView* window) {
    m_pFenster = window;
    m_pView = nullptr;
}

void CEingabeKontext::Reset(int forget) {
    if (forget) {
        // Must run before the pointers are cleared, because the area to repaint is computed from
        // m_pObject.
        InvalidateElement();
        m_pBlock = nullptr;
        m_pObject = nullptr;
        m_pNachbarBlock = nullptr;
        m_pGemerktesObject = nullptr;
    }
    m_EditAuswahl = EditAuswahl{};
    m_nAktuelleKurve = 0;
    m_bZiehen = 0;
    m_bFeedbackAusstehend = 0;
    m_bSegmentGetroffen = 0;
    m_bStartpunktGetroffen = 0;
    m_bEndpunktGetroffen = 0;
    m_bGeradeLagen = 0;
    m_bNachPunktWeiter = 0;
    m_bErsterPunktAusstehend = 0;
    m_bSchienenEnde = 1;
}

// The letter is returned but not stored: m_pObject stays null, so methods that read the field
// directly still see no element.
CDataObject* CEingabeKontext::GetObject() const {
    if (m_pObject == nullptr && m_pFenster != nullptr) {
        return m_pFenster->GetBuchstabenObjekt();
    }
    return m_pObject;
}

BOOL CEingabeKontext::IsObjectInBlock() const {
    if (m_pBlock == nullptr || m_pObject == nullptr || s_bausteinEnthaelt == nullptr) {
        return FALSE;
    }
    return s_bausteinEnthaelt(m_pBlock, m_pObject) ? TRUE : FALSE;
}

void CEingabeKontext::SetElement(CDatenBaustein* block) {
    // The old block has to be finished while m_pBlock still points to it; setting the same block
    // again leaves its transform alone but still records the ids and notifies the view.
    if (block != m_pBlock) {
        FinishBlock();
    }
    m_pBlock = block;
    MerkeBlockIds();
    if (m_pView != nullptr) {
        m_pView->NotifyElementBlock(this, block);
    }
}

void CEingabeKontext::FinishBlock() {
    if (m_pBlock != nullptr && m_pBlock->IsModified()) {
        m_pBlock->ResetTransform();
    }
}

void CEingabeKontext::SetBausteinEnthaelt(BausteinEnthaeltFn fn) {
    s_bausteinEnthaelt = fn;
}

int CEingabeKontext::UpdateViews(int hint, CObject* hintObject) {
    CEingabeView* owner = Owner();
    if (owner == nullptr) {
        return 0;
    }
    owner->UpdateAllViews(hint, hintObject);
    return 1;
}

int CEingabeKontext::UpdateRegion(const CRect& rect) {
    if (Owner() == nullptr) {
        return 0;
    }
    // The region lives on the stack and is passed by address as the hint, so a receiver must not
    // keep the pointer after the call.
    CRgn region;
    region.CreateRectRgnIndirect(&rect);
    return UpdateViews(kHintRegion, &region);
}

int CEingabeKontext::UpdateElementBlock() {
    CEingabeView* owner = Owner();
    if (owner == nullptr || m_pBlock == nullptr) {
        return 0;
    }
    owner->UpdateAllViewsBaustein(kHintBaustein, m_pBlock);
    return 1;
}

void CEingabeKontext::InvalidateView() {
    if (CEingabeView* owner = Owner()) {
        owner->InvalidateView();
    }
}

void CEingabeKontext::InvalidateRect(const CRect& rect) {
    if (CEingabeView* owner = Owner()) {
        owner->InvalidateRect(rect);
    }
}

void CEingabeKontext::InvalidateElement() {
    CEingabeView* owner = Owner();
    if (owner == nullptr) {
        return;
    }
    // The element is drawn with the design into the view's off-screen
    // picture: its area there is drawn again, together with the area it
    // had when it was last shown, so that a point taken back or an element
    // that went leaves no trace.
    CFloatRect area;
    // Tells whether area holds a usable rectangle; it stays false without an object and becomes
    // false again when GetBoundingRect fails.
    bool hatBereich = false;
    if (m_pObject != nullptr) {
        hatBereich = true;
        // The flag is used up here: the first call after it was set takes the extent alone, later
        // calls go through GetBoundingRect.
        if (m_bFeedbackAusstehend) {
            // Another element became current: its whole extent, once.
            area = m_pObject->GetExtentRect();
            m_bFeedbackAusstehend = 0;
        } else if (m_pObject->GetBoundingRect(this, &area) != FALSE) {
            const CFloatRect ausdehnung = m_pObject->GetExtentRect();
            if (area.IsNull()) {
                area = ausdehnung;
            } else if (!ausdehnung.IsNull()) {
                area = area.Union(ausdehnung);
            }
        } else {
            // Without a rectangle the whole window is invalidated, and the area remembered from
            // the last call is still repainted below and then forgotten.
            hatBereich = false;
            owner->InvalidateView();
        }
        // Block coordinates become design coordinates before they are remembered. A zero-size
        // rectangle at (50, 30) with block origin (100, 0) ends up spanning 149 to 151 by 29 to
        // 31.
        if (hatBereich) {
            // A lone point has an area too.
            area.OffsetRect(m_BlockOrigin.x, m_BlockOrigin.y);
            area.InflateRect(1.0, 1.0);
        }
    }
    CFloatRect neuzeichnen = hatBereich ? area : CFloatRect();
    // The old area must be merged in before the two members are overwritten below. If an element
    // moves from x 0..10 to x 20..30, the repaint covers 0..30 and only 20..30 is remembered.
    if (m_bGezeigt) {
        neuzeichnen = neuzeichnen.IsNull() ? m_GezeigterBereich : neuzeichnen.Union(m_GezeigterBereich);
    }
    m_bGezeigt = hatBereich ? 1 : 0;
    m_GezeigterBereich = m_bGezeigt ? area : CFloatRect();
    if (!neuzeichnen.IsNull()) {
        CRect device = owner->LogicalToClient(neuzeichnen);
        // The margin is added after the conversion to client coordinates, so it is the same number
        // of pixels at any zoom.
        device.InflateRect(kFeedbackRand, kFeedbackRand);
        owner->InvalidateDIB(device);
    }
    if ((m_dwFlags & DarstellungsFlag::Konstruktion) == 0) {
        owner->InvalidateView();
    }
}

void CEingabeKontext::RefreshEditFeedback() {
    // A design view counts only in coordinate mode, whereas an alphabet window without a design
    // view always counts.
    const bool griffeSichtbar = (m_pView != nullptr && m_pView->IsKoordinatenModus()) ||
                                (m_pView == nullptr && m_pFenster != nullptr);
    if (griffeSichtbar && m_nEingabeArt == kEingabeGegliedert &&
        (m_nStichlagenModus == kModusStichlagen || m_nStichlagenModus == kModusSchnitte)) {
        InvalidateElement();
    }
}

void CEingabeKontext::SetModified(BOOL modified) {
    if (CEingabeView* owner = Owner()) {
        owner->SetModifiedFlag(modified);
    }
}

BOOL CEingabeKontext::IsGummibandModus() const {
    const CEingabeView* owner = Owner();
    return owner != nullptr && owner->IsGummibandModus() ? TRUE : FALSE;
}

void CEingabeKontext::SetEingabeArt(uint16_t command) {
    // Compared before the field is overwritten; a repeated command therefore does not start the
    // timer again.
    const bool changed = command != m_nEingabeArt;
    m_nEingabeArt = command;
    if (changed && m_pView != nullptr) {
        m_pView->StartRefreshTimer();
    }
}

BOOL CEingabeKontext::IsEinfuegen() const {
    const CEingabeView* owner = Owner();
    const bool ctrl = owner != nullptr && owner->IsCtrlGedrueckt();
    // An exclusive or: Ctrl turns insert mode off when it is on and on when it is off. Without an
    // owner Ctrl counts as released and the stored mode decides.
    return (m_nEinfuegeModus != 0) != ctrl ? TRUE : FALSE;
}

BOOL CEingabeKontext::IsAlt() const {
    const CEingabeView* owner = Owner();
    return owner != nullptr && owner->IsAltGedrueckt() ? TRUE : FALSE;
}

void CEingabeKontext::SetEinfuegeModus(BOOL on) {
    // The mode is stored before the owner is checked, so a context without an owner keeps it too.
    m_nEinfuegeModus = on ? 1 : 0;
    CEingabeView* owner = Owner();
    if (owner == nullptr) {
        return;
    }
    RefreshEditFeedback();
    owner->RefreshGummiband();
    // Tests m_pView rather than the owner, so the alphabet editor skips this step.
    if (m_pView != nullptr && !on) {
        // Overwriting moves existing points: the design view drops straight
        // layer input and steps back onto a point when none is current.
        m_bGeradeLagen = 0;
        if (m_EditAuswahl.m_PunktIndex == -1 && m_pObject != nullptr) {
            m_pObject->GotoVorherigerStich(this);
        }
    }
}

void CEingabeKontext::InitMaschinenZustand() {
    const CEingabeView* view = Owner();
    // The active view is asked only when the context has no owner; an owner whose design is null
    // leads straight to the defaults below.
    if (view == nullptr) {
        view = GetActiveVuqView();
    }
    const CDesignInfo* design = view == nullptr ? nullptr : view->GetDesign();
    if (design != nullptr) {
        m_Zustand.CopyFrom(design->GetAnfangszustand());
    } else {
        SetzeZustandOhneDesign(m_Zustand);
    }
}

int CEingabeKontext::GetStichlagenModus() const {
    // Both conditions are needed: m_nStichModus starts at 1, so a new context reports kModusPunkte
    // whatever m_nStichlagenModus holds, and so does an element of another kind.
    if (CDataObject::GetTyp(m_pObject) == kObjektOutline && m_nStichModus == 0) {
        return m_nStichlagenModus;
    }
    return kModusPunkte;
}
