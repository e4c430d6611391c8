// The data block's object list as the document commands change it: raw
// stitches split and joined at the current stitch, objects inserted and
// detached, blocks split and joined, and the machine functions at the block
// ends that the film strip shows.
#include <memory>

#include "model/DataList.h"
#include "model/EingabeKontext.h"
#include "model/StichObject.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/funktionen/SonderObject.h"
#include "model/outline/OutlineObject.h"

namespace {

// Machine-function codes the block ends carry.
constexpr BYTE kCodeStop = 1;
constexpr BYTE kCodeNadelwechsel = 3;
constexpr BYTE kCodeFunktion5 = 5;
// A head selection and its repeat jump belong together.
constexpr BYTE kCodeKopfselektion = 15;
constexpr BYTE kCodeRapportsprung = 16;

int& Index(CEingabeKontext* context) {
    return context->m_EditAuswahl.m_PunktIndex;
}

CStichObject* AlsRohstiche(CDataObject* object) {
    return CDataObject::GetTyp(object) == kObjektStich ? static_cast<CStichObject*>(object)
                                                       : nullptr;
}

CSonderObject* AlsFunktion(CDataObject* object, BYTE code) {
    if (CDataObject::GetTyp(object) != kObjektSonder) {
        return nullptr;
    }
    auto* funktion = static_cast<CSonderObject*>(object);
    return funktion->GetFunktion() == code ? funktion : nullptr;
}

CSonderObject* NeueFunktion(BYTE code, BYTE parameter, BYTE wert, const CFloatVect& position) {
    auto* funktion = new CSonderObject();
    funktion->SetFunktion(code, parameter, wert);
    funktion->SetStartpunkt(position);
    return funktion;
}

}  // namespace

// ---- raw stitches at the current stitch -----------------------------------------

CDataObject* CDatenBaustein::SplitCurrentRawStitches(CEingabeKontext* context) {
    CStichObject* current = AlsRohstiche(context->m_pObject);
    const POSITION pos = current == nullptr ? nullptr : m_Objects.Find(current);
    if (pos == nullptr) {
        return nullptr;
    }
    CStichObject* teil = current->TeileAnStich(Index(context), nullptr);
    if (teil == nullptr) {
        return nullptr;
    }
    m_Objects.InsertAfter(pos, teil);
    context->m_pObject = teil;
    Index(context) = 0;
    m_bModified = 1;
    return teil;
}

int CDatenBaustein::JoinRawStitches(CEingabeKontext* context) {
    CStichObject* current = AlsRohstiche(context->m_pObject);
    if (current == nullptr || m_Objects.Find(current) == nullptr) {
        return 0;
    }
    const int i = Index(context);
    CStichObject* vorne = nullptr;
    CStichObject* hinten = nullptr;
    if (i == 0 && AlsRohstiche(m_Objects.GetPrevObject(current)) != nullptr) {
        vorne = AlsRohstiche(m_Objects.GetPrevObject(current));
        hinten = current;
    } else if (i == current->GetStichAnzahl() - 1 &&
               AlsRohstiche(m_Objects.GetNextObject(current)) != nullptr) {
        vorne = current;
        hinten = AlsRohstiche(m_Objects.GetNextObject(current));
    } else {
        return 0;
    }
    const int fuge = vorne->AppendStiche(hinten);
    vorne->UpdateExtent(0);
    m_Objects.RemoveAt(m_Objects.Find(hinten));
    delete hinten;
    context->m_pObject = vorne;
    Index(context) = fuge;
    m_bModified = 1;
    return 1;
}

int CDatenBaustein::InsertObjectAtCurrent(CEingabeKontext* context, CDataObject* object) {
    CDataObject* current = context->m_pObject;
    const POSITION pos = current == nullptr ? nullptr : m_Objects.Find(current);
    CStichObject* rohstiche = pos == nullptr ? nullptr : AlsRohstiche(current);
    m_bModified = 1;
    if (rohstiche != nullptr && object->GetTyp() == kObjektStich) {
        // The stitches go into the current object, block-relative.
        const auto* neu = static_cast<const CStichObject*>(object);
        CSFloatVectArray punkte;
        for (int j = 0; j < neu->GetStichAnzahl(); ++j) {
            punkte.Add(neu->GetStiche().GetAt(j) + neu->GetStartpunkt());
        }
        rohstiche->InsertPunkte(context, &punkte);
        return 0;
    }
    if (pos == nullptr) {
        m_Objects.AddTail(object);
    } else {
        POSITION nach = pos;
        if (rohstiche != nullptr) {
            if (CStichObject* teil = rohstiche->TeileAnStich(Index(context), nullptr)) {
                nach = m_Objects.InsertAfter(pos, teil);
            }
        }
        m_Objects.InsertAfter(nach, object);
    }
    context->m_pObject = object;
    object->GotoLetzterStich(context);
    return 1;
}

int CDatenBaustein::DetachObject(CDataObject* object) {
    const POSITION pos = m_Objects.Find(object);
    if (pos == nullptr) {
        return 0;
    }
    m_Objects.RemoveAt(pos);
    m_bModified = 1;
    return 1;
}

// ---- splitting and joining blocks ---------------------------------------------------

namespace {

// The objects from the position on move into a new block; they keep their
// absolute positions. Null when the cut would leave the block empty.
CDatenBaustein* AbtrennenAb(CDatenBaustein& block, POSITION ab) {
    CDataList& objects = *block.GetDataList();
    if (ab == nullptr || ab == objects.GetHeadPosition()) {
        return nullptr;
    }
    auto neu = std::make_unique<CDatenBaustein>();
    const CFloatVect erster = objects.GetAt(ab)->GetStartpunkt();
    while (ab != nullptr) {
        const POSITION weg = ab;
        CDataObject* object = objects.GetNext(ab);
        objects.RemoveAt(weg);
        object->SetStartpunkt(object->GetStartpunkt() - erster);
        neu->GetDataList()->AddTail(object);
    }
    neu->SetOrigin(block.GetOrigin() + erster);
    neu->ResetTransform();
    block.ResetTransform();
    block.SetModified(1);
    return neu.release();
}

}  // namespace

CDatenBaustein* CDatenBaustein::SplitOffFrom(CDataObject* object) {
    return AbtrennenAb(*this, m_Objects.Find(object));
}

CDatenBaustein* CDatenBaustein::SplitOffAfter(CDataObject* object) {
    POSITION pos = m_Objects.Find(object);
    if (pos != nullptr) {
        m_Objects.GetNext(pos);
    }
    return AbtrennenAb(*this, pos);
}

CDatenBaustein* CDatenBaustein::SplitAtCurrent(CEingabeKontext* context) {
    CDataObject* current = context->m_pObject;
    if (m_Objects.IsEmpty() || current == nullptr || m_Objects.Find(current) == nullptr) {
        return nullptr;
    }
    if (current->GetTyp() > kObjektStich && Index(context) > 0) {
        return nullptr;
    }
    if (AlsFunktion(current, kCodeRapportsprung) != nullptr &&
        AlsFunktion(m_Objects.GetPrevObject(current), kCodeKopfselektion) != nullptr) {
        return nullptr;
    }
    if (AlsRohstiche(current) != nullptr && Index(context) > 0) {
        // The split must not strand the block's head alone when the cut
        // would then leave nothing here; SplitOffFrom refuses that anyway.
        CDataObject* teil = SplitCurrentRawStitches(context);
        if (teil != nullptr) {
            current = teil;
        }
    }
    return SplitOffFrom(current);
}

void CDatenBaustein::AppendBlock(CDatenBaustein* other) {
    if (other == nullptr || other == this) {
        return;
    }
    const CFloatVect versatz = other->m_Origin - m_Origin;
    while (CDataObject* object = other->m_Objects.RemoveHead()) {
        object->SetStartpunkt(object->GetStartpunkt() + versatz);
        m_Objects.AddTail(object);
    }
    ResetTransform();
    other->m_bModified = 1;
    m_bModified = 1;
}

void CDatenBaustein::JoinBlock(CDatenBaustein* other, CEingabeKontext* context) {
    if (other == nullptr || other == this) {
        return;
    }
    context->SetElement(this);
    context->m_BlockOrigin = m_Origin;
    SelectLastObject(context);
    AppendBlock(other);
    JoinRawStitches(context);
    // The box AppendBlock took still holds the seam's pieces, each padded
    // to a unit when flat; the joined objects alone give it back as it was
    // before a split.
    ResetTransform();
}

// ---- edits the complex fill answers ------------------------------------------------

BOOL CDatenBaustein::ApplyToObject(COutlineObject* object, int index) {
    if (object == nullptr || m_Objects.Find(object) == nullptr ||
        !object->SchnittDurchfuehren(int16_t(index))) {
        return 0;
    }
    SetModified(TRUE);
    return 1;
}

int CDatenBaustein::SnapToComplexFill(CFloatVect& point) {
    // The fill snaps points relative to its own start; the point comes in
    // design coordinates.
    for (POSITION pos = m_Objects.GetHeadPosition(); pos != nullptr;) {
        auto* fill = dynamic_cast<COutlineObject*>(m_Objects.GetNext(pos));
        if (fill == nullptr) {
            continue;
        }
        const CFloatVect start = m_Origin + fill->GetStartpunkt();
        CFloatVect relativ = point - start;
        if (fill->FangeEndpunkt(relativ)) {
            point = relativ + start;
            return 1;
        }
    }
    return 0;
}

// ---- the film strip's end functions --------------------------------------------------

int CDatenBaustein::GetLeadingNeedleChange() const {
    const CSonderObject* wechsel = AlsFunktion(m_Objects.GetHead(), kCodeNadelwechsel);
    return wechsel == nullptr ? 0 : wechsel->GetParameter();
}

void CDatenBaustein::SetLeadingNeedleChange(int needle) {
    CDataObject* head = m_Objects.GetHead();
    if (CSonderObject* wechsel = AlsFunktion(head, kCodeNadelwechsel)) {
        if (needle < 1) {
            m_Objects.RemoveHead();
            delete wechsel;
        } else {
            wechsel->SetFunktion(kCodeNadelwechsel, BYTE(needle), wechsel->GetWert());
        }
        m_bModified = 1;
        return;
    }
    if (needle < 1) {
        return;
    }
    const CFloatVect position = head == nullptr ? CFloatVect() : head->GetStartpunkt();
    m_Objects.AddHead(
        NeueFunktion(kCodeNadelwechsel, BYTE(needle), BYTE(GetFirstNeedle()), position));
    m_bModified = 1;
}

namespace {

// The trailing function of the code: walking from the tail over the objects
// without stitches up to the last stitch object. Its position, or null.
POSITION FindeEndfunktion(const CDataList& objects, BYTE code) {
    for (POSITION pos = objects.GetTailPosition(); pos != nullptr;) {
        const POSITION hier = pos;
        CDataObject* object = objects.GetPrev(pos);
        if (object->GetTyp() >= kObjektStich) {
            break;
        }
        if (AlsFunktion(object, code) != nullptr) {
            return hier;
        }
    }
    return nullptr;
}

// The position of the last stitch object, or null.
POSITION LetztesStichObjekt(const CDataList& objects) {
    for (POSITION pos = objects.GetTailPosition(); pos != nullptr;) {
        const POSITION hier = pos;
        if (objects.GetPrev(pos)->GetTyp() >= kObjektStich) {
            return hier;
        }
    }
    return nullptr;
}

}  // namespace

BOOL CDatenBaustein::HasTrailingStop() const {
    return FindeEndfunktion(m_Objects, kCodeStop) != nullptr ? TRUE : FALSE;
}

BOOL CDatenBaustein::HasTrailingMark5() const {
    return FindeEndfunktion(m_Objects, kCodeFunktion5) != nullptr ? TRUE : FALSE;
}

namespace {

// Adds or removes the trailing function of the code; a stop goes to the
// tail, function 5 directly after the last stitch object. Whether it
// changed anything.
bool SetzeEndfunktion(CDatenBaustein& block, BYTE code, bool on) {
    CDataList& objects = *block.GetDataList();
    const POSITION vorhanden = FindeEndfunktion(objects, code);
    if (on == (vorhanden != nullptr)) {
        return false;
    }
    if (!on) {
        CDataObject* object = objects.GetAt(vorhanden);
        objects.RemoveAt(vorhanden);
        delete object;
    } else {
        const POSITION letztes = LetztesStichObjekt(objects);
        const CFloatVect ende =
            letztes == nullptr ? CFloatVect() : objects.GetAt(letztes)->GetEndpunkt();
        CSonderObject* funktion = NeueFunktion(code, 0, 0, ende);
        if (code == kCodeFunktion5 && letztes != nullptr) {
            objects.InsertAfter(letztes, funktion);
        } else {
            objects.AddTail(funktion);
        }
    }
    block.SetModified(1);
    return true;
}

}  // namespace

// Hand edits of the end functions switch the block's connections off.
void CDatenBaustein::SetTrailingStop(BOOL on) {
    if (SetzeEndfunktion(*this, kCodeStop, on != 0)) {
        m_bConnection = 0;
    }
}

void CDatenBaustein::SetTrailingMark5(BOOL on) {
    if (SetzeEndfunktion(*this, kCodeFunktion5, on != 0)) {
        m_bConnection = 0;
    }
}

BOOL CDatenBaustein::SetStopAtEnd(BOOL on) {
    const BOOL geaendert = (m_bStopAtEnd != 0) != (on != 0) ? TRUE : FALSE;
    m_bStopAtEnd = on != 0 ? 1 : 0;
    return geaendert;
}

BOOL CDatenBaustein::SetMarkAtEnd(BOOL on) {
    const BOOL geaendert = (m_bMarkAtEnd != 0) != (on != 0) ? TRUE : FALSE;
    m_bMarkAtEnd = on != 0 ? 1 : 0;
    return geaendert;
}
