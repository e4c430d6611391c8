#include "views/basis/BausteinAblage.h"

#include "model/blocks/liste/BausteinList.h"

namespace {

struct Ablage {
    CBausteinList liste;
    ~Ablage() { liste.DeleteAll(); }
};

Ablage& DieAblage() {
    static Ablage ablage;
    return ablage;
}

}  // namespace

CBausteinList& GetBausteinAblage() {
    return DieAblage().liste;
}

void LeereBausteinAblage() {
    DieAblage().liste.DeleteAll();
}
