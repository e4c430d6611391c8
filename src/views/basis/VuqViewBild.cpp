// The design views' template pictures: a new picture from a file or from the
// scanner, placed in the middle of the window, and its brightness and
// saturation.

#include <memory>

#include "document/EditDoc.h"
#include "document/bild/BildBaustein.h"
#include "pictures/DibImage.h"
#include "platform/gdi/DC.h"
#include "views/basis/VuqView.h"

namespace {

// The picture's centre comes onto the centre of the client area; it is only
// moved, never scaled, so a large picture overlaps every edge alike.
CFloatVect VuqBildMittenVersatz(CVuqView& view, CBildBaustein& bild) {
    CRect client;
    view.GetClientRect(&client);
    const CFloatVect a = view.ClientToDesign(CFloatVect(float(client.left), float(client.top)));
    const CFloatVect b = view.ClientToDesign(CFloatVect(float(client.right), float(client.bottom)));
    // The box is the picture's own, about its origin.
    CRect rahmen;
    bild.GetBoundRect(rahmen);
    const CFloatVect ursprung = bild.GetOrigin();
    const double mitteX = (double(a.x) + b.x) / 2.0;
    const double mitteY = (double(a.y) + b.y) / 2.0;
    return CFloatVect(float(mitteX - ursprung.x - (rahmen.left + rahmen.right) / 2.0),
                      float(mitteY - ursprung.y - (rahmen.top + rahmen.bottom) / 2.0));
}

}  // namespace

CBildBaustein* CVuqView::NimmVorlagebildAuf(std::unique_ptr<CBildBaustein> bild) {
    CBausteinList* liste = GetVorlagebilder();
    if (liste == nullptr) {
        return nullptr;
    }
    const CFloatVect versatz = VuqBildMittenVersatz(*this, *bild);
    bild->ClearMoved();
    bild->MoveBy(versatz);
    bild->CycleSelection(kAuswahlGroesse);
    CBildBaustein* neu = bild.release();
    liste->AddTail(neu);
    RenumberLists();
    NachVorlagebildEinfuegen(neu);
    SetModifiedFlag(TRUE);
    BroadcastUpdate(this, kHinweisAusdehnung, nullptr);
    return neu;
}

CBildBaustein* CVuqView::LoadVorlagebild(const CString& datei, BYTE einbetten, BYTE reduzieren) {
    if (GetVorlagebilder() == nullptr) {
        return nullptr;
    }
    auto bild = std::make_unique<CBildBaustein>();
    if (!bild->LoadPicture(datei.str().c_str(), einbetten != 0, reduzieren != 0)) {
        return nullptr;
    }
    return NimmVorlagebildAuf(std::move(bild));
}

CBildBaustein* CVuqView::ScanVorlagebild(const CDibImage& gescannt) {
    if (GetVorlagebilder() == nullptr || !gescannt.IsValid()) {
        return nullptr;
    }
    auto bild = std::make_unique<CBildBaustein>();
    if (!bild->SetPicture(gescannt, 0)) {
        return nullptr;
    }
    return NimmVorlagebildAuf(std::move(bild));
}

void CVuqView::ZeigeBildAenderung() {
    SetModifiedFlag(TRUE);
    BroadcastUpdate(this, kHinweisAusdehnung, nullptr);
    if (m_hWnd != nullptr) {
        // The picture is seen at once; the display is true-colour, so no
        // other document's view needs its palette rebuilt.
        CWnd::InvalidateRect(nullptr, FALSE);
        UpdateWindow();
        ValidateRect(nullptr);
    }
}

bool CVuqView::HelligkeitDialog(CBildBaustein* bild) {
    if (bild == nullptr || !bild->EditBrightnessSaturation(this)) {
        return false;
    }
    ZeigeBildAenderung();
    return true;
}

void CVuqView::SetHelligkeit(CBildBaustein* bild, double helligkeit, double saettigung) {
    if (bild != nullptr) {
        bild->SetBrightnessSaturation(helligkeit, saettigung);
        ZeigeBildAenderung();
    }
}
