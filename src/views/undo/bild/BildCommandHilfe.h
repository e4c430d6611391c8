#pragma once
// What the template-picture commands share: the view classes of their two
// sets, the picture of the alphabet editor's rule, the picture found by id,
// hints and the document's modified mark.

class CAlphEditView;
class CBildBaustein;
class CDWordArray;
class CEdit_View;
class CObject;
class CVuqView;

namespace bild_befehl {

CEdit_View* AlsEditView(CVuqView* view);
CAlphEditView* AlsAlphView(CVuqView* view);
// The alphabet editor's one picture; ids (when given) receive the ids of
// the template-picture list.
CBildBaustein* AlphVorlagebild(CAlphEditView* view, CDWordArray* ids);
// The picture with the serial id anywhere in the view's lists; null when it
// is gone or is no picture.
CBildBaustein* BildMitId(CVuqView* view, int id);
// The picture of the set's rule (alphabet editor or design view); null
// when the view is of the other class.
CBildBaustein* FindeBild(CVuqView* view, bool alphabet, CDWordArray* ids);
// Whether the view is of the set's class.
bool IstAnsicht(CVuqView* view, bool alphabet);
void Hinweis(CVuqView* view, int hint, CObject* object = nullptr);
void Geaendert(CVuqView* view);
// The design view's selection becomes the recorded blocks.
void WaehleAus(CEdit_View* view, const CDWordArray& ids);

}  // namespace bild_befehl
