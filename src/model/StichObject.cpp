/*
 * Implements the stitch list's basic upkeep: copying, end point, cached figures, needle lookup and
 * the attribute bits. Stitches are stored relative to the start point, so absolute positions come
 * from adding the two. The function count and the longest and shortest indices are caches that
 * change only through their update methods or a copy, and the readers rely on them, so they must
 * be refreshed after the list or its flag words change.
 */
#include "model/StichObject.h"

#include <algorithm>

#include "model/ProgrammHilfen.h"

IMPLEMENT_SERIAL(CStichObject, CDataObject, 1)

namespace {

// Start of the shortest-stitch search: longer than any stitch of a design.
constexpr double kKuerzesterStart = 100000.0;

int FunktionsBits(uint16_t flags) {
    int count = 0;
    for (uint16_t bit : StichFlag::Funktionen) {
        count += (flags & bit) != 0 ? 1 : 0;
    }
    return count;
}

}  // namespace

CStichObject::CStichObject(int32_t kind) : CDataObject(kind) {}

CDataObject* CStichObject::Clone() const {
    auto* copy = new CStichObject(kObjektStich);
    copy->CopyFrom(this);
    return copy;
}

void CStichObject::CopyFrom(const CDataObject* other) {
    CDataObject::CopyFrom(other);
    const auto* stich = dynamic_cast<const CStichObject*>(other);
    // With a source that is no stitch object, only the base part has been copied.
    if (stich == nullptr) {
        return;
    }
    m_Stiche.Copy(stich->m_Stiche);
    m_nNadel = stich->m_nNadel;
    // Bits outside Objektbits keep the target's own value. The record position in the design's
    // stitch data is not copied here either, so a clone starts with -1.
    m_wFlags =
        WORD((m_wFlags & ~ObjektFlag::Objektbits) | (stich->m_wFlags & ObjektFlag::Objektbits));
    m_nStichStatus = stich->m_nStichStatus;
    m_nLaengsterStich = stich->m_nLaengsterStich;
    m_nKuerzesterStich = stich->m_nKuerzesterStich;
    m_nFunktionsAnzahl = stich->m_nFunktionsAnzahl;
    m_bVerstickenFaellig = stich->m_bVerstickenFaellig;
}

CFloatVect CStichObject::LetzterStich() const {
    return m_Stiche.GetSize() == 0 ? CFloatVect()
                                   : CFloatVect(m_Stiche.GetAt(m_Stiche.GetSize() - 1));
}

CFloatVect CStichObject::GetEndpunkt() const {
    return m_Stiche.GetSize() == 0 ? m_Startpunkt + m_EndOffset : m_Startpunkt + LetzterStich();
}

BOOL CStichObject::IsEmpty() const {
    // A single stitch still counts as empty, because a step needs two points.
    return m_Stiche.GetSize() < 2 ? TRUE : FALSE;
}

BOOL CStichObject::GetBoundingRect(CEingabeKontext*, CFloatRect* out) {
    const CRect rect = GetRect();
    *out = CFloatRect(rect.left, rect.top, rect.right, rect.bottom);
    return TRUE;
}

void CStichObject::SetStichStatus(int16_t state) {
    if (state == 2 && m_nStichStatus != 1) {
        return;
    }
    m_nStichStatus = state;
    if (m_nStichStatus != 0) {
        SetCalculated(FALSE);
    }
}

int CStichObject::MoveStiche(CFloatVect offset, BOOL keepFirst) {
    const int count = m_Stiche.GetSize();
    for (int i = keepFirst ? 1 : 0; i < count; ++i) {
        CSFloatVect& stich = m_Stiche.ElementAt(i);
        // Compensates a start point that has already moved by offset: with the start going from
        // 100 to 110, a stitch at 50 becomes 40 and still lies at 150.
        stich.AssignVect(stich - offset);
    }
    return count;
}

// Must run after flag words change, since GetNadelAtStich skips its search when this count is 0.
void CStichObject::UpdateFunktionsAnzahl() {
    int count = 0;
    for (int i = 0; i < m_Stiche.GetSize(); ++i) {
        count += FunktionsBits(m_Stiche.GetAt(i).kind);
    }
    m_nFunktionsAnzahl = count;
}

void CStichObject::UpdateStichLaengen() {
    m_nLaengsterStich = 0;
    m_nKuerzesterStich = 0;
    double laengste = 0.0;
    double kuerzeste = kKuerzesterStart;
    // Index i stands for the step from stitch i - 1 to i, so the search starts at 1. Stitches at
    // 0, 10, 30 and 35 on a line give longest 2 and shortest 3. If all steps have length zero, the
    // longest stays 0 while the shortest becomes 1.
    for (int i = 1; i < m_Stiche.GetSize(); ++i) {
        const double d = (CFloatVect(m_Stiche.GetAt(i)) - m_Stiche.GetAt(i - 1)).GetLength();
        if (d > laengste) {
            m_nLaengsterStich = i;
            laengste = d;
        }
        if (d < kuerzeste) {
            m_nKuerzesterStich = i;
            kuerzeste = d;
        }
    }
}

int CStichObject::GetLaengsterStich(CFloatVect* vector) const {
    // Index 0 means no longest stitch; vector is then left untouched, so the caller has to check
    // the result.
    if (vector != nullptr && m_nLaengsterStich != 0) {
        *vector =
            CFloatVect(m_Stiche.GetAt(m_nLaengsterStich)) - m_Stiche.GetAt(m_nLaengsterStich - 1);
    }
    return m_nLaengsterStich;
}

BOOL CStichObject::SetNadel(int16_t nadel) {
    if (m_nNadel == nadel) {
        return FALSE;
    }
    m_nNadel = nadel;
    return TRUE;
}

int16_t CStichObject::GetNadel() const {
    return IsFarbcodeModus() ? int16_t(GetNadelNummer(WORD(m_nNadel))) : m_nNadel;
}

int16_t CStichObject::GetNadelAtStich(int i) const {
    int16_t nadel = m_nNadel;
    if (i < 1 || m_nFunktionsAnzahl == 0) {
        return nadel;
    }
    // Looks one stitch ahead but stays inside the list: with 5 stitches, i = 2 searches up to 3
    // and i = 4 up to 4. The last change found wins, and the result is the stored number, not
    // converted in colour-code mode.
    const int bis = std::min(i, m_Stiche.GetSize() - 2) + 1;
    for (int k = 1; k <= bis; ++k) {
        const uint16_t flags = m_Stiche.GetAt(k).kind;
        if ((flags & StichFlag::Nadelwechsel) != 0) {
            nadel = int16_t(flags & StichFlag::NadelMaske);
        }
    }
    return nadel;
}

namespace {

// Replaces only the bits under mask and reports whether anything changed: flags 5, mask 6 and
// value 2 give 3. Value bits outside the mask are dropped, which lets SetModeBits pass its
// argument unchecked.
BOOL SetBits(WORD& flags, WORD mask, WORD value) {
    const WORD next = WORD((flags & ~mask) | (value & mask));
    if (next == flags) {
        return FALSE;
    }
    flags = next;
    return TRUE;
}

}  // namespace

BOOL CStichObject::SetFarbcodeModus(BOOL on) {
    return SetBits(m_wFlags, ObjektFlag::Farbcode, on ? ObjektFlag::Farbcode : 0);
}

BOOL CStichObject::SetModeBits(int value) {
    return SetBits(m_wFlags, ObjektFlag::NadelStatus, WORD(value));
}

BOOL CStichObject::SetModeBit2(BOOL on) {
    return SetBits(m_wFlags, ObjektFlag::Bohrer, on ? ObjektFlag::Bohrer : 0);
}

void CStichObject::SetVerbindungsBit(WORD bit, BOOL on) {
    // Other bits are filtered out; if none remains, the mask is 0 and the flags stay unchanged.
    const WORD mask = WORD(bit & (ObjektFlag::StartVerbindung | ObjektFlag::NaechsteVerbindung));
    SetBits(m_wFlags, mask, on ? mask : 0);
}

// The swap arguments have no effect here; the call only moves the context to the first and then
// the last stitch, and returns the result of the second move.
int CStichObject::MirrorPailletten(CEingabeKontext* context, BYTE, BYTE, BYTE) {
    GotoErsterStich(context);
    return GotoLetzterStich(context);
}

void CStichObject::GetParameter(CParaSatz*) {}
void CStichObject::SetParameter(const CParaSatz*) {}
void CStichObject::SetDefinedParameter(const CParaSatz*) {}
