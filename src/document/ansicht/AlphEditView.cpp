/*
 * Gives the view run-time type information, without creation by class object.
 */
#include "document/ansicht/AlphEditView.h"

IMPLEMENT_DYNAMIC(CAlphEditView, CVuqView)

CAlphEditView::CAlphEditView() = default;

CAlphEditView::~CAlphEditView() = default;
