#pragma once
// What the design's colours need of the program around the document: the
// display library's default colour tables and colour dialog, and whether the
// views show the program's display colours instead of the design's own.
// By default the default colour tables and the colour dialogs are the
// display library's; the display colours are a stand-in until the program
// sets its own: the design's colours are shown.

#include "platform/core/Types.h"

class CFarbVorgaben {
public:
    virtual ~CFarbVorgaben() = default;

    // Fills the 2114- and 7872-byte colour blocks from the default table of
    // the kind; 1 when done, 0 leaves both unchanged.
    virtual int LoadFarbDefaultEx(BYTE* kopfFarbe, BYTE* kopfFarbeEx, short art);
    // Stores the two blocks as the default table of the kind; 1 when done.
    virtual int SaveFarbDefaultEx(const BYTE* kopfFarbe, const BYTE* kopfFarbeEx, short art);
    // The display library's standard-colour dialog for a design (its path
    // and 76-byte description block) or, without a block, for the printer
    // colours, owned by the window handle `eltern`; nonzero unless cancelled.
    virtual int Farbauswahl(const char* pfad, const void* block, unsigned flags, void* eltern);
    // The display library's standard-colour dialog for its standard colours
    // (flags: the language in bits 0..7; bit 8 set: the display colours),
    // owned by the window handle `eltern`; nonzero unless cancelled.
    virtual int StandardfarbenAuswahl(unsigned flags, void* eltern);
    // Whether views show the program's display colours.
    virtual BOOL UseStandardfarben() const;
    // The program's display colour of a table index and its background.
    virtual COLORREF GetAnzeigeFarbe(int index) const;
    virtual COLORREF GetAnzeigeHintergrund() const;
    // The program's language number, which the colour dialog shows its texts in.
    virtual int GetSprache() const { return 0; }
    // The main frame shows the design's colours anew after they changed.
    virtual void AktualisiereFarbanzeige() {}
};

// The program's colour defaults; the stand-in unless one was set. The
// caller keeps ownership of what it sets; nullptr restores the stand-in.
CFarbVorgaben& GetFarbVorgaben();
void SetFarbVorgaben(CFarbVorgaben* vorgaben);
