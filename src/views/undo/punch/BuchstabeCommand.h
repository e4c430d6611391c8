#pragma once
// The letter metrics of the alphabet editor as undoable steps: the letter
// moved, its metric lines moved, its content stretched or distorted. Each
// is undone by the negated amount. Alphabet editor only.

#include "views/undo/punch/PunchUndoCommand.h"

class AktuellerBuchstabe;

class BuchstabeBasis : public PunchUndoCommand {
public:
    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;

protected:
    explicit BuchstabeBasis(UINT name);
    // The letter operation with the amount times the sign (1 or -1).
    virtual void Wende(AktuellerBuchstabe& buchstabe, double vorzeichen) = 0;

private:
    static AktuellerBuchstabe* Buchstabe(CVuqView* view);
};

class BuchstabeVerschiebenCommand : public BuchstabeBasis {
public:
    explicit BuchstabeVerschiebenCommand(CFloatVect weg);

private:
    void Wende(AktuellerBuchstabe& buchstabe, double vorzeichen) override;
    CFloatVect m_Weg;
};

// A letter operation on one distance.
class BuchstabeDistanzBasis : public BuchstabeBasis {
protected:
    using Operation = void (AktuellerBuchstabe::*)(double distanz, BOOL fertig);
    BuchstabeDistanzBasis(UINT name, double distanz, Operation operation)
        : BuchstabeBasis(name), m_Distanz(distanz), m_Operation(operation) {}

private:
    void Wende(AktuellerBuchstabe& buchstabe, double vorzeichen) override;
    double m_Distanz;
    Operation m_Operation;
};

class VorbreiteCommand : public BuchstabeDistanzBasis {
public:
    explicit VorbreiteCommand(double distanz);
};
class NachbreiteCommand : public BuchstabeDistanzBasis {
public:
    explicit NachbreiteCommand(double distanz);
};
class GrundlinieCommand : public BuchstabeDistanzBasis {
public:
    explicit GrundlinieCommand(double distanz);
};
class OberlaengeCommand : public BuchstabeDistanzBasis {
public:
    explicit OberlaengeCommand(double distanz);
};
class OberlaengeStreckenCommand : public BuchstabeDistanzBasis {
public:
    explicit OberlaengeStreckenCommand(double distanz);
};
class GrundlinieStreckenCommand : public BuchstabeDistanzBasis {
public:
    explicit GrundlinieStreckenCommand(double distanz);
};
class VerzerrenObenCommand : public BuchstabeDistanzBasis {
public:
    explicit VerzerrenObenCommand(double distanz);
};
class VerzerrenUntenCommand : public BuchstabeDistanzBasis {
public:
    explicit VerzerrenUntenCommand(double distanz);
};
class VerzerrenLinksCommand : public BuchstabeDistanzBasis {
public:
    explicit VerzerrenLinksCommand(double distanz);
};
class VerzerrenRechtsCommand : public BuchstabeDistanzBasis {
public:
    explicit VerzerrenRechtsCommand(double distanz);
};
