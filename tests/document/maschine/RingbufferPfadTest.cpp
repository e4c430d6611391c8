// The settings record of a ring-buffer or machine-path target in the
// profile and in INI files.
#include "../../common/AppUmgebung.h"
#include "document/maschine/RingbufferPfad.h"
#include "platform/core/Profile.h"

namespace {

class RingbufferPfadTest : public AppUmgebung {
protected:
    std::string Wert(const char* key) {
        return GetProfileString(kPelmarkSektion, key, "<fehlt>");
    }
};

TEST_F(RingbufferPfadTest, ThePathEntryGivesFolderAndName) {
    const struct {
        const char* wert;
        const char* ordner;
        const char* name;
    } faelle[] = {
        {"C:\\Kesto\\MUSTER|Halle 2", "C:\\Kesto\\MUSTER", "Halle 2"},
        {"C:\\Kesto\\MUSTER|", "C:\\Kesto\\MUSTER", "unbenannt"},
        {"C:\\Kesto\\MUSTER", "C:\\Kesto\\MUSTER", "unbenannt"},
        {"C:\\a|b|c", "C:\\a", "b|c"},
    };
    for (const auto& f : faelle) {
        WriteProfileString(kPelmarkSektion, "KestoRingbufferPath3", f.wert);
        CRingbufferPfad pfad(3, true);
        EXPECT_EQ(std::string(pfad.m_strFolder), f.ordner) << f.wert;
        EXPECT_EQ(std::string(pfad.m_strName), f.name) << f.wert;
        EXPECT_EQ(pfad.m_dwLoaded, CRingbufferPfad::kAllesGeladen);
    }
}

TEST_F(RingbufferPfadTest, DefaultsAndTheTypeRule) {
    CRingbufferPfad leer(1, true);
    EXPECT_TRUE(leer.m_strFolder.IsEmpty());
    EXPECT_EQ(leer.m_nRotation, 0);
    EXPECT_TRUE(leer.m_bCleaning);
    EXPECT_EQ(leer.m_nCleaningLength, 3);
    EXPECT_EQ(leer.m_nType, 0);
    EXPECT_EQ(leer.m_nAutoName, 1);
    const struct {
        int gespeichert;
        bool maschinenTypen;
        int typ, name;
    } faelle[] = {{3, true, 3, 1}, {9, true, 0, 1}, {-1, true, 0, 1}, {4, false, 0, 0}};
    for (const auto& f : faelle) {
        WriteProfileInt(kPelmarkSektion, "KestoRingbufferTyp2", f.gespeichert);
        CRingbufferPfad pfad(2, f.maschinenTypen);
        EXPECT_EQ(pfad.m_nType, f.typ) << f.gespeichert;
        EXPECT_EQ(pfad.m_nAutoName, f.name) << f.gespeichert;
    }
}

TEST_F(RingbufferPfadTest, SavingWritesTheNameOnlyForListEntries) {
    CRingbufferPfad pfad;
    pfad.m_strFolder = "D:\\M\\MUSTER";
    pfad.m_strName = "Eins";
    pfad.m_nRotation = 2;
    pfad.m_bCleaning = false;
    pfad.m_nCleaningLength = 5;
    pfad.m_nType = 2;
    pfad.m_nAutoName = 0;
    pfad.SaveToProfile(0);
    pfad.SaveToProfile(4);
    EXPECT_EQ(Wert("KestoRingbufferPath"), "D:\\M\\MUSTER");
    EXPECT_EQ(Wert("KestoRingbufferPath4"), "D:\\M\\MUSTER|Eins");
    EXPECT_EQ(Wert("KestoRingbufferDrehen4"), "2");
    EXPECT_EQ(Wert("KestoRingbufferSaeubernAktiv4"), "0");
    EXPECT_EQ(Wert("KestoRingbufferSaeubern4"), "5");
    EXPECT_EQ(Wert("KestoRingbufferTyp"), "2");
    EXPECT_EQ(Wert("KestoRingbufferNameAutomatisch4"), "0");
    CRingbufferPfad zurueck(4, true);
    EXPECT_EQ(std::string(zurueck.m_strName), "Eins");
    EXPECT_EQ(zurueck.m_nRotation, 2);
    EXPECT_FALSE(zurueck.m_bCleaning);
    EXPECT_EQ(zurueck.m_nType, 2);
}

TEST_F(RingbufferPfadTest, TheIniFormRoundTrips) {
    const std::string datei = Pfad("job.ini");
    CRingbufferPfad pfad;
    pfad.m_strFolder = "E:\\X\\MUSTER";
    pfad.m_strName = "Job";
    pfad.m_bCleaning = false;
    pfad.m_nType = 1;
    pfad.SaveToIni(datei.c_str(), "Ziel");
    EXPECT_NE(LeseDatei(datei).find("KestoRingbufferSaeubern=-1"), std::string::npos);
    CRingbufferPfad gelesen;
    gelesen.LoadFromIni(datei.c_str(), "Ziel");
    EXPECT_EQ(std::string(gelesen.m_strFolder), "E:\\X\\MUSTER");
    EXPECT_EQ(std::string(gelesen.m_strName), "Job");
    EXPECT_FALSE(gelesen.m_bCleaning);
    EXPECT_EQ(gelesen.m_nCleaningLength, 3);
    EXPECT_EQ(gelesen.m_nType, 1);
    EXPECT_FALSE(gelesen.m_bFromProfile);
    EXPECT_EQ(gelesen.m_dwLoaded, CRingbufferPfad::kAllesGeladen);
    // Missing entries take their defaults, type 9 from a file is 0.
    SchreibeDatei(datei, "[Ziel]\r\nKestoRingbufferTyp=9\r\nKestoRingbufferSaeubern=4\r\n");
    gelesen.LoadFromIni(datei.c_str(), "Ziel");
    EXPECT_EQ(gelesen.m_nType, 0);
    EXPECT_TRUE(gelesen.m_bCleaning);
    EXPECT_EQ(gelesen.m_nCleaningLength, 4);
    EXPECT_EQ(std::string(gelesen.m_strName), "unbenannt");
    EXPECT_TRUE(gelesen.m_strFolder.IsEmpty());
    EXPECT_EQ(gelesen.m_nAutoName, 1);
    // A name from a file does not lead out of the temporary folder.
    gelesen.m_strName = "..\\..\\etc";
    EXPECT_EQ(std::string(gelesen.GetTempFolder()), "C:\\Vuqstart\\TEMP");
    gelesen.m_strName = "Job";
    EXPECT_EQ(std::string(gelesen.GetTempFolder()), "C:\\Vuqstart\\TEMP\\Job");
}

TEST_F(RingbufferPfadTest, GetTypeReadsTheCurrentTargetWhenNotLoaded) {
    const struct {
        int gespeichert, typ;
    } faelle[] = {{2, 2}, {7, 4}, {-2, 0}};
    for (const auto& f : faelle) {
        WriteProfileInt(kPelmarkSektion, "KestoRingbufferTyp", f.gespeichert);
        CRingbufferPfad pfad;
        EXPECT_EQ(pfad.GetType(), f.typ) << f.gespeichert;
    }
}

TEST(RingbufferPfadKopieTest, CopyToFillsTheFixedTexts) {
    CRingbufferPfad pfad;
    pfad.m_strFolder = "F:\\MUSTER";
    pfad.m_strName = CString(std::string(300, 'n').c_str());
    pfad.m_nRotation = 3;
    pfad.m_bCleaning = false;
    RingbufferZielTexte texte{};
    pfad.CopyTo(texte);
    EXPECT_STREQ(texte.folder, "F:\\MUSTER");
    EXPECT_EQ(std::string(texte.name), std::string(259, 'n'));
    EXPECT_EQ(texte.rotation, 3);
    EXPECT_EQ(texte.cleaning, -1);
}

}  // namespace
