#pragma once
// The two questions a picture block asks that belong to the program's
// dialogs: "Achtung!" (a picture file the design names is missing) and
// "Unsichtbare Farben auswählen". The program installs them at start; without
// them (no user interface, tests) the missing picture is ignored and the
// colours stay as they are.

#include "platform/core/String.h"
#include "platform/core/Types.h"

class CBildDialoge {
public:
    virtual ~CBildDialoge() = default;
    // Another name for a missing picture file, shown with the name; false
    // when the user ignores the picture.
    virtual bool FrageNachDatei(CString& pfad) = 0;
    // Edits a copy of the 256 palette entries (blue, green, red, flags) and
    // the fill-colour index; false on Cancel.
    virtual bool UnsichtbareFarben(BYTE palette[256 * 4], int& fuellfarbe) = 0;
};

// Installs the dialogs (null: none) and returns the previous ones.
CBildDialoge* SetBildDialoge(CBildDialoge* dialoge);
CBildDialoge* GetBildDialoge();
