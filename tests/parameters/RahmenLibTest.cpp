// Tie-in and tie-off profiles in the program profile, and frame libraries
// in a test's own frame data folder.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ParameterUmgebung.h"
#include "common/ProgramFolders.h"
#include "parameters/IniAccess.h"
#include "parameters/RahmenLib.h"
#include "parameters/VerstickProfil.h"
#include "support/ArchiveBytes.h"

namespace {

namespace fs = std::filesystem;

std::vector<BYTE> Datei(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::vector<BYTE>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

CSFloatVectArray Umriss() {
    CSFloatVectArray points;
    points.Add(CSFloatVect(0.0, 0.0, 0));
    points.Add(CSFloatVect(300.0, 0.0, 0));
    points.Add(CSFloatVect(150.5, 200.0, 0));
    return points;
}

class Profile : public ParameterUmgebung {};

class RahmenBibliothek : public ParameterUmgebung {
protected:
    void SetUp() override {
        ParameterUmgebung::SetUp();
        m_daten = fs::path(Pfad("Rahmendaten"));
        fs::create_directories(m_daten);
        SetPfad(kPfadRahmen, CString(m_daten.string().c_str()));
    }
    fs::path m_daten;
};

// A frame block and frame settings that record what the library does.
struct TestBlock : IRahmenBlock {
    CSFloatVectArray kontur;
    CString lib, name;
    int16_t rect[4] = {};
    int updates = 0;
    CSFloatVectArray& GetRahmenKontur() override { return kontur; }
    CString GetRahmenLibName() const override { return lib; }
    void SetRahmenLibName(const CString& value) override { lib = value; }
    CString GetRahmenName() const override { return name; }
    void SetRahmenName(const CString& value) override { name = value; }
    void SetRahmenRect(int16_t l, int16_t t, int16_t r, int16_t b) override {
        rect[0] = l;
        rect[1] = t;
        rect[2] = r;
        rect[3] = b;
    }
    void UpdateFrameBox() override { ++updates; }
};

struct TestParameter : IRahmenParameter {
    CString name;
    bool differs = true;
    int applied = 0;
    CString GetRahmenName() const override { return name; }
    void SetRahmenName(const CString& value) override { name = value; }
    bool DiffersFromBlock(IRahmenBlock&) const override { return differs; }
    void ApplyToBlock(IRahmenBlock&) const override { ++const_cast<TestParameter*>(this)->applied; }
};

}  // namespace

TEST_F(Profile, DefaultSaveAndLoadInBothCoordinates) {
    CVerstickPunktArray standard;
    CVerstickProfil::SetDefault(standard);
    ASSERT_EQ(standard.GetSize(), 33);
    EXPECT_EQ(standard[2], CPoint(20, 0));
    EXPECT_EQ(standard[3], CPoint(40, 500));
    EXPECT_EQ(standard[29], CPoint(560, 500));
    EXPECT_EQ(standard[32], CPoint(600, 0));

    const CVerstickProfil verstick(true, 3);
    EXPECT_EQ(verstick.Name, "Verstick3");
    EXPECT_EQ(CVerstickProfil(false, 2).Name, "Anstick2");
    EXPECT_TRUE(verstick.Save(standard));
    // "%5d" each; the profile drops the blanks in front of the value.
    EXPECT_EQ(GetIniString("Versticken", "Verstick3X", "", nullptr).Left(13), "0,    0,   20");

    CVerstickPunktArray back;
    EXPECT_EQ(verstick.Load(back), CRect(0, 0, 600, 500));
    ASSERT_EQ(back.GetSize(), 33);
    EXPECT_EQ(back[31], CPoint(600, 500));
    // Normalised: divided by 10, a tie-off mirrored along the line.
    verstick.LoadNormiert(back);
    EXPECT_EQ(back[31], CPoint(0, 50));
    const CVerstickProfil anstick(false, 3);
    anstick.Save(standard);
    anstick.LoadNormiert(back);
    EXPECT_EQ(back[31], CPoint(60, 50));

    EXPECT_EQ(verstick.GetMaxHoehe(), 70);
    verstick.SetMaxHoehe(45);
    EXPECT_EQ(verstick.GetMaxHoehe(), 45);
}

TEST_F(Profile, ReadingEdgeCases) {
    const CVerstickProfil profil(false, 1);
    CVerstickPunktArray points;
    points.Add(CPoint(1, 1));
    EXPECT_TRUE(profil.Load(points).IsRectNull());  // nothing stored
    EXPECT_EQ(points.GetSize(), 0);

    // A null first point does not count for the rectangle; surplus x values
    // are ignored; a token that is empty on one side gives no point.
    WriteIniString("Versticken", "Anstick1X", "0,10,20,,40,50", nullptr);
    WriteIniString("Versticken", "Anstick1Y", "0,10,20,7,x", nullptr);
    EXPECT_EQ(profil.Load(points), CRect(10, 0, 40, 20));
    ASSERT_EQ(points.GetSize(), 4);
    EXPECT_EQ(points[3], CPoint(40, 0));

    CVerstickPunktArray leer;
    profil.Save(leer);
    EXPECT_EQ(GetIniString("Versticken", "Anstick1X", "<fehlt>", nullptr), "");
}

TEST_F(RahmenBibliothek, LibrariesAreSelectedByNameByFrameOrTheFirst) {
    CRahmenLib lib;
    EXPECT_EQ(lib.GetLibName(), "Standardrahmen");
    CStringList libraries;
    EXPECT_TRUE(lib.GetLibraries(libraries));
    EXPECT_TRUE(libraries.IsEmpty());
    EXPECT_FALSE(lib.SetRahmenLib("Standardrahmen", ""));  // no library at all

    EXPECT_TRUE(lib.CreateLibrary("Blumen"));
    EXPECT_TRUE(lib.CreateLibrary("Wappen"));
    EXPECT_FALSE(lib.CreateLibrary("Wappen"));  // exists
    EXPECT_TRUE(lib.SetRahmenLib("Standardrahmen", ""));
    EXPECT_EQ(lib.GetLibName(), "Blumen");

    ASSERT_TRUE(lib.SetRahmenLib("wappen", ""));
    EXPECT_EQ(lib.GetLibName(), "wappen");  // the name as asked, matched without case
    ASSERT_TRUE(lib.SetRahmenLib("Wappen", ""));
    ASSERT_TRUE(lib.SaveRahmen("Oval", Umriss(), CRect(10, 20, 310, 220)));
    ASSERT_TRUE(lib.SetRahmenLib("Blumen", ""));
    ASSERT_TRUE(lib.SetRahmenLib("", "Oval"));
    EXPECT_EQ(lib.GetLibName(), "Wappen");
    EXPECT_EQ(GetIniString("Monogramm", "RahmenLib", "", nullptr), "Wappen");

    EXPECT_FALSE(lib.RenameLibrary("WAPPEN"));
    EXPECT_TRUE(lib.RenameLibrary("Schilde"));
    EXPECT_EQ(lib.GetLibName(), "Schilde");
    EXPECT_TRUE(fs::is_directory(m_daten / "Schilde"));

    // Without a frame data folder nothing is listed or selected.
    SetPfad(kPfadRahmen, CString());
    EXPECT_FALSE(lib.GetLibraries(libraries));
    EXPECT_FALSE(lib.SetRahmenLib("Schilde", ""));
}

TEST_F(RahmenBibliothek, FrameFilesGoldenBytesStatesAndSizes) {
    fs::create_directories(m_daten / "Standardrahmen");
    {
        CRahmenLib lib;
        ASSERT_TRUE(lib.SaveRahmen("Oval", Umriss(), CRect(10, 20, 310, 220)));
        EXPECT_EQ(lib.GetRahmenStatus("Oval"), CRahmenLib::kDateiVorhanden);
    }
    EXPECT_EQ(GetIniString("Monogramm", "RahmenLib", "", nullptr), "Standardrahmen");

    // Version 1, left, top, right, bottom as floats, then the outline's record.
    const test_support::Bytes header = {0x01, 0x00, 0x00, 0x00, 0x20, 0x41, 0x00, 0x00, 0xA0,
                                        0x41, 0x00, 0x00, 0x9B, 0x43, 0x00, 0x00, 0x5C, 0x43};
    test_support::Bytes expected = header;
    const test_support::Bytes record = test_support::StoreBytes([](CArchive& ar) {
        CSFloatVectArray points = Umriss();
        points.Serialize(ar);
    });
    expected.insert(expected.end(), record.begin(), record.end());
    EXPECT_EQ(Datei(m_daten / "Standardrahmen" / "Oval.Rahmen"), expected);

    CRahmenLib lib;
    CSFloatVectArray points;
    CRect rect;
    ASSERT_TRUE(lib.LoadRahmen("Oval", points, rect));
    EXPECT_EQ(rect, CRect(10, 20, 310, 220));
    ASSERT_EQ(points.GetSize(), 3);
    EXPECT_DOUBLE_EQ(points[2].x, 150.5);
    EXPECT_EQ(lib.GetRahmenSize("Oval"), std::make_pair(300.0f, 200.0f));
    EXPECT_EQ(lib.GetRahmenSize("Fehlt"), std::make_pair(0.0f, 0.0f));

    CStringList frames;
    fs::create_directories(m_daten / "Standardrahmen" / "Ordner.Rahmen");
    std::ofstream(m_daten / "Standardrahmen" / "Notiz.txt") << "x";
    ASSERT_TRUE(lib.GetRahmenList(frames));
    ASSERT_EQ(frames.GetCount(), 1);
    EXPECT_EQ(frames.GetHead(), "Oval");
    EXPECT_EQ(lib.GetRahmenStatus("Ordner"), CRahmenLib::kIstOrdner);
    EXPECT_EQ(lib.GetRahmenStatus("Fehlt"), CRahmenLib::kKeineDatei);
    EXPECT_EQ(lib.GetRahmenStatus(""), CRahmenLib::kKeinName);

    EXPECT_TRUE(lib.RenameRahmen("Oval", "Ellipse"));
    EXPECT_FALSE(lib.RenameRahmen("Oval", "Kreis"));
    EXPECT_TRUE(lib.DeleteRahmen("Ellipse"));
    EXPECT_FALSE(lib.DeleteRahmen("Ellipse"));
    EXPECT_FALSE(lib.LoadRahmen("Ellipse", points, rect));  // no file: false, no exception
}

TEST_F(RahmenBibliothek, DamagedFramesAreUnreadableAndChangeNothing) {
    fs::create_directories(m_daten / "Standardrahmen");
    CRahmenLib lib;
    ASSERT_TRUE(lib.SaveRahmen("Gut", Umriss(), CRect(1, 2, 3, 4)));
    const std::vector<BYTE> good = Datei(m_daten / "Standardrahmen" / "Gut.Rahmen");

    auto schreibe = [this](const char* name, const std::vector<BYTE>& bytes) {
        std::ofstream file(m_daten / "Standardrahmen" / name, std::ios::binary);
        file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    };
    std::vector<BYTE> cut(good.begin(), good.end() - 5);
    schreibe("Kurz.Rahmen", cut);
    std::vector<BYTE> huge = good;
    huge[4] = 0x7F;  // left becomes a float far outside the 16-bit rectangle
    huge[5] = 0x7F;
    schreibe("Riesig.Rahmen", huge);

    CSFloatVectArray points = Umriss();
    CRect rect(7, 7, 7, 7);
    for (const char* name : {"Kurz", "Riesig"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(lib.LoadRahmen(name, points, rect));
        EXPECT_EQ(points.GetSize(), 3);
        EXPECT_EQ(rect, CRect(7, 7, 7, 7));
    }
}

TEST_F(RahmenBibliothek, NamesThatAreNotPlainNeverLeaveTheFolder) {
    fs::create_directories(m_daten / "Standardrahmen");
    std::ofstream(Pfad("x.Rahmen")) << "outside";
    const auto before = fs::file_size(Pfad("x.Rahmen"));
    CRahmenLib lib;
    const CSFloatVectArray points = Umriss();
    CSFloatVectArray loaded;
    CRect rect;
    for (const char* name : {"..\\x", "../x", "a/b", "C:x", ""}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(lib.CreateLibrary(name));
        EXPECT_FALSE(lib.SaveRahmen(name, points, rect));
        EXPECT_FALSE(lib.LoadRahmen(name, loaded, rect));
        EXPECT_FALSE(lib.DeleteRahmen(name));
        EXPECT_FALSE(lib.RenameRahmen("Gut", name));
        EXPECT_EQ(lib.GetRahmenStatus(name), name[0] == '\0' ? CRahmenLib::kKeinName
                                                            : CRahmenLib::kKeineDatei);
        EXPECT_TRUE(lib.FindLibrary(name).IsEmpty());
    }
    // A library name from the profile that is not plain reaches nothing.
    WriteIniString("Monogramm", "RahmenLib", "..", nullptr);
    CRahmenLib outside;
    EXPECT_FALSE(outside.SaveRahmen("x", points, rect));
    EXPECT_EQ(outside.GetRahmenStatus("x"), CRahmenLib::kKeineDatei);
    EXPECT_FALSE(outside.RenameLibrary("Neu"));
    EXPECT_EQ(fs::file_size(Pfad("x.Rahmen")), before);
    EXPECT_EQ(std::distance(fs::directory_iterator(m_daten), fs::directory_iterator()), 1);
}

TEST_F(RahmenBibliothek, ApplyToBlockLoadsANewFrameOnly) {
    fs::create_directories(m_daten / "Standardrahmen");
    CRahmenLib lib;
    ASSERT_TRUE(lib.SaveRahmen("Oval", Umriss(), CRect(10, 20, 310, 220)));

    TestBlock block;
    TestParameter parameter;
    EXPECT_FALSE(lib.ApplyToBlock(block, parameter));  // neither has a frame name

    parameter.name = "Oval";
    ASSERT_TRUE(lib.ApplyToBlock(block, parameter));
    EXPECT_EQ(block.name, "Oval");
    EXPECT_EQ(block.lib, "Standardrahmen");
    EXPECT_EQ(block.kontur.GetSize(), 3);
    EXPECT_EQ(block.rect[2], 310);
    EXPECT_EQ(parameter.applied, 1);
    EXPECT_EQ(block.updates, 1);

    // The same frame: the file is not read again (it is gone), the settings
    // still apply.
    fs::remove(m_daten / "Standardrahmen" / "Oval.Rahmen");
    parameter.name.Empty();
    EXPECT_TRUE(lib.ApplyToBlock(block, parameter));
    EXPECT_EQ(parameter.name, "Oval");
    EXPECT_EQ(parameter.applied, 2);

    parameter.differs = false;
    EXPECT_FALSE(lib.ApplyToBlock(block, parameter));
    parameter.differs = true;
    parameter.name = "Fehlt";
    EXPECT_FALSE(lib.ApplyToBlock(block, parameter));
    EXPECT_EQ(block.name, "Oval");
}
