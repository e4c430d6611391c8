#pragma once
// Objects for the data block's tests: raw stitches from point lists and
// machine functions at a position.

#include <ostream>
#include <vector>

#include "geometry/SFloatVectArray.h"
#include "model/StichObject.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/funktionen/SonderObject.h"

namespace datenbaustein_test {

struct Stich {
    float x;
    float y;
    WORD flags = 0;
};

// Raw stitches (kind 9) starting at start, with the stitches relative to it.
inline CStichObject* Rohstiche(CFloatVect start, const std::vector<Stich>& stiche,
                               int32_t kind = kObjektStich) {
    auto* object = new CStichObject(kind);
    object->SetStartpunkt(start);
    for (const Stich& s : stiche) {
        object->GetStiche().Add(CSFloatVect(s.x, s.y, s.flags));
    }
    object->UpdateExtent(0);
    return object;
}

inline CSonderObject* Funktion(BYTE code, CFloatVect position, BYTE parameter = 0, BYTE wert = 0) {
    auto* object = new CSonderObject();
    object->SetFunktion(code, parameter, wert);
    object->SetStartpunkt(position);
    return object;
}

// The points and flag words of a stitch list, for comparisons.
struct Punkt {
    float x;
    float y;
    WORD flags;
    bool operator==(const Punkt& o) const { return x == o.x && y == o.y && flags == o.flags; }
};

inline std::vector<Punkt> Punkte(const CSFloatVectArray& list) {
    std::vector<Punkt> out;
    for (int i = 0; i < list.GetSize(); ++i) {
        const CSFloatVect p = list.GetAt(i);
        out.push_back({float(p.x), float(p.y), p.kind});
    }
    return out;
}

inline void PrintTo(const Punkt& p, std::ostream* os) {
    *os << "(" << p.x << ", " << p.y << " / 0x" << std::hex << p.flags << std::dec << ")";
}

}  // namespace datenbaustein_test
