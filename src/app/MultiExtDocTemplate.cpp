#include "app/MultiExtDocTemplate.h"

#include <strings.h>

#include <cstring>
#include <string>


IMPLEMENT_DYNAMIC(CMultiExtDocTemplate, CMultiDocTemplate)

CMultiExtDocTemplate::CMultiExtDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass,
                                           const CRuntimeClass* pFrameClass,
                                           const CRuntimeClass* pViewClass)
    : CMultiDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass) {}

CDocTemplate::Confidence CMultiExtDocTemplate::MatchDocType(LPCTSTR lpszPathName,
                                                            CDocument*& rpDocMatch) {
    // The base finds an open document of the path; its one-extension test
    // is replaced by the list below.
    const Confidence open = CMultiDocTemplate::MatchDocType(lpszPathName, rpDocMatch);
    if (open == yesAlreadyOpen || open == noAttempt) {
        return open;
    }
    rpDocMatch = nullptr;
    CString list;
    GetDocString(list, filterExt);
    // Code page 1252 has no lead bytes: the last dot is the last '.' byte.
    const char* dot = std::strrchr(lpszPathName, '.');
    std::string rest(list);
    while (!rest.empty()) {
        const size_t semicolon = rest.find(';');
        std::string ext;
        if (semicolon == std::string::npos || semicolon == 0) {
            ext.swap(rest);
        } else {
            ext = rest.substr(0, semicolon);
            rest.erase(0, semicolon + 1);
        }
        if (dot != nullptr && strcasecmp(dot, ext.c_str()) == 0) {
            return yesAttemptNative;
        }
    }
    return yesAttemptForeign;
}
