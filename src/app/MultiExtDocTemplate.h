#pragma once
// A multiple-document template that recognises its files by any of
// several extensions: the filter extension of its document string may list
// them separated by semicolons (".TFont;.RFont;.TFontDBCS;.RFontDBCS").

#include "platform/ui/docview/DocTemplate.h"

class CMultiExtDocTemplate : public CMultiDocTemplate {
    DECLARE_DYNAMIC(CMultiExtDocTemplate)
public:
    CMultiExtDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass,
                         const CRuntimeClass* pFrameClass, const CRuntimeClass* pViewClass);

    // 5 with the open document of the path (its full path compared without
    // regard to case); 4 when the path's extension (from its last dot)
    // equals one of the list's, without regard to case; else 3. A list that
    // begins with a semicolon is compared as one whole extension.
    Confidence MatchDocType(LPCTSTR lpszPathName, CDocument*& rpDocMatch) override;
};
