#pragma once
// What an update handler offers: whether it enabled the command.

#include "platform/ui/app/CmdUI.h"

namespace undo_test {

class Angebot : public CCmdUI {
public:
    void Enable(BOOL on) override { an = on != FALSE; }
    bool an = false;
};

}  // namespace undo_test
