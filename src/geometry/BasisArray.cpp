#include "geometry/BasisArray.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "platform/core/Archive.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Tick.h"
#include "platform/core/Trace.h"

static_assert(std::endian::native == std::endian::little,
              "array blocks are the little-endian record bytes");

IMPLEMENT_SERIAL(CBasisArray, CObject, 1)

namespace {

constexpr size_t kRecordHeaderBytes = 6;  // i32 count, u16 element size
// Moves and archive transfers go in pieces below 2^31 bytes.
constexpr size_t kMaxTransferBytes = 0x7fffffff;
// A resize that takes longer than this while loading is reported as a trace line.
constexpr DWORD kSlowLoadMilliseconds = 20;

// A block that grows gains at least its capacity / kGrowthDivisor elements,
// so that appending n elements one by one copies O(n) bytes.
constexpr int64_t kGrowthDivisor = 2;

// capacity + step, at least the count and at most the i32 range.
int32_t GrownCapacity(int32_t capacity, int64_t step, int32_t count) {
    return int32_t(std::clamp<int64_t>(int64_t(capacity) + step, count,
                                       std::numeric_limits<int32_t>::max()));
}

// Heap blocks of size 0 may come back as null, which would read as failure.
size_t BlockBytes(size_t elements, size_t elementSize) {
    return std::max<size_t>(elements * elementSize, 1);
}

}  // namespace

CBasisArray::CBasisArray(WORD elementSize) : m_nElementSize(elementSize) {}

CBasisArray::~CBasisArray() {
    std::free(m_pData);
}

bool CBasisArray::ResizeBlock(int newCount, int growBy) {
    if (growBy != -1) {
        m_nGrowBy = growBy;
    }
    if (newCount < 0) {
        return false;
    }
    if (newCount == 0) {
        std::free(m_pData);
        m_pData = nullptr;
        m_nSize = 0;
        m_nMaxSize = 0;
        return true;
    }
    if (!Reserve(newCount)) {
        return false;
    }
    if (newCount > m_nSize) {
        std::memset(ElementBytes(m_nSize), 0, size_t(newCount - m_nSize) * m_nElementSize);
    }
    m_nSize = newCount;
    return true;
}

bool CBasisArray::Reserve(int32_t count) {
    if (count <= m_nMaxSize) {
        return true;
    }
    if (m_pData == nullptr) {
        auto* block = static_cast<BYTE*>(std::malloc(BlockBytes(size_t(count), m_nElementSize)));
        if (block == nullptr) {
            return false;
        }
        m_pData = block;
        m_nMaxSize = count;
        return true;
    }
    // The step grows with the block, so that appending stays linear; when
    // that much cannot be had, the plain step is tried.
    const int32_t plainMax = GrownCapacity(m_nMaxSize, m_nGrowBy, count);
    const int64_t proportional =
        std::max<int64_t>(m_nGrowBy, int64_t(m_nMaxSize) / kGrowthDivisor);
    int32_t newMax = GrownCapacity(m_nMaxSize, proportional, count);
    BYTE* block = GrowBlock(newMax);
    if (block == nullptr && newMax != plainMax) {
        newMax = plainMax;
        block = GrowBlock(newMax);
    }
    if (block == nullptr) {
        return false;
    }
    m_pData = block;
    m_nMaxSize = newMax;
    return true;
}

BYTE* CBasisArray::GrowBlock(int32_t capacity) {
    const size_t elementSize = m_nElementSize;
    const size_t newBytes = BlockBytes(size_t(capacity), elementSize);
    auto* block = static_cast<BYTE*>(std::realloc(m_pData, newBytes));
    if (block == nullptr) {
        block = static_cast<BYTE*>(std::malloc(newBytes));
        if (block == nullptr) {
            return nullptr;
        }
        std::memcpy(block, m_pData, size_t(m_nSize) * elementSize);
        std::free(m_pData);
    }
    return block;
}

void CBasisArray::FreeExtra() {
    if (m_nSize == 0) {
        std::free(m_pData);
        m_pData = nullptr;
        m_nMaxSize = 0;
        return;
    }
    if (m_nSize == m_nMaxSize) {
        return;
    }
    auto* block =
        static_cast<BYTE*>(std::realloc(m_pData, BlockBytes(size_t(m_nSize), m_nElementSize)));
    if (block == nullptr) {
        return;
    }
    m_pData = block;
    m_nMaxSize = m_nSize;
}

bool CBasisArray::InsertEmpty(int index, int n) {
    if (!OpenGap(index, n)) {
        return false;
    }
    if (n > 0) {
        std::memset(ElementBytes(index), 0, size_t(n) * m_nElementSize);
    }
    return true;
}

bool CBasisArray::OpenGap(int index, int n) {
    if (index < 0 || n < 0) {
        return false;
    }
    if (n == 0) {
        return true;
    }
    const int oldCount = m_nSize;
    const int64_t end = int64_t(std::max(index, oldCount)) + n;
    if (end > std::numeric_limits<int32_t>::max() || !Reserve(int32_t(end))) {
        return false;
    }
    if (index < oldCount) {
        MoveElements(size_t(index) + size_t(n), size_t(index), size_t(oldCount - index));
        m_nSize = int32_t(end);
        return true;
    }
    // Behind the end: what lies between the old end and the gap is new and
    // zero; the gap itself is the caller's to write.
    std::memset(ElementBytes(oldCount), 0, size_t(index - oldCount) * m_nElementSize);
    m_nSize = int32_t(end);
    return true;
}

void CBasisArray::RemoveClosingUp(int index, int n) {
    if (index >= m_nSize) {
        return;
    }
    if (index < 0) {
        n += index;
        index = 0;
    }
    if (n <= 0) {
        return;
    }
    n = std::min(n, m_nSize - index);
    MoveElements(size_t(index), size_t(index) + size_t(n), size_t(m_nSize - index - n));
    m_nSize -= n;
}

void CBasisArray::MoveElements(size_t to, size_t from, size_t count) {
    const size_t elementSize = m_nElementSize;
    if (elementSize == 0 || count == 0 || to == from) {
        return;
    }
    if (count * elementSize <= kMaxTransferBytes) {
        std::memmove(m_pData + to * elementSize, m_pData + from * elementSize, count * elementSize);
        return;
    }
    const size_t piece = std::max<size_t>(kMaxTransferBytes / elementSize, 1);
    if (to > from) {
        // Upwards the top piece goes first, so no source is overwritten before it moved.
        size_t left = count;
        while (left > 0) {
            const size_t n = std::min(left, piece);
            left -= n;
            std::memmove(m_pData + (to + left) * elementSize, m_pData + (from + left) * elementSize,
                         n * elementSize);
        }
    } else {
        for (size_t done = 0; done < count;) {
            const size_t n = std::min(count - done, piece);
            std::memmove(m_pData + (to + done) * elementSize, m_pData + (from + done) * elementSize,
                         n * elementSize);
            done += n;
        }
    }
}

bool CBasisArray::Reshape(WORD elementSize, int count) {
    if (elementSize == m_nElementSize) {
        return SetSize(count);
    }
    BYTE* block = nullptr;
    if (count > 0) {
        block = static_cast<BYTE*>(std::calloc(BlockBytes(size_t(count), elementSize), 1));
        if (block == nullptr) {
            return false;
        }
    }
    std::free(m_pData);
    m_pData = block;
    m_nElementSize = elementSize;
    m_nSize = count;
    m_nMaxSize = count;
    return true;
}

void CBasisArray::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << m_nSize << m_nElementSize;
        const size_t bytes = size_t(m_nSize) * m_nElementSize;
        for (size_t done = 0; done < bytes;) {
            const size_t piece = std::min(bytes - done, kMaxTransferBytes);
            ar.Write(m_pData + done, UINT(piece));
            done += piece;
        }
        return;
    }

    int32_t count = 0;
    WORD elementSize = 0;
    ar >> count >> elementSize;
    if (count < 0 || elementSize == 0) {
        count = 0;
    }
    const ULONGLONG bytes = ULONGLONG(count) * elementSize;
    // The record must be there before its block is allocated.
    ar.EnsureRemaining(bytes);

    const DWORD start = GetTickCount();
    if (!Reshape(elementSize, count)) {
        throw CMemoryException();
    }
    const DWORD elapsed = GetTickCount() - start;
    if (elapsed > kSlowLoadMilliseconds) {
        TraceFormat("Read(%d) %lu msek.\n\r", int(bytes), static_cast<unsigned long>(elapsed));
    }
    if (bytes > 0) {
        ar.ReadExact(m_pData, size_t(bytes));
    }
}

void CBasisArray::ConvertElements(WORD newSize, void (*convert)(const BYTE* from, BYTE* to)) {
    if (m_nSize == 0) {
        DropElements(newSize);
        return;
    }
    auto* block = static_cast<BYTE*>(std::malloc(BlockBytes(size_t(m_nSize), newSize)));
    if (block == nullptr) {
        throw CMemoryException();
    }
    for (int i = 0; i < m_nSize; ++i) {
        convert(ElementBytes(i), block + size_t(i) * newSize);
    }
    std::free(m_pData);
    m_pData = block;
    m_nElementSize = newSize;
    m_nMaxSize = m_nSize;
}

void CBasisArray::DropElements(WORD newSize) {
    std::free(m_pData);
    m_pData = nullptr;
    m_nElementSize = newSize;
    m_nSize = 0;
    m_nMaxSize = 0;
}

size_t CBasisArray::GetBufferSize() const {
    return kRecordHeaderBytes + size_t(m_nSize) * m_nElementSize;
}

size_t CBasisArray::SaveToBuffer(BYTE* buffer) const {
    const auto count = uint32_t(m_nSize);
    const WORD elementSize = m_nElementSize;
    for (int i = 0; i < 4; ++i) {
        buffer[i] = BYTE(count >> (8 * i));
    }
    buffer[4] = BYTE(elementSize);
    buffer[5] = BYTE(elementSize >> 8);
    const size_t bytes = size_t(m_nSize) * m_nElementSize;
    if (bytes > 0) {
        std::memcpy(buffer + kRecordHeaderBytes, m_pData, bytes);
    }
    return kRecordHeaderBytes + bytes;
}

namespace {

struct RecordHeader {
    int32_t count;
    WORD elementSize;
    size_t elementBytes;
};

RecordHeader ReadRecordHeader(const BYTE* buffer) {
    const uint32_t rawCount = uint32_t(buffer[0]) | (uint32_t(buffer[1]) << 8) |
                              (uint32_t(buffer[2]) << 16) | (uint32_t(buffer[3]) << 24);
    RecordHeader header{int32_t(rawCount), WORD(buffer[4] | (buffer[5] << 8)), 0};
    if (header.count < 0 || header.elementSize == 0) {
        header.count = 0;
    }
    header.elementBytes = size_t(header.count) * header.elementSize;
    return header;
}

}  // namespace

size_t CBasisArray::LoadFromBuffer(const BYTE* buffer, size_t available) {
    if (buffer == nullptr || available < kRecordHeaderBytes) {
        return 0;
    }
    const RecordHeader header = ReadRecordHeader(buffer);
    if (header.elementBytes > available - kRecordHeaderBytes) {
        return 0;
    }
    if (!Reshape(header.elementSize, header.count)) {
        return 0;
    }
    if (header.elementBytes > 0) {
        std::memcpy(m_pData, buffer + kRecordHeaderBytes, header.elementBytes);
    }
    return kRecordHeaderBytes + header.elementBytes;
}

size_t CBasisArray::LoadFromBuffer(const BYTE* buffer) {
    if (buffer == nullptr) {
        return 0;
    }
    return LoadFromBuffer(buffer, kRecordHeaderBytes + ReadRecordHeader(buffer).elementBytes);
}
