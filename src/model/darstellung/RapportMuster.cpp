#include "model/darstellung/RapportMuster.h"

#include <algorithm>
#include <cstdint>

#include "platform/core/PtrList.h"

namespace {

// Groups beyond this many open ones are ignored.
constexpr int kMaxGruppen = 19;
// Digits of a count beyond these are ignored.
constexpr int kMaxZiffern = 15;

bool IsZiffer(char c) {
    return c >= '0' && c <= '9';
}

// The reader of one sequence: write position, pending count and the stack of
// run starts whose bottom entry is 0.
class Expansion {
public:
    explicit Expansion(std::span<char> buffer) : m_buf(buffer) {}

    void Lesen(const char* text) {
        for (const char* c = text; *c != '\0' && m_weiter; ++c) {
            Zeichen(*c);
        }
    }

private:
    void Zeichen(char c) {
        if (IsZiffer(c)) {
            if (m_ziffern < kMaxZiffern) {
                m_anzahl = m_anzahl * 10 + uint64_t(c - '0');
                ++m_ziffern;
            }
            return;
        }
        switch (c) {
        case 'L':
        case 'O': Position(c); break;
        case '(': GruppeAuf(); break;
        case ')': GruppeZu(); break;
        case '+':
            if (Wiederholen()) {
                Oben() = m_p;
            }
            Loeschen();
            break;
        case '>':
            if (Wiederholen()) {
                BisZumEnde();
            }
            m_weiter = false;
            break;
        case '<':
            if (Wiederholen()) {
                Oben() = m_p;
                std::fill(m_buf.begin() + m_p, m_buf.end(), '.');
            }
            m_weiter = false;
            break;
        case '*': Loeschen(); break;
        default: break;  // ignored; the pending count stays
        }
    }

    size_t& Oben() { return m_start[m_tiefe]; }
    void Loeschen() {
        m_anzahl = 0;
        m_ziffern = 0;
    }

    void Position(char c) {
        if (m_p < m_buf.size()) {
            m_buf[m_p++] = c;
        }
        Loeschen();
        if (m_p >= m_buf.size()) {
            m_weiter = false;
        }
    }

    void GruppeAuf() {
        if (m_tiefe >= kMaxGruppen) {
            return;
        }
        Oben() = m_p;
        m_start[++m_tiefe] = m_p;
        Loeschen();
    }

    void GruppeZu() {
        if (Wiederholen() && m_tiefe > 0) {
            --m_tiefe;
        }
        Loeschen();
    }

    // Copies the current run (pending count - 1) more times behind p. False
    // when a copy did not fit: reading stops. An empty run ends the copying,
    // since copying nothing would never fill the buffer.
    bool Wiederholen() {
        const size_t laenge = m_p - Oben();
        for (uint64_t i = 1; i < m_anzahl && laenge > 0; ++i) {
            if (m_buf.size() - m_p < laenge) {
                m_weiter = false;
                return false;
            }
            std::copy_n(m_buf.begin() + Oben(), laenge, m_buf.begin() + m_p);
            m_p += laenge;
        }
        return true;
    }

    // The run copied again and again up to the end, the last copy cut off.
    void BisZumEnde() {
        const size_t start = Oben();
        if (m_p == start) {
            return;
        }
        for (size_t q = m_p; q < m_buf.size(); ++q) {
            m_buf[q] = m_buf[start + (q - m_p) % (m_p - start)];
        }
        m_p = m_buf.size();
    }

    std::span<char> m_buf;
    size_t m_p = 0;
    uint64_t m_anzahl = 0;
    int m_ziffern = 0;
    size_t m_start[kMaxGruppen + 1] = {};
    int m_tiefe = 0;
    bool m_weiter = true;
};

}  // namespace

void ExpandRapportMuster(const char* text, std::span<char> buffer) {
    std::fill(buffer.begin(), buffer.end(), 'O');
    if (text == nullptr || buffer.empty()) {
        return;
    }
    if (*text == '>') {
        while (*text == '>') {
            ++text;
        }
    } else {
        while (IsZiffer(*text)) {
            ++text;
        }
    }
    Expansion(buffer).Lesen(text);
}

void ExpandRapportMuster(const RapportMuster* muster, std::span<char> buffer) {
    ExpandRapportMuster(muster != nullptr ? static_cast<const char*>(muster->folge) : nullptr,
                        buffer);
}

const RapportMuster* FindRapportMuster(const CPtrList* liste, WORD nummer) {
    if (liste == nullptr) {
        return nullptr;
    }
    POSITION pos = liste->GetHeadPosition();
    while (pos != nullptr) {
        const auto* muster = static_cast<const RapportMuster*>(liste->GetNext(pos));
        if (muster != nullptr && muster->nummer == nummer) {
            return muster;
        }
    }
    return nullptr;
}
