#pragma once
// Which parameter bar belongs to which editing mode, and who makes it. The
// bar classes of the modes come with their own subsystems: each registers
// its constructor here at program start. A kind without a registered
// constructor gets a bare parameter bar without controls, so that the
// frame's creation, replacement, docking and popups work all the same.
//
// A constructor answers a new bar (the frame owns it); the frame then calls
// its CreateControls with itself, which must create the bar's window with
// the id kParaBarId as a child of the frame and allow docking on every side,
// and leave docking or floating to the frame.

#include "bars/ParaBar.h"

// The window id every parameter bar has, so that the stored dock layout
// finds whichever bar the mode has.
constexpr UINT kParaBarId = 2000;

// The parameter bar classes of the modes.
enum class ParaBarArt {
    Prog,      // CProgParaBar: modes 0, 32836, 32837 and the stitch-data tools
    Baustein,  // CBausteinParaBar: 32835, 33265
    Text,      // CTextParaBar: 32838
    Helpline,  // CHelplineParaBar: 32989
    AlphEdit,  // CAlphEditParaBar: 33202
};

// The kind of a mode's bar; false for a mode that has none.
bool ParaBarArtOfMode(int mode, ParaBarArt& art);

using ParaBarKonstruktor = CParaBar* (*)();
// Replaces the kind's constructor (nullptr: the bare bar again).
void RegisterParaBar(ParaBarArt art, ParaBarKonstruktor konstruktor);
// A new bar of the kind, not yet created.
CParaBar* NewParaBar(ParaBarArt art);
// Every kind back to the bare bar (tests).
void ResetParaBarRegistry();
// The bars the program has registered for their kinds: done at program
// start; tests that reset the registry register them again.
void RegisterProgrammParaBars();

// The bar of a kind nobody registered: a tool bar without buttons.
class CLeereParaBar : public CParaBar {
public:
    BOOL CreateControls(CFrameWnd* pParent) override;
    void UpdateFromSelection() override {}
};
