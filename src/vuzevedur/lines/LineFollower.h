#pragma once
// Following a line pixel by pixel: the colour lines of the thin-line search
// and the region lines of the post-processing share this walk and differ only
// in their policy (which pixel continues a line, how pixels are marked).
//
// A Politik provides:
//   bool Aehnlich(CPixelPos p, CPixelPos q)   q continues from p: inside, free and similar
//   bool Nah(CPixelPos p, CPixelPos q)        q lies inside and within T of p (for the thin-step
//   rule) bool NahStart(CPixelPos p, CPixelPos q)   q inside, within T of p and of the line's
//   start, taken or free bool Frei(CPixelPos q)                    q inside and not taken void
//   Markiere(CPixelPos q) / void GibFrei(CPixelPos q) bool Doppelschritt(CPixelPos p, CPixelPos
//   direction, CPixelPos& next)
//                                              a double-width step where no thin one is found
//
// Branches are followed with an explicit stack, so the depth of a picture's
// branching never reaches the call stack.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <utility>
#include <vector>

#include "vuzevedur/records/Directions.h"
#include "vuzevedur/records/RegionMap.h"

using CKette = std::vector<CPixelPos>;

// Gap jumps that are tried where a line ends: the first nine entries of the table.
constexpr int kGenutzteLueckenSpruenge = 9;

// Branches followed for one line at most. Released branches free their
// pixels for the branches after them, so in a dithered area (a branch at
// every pixel) the walks would multiply without end; past this many, a branch
// point goes on with its first accepted candidate (straight on) and no gap is
// jumped.
constexpr size_t kMaxZweige = 1024;
// The same for the short lines followed with a point limit (crossing arms,
// neighbouring lines), which are asked millions of times in a noisy picture.
constexpr size_t kMaxZweigeBegrenzt = 8;

// The thin-step rule: a step that widens into an area is refused.
template <class Politik>
bool IstDuennerSchritt(Politik& politik, CPixelPos p, CPixelPos q) {
    const CPixelPos step = q - p;
    if (step.y == 0) {
        return !((politik.Nah(p, {p.x, p.y - 1}) && politik.Nah(p, {q.x, q.y - 1})) ||
                 (politik.Nah(p, {p.x, p.y + 1}) && politik.Nah(p, {q.x, q.y + 1})));
    }
    if (step.x == 0) {
        return !((politik.Nah(p, {p.x - 1, p.y}) && politik.Nah(p, {q.x - 1, q.y})) ||
                 (politik.Nah(p, {p.x + 1, p.y}) && politik.Nah(p, {q.x + 1, q.y})));
    }
    return !(politik.Nah(p, {q.x, p.y}) || politik.Nah(p, {p.x, q.y}));
}

// The eight neighbours of a pixel as bits of a 3 x 3 square: bit
// (dy + 1) * 3 + (dx + 1) for the neighbour at (dx, dy); bit 4 is the pixel.
constexpr int NachbarBit(CPixelPos offset) {
    return (offset.y + 1) * 3 + (offset.x + 1);
}

namespace line_follower_detail {

// A policy over a 3 x 3 square whose near neighbours are the set bits.
struct CMaskenPolitik {
    unsigned m_Nah;
    bool Nah(CPixelPos p, CPixelPos q) const {
        const CPixelPos o = q - p;
        return std::abs(o.x) <= 1 && std::abs(o.y) <= 1 && ((m_Nah >> NachbarBit(o)) & 1u) != 0;
    }
};

// Index 0 to 7 of a step direction by its signs; -1 for (0, 0).
constexpr int RichtungsIndex(CPixelPos direction) {
    const int sx = direction.x < 0 ? 0 : (direction.x > 0 ? 2 : 1);
    const int sy = direction.y < 0 ? 0 : (direction.y > 0 ? 2 : 1);
    const int i = sy * 3 + sx;
    return i == 4 ? -1 : (i > 4 ? i - 1 : i);
}

// For every direction and every set of near neighbours, the candidates
// (bit k for candidate k) that are near and pass the thin-step rule. The
// rule reads nothing but the 3 x 3 square around the pixel, so the set says
// everything but whether a candidate is free and near the line's start.
struct CDuenneSchritte {
    uint8_t m_Bits[8][512];
    CDuenneSchritte() {
        const CPixelPos directions[8] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0},
                                         {1, 0},   {-1, 1}, {0, 1},  {1, 1}};
        for (const CPixelPos& direction : directions) {
            for (unsigned mask = 0; mask < 512; ++mask) {
                CMaskenPolitik politik{mask};
                uint8_t bits = 0;
                for (int k = 0; k < kKandidaten; ++k) {
                    const CPixelPos q = Kandidat(direction, k);
                    if (politik.Nah({0, 0}, q) && IstDuennerSchritt(politik, {0, 0}, q)) {
                        bits = uint8_t(bits | (1u << k));
                    }
                }
                m_Bits[RichtungsIndex(direction)][mask] = bits;
            }
        }
    }
};

inline const CDuenneSchritte& DuenneSchritte() {
    static const CDuenneSchritte table;
    return table;
}

}  // namespace line_follower_detail

// The near neighbours of p as bits (NachbarBit), asked one by one.
template <class Politik>
unsigned NahMaskeEinzeln(const Politik& politik, CPixelPos p) {
    unsigned mask = 0;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if ((dx != 0 || dy != 0) && politik.Nah(p, {p.x + dx, p.y + dy})) {
                mask |= 1u << NachbarBit({dx, dy});
            }
        }
    }
    return mask;
}

namespace line_follower_detail {

// The near neighbours of p as bits, asked one by one unless the policy
// answers for the whole square itself.
template <class Politik>
unsigned NahMaske(Politik& politik, CPixelPos p) {
    if constexpr (requires { politik.NahMaske(p); }) {
        return politik.NahMaske(p);
    } else {
        return NahMaskeEinzeln(politik, p);
    }
}

}  // namespace line_follower_detail

// The near neighbours of p as bits (NachbarBit), as AkzeptierteKandidaten
// reads them.
template <class Politik>
unsigned NahMaske(Politik& politik, CPixelPos p) {
    return line_follower_detail::NahMaske(politik, p);
}

// AkzeptierteKandidaten for a caller that holds p's near neighbours already
// (NahMaske of the same policy, with nothing changed since).
template <class Politik>
int AkzeptierteKandidatenMitMaske(Politik& politik, CPixelPos p, CPixelPos direction,
                                  unsigned nearMask, CPixelPos* out) {
    namespace detail = line_follower_detail;
    const int index = detail::RichtungsIndex(direction);
    int count = 0;
    if (index < 0) {
        for (int k = 0; k < kKandidaten; ++k) {
            const CPixelPos q = p + Kandidat(direction, k);
            if (politik.Aehnlich(p, q) && IstDuennerSchritt(politik, p, q)) {
                out[count++] = q;
            }
        }
        return count;
    }
    // Similar implies near, so only the candidates the table passes are asked.
    unsigned bits = detail::DuenneSchritte().m_Bits[index][nearMask & 0x1FFu];
    for (int k = 0; bits != 0; ++k, bits >>= 1) {
        if ((bits & 1u) != 0) {
            const CPixelPos q = p + Kandidat(direction, k);
            if (politik.Aehnlich(p, q)) {
                out[count++] = q;
            }
        }
    }
    return count;
}

// The accepted candidates of the five for `direction` from p, in table order:
// similar ones (free, near p and the line's start) that pass the thin-step
// rule. The near neighbours are asked once each and the rule is looked up.
template <class Politik>
int AkzeptierteKandidaten(Politik& politik, CPixelPos p, CPixelPos direction, CPixelPos* out) {
    const unsigned mask =
        line_follower_detail::RichtungsIndex(direction) < 0 ? 0u : NahMaske(politik, p);
    return AkzeptierteKandidatenMitMaske(politik, p, direction, mask, out);
}

// Whether some candidate near p and the line's start is refused as widening.
template <class Politik>
bool LaeuftInFlaeche(Politik& politik, CPixelPos p, CPixelPos direction) {
    for (int k = 0; k < kKandidaten; ++k) {
        const CPixelPos q = p + Kandidat(direction, k);
        if (politik.NahStart(p, q) && !IstDuennerSchritt(politik, p, q)) {
            return true;
        }
    }
    return false;
}

// Gap jump j from p: the target is similar and both flanking entries of the
// table lie outside or away from p.
template <class Politik>
bool IstLueckenSprung(Politik& politik, CPixelPos p, CPixelPos direction, int j) {
    const CPixelPos target = p + Lueckensprung(direction, j);
    if (!politik.Aehnlich(p, target)) {
        return false;
    }
    const int first = j == 0 ? 1 : (j == 1 ? 0 : j - 2);
    const int second = j == 0 ? 2 : (j == 1 ? 3 : j + 2);
    return !politik.Nah(p, p + Lueckensprung(direction, first)) &&
           !politik.Nah(p, p + Lueckensprung(direction, second));
}

template <class Politik>
class CLinienVerfolger {
public:
    // A line of at most `limit` points, branches included.
    explicit CLinienVerfolger(Politik& politik, size_t limit = std::numeric_limits<size_t>::max())
        : m_Politik(politik),
          m_Limit(limit),
          m_MaxZweige(limit == std::numeric_limits<size_t>::max() ? kMaxZweige
                                                                  : kMaxZweigeBegrenzt) {}

    // The line through `start`, first followed in `direction`; empty when the
    // start pixel is taken. Its pixels stay marked until released.
    CKette Verfolge(CPixelPos start, CPixelPos direction) {
        m_Zweige = 0;
        std::vector<Frame> stack;
        stack.push_back(Begin(start, direction, false, m_Limit));
        while (true) {
            Frame& frame = stack.back();
            if (frame.wait == Warte::Nichts && !frame.done) {
                Schreite(frame);
            }
            if (!frame.done && frame.next < frame.starts.size()) {
                const auto [pos, dir] = frame.starts[frame.next++];
                ++m_Zweige;
                // A branch may add no more points than its line has room for.
                const size_t room = frame.room - frame.chain.size();
                stack.push_back(Begin(pos, dir, true, room));
                continue;
            }
            if (!frame.done) {
                Entscheide(frame);
            }
            CKette result = std::move(stack.back().chain);
            stack.pop_back();
            if (stack.empty()) {
                return result;
            }
            stack.back().results.push_back(std::move(result));
        }
    }

    void GibFrei(const CKette& chain) {
        for (const CPixelPos& p : chain) {
            m_Politik.GibFrei(p);
        }
    }

private:
    enum class Warte { Nichts, Luecke, Zweig, ErsterZweig };

    struct Frame {
        CKette chain;
        CPixelPos direction;
        bool branch = false;
        bool done = false;
        size_t room = 0;  // points this chain may hold
        CPixelBox box;
        Warte wait = Warte::Nichts;
        std::vector<std::pair<CPixelPos, CPixelPos>> starts;
        size_t next = 0;
        std::vector<CKette> results;
    };

    Frame Begin(CPixelPos start, CPixelPos direction, bool branch, size_t room) {
        Frame frame;
        frame.direction = direction;
        frame.branch = branch;
        frame.room = room;
        if (room == 0 || !m_Politik.Frei(start)) {
            frame.done = true;
            return frame;
        }
        frame.chain.push_back(start);
        m_Politik.Markiere(start);
        frame.box.Widen(start.x, start.y);
        return frame;
    }

    // Walks on until the line ends or has to follow branches.
    void Schreite(Frame& frame) {
        CPixelPos accepted[kKandidaten];
        while (true) {
            if (frame.chain.size() >= frame.room) {
                frame.done = true;
                return;
            }
            const CPixelPos p = frame.chain.back();
            int count = AkzeptierteKandidaten(m_Politik, p, frame.direction, accepted);
            if (count == 0 && m_Politik.Doppelschritt(p, frame.direction, accepted[0])) {
                count = 1;
            }
            if (count == 0) {
                SucheLuecke(frame, p);
                return;
            }
            if (count > 1 && m_Zweige >= m_MaxZweige) {
                count = 1;  // the first candidate goes straight on
            }
            if (count > 1) {
                frame.wait =
                    !frame.branch && frame.chain.size() == 1 ? Warte::ErsterZweig : Warte::Zweig;
                for (int i = 0; i < count; ++i) {
                    frame.starts.push_back({accepted[i], accepted[i] - p});
                }
                return;
            }
            const CPixelPos q = accepted[0];
            frame.chain.push_back(q);
            m_Politik.Markiere(q);
            frame.box.Widen(q.x, q.y);
            const auto area = size_t(frame.box.m_Right - frame.box.m_Left + 1) *
                              size_t(frame.box.m_Bottom - frame.box.m_Top + 1);
            if (frame.chain.size() > area) {
                GibFrei(frame.chain);  // a walk that folds onto itself is no line
                frame.chain.clear();
                frame.done = true;
                return;
            }
            frame.direction = q - p;
        }
    }

    void SucheLuecke(Frame& frame, CPixelPos p) {
        const size_t shortest = frame.branch ? 2 : 4;
        if (frame.chain.size() <= shortest || m_Zweige >= m_MaxZweige ||
            LaeuftInFlaeche(m_Politik, p, frame.direction)) {
            frame.done = true;
            return;
        }
        for (int j = 0; j < kGenutzteLueckenSpruenge; ++j) {
            const CPixelPos jump = Lueckensprung(frame.direction, j);
            if (IstLueckenSprung(m_Politik, p, frame.direction, j) && m_Politik.Frei(p + jump)) {
                frame.starts.push_back({p + jump, jump});
            }
        }
        if (frame.starts.empty()) {
            frame.done = true;
            return;
        }
        frame.wait = Warte::Luecke;
    }

    // Keeps the winning branches, releases the others and ends the line.
    void Entscheide(Frame& frame) {
        size_t best = frame.results.size();
        size_t second = frame.results.size();
        for (size_t i = 0; i < frame.results.size(); ++i) {
            const size_t length = frame.results[i].size();
            if (best == frame.results.size() || length > frame.results[best].size()) {
                second = best;
                best = i;
            } else if (second == frame.results.size() || length > frame.results[second].size()) {
                second = i;
            }
        }
        if (frame.wait == Warte::Luecke && best < frame.results.size() &&
            frame.results[best].size() < 3) {
            best = frame.results.size();
        }
        if (frame.wait != Warte::ErsterZweig) {
            second = frame.results.size();
        }
        for (size_t i = 0; i < frame.results.size(); ++i) {
            if (i != best && i != second) {
                GibFrei(frame.results[i]);
            }
        }
        if (best < frame.results.size()) {
            const CKette& kept = frame.results[best];
            frame.chain.insert(frame.chain.end(), kept.begin(), kept.end());
        }
        if (second < frame.results.size()) {
            const CKette& front = frame.results[second];
            frame.chain.insert(frame.chain.begin(), front.rbegin(), front.rend());
        }
        frame.done = true;
    }

    Politik& m_Politik;
    size_t m_Limit;
    size_t m_MaxZweige;
    size_t m_Zweige = 0;  // branches followed for the current line
};
