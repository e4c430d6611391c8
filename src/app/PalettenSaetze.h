#pragma once
// The button sets of the tool palettes: the mode palettes 2001/2004 by
// mode and input tool, the editing-mode palettes 2002/2005, the zoom
// palettes 2003/2006 and the main tool bar. Each set is an id array and an
// image array of one length (id 0 a separator whose image is its width);
// the palettes keep the arrays, which live for the program's lifetime.

#include "platform/core/Types.h"

struct ButtonSatz {
    const UINT* ids;
    const int* images;
    int count;
};

// Buttons without a command that show the empty image and stay disabled.
constexpr UINT kPlatzhalter1 = 65521;
constexpr UINT kPlatzhalter2 = 65522;
constexpr UINT kPlatzhalter3 = 65523;

ButtonSatz StandardSatz();
ButtonSatz ZeichenlinienSatz();
ButtonSatz AlphabetSatz();
// The set of a stitch-data input tool (32798, 32801, 32820, 32826, 33077;
// 32865 and any other the default set).
ButtonSatz WerkzeugSatz(int tool);
ButtonSatz ModusSatz();
// The zoom set lives in writable arrays: SetZoomButton changes one button.
ButtonSatz ZoomSatz();
void SetZoomSatzButton(int index, UINT id, int image);
void ResetZoomSatz();

// The 27 items of the main tool bar (buttons take the images in order).
const UINT* MainToolBarButtons();
constexpr int kMainToolBarCount = 27;
