// The design views' template pictures: a new picture from a file or from the
// scanner, and its brightness and saturation.

#include <memory>

#include "document/ansicht/edit/ScanEinstellungen.h"
#include "document/ansicht/basis/VuqView.h"
#include "pictures/DibImage.h"
#include "pictures/baustein/BildBaustein.h"

namespace {
// Shared by all design views; null until one is set, and ScanVorlagebild then returns null.
CVuqView::VorlagebildScanner g_scanner = nullptr;

// The new picture joins the template pictures with ids as the lists have them.
CBildBaustein* Aufnehmen(CVuqView& view, std::unique_ptr<CBildBaustein> bild) {
    // Without a list the picture is deleted with the parameter that owns it.
    CBausteinList* liste = view.GetVorlagebilder();
    if (liste == nullptr) {
        return nullptr;
    }
    // Ownership is given up here, so the returned pointer is for use only and the caller must not
    // delete it.
    CBildBaustein* neu = bild.release();
    liste->AddTail(neu);
    view.RenumberLists();
    return neu;
}
}  // namespace

void CVuqView::SetVorlagebildScanner(VorlagebildScanner scanner) {
    g_scanner = scanner;
}

// The list is checked before the file is read, so no picture is loaded that could not be kept. A
// failed load deletes the new picture and leaves the list unchanged.
CBildBaustein* CVuqView::LoadVorlagebild(const CString& datei, BYTE einbetten, BYTE reduzieren) {
    if (GetVorlagebilder() == nullptr) {
        return nullptr;
    }
    auto bild = std::make_unique<CBildBaustein>();
    if (!bild->LoadPicture(datei.str().c_str(), einbetten != 0, reduzieren != 0)) {
        return nullptr;
    }
    return Aufnehmen(*this, std::move(bild));
}

// The scanner fills a local image first; only a successful scan creates a picture block, and only
// a block that accepts the image reaches the list.
CBildBaustein* CVuqView::ScanVorlagebild(DWORD quelle, const ScanEinstellungen& einstellungen) {
    if (GetVorlagebilder() == nullptr || g_scanner == nullptr) {
        return nullptr;
    }
    CDibImage gescannt;
    if (!g_scanner(quelle, einstellungen, gescannt)) {
        return nullptr;
    }
    auto bild = std::make_unique<CBildBaustein>();
    if (!bild->SetPicture(gescannt, 0)) {
        return nullptr;
    }
    return Aufnehmen(*this, std::move(bild));
}

// False also when there is no picture, in which case no dialog opens.
bool CVuqView::HelligkeitDialog(CBildBaustein* bild) {
    return bild != nullptr && bild->EditBrightnessSaturation(this);
}

void CVuqView::SetHelligkeit(CBildBaustein* bild, double helligkeit, double saettigung) {
    if (bild != nullptr) {
        bild->SetBrightnessSaturation(helligkeit, saettigung);
    }
}
