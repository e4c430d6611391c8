// Makes the example designs into the design folder given, at build time
// and without a display (QT_QPA_PLATFORM=offscreen).

#include <QApplication>

#include <filesystem>
#include <iostream>
#include <string>

#include "app/beispiele/BeispielMuster.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: beispiele_erzeugen <design folder>\n";
        return 2;
    }
    QApplication app(argc, argv);
    const std::filesystem::path ordner(argv[1]);
    std::error_code fehlerCode;
    std::filesystem::create_directories(ordner, fehlerCode);
    // Made beside the folder first and moved into place whole: a build
    // stopped half-way leaves no folder that looks finished.
    const std::filesystem::path neu = ordner.string() + ".neu";
    std::filesystem::remove_all(neu, fehlerCode);
    std::filesystem::create_directories(neu, fehlerCode);
    std::string fehler;
    if (!SchreibeBeispielMuster(neu.string(), fehler)) {
        std::cerr << "beispiele_erzeugen: " << fehler << "\n";
        std::filesystem::remove_all(neu, fehlerCode);
        return 1;
    }
    std::filesystem::remove_all(ordner, fehlerCode);
    std::filesystem::rename(neu, ordner, fehlerCode);
    if (fehlerCode) {
        std::cerr << "beispiele_erzeugen: " << ordner << ": " << fehlerCode.message() << "\n";
        return 1;
    }
    return 0;
}
