#pragma once
// Macro dialog tests: a program profile and a macro folder of their own,
// macros written through SaveMakroDatei, and pictures of a painting.

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <QDir>
#include <QImage>

#include "../../controls/ProfilDialogTest.h"
#include "common/ProgramFolders.h"
#include "dialogs/macros/MakroAuswahlDlg.h"
#include "geometry/SFloatVectArray.h"
#include "model/MakroDatei.h"
#include "platform/gdi/DC.h"

class MakroDialogTest : public ProfilDialogTest {
protected:
    void SetUp() override {
        ProfilDialogTest::SetUp();
        m_oben = std::filesystem::temp_directory_path() /
                 ("quillet_makros_" + std::to_string(::getpid()));
        m_ordner = m_oben / "MAKRO";
        std::filesystem::create_directories(m_ordner);
        SetPfad(kPfadMakros, CString(m_ordner.string().c_str()));
        CMakroAuswahlDlg::ResetRecalcForTests();
    }
    void TearDown() override {
        CMakroAuswahlDlg::ResetRecalcForTests();
        ResetPfade();
        std::filesystem::remove_all(m_oben);
        ProfilDialogTest::TearDown();
    }

    // A tent from the origin up to the middle and down to (1, 0), box (0, 0)
    // to (1, 0.5); kind is the last stitch's (the point serialiser keeps the
    // first point's 0x2000 for a closed flag).
    static CSFloatVectArray Zelt(uint16_t kind = 0) {
        CSFloatVectArray stiche;
        stiche.Add(CSFloatVect(0.5, 0.5, 0));
        stiche.Add(CSFloatVect(1.0, 0.0, kind));
        return stiche;
    }
    static void Schreibe(const char* name, const CSFloatVectArray& stiche, CFloatVect p1,
                         CFloatVect p2, double length) {
        ASSERT_TRUE(SaveMakroDatei(name, stiche, p1, p2, length));
    }
    // Length 40 (4 mm), natural height 20 (2 mm).
    static void SchreibeZelt(const char* name, uint16_t kind = 0) {
        Schreibe(name, Zelt(kind), CFloatVect(0.0, 0.0), CFloatVect(1.0, 0.5), 40.0);
    }
    // Every file below the test's folder, the macro folder's neighbours too.
    std::vector<std::string> AlleDateien() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_oben)) {
            names.push_back(std::filesystem::relative(entry.path(), m_oben).string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    std::filesystem::path m_oben;
    std::filesystem::path m_ordner;
};

// A white picture of that size with a device context over it.
struct Bild {
    QImage image;
    CDC dc;
    Bild(int width, int height) : image(width, height, QImage::Format_RGB32) {
        image.fill(Qt::white);
        dc.AttachImage(&image);
    }
    // Ends the drawing, so that the pixels can be read.
    void Fertig() { dc.DeleteDC(); }
    bool Grau(int x, int y) const { return image.pixel(x, y) == qRgb(128, 128, 128); }
    int GrauInSpalte(int x, int top, int bottom) const {
        int n = 0;
        for (int y = top; y < bottom; ++y) {
            n += Grau(x, y) ? 1 : 0;
        }
        return n;
    }
};

inline QString MakroBildOrdner() {
    const QString folder = QString(QUILLET_TEST_OUTPUT_DIR) + "/dialogs/macros";
    QDir().mkpath(folder);
    return folder;
}
