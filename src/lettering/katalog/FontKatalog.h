#pragma once
// The font catalogue: every stitch font and stitch alphabet file of a font
// folder, one entry each, as the font combo boxes, the text tools and the
// alphabet manager list them. Fonts are known by their title, the file name
// without its extension.

#include "platform/core/String.h"
#include "platform/core/Types.h"

class CStringList;

// A font file's extension, in any letter case. "OFONT" is not among them:
// outline fonts are converted on import and never listed.
bool IsFontFile(const char* path);

// The kind code of a font file by its extension (the codes the letter blocks
// store: VFont 5, PFont 8, SFont 9, TFont 12, RFont 13, their double-byte
// forms 76 and 77); 0 for a name that is no font file.
WORD GetFontArt(const char* path);

// The alphabet name of an alphabet file: its title.
CString GetAlphabetName(const char* path);

// Fills `list` (emptied first) with one "%s\t%s\t%.2d" entry per font file of
// the folder, in title order: the title, the last-write date as "%d.%m.%Y"
// and the kind code. Returns the number of entries; 0 also for a folder that
// is empty or does not exist.
int GetFontList(const CString& folder, CStringList& list);
// The same over the font data folder. Every font is listed whatever `kind`
// and `flags` say: which fonts they would leave out is nobody's to decide here.
int GetFontList(CStringList& list, int kind = 0, int flags = 0);

// The parts of a catalogue entry; false for a text that is no entry.
bool SplitFontEntry(const CString& entry, CString& title, CString& date, WORD& kind);

// Set whenever the catalogue changes (a font saved, imported or deleted);
// the font combo's full build reads and clears it. Process-wide.
bool IsFontListChanged();
void SetFontListChanged(bool changed = true);
