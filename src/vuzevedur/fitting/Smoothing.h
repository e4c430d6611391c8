#pragma once
// Smoothing the pixel staircase of a chain between its corners with the
// second-order Whittaker smoother (the Hodrick-Prescott filter).

#include <vector>

#include "vuzevedur/fitting/FitChain.h"

// Solves (I + lambda D'D) z = v in place, D the second-difference matrix. Runs
// of 3 values or fewer, and lambda 0, keep their values. A negative or not
// finite lambda is taken as 0: the system would lose its positive
// definiteness and the solve could divide by 0.
class CWhittakerGlaetter {
public:
    void Glaette(std::vector<double>& values, double lambda);
    // The same for two value lists of one length (a run's x and y), which
    // share the matrix: it is factored once.
    void GlaetteBeide(std::vector<double>& xs, std::vector<double>& ys, double lambda);

private:
    static bool Glaettbar(size_t n, double lambda);
    // Factors I + lambda D'D for n values into the bands.
    void Zerlege(size_t n, double lambda);
    // Solves with the factored bands, in place.
    void Loese(std::vector<double>& values) const;

    // The three bands of the factor L D L' of the pentadiagonal matrix.
    std::vector<double> m_D;
    std::vector<double> m_L1;
    std::vector<double> m_L2;
};

// Smooths x and y of every run of the chain separately: from the first point
// to the first corner, from there to the next corner, ..., the last run ending
// at the last point. A corner is smoothed as the end of one run and again as
// the start of the next; the later result stays.
void GlaetteKette(CFitKette& chain, double lambda, CWhittakerGlaetter& smoother);
