#pragma once
// A typed object list that owns its elements: its destructor deletes them.

#include "geometry/TypedObList.h"

template <class T>
class CBesitzListe : public CTypedObList<T> {
public:
    CBesitzListe() = default;
    ~CBesitzListe() override { DeleteAll(); }
    CBesitzListe(const CBesitzListe&) = delete;
    CBesitzListe& operator=(const CBesitzListe&) = delete;

    // Deletes every element, from the tail, and empties the list.
    void DeleteAll() {
        while (!this->IsEmpty()) {
            delete this->RemoveTail();
        }
    }
    // Takes the element at pos out of the list and deletes it.
    void DeleteAt(POSITION pos) {
        T* element = this->GetAt(pos);
        this->RemoveAt(pos);
        delete element;
    }
};
