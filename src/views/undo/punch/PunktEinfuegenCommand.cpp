#include "views/undo/punch/PunktEinfuegenCommand.h"

#include "model/EingabeKontext.h"
#include "model/ObjektTyp.h"
#include "model/StichObject.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/outline/OutlineObject.h"
#include "views/edit/EditView.h"
#include "views/undo/punch/PunchCommandName.h"

// ---- one point

PunktEinfuegenCommand::PunktEinfuegenCommand(CFloatVect punkt) : m_Punkt(punkt) {
    m_Name = LoadCommandName(kNamePunktEinfuegen);
}

PunktEinfuegenCommand::~PunktEinfuegenCommand() {
    delete m_pObjektVorher;
}

bool PunktEinfuegenCommand::Do(CVuqView* view) {
    CEingabeKontext* context = Kontext(view);
    CDatenBaustein* block = Block(context);
    if (block == nullptr) {
        return false;
    }
    NimmVorher(context);
    // The object comes back whole when the point went into it: deleting the
    // point again leaves the object's extent grown (and a fill's curves
    // re-anchored).
    CDataObject* object = Objekt(context);
    delete m_pObjektVorher;
    m_pObjektVorher = object == nullptr ? nullptr : object->Clone();
    m_BoxMin = block->GetBoxMin();
    m_BoxMax = block->GetBoxMax();
    m_Ende = block->CBaustein::GetEndPoint();
    // A point that starts a new object (or lands in another one) is not
    // undone by deleting it: the new object, a split raw-stitch object or a
    // moved function would stay. Such a step goes back by block copy.
    MerkeBaustein(context);
    // Where the start of a new running line or outer contour is left free,
    // the first point makes the element and places its start but adds no
    // point: a change all the same, which must be a step of the history.
    const bool ok = block->InsertPointAtCurrent(context, m_Punkt) != 0 ||
                    (Objekt(context) != nullptr && Objekt(context) != object);
    if (Objekt(context) != object || m_pObjektVorher == nullptr) {
        delete m_pObjektVorher;
        m_pObjektVorher = nullptr;
    } else {
        delete m_pBausteinVorher;
        m_pBausteinVorher = nullptr;
    }
    Gummiband(view);
    if (ok) {
        NimmNachher(context);
    }
    return ok;
}

bool PunktEinfuegenCommand::Undo(CVuqView* view) {
    if (m_pBausteinVorher != nullptr) {
        return UndoMitKopie(view, true);
    }
    CEingabeKontext* context = Kontext(view);
    if (context == nullptr) {
        return false;
    }
    SetzeNachher(context);
    CDatenBaustein* block = Block(context);
    if (block == nullptr) {
        return false;
    }
    if (m_pObjektVorher != nullptr) {
        if (CDataObject* object = Objekt(context)) {
            object->CopyFrom(m_pObjektVorher);
            block->SetBox(m_BoxMin, m_BoxMax);
            block->SetEndPoint(m_Ende);
        }
    } else {
        block->DeleteAtCurrent(context, 0);
    }
    SetzeVorher(context);
    Gummiband(view);
    return true;
}

bool PunktEinfuegenCommand::Redo(CVuqView* view) {
    if (m_pBausteinVorher != nullptr) {
        return RedoMitKopie(view);
    }
    CEingabeKontext* context = Kontext(view);
    if (context == nullptr) {
        return false;
    }
    SetzeVorher(context);
    CDatenBaustein* block = Block(context);
    if (block == nullptr) {
        return false;
    }
    block->InsertPointAtCurrent(context, m_Punkt);
    SetzeNachher(context);
    Gummiband(view);
    return true;
}

// ---- a list of points

PunkteEinfuegenCommand::PunkteEinfuegenCommand(const CSFloatVectArray& punkte) {
    m_Punkte.Copy(punkte);
    m_Name = LoadCommandName(kNamePunktEinfuegen);
}

bool PunkteEinfuegenCommand::Do(CVuqView* view) {
    CEingabeKontext* context = Kontext(view);
    CDatenBaustein* block = Block(context);
    if (block == nullptr) {
        return false;
    }
    NimmVorher(context);
    CSFloatVectArray kopie;
    kopie.Copy(m_Punkte);
    m_nEingefuegt = block->InsertPointsAtCurrent(context, &kopie) != 0 ? int(m_Punkte.GetSize()) : 0;
    NimmNachher(context);
    Gummiband(view);
    return true;
}

bool PunkteEinfuegenCommand::Undo(CVuqView* view) {
    CEingabeKontext* context = Kontext(view);
    if (context == nullptr) {
        return false;
    }
    SetzeNachher(context);
    // A count of 0 must not reach the block: there 0 deletes the current
    // point and -1 every point.
    if (CDatenBaustein* block = Block(context); block != nullptr && m_nEingefuegt > 0) {
        block->DeleteAtCurrent(context, m_nEingefuegt);
    }
    Gummiband(view);
    return true;
}

bool PunkteEinfuegenCommand::Redo(CVuqView* view) {
    CEingabeKontext* context = Kontext(view);
    if (context == nullptr) {
        return false;
    }
    SetzeVorher(context);
    if (CDatenBaustein* block = Block(context)) {
        CSFloatVectArray kopie;
        kopie.Copy(m_Punkte);
        m_nEingefuegt =
            block->InsertPointsAtCurrent(context, &kopie) != 0 ? int(m_Punkte.GetSize()) : 0;
    }
    Gummiband(view);
    return true;
}

// ---- a null stitch

NullstichCommand::NullstichCommand() {
    m_Name = LoadCommandName(kNameNullstich);
}

bool NullstichCommand::Do(CVuqView* view) {
    CEingabeKontext* context = Kontext(view);
    CDatenBaustein* block = Block(context);
    if (block == nullptr) {
        return false;
    }
    NimmVorher(context);
    const bool ok = block->InsertNullStitch(context) != 0;
    if (ok) {
        NimmNachher(context);
    }
    Gummiband(view);
    return ok;
}

bool NullstichCommand::Undo(CVuqView* view) {
    CEingabeKontext* context = Kontext(view);
    if (context == nullptr) {
        return false;
    }
    SetzeNachher(context);
    CDatenBaustein* block = Block(context);
    if (block == nullptr) {
        return false;
    }
    block->DeleteAtCurrent(context, 0);
    SetzeVorher(context);
    Gummiband(view);
    return true;
}

bool NullstichCommand::Redo(CVuqView* view) {
    CEingabeKontext* context = Kontext(view);
    if (context == nullptr) {
        return false;
    }
    SetzeVorher(context);
    CDatenBaustein* block = Block(context);
    if (block == nullptr || block->InsertNullStitch(context) == 0) {
        return false;
    }
    SetzeNachher(context);
    Gummiband(view);
    return true;
}

// ---- a double stitch

DoppelstichCommand::DoppelstichCommand() {
    m_Name = LoadCommandName(kNameDoppelstich);
    m_Ansichten = kNurEntwurf;
}

bool DoppelstichCommand::Do(CVuqView* view) {
    CEingabeKontext* context = Kontext(view, kNurEntwurf);
    auto* object = dynamic_cast<CStichObject*>(Objekt(context));
    if (Block(context) == nullptr || object == nullptr || object->GetTyp() < kObjektStich) {
        return false;
    }
    // Reference points are the truth of a calculated object: its stitches
    // are edited only in stitch-data mode.
    const auto* edit = dynamic_cast<const CEdit_View*>(view);
    if (object->GetTyp() > kObjektStich && edit != nullptr && edit->IsKoordinatenModus()) {
        return false;
    }
    NimmVorher(context);
    MerkeObjekt(context);
    context->DrawElement(1);
    const bool ok = object->DoppelstichEinfuegen(context) != FALSE;
    context->DrawElement(3);
    if (!ok) {
        return false;
    }
    NimmNachher(context);
    Gummiband(view);
    return true;
}
