#pragma once
// Enters the templates of dialogs 813, 814, 846 and 206 into the program's
// module.

void AddStichlaengenResources();
