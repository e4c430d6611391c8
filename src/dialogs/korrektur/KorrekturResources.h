#pragma once
// Enters the templates, the texts and the width diagram of dialogs 263 and
// 805 into the program's module.

void AddKorrekturResources();
