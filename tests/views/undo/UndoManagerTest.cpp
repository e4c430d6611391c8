// The undo manager's history: appending, the redo tail, the limit, failing
// undo and redo, cancelling and rolling back, and the names for the menu.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../document/DocumentUmgebung.h"
#include "FakeEditView.h"
#include "document/undo/UndoManager.h"
#include "platform/core/Profile.h"
#include "platform/gdi/Resources.h"
#include "views/undo/CommandName.h"

namespace {

using undo_test::FakeDesign;

// What the test commands did, in order ("+a" done, "-a" undone, "*a" redone).
std::vector<std::string> g_Protokoll;

// A command that logs its steps and answers as it is told.
class ProtokollCommand : public UndoCommand {
public:
    // The second argument is the answer of Do. The other answers are public fields that a test
    // sets after adding the command, since they matter only in later calls.
    explicit ProtokollCommand(const char* name, bool tut = true) : m_bTut(tut) { m_Name = name; }
    bool Do(CVuqView*) override { return Schritt('+', m_bTut); }
    bool Undo(CVuqView*) override { return Schritt('-', undoGelingt); }
    bool Redo(CVuqView*) override { return Schritt('*', redoGelingt); }
    bool IsCancelable() const override { return abbrechbar; }
    bool IsEditStart() const override { return editStart; }
    bool IsEditStep() const override { return editSchritt; }

    bool undoGelingt = true;
    bool redoGelingt = true;
    bool abbrechbar = false;
    bool editStart = false;
    bool editSchritt = false;

private:
    // Logs before answering, so a step that fails appears in the log too. Undoing a command named
    // "b" appends "-b".
    bool Schritt(char art, bool ergebnis) {
        g_Protokoll.push_back(std::string(1, art) + static_cast<const char*>(m_Name));
        return ergebnis;
    }
    bool m_bTut;
};

// The limit is cached outside the manager, so it is reset before and after each test; otherwise a
// limit set by one test would carry over into the next.
class UndoManagerTest : public DocumentUmgebung {
protected:
    void SetUp() override {
        DocumentUmgebung::SetUp();
        ResetMaxUndoCount();
        g_Protokoll.clear();
    }
    void TearDown() override {
        ResetMaxUndoCount();
        DocumentUmgebung::TearDown();
    }

public:
    // Hands the command to the manager and returns it so that the test can still change its
    // answers. The pointer must not be used once the history has dropped the command.
    ProtokollCommand* Add(const char* name) {
        auto* command = new ProtokollCommand(name);
        EXPECT_TRUE(manager.Add(&design.view, command));
        return command;
    }
    // Lists the whole history from oldest to newest, undone commands included. After "a" is added
    // and undone it still gives {"a"}; only the undo and redo names show where the history stands.
    std::vector<std::string> Namen() const {
        std::vector<std::string> namen;
        for (POSITION pos = manager.GetHeadPosition(); pos != nullptr;) {
            namen.emplace_back(static_cast<UndoCommand*>(manager.GetNext(pos))->GetName());
        }
        return namen;
    }

    // Must be declared before manager, which is a reference into it and is bound in order of
    // declaration.
    FakeDesign design;
    CUndoManager& manager = design.doc.GetUndoManager();
};

// Each row runs its steps on an empty history and then compares the full list with the names on
// offer for undo and redo, which together fix the current position.
TEST_F(UndoManagerTest, HistoryWalks) {
    using Namen_t = std::vector<std::string>;
    struct Fall {
        const char* name;
        // A plain function pointer, so the lambdas capture nothing and reach the fixture through
        // the argument. As that is a reference to the base class, the members they use have to be
        // public.
        void (*schritte)(UndoManagerTest&);
        Namen_t historie;
        const char* undoName;
        const char* redoName;
    };
    const Fall faelle[] = {
        {"a new command after an undo drops the undone one",
         [](UndoManagerTest& t) {
             t.Add("a");
             t.Add("b");
             EXPECT_TRUE(t.manager.Undo(&t.design.view));
             // Undoing "b" left it as the redo tail; adding "c" cuts that tail, so the list is a,
             // c and nothing can be redone.
             t.Add("c");
         },
         {"a", "c"}, "c", ""},
        {"a new command after undoing all empties the history first",
         [](UndoManagerTest& t) {
             t.Add("a");
             t.Add("b");
             EXPECT_TRUE(t.manager.Undo(&t.design.view));
             EXPECT_TRUE(t.manager.Undo(&t.design.view));
             t.Add("c");
         },
         {"c"}, "c", ""},
        {"undoing the oldest leaves it to redo",
         [](UndoManagerTest& t) {
             t.Add("a");
             EXPECT_TRUE(t.manager.Undo(&t.design.view));
             EXPECT_FALSE(t.manager.CanUndo());
             EXPECT_TRUE(t.manager.CanRedo());
         },
         {"a"}, "", "a"},
        {"undo and redo on an empty history",
         [](UndoManagerTest& t) {
             EXPECT_FALSE(t.manager.Undo(&t.design.view));
             EXPECT_FALSE(t.manager.Redo(&t.design.view));
             EXPECT_FALSE(t.manager.CanUndo());
             EXPECT_FALSE(t.manager.CanRedo());
         },
         {}, "", ""},
        {"redo with nothing undone",
         [](UndoManagerTest& t) {
             t.Add("a");
             EXPECT_FALSE(t.manager.Redo(&t.design.view));
         },
         {"a"}, "a", ""},
        {"a command whose Do fails leaves no trace",
         [](UndoManagerTest& t) {
             t.Add("a");
             EXPECT_TRUE(t.manager.Undo(&t.design.view));
             // The redo tail is cut only by a command that succeeds: "a" was undone before and can
             // still be redone after "x" fails.
             EXPECT_FALSE(t.manager.Add(&t.design.view, new ProtokollCommand("x", false)));
         },
         {"a"}, "", "a"},
        {"a failing undo drops it and the older history, keeping the redo tail",
         [](UndoManagerTest& t) {
             t.Add("a");
             // Undoing "c" works, then "b" fails. "b" goes, and so does "a" beneath it, while the
             // already undone "c" stays as the only entry and can be redone.
             t.Add("b")->undoGelingt = false;
             t.Add("c");
             EXPECT_TRUE(t.manager.Undo(&t.design.view));
             EXPECT_FALSE(t.manager.Undo(&t.design.view));
         },
         {"c"}, "", "c"},
        {"a failing redo drops the rest of the tail",
         [](UndoManagerTest& t) {
             t.Add("a");
             // With "b" and "c" undone, the failing redo of "b" removes both, as "c" was built on
             // a state that can no longer be reached. "a" stays available for undo.
             t.Add("b")->redoGelingt = false;
             t.Add("c");
             EXPECT_TRUE(t.manager.Undo(&t.design.view));
             EXPECT_TRUE(t.manager.Undo(&t.design.view));
             EXPECT_FALSE(t.manager.Redo(&t.design.view));
         },
         {"a"}, "a", ""},
        {"redo walks forward again",
         [](UndoManagerTest& t) {
             t.Add("a");
             t.Add("b");
             EXPECT_TRUE(t.manager.Undo(&t.design.view));
             EXPECT_TRUE(t.manager.Undo(&t.design.view));
             EXPECT_TRUE(t.manager.Redo(&t.design.view));
         },
         {"a", "b"}, "a", "b"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // The rows share one design, so the history left by the previous row has to go.
        manager.Clear();
        fall.schritte(*this);
        EXPECT_EQ(Namen(), fall.historie);
        EXPECT_EQ(std::string(manager.GetUndoName()), fall.undoName);
        EXPECT_EQ(std::string(manager.GetRedoName()), fall.redoName);
    }
}

TEST_F(UndoManagerTest, TheFiftyFirstCommandDropsTheOldest) {
    // Runs under the default limit of 50: adding the 51st command pushes out "1", which leaves 2
    // to 51.
    for (int i = 1; i <= 51; ++i) {
        Add(std::to_string(i).c_str());
    }
    EXPECT_EQ(manager.GetCount(), 50);
    EXPECT_EQ(Namen().front(), "2");
    EXPECT_EQ(std::string(manager.GetUndoName()), "51");
}

TEST_F(UndoManagerTest, ALoweredLimitShrinksTheHistoryOneCommandPerAdd) {
    for (int i = 1; i <= 12; ++i) {
        Add(std::to_string(i).c_str());
    }
    // The lower limit does not trim the history by itself. Each later Add drops one command from
    // the front and appends one: "13" pushes out "1" and "14" pushes out "2", so the count stays
    // at 12 and the oldest is "3".
    SetMaxUndoCount(10);
    Add("13");
    EXPECT_EQ(manager.GetCount(), 12);
    Add("14");
    EXPECT_EQ(manager.GetCount(), 12);
    EXPECT_EQ(Namen().front(), "3");
}

// Covers the default, the lower bound of ten and the cache. A value of 3 gives a limit of 10, and
// 10 then stands in the profile; with no entry the limit is 50 and nothing is written.
TEST_F(UndoManagerTest, LimitFromTheProfile) {
    const struct {
        const char* name;
        int profil;  // -1: no entry
        int limit;
        int gespeichert;  // what the profile holds afterwards
    } faelle[] = {
        {"no entry", -1, 50, -1},
        {"below ten is read as ten and written back", 3, 10, 10},
        {"ten", 10, 10, 10},
        {"large values stand", 2000, 2000, 2000},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // A null key deletes the whole section, which also removes the 77 written by the previous
        // row.
        WriteProfileString("UndoManager", nullptr, nullptr);
        if (fall.profil >= 0) {
            WriteProfileInt("UndoManager", "MaxUndoCount", fall.profil);
        }
        // Drops the cached limit so that the next query reads the profile prepared above.
        ResetMaxUndoCount();
        EXPECT_EQ(GetMaxUndoCount(), fall.limit);
        EXPECT_EQ(int(GetProfileInt("UndoManager", "MaxUndoCount", -1)), fall.gespeichert);
        // Cached: a changed profile is not read again.
        WriteProfileInt("UndoManager", "MaxUndoCount", 77);
        EXPECT_EQ(GetMaxUndoCount(), fall.limit);
    }
    // Setting the limit changes the cached value and the profile together, replacing the 77 left
    // by the last row.
    SetMaxUndoCount(500);
    EXPECT_EQ(GetMaxUndoCount(), 500);
    EXPECT_EQ(int(GetProfileInt("UndoManager", "MaxUndoCount", -1)), 500);
}

// A name is the part of the string entry after its newline, or the whole entry if it has none. An
// id without an entry gives an empty name rather than an error.
TEST_F(UndoManagerTest, CommandNamesFromTheStringTable) {
    AddCommandTexte();
    const struct {
        UINT id;
        const char* name;
    } faelle[] = {
        {kNameVerschieben, "Verschieben"},  // the short name after the newline
        {kNameAnfangszustand, "Anfangszust."},  // no newline: the whole entry
        {kNameBausteinwerte, "Bausteinwerte \xE4" "ndern"},
        {kNameReihenfolge, ""},  // no such entry
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(std::string(LoadCommandName(fall.id)), fall.name) << fall.id;
    }
}

TEST_F(UndoManagerTest, CancelLastUndoesAndDropsOnlyACancelableLastCommand) {
    Add("a");
    // "a" keeps the default of not being cancelable, so it stays in the history.
    EXPECT_FALSE(manager.CancelLast(&design.view));
    Add("b")->abbrechbar = true;
    ASSERT_TRUE(manager.Undo(&design.view));
    // Undone, so current is not the last command.
    EXPECT_FALSE(manager.CancelLast(&design.view));
    ASSERT_TRUE(manager.Redo(&design.view));
    // Forgets the steps logged so far, so that the check below sees only what CancelLast did.
    g_Protokoll.clear();
    EXPECT_TRUE(manager.CancelLast(&design.view));
    // The command is undone before it is dropped, and it does not move to the redo tail as it
    // would after a normal undo.
    EXPECT_EQ(g_Protokoll, (std::vector<std::string>{"-b"}));
    EXPECT_EQ(Namen(), (std::vector<std::string>{"a"}));
    EXPECT_EQ(std::string(manager.GetUndoName()), "a");
    EXPECT_FALSE(manager.CanRedo());
}

TEST_F(UndoManagerTest, RollBackEditUndoesTheStepsAndTheirStart) {
    Add("plain");
    Add("undone");
    ASSERT_TRUE(manager.Undo(&design.view));
    // The current command is neither a step nor a start, so nothing is undone and the redo tail
    // survives.
    EXPECT_FALSE(manager.RollBackEdit(&design.view));
    EXPECT_EQ(std::string(manager.GetUndoName()), "plain");
    EXPECT_EQ(std::string(manager.GetRedoName()), "undone");

    // Adding "start" cuts off "undone", leaving plain, start, step1 and step2.
    Add("start")->editStart = true;
    Add("step1")->editSchritt = true;
    Add("step2")->editSchritt = true;
    g_Protokoll.clear();
    EXPECT_TRUE(manager.RollBackEdit(&design.view));
    // Steps are undone from the newest back to the start, the start included. "plain" lies below
    // it and is not touched, and the rolled-back commands cannot be redone.
    EXPECT_EQ(g_Protokoll, (std::vector<std::string>{"-step2", "-step1", "-start"}));
    EXPECT_EQ(std::string(manager.GetUndoName()), "plain");
    EXPECT_FALSE(manager.CanRedo());

    manager.Clear();
    // With an empty history there is nothing to roll back, and the answer is false.
    EXPECT_FALSE(manager.RollBackEdit(&design.view));
    // Steps without their start are undone, and the answer is false.
    Add("lone")->editSchritt = true;
    EXPECT_FALSE(manager.RollBackEdit(&design.view));
    EXPECT_FALSE(manager.CanUndo());
}

}  // namespace

namespace {

// A design replaced by another in the same document (a new or opened design)
// leaves no commands that would undo into the new design's blocks.
TEST_F(UndoManagerTest, ReplacingTheDesignEmptiesTheHistory) {
    Add("a");
    Add("b");
    // One undo gives the history both a command to undo and one to redo, so that the checks cover
    // both sides.
    ASSERT_TRUE(manager.Undo(&design.view));
    design.doc.DeleteContents();
    EXPECT_TRUE(manager.IsEmpty());
    EXPECT_FALSE(manager.CanUndo());
    EXPECT_FALSE(manager.CanRedo());
}

TEST_F(UndoManagerTest, OpeningADesignIntoTheDocumentEmptiesTheHistory) {
    const std::string pfad = (m_folder / "o.NC").string();
    // Saved before any command is added, so that there is a file to open into the same document,
    // whose history is then filled.
    ASSERT_TRUE(design.doc.OnSaveDocument(pfad.c_str()));
    Add("a");
    Add("b");
    ASSERT_TRUE(manager.Undo(&design.view));
    ASSERT_TRUE(design.doc.OnOpenDocument(pfad.c_str()));
    EXPECT_TRUE(manager.IsEmpty());
    EXPECT_FALSE(manager.CanUndo());
    EXPECT_FALSE(manager.CanRedo());
}

}  // namespace
