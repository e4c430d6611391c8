#pragma once
// The program's block clipboard: the blocks last cut or copied in any
// design window, which paste clones. It owns its blocks and lives on the
// user-interface thread only.

class CBausteinList;

CBausteinList& GetBausteinAblage();
// Deletes the clipboard's blocks.
void LeereBausteinAblage();
