#include "kalvo/verimo/VerimoProfil.h"

#include <algorithm>
#include <cmath>

namespace {

// The angles at which the highlight shades drop out one by one and the far
// end turns dark again.
const double kA = std::sin(60.0 * 3.14159265359 / 180.0);
const double kB = std::sin(50.0 * 3.14159265359 / 180.0);
const double kC = std::sin(44.5 * 3.14159265359 / 180.0);
const double kD = std::sin(44.0 * 3.14159265359 / 180.0);
const double kE = std::sin(38.0 * 3.14159265359 / 180.0);
const double kF = std::sin(28.0 * 3.14159265359 / 180.0);
// No shade boundary of the far half moves into the near half.
constexpr double kMitte = 0.5;

double Mindestens(double v) {
    return std::max(v, kMitte);
}

// Shades that fade out toward their angle lose width with the fourth root.
void Daempfen(double x, VerimoGewichte& w) {
    if (x < kD) {
        w[5] *= std::pow(1.0 - x / kD, 0.25);
    }
    if (x < kE) {
        w[6] *= std::pow(1.0 - x / kE, 0.25);
    }
    if (x < kF) {
        w[7] *= std::pow(1.0 - x / kF, 0.25);
    }
    if (x > kD) {
        w[8] *= (x - kD) / (1.0 - kD);
    }
    if (x > kC) {
        w[9] *= (x - kC) / (1.0 - kC);
    }
    if (x > kB) {
        w[10] *= (x - kB) / (1.0 - kB);
    }
}

// Across the light: the far end darkens (P8..P10), no highlight.
void DunklesEnde(double x, const VerimoGewichte& w, VerimoProfil& p) {
    if (x > kA) {
        const double w11 = w[11] * (x - kA) / (1.0 - kA);
        p[10] = 1.0 - w11;
        p[9] = p[10] - w[10];
        p[8] = p[9] - w[9];
        p[10] = Mindestens(p[10]);
    } else if (x > kB) {
        p[10] = 1.0;
        p[9] = 1.0 - w[10];
        p[8] = p[9] - w[9];
    } else {
        p[10] = p[9] = 1.0;
        p[8] = 1.0 - w[9];
    }
    p[9] = Mindestens(p[9]);
    p[8] = Mindestens(p[8]);
    p[4] = p[5] = p[6] = p[7] = p[8];
}

// Along the light: the highlight shades 2, 1, 0 at the far end.
void Glanz(double x, const VerimoGewichte& w, VerimoProfil& p) {
    p[8] = p[9] = p[10] = 1.0;
    p[4] = p[5] = p[6] = p[7] = 1.0;
    if (x > kD) {
        return;
    }
    if (x > kE) {
        p[4] = Mindestens(1.0 - w[5]);
    } else if (x > kF) {
        p[5] = 1.0 - w[6];
        p[4] = Mindestens(p[5] - w[5]);
        p[5] = Mindestens(p[5]);
    } else {
        p[6] = 1.0 - w[7];
        p[5] = p[6] - w[6];
        p[4] = Mindestens(p[5] - w[5]);
        p[5] = Mindestens(p[5]);
        p[6] = Mindestens(p[6]);
    }
}

}  // namespace

VerimoProfil BerechneStichProfil(double x, VerimoGewichte w) {
    Daempfen(x, w);
    VerimoProfil p{};
    p[0] = 0.0;
    p[11] = 1.0;
    p[1] = w[1];
    p[2] = p[1] + w[2];
    p[3] = p[2] + w[3];
    p[2] = std::min(p[2], kMitte);
    p[3] = std::min(p[3], kMitte);
    if (x > kC) {
        DunklesEnde(x, w, p);
    } else {
        Glanz(x, w, p);
    }
    p[4] = std::max(p[4], p[3]);
    return p;
}
