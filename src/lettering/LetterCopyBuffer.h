#pragma once
// The alphabet editor's letter copy buffer: one copied letter block or none.
// The application object constructs and deletes it.

#include <memory>

class CBaustein;

class CLetterCopyBuffer {
public:
    CLetterCopyBuffer();
    ~CLetterCopyBuffer();
    CLetterCopyBuffer(const CLetterCopyBuffer&) = delete;
    CLetterCopyBuffer& operator=(const CLetterCopyBuffer&) = delete;

    // The buffer takes the block; a block held before is deleted.
    void Put(std::unique_ptr<CBaustein> letter);
    // Hands the held block over; the buffer is empty afterwards.
    std::unique_ptr<CBaustein> Take();
    // The held block, still owned by the buffer; null when empty.
    const CBaustein* Peek() const { return m_pLetter.get(); }
    void Clear();
    bool IsEmpty() const { return !m_pLetter; }

private:
    std::unique_ptr<CBaustein> m_pLetter;
};
