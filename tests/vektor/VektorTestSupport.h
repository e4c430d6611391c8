#pragma once
// Vector files written by the tests, the importers with their size question
// answered in code, and the help lines of a result as point lists.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../platform/ui/dialogs/DialogTestSupport.h"
#include "geometry/SFloatVectArray.h"
#include "model/blocks/gruppe/Gruppe.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "vektor/DXF_Import.h"

class VektorTest : public DialogTest {
protected:
    void TearDown() override {
        for (const std::string& f : m_Dateien) {
            std::filesystem::remove(f);
        }
        DialogTest::TearDown();
    }
    std::string Datei(const std::string& inhalt, const char* endung) {
        const std::string pfad = (std::filesystem::temp_directory_path() /
                                  ("quillet_vektor_" + std::to_string(::getpid()) + "_" +
                                   std::to_string(m_Dateien.size()) + endung))
                                     .string();
        std::ofstream(pfad, std::ios::binary) << inhalt;
        m_Dateien.push_back(pfad);
        return pfad;
    }
    std::vector<std::string> m_Dateien;
};

// The importer with the size dialog answered: the entered width and height
// in mm, or Cancel; the extents it was asked with are kept.
class DxfMitGroesse : public CDXF_Import {
public:
    DxfMitGroesse(double breite, double hoehe, bool ok = true)
        : m_dBreite(breite), m_dHoehe(hoehe), m_bOk(ok) {}
    int m_nFragen = 0;
    double m_dGefragtB = 0, m_dGefragtH = 0;

protected:
    bool FrageGroesse(double b, double h, double& mmB, double& mmH) override {
        ++m_nFragen;
        m_dGefragtB = b;
        m_dGefragtH = h;
        // The proportional coupling: a height of 0 follows the width.
        mmB = m_dBreite;
        mmH = m_dHoehe > 0 ? m_dHoehe : (b > 0 ? m_dBreite * h / b : m_dBreite);
        return m_bOk;
    }

private:
    double m_dBreite, m_dHoehe;
    bool m_bOk;
};

// A help-line point unpacked (the stored form is packed to 2 bytes).
struct Pt {
    double x = 0;
    double y = 0;
    WORD kind = 0;
};

// The absolute points of every help line among the leaves, in order.
inline std::vector<std::vector<Pt>> Linien(CBaustein* block) {
    std::vector<std::vector<Pt>> linien;
    if (block == nullptr) {
        return linien;
    }
    CObList blaetter;
    block->CollectLeaves(blaetter);
    for (POSITION pos = blaetter.GetHeadPosition(); pos != nullptr;) {
        auto* b = static_cast<CBaustein*>(blaetter.GetNext(pos));
        if (!b->IsHelpline()) {
            continue;
        }
        auto* h = static_cast<CHelplineBaustein*>(b);
        std::vector<Pt> punkte;
        for (int i = 0; i < h->GetPointCount(); ++i) {
            CSFloatVect p;
            h->GetPoint(p, i);
            punkte.push_back({p.x, p.y, p.kind});
        }
        linien.push_back(punkte);
    }
    return linien;
}

// A DXF file of the pairs "code\nvalue\n", in an ENTITIES section.
inline std::string DxfEntities(const std::string& paare, const std::string& vorher = "") {
    return vorher + "0\nSECTION\n2\nENTITIES\n" + paare + "0\nENDSEC\n0\nEOF\n";
}
