/*
 * Holds the template view's run-time class entry and its defaulted constructor and destructor.
 */
#include "document/ansicht/SchabloneView.h"

IMPLEMENT_DYNAMIC(CSchabloneView, CVuqView)

CSchabloneView::CSchabloneView() = default;

CSchabloneView::~CSchabloneView() = default;
