#pragma once
// The contours and direction-curve lists of a complex fill as they were
// before a cut edit changed them, so that an edit refused half-way leaves the
// object as it found it.

#include <memory>
#include <vector>

#include "geometry/SFloatVectArray.h"
#include "model/outline/OutlineObject.h"

struct COutlineObject::SchnittSicherung {
    CSFloatVectArray aussen;
    std::vector<std::unique_ptr<CSFloatVectArray>> neben;
    std::vector<std::unique_ptr<CSFloatVectArray>> loecher;
    CLagenListenListe lagen;

    SchnittSicherung() = default;
    SchnittSicherung(const SchnittSicherung&) = delete;
    SchnittSicherung& operator=(const SchnittSicherung&) = delete;
    // The lists own their curves only through DeleteAll.
    ~SchnittSicherung() { lagen.DeleteAll(); }
};
