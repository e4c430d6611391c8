#pragma once
// The help-line editor's fields that the help line itself reads and writes
// while it is picked, input and dragged: the view it works in, the line
// being edited and the line being input, and the state of the mouse input.
// The editor with its operations (views/hilfslinie/HelplineEditor.h)
// derives from it, so the model does not reach into the design view.

#include "geometry/FloatVect.h"
#include "platform/core/Types.h"

class CEingabeView;
class CHelplineBaustein;

class CHelplineEditorZustand {
public:
    CEingabeView* m_pView = nullptr;          // not owned
    CHelplineBaustein* m_pCurrent = nullptr;  // the line being edited; not owned
    CHelplineBaustein* m_pInput = nullptr;    // the line that took the last input; not owned
    CFloatVect m_InputRef;                    // the centre of a circle just completed
    CFloatVect m_LastMouse;                   // start of the current drag step
    BYTE m_bPointHit = 0;                     // the last pick hit a point
    int m_nInputMode = 0;                     // nonzero while a new line is input
    int m_bKeepSelection = 0;                 // picking keeps selection and current point
    WORD m_wKind = 0x0002;                    // kind of new points; 0x1000..0x8000 pick the shape
    int m_nCurrentPoint = 0;                  // index of the current point
    BYTE m_bNewlySelected = 0;                // the hit point was added to the selection
    BYTE m_bDrawPoints = 0;                   // point markers also while input goes on
};
