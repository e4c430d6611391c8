/*
 * Keeps this process's clipboard blocks and exchanges their text with Qt's clipboard. GlobalAlloc
 * enters blocks in one mutex-guarded table, and a handle counts as live just as long as it is in
 * there. A writer calls OpenClipboard, EmptyClipboard, SetClipboardData and CloseClipboard in that
 * order, and Qt gets the text only at the close. A reader is given the stored blocks until
 * ForgetWhenReplaced finds that Qt's text differs from the remembered one; after that
 * GetClipboardData builds new blocks from Qt's text.
 */
#include "platform/ui/clipboard/Clipboard.h"

#include "platform/gdi/CodePage.h"

#include <QClipboard>
#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace {

// Larger requests are refused rather than tried: no caller needs more.
constexpr size_t kMaxGlobalBlock = size_t(256) << 20;

// A handle is the address of the vector object, not of its bytes. Holding the vectors by
// unique_ptr keeps those addresses fixed while the map changes.
struct GlobalBlocks {
    std::mutex mutex;
    std::map<HGLOBAL, std::unique_ptr<std::vector<uint8_t>>> blocks;
};

// Allocated once and never destroyed, so blocks can still be looked up and freed by code that runs
// during static destruction.
GlobalBlocks& Blocks() {
    static GlobalBlocks* blocks = new GlobalBlocks;
    return *blocks;
}

// The lock covers the lookup alone. The pointer stays good until GlobalFree drops the block, so it
// must not be used across a free of the same handle.
std::vector<uint8_t>* FindBlock(HGLOBAL handle) {
    GlobalBlocks& g = Blocks();
    std::lock_guard lock(g.mutex);
    auto it = g.blocks.find(handle);
    return it != g.blocks.end() ? it->second.get() : nullptr;
}

// The locales whose default code page is one this system converts; German
// for 1252, the language the program is written in.
struct LocaleCodePage {
    LCID locale;
    UINT codePage;
};
// The order matters for 1252, which is listed twice: LocaleOfCodePage takes the first match,
// 0x0407, while GetLocaleInfoA finds 1252 under either locale.
constexpr LocaleCodePage kLocales[] = {
    {0x0407, 1252}, {0x0409, 1252}, {0x0405, 1250}, {0x0419, 1251}, {0x0408, 1253},
    {0x041F, 1254}, {0x040D, 1255}, {0x0401, 1256}, {0x0425, 1257}, {0x042A, 1258},
    {0x041E, 874},  {0x0411, 932},  {0x0804, 936},  {0x0412, 949},  {0x0404, 950},
};

LCID LocaleOfCodePage(UINT codePage) {
    for (const LocaleCodePage& entry : kLocales) {
        if (entry.codePage == codePage) {
            return entry.locale;
        }
    }
    return 0x0407;
}

// While hasPublished is true the state here speaks for the clipboard: after a write, after
// emptying, or once blocks were made from Qt's text. While it is false, Qt's text counts.
struct ClipboardState {
    bool open = false;
    HWND owner = nullptr;
    bool changed = false;
    std::map<UINT, HGLOBAL> formats;  // owned blocks, set or made on request
    QString published;                // the text this process last handed to Qt
    bool hasPublished = false;
};

ClipboardState& State() {
    static ClipboardState state;
    return state;
}

QClipboard* SystemClipboard() {
    // Qt's clipboard needs the application object. Without it the blocks still work inside the
    // process and the exchange with Qt is skipped.
    return QGuiApplication::instance() != nullptr ? QGuiApplication::clipboard() : nullptr;
}

QString SystemText() {
    QClipboard* clipboard = SystemClipboard();
    return clipboard != nullptr ? clipboard->text() : QString();
}

// Frees the blocks as well, so a handle obtained earlier from GetClipboardData is dead afterwards.
void DropFormats(ClipboardState& s) {
    for (auto& [format, block] : s.formats) {
        GlobalFree(block);
    }
    s.formats.clear();
}

// Another program (or Qt code) replaced the text we published: our blocks
// are no longer the clipboard's.
void ForgetWhenReplaced(ClipboardState& s) {
    // Blocks of non-text formats go too, although only the text is compared.
    if (s.hasPublished && SystemText() != s.published) {
        DropFormats(s);
        s.hasPublished = false;
    }
}

// The text of a block up to its NUL, never beyond its size.
QString BlockText(UINT format, HGLOBAL block) {
    const std::vector<uint8_t>* bytes = FindBlock(block);
    if (bytes == nullptr) {
        return {};
    }
    if (format == CF_UNICODETEXT) {
        std::u16string units;
        // Units are read low byte first. The test on i + 1 leaves out an odd last byte: 5 bytes
        // without a NUL give two units.
        for (size_t i = 0; i + 1 < bytes->size(); i += 2) {
            const char16_t unit = char16_t((*bytes)[i] | ((*bytes)[i + 1] << 8));
            if (unit == 0) {
                break;
            }
            units.push_back(unit);
        }
        return QString::fromStdU16String(units);
    }
    size_t length = 0;
    while (length < bytes->size() && (*bytes)[length] != 0) {
        ++length;
    }
    return gdi::FromAnsi(reinterpret_cast<const char*>(bytes->data()), int(length));
}

// The clipboard's text: our Unicode block, our byte block, else Qt's text.
bool CurrentText(const ClipboardState& s, QString& text) {
    // The Unicode block is tried first because the byte block can hold only characters of the code
    // page. A block that is there counts even if its text is empty.
    for (UINT format : {CF_UNICODETEXT, CF_TEXT}) {
        auto it = s.formats.find(format);
        if (it != s.formats.end()) {
            text = BlockText(format, it->second);
            return true;
        }
    }
    // Between EmptyClipboard and CloseClipboard Qt still holds the old text; this keeps it from
    // being taken for ours.
    if (s.hasPublished) {
        return false;  // ours, without text
    }
    text = SystemText();
    return !text.isEmpty();
}

HGLOBAL BlockOf(const void* data, size_t size) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
    if (block != nullptr && size > 0) {
        std::memcpy(GlobalLock(block), data, size);
        GlobalUnlock(block);
    }
    return block;
}

// "A" gives the bytes 41 00 00 00 as CF_UNICODETEXT and 41 00 as CF_TEXT. What remains is
// CF_LOCALE, since callers pass only the formats of IsTextFormat; locale 0x0407 gives 07 04 00 00.
HGLOBAL MakeTextBlock(UINT format, const QString& text) {
    if (format == CF_UNICODETEXT) {
        std::vector<uint8_t> bytes;
        for (QChar c : text) {
            bytes.push_back(uint8_t(c.unicode() & 0xFF));
            bytes.push_back(uint8_t(c.unicode() >> 8));
        }
        bytes.push_back(0);
        bytes.push_back(0);
        return BlockOf(bytes.data(), bytes.size());
    }
    if (format == CF_TEXT) {
        const std::string bytes = gdi::ToAnsi(text);
        return BlockOf(bytes.c_str(), bytes.size() + 1);
    }
    const DWORD locale = LocaleOfCodePage(GetACP());
    const uint8_t bytes[4] = {uint8_t(locale), uint8_t(locale >> 8), 0, 0};
    return BlockOf(bytes, sizeof bytes);
}

bool IsTextFormat(UINT format) {
    return format == CF_TEXT || format == CF_UNICODETEXT || format == CF_LOCALE;
}

}  // namespace

HGLOBAL GlobalAlloc(UINT uFlags, size_t dwBytes) {
    (void)uFlags;  // every block is zero-filled and stays where it is
    if (dwBytes > kMaxGlobalBlock) {
        return nullptr;
    }
    // A block of 0 bytes still has an address of its own.
    auto bytes = std::make_unique<std::vector<uint8_t>>(std::max<size_t>(dwBytes, 1), 0);
    // Brings a request for 0 bytes back from 1 to 0, so that GlobalSize reports the size asked
    // for.
    bytes->resize(dwBytes);
    HGLOBAL handle = bytes.get();
    GlobalBlocks& g = Blocks();
    std::lock_guard lock(g.mutex);
    g.blocks.emplace(handle, std::move(bytes));
    return handle;
}

LPVOID GlobalLock(HGLOBAL hMem) {
    std::vector<uint8_t>* bytes = FindBlock(hMem);
    if (bytes == nullptr) {
        return nullptr;
    }
    // An empty vector may have no data pointer, and nullptr would read as a dead handle. The
    // address of the vector object is answered instead; with a size of 0 nothing may be written
    // there.
    return bytes->empty() ? static_cast<void*>(bytes) : bytes->data();
}

BOOL GlobalUnlock(HGLOBAL hMem) {
    (void)hMem;
    return FALSE;  // the lock count is 0 after every unlock
}

size_t GlobalSize(HGLOBAL hMem) {
    std::vector<uint8_t>* bytes = FindBlock(hMem);
    return bytes != nullptr ? bytes->size() : 0;
}

HGLOBAL GlobalFree(HGLOBAL hMem) {
    GlobalBlocks& g = Blocks();
    std::lock_guard lock(g.mutex);
    return g.blocks.erase(hMem) > 0 ? nullptr : hMem;
}

BOOL OpenClipboard(HWND hWndNewOwner) {
    ClipboardState& s = State();
    if (s.open) {
        return FALSE;
    }
    s.open = true;
    s.owner = hWndNewOwner;
    s.changed = false;
    // Checked before anything is read, so that blocks left from an older text are not handed out
    // for the one Qt holds now.
    ForgetWhenReplaced(s);
    return TRUE;
}

BOOL CloseClipboard() {
    ClipboardState& s = State();
    if (!s.open) {
        return FALSE;
    }
    s.open = false;
    // A close after mere reading leaves Qt's clipboard untouched.
    if (s.changed) {
        QString text;
        const bool hasText = CurrentText(s, text);
        if (QClipboard* clipboard = SystemClipboard()) {
            if (hasText) {
                clipboard->setText(text);
            } else {
                clipboard->clear();
            }
        }
        // Remembered so that ForgetWhenReplaced can compare. Without text Qt was cleared, and the
        // empty string is then what its text has to equal.
        s.published = hasText ? text : QString();
        s.hasPublished = true;
        s.changed = false;
    }
    return TRUE;
}

BOOL EmptyClipboard() {
    ClipboardState& s = State();
    if (!s.open) {
        return FALSE;
    }
    DropFormats(s);
    s.hasPublished = true;  // nothing of Qt's counts any more
    s.published.clear();
    s.changed = true;
    return TRUE;
}

// Takes only a live block and only while open. A different block already stored under the format
// is freed; if the same handle is set again it must be kept, or the map would hold a dead one.
HANDLE SetClipboardData(UINT uFormat, HANDLE hMem) {
    ClipboardState& s = State();
    if (!s.open || FindBlock(hMem) == nullptr) {
        return nullptr;
    }
    auto it = s.formats.find(uFormat);
    if (it != s.formats.end() && it->second != hMem) {
        GlobalFree(it->second);
    }
    s.formats[uFormat] = hMem;
    s.hasPublished = true;
    s.changed = true;
    return hMem;
}

HANDLE GetClipboardData(UINT uFormat) {
    ClipboardState& s = State();
    if (!s.open) {
        return nullptr;
    }
    if (!s.hasPublished) {
        // Another program's text: its blocks in every text format, which
        // belong to that text from now on.
        const QString text = SystemText();
        if (!text.isEmpty()) {
            for (UINT format : {CF_TEXT, CF_UNICODETEXT, CF_LOCALE}) {
                if (HGLOBAL block = MakeTextBlock(format, text)) {
                    s.formats[format] = block;
                }
            }
            s.published = text;
            s.hasPublished = true;
        }
    }
    auto it = s.formats.find(uFormat);
    if (it != s.formats.end()) {
        return it->second;
    }
    // Makes a missing text format from one that is there: with only CF_UNICODETEXT set, a request
    // for CF_TEXT converts it. The new block is stored, so the clipboard owns it and the next
    // request gets the same handle.
    QString text;
    if (!IsTextFormat(uFormat) || !CurrentText(s, text)) {
        return nullptr;
    }
    HGLOBAL block = MakeTextBlock(uFormat, text);
    if (block != nullptr) {
        s.formats[uFormat] = block;
    }
    return block;
}

BOOL IsClipboardFormatAvailable(UINT format) {
    ClipboardState& s = State();
    // Not while the clipboard is open: dropping the formats then would free blocks whose handles
    // GetClipboardData has already given out.
    if (!s.open) {
        ForgetWhenReplaced(s);
    }
    if (s.formats.count(format) != 0) {
        return TRUE;
    }
    QString text;
    // A text format also counts as available when GetClipboardData could make it from another one.
    return IsTextFormat(format) && CurrentText(s, text) ? TRUE : FALSE;
}

int GetLocaleInfoA(LCID locale, UINT lcType, LPSTR lpLCData, int cchData) {
    if (lcType != LOCALE_IDEFAULTANSICODEPAGE) {
        return 0;
    }
    for (const LocaleCodePage& entry : kLocales) {
        // Only the low 16 bits, the language, are compared, so 0x10407 is looked up as 0x0407.
        if (entry.locale == (locale & 0xFFFF)) {
            char text[16];
            const int length = std::snprintf(text, sizeof text, "%u", entry.codePage);
            // A call without a buffer asks for the size needed, NUL included: 5 for "1252", 4 for
            // "874".
            if (lpLCData == nullptr || cchData == 0) {
                return length + 1;
            }
            if (cchData < length + 1) {
                return 0;
            }
            std::memcpy(lpLCData, text, size_t(length) + 1);
            return length + 1;
        }
    }
    return 0;
}
