/*
 * Keeps the group an import fills and hands out a clone, so the result outlives the importer.
 */
#include "vektor/VektorImport.h"

#include "model/blocks/gruppe/Gruppe.h"

CVektorImport::CVektorImport(CWnd* view) : m_pView(view), m_pGruppe(new CGruppe) {}

CVektorImport::~CVektorImport() {
    delete m_pGruppe;
}

CGruppe* CVektorImport::GetResult() const {
    if (m_pGruppe->IsEmpty()) {
        return nullptr;
    }
    return static_cast<CGruppe*>(m_pGruppe->Clone());
}
