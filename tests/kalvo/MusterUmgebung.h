#pragma once
// The display library's test surroundings: the library pointed at a
// temporary folder of the test's own (its profile lives there), and design
// files written there by the fixture writer.

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kalvo/Kalvo.h"
#include "kalvo/darst/MusterDarstDaten.h"
#include "kalvo/frame/KalvoApp.h"
#include "support/MusterDateiSchreiber.h"

namespace muster_test {

using muster_datei::Satz;

// Records as (word 0, word 1) pairs, for comparisons that print readably.
using SatzListe = std::vector<std::pair<int, int>>;

inline SatzListe AlsListe(const BYTE* puffer, int n) {
    SatzListe liste;
    for (int i = 0; i < n; ++i) {
        const BYTE* b = puffer + 4 * i;
        liste.emplace_back(b[0] | b[1] << 8, b[2] | b[3] << 8);
    }
    return liste;
}

// A stitch record as delivered: the 15-bit fields.
inline std::pair<int, int> M(int dx, int dy) {
    return {dx & 0x7FFF, dy & 0x7FFF};
}

inline void SetzeI16(KopfG& g, int o, int v) {
    g[size_t(o)] = BYTE(v);
    g[size_t(o) + 1] = BYTE(v >> 8);
}

// The design rectangle in KopfG (x min, y min, x max, y max).
inline void SetzeRechteck(KopfG& g, int minX, int minY, int maxX, int maxY) {
    SetzeI16(g, 6, minX);
    SetzeI16(g, 8, minY);
    SetzeI16(g, 10, maxX);
    SetzeI16(g, 12, maxY);
}

class MusterUmgebung : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_ordner = std::filesystem::temp_directory_path() /
                   ("quillet_muster_" + std::to_string(::getpid()) + "_" + info->test_suite_name() +
                    "_" + info->name());
        std::filesystem::remove_all(m_ordner);
        std::filesystem::create_directories(m_ordner);
        KalvoApp().SetOrdner(m_ordner.string().c_str());
    }
    void TearDown() override { std::filesystem::remove_all(m_ordner); }

    std::string Pfad(const char* name) const { return (m_ordner / name).string(); }

    // Writes the design and returns its path.
    std::string Schreibe(muster_datei::Inhalt& inhalt, const char* name = "muster.nc") {
        const std::string pfad = Pfad(name);
        muster_datei::SchreibeDatei(pfad, muster_datei::Schreibe(inhalt));
        return pfad;
    }
    std::string Schreibe(const std::vector<Satz>& saetze, const char* name = "muster.nc") {
        muster_datei::Inhalt inhalt;
        inhalt.saetze = saetze;
        return Schreibe(inhalt, name);
    }

    static MusterDarstDaten& Daten(CMusterDarst& darst) { return MusterDarstZugang::Von(darst); }

    std::filesystem::path m_ordner;
};

}  // namespace muster_test
