// The stitch-type library in a test's own program profile: saving through the
// name dialog and the overwrite question (scripted), loading, the lists and
// the groups.
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ParameterUmgebung.h"
#include "parameters/IniAccess.h"
#include "parameters/ParaSatz.h"
#include "parameters/StichartBibliothek.h"
#include "platform/core/Profile.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalHook.h"

namespace {

class StichartBibliothek : public ParameterUmgebung {
protected:
    void SetUp() override {
        ParameterUmgebung::SetUp();
        ui::TakeModalFailures();
    }
    void TearDown() override {
        SetStichartNamensDialog(nullptr);
        EXPECT_TRUE(ui::TakeModalFailures().empty());
        ParameterUmgebung::TearDown();
    }

    std::string Inhalt() const {
        std::ifstream file(m_profil, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    static CString Profil(const char* section, const char* key) {
        return GetIniString(section, key, "<fehlt>", nullptr);
    }
    static ui::ModalScript::Step Dialog(INT_PTR answer) {
        ui::ModalScript::Step step;
        step.kind = ui::ModalKind::Dialog;
        step.answerAtOnce = true;
        step.answer = answer;
        return step;
    }
    static ui::ModalScript::Step Frage(INT_PTR answer) {
        ui::ModalScript::Step step;
        step.kind = ui::ModalKind::MessageBox;
        step.textContains = "Stichart mit diesem Namen";
        step.answerAtOnce = true;
        step.answer = answer;
        return step;
    }
    static CParaSatz Satz(const char* group, const char* name) {
        CParaSatz set;
        set.m_StichGruppe = CString(group);
        set.m_StichName = CString(name);
        return set;
    }
    static std::string Liste(const CStringList& list) {
        std::string text;
        for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
            text += std::string(list.GetNext(pos)) + "|";
        }
        return text;
    }
};

}  // namespace

TEST_F(StichartBibliothek, SavingANewTypeCreatesItsSectionAndLoadingReadsItBack) {
    CParaSatz set = Satz("Eigene", "Welle  ");
    set.m_Stichdichte = int16_t(700);
    {
        ui::ModalScript script;
        script.Then(Dialog(IDOK));
        EXPECT_TRUE(set.SaveStichart(2));
    }
    EXPECT_EQ(Profil("EigeneFlaechen", "Anzahl"), "1");
    EXPECT_EQ(Profil("EigeneFlaechen", "01Name"), "Welle");  // trailing blanks dropped
    EXPECT_EQ(set.GetStichName(), "Welle");
    EXPECT_EQ(Profil("EigeneFlaechen", "01Para3"), "<fehlt>");  // empty strings are not stored

    CParaSatz other = Satz("Eigene", "wELLE");
    other.LoadStichart(2);
    EXPECT_EQ(other.m_Stichdichte, 700);
    EXPECT_EQ(other.GetStichName(), "wELLE");  // the name is not copied

    // Choosing a type by name loads it; an unknown name changes nothing.
    CParaSatz chooser = Satz("Eigene", "x");
    chooser.SetStichName("Welle");
    EXPECT_EQ(chooser.m_Stichdichte, 700);
    chooser.m_Stichdichte = int16_t(300);
    chooser.SetStichName("Unbekannt");
    EXPECT_EQ(chooser.m_Stichdichte, 300);
}

TEST_F(StichartBibliothek, OverwriteQuestionAndRefusals) {
    CParaSatz set = Satz("G", "Kreuz");
    {
        ui::ModalScript script;
        script.Then(Dialog(IDOK));
        ASSERT_TRUE(set.SaveStichart(1));
    }
    // Another spelling of the same name: asked; No writes nothing.
    set.m_StichName = CString("KREUZ");
    set.m_Stichdichte = int16_t(900);
    {
        ui::ModalScript script;
        script.Then(Dialog(IDOK)).Then(Frage(IDNO));
        EXPECT_FALSE(set.SaveStichart(1));
    }
    EXPECT_EQ(Profil("GFlaechen", "01Name"), "Kreuz");
    // Yes replaces the parameters and stores the name as entered now.
    {
        ui::ModalScript script;
        script.Then(Dialog(IDOK)).Then(Frage(IDYES));
        EXPECT_TRUE(set.SaveStichart(1));
    }
    EXPECT_EQ(Profil("GFlaechen", "Anzahl"), "1");
    EXPECT_EQ(Profil("GFlaechen", "01Name"), "KREUZ");
    CParaSatz back = Satz("G", "kreuz");
    back.LoadStichart(1);
    EXPECT_EQ(back.m_Stichdichte, 900);

    // A cancelled dialog and a name of blanks store nothing.
    const std::string before = Inhalt();
    {
        ui::ModalScript script;
        script.Then(Dialog(IDCANCEL));
        EXPECT_FALSE(set.SaveStichart(1));
    }
    set.m_StichName = CString("   ");
    {
        ui::ModalScript script;
        script.Then(Dialog(IDOK));
        EXPECT_FALSE(set.SaveStichart(1));
    }
    EXPECT_EQ(Inhalt(), before);
}

TEST_F(StichartBibliothek, TheInstalledDialogChoosesGroupAndName) {
    SetStichartNamensDialog([](StichartNamensAbfrage& abfrage) {
        EXPECT_TRUE(abfrage.linien);
        EXPECT_EQ(abfrage.gruppe, "Alt");
        abfrage.gruppe = "Neu";
        abfrage.name = "Steppstich";
        return true;
    });
    CParaSatz set;
    set.m_RunGruppe = CString("Alt");
    set.m_RunName = CString("Running");
    EXPECT_TRUE(set.SaveStichart(0));
    EXPECT_EQ(set.GetRunGruppe(), "Neu");
    EXPECT_EQ(set.GetRunName(), "Steppstich");
    EXPECT_EQ(Profil("NeuLinien", "01Name"), "Steppstich");
}

TEST_F(StichartBibliothek, MonogramAndFramePartsUseTheirFixedEntries) {
    // A missing part loads the kind's default texts.
    CParaSatz standard;
    standard.LoadStichart(7);
    EXPECT_EQ(standard.m_Teilung, 3);
    EXPECT_EQ(standard.m_RandArt, 4);

    CParaSatz set = Satz("G", "Eigenes");
    set.m_Stichdichte = int16_t(650);
    EXPECT_TRUE(set.SaveStichart(7));  // no dialog, no question (no script installed)
    EXPECT_TRUE(set.SaveStichart(7));
    EXPECT_EQ(Profil("Rahmen", "Anzahl"), "1");
    EXPECT_EQ(Profil("Rahmen", "01Name"), "RahmenFuellung");
    EXPECT_EQ(set.GetStichName(), "RahmenFuellung");

    CParaSatz back;
    back.LoadStichart(7);
    EXPECT_EQ(back.m_Stichdichte, 650);
}

TEST_F(StichartBibliothek, ListsSkipFreeSlotsAndKeepTheSlotPrefix) {
    const char* section = "GFlaechen";
    WriteIniInt(section, "Anzahl", 12, nullptr);
    for (int slot = 1; slot <= 12; ++slot) {
        if (slot != 3) {
            WriteIniString(section, StichartIndexKey(slot, "Name"), ("T" + std::to_string(slot)).c_str(),
                           nullptr);
        }
    }
    WriteIniString(section, "02Para", "a", nullptr);
    WriteIniString(section, "02Para5", "e", nullptr);
    CStringList names, parameters;
    LoadStichartListe(names, "G", 1, &parameters, nullptr);
    EXPECT_EQ(Liste(names), "1:T1|2:T2|4:T4|5:T5|6:T6|7:T7|8:T8|9:T9|a:T10|b:T11|c:T12|");
    EXPECT_EQ(parameters.GetCount(), 11);
    EXPECT_EQ(parameters.GetAt(parameters.FindIndex(1)), "a\t\t\t\te");

    // Saving three entries renumbers them and clears the slots after them.
    CStringList three, threeParameters;
    three.AddTail("4:Erste");
    three.AddTail("Zweite");
    three.AddTail("c:");
    threeParameters.AddTail("1\t2\t3\t4\t5\t6");
    threeParameters.AddTail("x");
    threeParameters.AddTail("");
    EXPECT_TRUE(SaveStichartListe(three, "G", 1, threeParameters, nullptr));
    EXPECT_EQ(Profil(section, "Anzahl"), "3");
    EXPECT_EQ(Profil(section, "01Name"), "Erste");
    EXPECT_EQ(Profil(section, "01Para5"), "5\t6");
    EXPECT_EQ(Profil(section, "02Para"), "x");
    EXPECT_EQ(Profil(section, "02Para5"), "<fehlt>");
    EXPECT_EQ(Profil(section, "03Name"), "<fehlt>");
    EXPECT_EQ(Profil(section, "05Name"), "<fehlt>");
    EXPECT_EQ(Profil(section, "12Name"), "<fehlt>");
}

TEST_F(StichartBibliothek, PrefixesInBaseThirtySix) {
    EXPECT_EQ(StichartPrefix(1), "1:");
    EXPECT_EQ(StichartPrefix(10), "a:");
    EXPECT_EQ(StichartPrefix(12), "c:");
    EXPECT_EQ(StichartPrefix(36), "10:");
    EXPECT_EQ(OhneStichartPrefix("b:x:y"), "x:y");
    EXPECT_EQ(OhneStichartPrefix("ohne"), "ohne");
    EXPECT_EQ(StichartIndexKey(7, "Name"), "07Name");
}

TEST_F(StichartBibliothek, AFullSectionAndAWildCount) {
    const char* section = "GFlaechen";
    WriteIniInt(section, "Anzahl", 99, nullptr);
    std::vector<std::pair<std::string, std::string>> entries;
    for (int slot = 1; slot <= 99; ++slot) {
        entries.emplace_back(std::string(StichartIndexKey(slot, "Name")), "T" + std::to_string(slot));
    }
    ASSERT_TRUE(WritePrivateProfileEntries(section, entries, m_profil.c_str()));

    // A hundredth type has no slot: nothing is written.
    CParaSatz set = Satz("G", "Neu");
    const std::string before = Inhalt();
    {
        ui::ModalScript script;
        script.Then(Dialog(IDOK));
        EXPECT_FALSE(set.SaveStichart(1));
    }
    EXPECT_EQ(Inhalt(), before);
    // A free slot in a full section takes it.
    WriteIniString(section, "50Name", nullptr, nullptr);
    {
        ui::ModalScript script;
        script.Then(Dialog(IDOK));
        EXPECT_TRUE(set.SaveStichart(1));
    }
    EXPECT_EQ(Profil(section, "50Name"), "Neu");
    EXPECT_EQ(Profil(section, "Anzahl"), "99");

    // A count of two thousand million lists what the keys can address.
    WriteIniInt(section, "Anzahl", 2000000000, nullptr);
    CStringList names;
    LoadStichartListe(names, "G", 1, nullptr, nullptr);
    EXPECT_EQ(names.GetCount(), 99);
}

TEST_F(StichartBibliothek, GroupsComeFromTheSectionNames) {
    WriteIniInt("StandardFlaechen", "Anzahl", 0, nullptr);
    WriteIniInt("StandardLinien", "Anzahl", 0, nullptr);
    WriteIniInt("Flaechen", "Anzahl", 0, nullptr);  // no group name before the word
    WriteIniInt("EigeneFlaechen", "Anzahl", 0, nullptr);
    WriteIniInt("Rahmen", "Anzahl", 0, nullptr);
    CStringList groups;
    LoadStichartGruppen(groups, true, true, nullptr);
    EXPECT_EQ(Liste(groups), "1:Standard|2:Eigene|");
    LoadStichartGruppen(groups, false, false, nullptr);
    EXPECT_EQ(Liste(groups), "Standard|");

    CStringList wanted;
    wanted.AddTail("1:Standard");
    wanted.AddTail("2:Neu");
    EXPECT_TRUE(SaveStichartGruppen(wanted, true, nullptr));
    LoadStichartGruppen(groups, true, false, nullptr);
    EXPECT_EQ(Liste(groups), "Standard|Neu|");
    EXPECT_EQ(Profil("NeuFlaechen", "Anzahl"), "0");
    EXPECT_EQ(Profil("StandardLinien", "Anzahl"), "0");  // the other family stays
}

TEST_F(StichartBibliothek, LastUsedNames) {
    CParaSatz set;
    set.m_StichGruppe = CString("Standard");
    set.m_RunGruppe = CString("Standard");
    set.LoadLastStichartNames();
    EXPECT_EQ(set.GetStichName(), "Satin Stitch");
    EXPECT_EQ(set.GetRunName(), "Running");

    set.m_StichName = CString("Kreuz");
    set.m_Stichdichte = int16_t(820);
    set.SaveLastStichartName(2);
    set.SaveLastStichartName(7);  // the fixed parts remember nothing
    EXPECT_EQ(Profil("StandardFlaechen", "Name"), "Kreuz");
    EXPECT_EQ(Profil("Rahmen", "Name"), "<fehlt>");
    {
        ui::ModalScript script;
        script.Then(Dialog(IDOK));
        ASSERT_TRUE(set.SaveStichart(2));
    }
    CParaSatz other;
    other.m_StichGruppe = CString("Standard");
    other.m_RunGruppe = CString("Standard");
    other.m_StichName = CString("Eigen");
    other.LoadLastStichart();
    EXPECT_EQ(other.m_Stichdichte, 820);
    EXPECT_EQ(other.GetStichName(), "Eigen");
}

TEST_F(StichartBibliothek, SectionNamesWithAndWithoutAWord) {
    const std::string file = Pfad("andere.ini");
    WritePrivateProfileString("AFlaechen", "k", "1", file.c_str());
    WritePrivateProfileString("Flaechen", "k", "1", file.c_str());
    WritePrivateProfileString("BFlaechenFlaechen", "k", "1", file.c_str());
    CStringList names;
    EXPECT_TRUE(GetSectionNames(names, nullptr, file.c_str()));
    EXPECT_EQ(Liste(names), "AFlaechen|Flaechen|BFlaechenFlaechen|");
    EXPECT_TRUE(GetSectionNames(names, "Flaechen", file.c_str()));
    EXPECT_EQ(Liste(names), "A|B|");
    EXPECT_TRUE(GetSectionNames(names, "", Pfad("fehlt.ini").c_str()));
    EXPECT_TRUE(names.IsEmpty());
}
