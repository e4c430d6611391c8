#pragma once
// The settings of the element being punched as undoable steps: the form
// of the current point, the satin width, the input kind, and the stitch
// settings (division, edge, stitch type and group, stitch distance, any
// parameters). Each goes into the input context for the next element and
// into the current object when one is edited.

#include <cstdint>

#include "parameters/ParaSatz.h"
#include "platform/core/String.h"
#include "views/undo/punch/PunchUndoCommand.h"

// Corner and closed flags: undone by the flag the point (contour) had, not
// by the inverse of the new one, which would clear a corner the user set.
// The object comes back whole: setting the flag also marks the object for
// recalculation, and in a complex fill re-anchors its layers and drops cut
// marks, which setting the flag back does not restore.
class EckeCommand : public PunchUndoCommand {
public:
    explicit EckeCommand(BOOL ecke);
    ~EckeCommand() override;
    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;

protected:
    EckeCommand(BOOL flag, UINT name);
    virtual BOOL Lies(CEingabeKontext* context);
    virtual void Setze(CEingabeKontext* context, BOOL flag);

private:
    BYTE m_bFlag;
    BYTE m_bAlt = 0;
    CDataObject* m_pObjektVorher = nullptr;
};

class GeschlossenCommand : public EckeCommand {
public:
    explicit GeschlossenCommand(BOOL geschlossen);

private:
    BOOL Lies(CEingabeKontext* context) override;
    void Setze(CEingabeKontext* context, BOOL flag) override;
};

class FormCommand : public PunchUndoCommand {
public:
    explicit FormCommand(int form);
    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;

private:
    int32_t m_nAlt;
    int32_t m_nNeu;
};

class BreiteCommand : public PunchUndoCommand {
public:
    explicit BreiteCommand(double breite);
    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;

private:
    double m_Alt;
    double m_Neu;
};

// Switching the input kind; nameless in the undo menu.
class EingabeArtCommand : public PunchUndoCommand {
public:
    explicit EingabeArtCommand(int befehl);
    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;

private:
    // A refused switch can already have changed the block (an empty
    // element deleted, a calculation begun that then failed): the block
    // and the context go back as they were, since nothing is recorded.
    void Zuruecknehmen(CVuqView* view, CEingabeKontext* context);
    int32_t m_nBefehl;
};

// The stitch settings, kept as object copies; without an element only the
// context changes, and the snapshots give its settings back.
class EinstellungBasis : public PunchUndoCommand {
public:
    ~EinstellungBasis() override;
    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;

protected:
    virtual void Aendere(CEingabeKontext* context) = 0;
    // Whether Do sends a block update.
    virtual bool MitUpdate() const { return true; }

private:
    CDataObject* m_pObjektVorher = nullptr;
    CDataObject* m_pObjektNachher = nullptr;
};

class PunchStichteilungCommand : public EinstellungBasis {
public:
    explicit PunchStichteilungCommand(UINT befehl);

private:
    void Aendere(CEingabeKontext* context) override;
    bool MitUpdate() const override { return false; }
    int32_t m_nBefehl;
};

class RandartCommand : public EinstellungBasis {
public:
    explicit RandartCommand(UINT befehl);

private:
    void Aendere(CEingabeKontext* context) override;
    int32_t m_nBefehl;
};

class StichartCommand : public EinstellungBasis {
public:
    explicit StichartCommand(const CString& name);

private:
    void Aendere(CEingabeKontext* context) override;
    CString m_Stichart;
};

class StichartgruppeCommand : public EinstellungBasis {
public:
    explicit StichartgruppeCommand(const CString& gruppe);

private:
    void Aendere(CEingabeKontext* context) override;
    CString m_Gruppe;
};

class StichdistanzCommand : public EinstellungBasis {
public:
    // Millimetres.
    explicit StichdistanzCommand(double distanz);

private:
    void Aendere(CEingabeKontext* context) override;
    double m_Distanz;
};

class ParameterCommand : public EinstellungBasis {
public:
    explicit ParameterCommand(const CParaSatz& satz);

private:
    // Applying the set leaves the point-input position where it is.
    void Aendere(CEingabeKontext* context) override;
    CParaSatz m_Satz;
};
