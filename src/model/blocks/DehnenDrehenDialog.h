#pragma once
// Dialog 125 "Dehnen und Drehen": the transform values, reference point and
// size of a block, entered by hand. The block fills the values, the dialog
// shows them and hands back what the user entered.

#include "platform/core/Types.h"

class CWnd;

constexpr UINT kDehnenDrehenDialogId = 125;

// Which fields the dialog offers, by the kind of block.
enum DehnenDrehenArt : int {
    kDehnenDrehenNormal = 0,
    kDehnenDrehenLinie = 1,   // polyline help line
    kDehnenDrehenKreis = 2,   // circle help line
    kDehnenDrehenBild = 3,    // picture
};

struct DehnenDrehenWerte {
    int m_nArt = kDehnenDrehenNormal;
    double m_dScaleX = 100.0;  // percent
    double m_dScaleY = 100.0;
    double m_dAngle = 0.0;     // degrees
    double m_dSlant = 0.0;
    double m_dRefX = 0.0;      // mm
    double m_dRefY = 0.0;
    double m_dWidth = 0.0;     // mm
    double m_dHeight = 0.0;
    BOOL m_bStitchProcessor = 0;  // "mit automatischer Distanzanpassung"
    BOOL m_bAufKopie = 0;         // "auf Kopie anwenden"
    // Every block of a list at once: the offsets and the copy option are off.
    BOOL m_bAlle = 0;
};

// Runs the dialog modally over the values; IDOK with the entered values, or
// IDCANCEL with the values unchanged. It offers itself to the modal hook
// first; while it is asking, GetOffeneDehnenDrehenWerte gives the values, so
// that a hook answering OK can enter them.
INT_PTR RunDehnenDrehenDialog(CWnd* parent, DehnenDrehenWerte& werte);
DehnenDrehenWerte* GetOffeneDehnenDrehenWerte();
