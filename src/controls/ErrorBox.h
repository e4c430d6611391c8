#pragma once
// The program-wide error report: an error code, where in the source it was
// found, the build date and a text, shown together in one message box. There
// is one box, g_ErrorBox; callers never make their own.

#include "platform/core/String.h"
#include "platform/core/Types.h"

class CErrorBox {
public:
    // The composed text never exceeds this, terminator included.
    static constexpr int kTextBuffer = 500;
    // Source paths are taken up to this, terminator included.
    static constexpr int kPathBuffer = 128;
    // The header line is cut to this many characters.
    static constexpr int kHeaderLength = 80;

    // Shows "Error  # <code hex>  in  <file>  line <line>   <date>", a line
    // feed and the text (the whole cut to 499 characters) with the caption
    // and the MessageBox style flags; the button the user pressed.
    int Report(long code, const char* sourcePath, WORD line, const char* buildDate,
               const char* text, WORD style);

    // Callers name the box before reporting; empty: the application's name.
    void SetCaption(const CString& caption) { m_caption = caption; }
    const CString& GetCaption() const { return m_caption; }

    // What the last report composed, as shown.
    const char* GetText() const { return m_text; }
    const CString& GetMessage() const { return m_message; }
    long GetCode() const { return m_code; }
    WORD GetStyle() const { return m_style; }

private:
    CString m_message;
    char m_text[kTextBuffer] = {};
    WORD m_style = 0;
    long m_code = 0;
    CString m_caption;
};

extern CErrorBox g_ErrorBox;
