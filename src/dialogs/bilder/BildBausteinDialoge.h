#pragma once
// The picture block's two questions through the program's dialogs:
// "Achtung!" for a missing picture file and "Unsichtbare Farben auswählen".

#include "document/bild/BildDialoge.h"

class CBildBausteinDialoge : public CBildDialoge {
public:
    bool FrageNachDatei(CString& pfad) override;
    bool UnsichtbareFarben(BYTE palette[256 * 4], int& fuellfarbe) override;
};

// The program's one instance, which the application installs.
CBildBausteinDialoge& ProgrammBildDialoge();
