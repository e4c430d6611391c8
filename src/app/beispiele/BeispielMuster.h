#pragma once
// The example designs the program folder's design folder holds: made at
// build time by the program's own objects (outlines and parameters,
// stitches calculated by the objects) and written by the document's
// normal save, so that they open, draw and go to the machine as any
// design the program saved.

#include <array>
#include <string>

// The design folder inside the program folder.
constexpr const char* kBeispielOrdner = "Muster";

// The example designs' file names, in the order they are made.
constexpr std::array<const char*, 6> kBeispielDateien = {
    "Fuellung mit Loechern.NC",         "Satinsaeule.NC",     "Laufstich und Bohnenstich.NC",
    "Komplexe Fuellung mit Schnitt.NC", "Paillettenlinie.NC", "Schriftzug.NC"};

// Writes every example design into the folder, which must exist; false
// with the reason when one cannot be built or saved.
bool SchreibeBeispielMuster(const std::string& ordner, std::string& fehler);
