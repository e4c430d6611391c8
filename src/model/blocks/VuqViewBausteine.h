#pragma once
// What the blocks need of the design view class, which the program defines
// above the model: the view's list of marked blocks, in design order. The
// program installs the lookup when it starts; until then, and for a null
// view, a view has no marked blocks.

class CObList;
class CVuqView;

const CObList* GetMarkierteBausteine(CVuqView* view);
// The lookup; null removes it.
void SetMarkierteBausteineLookup(const CObList* (*lookup)(CVuqView* view));
