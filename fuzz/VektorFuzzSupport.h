/*
 * Sets up one process for many fuzz runs and judges what each run produced. Start does its work on
 * the first call only, Datei reuses one path per file ending, and a failed Require aborts, which
 * the fuzzer sees as a crash.
 */
#pragma once
// What the vector-file fuzzers share: an offscreen application, every
// message box and dialog answered OK at once, the input written to a file
// of this process, and the check that a result holds only finite points.

#include <unistd.h>

#include <QApplication>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "model/blocks/gruppe/Gruppe.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalHook.h"

#include "AlleMeldungenOk.h"

namespace vektorfuzz {

inline void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

inline void Start() {
    static bool gestartet = [] {
        // Qt reads this while the application is constructed, so it has to be set first.
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        // QApplication keeps referring to argc and argv, so both must outlive this call.
        static int argc = 1;
        static char name[] = "fuzz_vektor";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
        static AlleMeldungenOk hook;
        ui::SetModalHook(&hook);
        return true;
    }();
    (void)gestartet;
}

inline std::string Datei(const uint8_t* data, size_t size, const char* endung) {
    const std::string pfad = (std::filesystem::temp_directory_path() /
                              ("quillet_fuzz_vektor_" + std::to_string(::getpid()) + endung))
                                 .string();
    // The path repeats within a process; truncating stops a longer earlier input leaving its tail
    // behind a shorter one.
    std::ofstream file(pfad, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    return pfad;
}

// Null passes as no result, but an empty group aborts. The group is deleted here, so callers must
// not use it afterwards.
inline void PruefeErgebnis(CGruppe* gruppe) {
    if (gruppe == nullptr) {
        return;
    }
    Require(!gruppe->IsEmpty());
    CObList blaetter;
    gruppe->CollectLeaves(blaetter);
    for (POSITION pos = blaetter.GetHeadPosition(); pos != nullptr;) {
        auto* linie = static_cast<CHelplineBaustein*>(blaetter.GetNext(pos));
        Require(linie->IsHelpline());
        for (int i = 0; i < linie->GetPointCount(); ++i) {
            CSFloatVect p;
            linie->GetPoint(p, i);
            Require(std::isfinite(p.x) && std::isfinite(p.y));
        }
    }
    delete gruppe;
}

}  // namespace vektorfuzz
