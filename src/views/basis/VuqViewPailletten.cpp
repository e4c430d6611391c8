// The sequin sizes and twin flags of the view's design, by the selectors
// the element input context and the programming bar use.

#include "document/EditDoc.h"
#include "model/DarstellungsKontext.h"
#include "views/basis/VuqView.h"

namespace {

// Selector 1 device 2 kind a, 2 device 1 kind b, 3 device 2 kind b, 4 and 5
// both kinds of device 1 and 2; any other device 1 kind a.
int ArtDesSelektors(int selector) {
    return selector >= kPaillette2 && selector <= kPaillette2Groesser ? selector : kPaillette1;
}

// The two kinds a combined selector stands for.
void ArtenDesPaares(int selector, int& erste, int& zweite) {
    erste = selector == kPaillette1Groesser ? kPaillette1 : kPaillette2;
    zweite = selector == kPaillette1Groesser ? kPaillette1b : kPaillette2b;
}

DWORD AlsPaar(CSize size) {
    return DWORD(WORD(size.cx)) | (DWORD(WORD(size.cy)) << 16);
}

// The size of a selector's kind; of a combined selector's two kinds the
// first when it is preferred, else the second (so the second on equal x).
template <class Vorzug>
CSize GroesseDesSelektors(CEdit_Doc& doc, int selector, CSize (CEdit_Doc::*groesse)(int),
                          Vorzug vorzug) {
    const int art = ArtDesSelektors(selector);
    if (art < kPaillette1Groesser) {
        return (doc.*groesse)(art);
    }
    int erste = 0;
    int zweite = 0;
    ArtenDesPaares(art, erste, zweite);
    const CSize a = (doc.*groesse)(erste);
    const CSize b = (doc.*groesse)(zweite);
    return vorzug(a, b) ? a : b;
}

}  // namespace

BOOL CVuqView::GetPaillettenInfo(PaillettenDarstellung* info) {
    CEdit_Doc* doc = GetEditDoc();
    if (doc == nullptr || info == nullptr) {
        return FALSE;
    }
    doc->GetPaillettenEinstellungen(*info);
    return TRUE;
}

DWORD CVuqView::GetPaillettenAussen(int selector) {
    CEdit_Doc* doc = GetEditDoc();
    if (doc == nullptr) {
        return 0;
    }
    // Of two kinds the larger outer size.
    return AlsPaar(GroesseDesSelektors(*doc, selector, &CEdit_Doc::GetPaillettenGroesseAussen,
                                       [](CSize a, CSize b) { return a.cx > b.cx; }));
}

DWORD CVuqView::GetPaillettenInnen(int selector) {
    CEdit_Doc* doc = GetEditDoc();
    if (doc == nullptr) {
        return 0;
    }
    // Of two kinds the smaller hole.
    return AlsPaar(GroesseDesSelektors(*doc, selector, &CEdit_Doc::GetPaillettenGroesseInnen,
                                       [](CSize a, CSize b) { return a.cx < b.cx; }));
}

BOOL CVuqView::IsPaillettenTwin1() {
    CEdit_Doc* doc = GetEditDoc();
    return doc != nullptr && doc->IsPaillettenTwin1();
}

BOOL CVuqView::IsPaillettenTwin2() {
    PaillettenDarstellung info{};
    return GetPaillettenInfo(&info) && info.twin2 != 0;
}
