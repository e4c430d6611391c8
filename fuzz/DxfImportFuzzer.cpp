// Reads arbitrary bytes as a DXF drawing through CDXF_Import, the size
// dialog answered with a size from the drawing itself. Besides not crashing,
// looping or allocating without bound: a result holds finite points only.

#include "VektorFuzzSupport.h"
#include "vektor/DXF_Import.h"

namespace {

class DxfOk : public CDXF_Import {
protected:
    bool FrageGroesse(double breite, double hoehe, double& mmBreite, double& mmHoehe) override {
        mmBreite = breite > 0 ? 100.0 : 0.0;
        mmHoehe = hoehe > 0 ? 100.0 * hoehe / std::max(breite, hoehe) : 0.0;
        return true;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vektorfuzz::Start();
    const std::string pfad = vektorfuzz::Datei(data, size, ".dxf");
    DxfOk import;
    import.Import(pfad.c_str());
    vektorfuzz::PruefeErgebnis(import.GetResult());
    return 0;
}
