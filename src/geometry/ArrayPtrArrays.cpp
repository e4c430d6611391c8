#include "geometry/ArrayPtrArrays.h"

#include <memory>

namespace {

template <class T>
std::unique_ptr<T> CopyOf(const T& array) {
    auto copy = std::make_unique<T>();
    copy->InsertArrayAt(0, array);
    return copy;
}

}  // namespace

template <class T>
INT_PTR CArrayCopyPtrArray<T>::Add(const T& array) {
    auto copy = CopyOf(array);
    const INT_PTR index = CArray<T*, T*>::Add(copy.get());
    copy.release();
    return index;
}

template <class T>
void CArrayCopyPtrArray<T>::SetAtGrow(INT_PTR index, const T& array) {
    if (index < 0) {
        return;
    }
    auto copy = CopyOf(array);
    CArray<T*, T*>::SetAtGrow(index, copy.get());
    copy.release();
}

template <class T>
void CArrayCopyPtrArray<T>::DeleteAll() {
    for (INT_PTR i = 0; i < this->m_nSize; ++i) {
        delete this->m_pData[i];
    }
    this->RemoveAll();
}

template <class T>
T*& CArrayCopyPtrArray<T>::GetAt(INT_PTR index) {
    if (this->m_nSize == 0) {
        thread_local T* noSlot;
        noSlot = nullptr;
        return noSlot;
    }
    return this->m_pData[index >= 0 && index < this->m_nSize ? index : 0];
}

template <class T>
T* CArrayCopyPtrArray<T>::GetAt(INT_PTR index) const {
    return const_cast<CArrayCopyPtrArray*>(this)->GetAt(index);
}

template class CArrayCopyPtrArray<CSVectArray>;
template class CArrayCopyPtrArray<CSFloatVectArray>;
template class CArrayCopyPtrArray<CSPArray>;
