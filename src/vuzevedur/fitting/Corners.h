#pragma once
// Finding the corners of a traced outline: candidates where the positions
// around a pixel lean to one side, merged when they share a pixel, then
// checked against the angle the outline makes there; a corner cut off by the
// staircase is replaced by the point where its two sides meet.

#include <vector>

#include "vuzevedur/fitting/FitChain.h"
#include "vuzevedur/records/Directions.h"

class CEckenSuche {
public:
    explicit CEckenSuche(CFitKette& chain) : m_Chain(chain) {}

    // Flags the corners (with their strengths); true when a candidate was
    // found, which sets the edge's corner flag.
    bool Suche();

    // ---- Steps, public for the tests ----
    // The centre of the region pixel on whose side point i lies.
    CPixelPos Gitter(size_t i) const;
    // The point giving the next (previous) distinct grid position after i.
    size_t NaechsteVerschieden(size_t i) const;
    size_t VorherigeVerschieden(size_t i) const;
    bool Kandidaten();
    void GleichesPixel();
    void Pruefe();

private:
    size_t Nach(size_t i, size_t k = 1) const { return (i + k) % m_Chain.size(); }
    size_t Vor(size_t i, size_t k = 1) const {
        return (i + m_Chain.size() - k % m_Chain.size()) % m_Chain.size();
    }
    // Gitter(i), from the values Kandidaten keeps while no point moves.
    CPixelPos Raster(size_t i) const { return m_RasterGilt ? m_RasterWerte[i] : Gitter(i); }
    // Moves point `moved` onto the pixel corner shared by the sides of a and b.
    void AufPixelEcke(size_t a, size_t b, size_t moved);

    struct CVektor {
        double x = 0;
        double y = 0;
    };
    CVektor Punkt(size_t i) const { return {m_Chain[i].m_X, m_Chain[i].m_Y}; }
    // Sums the vectors from up to `count` points before (after) i to i (from
    // i to them), stopping at a corner of at least i's strength, whose index
    // is returned (or npos).
    size_t SummeVor(size_t i, size_t count, CVektor& sum) const;
    size_t SummeNach(size_t i, size_t count, CVektor& sum) const;
    // Step 3 for the corner i; returns the index to go on after.
    size_t PruefeEcke(size_t i);
    // Replaces the corners `earlier` and `later` and the points between them
    // by one corner at x; returns the index of the checked corner's place.
    size_t ErsetzeDurchSchnittpunkt(size_t earlier, size_t later, size_t checked, CVektor x,
                                    float strength);

    CFitKette& m_Chain;
    std::vector<CPixelPos> m_RasterWerte;
    bool m_RasterGilt = false;
};
