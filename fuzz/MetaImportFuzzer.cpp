// Reads arbitrary bytes as an enhanced and as a Windows metafile through
// CMetaImport, the size dialog answered OK with the size offered. Besides
// not crashing, looping or allocating without bound: a result holds finite
// points only.

#include "VektorFuzzSupport.h"
#include "platform/ui/Wnd.h"
#include "vektor/MetaImport.h"

namespace {

class MetaOk : public CMetaImport {
public:
    MetaOk() : CMetaImport(&View()) {}

protected:
    bool FrageGroesse(double breite, double hoehe, double& mmBreite, double& mmHoehe) override {
        mmBreite = breite;
        mmHoehe = hoehe;
        return true;
    }

private:
    static CWnd& View() {
        static CWnd view;
        return view;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vektorfuzz::Start();
    for (const char* endung : {".emf", ".wmf"}) {
        const std::string pfad = vektorfuzz::Datei(data, size, endung);
        MetaOk import;
        import.Import(pfad.c_str());
        vektorfuzz::PruefeErgebnis(import.GetResult());
        std::filesystem::remove(pfad);
    }
    return 0;
}
