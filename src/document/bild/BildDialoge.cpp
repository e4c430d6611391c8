/*
 * Keeps one program-wide pointer to the installed dialogs, which nothing here deletes.
 */
#include "document/bild/BildDialoge.h"

namespace {
CBildDialoge* g_pDialoge = nullptr;
}

CBildDialoge* SetBildDialoge(CBildDialoge* dialoge) {
    CBildDialoge* previous = g_pDialoge;
    g_pDialoge = dialoge;
    return previous;
}

CBildDialoge* GetBildDialoge() {
    return g_pDialoge;
}
