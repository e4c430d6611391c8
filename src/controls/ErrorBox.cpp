#include "controls/ErrorBox.h"

#include "platform/ui/MessageBox.h"

#include <cstdio>
#include <cstring>

CErrorBox g_ErrorBox;

namespace {

// Copies at most size - 1 characters and always terminates.
void CopyCut(char* target, size_t size, const char* source) {
    std::strncpy(target, source != nullptr ? source : "", size - 1);
    target[size - 1] = '\0';
}

}  // namespace

int CErrorBox::Report(long code, const char* sourcePath, WORD line, const char* buildDate,
                      const char* text, WORD style) {
    m_code = code;

    char path[kPathBuffer];
    CopyCut(path, sizeof path, sourcePath);
    const char* backslash = std::strrchr(path, '\\');
    const char* fileName = backslash != nullptr ? backslash + 1 : path;

    // The code shows as its 32-bit pattern, so negative codes read as eight
    // hexadecimal digits; formatted whole, then cut to 80 characters.
    char header[kPathBuffer + 128];
    std::snprintf(header, sizeof header, "Error  # %lX  in  %s  line %d   %s",
                  static_cast<unsigned long>(static_cast<DWORD>(code)), fileName, int(line),
                  buildDate != nullptr ? buildDate : "");
    header[kHeaderLength] = '\0';
    m_message = header;

    CopyCut(m_text, sizeof m_text, text);
    m_style = style;
    m_message += "\n";
    m_message += m_text;
    CopyCut(m_text, sizeof m_text, m_message.str().c_str());

    const CString caption = m_caption.IsEmpty() ? ui::ApplicationTitle() : m_caption;
    return ::MessageBox(ui::MainWindow(), m_text, caption, m_style);
}
