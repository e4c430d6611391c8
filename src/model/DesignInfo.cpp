#include "model/DesignInfo.h"

#include "platform/core/Archive.h"

const CDesignInfo* GetDesignInfo(const CArchive& ar) {
    return dynamic_cast<const CDesignInfo*>(ar.m_pDocument);
}

WORD GetDesignFileVersion(const CArchive& ar) {
    const CDesignInfo* design = GetDesignInfo(ar);
    return design == nullptr ? 0 : design->GetFileVersion();
}

BOOL IsDesignMitStichen(const CArchive& ar) {
    const CDesignInfo* design = GetDesignInfo(ar);
    return design != nullptr && design->IsSticheGespeichert() ? TRUE : FALSE;
}
