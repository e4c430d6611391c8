#include "views/edit/EditViewVorgaben.h"

namespace {

class CGemerkteVorgaben : public CEditAnsichtVorgaben {
public:
    EditAnsichtVorgabe Lesen() const override { return m_Vorgabe; }
    void Schreiben(const EditAnsichtVorgabe& vorgabe) override { m_Vorgabe = vorgabe; }

private:
    EditAnsichtVorgabe m_Vorgabe;
};

CGemerkteVorgaben g_StandIn;
CEditAnsichtVorgaben* g_pVorgaben = nullptr;

}  // namespace

CEditAnsichtVorgaben& GetEditAnsichtVorgaben() {
    return g_pVorgaben != nullptr ? *g_pVorgaben : g_StandIn;
}

void SetEditAnsichtVorgaben(CEditAnsichtVorgaben* vorgaben) {
    g_pVorgaben = vorgaben;
}
