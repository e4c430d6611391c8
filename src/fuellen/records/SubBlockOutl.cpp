/*
 * Empties the owning list of sub-blocks, on request and on destruction, and clears the two
 * pointers into it.
 */
#include "fuellen/records/SubBlockOutl.h"

CSubBlockListOutl::~CSubBlockListOutl() {
    DeleteAll();
}

void CSubBlockListOutl::DeleteAll() {
    while (!IsEmpty()) {
        delete RemoveTail();
    }
    m_pStartBlock = nullptr;
    m_pNaechsterBlock = nullptr;
}
