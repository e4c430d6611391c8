/*
 * Runs the two line policies through the shared walk and answers small area questions with
 * breadth-first fills. The functions that return a line build a policy and a follower for one
 * call, then clear the line's marks again, so the mark map serves as scratch space. The fills grow
 * a list of reached pixels that is queue and result at once, and reset what they wrote. Calls that
 * share such a map must not overlap.
 */
#include "vuzevedur/lines/LinePolicies.h"

#include <algorithm>
#include <vector>

namespace {

// Below, right, above, left, then the diagonals: the order of the area counts.
constexpr CPixelPos kAchtNachbarn[] = {{0, 1}, {1, 0},  {0, -1}, {-1, 0},
                                       {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};

// Square directions to an axis step.
void Quer(CPixelPos step, CPixelPos& a, CPixelPos& b) {
    // A step of (1, 0) gives (0, 1) and (0, -1).
    a = {-step.y, step.x};
    b = {step.y, -step.x};
}

}  // namespace

// Asked by the walk only where no thin candidate was accepted. next is written only when the
// answer is true.
bool CFarbLinie::Doppelschritt(CPixelPos p, CPixelPos direction, CPixelPos& next) const {
    if (!m_Doppelt) {
        return false;
    }
    CPixelPos steps[3];
    const int count = DoppelSchritte(direction, steps);
    for (int i = 0; i < count; ++i) {
        const CPixelPos q = p + steps[i];
        if (!Aehnlich(p, q)) {
            continue;
        }
        CPixelPos a, b;
        Quer(steps[i], a, b);
        for (const CPixelPos& side : {a, b}) {
            // The width of two may show at p or at q. For a step right from (5, 5) and the side
            // below, p qualifies when (5, 6) is near but (5, 7) and (5, 4) are not. At q the side
            // pixel must also be free.
            if (HatBreite(p, side) || (Frei(q + side) && HatBreite(q, side))) {
                next = q;
                return true;
            }
        }
    }
    return false;
}

// For a diagonal direction steps[2] is not written, so callers must go by the count. (1, -1) gives
// (1, 0) and (0, -1); (0, 1) gives itself, (1, 0) and (-1, 0). Straight on comes first and so wins
// in Doppelschritt.
int DoppelSchritte(CPixelPos direction, CPixelPos (&steps)[3]) {
    if (IsDiagonal(direction)) {
        steps[0] = {direction.x, 0};
        steps[1] = {0, direction.y};
        return 2;
    }
    steps[0] = direction;
    steps[1] = {direction.y, direction.x};
    steps[2] = {-direction.y, -direction.x};
    return 3;
}

CKette FolgeRegionsLinie(const CRegionMap& regions, CRegionMap& marks, int32_t region,
                         CPixelPos start, CPixelPos direction, size_t limit) {
    CRegionsLinie politik(regions, marks, region);
    CLinienVerfolger<CRegionsLinie> verfolger(politik, limit);
    CKette line = verfolger.Verfolge(start, direction);
    // Losing branches were released during the walk, so only the pixels of the returned line still
    // carry marks.
    verfolger.GibFrei(line);
    return line;
}

bool RegionsLinieGehtWeiter(const CRegionMap& regions, CRegionMap& marks, CPixelPos start,
                            CPixelPos direction) {
    if (!regions.Inside(start.x, start.y)) {
        return false;
    }
    // Every candidate and its thin-step tests lie in the 3 x 3 square around
    // start: where that square is one region, every step widens into it.
    const int32_t region = regions.At(start.x, start.y);
    // The marks are only read here: a marked neighbour does not count as a continuation, and there
    // is nothing to release.
    CRegionsLinie politik(regions, marks, region);
    if (start.x >= 1 && start.y >= 1 && start.x + 1 < regions.Width() &&
        start.y + 1 < regions.Height()) {
        constexpr unsigned kAlleNachbarn = 0x1FFu & ~(1u << 4);
        if (politik.NahMaske(start) == kAlleNachbarn) {
            return false;
        }
    }
    CPixelPos accepted[kKandidaten];
    return AkzeptierteKandidaten(politik, start, direction, accepted) > 0;
}

CKette FolgeFarbLinie(const DI_IMAGE_VUQ_RGBA& picture, CRegionMap& marks, int tolerance,
                      CPixelPos start, CPixelPos direction, size_t limit) {
    // Bounds are tested on marks alone, here and in the policy, so marks must not reach beyond the
    // picture.
    if (!marks.Inside(start.x, start.y)) {
        return {};
    }
    CFarbLinie politik(picture, marks, tolerance, PixelAt(picture, start.x, start.y), 1);
    politik.ErlaubeDoppelschritte(true);
    CLinienVerfolger<CFarbLinie> verfolger(politik, limit);
    CKette line = verfolger.Verfolge(start, direction);
    verfolger.GibFrei(line);
    return line;
}

// The start counts as 1 even if it is marked in blocked or visited; only its neighbours are tested
// against them.
CFlaechenZaehlung ZaehleFlaeche(const DI_IMAGE_VUQ_RGBA& picture, const CRegionMap* blocked,
                                CRegionMap& visited, int tolerance, CPixelPos start, int limit,
                                CPixelPos excluded) {
    CFlaechenZaehlung result;
    if (!visited.Inside(start.x, start.y) || start == excluded || limit <= 0) {
        return result;
    }
    // The counts asked for are a handful of pixels: the pixels reached are
    // looked up among themselves rather than marked in the scratch map, whose
    // pages would otherwise be made wherever a count starts. Marks the map
    // holds already are still respected.
    constexpr int kKleineZaehlung = 64;
    const bool small = limit <= kKleineZaehlung;
    const PIXEL seed = PixelAt(picture, start.x, start.y);
    // Doubled in 64 bits, so a large tolerance cannot overflow.
    const int64_t seedBound = 2 * int64_t(tolerance);
    std::vector<CPixelPos> reached{start};
    if (small) {
        reached.reserve(size_t(limit));
    } else {
        visited.At(start.x, start.y) = 1;
    }
    auto taken = [&](CPixelPos q) {
        if (visited.At(q.x, q.y) != 0) {
            return true;
        }
        return small && std::find(reached.begin(), reached.end(), q) != reached.end();
    };
    CFarbSumme sum;
    sum.Add(seed);
    for (size_t read = 0; read < reached.size() && int(reached.size()) < limit; ++read) {
        // Copied, because push_back below may move the list.
        const CPixelPos p = reached[read];
        const PIXEL& from = PixelAt(picture, p.x, p.y);
        for (const CPixelPos& step : kAchtNachbarn) {
            const CPixelPos q = p + step;
            // The bounds test must precede the map reads; taken comes last because it may search
            // the list.
            if (!visited.Inside(q.x, q.y) || q == excluded ||
                (blocked != nullptr && blocked->At(q.x, q.y) != 0) || taken(q)) {
                continue;
            }
            const PIXEL& colour = PixelAt(picture, q.x, q.y);
            // The second test stops a gradual drift: with tolerance 10, pixels at distances 8, 16
            // and 24 from the seed, each 8 from the one before, pass up to 16 and fail at 24,
            // above the bound of 20.
            if (FarbAbstand(from, colour) <= tolerance && FarbAbstand(seed, colour) <= seedBound) {
                if (!small) {
                    visited.At(q.x, q.y) = 1;
                }
                reached.push_back(q);
                sum.Add(colour);
                // Keeps the count from passing limit in the middle of a neighbourhood.
                if (int(reached.size()) >= limit) {
                    break;
                }
            }
        }
    }
    if (!small) {
        for (const CPixelPos& p : reached) {
            visited.At(p.x, p.y) = 0;
        }
    }
    result.count = int(reached.size());
    result.mean = sum.Mean();
    return result;
}

// A limit of 1 or less is met by the start alone, provided it lies inside and is not excluded.
bool RegionErreicht(const CRegionMap& regions, CRegionMap& visited, CPixelPos start,
                    CPixelPos excluded, int limit) {
    if (!regions.Inside(start.x, start.y) || start == excluded) {
        return false;
    }
    const int32_t region = regions.At(start.x, start.y);
    std::vector<CPixelPos> reached{start};
    visited.At(start.x, start.y) = 1;
    for (size_t read = 0; read < reached.size() && int(reached.size()) < limit; ++read) {
        for (const CPixelPos& step : kAchtNachbarn) {
            const CPixelPos q = reached[read] + step;
            // The region is compared first, so visited is read only at pixels that match.
            if (regions.Get(q.x, q.y, -1) != region || visited.At(q.x, q.y) != 0 || q == excluded) {
                continue;
            }
            visited.At(q.x, q.y) = 1;
            reached.push_back(q);
        }
    }
    for (const CPixelPos& p : reached) {
        visited.At(p.x, p.y) = 0;
    }
    // The last neighbourhood is finished even past the limit, by up to 7 pixels, hence the
    // comparison with >=.
    return int(reached.size()) >= limit;
}
