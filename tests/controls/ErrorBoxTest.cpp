// The error box: the composed header and text, the cuts, the caption and
// the answer of the box.

#include "ControlTestSupport.h"

#include "controls/ErrorBox.h"

#include <string>

namespace {

using ErrorBoxTest = ControlTest;

TEST_F(ErrorBoxTest, ComposesHeaderAndTextAsShown) {
    struct Case {
        const char* name;
        long code;
        const char* path;
        unsigned line;
        const char* shown;
    };
    // The shown strings fix the layout: the code in upper-case hex, the path's part after its last
    // backslash, the line, the date, then a newline and the text. The code -1 must give eight F
    // digits even where long is 64 bits wide.
    const Case cases[] = {
        {"path without backslash", 6, "Objekt", 1234,
         "Error  # 6  in  Objekt  line 1234   Nov 30 2012\nT"},
        {"file after the last backslash", 6, "C:\\quelle\\fuellen\\Objekt.cpp", 1234,
         "Error  # 6  in  Objekt.cpp  line 1234   Nov 30 2012\nT"},
        {"two hex digits", 31, "a", 1, "Error  # 1F  in  a  line 1   Nov 30 2012\nT"},
        {"negative code as 32 bits", -1, "a", 1,
         "Error  # FFFFFFFF  in  a  line 1   Nov 30 2012\nT"},
        {"line as 16 bits", 1, "a", 70000, "Error  # 1  in  a  line 4464   Nov 30 2012\nT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::ModalScript script;
        script.AnswerMessageBox(IDOK);
        // The cast to WORD keeps the low 16 bits of the line, so 70000 arrives as 70000 - 65536 =
        // 4464.
        EXPECT_EQ(g_ErrorBox.Report(c.code, c.path, WORD(c.line), "Nov 30 2012", "T", MB_OK), IDOK);
        ASSERT_EQ(script.Seen().size(), 1u);
        EXPECT_EQ(script.Seen()[0].text, CString(c.shown));
        EXPECT_EQ(script.Seen()[0].caption, CString("Quillet"));
        EXPECT_STREQ(g_ErrorBox.GetText(), c.shown);
        EXPECT_EQ(g_ErrorBox.GetCode(), c.code);
    }
}

TEST_F(ErrorBoxTest, CutsLongInputsAtTheirBuffers) {
    const std::string text(600, 'x');
    // The file name lies beyond the 127 characters kept of the path, so the
    // header shows the cut path's last element.
    const std::string path = std::string(120, 'p') + "\\abcdefghij\\Name.cpp";
    ui::ModalScript script;
    script.AnswerMessageBox(IDOK);
    g_ErrorBox.Report(2, path.c_str(), 1, "Nov 30 2012", text.c_str(), MB_OK);
    // 120 letters and a backslash fill 121 of the 127 characters kept, which leaves six of the
    // folder name: "abcdef".
    const std::string header = "Error  # 2  in  abcdef  line 1   Nov 30 2012";
    ASSERT_EQ(script.Seen().size(), 1u);
    // The box cuts header, newline and text together at 499 characters. The header has 44, the
    // newline makes 45, so 454 of the 600 x are shown.
    EXPECT_EQ(script.Seen()[0].text.str(), (header + "\n" + text).substr(0, 499));
    EXPECT_EQ(std::string(g_ErrorBox.GetText()).size(), 499u);
    // The message cuts the text alone at 499 and then puts the header before it, so it is longer
    // than what the box shows: 45 + 499 = 544 characters.
    EXPECT_EQ(g_ErrorBox.GetMessage().str(), header + "\n" + std::string(499, 'x'));
}

TEST_F(ErrorBoxTest, CutsTheHeaderAtEightyCharacters) {
    const std::string file(100, 'f');
    ui::ModalScript script;
    script.AnswerMessageBox(IDOK);
    g_ErrorBox.Report(1, file.c_str(), 1, "Nov 30 2012", "T", MB_OK);
    // "Error  # 1  in  " takes 16 characters, so 64 of the 100 f remain and the line number and
    // date drop out. Newline and text follow the cut header whole.
    const std::string header = ("Error  # 1  in  " + file).substr(0, 80);
    EXPECT_EQ(g_ErrorBox.GetMessage().str(), header + "\nT");
}

TEST_F(ErrorBoxTest, AnswersTheButtonPressedUnderTheCallersCaption) {
    g_ErrorBox.SetCaption("Koordinatenprozessor");
    for (int answer : {IDYES, IDNO}) {
        // A fresh script for each answer keeps Seen() at one entry per round, while the caption
        // set before the loop has to hold for both reports.
        ui::ModalScript script;
        script.AnswerMessageBox(answer, "Fehler bei");
        EXPECT_EQ(g_ErrorBox.Report(3, "x", 1, "Nov 30 2012", "Fehler bei Umrechnung", MB_YESNO),
                  answer);
        ASSERT_EQ(script.Seen().size(), 1u);
        EXPECT_EQ(script.Seen()[0].caption, CString("Koordinatenprozessor"));
        EXPECT_EQ(script.Seen()[0].type, UINT(MB_YESNO));
        EXPECT_EQ(g_ErrorBox.GetStyle(), WORD(MB_YESNO));
    }
}

}  // namespace
