/*
 * Implements a file over one contiguous memory block. Writing and lengthening go through GrowTo,
 * which makes room or throws before any byte or position changes. The file size never exceeds the
 * buffer size, while the position may lie beyond both until a write fills the gap. m_bAutoDelete
 * records who owns the block: only one allocated here is freed or reallocated.
 */
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "platform/core/Exceptions.h"
#include "platform/core/File.h"

CMemFile::CMemFile(UINT growBytes) : m_nGrowBytes(growBytes) {}

CMemFile::CMemFile(BYTE* buffer, UINT size, UINT growBytes) {
    Attach(buffer, size, growBytes);
}

// The base destructor can no longer reach this class's Close, so the buffer is released here.
CMemFile::~CMemFile() {
    CMemFile::Close();
}

// Forgets the buffer without freeing it, so Close frees first and Detach saves the pointer first.
// m_nGrowBytes is kept, so the file can be written again with the same growth step.
void CMemFile::Reset() {
    m_lpBuffer = nullptr;
    m_nBufferSize = 0;
    m_nFileSize = 0;
    m_nPosition = 0;
    m_bAutoDelete = true;
}

void CMemFile::Close() {
    if (m_bAutoDelete) {
        std::free(m_lpBuffer);
    }
    Reset();
}

void CMemFile::Attach(BYTE* buffer, UINT size, UINT growBytes) {
    // Releases the previous buffer while m_bAutoDelete still describes it.
    Close();
    m_lpBuffer = buffer;
    m_nBufferSize = buffer != nullptr ? size : 0;
    m_nFileSize = growBytes == 0 ? m_nBufferSize : 0;
    m_nGrowBytes = growBytes;
    m_bAutoDelete = false;
}

BYTE* CMemFile::Detach() {
    BYTE* buffer = m_lpBuffer;
    Reset();
    return buffer;
}

void CMemFile::GrowTo(size_t size) {
    if (size <= m_nBufferSize) {
        return;
    }
    if (m_nGrowBytes == 0) {
        throw CFileException(CFileException::diskFull, 0, m_strFileName);
    }
    // Rounds up to whole growth steps: with m_nGrowBytes 1024, a size of 1500 needs 2 steps,
    // giving 2048 bytes. Dividing first avoids the overflow that adding m_nGrowBytes - 1 to the
    // size could cause.
    const size_t steps = size / m_nGrowBytes + (size % m_nGrowBytes != 0 ? 1 : 0);
    if (steps > std::numeric_limits<size_t>::max() / m_nGrowBytes) {
        throw CMemoryException();
    }
    const size_t newSize = steps * m_nGrowBytes;
    BYTE* grown;
    if (m_bAutoDelete) {
        grown = static_cast<BYTE*>(std::realloc(m_lpBuffer, newSize));
    } else {
        // A caller's buffer is never reallocated or freed: move to one of our own.
        grown = static_cast<BYTE*>(std::malloc(newSize));
        if (grown != nullptr && m_nFileSize != 0) {
            std::memcpy(grown, m_lpBuffer, m_nFileSize);
        }
    }
    // When realloc fails, the old block stays valid and m_lpBuffer still points to it, so the file
    // keeps its contents after the throw.
    if (grown == nullptr) {
        throw CMemoryException();
    }
    m_lpBuffer = grown;
    m_nBufferSize = newSize;
    // Whichever branch ran, the block now comes from malloc or realloc and belongs to this object.
    m_bAutoDelete = true;
}

UINT CMemFile::Read(void* buffer, UINT count) {
    // A position past the end also reads as end of file; testing it first keeps the subtraction
    // below from wrapping around.
    if (m_nPosition >= m_nFileSize || count == 0) {
        return 0;
    }
    const size_t n = std::min<size_t>(count, m_nFileSize - m_nPosition);
    std::memcpy(buffer, m_lpBuffer + m_nPosition, n);
    m_nPosition += n;
    return UINT(n);
}

void CMemFile::Write(const void* buffer, UINT count) {
    if (count == 0) {
        return;
    }
    // Guards the sum below: a wrapped endPos would look small, pass GrowTo and let memcpy write
    // outside the buffer.
    if (m_nPosition > std::numeric_limits<size_t>::max() - count) {
        throw CFileException(CFileException::diskFull, 0, m_strFileName);
    }
    const size_t endPos = m_nPosition + count;
    GrowTo(endPos);
    // After a Seek to 100 in a 40-byte file, bytes 40 to 99 are cleared here, as the buffer beyond
    // the file size holds leftovers.
    if (m_nPosition > m_nFileSize) {
        std::memset(m_lpBuffer + m_nFileSize, 0, m_nPosition - m_nFileSize);
    }
    std::memcpy(m_lpBuffer + m_nPosition, buffer, count);
    m_nPosition = endPos;
    // Overwriting in the middle must not shorten the file, hence the maximum.
    m_nFileSize = std::max(m_nFileSize, endPos);
}

ULONGLONG CMemFile::Seek(LONGLONG offset, UINT from) {
    LONGLONG base;
    switch (from) {
        case begin:
            base = 0;
            break;
        case current:
            base = LONGLONG(m_nPosition);
            break;
        case end:
            base = LONGLONG(m_nFileSize);
            break;
        default:
            throw CFileException(CFileException::badSeek, 0, m_strFileName);
    }
    LONGLONG pos;
    // Both checks come before m_nPosition is assigned, so a refused seek leaves the position
    // alone. With 100 bytes, an offset of -20 from end gives 80, while -120 raises badSeek.
    if (__builtin_add_overflow(base, offset, &pos) || pos < 0) {
        throw CFileException(CFileException::badSeek, 0, m_strFileName);
    }
    m_nPosition = size_t(pos);
    return ULONGLONG(pos);
}

void CMemFile::SetLength(ULONGLONG length) {
    if (length > std::numeric_limits<size_t>::max()) {
        throw CMemoryException();
    }
    const auto newSize = size_t(length);
    GrowTo(newSize);
    // Shrinking leaves the cut bytes in the buffer, so lengthening has to clear them or old data
    // would reappear.
    if (newSize > m_nFileSize) {
        std::memset(m_lpBuffer + m_nFileSize, 0, newSize - m_nFileSize);
    }
    m_nFileSize = newSize;
    // Shortening pulls a position beyond the new end back to it; lengthening does not move the
    // position forward.
    m_nPosition = std::min(m_nPosition, newSize);
}

std::vector<BYTE> CMemFile::GetBytes() const {
    if (m_nFileSize == 0) {
        return {};
    }
    return std::vector<BYTE>(m_lpBuffer, m_lpBuffer + m_nFileSize);
}
