#pragma once
// The short code ("de", "fr", ...) of a language by the name the language
// list gives it, for what takes its language by that code (Qt's own
// texts). Names in German and in the language itself are both known; an
// unknown name gives an empty code.

#include "platform/core/String.h"

const char* Sprachkuerzel(const CString& sprachName);
