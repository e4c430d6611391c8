#include "vaskort/abbruch/VaskortAbbruch.h"

#include <atomic>

namespace {

// Relaxed order is enough: a flag carries no data with it, and a set flag
// only has to be seen at some later test.
std::atomic<bool> s_arbeiter{false};
std::atomic<bool> s_mittelLinie{false};
std::atomic<bool> s_mittelLinienZweig{false};

}  // namespace

void VaskortAbbruchSetzen() {
    s_arbeiter.store(true, std::memory_order_relaxed);
    s_mittelLinie.store(true, std::memory_order_relaxed);
    s_mittelLinienZweig.store(true, std::memory_order_relaxed);
}

void VaskortAbbruchLoeschen() {
    s_arbeiter.store(false, std::memory_order_relaxed);
    s_mittelLinie.store(false, std::memory_order_relaxed);
    s_mittelLinienZweig.store(false, std::memory_order_relaxed);
}

bool IstArbeiterAbgebrochen() {
    return s_arbeiter.load(std::memory_order_relaxed);
}

bool IstMittelLinieAbgebrochen() {
    return s_mittelLinie.load(std::memory_order_relaxed);
}

bool IstMittelLinienZweigAbgebrochen() {
    return s_mittelLinienZweig.load(std::memory_order_relaxed);
}
