#include "controls/GezeichneteBilder.h"

#include <vector>

#include "platform/gdi/Resources.h"
#include "platform/ui/Wnd.h"
#include "shell/welcome/WelcomeWnd.h"

void AddGezeichneteBilder(const GezeichnetesBild* bilder, size_t count, int side) {
    const HINSTANCE program = gdi::ModuleHandle(gdi::kProgramModule);
    for (size_t i = 0; i < count; ++i) {
        const std::vector<uint8_t> dib = MakePackedDib24(side, side, bilder[i].pixel);
        gdi::AddBitmapResource(program, bilder[i].id, dib.data(), dib.size());
    }
}

void ZeigeBilder(CWnd* dialog, const int* controls, const UINT* ids, CBitmap* holders, size_t count,
                 UINT message) {
    const HINSTANCE program = gdi::ModuleHandle(gdi::kProgramModule);
    for (size_t i = 0; i < count; ++i) {
        holders[i].DeleteObject();
        holders[i].Attach(::LoadBitmap(program, MAKEINTRESOURCE(ids[i])));
        dialog->SendDlgItemMessage(controls[i], message, IMAGE_BITMAP,
                                   reinterpret_cast<LPARAM>(HBITMAP(holders[i])));
    }
}
