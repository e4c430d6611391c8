/*
 * Decides how well a document template fits a path when its filter string lists several extensions
 * separated by semicolons. A document already open under that path wins over the extension test,
 * and a path that fits neither is still answered as foreign, not refused.
 */
#include "app/main/MultiExtDocTemplate.h"

#include <strings.h>

#include <cstring>
#include <string>

#include "platform/ui/docview/Document.h"

IMPLEMENT_DYNAMIC(CMultiExtDocTemplate, CMultiDocTemplate)

CMultiExtDocTemplate::CMultiExtDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass,
                                           const CRuntimeClass* pFrameClass,
                                           const CRuntimeClass* pViewClass)
    : CMultiDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass) {}

CDocTemplate::Confidence CMultiExtDocTemplate::MatchDocType(LPCTSTR lpszPathName,
                                                            CDocument*& rpDocMatch) {
    rpDocMatch = nullptr;
    if (lpszPathName == nullptr) {
        return noAttempt;
    }
    for (POSITION pos = GetFirstDocPosition(); pos != nullptr;) {
        CDocument* doc = GetNextDoc(pos);
        // The paths are compared as text, ignoring case; two different spellings of one file's
        // path do not match.
        if (doc != nullptr && strcasecmp(doc->GetPathName(), lpszPathName) == 0) {
            rpDocMatch = doc;
            return yesAlreadyOpen;
        }
    }
    CString list;
    GetDocString(list, filterExt);
    // Code page 1252 has no lead bytes: the last dot is the last '.' byte.
    const char* dot = std::strrchr(lpszPathName, '.');
    std::string rest(list);
    while (!rest.empty()) {
        const size_t semicolon = rest.find(';');
        std::string ext;
        // With ".NC;.NCS" the first pass takes ".NC" and leaves ".NCS"; the second finds no
        // semicolon and swaps the remainder out, which empties rest and ends the loop.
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
