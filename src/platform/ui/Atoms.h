#pragma once
// Registered window messages and global atoms, within this process: one name
// (any letter case) gives one number for the process's lifetime. Reaching
// other programs comes with the machine connection.

#include "platform/ui/UiTypes.h"

// A number from 0xC000 on; 0 for an empty name.
UINT RegisterWindowMessage(LPCSTR lpString);
// An atom from 0xC000 on with a use count; 0 for an empty name.
ATOM GlobalAddAtom(LPCSTR lpString);
ATOM GlobalFindAtom(LPCSTR lpString);
// Drops one use; 0 on success, the atom when it was not live.
ATOM GlobalDeleteAtom(ATOM nAtom);
// Copies the name (cut to nSize - 1 bytes); its length, 0 for an unknown atom.
UINT GlobalGetAtomName(ATOM nAtom, LPSTR lpBuffer, int nSize);
