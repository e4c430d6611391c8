// The design view's automatic digitizing of drawing lines, through the
// digitizer the program registers.
#include "views/edit/EditView.h"

#include "platform/core/WordArrays.h"

namespace {

CEdit_View::KivoDigitalisierer s_digitalisierer = nullptr;

}  // namespace

void CEdit_View::SetKivoDigitalisierer(KivoDigitalisierer digitalisierer) {
    s_digitalisierer = digitalisierer;
}

bool CEdit_View::DigitalisiereZeichnung(CDWordArray& ids) {
    const INT_PTR vorher = ids.GetSize();
    return s_digitalisierer != nullptr && s_digitalisierer(*this, ids) && ids.GetSize() > vorher;
}
