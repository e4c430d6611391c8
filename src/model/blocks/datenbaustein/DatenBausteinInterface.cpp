// The data block's answers to the building-block interface: geometry and
// extents, the edit states of its objects, their calculation, and the
// operations it forwards to its object list.
#include "geometry/Transform2D.h"
#include "model/DataList.h"
#include "model/EingabeKontext.h"
#include "model/StichObject.h"
#include "model/blocks/VuqViewBausteine.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/flaechen/FlaechenObject.h"
#include "model/running/RunningObject.h"
#include "platform/core/ObList.h"
#include "platform/ui/CmdTarget.h"

namespace {

// Only a lower bound is tested, so every type value from kObjektFlaeche upward passes. Callers use
// this as a cheap filter ahead of dynamic_cast and still test the cast's result for null.
bool IsFlaeche(const CDataObject* object) {
    return object->GetTyp() >= kObjektFlaeche;
}

// Unlike the test above, this is a closed range: both end values count as running types.
bool IsRunning(const CDataObject* object) {
    return object->GetTyp() >= kObjektRunning && object->GetTyp() <= kObjektRunningEnde;
}

// Needles beyond the set are not counted.
constexpr int kNadelGrenze = 128;

}  // namespace

// ---- geometry and extents -----------------------------------------------------------

bool CDatenBaustein::MoveBy(const CFloatVect& offset) {
    // Objects without stitches of their own sit where their predecessor
    // ends; they are put there before the block moves.
    CFloatVect lauf;
    // The start point seeds lauf, and ChainFrom gets its address, so the position is handed on
    // from object to object. That makes the walk from head to tail essential.
    GetStartPoint(lauf);
    for (POSITION pos = m_Objects.GetHeadPosition(); pos != nullptr;) {
        m_Objects.GetNext(pos)->ChainFrom(m_Origin, &lauf);
    }
    return CBaustein::MoveBy(offset);
}

void CDatenBaustein::ResetTransform() {
    RecalcExtents();
    CBaustein::ResetTransform();
}

void CDatenBaustein::RoundCoordinates() {
    for (POSITION pos = m_Objects.GetHeadPosition(); pos != nullptr;) {
        // The objects are rounded against the origin as it still stands. SetOrigin must stay
        // behind the loop, or they would be rounded against a different reference.
        m_Objects.GetNext(pos)->RoundKoordinaten(m_Origin);
    }
    SetOrigin(RundeVect(m_Origin));
    RecalcExtents();
}

void CDatenBaustein::RecalcExtents() {
    // An empty block keeps its previous box and end point. The return also protects GetHead and
    // GetTail below, which need at least one object.
    if (m_Objects.IsEmpty()) {
        return;
    }
    for (POSITION pos = m_Objects.GetHeadPosition(); pos != nullptr;) {
        m_Objects.GetNext(pos)->UpdateExtent(0);
    }
    const CRect box = m_Objects.GetBoundingRect();
    m_BoxMin = CFloatVect(box.left, box.top);
    m_BoxMax = CFloatVect(box.right, box.bottom);
    // The end point is a distance, not a position: with the head starting at (10, 5) and the tail
    // ending at (40, 25) it becomes (30, 20).
    m_EndPoint = m_Objects.GetTail()->GetEndpunkt() - m_Objects.GetHead()->GetStartpunkt();
}

// The arguments are absolute values, but the objects receive only the difference from the present
// transform, which is also returned. With no angle or slant, going from scale 2 to scale 3 hands
// them a factor of 1.5.
CTransform2D CDatenBaustein::SetTransform(double scaleX, double scaleY, double angle,
                                          double slant) {
    CTransform2D alt;
    GetTransform(alt);
    CTransform2D neu;
    neu.Set(scaleX, scaleY, angle, slant);
    const CTransform2D aenderung = CTransform2D::Multiply(alt.Inverse(), neu);
    for (POSITION pos = m_Objects.GetHeadPosition(); pos != nullptr;) {
        CDataObject* object = m_Objects.GetNext(pos);
        // The object's calculated mark is cleared because its shape is about to change.
        object->SetCalculated(0);
        object->Transform(this, &aenderung);
    }
    // Frame corners and origin turn and scale about the reference point. With the reference at
    // (10, 0) and a change of 1.5, the point (14, 0) lies 4 away and goes to 10 + 6 = (16, 0).
    const auto umBezug = [&](const CFloatVect& p) {
        return aenderung.Transform(p - m_RefPoint) + m_RefPoint;
    };
    for (CFloatVect& corner : m_Frame) {
        corner = umBezug(corner);
    }
    m_Origin = umBezug(m_Origin);
    m_dScaleX = scaleX;
    m_dScaleY = scaleY;
    m_dAngle = angle;
    m_dSlant = slant;
    RecalcExtents();
    return aenderung;
}

// The block enters itself, not its objects, so the block is the smallest unit in the collected
// list.
void CDatenBaustein::CollectLeaves(CObList& list) {
    list.AddTail(this);
}

void CDatenBaustein::CollectDataBlocks(CObList& list) {
    list.AddTail(this);
}

// ---- edit states and calculation ---------------------------------------------------------

short CDatenBaustein::GetStitchEditState(CEingabeKontext* context) const {
    // A context narrows the question to its current object. If it has none the answer is 0,
    // without falling back to the block's list.
    if (context != nullptr) {
        return context->m_pObject == nullptr ? 0 : context->m_pObject->GetStichStatus();
    }
    for (POSITION pos = m_Objects.GetHeadPosition(); pos != nullptr;) {
        // The first non-zero state in list order wins: states 0, 2, 1 give 2.
        if (const short state = m_Objects.GetNext(pos)->GetStichStatus()) {
            return state;
        }
    }
    return 0;
}

void CDatenBaustein::SetStitchEditState(short state) {
    for (POSITION pos = m_Objects.GetHeadPosition(); pos != nullptr;) {
        CDataObject* object = m_Objects.GetNext(pos);
        if (object->GetTyp() >= kObjektStich) {
            object->SetStichStatus(state);
        }
    }
}

short CDatenBaustein::GetCoordEditState(CEingabeKontext* context) const {
    if (context != nullptr) {
        return context->m_pObject == nullptr ? 0 : context->m_pObject->GetKoordStatus();
    }
    for (POSITION pos = m_Objects.GetHeadPosition(); pos != nullptr;) {
        if (const short state = m_Objects.GetNext(pos)->GetKoordStatus()) {
            return state;
        }
    }
    return 0;
}

void CDatenBaustein::SetCoordEditState(short state) {
    for (POSITION pos = m_Objects.GetHeadPosition(); pos != nullptr;) {
        CDataObject* object = m_Objects.GetNext(pos);
        // The type test comes first, so the cast is tried only on candidates. Objects that are
        // neither kind keep their state.
        if (auto* flaeche = IsFlaeche(object) ? dynamic_cast<CFlaechenObject*>(object) : nullptr) {
            flaeche->SetCoordEditState(state);
        } else if (auto* linie =
                       IsRunning(object) ? dynamic_cast<CRunningObject*>(object) : nullptr) {
            linie->SetCoordEditState(state);
        }
    }
}

// Without a context, one uncalculated object makes the whole block uncalculated, and an empty
// block counts as calculated. A context without an object gives false.
bool CDatenBaustein::IsCalculated(CEingabeKontext* context) const {
    if (context != nullptr) {
        return context->m_pObject != nullptr && context->m_pObject->IsCalculated();
    }
    for (POSITION pos = m_Objects.GetHeadPosition(); pos != nullptr;) {
        if (!m_Objects.GetNext(pos)->IsCalculated()) {
            return false;
        }
    }
    return true;
}

int CDatenBaustein::CountCalcErrors() const {
    int n = 0;
    for (POSITION pos = m_Objects.GetHeadPosition(); pos != nullptr;) {
        const CDataObject* object = m_Objects.GetNext(pos);
        const auto* flaeche =
            IsFlaeche(object) ? dynamic_cast<const CFlaechenObject*>(object) : nullptr;
        // Objects are counted, not error codes: each one with a non-zero code adds one, whatever
        // the code is.
        if (flaeche != nullptr && flaeche->GetFehlerCode() != 0) {
            ++n;
        }
    }
    return n;
}

void CDatenBaustein::ClearCalcErrors() {
    for (POSITION pos = m_Objects.GetHeadPosition(); pos != nullptr;) {
        CDataObject* object = m_Objects.GetNext(pos);
        if (auto* flaeche = IsFlaeche(object) ? dynamic_cast<CFlaechenObject*>(object) : nullptr) {
            flaeche->SetFehlerCode(0);
        }
    }
}

// With a context only its current object is calculated and m_bCalculated stays as it was; without
// one the whole list is worked through. The extents are renewed either way, even after a failure.
bool CDatenBaustein::Calculate(CEingabeKontext* context) {
    CWaitCursor warten;
    bool ok = true;
    if (context != nullptr) {
        if (CDataObject* object = context->m_pObject) {
            ok = object->CalcStiche(this, 1, m_Origin) != 0;
            // The order matters: the object may report its error only if RemoveEmptyCurrentObject
            // returned 0. After any other result it is not touched again.
            if (!ok && RemoveEmptyCurrentObject(context) == 0) {
                object->ReportFehler(context);
            }
        }
    } else {
        for (POSITION pos = m_Objects.GetHeadPosition(); pos != nullptr;) {
            // A failure is remembered but does not end the loop, so the objects behind it still
            // get their stitches.
            if (!m_Objects.GetNext(pos)->CalcStiche(this, 1, m_Origin)) {
                ok = false;
            }
        }
        m_bCalculated = 1;
    }
    RecalcExtents();
    return ok;
}

bool CDatenBaustein::HasStitchObjects() const {
    for (POSITION pos = m_Objects.GetHeadPosition(); pos != nullptr;) {
        // The comparison is strict: a block holding nothing but objects of type kObjektStich
        // answers false.
        if (m_Objects.GetNext(pos)->GetTyp() > kObjektStich) {
            return true;
        }
    }
    return false;
}

// ---- forwarding to the object list ------------------------------------------------------

int CDatenBaustein::NotifyChildren() {
    return 0;
}

int CDatenBaustein::NotifyChildrenWithArg(int) {
    return 0;
}

int CDatenBaustein::UniteChildBoxes(int, int, int) {
    return 0;
}

bool CDatenBaustein::HasMittelLinienMarke() const {
    return m_Objects.HasMittelLinienMarke() != 0;
}

void CDatenBaustein::ClearMittelLinienMarken() {
    m_Objects.ClearMittelLinienMarken(this);
}

void CDatenBaustein::CleanupKonturen(WORD options, WORD minimumDistance, WORD stitchDistance) {
    m_Objects.CleanupKonturen(this, options, minimumDistance, stitchDistance);
}

void CDatenBaustein::ForwardEditEvent(CEingabeKontext* context, BYTE a, BYTE b, BYTE c) {
    // The context must name this block before the objects see it. A null context is passed on to
    // them unchanged.
    if (context != nullptr) {
        context->m_pBlock = this;
    }
    for (POSITION pos = m_Objects.GetHeadPosition(); pos != nullptr;) {
        m_Objects.GetNext(pos)->MirrorPailletten(context, a, b, c);
    }
}

// Needles are only added; entries already in the set stay, so several blocks can be gathered into
// one set.
void CDatenBaustein::GetNeedleSet(CNeedleSet& needles) const {
    for (POSITION pos = m_Objects.GetHeadPosition(); pos != nullptr;) {
        const CDataObject* object = m_Objects.GetNext(pos);
        // This filter carries the static_cast below: every type from kObjektStich upward is
        // treated as a CStichObject.
        if (object->GetTyp() < kObjektStich) {
            continue;
        }
        const auto* stiche = static_cast<const CStichObject*>(object);
        const int nadel = stiche->GetNadel();
        // Needle 0 and numbers from 128 up are skipped; 127 is the highest one entered.
        if (nadel >= 1 && nadel < kNadelGrenze) {
            needles.Set(nadel, true);
        }
        // Raw stitches change needles within the object as well.
        const CSFloatVectArray& folge = stiche->GetStiche();
        for (int i = 0; i < folge.GetSize(); ++i) {
            const uint16_t kind = folge.GetAt(i).kind;
            // The kind word holds flags and a needle number together. The masked number counts
            // only if the Nadelwechsel flag is set too.
            const int neu = kind & StichFlag::NadelMaske;
            if ((kind & StichFlag::Nadelwechsel) != 0 && neu >= 1 && neu < kNadelGrenze) {
                needles.Set(neu, true);
            }
        }
    }
}

// The join partner is the entry directly before this block in the marked list: for A, B, this it
// is B. If this block comes first, is not in the list, or follows something other than a data
// block, nothing is joined, and no earlier entry is tried.
void CDatenBaustein::JoinNext(CVuqView* view) {
    if (m_bJoined != 0) {
        return;
    }
    const CObList* markiert = GetMarkierteBausteine(view);
    if (markiert == nullptr) {
        return;
    }
    CObject* vorher = nullptr;
    for (POSITION pos = markiert->GetHeadPosition(); pos != nullptr;) {
        CObject* block = markiert->GetNext(pos);
        if (block == this) {
            if (auto* daten = dynamic_cast<CDatenBaustein*>(vorher)) {
                JoinWithPrevious(daten, CFloatVect(), false);
            }
            return;
        }
        vorher = block;
    }
}

