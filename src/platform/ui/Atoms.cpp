/*
 * Gives out numbers for names, as registered messages or as use-counted atoms, from one
 * process-wide table. Each lookup or change runs under the table's mutex and compares names in
 * lower case. Messages and atoms have separate name maps but draw on one counter, so a message and
 * an atom never get the same number. Messages stay registered, while an atom goes with its last
 * use.
 */
#include "platform/ui/Atoms.h"

#include "platform/ui/Messages.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <mutex>
#include <string>

namespace {

std::string Folded(LPCSTR text) {
    std::string key(text);
    // The cast matters because std::tolower is undefined for the negative values that bytes above
    // 0x7F give where char is signed.
    std::transform(key.begin(), key.end(), key.begin(),
                   [](char c) { return char(std::tolower(static_cast<unsigned char>(c))); });
    return key;
}

struct AtomEntry {
    std::string name;
    int uses = 0;
};

struct Names {
    std::mutex mutex;
    std::map<std::string, UINT> messages;
    std::map<std::string, ATOM> atomByName;
    std::map<ATOM, AtomEntry> atoms;
    // Registered messages and atoms share the range, as they do on the system.
    UINT next = kFirstRegisteredMessage;
};

Names& TheNames() {
    static Names names;
    return names;
}

// The counter is a UINT, wider than ATOM, so after 0xFFFF it reaches 0x10000 and the range checks
// refuse it instead of wrapping round.
constexpr UINT kLastAtom = 0xFFFF;

}  // namespace

UINT RegisterWindowMessage(LPCSTR lpString) {
    if (lpString == nullptr || *lpString == '\0') {
        return 0;
    }
    Names& n = TheNames();
    std::lock_guard lock(n.mutex);
    const std::string key = Folded(lpString);
    auto it = n.messages.find(key);
    if (it != n.messages.end()) {
        return it->second;
    }
    if (n.next > kLastAtom) {
        return 0;
    }
    const UINT id = n.next++;
    n.messages.emplace(key, id);
    return id;
}

ATOM GlobalAddAtom(LPCSTR lpString) {
    if (lpString == nullptr || *lpString == '\0') {
        return 0;
    }
    Names& n = TheNames();
    std::lock_guard lock(n.mutex);
    const std::string key = Folded(lpString);
    auto it = n.atomByName.find(key);
    if (it != n.atomByName.end()) {
        ++n.atoms[it->second].uses;
        return it->second;
    }
    if (n.next > kLastAtom) {
        return 0;
    }
    // Numbers are not reused: a name added again after its last use was deleted gets a new one.
    const ATOM atom = ATOM(n.next++);
    n.atomByName.emplace(key, atom);
    n.atoms.emplace(atom, AtomEntry{lpString, 1});
    return atom;
}

ATOM GlobalFindAtom(LPCSTR lpString) {
    if (lpString == nullptr) {
        return 0;
    }
    Names& n = TheNames();
    std::lock_guard lock(n.mutex);
    auto it = n.atomByName.find(Folded(lpString));
    return it != n.atomByName.end() ? it->second : 0;
}

ATOM GlobalDeleteAtom(ATOM nAtom) {
    Names& n = TheNames();
    std::lock_guard lock(n.mutex);
    auto it = n.atoms.find(nAtom);
    if (it == n.atoms.end()) {
        return nAtom;
    }
    if (--it->second.uses == 0) {
        // The entry keeps the first caller's spelling, so it is folded again to find the key,
        // before the entry holding it is erased.
        n.atomByName.erase(Folded(it->second.name.c_str()));
        n.atoms.erase(it);
    }
    return 0;
}

UINT GlobalGetAtomName(ATOM nAtom, LPSTR lpBuffer, int nSize) {
    Names& n = TheNames();
    std::lock_guard lock(n.mutex);
    auto it = n.atoms.find(nAtom);
    if (it == n.atoms.end() || lpBuffer == nullptr || nSize <= 0) {
        return 0;
    }
    // One byte is kept for the terminator: a 6-byte name with nSize 4 copies 3 bytes and returns
    // 3.
    const size_t copied = std::min(it->second.name.size(), size_t(nSize) - 1);
    std::memcpy(lpBuffer, it->second.name.data(), copied);
    lpBuffer[copied] = '\0';
    return UINT(copied);
}
