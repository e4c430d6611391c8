#pragma once
// A real design view over a document of the test's own.

#include "AnsichtUmgebung.h"

#include "document/EditDoc.h"
#include "document/ansicht/EditView.h"

namespace views_test {

// The design view with its protected members in reach.
class TestEditView : public CEdit_View {
public:
    BOOL Erzeuge(CWnd* parent, CEdit_Doc* document) {
        document->AddView(this);
        if (!CWnd::Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 800, 600), parent,
                          100)) {
            return FALSE;
        }
        OnInitialUpdate();
        return TRUE;
    }
    int& PaintZaehler() { return m_nPaintZaehler; }
    CBausteinList& Wartend() { return m_PendingUpdates; }
};

}  // namespace views_test
