#pragma once
// "Verschieben" in the punch editor: the current point to a point, or the
// current object by a vector. The block-copy forms keep the whole block
// (a moved start of the first object re-anchors the block, and functions
// after the object follow it); the object-copy forms keep the object only.

#include "views/undo/punch/PunchUndoCommand.h"

// The block-copy moves. Redo moves again, except after moving a cut line's
// handle: a cut moved twice is not the cut moved once, so Undo keeps the
// block as the move left it and Redo puts that back.
class VerschiebenBausteinBasis : public PunchBausteinCommand {
public:
    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;

protected:
    VerschiebenBausteinBasis();
    virtual void Vorbereiten(CVuqView* view, const CEingabeKontext* context);
    virtual bool Bewege(CDatenBaustein* block, CEingabeKontext* context) = 0;
};

class PunktVerschiebenBausteinCommand : public VerschiebenBausteinBasis {
public:
    explicit PunktVerschiebenBausteinCommand(CFloatVect punkt);
    CFloatVect GetPunkt() const { return m_Punkt; }

private:
    // Stitch data lie on whole units: in stitch-data mode and under manual
    // input the point is rounded first.
    void Vorbereiten(CVuqView* view, const CEingabeKontext* context) override;
    bool Bewege(CDatenBaustein* block, CEingabeKontext* context) override;
    CFloatVect m_Punkt;
};

class ObjektVerschiebenBausteinCommand : public VerschiebenBausteinBasis {
public:
    explicit ObjektVerschiebenBausteinCommand(CFloatVect vektor);

private:
    bool Bewege(CDatenBaustein* block, CEingabeKontext* context) override;
    CFloatVect m_Vektor;
};

// The object-copy moves. A move that reaches beyond the object (the
// block's first object re-anchors the block; functions next to the object
// follow it) is kept as a block copy instead: the object alone would not
// bring the others back.
class VerschiebenObjektBasis : public PunchObjektCommand {
public:
    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;
    bool IsBlockweise() const { return m_pBausteinVorher != nullptr; }

protected:
    VerschiebenObjektBasis();
    virtual bool Bewege(CDatenBaustein* block, CEingabeKontext* context) = 0;
};

class PunktVerschiebenCommand : public VerschiebenObjektBasis {
public:
    explicit PunktVerschiebenCommand(CFloatVect punkt);

private:
    bool Bewege(CDatenBaustein* block, CEingabeKontext* context) override;
    CFloatVect m_Punkt;
};

class ObjektVerschiebenCommand : public VerschiebenObjektBasis {
public:
    explicit ObjektVerschiebenCommand(CFloatVect vektor);

private:
    bool Bewege(CDatenBaustein* block, CEingabeKontext* context) override;
    CFloatVect m_Vektor;
};
