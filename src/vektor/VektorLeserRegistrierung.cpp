// The help-line editor's vector readers, registered when the program
// starts: "dxf", "emf" and "wmf", and "ai".

#include "model/blocks/gruppe/Gruppe.h"
#include "vektor/AI_KonturImport.h"
#include "vektor/DXF_Import.h"
#include "vektor/MetaImport.h"
#include "views/edit/EditView.h"
#include "views/hilfslinie/VektorLeser.h"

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

// The metafile reader works for the design view: its wait cursor.
class MetafileLeser : public CVektorLeser {
public:
    CBaustein* Lese(const CString& path, CEdit_View* view) override {
        CMetaImport import(view);
        import.Import(path);
        return import.GetResult();
    }
};

DxfLeser s_Dxf;
MetafileLeser s_Metafile;
IllustratorLeser s_Illustrator;

const bool s_bRegistriert = [] {
    SetVektorLeser(kVektorDxf, &s_Dxf);
    SetVektorLeser(kVektorMetafile, &s_Metafile);
    SetVektorLeser(kVektorIllustrator, &s_Illustrator);
    return true;
}();

}  // namespace
