#pragma once
// The stitch-type library: named parameter sets for running lines and areas,
// sorted into groups, in the program profile or any INI file given by name
// (a null file name means the program profile). Every operation reads and
// writes the file directly; nothing is kept in memory.
//
// A group is a section named group + "Linien" (line types) or group +
// "Flaechen" (area types); the monogram and frame parts keep one fixed entry
// each in "Monogramm" and "Rahmen". A section holds "Anzahl" slots, each
// with an index key "00Name" and "00Para" ... "00Para5" (the slot number in
// place of "00", at most 99 slots).

#include <functional>

#include "platform/core/String.h"
#include "platform/core/StringList.h"

// The most slots a section holds: the index keys have two digits.
constexpr int kStichartSlotsMax = 99;
// The longest name the name dialog takes.
constexpr int kStichartNameMax = 20;

// The section of the element kind's types in the group.
CString GetStichartSection(int kind, const CString& group);

// The key of slot i: key with the slot's two digits in front ("07Name").
CString StichartIndexKey(int slot, const char* key);

// The prefix of lists shown to the user: the 1-based position in base 36
// with lower-case digits, then ':' (10 gives "a:", 36 gives "10:").
CString StichartPrefix(int position);
// The entry without everything up to and including its first ':'.
CString OhneStichartPrefix(const CString& entry);

// The prefixed names of the used slots of the kind's section in the group,
// and, when asked, a parallel list with each slot's five parameter strings
// joined by tabs.
void LoadStichartListe(CStringList& names, const CString& group, int kind,
                       CStringList* parameters, const char* iniFile);
// Rewrites the section from the two lists (equal length), renumbering the
// types in list order. False when a write failed.
bool SaveStichartListe(const CStringList& names, const CString& group, int kind,
                       const CStringList& parameters, const char* iniFile);
// The line groups (areas false) or area groups (areas true) in file order,
// each with its prefix when numbered.
void LoadStichartGruppen(CStringList& groups, bool areas, bool numbered, const char* iniFile);
// Makes the set of group sections equal to the list: sections of groups not
// listed are deleted, missing ones created empty. False when a write failed.
bool SaveStichartGruppen(const CStringList& groups, bool areas, const char* iniFile);

// The name dialog of saving a type ("Stichart Speichern"). It is shown with
// the family, group and name of the set; true when the user chose
// "Speichern", with the group and name of the user's choice.
struct StichartNamensAbfrage {
    bool linien = false;  // line types (kind 0) rather than area types
    CString gruppe;
    CString name;
};
using StichartNamensDialog = std::function<bool(StichartNamensAbfrage&)>;
// Installs the dialog (the dialogs layer does at start); an empty function
// restores the plain form, which asks through the modal hook and keeps the
// proposed group and name when it is confirmed. Returns the previous one.
StichartNamensDialog SetStichartNamensDialog(StichartNamensDialog dialog);
