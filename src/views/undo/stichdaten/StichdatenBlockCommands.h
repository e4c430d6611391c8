#pragma once
// The block-mode commands that change the stitch data of the selected
// blocks (or of every design block where they allow an empty selection)
// block by block: stitching backwards, objects to raw stitches, satin
// correction, coordinate processor, distance adjustment, optimising, stitch
// division, recalculation with new parameters, centre lines to pairs,
// contour cleaning and recalculating. Each is a SelectionUndoCommand: its
// undo and redo exchange snapshots under the blocks' serial ids.

#include <cstdint>

#include "parameters/ParaSatz.h"
#include "views/undo/SelectionUndoCommand.h"

class RueckwaertsStickenCommand : public SelectionUndoCommand {
public:
    RueckwaertsStickenCommand();
    // False for an empty target.
    bool Apply(CEdit_View* view, CBausteinList& target) override;

protected:
    // The reversed ends changed the neighbours' connections: normalised again.
    void NachDemTausch(CEdit_View* view) override;
};

// Letters, frames, text blocks and groups of the targets become plain
// blocks: data blocks plain copies without connections, groups plain groups
// (a group of one member gives way to that member). Outlines and parameters
// stay; nothing becomes raw stitches.
class TextInKoordinatenCommand : public SelectionUndoCommand {
public:
    TextInKoordinatenCommand();
    bool Apply(CEdit_View* view, CBausteinList& target) override;
};

class KoordinatenInSticheCommand : public SelectionUndoCommand {
public:
    KoordinatenInSticheCommand();
    bool Apply(CEdit_View* view, CBausteinList& target) override;
};

// The satin correction, the coordinate processor and the distance
// adjustment carry their dialog values; the blocks have no algorithm for
// them and stay as they are (the coordinate processor still recalculates).
class PlattstichkorrekturCommand : public SelectionUndoCommand {
public:
    PlattstichkorrekturCommand(int32_t flag1, int32_t flag2, int32_t wert1, int32_t wert2);
    bool Apply(CEdit_View* view, CBausteinList& target) override;

private:
    int32_t m_nFlag1;
    int32_t m_nFlag2;
    int32_t m_nWert1;
    int32_t m_nWert2;
};

// "Säubern": every target drops the stitches whose length, cut to a whole
// number, lies from the minimum to the maximum, both included.
class SaeubernCommand : public SelectionUndoCommand {
public:
    SaeubernCommand(int16_t minimum, int16_t maximum);
    bool Apply(CEdit_View* view, CBausteinList& target) override;

private:
    int16_t m_nMinimum;
    int16_t m_nMaximum;
};

class KoordinatenprozessorCommand : public SelectionUndoCommand {
public:
    KoordinatenprozessorCommand();
    bool Apply(CEdit_View* view, CBausteinList& target) override;
};

class DistanzAnpassungCommand : public SelectionUndoCommand {
public:
    explicit DistanzAnpassungCommand(const int32_t (&werte)[5]);
    bool Apply(CEdit_View* view, CBausteinList& target) override;

private:
    int32_t m_Werte[5];
};

class OptimierenCommand : public SelectionUndoCommand {
public:
    OptimierenCommand();
    // Blocks that lose every object leave the design; so do plain data
    // blocks of the stitch order without objects (letters, spaces and
    // frames stay).
    bool Apply(CEdit_View* view, CBausteinList& target) override;
};

class StichteilungCommand : public SelectionUndoCommand {
public:
    // Division kind 0 "keine", 1 "einfach", 2 "regulär", 3 "irregulär"; the
    // longer and the shorter stitch length of the range.
    StichteilungCommand(int32_t art, int32_t laenger, int32_t kuerzer);
    bool Apply(CEdit_View* view, CBausteinList& target) override;

private:
    int32_t m_nArt;
    int32_t m_nLaenger;
    int32_t m_nKuerzer;
};

class NeukalkulationCommand : public SelectionUndoCommand {
public:
    explicit NeukalkulationCommand(const CParaSatz& parameter);
    bool Apply(CEdit_View* view, CBausteinList& target) override;

private:
    CParaSatz m_Parameter;
};

class MittellinieInPaareCommand : public SelectionUndoCommand {
public:
    MittellinieInPaareCommand();
    bool Apply(CEdit_View* view, CBausteinList& target) override;
};

class BlockKoordinatenSaeubernCommand : public SelectionUndoCommand {
public:
    // Option bits, minimum distance (0.1 mm), stitch distance (1/100).
    BlockKoordinatenSaeubernCommand(int16_t optionen, int16_t mindestabstand, int16_t stichdistanz);
    bool Apply(CEdit_View* view, CBausteinList& target) override;

private:
    int16_t m_nOptionen;
    int16_t m_nMindestabstand;
    int16_t m_nStichdistanz;
};

class NeuberechnenCommand : public SelectionUndoCommand {
public:
    NeuberechnenCommand();
    // A letter, frame or other non-plain block among the targets
    // recalculates the whole stitch order; plain blocks alone recalculate
    // themselves.
    bool Apply(CEdit_View* view, CBausteinList& target) override;
};
