#include "document/AnsichtZugang.h"

namespace {

// Constant-initialised, so a view layer installing from a static
// initializer finds it ready whatever the order of initialisation.
constinit AnsichtZugang s_zugang{};

}  // namespace

const AnsichtZugang& GetAnsichtZugang() {
    return s_zugang;
}

void SetAnsichtZugang(const AnsichtZugang& zugang) {
    s_zugang = zugang;
}
