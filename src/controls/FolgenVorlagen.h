#pragma once
// Named lists of sequence texts kept in the program profile under numbered
// keys ("<prefix>0", "<prefix>1", ...): the favourite edge sequences and
// interlock sequences. The rules for adding and deleting are shared by
// every list that shows them in a combo.

#include "platform/core/Array.h"
#include "platform/core/String.h"

using CVorlagenTexte = CArray<CString, const CString&>;

namespace folgenvorlagen {

// The key of position k.
CString Schluessel(const char* praefix, int k);

// The texts from position 0 on until a key is missing or empty.
void Lesen(const char* sektion, const char* praefix, CVorlagenTexte& texte);

// A valid index replaces that text. Otherwise a text equal to one in the
// list selects that one and adds nothing; a new text is appended and
// selected.
void Hinzufuegen(CVorlagenTexte& texte, const CString& text, int index, int& auswahl);

// Removes the selected text (nothing without a valid selection, false
// then); a selection now beyond the list moves to the last text.
bool Loeschen(CVorlagenTexte& texte, int& auswahl);

// Rewrites the whole section as the numbered texts in one replace of the
// profile, so that an interrupted write never leaves half a list.
bool ErsetzeSektion(const char* sektion, const char* praefix, const CVorlagenTexte& texte);

}  // namespace folgenvorlagen
