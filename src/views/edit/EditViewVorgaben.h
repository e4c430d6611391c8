#pragma once
// The display settings a new design view starts with when no other design
// view is active, and that a closing view gives back. The program keeps
// them (and stores them in its profile); a view reaches them only through
// this interface, so the document layer does not depend on the program.

#include "platform/core/Types.h"

// The values in the packed form the program keeps them in.
struct EditAnsichtVorgabe {
    int nWerkzeug = 32835;           // tool command of the edit mode
    BOOL bBilder = FALSE;            // template pictures shown
    DWORD dwKoordAnzeige = 0x1100;   // coordinate display word
    int nStichAnzeige = 1;           // stitch display word
    int nTextAnzeige = 32926;        // text display command
    int nKurvenGummiband = 0;        // bit 0 curves, bit 1 rubber band
    DWORD dwMarkierungen = 0;        // bits 0-30 marked kinds, bit 31 shown
    int nReferenzpunkte = 0;         // reference-point display 0-3
    BOOL bEinstichpunkte = FALSE;
    BOOL bFadenkreuz = TRUE;
    BOOL bStartEnd = FALSE;
};

class CEditAnsichtVorgaben {
public:
    virtual ~CEditAnsichtVorgaben() = default;
    virtual EditAnsichtVorgabe Lesen() const = 0;
    virtual void Schreiben(const EditAnsichtVorgabe& vorgabe) = 0;
};

// The program's defaults; without one set, a stand-in that keeps the last
// values written for the run. The caller keeps ownership; nullptr restores
// the stand-in.
CEditAnsichtVorgaben& GetEditAnsichtVorgaben();
void SetEditAnsichtVorgaben(CEditAnsichtVorgaben* vorgaben);
