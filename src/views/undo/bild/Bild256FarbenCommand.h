#pragma once
// "auf 256 Farben reduzieren": the template picture's two images reduced to
// 8 bits per pixel, in the design view and in the alphabet editor. A picture
// with a palette is refused. The snapshot is held only while the reduction
// is done (between Do or Redo and the next Undo).

#include "views/undo/BausteinUndoCommand.h"

class CBildBaustein;

class Bild256FarbenCommand : public BausteinUndoCommand {
public:
    Bild256FarbenCommand() : Bild256FarbenCommand(false) {}
    ~Bild256FarbenCommand() override;
    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;

protected:
    explicit Bild256FarbenCommand(bool alphabet);

private:
    bool Reduziere(CVuqView* view, CBildBaustein* bild);

    bool m_bAlphabet;
    CBaustein* m_pVorher = nullptr;  // owned
    int m_nId = 0;
};

class AlphBild256FarbenCommand : public Bild256FarbenCommand {
public:
    AlphBild256FarbenCommand() : Bild256FarbenCommand(true) {}
};
