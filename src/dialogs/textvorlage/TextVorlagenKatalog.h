#pragma once
// The text template catalogue: the ".bpf" files of the folder "Textvorlagen"
// of the program folder, the standard template and the text bar's list
// settings. It takes plain names only: a name that is not a valid file name
// of its own (also an empty one) changes nothing, in every operation.

#include "model/blocks/text/TextVorlage.h"
#include "platform/core/String.h"
#include "platform/core/StringList.h"

// ---- the template catalogue --------------------------------------------------
// The folder "Textvorlagen" of the program folder.
CString GetTextVorlagenPfad();
// A name the catalogue takes: valid as a file name and plain, not empty.
bool IsTextVorlagenName(const CString& name);
// The names of the ".bpf" files, in name order.
void GetTextVorlagenNamen(CStringList& names);
// "Monogramm"/"StandardVorlage"; when empty and templates exist, the first
// becomes the standard and is stored.
CString GetStandardVorlage();
void SetStandardVorlage(const CString& name);
// Compared without regard to case.
bool TextVorlageExists(const CString& name);
bool DeleteTextVorlage(const CString& name);
bool RenameTextVorlage(const CString& oldName, const CString& newName);
// The text bar's list settings; each setter writes only a changed value and
// says whether it wrote.
int GetFormatvorlageBreite();
int GetSchriftartBreite();
bool IsFormatvorlageVerwenden();
bool SetFormatvorlageBreite(int width);
bool SetSchriftartBreite(int width);
bool SetFormatvorlageVerwenden(bool show);
// The process-wide mark that the list of names must be fetched again.
void SetTextVorlagenGeaendert(bool changed = true);
bool IsTextVorlagenGeaendert();
void ResetTextVorlagenGeaendert();

class CTextController;
// The text bar's choice of a template: its attributes onto the selection
// (one undo step) and the template as the current one; false for a refused
// name or a missing file.
bool SetTextvorlage(CTextController& controller, const CString& name);
