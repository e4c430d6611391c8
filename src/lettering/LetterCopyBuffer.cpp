/*
 * Moves a single letter block in and out by transferring its ownership.
 */
#include "lettering/LetterCopyBuffer.h"

#include <utility>

#include "model/blocks/Baustein.h"

// Defaulted here because deleting the block needs the complete CBaustein.
CLetterCopyBuffer::CLetterCopyBuffer() = default;
CLetterCopyBuffer::~CLetterCopyBuffer() = default;

void CLetterCopyBuffer::Put(std::unique_ptr<CBaustein> letter) {
    m_pLetter = std::move(letter);
}

std::unique_ptr<CBaustein> CLetterCopyBuffer::Take() {
    return std::move(m_pLetter);
}

void CLetterCopyBuffer::Clear() {
    m_pLetter.reset();
}
