/*
 * Accepts a text only if it starts with one of three schemes, then passes it trimmed to the
 * replaceable opener, or to the desktop when none is set.
 */
#include "controls/LinkOpener.h"

#include "platform/gdi/CodePage.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

BOOL DesktopOpen(const char* url) {
    return QDesktopServices::openUrl(QUrl(gdi::FromAnsi(url), QUrl::StrictMode)) ? TRUE : FALSE;
}

LinkOpenerFunc g_opener = nullptr;

}  // namespace

BOOL IsOpenableLink(const CString& text) {
    const QString link = gdi::FromAnsi(text).trimmed();
    for (const char* scheme : {"http://", "https://", "mailto:"}) {
        if (link.startsWith(QLatin1String(scheme), Qt::CaseInsensitive) &&
            link.size() > qsizetype(strlen(scheme))) {
            return TRUE;
        }
    }
    return FALSE;
}

BOOL OpenLink(const CString& text) {
    if (!IsOpenableLink(text)) {
        return FALSE;
    }
    // Trimmed as in the check, so the opener gets the text that was tested.
    const CString link(gdi::ToAnsi(gdi::FromAnsi(text).trimmed()).c_str());
    return (g_opener != nullptr ? g_opener : &DesktopOpen)(link);
}

LinkOpenerFunc SetLinkOpener(LinkOpenerFunc opener) {
    const LinkOpenerFunc previous = g_opener;
    g_opener = opener;
    return previous;
}
