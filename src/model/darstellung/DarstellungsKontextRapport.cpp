// Head repeats of the drawing context: which heads the machine state's head
// selection or repeat pattern switches on.

#include <climits>
#include <cstdint>
#include <cstring>

#include "common/KopfSelektion.h"
#include "model/DarstellungsKontext.h"
#include "model/ProgrammHilfen.h"

namespace {

// Pattern numbers from here on name a record; smaller ones are built in.
constexpr int kMusterRecordAb = 1000;

// k brought into 1 ... d (d > 0), negative k raised by whole periods.
int InPeriode(int k, int d) {
    // The remainder takes the sign of k, so zero and negative results are raised by one period:
    // with d = 4, k = 5 gives 1, k = 4 and k = 0 give 4, and k = -1 gives 3.
    const int r = k % d;
    return r <= 0 ? r + d : r;
}

}  // namespace

// A negative count means repeats on both sides, with its absolute value as the number. The two
// lists are kept as pointers, so they must outlive their use here; a count of 0 drops them.
void CDarstellungsKontext::SetRapport(int count, int distance, COLORREF colour,
                                      const CPtrList* patterns, const CKopfSelektionArray* heads) {
    m_bRapportBeidseitig = count < 0 ? 1 : 0;
    // INT_MIN has no positive counterpart in an int, so negating it would overflow; it becomes
    // INT_MAX.
    m_nRapportAnzahl = count == INT_MIN ? INT_MAX : (count < 0 ? -count : count);
    m_nRapportOffset = 0;
    if (m_nRapportAnzahl == 0) {
        m_nRapportAbstand = 0;
        m_crRapportFarbe = kKeineFarbe;
        m_pRapportMuster = nullptr;
        m_pKopfSelektionen = nullptr;
        return;
    }
    m_nRapportAbstand = distance;
    m_crRapportFarbe = colour;
    m_pRapportMuster = patterns;
    m_pKopfSelektionen = heads;
}

// Hands out the record through muster and returns the member buffer, which the next expansion
// overwrites. Both are null when the number has no record.
const char* CDarstellungsKontext::GetMusterPositionen(const RapportMuster*& muster) const {
    muster = FindRapportMuster(m_pRapportMuster, WORD(m_Zustand.m_Rapport));
    if (muster == nullptr) {
        return nullptr;
    }
    // The record may have been edited between passes: the text is the key.
    if (muster != m_pMusterCache ||
        std::strcmp(static_cast<const char*>(muster->folge),
                    static_cast<const char*>(m_strMusterCache)) != 0) {
        ExpandRapportMuster(muster, m_MusterPositionen);
        m_pMusterCache = muster;
        m_strMusterCache = muster->folge;
    }
    return m_MusterPositionen.data();
}

int CDarstellungsKontext::GetErsterKopf() const {
    // A head selection takes precedence over a repeat pattern, here as in IsKopfAktiv; the two
    // must keep the same order.
    if (m_pKopfSelektionen != nullptr) {
        const WORD nummer = WORD(m_Zustand.m_Kopfselektion);
        if (nummer == 0) {
            return 1;
        }
        const KopfSelektion* record = m_pKopfSelektionen->Find(nummer);
        return record != nullptr ? FirstActiveHead(*record) : 1;
    }
    if (m_pRapportMuster != nullptr) {
        const WORD nummer = WORD(m_Zustand.m_Rapport);
        if (nummer < kMusterRecordAb) {
            return NadelcodeToNadel(nummer);
        }
        const RapportMuster* muster = nullptr;
        const char* positionen = GetMusterPositionen(muster);
        if (positionen == nullptr) {
            return 1;
        }
        // The search is bounded by the buffer's length and needs no terminator. An 'L' at index 2
        // means head 3; 0 says that the pattern switches on no head.
        const void* l = std::memchr(positionen, 'L', kRapportPositionen);
        return l != nullptr ? int(static_cast<const char*>(l) - positionen) + 1 : 0;
    }
    return 1;
}

BOOL CDarstellungsKontext::IsKopfAktiv(int k) const {
    if (m_pKopfSelektionen != nullptr) {
        const WORD nummer = WORD(m_Zustand.m_Kopfselektion);
        // Number 0 stands for no selection and leaves all heads on, whereas a number without a
        // record switches them off.
        if (nummer == 0) {
            return TRUE;
        }
        const KopfSelektion* record = m_pKopfSelektionen->Find(nummer);
        return record != nullptr && record->IsKopf(k) ? TRUE : FALSE;
    }
    if (m_pRapportMuster != nullptr) {
        const WORD nummer = WORD(m_Zustand.m_Rapport);
        if (nummer < kMusterRecordAb) {
            // With period 3 and needle 2, heads 2, 5 and 8 are on, and likewise -1 on the other
            // side.
            return InPeriode(k, NadelcodePeriode(nummer)) == NadelcodeToNadel(nummer) ? TRUE : FALSE;
        }
        const RapportMuster* muster = nullptr;
        const char* positionen = GetMusterPositionen(muster);
        // The null test has to come first, as muster is null then too. A length of 0 would make
        // InPeriode divide by zero.
        if (positionen == nullptr || muster->anzahl == 0) {
            return TRUE;
        }
        const int position = InPeriode(k, muster->anzahl);
        // The record's length may exceed the buffer, so the position is checked before it is used
        // as an index. With length 4, head 6 looks at position 2, index 1.
        return position <= kRapportPositionen && positionen[position - 1] == 'L' ? TRUE : FALSE;
    }
    return TRUE;
}
