#pragma once
// The texts the window layer shows on its own (the buttons of message boxes
// and property sheets, the file, colour and print choosers, the input
// checks and the document framework's failures), as string resources of the program's module, so
// that a language module carries them too. The German texts are the
// defaults when the current module has none.

#include "platform/core/String.h"
#include "platform/gdi/Resources.h"

namespace ui {

enum class StandardText : UINT {
    Cancel = 0x7F00,
    Yes,
    No,
    Retry,
    Abort,
    Ignore,
    Apply,
    Back,
    Next,
    Finish,
    AskToSave,  // "%s": the document's title
    ReplaceFile,  // "%s": the file's path
    Help,
    Close,
    // The file chooser.
    OpenTitle,
    SaveAsTitle,
    LookIn,
    FileName,
    FileType,
    OpenButton,
    SaveButton,
    PathMissing,  // "%s": the path
    FileMissing,  // "%s": the path
    // The colour chooser and the print dialog.
    ColoursTitle,
    DefineColours,
    Red,
    Green,
    Blue,
    PrintTitle,
    // Input checks of the dialog data exchange.
    EnterInteger,
    EnterNumber,
    EnterBetween,  // "%s", "%s": the bounds
    EnterAtMost,   // "%d": the characters
    // The document framework.
    CreateFailed,
    OpenFailed,  // "%s": the path
    SaveFailed,  // "%s": the path
    Untitled,    // a document of a template without a document name
    HelpBack,
    HelpForward,
    HelpContents,
    HelpCaption,  // the help window's title before a page names one
};

CString LoadStandardText(StandardText text);
// Enters the German texts into the module.
void AddStandardTexts(HINSTANCE module);

}  // namespace ui
