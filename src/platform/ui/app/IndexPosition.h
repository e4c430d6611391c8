#pragma once
// The POSITION of an element of a vector for the GetFirst/GetNext walks of
// the application layer: index + 1, so that nullptr ends the walk.

#include "platform/core/Position.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ui {

inline POSITION IndexToPosition(size_t index) {
    return reinterpret_cast<POSITION>(uintptr_t(index + 1));
}

// The element at rPosition of `items`, advancing rPosition (nullptr after
// the last); nullptr for a position that is not in the vector.
template <class T>
T* NextAtPosition(const std::vector<T*>& items, POSITION& rPosition) {
    const size_t index = size_t(reinterpret_cast<uintptr_t>(rPosition)) - 1;
    if (rPosition == nullptr || index >= items.size()) {
        rPosition = nullptr;
        return nullptr;
    }
    rPosition = index + 1 < items.size() ? IndexToPosition(index + 1) : nullptr;
    return items[index];
}

template <class T>
POSITION FirstPosition(const std::vector<T*>& items) {
    return items.empty() ? nullptr : IndexToPosition(0);
}

}  // namespace ui
