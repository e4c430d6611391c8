// Reads arbitrary bytes as a stencil file and builds its drawing lines.
// Besides not crashing: a read that succeeds holds no more points than the
// bytes carry, and the lines built hold exactly the points up to the last
// end mark.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "document/StencilDatei.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "model/blocks/liste/BausteinList.h"
#include "platform/core/Archive.h"
#include "platform/core/Exceptions.h"
#include "platform/core/File.h"

namespace {

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CMemFile datei(const_cast<BYTE*>(data), UINT(size));
    StencilDatei stencil;
    try {
        CArchive ar(&datei, CArchive::load);
        stencil.Serialize(ar);
        ar.Close();
    } catch (const CException&) {
        return 0;
    }
    Require(size_t(stencil.punkte.GetSize()) * 6 <= size);
    int bisEnde = 0;
    for (int i = 0; i < stencil.punkte.GetSize(); ++i) {
        if ((stencil.punkte.GetAt(i).kind & kStencilLinienEnde) != 0) {
            bisEnde = i + 1;
        }
    }
    CBausteinList linien;
    stencil.BaueLinien(linien);
    int gebaut = 0;
    for (POSITION pos = linien.GetHeadPosition(); pos != nullptr;) {
        gebaut += static_cast<CHelplineBaustein*>(linien.GetNext(pos))->GetPointCount();
    }
    Require(gebaut == bisEnde);
    linien.DeleteAll();
    return 0;
}
