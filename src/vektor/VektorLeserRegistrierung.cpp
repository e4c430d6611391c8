// The help-line editor's vector readers, registered when the program
// starts: "dxf" and "ai" (the metafile reader is not among them yet).

#include "document/hilfslinie/VektorLeser.h"
#include "model/blocks/gruppe/Gruppe.h"
#include "vektor/AI_KonturImport.h"
#include "vektor/DXF_Import.h"

namespace {

class DxfLeser : public CVektorLeser {
public:
    CBaustein* Lese(const CString& path, CEdit_View*) override {
        CDXF_Import import;
        import.Import(path);
        return import.GetResult();
    }
};

class IllustratorLeser : public CVektorLeser {
public:
    CBaustein* Lese(const CString& path, CEdit_View*) override {
        CAI_KonturImport import(path);
        import.Import();
        return import.GetResult();
    }
};

DxfLeser s_Dxf;
IllustratorLeser s_Illustrator;

const bool s_bRegistriert = [] {
    SetVektorLeser(kVektorDxf, &s_Dxf);
    SetVektorLeser(kVektorIllustrator, &s_Illustrator);
    return true;
}();

}  // namespace
