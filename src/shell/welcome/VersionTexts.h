#pragma once
// The program's version texts: the product version shown in the welcome
// window, the caption and the about dialog.

#include "platform/core/String.h"

// The version record the program carries for its own file (the project's
// version as file and product version).
void RegisterProgramVersionRecord();

// The product version text of a program file ("-.--" without one; the
// length rules of the version texts apply).
CString GetProductVersion(const char* fileName);

// The program's product version text: computed on first request (and at
// start), then kept.
CString GetProgramVersionText();
// Forgets the kept text (tests).
void ResetProgramVersionText();
