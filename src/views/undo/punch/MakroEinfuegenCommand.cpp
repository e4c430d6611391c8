#include "views/undo/punch/MakroEinfuegenCommand.h"

#include "geometry/SFloatVectArray.h"
#include "geometry/Transform2D.h"
#include "model/DataList.h"
#include "model/EingabeKontext.h"
#include "model/MakroDatei.h"
#include "model/ObjektTyp.h"
#include "model/StichDaten.h"
#include "model/blocks/Baustein.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/blocks/liste/BausteinList.h"
#include "model/stichdaten/StichdatenCodes.h"
#include "platform/core/Rect.h"
#include "views/basis/VuqView.h"
#include "views/undo/punch/PunchBlockEinfuegen.h"
#include "views/undo/punch/PunchCommandName.h"

namespace {

// Size factors are in percent.
constexpr double kProzent = 100.0;

// A block takes the id recorded the first time, or has its id recorded.
void NimmId(CBaustein* block, int& id) {
    if (id != 0) {
        block->SetId(id);
    } else {
        id = block->GetId();
    }
}

// The machine functions a macro stitch's flag word asks for, in the order
// the machine meets them before the stitch.
void FuegeFunktionenEin(CEingabeKontext* context, CDatenBaustein* block, uint16_t flags) {
    const int nadel = flags & StichFlag::NadelMaske;
    const int zweiter = (flags & StichFlag::AlteNadelMaske) >> StichFlag::AlteNadelShift;
    if ((flags & StichFlag::Stop) != 0) {
        StichDaten satz(0, 0);
        satz.SetFunktion(kFunktionStop);
        block->InsertFunctionRecord(context, satz);
    }
    if ((flags & StichFlag::Fadenschneiden) != 0) {
        StichDaten satz(0, 0);
        satz.SetFadenschneiden();
        block->InsertFunctionRecord(context, satz);
    }
    if ((flags & StichFlag::Nadelwechsel) != 0) {
        StichDaten satz(0, 0);
        satz.SetNadelwechsel(nadel, zweiter);
        block->InsertFunctionRecord(context, satz);
    }
    if ((flags & StichFlag::Paillette) != 0) {
        StichDaten satz(0, 0);
        satz.SetFunktion(kFunktionPaillette, nadel, zweiter);
        block->InsertFunctionRecord(context, satz);
    }
}

}  // namespace

MakroEinfuegenCommand::MakroEinfuegenCommand(const CString& name, double breite, double hoehe)
    : m_Makro(name), m_Faktoren(breite, hoehe) {
    m_Name = LoadCommandName(kNameMakroEinfuegen);
    m_Ansichten = kNurEntwurf;
}

MakroEinfuegenCommand::~MakroEinfuegenCommand() {
    delete m_pUngeteilt;
}

CDatenBaustein* MakroEinfuegenCommand::Teile(CVuqView* view, CEingabeKontext* context,
                                             CDatenBaustein* block) {
    delete m_pUngeteilt;
    m_pUngeteilt = block->CloneWithId();
    CDatenBaustein* rest = block->SplitAtCurrent(context);
    if (rest != nullptr && rest->GetDataList()->IsEmpty()) {
        delete rest;
        rest = nullptr;
    }
    NimmId(block, m_nUngeteiltId);
    if (rest != nullptr) {
        punch_einfuegen::FuegeNachEin(view, block, rest);
        NimmId(rest, m_nRestId);
    } else {
        m_nRestId = 0;
    }
    return rest;
}

void MakroEinfuegenCommand::FuegeSticheEin(CEingabeKontext* context, CDatenBaustein* neu,
                                           const CSFloatVectArray& stiche, const CFloatVect& start,
                                           const CFloatVect& faktoren) {
    const CTransform2D t(faktoren.x / kProzent, 0.0, 0.0, faktoren.y / kProzent, start.x, start.y);
    neu->InsertPointAtCurrent(context, start);
    for (int i = 0; i < stiche.GetSize(); ++i) {
        const CSFloatVect& stich = stiche.GetAt(i);
        if (stich.kind != 0) {
            FuegeFunktionenEin(context, neu, stich.kind);
        }
        neu->InsertPointAtCurrent(context, t.Transform(stich));
    }
}

bool MakroEinfuegenCommand::Do(CVuqView* view) {
    CEingabeKontext* context = Kontext(view, kNurEntwurf);
    if (context == nullptr || view->GetStickreihenfolge() == nullptr ||
        view->GetBausteine() == nullptr) {
        return false;
    }
    view->RenumberLists();
    NimmVorher(context);
    CSFloatVectArray stiche;
    CFloatVect p1;
    CFloatVect p2;
    const double massstab = LoadMakroDatei(m_Makro, &stiche, &p1, &p2);
    if (massstab <= 0.0) {
        return false;
    }
    const CFloatVect faktoren(m_Faktoren.x * massstab, m_Faktoren.y * massstab);
    CDatenBaustein* block = context->GetBlock();
    if (block != nullptr && IsLetterOrFrame(block)) {
        return false;
    }
    const CFloatVect start = punch_einfuegen::Einfuegepunkt(view, context);
    if (block != nullptr) {
        Teile(view, context, block);
        // The context leaves the block for the macro's block, which resets
        // the frame of an edited block. Done here for every block, so that
        // the redo (on the block's copy, which is never marked edited)
        // leaves it as the first time.
        block->ResetTransform();
    }
    CDatenBaustein* neu = punch_einfuegen::NeuerBlock(context, start);
    NimmId(neu, m_nNeuId);
    punch_einfuegen::FuegeNachEin(view, block, neu);
    // The macro's points are stitches: they go in as raw stitches, which
    // also take the machine functions between them.
    context->SwitchEingabeArt(kEingabeManuell);
    FuegeSticheEin(context, neu, stiche, start, faktoren);
    Gummiband(view);
    return true;
}

bool MakroEinfuegenCommand::Undo(CVuqView* view) {
    CEingabeKontext* context = Kontext(view, kNurEntwurf);
    CBausteinList* folge = view == nullptr ? nullptr : view->GetStickreihenfolge();
    if (context == nullptr || folge == nullptr || m_nNeuId == 0) {
        return false;
    }
    // The context lets go of the blocks before they are deleted.
    context->Reset(TRUE);
    CRect bereich;
    CBaustein::GetBoundRectWithRef(m_pUngeteilt, bereich);
    for (int id : {m_nNeuId, m_nUngeteiltId, m_nRestId}) {
        CRect rect;
        CBaustein::GetBoundRectWithRef(id == 0 ? nullptr : folge->FindById(id, false), rect);
        bereich.UnionRect(&bereich, &rect);
    }
    for (int id : {m_nUngeteiltId, m_nRestId, m_nNeuId}) {
        if (id != 0) {
            RemoveBausteinById(view, id);
        }
    }
    if (m_pUngeteilt != nullptr) {
        InsertBausteinCopy(view, m_pUngeteilt);
        delete m_pUngeteilt;
        m_pUngeteilt = nullptr;
    }
    // The blocks after the removed ones move up again.
    view->RenumberLists();
    SetzeVorher(context);
    Gummiband(view);
    BereichUpdate(view, bereich);
    return true;
}

bool MakroEinfuegenCommand::Redo(CVuqView* view) {
    CEingabeKontext* context = Kontext(view, kNurEntwurf);
    if (context == nullptr) {
        return false;
    }
    SetzeVorher(context);
    return Do(view);
}
