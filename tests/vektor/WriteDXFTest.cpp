// The DXF export: the text it writes for the stated cases, the refused
// target, and the round trip through the reader.

#include <sstream>

#include "VektorTestSupport.h"
#include "vektor/WriteDXF.h"

namespace {

// The fixture owns the drawing under test. Each test fills m_Bloecke with blocks from the heap,
// the helpers export that list through DxfText, and TearDown frees it.
class WriteDXFTest : public VektorTest {
protected:
    void TearDown() override {
        // The list holds bare pointers and does not free them itself. GetNext moves pos on before
        // the block it returned is deleted, so the walk never touches a freed element.
        for (POSITION pos = m_Bloecke.GetHeadPosition(); pos != nullptr;) {
            delete m_Bloecke.GetNext(pos);
        }
        VektorTest::TearDown();
    }
    // The caller owns the returned line and must put it into m_Bloecke or into a group's children,
    // otherwise nothing frees it.
    static CHelplineBaustein* Linie(std::initializer_list<CSFloatVect> punkte) {
        CSFloatVectArray a;
        for (const CSFloatVect& p : punkte) {
            a.Add(p);
        }
        auto* h = new CHelplineBaustein;
        h->SetPolyline(a);
        return h;
    }
    // Exports m_Bloecke anew on each call. getline cuts at the LF, so the CR is still the last
    // character; it is checked and then cut off.
    std::vector<std::string> Zeilen() {
        std::vector<std::string> zeilen;
        std::istringstream in(DxfText(&m_Bloecke));
        for (std::string z; std::getline(in, z);) {
            EXPECT_FALSE(z.empty() || z.back() != '\r') << "every line ends in CR LF";
            zeilen.push_back(z.substr(0, z.size() - 1));
        }
        return zeilen;
    }
    // The value lines of the entity section, after "ENTITIES".
    std::vector<std::string> Entities() {
        const std::vector<std::string> z = Zeilen();
        // DXF text alternates a group code line with a value line. The result starts right after a
        // value, so even indexes hold codes and odd ones values, which the fixed offsets in the
        // tests rely on.
        const auto a = std::find(z.begin(), z.end(), "ENTITIES");
        return a == z.end() ? std::vector<std::string>{} : std::vector<std::string>(a + 1, z.end());
    }
    CObList m_Bloecke;
};

TEST_F(WriteDXFTest, StraightLineIsOnePolylineOfTwoVertices) {
    m_Bloecke.AddTail(Linie({{0, 0, kArtGerade}, {1000, 0, kArtGerade}}));
    static_cast<CHelplineBaustein*>(m_Bloecke.GetHead())->SetLineColor(RGB(255, 0, 0));
    // Read in pairs: 66/1 says that vertices follow, 70/0 marks an open line, 62/1 is the colour
    // red. Each vertex then gives x under 10 and y under 20, and SEQEND closes the polyline.
    const std::vector<std::string> soll = {
        "0",      "POLYLINE", "66",   "1",      "70",   "0",      "62",     "1",  "0",
        "VERTEX", "10",       "0.00", "20",     "0.00", "0",      "VERTEX", "10", "1000.00",
        "20",     "0.00",     "0",    "SEQEND", "0",    "ENDSEC", "0",      "EOF"};
    EXPECT_EQ(Entities(), soll);
    const std::vector<std::string> z = Zeilen();
    const std::vector<std::string> kopf = {
        "0",       "SECTION", "2",       "HEADER", "9",    "$ACADVER", "1",       "AC1006",  "9",
        "$EXTMAX", "10",      "1000.00", "20",     "0.00", "9",        "$EXTMIN", "10",      "0.00",
        "20",      "0.00",    "0",       "ENDSEC", "0",    "SECTION",  "2",       "ENTITIES"};
    // Must stop the test when it fails: the next line builds a range of kopf.size() lines, which
    // would run past the end of a shorter text.
    ASSERT_GE(z.size(), kopf.size());
    EXPECT_EQ(std::vector<std::string>(z.begin(), z.begin() + long(kopf.size())), kopf);
}

TEST_F(WriteDXFTest, ClosedLineGetsFlagOne) {
    // The last point repeats the first, which is what makes the line closed.
    m_Bloecke.AddTail(Linie(
        {{0, 0, kArtGerade}, {100, 0, kArtGerade}, {100, 100, kArtGerade}, {0, 0, kArtGerade}}));
    const std::vector<std::string> e = Entities();
    ASSERT_GE(e.size(), 6u);
    // Index 5 is the value of the third pair, code 70: 0 POLYLINE, 66 1, 70 flag.
    EXPECT_EQ(e[5], "1");
}

TEST_F(WriteDXFTest, SamplingStep) {
    struct Fall {
        double laenge;
        double schritt;
    };
    // Each step divides its length into whole parts: 40/5 = 8, 3000/100 = 30, 200/10 = 20, 10/2.5
    // = 4, 2/1 = 2 and 19/4.75 = 4, so the step need not be a round number.
    for (const Fall& f :
         {Fall{40, 5}, Fall{3000, 100}, Fall{200, 10}, Fall{10, 2.5}, Fall{2, 1}, Fall{19, 4.75}}) {
        EXPECT_DOUBLE_EQ(DxfSchritt(f.laenge), f.schritt) << f.laenge;
    }
}

TEST_F(WriteDXFTest, NearestColourNumber) {
    // Pure red and a slightly different red must both come out as colour number 1.
    for (COLORREF farbe : {RGB(255, 0, 0), RGB(250, 5, 5)}) {
        m_Bloecke.AddTail(Linie({{0, 0, kArtGerade}, {10, 0, kArtGerade}}));
        static_cast<CHelplineBaustein*>(m_Bloecke.GetTail())->SetLineColor(farbe);
    }
    const std::vector<std::string> e = Entities();
    // Coordinates carry two decimals, so a bare "62" cannot be one of them.
    EXPECT_EQ(std::count(e.begin(), e.end(), "62"), 2);
    for (size_t i = 0; i + 1 < e.size(); ++i) {
        if (e[i] == "62") {
            EXPECT_EQ(e[i + 1], "1");
        }
    }
}

TEST_F(WriteDXFTest, GroupsOfGroupsInChildOrder) {
    auto* innen = new CGruppe;
    innen->GetChildren().AddTail(Linie({{1, 0, kArtGerade}, {2, 0, kArtGerade}}));
    innen->GetChildren().AddTail(Linie({{3, 0, kArtGerade}, {4, 0, kArtGerade}}));
    auto* aussen = new CGruppe;
    aussen->GetChildren().AddTail(innen);
    aussen->GetChildren().AddTail(Linie({{5, 0, kArtGerade}, {6, 0, kArtGerade}}));
    // Only the outer group enters the list; the inner one is reached through it. The x values
    // count up in child order, so a swapped or skipped child shows in the sequence.
    m_Bloecke.AddTail(aussen);
    std::vector<std::string> x;
    const std::vector<std::string> e = Entities();
    for (size_t i = 0; i + 3 < e.size(); ++i) {
        if (e[i] == "VERTEX") {
            // After VERTEX come the code 10 and then x, hence the offset of 2.
            x.push_back(e[i + 2]);
        }
    }
    EXPECT_EQ(x, (std::vector<std::string>{"1.00", "2.00", "3.00", "4.00", "5.00", "6.00"}));
}

TEST_F(WriteDXFTest, DesignWithoutHelpLines) {
    const std::vector<std::string> z = Zeilen();
    // With no points the extents fall back to zero: x and y of $EXTMAX and of $EXTMIN make the
    // four.
    EXPECT_EQ(std::count(z.begin(), z.end(), "0.00"), 4);
    EXPECT_EQ(Entities(), (std::vector<std::string>{"0", "ENDSEC", "0", "EOF"}));
}

TEST_F(WriteDXFTest, RefusedTargetShowsTheMessageAndKeepsNothingHalf) {
    m_Bloecke.AddTail(Linie({{0, 0, kArtGerade}, {10, 0, kArtGerade}}));
    ui::ModalScript script;
    script.AnswerMessageBox(IDOK, "kann nicht");
    // A folder cannot be opened as a file for writing, so its path serves as the refused target.
    const std::string ordner = std::filesystem::temp_directory_path().string();
    WriteDXF(&m_Bloecke, ordner.c_str());
    // Nothing left in the script means the message box did appear and took its answer.
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_TRUE(std::filesystem::is_directory(ordner));
}

TEST_F(WriteDXFTest, WrittenFileIsTheText) {
    m_Bloecke.AddTail(Linie({{0, 0, kArtGerade}, {10, 5, kArtGerade}}));
    // The target already has content, so the comparison also shows that the export replaces it
    // instead of appending.
    const std::string pfad = Datei("earlier", ".dxf");
    WriteDXF(&m_Bloecke, pfad.c_str());
    std::ifstream in(pfad, std::ios::binary);
    const std::string inhalt((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
    EXPECT_EQ(inhalt, DxfText(&m_Bloecke));
}

TEST_F(WriteDXFTest, RoundTripGivesTheWrittenVerticesAboutTheCentre) {
    m_Bloecke.AddTail(Linie({{0, 0, kArtGerade}, {1000, 0, kArtGerade}}));
    m_Bloecke.AddTail(Linie({{0, 100, kArtKurve}, {300, 400, kArtKurve}, {600, 100, kArtKurve}}));
    auto* gruppe = new CGruppe;
    gruppe->GetChildren().AddTail(Linie({{-200, -200, kArtGerade},
                                         {-100, -200, kArtGerade},
                                         {-100, -50, kArtGerade},
                                         {-200, -200, kArtGerade}}));
    m_Bloecke.AddTail(gruppe);
    const std::string text = DxfText(&m_Bloecke);
    // The written vertices and extents, read back plainly.
    std::vector<std::vector<std::pair<double, double>>> geschrieben;
    std::istringstream in(text);
    std::vector<std::string> z;
    for (std::string s; std::getline(in, s);) {
        z.push_back(s.substr(0, s.size() - 1));
    }
    for (size_t i = 0; i + 5 < z.size(); ++i) {
        if (z[i] == "POLYLINE") {
            geschrieben.emplace_back();
        } else if (z[i] == "VERTEX") {
            // Relies on a POLYLINE coming before its first VERTEX; back() on an empty list is
            // undefined.
            geschrieben.back().emplace_back(std::stod(z[i + 2]), std::stod(z[i + 4]));
        }
    }
    // Fixed places in the header that StraightLineIsOnePolylineOfTwoVertices pins down: $EXTMAX at
    // 11 and 13, $EXTMIN at 17 and 19. A header line added before them shifts all four.
    const double maxX = std::stod(z[11]), maxY = std::stod(z[13]);
    const double minX = std::stod(z[17]), minY = std::stod(z[19]);
    // Entered as 0.1 mm per unit: width and height a tenth in millimetres.
    DxfMitGroesse import((maxX - minX) / 10, (maxY - minY) / 10);
    import.Import(Datei(text, ".dxf").c_str());
    // The test takes over the imported group and frees it.
    std::unique_ptr<CGruppe> g(import.GetResult());
    const auto gelesen = Linien(g.get());
    ASSERT_EQ(gelesen.size(), geschrieben.size());
    // The reader places the drawing about its centre. With x from -200 to 1000, cx is 400, so a
    // vertex written at x = 0 is expected at -400.
    const double cx = (minX + maxX) / 2, cy = (minY + maxY) / 2;
    for (size_t l = 0; l < gelesen.size(); ++l) {
        ASSERT_EQ(gelesen[l].size(), geschrieben[l].size()) << l;
        for (size_t i = 0; i < gelesen[l].size(); ++i) {
            EXPECT_NEAR(gelesen[l][i].x, geschrieben[l][i].first - cx, 0.01) << l << " " << i;
            EXPECT_NEAR(gelesen[l][i].y, geschrieben[l][i].second - cy, 0.01) << l << " " << i;
        }
    }
}

}  // namespace

#include "platform/core/Profile.h"
#include "vektor/DxfExportBefehl.h"

namespace {

TEST_F(WriteDXFTest, ExportCommandAddsTheExtensionAndStoresTheFolder) {
    // A profile of the test's own keeps the stored folder out of any other settings.
    const std::string profil = Datei("", ".ini");
    SetProgramProfileName(profil.c_str());
    const std::filesystem::path ordner = std::filesystem::temp_directory_path() /
                                         ("quillet_vektor_export_" + std::to_string(::getpid()));
    std::filesystem::create_directories(ordner);
    WriteProfileString("Export_Files", "Path", ordner.string().c_str());
    m_Bloecke.AddTail(Linie({{0, 0, kArtGerade}, {10, 0, kArtGerade}}));
    ui::ModalScript script;
    // The dialog step must be queued before the command runs. The picked name already ends in
    // .txt, and .dxf is added behind it, not put in its place.
    script.Then(DialogStep(
        "", [](ui::DialogDriver& d) { d.ChooseFile("zeichnung.txt"); },
        ui::ModalKind::CommonDialog));
    EXPECT_TRUE(ZeichnungAlsDxfExportieren(&m_Bloecke, nullptr));
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_TRUE(std::filesystem::exists(ordner / "zeichnung.txt.dxf"));
    EXPECT_EQ(GetProfileString("Export_Files", "Path", ""), ordner.string());
    // The profile name outlives this test, so it is reset before TearDown removes the file.
    SetProgramProfileName(nullptr);
    std::filesystem::remove_all(ordner);
}

}  // namespace
