/*
 * Moves values, strings and graphs of objects between memory and a CFile through a single buffer.
 * Stored values are broken into bytes and pass through Write; loaded ones come from the buffer or,
 * when it runs short, through ReadExact, Read and FillBuffer. Classes and objects draw their
 * numbers from one counter, and loading has to draw them in the same order as storing did, or
 * every later back-reference points to the wrong entry. WriteObject and ReadObject call Serialize,
 * which may call them again for nested objects. Buffered output reaches the file when the buffer
 * fills or on Flush, Close or destruction.
 */
#include "platform/core/Archive.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <type_traits>

#include "platform/core/Exceptions.h"
#include "platform/core/File.h"

namespace {

// Reference tags of the persistent format (see Archive.h).
constexpr WORD kNullTag = 0x0000;
// This value has the class bit set as well, so a reader has to test for it before testing that
// bit.
constexpr WORD kNewClassTag = 0xFFFF;
constexpr WORD kClassTag = 0x8000;
// Short indices end below this value. A class index of 0x7FFF combined with the class bit would
// read as 0xFFFF, the tag of a new class.
constexpr WORD kBigObjectTag = 0x7FFF;
constexpr DWORD kBigClassTag = 0x80000000u;
// Indices must stay clear of the class bit of the 32-bit form.
constexpr DWORD kMaxMapCount = 0x7FFFFFFFu;

constexpr WORD kCountEscape = 0xFFFF;
constexpr BYTE kStringEscape8 = 0xFF;
constexpr WORD kStringWideMarker = 0xFFFE;
constexpr WORD kStringEscape16 = 0xFFFF;

// Larger than the widest single value, which takes 8 bytes.
constexpr size_t kMinBufferSize = 16;

// Gives the unsigned integer of the same width as a value, so that float and double can be shifted
// bytewise too. A type of any other size does not compile.
template <size_t Size>
struct UnsignedOfSize;
template <>
struct UnsignedOfSize<1> {
    using type = uint8_t;
};
template <>
struct UnsignedOfSize<2> {
    using type = uint16_t;
};
template <>
struct UnsignedOfSize<4> {
    using type = uint32_t;
};
template <>
struct UnsignedOfSize<8> {
    using type = uint64_t;
};

}  // namespace

// A negative buffer size counts as 0 and is raised to the minimum.
CArchive::CArchive(CFile* file, UINT mode, int bufferSize)
    : m_pFile(file),
      m_nMode(mode),
      m_buffer(std::max(kMinBufferSize, size_t(std::max(bufferSize, 0)))) {
    if (m_pFile == nullptr) {
        throw CArchiveException(CArchiveException::genericException);
    }
    // This entry lets positions in the load map agree with the numbers from NextMapIndex, which
    // start at 1.
    if (IsLoading()) {
        m_loadMap.emplace_back();  // index 0: the null pointer
    }
}

CArchive::~CArchive() {
    // With bNoFlushOnDelete, buffered output is dropped, and a loading archive does not move the
    // file back over what it read ahead.
    if (!m_closed && !(m_nMode & bNoFlushOnDelete)) {
        try {
            Close();
        } catch (...) {
            // A destructor must not raise; callers that care call Close.
        }
    }
    Abort();
}

void CArchive::Throw(int cause) const {
    throw CArchiveException(CArchiveException::Cause(cause), m_pFile->GetFilePath());
}

void CArchive::CheckStoring() const {
    if (m_closed) {
        Throw(CArchiveException::genericException);
    }
    if (IsLoading()) {
        Throw(CArchiveException::readOnly);
    }
}

void CArchive::CheckLoading() const {
    if (m_closed) {
        Throw(CArchiveException::genericException);
    }
    if (IsStoring()) {
        Throw(CArchiveException::writeOnly);
    }
}

void CArchive::Flush() {
    if (m_closed) {
        return;
    }
    if (IsStoring()) {
        FlushBuffer();
        return;
    }
    // The file stands ahead of the archive by the unread bytes: after 4096 were buffered and 100
    // consumed, it is moved back by 3996.
    const size_t unread = m_bufferEnd - m_bufferPos;
    m_bufferPos = 0;
    m_bufferEnd = 0;
    if (unread != 0) {
        m_pFile->Seek(-LONGLONG(unread), CFile::current);
    }
}

void CArchive::Close() {
    if (m_closed) {
        return;
    }
    // Flush does nothing on a closed archive, so the flag may only be set afterwards. If Flush
    // raises, the archive stays open.
    Flush();
    m_closed = true;
}

void CArchive::Abort() {
    m_closed = true;
    m_bufferPos = 0;
    m_bufferEnd = 0;
}

void CArchive::FlushBuffer() {
    if (m_bufferPos == 0) {
        return;
    }
    // Emptied first, so that a failed write is not repeated by the destructor.
    const size_t pending = m_bufferPos;
    m_bufferPos = 0;
    m_pFile->Write(m_buffer.data(), UINT(pending));
}

// Moves the unread bytes to the front, then reads until `needed` bytes are there or the input
// ends. It does not raise on a short input; the caller has to look at what arrived. `needed` must
// not exceed the buffer size.
void CArchive::FillBuffer(size_t needed) {
    if (m_bufferPos != 0) {
        const size_t unread = m_bufferEnd - m_bufferPos;
        if (unread != 0) {
            std::memmove(m_buffer.data(), m_buffer.data() + m_bufferPos, unread);
        }
        m_bufferPos = 0;
        m_bufferEnd = unread;
    }
    // Read ahead as much as the buffer holds.
    while (m_bufferEnd < needed) {
        const UINT n =
            m_pFile->Read(m_buffer.data() + m_bufferEnd, UINT(m_buffer.size() - m_bufferEnd));
        if (n == 0) {
            break;
        }
        m_bufferEnd += n;
    }
}

// Takes what is buffered first, then either bypasses the buffer or refills it. With 10 bytes
// buffered of 4096, a request for 5000 copies 10 and reads 4990 directly, while a request for 100
// copies 10, refills and copies 90. The direct read keeps the order because the buffer is empty by
// then.
UINT CArchive::Read(void* buffer, UINT count) {
    CheckLoading();
    auto* out = static_cast<BYTE*>(buffer);
    size_t done = std::min<size_t>(count, m_bufferEnd - m_bufferPos);
    if (done != 0) {
        std::memcpy(out, m_buffer.data() + m_bufferPos, done);
        m_bufferPos += done;
    }
    const size_t left = count - done;
    if (left == 0) {
        return count;
    }
    if (left >= m_buffer.size()) {
        // Large transfers go straight to the caller's memory.
        return UINT(done + m_pFile->Read(out + done, UINT(left)));
    }
    FillBuffer(left);
    const size_t take = std::min(left, m_bufferEnd - m_bufferPos);
    if (take != 0) {
        std::memcpy(out + done, m_buffer.data() + m_bufferPos, take);
        m_bufferPos += take;
    }
    return UINT(done + take);
}

void CArchive::ReadExact(void* buffer, size_t count) {
    // Read takes a 32-bit count, so longer transfers are cut into pieces of 1 GiB.
    constexpr size_t kChunk = 0x40000000;
    auto* out = static_cast<BYTE*>(buffer);
    while (count != 0) {
        const size_t chunk = std::min(count, kChunk);
        if (Read(out, UINT(chunk)) != chunk) {
            Throw(CArchiveException::endOfFile);
        }
        out += chunk;
        count -= chunk;
    }
}

void CArchive::Write(const void* buffer, UINT count) {
    CheckStoring();
    if (count == 0) {
        return;
    }
    if (count <= m_buffer.size() - m_bufferPos) {
        std::memcpy(m_buffer.data() + m_bufferPos, buffer, count);
        m_bufferPos += count;
        return;
    }
    // Pending bytes must go out before a direct write, or the file would hold them in the wrong
    // order. With 4000 of 4096 bytes used, 96 more still fit, 200 cause a flush and start a new
    // buffer, and 5000 are flushed past it.
    FlushBuffer();
    if (count >= m_buffer.size()) {
        m_pFile->Write(buffer, count);
        return;
    }
    std::memcpy(m_buffer.data(), buffer, count);
    m_bufferPos = count;
}

ULONGLONG CArchive::GetRemaining() const {
    if (m_closed || IsStoring()) {
        return 0;
    }
    const ULONGLONG length = m_pFile->GetLength();
    const ULONGLONG position = m_pFile->GetPosition();
    // Buffered bytes lie behind the file position and are added back: length 10000, position 4096
    // and 3996 unread give 9900. The comparison keeps the unsigned difference from wrapping.
    return (length > position ? length - position : 0) + (m_bufferEnd - m_bufferPos);
}

void CArchive::EnsureRemaining(ULONGLONG bytes) const {
    CheckLoading();
    // Bytes already buffered need no look at the file.
    if (bytes <= m_bufferEnd - m_bufferPos) {
        return;
    }
    if (GetRemaining() < bytes) {
        Throw(CArchiveException::endOfFile);
    }
}

// ---------------------------------------------------------------------------
// Values, little-endian

template <typename T>
void CArchive::WriteLittleEndian(T value) {
    using U = typename UnsignedOfSize<sizeof(T)>::type;
    const U bits = std::bit_cast<U>(value);
    BYTE bytes[sizeof(T)];
    for (size_t i = 0; i < sizeof(T); ++i) {
        // Shifting yields the low byte first whatever the byte order of the machine: 0x1234 is
        // written as 34 12.
        bytes[i] = BYTE(bits >> (8 * i));
    }
    Write(bytes, sizeof(T));
}

template <typename T>
T CArchive::ReadLittleEndian() {
    using U = typename UnsignedOfSize<sizeof(T)>::type;
    // Needed before the buffer is touched: while storing, m_bufferEnd stays 0, and the subtraction
    // below would wrap and pass the test.
    CheckLoading();
    BYTE bytes[sizeof(T)];
    if (m_bufferEnd - m_bufferPos >= sizeof(T)) {
        std::memcpy(bytes, m_buffer.data() + m_bufferPos, sizeof(T));
        m_bufferPos += sizeof(T);
    } else {
        ReadExact(bytes, sizeof(T));
    }
    U bits = 0;
    for (size_t i = 0; i < sizeof(T); ++i) {
        // Each byte is widened before the shift, so that shifts up to 56 work for 8-byte values.
        bits = U(bits | (U(bytes[i]) << (8 * i)));
    }
    return std::bit_cast<T>(bits);
}

// Generates both operators from one type, so that a value is read with the width it was written
// with.
#define QUILLET_ARCHIVE_VALUE(type)           \
    CArchive& CArchive::operator<<(type v) {  \
        WriteLittleEndian(v);                 \
        return *this;                         \
    }                                         \
    CArchive& CArchive::operator>>(type& v) { \
        v = ReadLittleEndian<type>();         \
        return *this;                         \
    }

QUILLET_ARCHIVE_VALUE(BYTE)
QUILLET_ARCHIVE_VALUE(WORD)
QUILLET_ARCHIVE_VALUE(int16_t)
QUILLET_ARCHIVE_VALUE(char)
QUILLET_ARCHIVE_VALUE(int32_t)
QUILLET_ARCHIVE_VALUE(uint32_t)
QUILLET_ARCHIVE_VALUE(int64_t)
QUILLET_ARCHIVE_VALUE(uint64_t)
QUILLET_ARCHIVE_VALUE(float)
QUILLET_ARCHIVE_VALUE(double)

#undef QUILLET_ARCHIVE_VALUE

// ---------------------------------------------------------------------------
// Objects and classes

DWORD CArchive::NextMapIndex() {
    if (m_nMapCount >= kMaxMapCount) {
        Throw(CArchiveException::badIndex);
    }
    return m_nMapCount++;
}

void CArchive::WriteObjectIndex(DWORD index) {
    if (index < kBigObjectTag) {
        *this << WORD(index);
    } else {
        *this << kBigObjectTag << DWORD(index);
    }
}

void CArchive::WriteObject(const CObject* object) {
    CheckStoring();
    if (object == nullptr) {
        *this << kNullTag;
        return;
    }
    // Objects are recognised by address, so they have to stay alive while the archive is storing;
    // a new object at a reused address would be written as a reference to the old one.
    if (auto found = m_storeMap.find(object); found != m_storeMap.end()) {
        WriteObjectIndex(found->second);
        return;
    }
    // The class takes its number before the object. For the first object of a first class these
    // are 1 and 2; storing it again writes just 0002, and a second object of that class starts
    // with 8001 and becomes 3.
    WriteClass(object->GetRuntimeClass());
    // Mapped before its record, so that objects inside it can refer back to it.
    m_storeMap.emplace(object, NextMapIndex());
    const_cast<CObject*>(object)->Serialize(*this);
}

void CArchive::WriteClass(const CRuntimeClass* cls) {
    CheckStoring();
    if (cls == nullptr || cls->m_wSchema == NO_SCHEMA) {
        Throw(CArchiveException::badClass);
    }
    if (auto found = m_classStoreMap.find(cls->m_lpszClassName); found != m_classStoreMap.end()) {
        const DWORD index = found->second;
        if (index < kBigObjectTag) {
            *this << WORD(kClassTag | index);
        } else {
            *this << kBigObjectTag << DWORD(kBigClassTag | index);
        }
        return;
    }
    const size_t nameLength = std::strlen(cls->m_lpszClassName);
    // The reader enforces the same limit, so a longer name would produce a file that cannot be
    // loaded.
    if (nameLength > kMaxClassNameLength) {
        Throw(CArchiveException::badClass);
    }
    // The schema is stored in 16 bits: VERSIONABLE_SCHEMA does not reach the file.
    *this << kNewClassTag << WORD(cls->m_wSchema) << WORD(nameLength);
    Write(cls->m_lpszClassName, UINT(nameLength));
    m_classStoreMap.emplace(cls->m_lpszClassName, NextMapIndex());
}

const CRuntimeClass* CArchive::ReadClassOrIndex(const CRuntimeClass* requested, UINT* schema,
                                                DWORD* objectIndex) {
    CheckLoading();
    WORD tag;
    *this >> tag;

    const CRuntimeClass* cls;
    UINT storedSchema;
    if (tag == kNewClassTag) {
        WORD schemaWord;
        WORD nameLength;
        *this >> schemaWord >> nameLength;
        // Checked before the name is read into the fixed array below.
        if (nameLength > kMaxClassNameLength) {
            Throw(CArchiveException::badClass);
        }
        char name[kMaxClassNameLength + 1];
        ReadExact(name, nameLength);
        name[nameLength] = '\0';
        // With a zero byte inside, the lookup would see a shorter name than the one stored.
        if (std::memchr(name, '\0', nameLength) != nullptr) {
            Throw(CArchiveException::badClass);
        }
        cls = CRuntimeClass::FromName(name);
        if (cls == nullptr || cls->m_wSchema == NO_SCHEMA) {
            Throw(CArchiveException::badClass);
        }
        storedSchema = schemaWord;
        NextMapIndex();
        m_loadMap.push_back({cls, storedSchema, nullptr});
    } else {
        DWORD reference;
        if (tag == kBigObjectTag) {
            *this >> reference;
        } else if (tag & kClassTag) {
            // Widens the short form to the long one, 0x8005 to 0x80000005, so that one path below
            // handles both.
            reference = kBigClassTag | (tag & ~kClassTag);
        } else {
            reference = tag;
        }
        // An object index is handed back unchecked; ReadObject tests it against the load map.
        if (!(reference & kBigClassTag)) {
            *objectIndex = reference;
            return nullptr;
        }
        const DWORD index = reference & ~kBigClassTag;
        // Index 0 is the null entry, and an object entry has no class, so neither can serve as a
        // class reference.
        if (index == 0 || index >= m_loadMap.size() || m_loadMap[index].cls == nullptr) {
            Throw(CArchiveException::badIndex);
        }
        cls = m_loadMap[index].cls;
        storedSchema = m_loadMap[index].schema;
    }

    // A versionable class accepts any stored schema, and its Serialize can ask for it through
    // GetObjectSchema.
    if ((cls->m_wSchema & ~VERSIONABLE_SCHEMA) != storedSchema &&
        !(cls->m_wSchema & VERSIONABLE_SCHEMA)) {
        Throw(CArchiveException::badSchema);
    }
    if (requested != nullptr && !cls->IsDerivedFrom(requested)) {
        Throw(CArchiveException::badClass);
    }
    *schema = storedSchema;
    return cls;
}

const CRuntimeClass* CArchive::ReadClass(const CRuntimeClass* requested, UINT* schema) {
    UINT storedSchema = 0;
    DWORD objectIndex = 0;
    const CRuntimeClass* cls = ReadClassOrIndex(requested, &storedSchema, &objectIndex);
    // A null reference ends here too, since it comes back as object index 0.
    if (cls == nullptr) {
        Throw(CArchiveException::badIndex);
    }
    if (schema != nullptr) {
        *schema = storedSchema;
    }
    return cls;
}

CObject* CArchive::ReadObject(const CRuntimeClass* requested) {
    UINT schema = 0;
    DWORD objectIndex = 0;
    const CRuntimeClass* cls = ReadClassOrIndex(requested, &schema, &objectIndex);
    if (cls == nullptr) {
        if (objectIndex == kNullTag) {
            return nullptr;
        }
        // A class entry, or an object whose reading failed, is no object.
        if (objectIndex >= m_loadMap.size() || m_loadMap[objectIndex].object == nullptr) {
            Throw(CArchiveException::badIndex);
        }
        // The object may still be in the middle of its own Serialize when a nested object refers
        // back to it.
        CObject* object = m_loadMap[objectIndex].object;
        if (requested != nullptr && !object->IsKindOf(requested)) {
            Throw(CArchiveException::badClass);
        }
        return object;
    }

    const DWORD mapIndex = NextMapIndex();
    std::unique_ptr<CObject> object(cls->CreateObject());
    if (!object) {
        Throw(CArchiveException::badClass);
    }
    // Mapped before Serialize, so that objects inside it can refer back to it.
    m_loadMap.push_back({nullptr, 0, object.get()});
    // Nested objects overwrite the schema, so the outer value is put back after each one, also
    // when Serialize raises.
    const UINT savedSchema = m_nObjectSchema;
    m_nObjectSchema = schema;
    try {
        object->Serialize(*this);
    } catch (...) {
        // The object goes; so do the entries of objects read inside it, which
        // it owned or which are lost with it.
        for (size_t i = mapIndex; i < m_loadMap.size(); ++i) {
            m_loadMap[i].object = nullptr;
        }
        m_nObjectSchema = savedSchema;
        throw;
    }
    m_nObjectSchema = savedSchema;
    return object.release();
}

UINT CArchive::GetObjectSchema() {
    const UINT schema = m_nObjectSchema;
    m_nObjectSchema = UINT(-1);
    return schema;
}

// ---------------------------------------------------------------------------
// Counts and strings

void CArchive::WriteCount(DWORD_PTR count) {
    // 65534 is written as FE FF, while 65535 equals the escape and becomes FF FF FF FF 00 00.
    if (count < kCountEscape) {
        *this << WORD(count);
        return;
    }
    if (count > 0xFFFFFFFFu) {
        Throw(CArchiveException::genericException);
    }
    *this << kCountEscape << DWORD(count);
}

DWORD_PTR CArchive::ReadCount() {
    WORD shortCount;
    *this >> shortCount;
    DWORD_PTR count = shortCount;
    if (shortCount == kCountEscape) {
        DWORD longCount;
        *this >> longCount;
        count = longCount;
    }
    EnsureRemaining(count);
    return count;
}

void CArchive::WriteStringBytes(const char* text, size_t length) {
    // A length of 254 takes one byte and 255 is written as FF FF 00. Since 0xFFFE marks wide text,
    // 65534 already needs the 32-bit form: FF FF FF FE FF 00 00.
    if (length < kStringEscape8) {
        *this << BYTE(length);
    } else if (length < kStringWideMarker) {
        *this << kStringEscape8 << WORD(length);
    } else if (length <= 0xFFFFFFFFu) {
        *this << kStringEscape8 << kStringEscape16 << DWORD(length);
    } else {
        Throw(CArchiveException::genericException);
    }
    if (length != 0) {
        Write(text, UINT(length));
    }
}

std::string CArchive::ReadStringBytes() {
    BYTE shortLength;
    *this >> shortLength;
    size_t length = shortLength;
    if (shortLength == kStringEscape8) {
        WORD wordLength;
        *this >> wordLength;
        length = wordLength;
        if (wordLength == kStringWideMarker) {
            Throw(CArchiveException::genericException);
        }
        if (wordLength == kStringEscape16) {
            DWORD longLength;
            *this >> longLength;
            length = longLength;
        }
    }
    // Comes before the allocation, so a damaged length raises endOfFile instead of requesting up
    // to 4 GiB.
    EnsureRemaining(length);
    std::string text(length, '\0');
    ReadExact(text.data(), length);
    return text;
}
