#pragma once
// The template view: a design view of a template design, whose text tool
// keys edit the template's texts.

#include "document/ansicht/VuqView.h"

class CSchabloneView : public CVuqView {
    DECLARE_DYNAMIC(CSchabloneView)

public:
    ~CSchabloneView() override;
    bool IsSchablonenAnsicht() const override { return true; }

protected:
    CSchabloneView();
};
