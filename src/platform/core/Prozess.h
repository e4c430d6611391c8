#pragma once
// Starting another program: its file run directly (no shell reads any of
// the texts), with one argument, in the given working folder, without
// waiting for it.

// Whether the program could be started.
bool StarteProgramm(const char* programm, const char* argument, const char* ordner);
