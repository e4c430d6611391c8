#pragma once
// The design child frame's rulers and their corner window, made by the
// frame through its window builder; the program installs the builder at
// start. Each window deletes itself when it is destroyed.

#include "platform/core/Types.h"

struct CCreateContext;
class CEditFrame;
class CWnd;

// The ruler (kIdLinealHorizontal, kIdLinealVertikal) or the corner window
// (kIdEckfenster) of the frame; null for another id or when it cannot be made.
CWnd* BaueLinealFenster(CEditFrame* frame, UINT id, CCreateContext* context);
