#pragma once
// The angle constants and search sentinels the geometry and the stitch
// calculations share. The values are the ones the stitches have always been
// computed with: the angle code and the transforms use an 11-digit pi, and
// changing it to the exact one would move stitches by a bit in the last
// place, so both stand here under names that say which is which.

// Pi to double precision.
constexpr double kPi = 3.14159265358979323846;
// Pi as the angle queries, the transforms and the arc queries write it.
constexpr double kPiRounded = 3.14159265359;
constexpr double kTwoPiRounded = 6.28318530718;
// Degrees to radians through the 11-digit pi (kPiRounded / 180).
constexpr double kRadiansPerDegree = 0.017453292519944444;
// Radians to degrees as the system has always converted them: 180 times its
// 1/pi of 0.3183098861837697, which is off in the 14th digit (180 / pi would
// be 57.29577951308232).
constexpr double kDegreesPerRadian = 57.29577951307855;

// Start value of a nearest-candidate search, and the distance that stands for
// "none": far beyond any design (designs span at most a few 10^5 units).
constexpr double kFarAway = 1e9;
