/*
 * Lets a test type text through the undoable commands and compare the whole design before and
 * after undo and redo. Building a TextEditDesign registers the one font and loads it into the
 * view's text controller, which the helpers then share through c. Tippe sends characters to the
 * view as commands, Undo and Redo walk the document's history, and Nimm takes a snapshot that can
 * be compared with ==.
 */
#pragma once
// A design view with its text controller over a real design document, a
// glyph font of the printable codes, and texts typed through the commands.

#include <string>
#include <vector>

#include "FakeEditView.h"
#include "document/undo/UndoManager.h"
#include "model/blocks/buchstabe/Buchstabe.h"
#include "model/blocks/buchstabe/Schrift.h"
#include "model/blocks/text/TextBaustein.h"
#include "model/blocks/text/TextController.h"
#include "platform/core/Archive.h"
#include "platform/core/File.h"
#include "views/undo/TextUndoCommand.h"
#include "../../support/Blockschrift.h"

namespace text_edit_test {


// Serialises one block into memory. The inner scope closes and destroys the archive before the
// buffer is read, since the archive holds data back until it is flushed.
inline std::vector<BYTE> Bytes(const CBaustein* block) {
    CMemFile datei;
    {
        CArchive ar(&datei, CArchive::store);
        ar.WriteObject(block);
        ar.Close();
    }
    return datei.GetBytes();
}

// Every block of the design with the ids of everything in it, and its bytes.
struct Abbild {
    // Flat list in drawing order: a block's id, then for a text each line's id followed by the ids
    // of that line's children. The bytes have one entry per top-level block, so the two vectors
    // differ in length once a text is present.
    std::vector<int> ids;
    std::vector<std::vector<BYTE>> bytes;
    bool operator==(const Abbild&) const = default;
};

struct TextEditDesign : undo_test::FakeDesign {
    TextEditDesign() {
        AddTextCommandTexte();
        // The font registry is static and outlives a design, so it is emptied here and again in
        // the destructor. The font must be registered before LadeSchrift asks for it by name.
        CSchrift::ResetFontRegistry();
        CSchrift::RegisterFont("Block", &Blockschrift);
        c = view.GetTextController();
        c->LadeSchrift("Block");
    }
    // The history goes first, while the blocks its commands worked on still exist.
    ~TextEditDesign() {
        doc.GetUndoManager().Clear();
        doc.GetStichfolgeListe().RemoveAll();
        doc.GetBausteine().DeleteAll();
        CSchrift::ResetFontRegistry();
    }

    bool Fuehre(UndoCommand* command) { return view.ExecuteCommand(command); }
    bool Undo() { return doc.GetUndoManager().Undo(&view); }
    bool Redo() { return doc.GetUndoManager().Redo(&view); }
    // Types the text at the point into a new text (Enter breaks lines).
    CTextBaustein* Tippe(const CFloatVect& at, const char* text);
    int Schritte() { return doc.GetUndoManager().GetCount(); }

    Abbild Nimm() {
        Abbild a;
        CBausteinList& liste = doc.GetBausteine();
        for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
            CBaustein* block = liste.GetNextBaustein(pos);
            a.ids.push_back(block->GetId());
            if (auto* text = dynamic_cast<CTextBaustein*>(block)) {
                for (CZeile* line = text->GetFirstLine(); line != nullptr; line = text->GetNextLine(line)) {
                    a.ids.push_back(line->GetId());
                    for (POSITION p = line->GetChildren().GetHeadPosition(); p != nullptr;) {
                        a.ids.push_back(line->GetChildren().GetNextBaustein(p)->GetId());
                    }
                }
            }
            a.bytes.push_back(Bytes(block));
        }
        return a;
    }
    std::string Text(int index) {
        CString s;
        doc.GetBausteine().GetAt(index)->GetText(s);
        return std::string(s);
    }
    // Null when the block at the index is not a text.
    CTextBaustein* TextAt(int index) {
        return dynamic_cast<CTextBaustein*>(doc.GetBausteine().GetAt(index));
    }

    CTextController* c = nullptr;
};

// Runs one command per character, so "ab\nc" makes four: two insertions, a line break and another
// insertion. Returns the controller's current text.
inline CTextBaustein* TextEditDesign::Tippe(const CFloatVect& at, const char* text) {
    // Without a current text and selection the first character cannot go into a text typed
    // earlier.
    c->SetCurrent(nullptr, nullptr, nullptr);
    c->ClearSelection();
    c->m_CaretPoint = at;
    for (const char* p = text; *p != 0; ++p) {
        if (*p == '\n') {
            Fuehre(new NeueZeileCommand());
        } else {
            // The cast through unsigned char keeps codes above 127 positive: with a signed char,
            // '\xE4' would widen to 0xFFFFFFE4 instead of 0xE4.
            Fuehre(new ZeichenEinfuegenCommand(DWORD(static_cast<unsigned char>(*p)), true));
        }
    }
    return c->GetCurrentText();
}

}  // namespace text_edit_test
