#pragma once
// The alphabet editor's view: a design view of an alphabet document, whose
// letters it edits one at a time.

#include <memory>

#include "document/ansicht/basis/VuqView.h"
#include "geometry/FloatVect.h"
#include "document/undo/punch/PunchUndoCommand.h"

class CBildBaustein;

class CAlphEditView : public CVuqView, public PunchKontextQuelle {
    DECLARE_DYNAMIC(CAlphEditView)

public:
    ~CAlphEditView() override;

    // The view's own element input context, in which the punch commands
    // edit the letter.
    CEingabeKontext* GetPunchKontext() override { return m_pKontext.get(); }

    // ---- the template picture (AlphEditViewBild.cpp)
    // The editor's one template picture: the template-picture list must
    // hold exactly one block, a picture; else null.
    CBildBaustein* GetVorlagebild() const;
    // Whether the picture tool ("Alphabet Bilder Modus") is on.
    bool IsBildModus() const;
    // Moves the picture by to - from; false when not in picture mode,
    // without a picture, or for points within kMinBildWeg of each other.
    virtual bool VerschiebeVorlagebild(const CFloatVect& from, const CFloatVect& to);
    // The scale dialog and the scaling, as the design view's.
    virtual CFloatVect SkaliereVorlagebildDialog();
    virtual bool SkaliereVorlagebild(double fx, double fy);
    // A drag shorter than this moves nothing (design units).
    static constexpr double kMinBildWeg = 0.2;

protected:
    CAlphEditView();

private:
    std::unique_ptr<CEingabeKontext> m_pKontext;
};
