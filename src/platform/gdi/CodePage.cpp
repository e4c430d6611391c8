/*
 * Converts between bytes of the current ANSI code page and Qt strings through iconv. The setter
 * accepts a page only after iconv has opened it, then publishes it in an atomic that both
 * converters read once per call, so a change applies from the next conversion. Decoding reuses a
 * descriptor kept per thread, while encoding opens and closes its own each time. Without a
 * descriptor both treat byte values as Latin-1.
 */
#include "platform/gdi/CodePage.h"

#include <iconv.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <vector>

namespace {

constexpr UINT kDefaultCodePage = 1252;
std::atomic<UINT> g_codePage{kDefaultCodePage};

// The glibc iconv name of a Windows code page, or nullptr.
const char* IconvName(UINT codePage) {
    switch (codePage) {
        case 874:
            return "CP874";
        case 932:
            return "CP932";
        case 936:
            return "CP936";
        case 949:
            return "CP949";
        case 950:
            return "CP950";
        case 1250:
            return "CP1250";
        case 1251:
            return "CP1251";
        case 1252:
            return "CP1252";
        case 1253:
            return "CP1253";
        case 1254:
            return "CP1254";
        case 1255:
            return "CP1255";
        case 1256:
            return "CP1256";
        case 1257:
            return "CP1257";
        case 1258:
            return "CP1258";
        default:
            return nullptr;
    }
}

// One converter per thread and code page: iconv descriptors carry state and
// must not be shared between threads.
class Converter {
public:
    // Runs at thread exit for the thread_local instance and gives its descriptor back.
    ~Converter() { Close(); }
    iconv_t For(UINT codePage) {
        // The page is remembered even when opening it failed, so the same page is not tried again
        // until a different one has been asked for.
        if (codePage != m_codePage) {
            Close();
            m_handle = iconv_open("UTF-16LE", IconvName(codePage));
            m_codePage = codePage;
        }
        if (m_handle != iconv_t(-1)) {
            iconv(m_handle, nullptr, nullptr, nullptr, nullptr);  // fresh shift state
        }
        return m_handle;
    }

private:
    void Close() {
        if (m_handle != iconv_t(-1)) {
            iconv_close(m_handle);
        }
        m_handle = iconv_t(-1);
        m_codePage = 0;
    }
    iconv_t m_handle = iconv_t(-1);
    UINT m_codePage = 0;
};

}  // namespace

UINT GetACP() {
    return g_codePage.load();
}

namespace gdi {

BOOL SetAnsiCodePage(UINT codePage) {
    const char* name = IconvName(codePage);
    if (name == nullptr) {
        return FALSE;
    }
    // Opening a descriptor is the test of support; it is closed at once because the converters
    // open their own.
    iconv_t probe = iconv_open("UTF-16LE", name);
    if (probe == iconv_t(-1)) {
        return FALSE;
    }
    iconv_close(probe);
    g_codePage.store(codePage);
    return TRUE;
}

void ResetAnsiCodePage() {
    g_codePage.store(kDefaultCodePage);
}

QString FromAnsi(const char* text, int nCount) {
    if (text == nullptr) {
        return {};
    }
    // An explicit count may span embedded NULs; only a negative one stops at the terminator.
    const size_t length = nCount < 0 ? std::strlen(text) : size_t(nCount);
    if (length == 0) {
        return {};
    }
    thread_local Converter converter;
    iconv_t cd = converter.For(GetACP());
    if (cd == iconv_t(-1)) {
        return QString::fromLatin1(text, qsizetype(length));
    }
    // Every byte gives at most one UTF-16 unit in these code pages.
    std::vector<char> out(2 * length + 4);
    char* in = const_cast<char*>(text);
    size_t inLeft = length;
    char* outPtr = out.data();
    size_t outLeft = out.size();
    while (inLeft > 0) {
        // On an error iconv has already moved the pointers past the good prefix, so in points at
        // the offending byte and the output so far is kept.
        if (iconv(cd, &in, &inLeft, &outPtr, &outLeft) != size_t(-1)) {
            break;
        }
        // EILSEQ is an invalid sequence and EINVAL one cut off at the end. Other errors end the
        // loop with what has been written.
        if (errno != EILSEQ && errno != EINVAL) {
            break;
        }
        // An undefined or cut-off sequence: one replacement per byte.
        if (outLeft < 2) {
            break;
        }
        *outPtr++ = char(0xFD);
        *outPtr++ = char(0xFF);
        outLeft -= 2;
        // Skipping one byte, not a pair, lets a valid byte that follows a bad lead byte still
        // convert.
        ++in;
        --inLeft;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    const size_t units = (out.size() - outLeft) / 2;
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(out.data()), qsizetype(units));
}

std::string ToAnsi(const QString& text) {
    std::string bytes;
    const char* name = IconvName(GetACP());
    iconv_t cd = name != nullptr ? iconv_open(name, "UTF-16LE") : iconv_t(-1);
    for (qsizetype i = 0; i < text.size();) {
        // One character: a surrogate pair stays together.
        const qsizetype units = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        char16_t in16[2] = {text.at(i).unicode(), units == 2 ? text.at(i + 1).unicode() : u'\0'};
        char out[8];
        char* in = reinterpret_cast<char*>(in16);
        size_t inLeft = size_t(units) * 2;
        char* outPtr = out;
        size_t outLeft = sizeof(out);
        // Converting one character at a time confines a failure to that character: it costs one
        // '?', also for a surrogate pair, and the rest goes on.
        if (cd != iconv_t(-1) && iconv(cd, &in, &inLeft, &outPtr, &outLeft) != size_t(-1)) {
            bytes.append(out, size_t(outPtr - out));
        } else if (cd == iconv_t(-1) && in16[0] < 0x100) {
            // Without a descriptor, U+00E9 goes out as byte E9, while U+20AC does not fit and
            // becomes '?'.
            bytes.push_back(char(in16[0]));
        } else {
            bytes.push_back('?');
        }
        if (cd != iconv_t(-1)) {
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
        i += units;
    }
    if (cd != iconv_t(-1)) {
        iconv_close(cd);
    }
    return bytes;
}

}  // namespace gdi
