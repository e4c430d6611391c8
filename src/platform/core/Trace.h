#pragma once
// The debugger output the system writes its timing lines to. Lines go to a
// replaceable sink; the default one prints to stderr only when the environment
// variable QUILLET_TRACE is set and discards them otherwise.

#include <functional>

using TraceSink = std::function<void(const char*)>;

// Installs `sink` (an empty one restores the default) and returns the previous
// one, so tests can capture lines and put the old sink back.
TraceSink SetTraceSink(TraceSink sink);

// Passes `text` unchanged to the current sink; nullptr is ignored.
void OutputDebugString(const char* text);

// The name the system's libraries call the same output by.
void OutputDebugStringA(const char* text);

// printf-style formatting of any length, then OutputDebugString.
void TraceFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));

#define TRACE(...) TraceFormat(__VA_ARGS__)
