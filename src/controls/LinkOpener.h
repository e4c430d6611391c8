#pragma once
// Opening a link shown in a label. Only web and mail addresses open, with
// the desktop's handler for them; any other text (program paths, local
// files) opens nothing. Tests put a recorder in place of the desktop.

#include "platform/core/String.h"
#include "platform/core/Types.h"

// Opens an address; TRUE when it was handed on.
using LinkOpenerFunc = BOOL (*)(const char* url);

// TRUE when the text begins "http://", "https://" or "mailto:" (any case).
BOOL IsOpenableLink(const CString& text);
// Hands an openable link to the opener; FALSE for any other text.
BOOL OpenLink(const CString& text);
// Replaces the desktop's handler (null: the desktop's); the previous one.
LinkOpenerFunc SetLinkOpener(LinkOpenerFunc opener);
