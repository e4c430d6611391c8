#pragma once
// "zentrieren": centres the selected blocks into each other. The view
// records one transform record per moved block; undo and redo set the
// records' before or after values and recalculate the stitches.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "views/undo/BausteinTransformRecord.h"
#include "views/undo/BausteinUndoCommand.h"

class ZentrierenCommand : public BausteinUndoCommand {
public:
    using Parameter = std::array<int32_t, 4>;

    ZentrierenCommand(short modus, const Parameter& parameter);

    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;

    using Records = std::vector<std::unique_ptr<BausteinTransformRecord>>;

private:
    bool Setze(CVuqView* view, bool nachher);

    Parameter m_Parameter{};
    short m_nModus = 0;
    Records m_Records;
};
