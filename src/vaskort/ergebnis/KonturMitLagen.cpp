#include "vaskort/ergebnis/KonturMitLagen.h"

#include <climits>
#include <memory>

#include "platform/core/Archive.h"

IMPLEMENT_SERIAL(CKonturMitLagen, CObject, 1)
IMPLEMENT_SERIAL(CListeKonturenMitLagen, CObList, 1)

namespace {

// Kind bit of the first point that carries "contour without layers" through
// the archive form, which has no kind word of its own.
constexpr uint16_t kArchivOhneLagenBit = 0x0800;

// Element sizes of the two array records of the buffer form.
constexpr WORD kPunktGroesse = 10;
constexpr WORD kPositionGroesse = 12;
// Bytes of an array record's head: i32 count, u16 element size.
constexpr size_t kArrayKopf = 6;
// The smallest element record: kind, an empty contour, a layer count.
constexpr size_t kKleinsterElementSatz = 2 + kArrayKopf + 4;

void PutLe16(BYTE* p, uint16_t v) {
    p[0] = BYTE(v);
    p[1] = BYTE(v >> 8);
}

void PutLe32(BYTE* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        p[i] = BYTE(v >> (8 * i));
    }
}

uint16_t GetLe16(const BYTE* p) {
    return uint16_t(p[0] | (p[1] << 8));
}

uint32_t GetLe32(const BYTE* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

// Reads the records of a memory buffer front to back; every read checks what
// is left, and a failed one stays failed.
class BufferLeser {
public:
    BufferLeser(const BYTE* data, size_t available) : m_pData(data), m_nLeft(available) {}

    bool Ok() const { return m_bOk; }
    size_t Left() const { return m_nLeft; }
    size_t Consumed(const BYTE* start) const { return size_t(m_pData - start); }
    const BYTE* Here() const { return m_pData; }

    uint16_t ReadU16() {
        if (!Need(2)) {
            return 0;
        }
        const uint16_t v = GetLe16(m_pData);
        Skip(2);
        return v;
    }
    uint32_t ReadU32() {
        if (!Need(4)) {
            return 0;
        }
        const uint32_t v = GetLe32(m_pData);
        Skip(4);
        return v;
    }
    // One array record of the given element size into array; the record
    // must fit and its count must not be negative.
    void ReadArray(CBasisArray& array, WORD elementSize) {
        if (!Need(kArrayKopf) || int32_t(GetLe32(m_pData)) < 0 ||
            GetLe16(m_pData + 4) != elementSize) {
            m_bOk = false;
            return;
        }
        const size_t n = array.LoadFromBuffer(m_pData, m_nLeft);
        if (n == 0) {
            m_bOk = false;
            return;
        }
        Skip(n);
    }
    void Fail() { m_bOk = false; }
    // Passes over n bytes that a reader of its own has consumed (at most Left()).
    void Advance(size_t n) { Skip(n); }

private:
    bool Need(size_t n) {
        if (!m_bOk || m_nLeft < n) {
            m_bOk = false;
        }
        return m_bOk;
    }
    void Skip(size_t n) {
        m_pData += n;
        m_nLeft -= n;
    }

    const BYTE* m_pData;
    size_t m_nLeft;
    bool m_bOk = true;
};

void DestroyElement(CObject* element) {
    delete element;
}

}  // namespace

// ---------------------------------------------------------------------------
// CKonturMitLagen

CKonturMitLagen::~CKonturMitLagen() {
    DeleteLagen();
}

void CKonturMitLagen::GetKontur(CSFloatVectArray& out) const {
    m_contour.CopyTo(out);
}

void CKonturMitLagen::SetKontur(const CSFloatVectArray& in) {
    in.CopyTo(m_contour);
}

void CKonturMitLagen::GetLagen(CSPArrayList& out) const {
    out.RemoveAll(true);
    out.InsertCopy(INT_MAX, m_layers);
}

void CKonturMitLagen::SetLagen(const CSPArrayList& in) {
    if (&in == &m_layers) {
        if (IsLoch()) {
            DeleteLagen();
        }
        return;
    }
    DeleteLagen();
    if (!IsLoch()) {
        m_layers.InsertCopy(INT_MAX, in);
    }
}

void CKonturMitLagen::SetLoch() {
    m_kind = KindOhneLagen;
    DeleteLagen();
}

void CKonturMitLagen::Clear() {
    m_contour.RemoveAll();
    DeleteLagen();
}

void CKonturMitLagen::Copy(const CKonturMitLagen& other) {
    if (&other == this) {
        return;
    }
    m_kind = other.m_kind;
    m_contour.RemoveAll();
    m_contour.InsertArrayAt(0, other.m_contour);
    DeleteLagen();
    if (!IsLoch()) {
        m_layers.InsertCopy(INT_MAX, other.m_layers);
    }
}

void CKonturMitLagen::Scale(double sx, double sy) {
    const int n = m_contour.GetSize();
    for (int i = 0; i < n; ++i) {
        CSFloatVect& p = m_contour.ElementAt(i);
        p.x = float(sx * double(p.x));
        p.y = float(sy * double(p.y));
    }
}

void CKonturMitLagen::Reverse() {
    const int n = m_contour.GetSize();
    const int lastSegment = n - 2;
    // A position at the very start of a segment is the end of the segment
    // before it once the direction turns, except where that wraps past the
    // last segment.
    auto map = [&](const CSplinePos& p) {
        const int mirrored = n - 2 - p.segment;
        if (p.t == 0.0 && mirrored != lastSegment) {
            return CSplinePos(0.0, mirrored + 1, p.tag);
        }
        return CSplinePos(1.0 - p.t, mirrored, p.tag);
    };
    for (POSITION pos = m_layers.GetHeadPosition(); pos != nullptr;) {
        CSPArray* layer = m_layers.GetNext(pos);
        const int m = layer->GetSize();
        for (int i = 0, j = m - 1; i <= j; ++i, --j) {
            const CSplinePos a = map(layer->GetAt(i));
            const CSplinePos b = map(layer->GetAt(j));
            layer->SetAt(i, b);
            layer->SetAt(j, a);
        }
    }
    m_contour.Reverse();
}

void CKonturMitLagen::RemoveLoneMarks() {
    constexpr uint16_t start = PointKind::StartMark;
    constexpr uint16_t end = PointKind::EndMark;
    const int n = m_contour.GetSize();
    const SHORT orientation = m_contour.GetOrientationCache();
    for (int i = 0; i < n; ++i) {
        CSFloatVect& p = m_contour.ElementAt(i);
        if ((p.kind & start) != 0 && (p.kind & end) == 0 &&
            !(i < n - 1 && (m_contour.GetAt(i + 1).kind & end) != 0)) {
            p.kind = uint16_t(p.kind & ~start);
        }
        if ((p.kind & end) != 0 && (p.kind & start) == 0 &&
            !(i > 0 && (m_contour.GetAt(i - 1).kind & start) != 0)) {
            p.kind = uint16_t(p.kind & ~end);
        }
    }
    // Marks are no geometry: the orientation stays what it was.
    m_contour.SetOrientation(orientation);
}

void CKonturMitLagen::Serialize(CArchive& ar) {
    const SHORT orientation = m_contour.GetOrientationCache();
    auto setFirstBit = [&](bool set) {
        if (m_contour.GetSize() > 0) {
            CSFloatVect& first = m_contour.ElementAt(0);
            first.kind = set ? uint16_t(first.kind | kArchivOhneLagenBit)
                             : uint16_t(first.kind & ~kArchivOhneLagenBit);
            m_contour.SetOrientation(orientation);
        }
    };
    if (ar.IsStoring()) {
        setFirstBit(IsLoch());
        try {
            m_contour.Serialize(ar);
            m_layers.Serialize(ar);
        } catch (...) {
            setFirstBit(false);
            throw;
        }
        setFirstBit(false);
        return;
    }
    // The layers read belong to this load until it is done: the archive may
    // still refer back to a layer that a contour without layers drops, so a
    // dropped layer stays alive (retired) until the outermost load ends.
    CListLoad load(m_layers, ar, DestroyElement);
    m_contour.Serialize(ar);
    m_layers.Serialize(ar);
    if (m_contour.GetSize() > 0 && (m_contour.GetAt(0).kind & kArchivOhneLagenBit) != 0) {
        m_kind = KindOhneLagen;
        while (!m_layers.IsEmpty()) {
            load.Retire(m_layers.RemoveTail());
        }
    }
    load.Commit();
    setFirstBit(false);
}

size_t CKonturMitLagen::GetBufferSize() const {
    size_t size = m_contour.GetBufferSize() + 6;
    for (POSITION pos = m_layers.GetHeadPosition(); pos != nullptr;) {
        size += m_layers.GetNext(pos)->GetBufferSize();
    }
    return size;
}

size_t CKonturMitLagen::SaveToBuffer(BYTE* dst) const {
    BYTE* p = dst;
    PutLe16(p, m_kind);
    p += 2;
    p += m_contour.SaveToBuffer(p);
    PutLe32(p, uint32_t(m_layers.GetCount()));
    p += 4;
    for (POSITION pos = m_layers.GetHeadPosition(); pos != nullptr;) {
        p += m_layers.GetNext(pos)->SaveToBuffer(p);
    }
    return size_t(p - dst);
}

size_t CKonturMitLagen::LoadFromBuffer(const BYTE* src, size_t available) {
    BufferLeser in(src, src == nullptr ? 0 : available);
    const uint16_t kind = in.ReadU16();
    if (kind != KindMitLagen && kind != KindOhneLagen) {
        in.Fail();
    }
    in.ReadArray(m_contour, kPunktGroesse);
    const uint32_t count = in.ReadU32();
    // Every layer record takes at least its head: a count beyond that cannot
    // be real and must not drive the loop.
    if (count > in.Left() / kArrayKopf) {
        in.Fail();
    }
    DeleteLagen();
    m_kind = kind;
    for (uint32_t i = 0; i < count && in.Ok(); ++i) {
        auto layer = std::make_unique<CSPArray>();
        in.ReadArray(*layer, kPositionGroesse);
        if (in.Ok() && !IsLoch()) {
            m_layers.AddTail(layer.release());
        }
    }
    if (!in.Ok()) {
        Clear();
        m_kind = KindMitLagen;
        return 0;
    }
    return in.Consumed(src);
}

// ---------------------------------------------------------------------------
// CListeKonturenMitLagen

CListeKonturenMitLagen::~CListeKonturenMitLagen() {
    DeleteAll();
}

void CListeKonturenMitLagen::DeleteAll() {
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        delete GetNext(pos);
    }
    RemoveAll();
}

void CListeKonturenMitLagen::InsertCopy(int index, const CListeKonturenMitLagen& other) {
    InsertCopies(index, other, [](const CKonturMitLagen& source) {
        auto copy = std::make_unique<CKonturMitLagen>();
        copy->Copy(source);
        return copy;
    });
}

void CListeKonturenMitLagen::SetKonturen(const CSFloatVectArray& outer,
                                         const CSFloatVectArrayList& figures,
                                         const CSFloatVectArrayList& holes) {
    DeleteAll();
    auto add = [&](const CSFloatVectArray& points, bool loch) {
        auto element = std::make_unique<CKonturMitLagen>();
        if (loch) {
            element->SetLoch();
        }
        element->SetKontur(points);
        AddTail(element.release());
    };
    add(outer, false);
    for (POSITION pos = figures.GetHeadPosition(); pos != nullptr;) {
        add(*figures.GetNext(pos), false);
    }
    for (POSITION pos = holes.GetHeadPosition(); pos != nullptr;) {
        add(*holes.GetNext(pos), true);
    }
}

void CListeKonturenMitLagen::Scale(double sx, double sy) {
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        GetNext(pos)->Scale(sx, sy);
    }
}

void CListeKonturenMitLagen::Serialize(CArchive& ar) {
    SerializeTyped(ar, RUNTIME_CLASS(CKonturMitLagen), DestroyElement);
}

size_t CListeKonturenMitLagen::GetBufferSize() const {
    size_t size = 4;
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        size += GetNext(pos)->GetBufferSize();
    }
    return size;
}

size_t CListeKonturenMitLagen::SaveToBuffer(BYTE* dst) const {
    BYTE* p = dst;
    PutLe32(p, uint32_t(GetCount()));
    p += 4;
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        p += GetNext(pos)->SaveToBuffer(p);
    }
    return size_t(p - dst);
}

size_t CListeKonturenMitLagen::LoadFromBuffer(const BYTE* src, size_t available) {
    BufferLeser in(src, src == nullptr ? 0 : available);
    const uint32_t count = in.ReadU32();
    DeleteAll();
    if (count > in.Left() / kKleinsterElementSatz) {
        in.Fail();
    }
    for (uint32_t i = 0; i < count && in.Ok(); ++i) {
        auto element = std::make_unique<CKonturMitLagen>();
        const size_t n = element->LoadFromBuffer(in.Here(), in.Left());
        if (n == 0) {
            in.Fail();
            break;
        }
        AddTail(element.release());
        in.Advance(n);
    }
    if (!in.Ok()) {
        DeleteAll();
        return 0;
    }
    return in.Consumed(src);
}
