// The frame block's data: construction, copy, needles and elements, its
// geometry and the overrides of the block interface that need no rebuild.

#include "model/blocks/rahmen/RahmenBaustein.h"

#include "geometry/Transform2D.h"
#include "model/DataList.h"
#include "model/StichObject.h"
#include "model/funktionen/SonderObject.h"

IMPLEMENT_SERIAL(CRahmenBaustein, CDatenBaustein, 1)

namespace {

constexpr BYTE kCodeNadelwechsel = 3;
constexpr int kByteBreite = 8;
constexpr WORD kByteMaske = 0xFF;

// The type tag is checked before the static_cast, and special objects with another function code
// give null as well.
CSonderObject* AlsNadelwechsel(CDataObject* object) {
    if (CDataObject::GetTyp(object) != kObjektSonder) {
        return nullptr;
    }
    auto* funktion = static_cast<CSonderObject*>(object);
    return funktion->GetFunktion() == kCodeNadelwechsel ? funktion : nullptr;
}

// Relies on the order of the type constants: everything from kObjektStich upwards is cast to a
// stitch object. A new type that is not one must get a smaller value.
CStichObject* AlsStiche(CDataObject* object) {
    return CDataObject::GetTyp(object) >= kObjektStich ? static_cast<CStichObject*>(object)
                                                       : nullptr;
}

}  // namespace

CRahmenBaustein::CRahmenBaustein() {
    m_RandPara.LoadStichart(kStichartRahmenRand);
    m_FuellPara.LoadStichart(kStichartRahmenFuellung);
}

CRahmenBaustein::~CRahmenBaustein() = default;

void CRahmenBaustein::CopyFrom(const CRahmenBaustein& source) {
    // Without this test a self-copy would empty m_Kontur before reading it. Clone also goes
    // through this method, so a new member has to be added to the list below or clones lose it.
    if (&source == this) {
        return;
    }
    CDatenBaustein::CopyFrom(source);
    m_Kontur.RemoveAll();
    m_Kontur.Copy(source.m_Kontur);
    m_strLibName = source.m_strLibName;
    m_strFrameName = source.m_strFrameName;
    m_nNeedleWord = source.m_nNeedleWord;
    m_nBorderWidth = source.m_nBorderWidth;
    m_nTieOffLimit = source.m_nTieOffLimit;
    m_nTrimLimit = source.m_nTrimLimit;
    m_nEndFunctions = source.m_nEndFunctions;
    m_x0 = source.m_x0;
    m_y0 = source.m_y0;
    m_x1 = source.m_x1;
    m_y1 = source.m_y1;
    m_nElementFlags = source.m_nElementFlags;
    m_RandPara.Copy(source.m_RandPara);
    m_FuellPara.Copy(source.m_FuellPara);
}

CBaustein* CRahmenBaustein::Clone() const {
    auto* copy = new CRahmenBaustein;
    copy->CopyFrom(*this);
    return copy;
}

// ---- needles and elements ------------------------------------------------------------------

int CRahmenBaustein::GetNeedle() const {
    // The high byte of m_nNeedleWord holds the fill needle, the low byte the border needle: 0x0503
    // means fill 5, border 3. A filled frame answers with the fill needle because BuildFrame puts
    // the fill first.
    return HasFill() && m_nNeedleWord > kByteMaske ? m_nNeedleWord >> kByteBreite
                                                   : GetBorderNeedle();
}

void CRahmenBaustein::SetBorderNeedle(int needle) {
    // Masked to one byte so that a large number cannot spill into the fill needle: 260 is stored
    // as 4.
    m_nNeedleWord = WORD((m_nNeedleWord & ~kByteMaske) | (needle & kByteMaske));
}

int CRahmenBaustein::GetFillNeedle() const {
    // A high byte of 0 means that the fill has no needle of its own and uses the border's;
    // SetFillNeedle(0) brings that about.
    return m_nNeedleWord > kByteMaske ? m_nNeedleWord >> kByteBreite : GetBorderNeedle();
}

void CRahmenBaustein::SetFillNeedle(int needle) {
    m_nNeedleWord = WORD((m_nNeedleWord & kByteMaske) | ((needle & kByteMaske) << kByteBreite));
}

// A null object or the first object in the list addresses the needle the block starts with; any
// other object addresses the border needle. Returns 0 if the needle is already set, else 1 with
// the block marked as not calculated. The existing objects are reassigned in place by NadelLauf,
// without a rebuild.
int CRahmenBaustein::SetNeedle(int needle, CDataObject* object) {
    const POSITION pos = object == nullptr ? nullptr : m_Objects.Find(object);
    const bool vomKopf = object == nullptr || (pos != nullptr && pos == m_Objects.GetHeadPosition());
    if (!vomKopf) {
        if (needle == GetBorderNeedle()) {
            return 0;
        }
        SetBorderNeedle(needle);
        m_bCalculated = 0;
        NadelLauf(pos, needle, false);
        return 1;
    }
    if (needle == GetNeedle()) {
        return 0;
    }
    if (HasFill()) {
        SetFillNeedle(needle);
    } else {
        SetBorderNeedle(needle);
    }
    m_bCalculated = 0;
    NadelLauf(m_Objects.GetHeadPosition(), needle, true);
    return 1;
}

// Example from the head: a fill on needle 5, a change to 3, then satin on 3, with 7 as the new
// needle. The fill gives r = 5 and becomes 7; the change's parameter 3 differs from 5, so the run
// ends and the satin stays on 3. Started at that change instead, r becomes 3, the change now leads
// to 7 and the satin follows.
void CRahmenBaustein::NadelLauf(POSITION pos, int needle, bool fromHead) {
    // r: the needle of the run being reassigned, 0 until it is known. The
    // run ends at the first needle change into another needle.
    int r = 0;
    while (pos != nullptr) {
        CDataObject* object = m_Objects.GetNext(pos);
        if (CStichObject* stiche = AlsStiche(object)) {
            if (fromHead && r == 0) {
                // The needle of the last stitch is the one in force where the next object begins.
                // It must be read before SetNadel overwrites it.
                r = stiche->GetNadelAtStich(stiche->GetStichAnzahl() - 1);
            }
            stiche->SetNadel(int16_t(needle));
        } else if (CSonderObject* wechsel = AlsNadelwechsel(object)) {
            if (r == 0) {
                r = wechsel->GetParameter();
                // Just the target needle is replaced; the change's other value is passed back as
                // it was.
                wechsel->SetFunktion(kCodeNadelwechsel, BYTE(needle), wechsel->GetWert());
            } else if (wechsel->GetParameter() != r) {
                return;
            }
        }
    }
}

int CRahmenBaustein::GetBorderWidth() const {
    // Gives 0 without a satin border, although m_nBorderWidth keeps its value, so the size
    // calculations can add the width without asking for the border kind.
    return HasSatinBorder() ? int(m_nBorderWidth) : 0;
}

// ---- geometry ------------------------------------------------------------------------------

CFloatVect CRahmenBaustein::GetSize() const {
    return CFloatVect(float(m_x1 - m_x0), float(m_y1 - m_y0));
}

CFloatVect CRahmenBaustein::GetScaledSize() const {
    const int w = m_x1 - m_x0;
    const int h = m_y1 - m_y0;
    const int b = GetBorderWidth();
    // The contour is the centre line of the border, so half the width lies outside on each side:
    // 100 x 50 with a border of 6 gives 106 x 56, and 212 x 112 at 200 percent. A flat contour of
    // 100 x 0 gives 100 x 6, as the border widens a line only across its direction.
    const CFloatVect aussen(float(w + (h != 0 ? b : 0)), float(h + (w != 0 ? b : 0)));
    CTransform2D skala;
    skala.Set(m_dScaleX, m_dScaleY, 0.0, 0.0);
    return skala.Transform(aussen);
}

// Stores the corners and nothing else: objects and frame corners keep their old state until
// BuildFrame and UpdateFrameCorners run.
void CRahmenBaustein::SetRahmenRect(int16_t left, int16_t top, int16_t right, int16_t bottom) {
    m_x0 = left;
    m_y0 = top;
    m_x1 = right;
    m_y1 = bottom;
}

int CRahmenBaustein::UpdateFrameCorners() {
    const int b = GetBorderWidth();
    const float wo = float(m_x1 - m_x0 + (m_y1 != m_y0 ? b : 0));
    const float ho = float(m_y1 - m_y0 + (m_x1 != m_x0 ? b : 0));
    CTransform2D matrix;
    GetTransform(matrix);
    const CFloatVect ecken[4] = {CFloatVect(0, 0), CFloatVect(wo, 0), CFloatVect(wo, ho),
                                 CFloatVect(0, ho)};
    for (int i = 0; i < 4; ++i) {
        m_Frame[i] = matrix.Transform(ecken[i]) + m_Origin;
    }
    // Corners 0 and 2 are opposite each other, so their midpoint is the centre even when the frame
    // is rotated or slanted.
    m_RefPoint = (m_Frame[0] + m_Frame[2]) * 0.5f;
    return 1;
}

// ---- block interface -----------------------------------------------------------------------

bool CRahmenBaustein::TestLetterFlags() const {
    return HasRunningBorder() || HasFill();
}

bool CRahmenBaustein::IsCalculated(CEingabeKontext* context) const {
    return m_bCalculated != 0 && CDatenBaustein::IsCalculated(context);
}

bool CRahmenBaustein::Calculate(CEingabeKontext* context) {
    // The first call after a change passes null to the data block, even if the caller gave a
    // context. A later call needs a context and returns false without one.
    if (m_bCalculated == 0) {
        m_bCalculated = 1;
        return CDatenBaustein::Calculate(nullptr);
    }
    if (context == nullptr) {
        return false;
    }
    return CDatenBaustein::Calculate(context);
}

int CRahmenBaustein::UpdateEndFunctions(int flags) {
    // The frame's own end functions are always added; the caller's flags cannot switch them off.
    return CDatenBaustein::UpdateEndFunctions(flags | m_nEndFunctions);
}

CTransform2D CRahmenBaustein::SetTransform(double scaleX, double scaleY, double angle,
                                           double slant) {
    // May open a message box when the objects carry hand edits. If these stay, the existing
    // objects are transformed as they are instead of being rebuilt.
    if (ConfirmKeepEdits(0) != kRahmenNeuBauen) {
        return CDatenBaustein::SetTransform(scaleX, scaleY, angle, slant);
    }
    // The objects are built anew for the new values: without them the data
    // block's transform moves only the frame corners and the origin.
    m_Objects.DeleteAll();
    const CTransform2D aenderung = CDatenBaustein::SetTransform(scaleX, scaleY, angle, slant);
    // Has to follow the base call, since BuildFrame reads scale, angle and slant from the members.
    BuildFrame();
    return aenderung;
}
