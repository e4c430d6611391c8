#pragma once
// The contour simplification of a complex fill scales with the fill: the
// smaller side of its extent sets the near-point distance, the deviation
// allowed between corners and the shortest straight run, each with a floor
// for small fills. The clean-up command and the thickening use the same.

#include <algorithm>

struct KonturVereinfachung {
    double abstand = 0.0;
    double abweichung = 0.0;
    double gerade = 0.0;
    // The loop tolerance of the last pass.
    static constexpr double kSchluss = 0.5;

    static KonturVereinfachung FuerGroesse(double kleinereSeite) {
        KonturVereinfachung w;
        w.abstand = std::max(0.005 * kleinereSeite, 2.0);
        w.abweichung = std::max(0.003 * kleinereSeite, 1.0);
        w.gerade = std::max(0.02 * kleinereSeite, 30.0);
        return w;
    }
};
