#pragma once
// Enters the template of dialog 250 and the pictures of the five sequin
// forms into the program's module.

void AddPaillettenResources();
