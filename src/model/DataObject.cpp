/*
 * Keeps an object's geometry as an absolute start point with the end point and extent relative to
 * it, so changing the start alone carries the whole object along; MoveBy corrects the relative
 * values to keep the rest in place. The setters compare with the old value before storing and
 * raise change flags that stay up until ResetGeometrieAenderung, while SetPunkt and MoveAll set
 * the modified mark instead. Serialize reads older records into the same fields. The remaining
 * methods are neutral answers for derived classes to replace.
 */
#include "model/DataObject.h"

#include <algorithm>
#include <limits>

#include "geometry/GeoMath.h"
#include "model/DesignBereich.h"
#include "model/DesignInfo.h"
#include "platform/core/Archive.h"

// The 1 is the schema number of the class library's serialization. The layout of the record is
// governed separately by kVersion, which Serialize writes itself.
IMPLEMENT_SERIAL(CDataObject, CObject, 1)

namespace {

// Version 1 stored old raw stitch data as kind 2.
constexpr int32_t kAlteRohstichArt = 2;

void WritePoint(CArchive& ar, const CFloatVect& p) {
    ar << p.x << p.y;
}

// The width must match the record's version, as a wrong one would misread this point and shift
// everything read after it. The 16-bit values are whole units and convert to float unchanged.
CFloatVect ReadPoint(CArchive& ar, bool sechzehnBit) {
    if (sechzehnBit) {
        int16_t x = 0, y = 0;
        ar >> x >> y;
        return CFloatVect(x, y);
    }
    CFloatVect p;
    ar >> p.x >> p.y;
    return p;
}

// A rectangle side: rounded, and one short of the integer's limits so that an
// empty side can still grow by one. Only damage reaches the limits: readers
// refuse points outside the design's range.
int RechteckSeite(double wert) {
    constexpr int kGrenze = std::numeric_limits<int>::max() - 1;
    return std::clamp(RoundToInt(wert), -kGrenze, kGrenze);
}

}  // namespace

CFloatVect RundeVect(const CFloatVect& v) {
    return CFloatVect(RoundToInt(v.x), RoundToInt(v.y));
}

CDataObject::CDataObject(int32_t kind) : m_nTyp(kind) {}

void CDataObject::SetStartpunkt(const CFloatVect& p) {
    // The comparison needs the old start, so it comes before the assignment. A smaller change is
    // still stored but leaves the flag as it is; the flag is never cleared here.
    if (!p.IsNear(m_Startpunkt, kBewegungsToleranz)) {
        m_bStartVerschoben = 1;
    }
    m_Startpunkt = p;
}

// Only the offset changes. The extent is not widened to the new end, unlike in SetEndpunkt.
void CDataObject::SetEndOffset(const CFloatVect& d) {
    if (!d.IsNear(m_EndOffset, kBewegungsToleranz)) {
        m_bEndGeaendert = 1;
    }
    m_EndOffset = d;
}

void CDataObject::MoveBy(const CFloatVect& d) {
    // The length is tested here, not the near box: a move by (0.4, 0.4) is about 0.57 long and
    // marks the start, while SetStartpunkt with the same shift would not.
    if (d.GetLength() > kBewegungsToleranz) {
        m_bStartVerschoben = 1;
    }
    m_Startpunkt += d;
    // Subtracting the shift cancels it for everything relative: with start 10 and end offset 5, a
    // move by 3 gives 13 and 2, so the end stays at 15. The end flag is therefore left alone.
    m_EndOffset -= d;
    m_ExtentMax -= d;
    m_ExtentMin -= d;
}

// The extent only ever grows here. After ResetExtent it begins at (0, 0), so it includes the start
// point even when all added points lie to one side.
void CDataObject::ExtendBounds(float x, float y) {
    if (x > m_ExtentMax.x)
        m_ExtentMax.x = x;
    if (y > m_ExtentMax.y)
        m_ExtentMax.y = y;
    if (x < m_ExtentMin.x)
        m_ExtentMin.x = x;
    if (y < m_ExtentMin.y)
        m_ExtentMin.y = y;
}

void CDataObject::ResetExtent() {
    m_ExtentMax = CFloatVect();
    m_ExtentMin = CFloatVect();
}

CRect CDataObject::GetRect() const {
    const CFloatVect lo = m_Startpunkt + m_ExtentMin;
    const CFloatVect hi = m_Startpunkt + m_ExtentMax;
    CRect rect(RechteckSeite(lo.x), RechteckSeite(lo.y), RechteckSeite(hi.x), RechteckSeite(hi.y));
    // A flat object still gets a rectangle with an area: one at (10, 20) with no extent yields
    // (10, 20, 11, 21).
    if (rect.left == rect.right) {
        ++rect.right;
    }
    if (rect.top == rect.bottom) {
        ++rect.bottom;
    }
    return rect;
}

CFloatRect CDataObject::GetExtentRect() const {
    return CFloatRect(m_Startpunkt + m_ExtentMin, m_Startpunkt + m_ExtentMax);
}

CFloatVect CDataObject::GetRoundedPos(const CFloatVect& origin) const {
    // The sum is rounded, not its parts: start 0.4 and origin 0.4 give 1, while rounding each
    // first would give 0.
    return RundeVect(m_Startpunkt + origin);
}

CFloatVect CDataObject::GetRoundedEnd(const CFloatVect& origin) const {
    return RundeVect(GetEndpunkt() + origin);
}

void CDataObject::ResetGeometrieAenderung() {
    m_bEndGeaendert = 0;
    m_bStartVerschoben = 0;
}

void CDataObject::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        // The order of the fields is the file format, with the maximum before the minimum, and the
        // loading branch must read them the same way. The kind is stored in 16 bits. The change
        // flags and the modified mark are not stored.
        ar << WORD(kVersion) << WORD(m_nTyp);
        WritePoint(ar, m_Startpunkt);
        WritePoint(ar, m_EndOffset);
        WritePoint(ar, m_ExtentMax);
        WritePoint(ar, m_ExtentMin);
        return;
    }
    // The default stands for records that carry no version word; reading one there would consume
    // the kind instead.
    WORD version = 1;
    if (GetDesignFileVersion(ar) != 0) {
        ar >> version;
    }
    WORD kind = 0;
    ar >> kind;
    m_nTyp = kind;
    // The kind is translated for version 1 only; in later records the same number is kept as it
    // stands.
    if (version == 1 && m_nTyp == kAlteRohstichArt) {
        m_nTyp = kObjektStich;
    }
    const bool sechzehnBit = version < 3;
    m_Startpunkt = ReadPoint(ar, sechzehnBit);
    m_EndOffset = ReadPoint(ar, sechzehnBit);
    m_ExtentMax = ReadPoint(ar, sechzehnBit);
    m_ExtentMin = ReadPoint(ar, sechzehnBit);
    // The offsets count from the start point; each end of them must stay a
    // point of the design.
    PruefeDesignBereich(IsDesignPunkt(m_Startpunkt) && IsDesignPunkt(GetEndpunkt()) &&
                        IsDesignPunkt(m_Startpunkt + m_ExtentMax) &&
                        IsDesignPunkt(m_Startpunkt + m_ExtentMin));
}

// ---- base behaviours of the interface

CDataObject* CDataObject::Clone() const {
    // The result is a plain object whatever the kind of the source, so a derived class needs its
    // own Clone to keep its type and data. The caller owns the copy.
    auto* copy = new CDataObject(kObjektPlain);
    copy->CopyFrom(this);
    return copy;
}

void CDataObject::CopyFrom(const CDataObject* other) {
    m_Startpunkt = other->m_Startpunkt;
    m_EndOffset = other->m_EndOffset;
    m_ExtentMax = other->m_ExtentMax;
    m_ExtentMin = other->m_ExtentMin;
    m_nModified = 0;
}

void CDataObject::SetEndpunkt(CFloatVect punkt) {
    // The absolute point becomes an offset from the start: start 10 and end 25 store 15. The
    // extent is widened to include it but does not shrink, so an earlier end stays covered.
    const CFloatVect offset = punkt - m_Startpunkt;
    if (!offset.IsNear(m_EndOffset, kBewegungsToleranz)) {
        m_bEndGeaendert = 1;
    }
    m_EndOffset = offset;
    ExtendBounds(offset);
}

// This is virtual, and the rounding, chaining, bounding and loading code here asks it for the end,
// so an override takes effect in all of them.
CFloatVect CDataObject::GetEndpunkt() const {
    return m_Startpunkt + m_EndOffset;
}

int CDataObject::AppendStichListe(CLDatenArray*, CFloatVect, CEingabeKontext*) {
    return 0;
}
int CDataObject::WriteStichdaten(CDatenArray*, CFloatVect, CEingabeKontext*) {
    return 0;
}
int CDataObject::ReadStichdaten(const CDatenArray*) {
    return 1;
}
BOOL CDataObject::IsEmpty() const {
    return TRUE;
}
int CDataObject::CountStichdaten(CFloatVect, CEingabeKontext*) {
    return 0;
}
void CDataObject::UpdateNadelStatus(CEingabeKontext*) {}
BOOL CDataObject::HasMittelLinienMarke() const {
    return FALSE;
}
void CDataObject::ClearMittelLinienMarken(CDatenBaustein*) {}
BOOL CDataObject::CleanupKonturen(CDatenBaustein*, int, int, int) {
    return FALSE;
}
int CDataObject::DrawKonstruktion(CDC*, CEingabeKontext*, int, CFloatVect) {
    return 0;
}
int CDataObject::DrawStiche(CDC*, CFloatVect, CDarstellungsKontext*) {
    return 0;
}
void CDataObject::TransformRelativ(CBaustein*, const CTransform2D*, CFloatVect) {}
int CDataObject::Transform(CDatenBaustein*, const CTransform2D*) {
    return 0;
}
BOOL CDataObject::CalcStiche(CDatenBaustein*, int, CFloatVect) {
    return TRUE;
}
int16_t CDataObject::GetStichStatus() const {
    return 0;
}
void CDataObject::SetStichStatus(int16_t) {}
int16_t CDataObject::GetKoordStatus() const {
    return 0;
}
// The base keeps no such state: the argument is dropped, and IsCalculated answers TRUE whatever
// was passed.
BOOL CDataObject::SetCalculated(BOOL) {
    return TRUE;
}
BOOL CDataObject::IsCalculated() const {
    return TRUE;
}
BOOL CDataObject::IsComplete() const {
    return FALSE;
}

void CDataObject::RoundKoordinaten(CFloatVect reference) {
    if (m_nTyp == kObjektStich || m_nTyp == kObjektSonder || m_nTyp == kObjektDataStruct) {
        // Start plus rounded reference then equals the rounded absolute point: start 1.3 with
        // reference 0.4 gives 2 - 0 = 2, where rounding the start alone would give 1. The end
        // offset is untouched, so the end shifts along.
        m_Startpunkt = RundeVect(m_Startpunkt + reference) - RundeVect(reference);
    }
}

void CDataObject::ChainFrom(CFloatVect origin, CFloatVect* position) {
    // The position includes the origin and the start does not: with origin 100 and position 130
    // the start becomes 30, and an end offset of 5 moves the position on to 135. Objects that keep
    // their place still advance the position to their own end. The start is written directly, so
    // no change flag is raised.
    if (m_nTyp < kObjektStich && !NeedsSprung(origin, *position)) {
        m_Startpunkt = *position - origin;
    }
    *position = GetEndpunkt() + origin;
}

int CDataObject::UpdateExtent(int) {
    return 0;
}

// Only the start and end points count here; the stored extent is used by GetRect and
// GetExtentRect.
BOOL CDataObject::GetBoundingRect(CEingabeKontext*, CFloatRect* out) {
    out->SetRectEmpty();
    out->IncludePoint(m_Startpunkt.x, m_Startpunkt.y);
    const CFloatVect end = GetEndpunkt();
    out->IncludePoint(end.x, end.y);
    return TRUE;
}

BOOL CDataObject::InsertPunkt(CEingabeKontext*, CFloatVect) {
    return FALSE;
}
BOOL CDataObject::InsertPunkte(CEingabeKontext*, const CSFloatVectArray*) {
    return FALSE;
}
BOOL CDataObject::DeletePunkt(CEingabeKontext*, int) {
    return FALSE;
}

CFloatVect CDataObject::SetPunkt(CEingabeKontext*, CFloatVect punkt) {
    // The shift must be taken before the start is overwritten. End and extent follow because they
    // are relative; the modified mark is set, but the start-moved flag is not.
    const CFloatVect shift = punkt - m_Startpunkt;
    m_Startpunkt = punkt;
    m_nModified = 1;
    return shift;
}

CFloatVect CDataObject::MoveAll(CEingabeKontext*, CFloatVect offset) {
    m_Startpunkt += offset;
    m_nModified = 1;
    return offset;
}

BOOL CDataObject::SetEckpunkt(CEingabeKontext*, BOOL) {
    return FALSE;
}
BOOL CDataObject::SetVerbindungsart(CEingabeKontext*, int) {
    return FALSE;
}
BOOL CDataObject::SetKonturClosed(CEingabeKontext*, BOOL) {
    return FALSE;
}
BOOL CDataObject::IsEckpunkt(CEingabeKontext*) {
    return FALSE;
}
BOOL CDataObject::IsKurvenpunkt(CEingabeKontext*) {
    return FALSE;
}
BOOL CDataObject::IsKonturClosed(CEingabeKontext*) {
    return FALSE;
}
CFloatVect CDataObject::GetAktuellerStich(CEingabeKontext*) {
    return m_Startpunkt;
}

// The start point is written although the answer is FALSE, so the output holds a defined value
// either way; the pointer must not be null.
BOOL CDataObject::GetStichPos(CEingabeKontext*, CFloatVect* out, BOOL) {
    *out = m_Startpunkt;
    return FALSE;
}

BOOL CDataObject::GetNaechsterStich(CEingabeKontext*, CFloatVect* out) {
    *out = m_Startpunkt;
    return FALSE;
}

CSFloatVectArray* CDataObject::GetAktuelleKontur(CEingabeKontext*) {
    return nullptr;
}
BOOL CDataObject::GotoErsterStich(CEingabeKontext*) {
    return FALSE;
}
BOOL CDataObject::GotoNaechsterStich(CEingabeKontext*) {
    return FALSE;
}
BOOL CDataObject::GotoVorherigerStich(CEingabeKontext*) {
    return FALSE;
}
BOOL CDataObject::GotoLetzterStich(CEingabeKontext*) {
    return FALSE;
}
int16_t CDataObject::GotoNaechsteFunktion(CEingabeKontext*) {
    return 0;
}
int16_t CDataObject::GotoVorherigeFunktion(CEingabeKontext*) {
    return 0;
}
int CDataObject::ReportFehler(CEingabeKontext*) {
    return 0;
}
// With this answer ChainFrom attaches an object of the lower kinds to the previous end; an
// override returning TRUE keeps the object where it is.
BOOL CDataObject::NeedsSprung(CFloatVect, CFloatVect) {
    return FALSE;
}
CFloatVect CDataObject::GetStartStich(CFloatVect origin) {
    return GetRoundedPos(origin);
}
BOOL CDataObject::IsSameFunktion(StichDaten) {
    return FALSE;
}
int CDataObject::AppendInfoText(CEingabeKontext*, int, CString&) {
    return 0;
}
int CDataObject::DrawStichCursor(CEingabeKontext*, int, CGummiband*) {
    return 0;
}
BOOL CDataObject::FindStichInRect(CEingabeKontext*, const CRect*) {
    return FALSE;
}
// The set is left as the caller passed it, so its contents do not show whether the object has
// parameters.
void CDataObject::GetParameter(CParaSatz*) {}
void CDataObject::SetParameter(const CParaSatz*) {}
void CDataObject::SetDefinedParameter(const CParaSatz*) {}
void CDataObject::Reverse() {}
void CDataObject::AddMakroName(CStringList*) {}
void CDataObject::RenameMakro(const CStringList*) {}
void CDataObject::AddSchabloneName(CStringList*) {}
void CDataObject::RenameSchablone(const CStringList*) {}
int CDataObject::MirrorPailletten(CEingabeKontext*, BYTE, BYTE, BYTE) {
    return 0;
}
