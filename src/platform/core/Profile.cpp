#include "platform/core/Profile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/File.h"

namespace {

// ---------------------------------------------------------------------------
// Text helpers

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// A NUL inside a line ends the name or value seen by callers; the line itself
// keeps its bytes for the rewrite.
std::string_view CutAtNul(std::string_view text) {
    const size_t nul = text.find('\0');
    return nul == std::string_view::npos ? text : text.substr(0, nul);
}

char FoldAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (FoldAscii(a[i]) != FoldAscii(b[i])) {
            return false;
        }
    }
    return true;
}

std::string_view StripQuotes(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

// ---------------------------------------------------------------------------
// The file as lines

enum class LineKind { Other, Section, Entry };

struct IniLine {
    std::string text;  // as in the file, without its line ending
    // "\r\n" or "\n" as in the file, empty for its unterminated last line;
    // none for a new line, which takes the file's style.
    std::optional<std::string> ending;
    LineKind kind = LineKind::Other;
    std::string name;   // section name or key
    std::string value;  // entries: the text after '=', trimmed
};

IniLine ParseLine(std::string text) {
    IniLine line;
    const std::string_view content = Trim(text);
    if (!content.empty() && content.front() == '[') {
        const size_t close = content.find(']');
        if (close != std::string_view::npos) {
            line.kind = LineKind::Section;
            line.name = std::string(CutAtNul(Trim(content.substr(1, close - 1))));
        }
    } else if (!content.empty() && content.front() != ';') {
        const size_t equals = content.find('=');
        if (equals != std::string_view::npos) {
            const std::string_view key = CutAtNul(Trim(content.substr(0, equals)));
            if (!key.empty()) {
                line.kind = LineKind::Entry;
                line.name = std::string(key);
                line.value = std::string(CutAtNul(Trim(content.substr(equals + 1))));
            }
        }
    }
    line.text = std::move(text);
    return line;
}

IniLine MakeSectionLine(std::string_view section) {
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on
    // "literal" + std::string.
    std::string text(1, '[');
    text.append(section).push_back(']');
    return ParseLine(text);
}

// Names and values the file can hold: each reads back as written and cannot
// start a line, key or section of its own. A section name holds no line
// break and no ']' (which would end it), and no blanks at either end (which
// reading trims). A key is not empty, holds no line break and no '=' (which
// would end it), starts with neither ';' (a comment) nor '[' (a section
// header), and has no blanks at either end. A value holds no line break;
// its blanks and quotes are written and trimmed on reading as ever.
bool HasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

bool HasOuterBlank(std::string_view text) {
    return !text.empty() && (IsBlank(text.front()) || IsBlank(text.back()));
}

bool IsStorableSection(std::string_view name) {
    return !HasLineBreak(name) && name.find(']') == std::string_view::npos && !HasOuterBlank(name);
}

bool IsStorableKey(std::string_view name) {
    return !name.empty() && !HasLineBreak(name) && name.find('=') == std::string_view::npos &&
           name.front() != ';' && name.front() != '[' && !HasOuterBlank(name);
}

bool IsStorableValue(std::string_view value) {
    return !HasLineBreak(value);
}

IniLine MakeEntryLine(std::string_view key, std::string_view value) {
    IniLine line;
    line.kind = LineKind::Entry;
    line.name = std::string(key);
    line.value = std::string(CutAtNul(Trim(value)));
    line.text = line.name + "=" + std::string(value);
    return line;
}

class IniDocument {
public:
    void Parse(std::string_view bytes) {
        m_lines.clear();
        // New lines take the style of the first line break; a file without
        // one gets the system's own.
        const size_t firstBreak = bytes.find('\n');
        m_newline = (firstBreak == std::string_view::npos ||
                     (firstBreak > 0 && bytes[firstBreak - 1] == '\r'))
                        ? "\r\n"
                        : "\n";
        size_t start = 0;
        while (start < bytes.size()) {
            size_t end = bytes.find('\n', start);
            const size_t next = end == std::string_view::npos ? bytes.size() : end + 1;
            if (end == std::string_view::npos) {
                end = bytes.size();
            }
            std::string_view text = bytes.substr(start, end - start);
            std::string_view ending = bytes.substr(end, next - end);
            // A CR ends a line only before its LF; one at the very end stays
            // in the text.
            if (!ending.empty() && !text.empty() && text.back() == '\r') {
                text.remove_suffix(1);
                ending = bytes.substr(end - 1, next - end + 1);
            }
            m_lines.push_back(ParseLine(std::string(text)));
            m_lines.back().ending = std::string(ending);
            start = next;
        }
    }

    std::string Serialize() const {
        std::string bytes;
        for (size_t i = 0; i < m_lines.size(); ++i) {
            bytes += m_lines[i].text;
            // Every line keeps its own ending; an unterminated last line gets
            // one only when a line now follows it.
            const std::optional<std::string>& ending = m_lines[i].ending;
            const bool last = i + 1 == m_lines.size();
            bytes += (!ending || (ending->empty() && !last)) ? m_newline : *ending;
        }
        return bytes;
    }

    std::vector<std::string> SectionNames() const {
        std::vector<std::string> names;
        for (const IniLine& line : m_lines) {
            if (line.kind == LineKind::Section && !line.name.empty()) {
                AddUnique(names, line.name);
            }
        }
        return names;
    }

    std::vector<std::string> KeyNames(std::string_view section) const {
        std::vector<std::string> names;
        ForEachEntry(section, [&](size_t index) { AddUnique(names, m_lines[index].name); });
        return names;
    }

    std::vector<std::string> SectionEntries(std::string_view section) const {
        std::vector<std::string> entries;
        ForEachEntry(section, [&](size_t index) {
            entries.push_back(m_lines[index].name + "=" + m_lines[index].value);
        });
        return entries;
    }

    std::optional<std::string> Value(std::string_view section, std::string_view key) const {
        const std::optional<size_t> index = FindEntry(section, key);
        if (!index) {
            return std::nullopt;
        }
        return m_lines[*index].value;
    }

    void SetValue(std::string_view section, std::string_view key, std::string_view value) {
        if (const std::optional<size_t> index = FindEntry(section, key)) {
            // The key keeps its line and spelling; only the value changes.
            const IniLine old = std::move(m_lines[*index]);
            m_lines[*index] = MakeEntryLine(old.name, value);
            m_lines[*index].ending = old.ending;
            return;
        }
        const std::optional<size_t> header = FindSection(section);
        if (!header) {
            m_lines.push_back(MakeSectionLine(section));
            m_lines.push_back(MakeEntryLine(key, value));
            return;
        }
        // After the section's last entry, so that blank lines and comments
        // leading into the next section stay where they are.
        size_t insertAt = *header + 1;
        for (size_t i = *header + 1; i < m_lines.size() && m_lines[i].kind != LineKind::Section;
             ++i) {
            if (m_lines[i].kind == LineKind::Entry) {
                insertAt = i + 1;
            }
        }
        m_lines.insert(m_lines.begin() + std::ptrdiff_t(insertAt), MakeEntryLine(key, value));
    }

    // Removes every occurrence, so that no duplicate further down resurfaces.
    void DeleteKey(std::string_view section, std::string_view key) {
        std::vector<IniLine> kept;
        kept.reserve(m_lines.size());
        bool inSection = false;
        for (IniLine& line : m_lines) {
            if (line.kind == LineKind::Section) {
                inSection = EqualsNoCase(line.name, section);
            } else if (inSection && line.kind == LineKind::Entry && EqualsNoCase(line.name, key)) {
                continue;
            }
            kept.push_back(std::move(line));
        }
        m_lines = std::move(kept);
    }

    // The header and every line up to the next section go, comments included.
    void DeleteSection(std::string_view section) { ReplaceSection(section, nullptr); }

    // Replaces the body of the first occurrence (entries nullptr: removes it)
    // and drops any later occurrence of the same section.
    void ReplaceSection(std::string_view section, const std::vector<IniLine>* body) {
        std::vector<IniLine> kept;
        kept.reserve(m_lines.size());
        bool inSection = false;
        bool replaced = false;
        for (IniLine& line : m_lines) {
            if (line.kind == LineKind::Section) {
                inSection = EqualsNoCase(line.name, section);
                if (inSection && body != nullptr && !replaced) {
                    kept.push_back(std::move(line));
                    kept.insert(kept.end(), body->begin(), body->end());
                    replaced = true;
                }
                if (inSection) {
                    continue;
                }
            } else if (inSection) {
                continue;
            }
            kept.push_back(std::move(line));
        }
        if (body != nullptr && !replaced) {
            kept.push_back(MakeSectionLine(section));
            kept.insert(kept.end(), body->begin(), body->end());
        }
        m_lines = std::move(kept);
    }

private:
    static void AddUnique(std::vector<std::string>& names, const std::string& name) {
        const bool known = std::any_of(names.begin(), names.end(), [&](const std::string& other) {
            return EqualsNoCase(other, name);
        });
        if (!known) {
            names.push_back(name);
        }
    }

    // Lines before the first header belong to no section.
    template <typename Visit>
    void ForEachEntry(std::string_view section, Visit visit) const {
        bool inSection = false;
        for (size_t i = 0; i < m_lines.size(); ++i) {
            const IniLine& line = m_lines[i];
            if (line.kind == LineKind::Section) {
                inSection = EqualsNoCase(line.name, section);
            } else if (inSection && line.kind == LineKind::Entry) {
                visit(i);
            }
        }
    }

    std::optional<size_t> FindEntry(std::string_view section, std::string_view key) const {
        std::optional<size_t> found;
        ForEachEntry(section, [&](size_t index) {
            if (!found && EqualsNoCase(m_lines[index].name, key)) {
                found = index;
            }
        });
        return found;
    }

    std::optional<size_t> FindSection(std::string_view section) const {
        for (size_t i = 0; i < m_lines.size(); ++i) {
            if (m_lines[i].kind == LineKind::Section && EqualsNoCase(m_lines[i].name, section)) {
                return i;
            }
        }
        return std::nullopt;
    }

    std::vector<IniLine> m_lines;
    std::string m_newline = "\r\n";
};

// ---------------------------------------------------------------------------
// Files

enum class LoadResult { Loaded, Missing, Failed };

// A settings file is text the program or a person wrote: the biggest, the
// stitch-type library or a tie-in profile of a million points, stay far below
// this. A file beyond it (or one still growing past it) is not read at all,
// as one that cannot be opened, and not rewritten either.
constexpr size_t kMaxProfileBytes = size_t(64) << 20;

LoadResult ReadWholeFile(const std::string& path, std::string& bytes) {
    bytes.clear();
    const int fd = OpenRegularFile(path, O_RDONLY);
    if (fd < 0) {
        return errno == ENOENT ? LoadResult::Missing : LoadResult::Failed;
    }
    struct stat info {};
    bool failed = ::fstat(fd, &info) != 0 || uint64_t(info.st_size) > kMaxProfileBytes;
    if (!failed) {
        bytes.reserve(size_t(info.st_size));
    }
    char chunk[65536];
    while (!failed) {
        const ssize_t count = ::read(fd, chunk, sizeof chunk);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            failed = count < 0;
            break;
        }
        bytes.append(chunk, size_t(count));
        failed = bytes.size() > kMaxProfileBytes;
    }
    ::close(fd);
    if (failed) {
        bytes.clear();
        return LoadResult::Failed;
    }
    return LoadResult::Loaded;
}

// One profile operation at a time, so that two read-modify-write cycles of
// the same file in this process cannot lose each other's change (the write
// lock below keeps other processes out).
std::mutex& ProfileMutex() {
    static std::mutex mutex;
    return mutex;
}

std::string& ProgramProfileName() {
    static std::string name;
    return name;
}

struct LoadedFile {
    std::string path;
    std::string original;
    LoadResult result = LoadResult::Failed;
    IniDocument document;
};

LoadedFile Load(const char* fileName) {
    LoadedFile file;
    if (fileName == nullptr || *fileName == '\0') {
        return file;
    }
    file.path = ResolveWindowsPath(fileName);
    file.result = ReadWholeFile(file.path, file.original);
    if (file.result == LoadResult::Loaded) {
        file.document.Parse(file.original);
    }
    return file;
}

bool Store(const LoadedFile& file) {
    const std::string bytes = file.document.Serialize();
    if (file.result == LoadResult::Loaded && bytes == file.original) {
        return true;
    }
    return ReplaceFileContents(file.path.c_str(), bytes.data(), bytes.size());
}

// Serialises the read-modify-write cycles of one profile across processes,
// as the system's profile functions do: an advisory lock on a hidden file
// beside the profile (".name.lock"). The holder removes the lock file before
// releasing it, so none stays behind; whoever then holds the lock of a file
// no longer under that name tries again on the current one. Readers need no
// lock: every write replaces the profile whole.
class WriteLock {
public:
    // Waits for the lock of `target` (as AtomicFileTarget gives it).
    explicit WriteLock(const std::string& target) {
        const std::filesystem::path path(target);
        // Built piece by piece for GCC 12's false -Wrestrict (see MakeSectionLine).
        std::string name(1, '.');
        name.append(path.filename().string()).append(".lock");
        m_path = (path.parent_path() / name).string();
        while (!TryLockCurrentFile()) {
            if (m_fd < 0) {
                return;
            }
            ::close(m_fd);
            m_fd = -1;
        }
    }
    ~WriteLock() {
        if (m_fd >= 0) {
            ::unlink(m_path.c_str());
            ::close(m_fd);
        }
    }
    WriteLock(const WriteLock&) = delete;
    WriteLock& operator=(const WriteLock&) = delete;

    // False when the lock file cannot be made (no such folder, no rights).
    bool IsHeld() const { return m_fd >= 0; }

private:
    // True when the lock is held on the file now under the lock's name; false
    // with m_fd -1 on failure, false with the descriptor open when the file
    // was removed meanwhile.
    bool TryLockCurrentFile() {
        // No link is followed: a planted link must not make us create files
        // elsewhere.
        m_fd = ::open(m_path.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (m_fd < 0) {
            return false;
        }
        while (::flock(m_fd, LOCK_EX) != 0) {
            if (errno != EINTR) {
                ::close(m_fd);
                m_fd = -1;
                return false;
            }
        }
        struct stat held {};
        struct stat named {};
        return ::fstat(m_fd, &held) == 0 && ::stat(m_path.c_str(), &named) == 0 &&
               held.st_dev == named.st_dev && held.st_ino == named.st_ino;
    }

    std::string m_path;
    int m_fd = -1;
};

// One read-modify-write cycle of a profile under its write lock; stale
// temporary files of killed writers go first. `change` edits the document.
// A missing file is created only when `creates` (deletions create nothing).
template <typename Change>
BOOL Rewrite(const char* fileName, bool creates, Change change) {
    if (fileName == nullptr || *fileName == '\0') {
        return FALSE;
    }
    const std::string target = AtomicFileTarget(fileName);
    if (target.empty()) {
        return FALSE;
    }
    const WriteLock lock(target);
    if (!lock.IsHeld()) {
        return FALSE;
    }
    RemoveStaleTempFiles(target);
    LoadedFile file = Load(fileName);
    if (file.result == LoadResult::Failed) {
        return FALSE;
    }
    if (file.result == LoadResult::Missing && !creates) {
        return TRUE;  // nothing to delete, and no empty file to create
    }
    change(file.document);
    return Store(file) ? TRUE : FALSE;
}

// ---------------------------------------------------------------------------
// Results into callers' buffers

DWORD CopyText(std::string_view text, char* buffer, DWORD size) {
    if (buffer == nullptr || size == 0) {
        return 0;
    }
    const size_t count = std::min<size_t>(text.size(), size - 1);
    std::memcpy(buffer, text.data(), count);
    buffer[count] = '\0';
    return DWORD(count);
}

DWORD CopyList(const std::vector<std::string>& items, char* buffer, DWORD size) {
    if (buffer == nullptr || size == 0) {
        return 0;
    }
    std::string list;
    for (const std::string& item : items) {
        list += item;
        list += '\0';
    }
    if (list.size() + 1 <= size) {
        std::memcpy(buffer, list.data(), list.size());
        buffer[list.size()] = '\0';
        if (list.empty() && size >= 2) {
            buffer[1] = '\0';
        }
        return DWORD(list.size());
    }
    if (size < 2) {
        buffer[0] = '\0';
        return 0;
    }
    std::memcpy(buffer, list.data(), size - 2);
    buffer[size - 2] = '\0';
    buffer[size - 1] = '\0';
    return size - 2;
}

std::string DefaultText(const char* defaultValue) {
    std::string_view text = defaultValue == nullptr ? std::string_view() : defaultValue;
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return std::string(text);
}

// The document of the last lookup. Every lookup still reads its file, but
// parsing dominates a lookup in a big profile (the stitch-type library reads
// hundreds of keys of one file in a row): while the bytes are the same, the
// parsed document is too. Guarded by ProfileMutex.
struct ParsedCache {
    std::string path;
    std::string original;
    IniDocument document;
    bool valid = false;
};

ParsedCache& LastParsed() {
    static ParsedCache cache;
    return cache;
}

std::optional<std::string> LookUp(const char* section, const char* key, const char* fileName) {
    if (fileName == nullptr || *fileName == '\0') {
        return std::nullopt;
    }
    ParsedCache& cache = LastParsed();
    const std::string path = ResolveWindowsPath(fileName);
    std::string bytes;
    if (ReadWholeFile(path, bytes) != LoadResult::Loaded) {
        return std::nullopt;
    }
    if (!cache.valid || cache.path != path || cache.original != bytes) {
        cache.valid = false;
        cache.path = path;
        cache.original = std::move(bytes);
        cache.document = IniDocument();
        cache.document.Parse(cache.original);
        cache.valid = true;
    }
    std::optional<std::string> value = cache.document.Value(section, key);
    if (value) {
        *value = std::string(StripQuotes(*value));
    }
    return value;
}

// Leading integer of `text`: optional sign, then decimal digits or "0x" and
// hexadecimal digits. Arithmetic wraps at 32 bits like the value it becomes.
std::optional<UINT> ParseLeadingInt(std::string_view text) {
    size_t pos = 0;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) {
        negative = text[pos] == '-';
        ++pos;
    }
    UINT base = 10;
    if (pos + 2 < text.size() && text[pos] == '0' &&
        (text[pos + 1] == 'x' || text[pos + 1] == 'X') &&
        std::isxdigit(static_cast<unsigned char>(text[pos + 2]))) {
        base = 16;
        pos += 2;
    }
    UINT result = 0;
    size_t digits = 0;
    for (; pos < text.size(); ++pos, ++digits) {
        const char c = text[pos];
        UINT digit = 0;
        if (c >= '0' && c <= '9') {
            digit = UINT(c - '0');
        } else if (base == 16 && c >= 'a' && c <= 'f') {
            digit = UINT(c - 'a' + 10);
        } else if (base == 16 && c >= 'A' && c <= 'F') {
            digit = UINT(c - 'A' + 10);
        } else {
            break;
        }
        result = result * base + digit;
    }
    if (digits == 0) {
        return std::nullopt;
    }
    return negative ? UINT(0u - result) : result;
}

UINT IntOrDefault(const std::optional<std::string>& value, int defaultValue) {
    if (value) {
        if (const std::optional<UINT> number = ParseLeadingInt(*value)) {
            return *number;
        }
    }
    return UINT(defaultValue);
}

BOOL WriteString(const char* section, const char* key, const char* value, const char* fileName) {
    if (section == nullptr) {
        // Both null asks to flush a cache, which this implementation has not.
        return (key == nullptr && value == nullptr) ? TRUE : FALSE;
    }
    // A name or value the file cannot hold would be lost or, worse, add
    // lines of its own: refused, the file stays as it is.
    if (!IsStorableSection(section) || (key != nullptr && !IsStorableKey(key)) ||
        (value != nullptr && !IsStorableValue(value))) {
        return FALSE;
    }
    const bool creates = key != nullptr && value != nullptr;
    return Rewrite(fileName, creates, [&](IniDocument& document) {
        if (key == nullptr) {
            document.DeleteSection(section);
        } else if (value == nullptr) {
            document.DeleteKey(section, key);
        } else {
            document.SetValue(section, key, value);
        }
    });
}

}  // namespace

DWORD GetPrivateProfileString(const char* section, const char* key, const char* defaultValue,
                              char* buffer, DWORD size, const char* fileName) {
    if (buffer == nullptr || size == 0) {
        return 0;
    }
    std::lock_guard<std::mutex> lock(ProfileMutex());
    if (section == nullptr || key == nullptr) {
        const LoadedFile file = Load(fileName);
        std::vector<std::string> names;
        if (file.result == LoadResult::Loaded) {
            names =
                section == nullptr ? file.document.SectionNames() : file.document.KeyNames(section);
        }
        return CopyList(names, buffer, size);
    }
    const std::optional<std::string> value = LookUp(section, key, fileName);
    return CopyText(value ? *value : DefaultText(defaultValue), buffer, size);
}

UINT GetPrivateProfileInt(const char* section, const char* key, int defaultValue,
                          const char* fileName) {
    if (section == nullptr || key == nullptr) {
        return UINT(defaultValue);
    }
    std::lock_guard<std::mutex> lock(ProfileMutex());
    return IntOrDefault(LookUp(section, key, fileName), defaultValue);
}

BOOL WritePrivateProfileString(const char* section, const char* key, const char* value,
                               const char* fileName) {
    std::lock_guard<std::mutex> lock(ProfileMutex());
    return WriteString(section, key, value, fileName);
}

BOOL WritePrivateProfileEntries(const char* section,
                                const std::vector<std::pair<std::string, std::string>>& entries,
                                const char* fileName) {
    if (section == nullptr || !IsStorableSection(section)) {
        return FALSE;
    }
    std::vector<std::pair<std::string_view, std::string_view>> storable;
    storable.reserve(entries.size());
    for (const auto& [key, value] : entries) {
        const std::string_view cutKey = CutAtNul(key);
        const std::string_view cutValue = CutAtNul(value);
        if (IsStorableKey(cutKey) && IsStorableValue(cutValue)) {
            storable.emplace_back(cutKey, cutValue);
        }
    }
    std::lock_guard<std::mutex> lock(ProfileMutex());
    const BOOL written = Rewrite(fileName, !storable.empty(), [&](IniDocument& document) {
        for (const auto& [key, value] : storable) {
            document.SetValue(section, key, value);
        }
    });
    return (written && storable.size() == entries.size()) ? TRUE : FALSE;
}

BOOL WritePrivateProfileSections(const std::vector<std::pair<std::string, ProfileEntries>>& sections,
                                 const char* fileName) {
    struct Storable {
        std::string_view section;
        std::vector<std::pair<std::string_view, std::string_view>> entries;
    };
    std::vector<Storable> storable;
    storable.reserve(sections.size());
    bool alle = true;
    size_t anzahl = 0;
    for (const auto& [section, entries] : sections) {
        const std::string_view cutSection = CutAtNul(section);
        if (cutSection.size() != section.size() || !IsStorableSection(cutSection)) {
            alle = false;
            continue;
        }
        Storable& ziel = storable.emplace_back(Storable{cutSection, {}});
        ziel.entries.reserve(entries.size());
        for (const auto& [key, value] : entries) {
            const std::string_view cutKey = CutAtNul(key);
            const std::string_view cutValue = CutAtNul(value);
            if (IsStorableKey(cutKey) && IsStorableValue(cutValue)) {
                ziel.entries.emplace_back(cutKey, cutValue);
                ++anzahl;
            } else {
                alle = false;
            }
        }
    }
    std::lock_guard<std::mutex> lock(ProfileMutex());
    const BOOL written = Rewrite(fileName, anzahl != 0, [&](IniDocument& document) {
        for (const Storable& teil : storable) {
            for (const auto& [key, value] : teil.entries) {
                document.SetValue(teil.section, key, value);
            }
        }
    });
    return (written && alle) ? TRUE : FALSE;
}

DWORD GetPrivateProfileSection(const char* section, char* buffer, DWORD size,
                               const char* fileName) {
    if (buffer == nullptr || size == 0) {
        return 0;
    }
    std::lock_guard<std::mutex> lock(ProfileMutex());
    const LoadedFile file = Load(fileName);
    std::vector<std::string> entries;
    if (section != nullptr && file.result == LoadResult::Loaded) {
        entries = file.document.SectionEntries(section);
    }
    return CopyList(entries, buffer, size);
}

BOOL WritePrivateProfileSection(const char* section, const char* entries, const char* fileName) {
    if (section == nullptr || !IsStorableSection(section)) {
        return FALSE;
    }
    std::vector<IniLine> body;
    for (const char* entry = entries; entry != nullptr && *entry != '\0';
         entry += std::strlen(entry) + 1) {
        body.push_back(ParseLine(entry));
        // An entry may be any line of the section but must stay one line of
        // it, not start a section of its own.
        if (HasLineBreak(entry) || body.back().kind == LineKind::Section) {
            return FALSE;
        }
    }
    std::lock_guard<std::mutex> lock(ProfileMutex());
    return Rewrite(fileName, entries != nullptr, [&](IniDocument& document) {
        document.ReplaceSection(section, entries != nullptr ? &body : nullptr);
    });
}

void SetProgramProfileName(const char* fileName) {
    std::lock_guard<std::mutex> lock(ProfileMutex());
    ProgramProfileName() = fileName == nullptr ? std::string() : std::string(fileName);
}

std::string GetProgramProfileName() {
    std::lock_guard<std::mutex> lock(ProfileMutex());
    return ProgramProfileName();
}

std::string GetProfileString(const char* section, const char* key, const char* defaultValue) {
    if (section == nullptr || key == nullptr) {
        return DefaultText(defaultValue);
    }
    std::lock_guard<std::mutex> lock(ProfileMutex());
    const std::optional<std::string> value = LookUp(section, key, ProgramProfileName().c_str());
    return value ? *value : DefaultText(defaultValue);
}

UINT GetProfileInt(const char* section, const char* key, int defaultValue) {
    if (section == nullptr || key == nullptr) {
        return UINT(defaultValue);
    }
    std::lock_guard<std::mutex> lock(ProfileMutex());
    return IntOrDefault(LookUp(section, key, ProgramProfileName().c_str()), defaultValue);
}

BOOL WriteProfileString(const char* section, const char* key, const char* value) {
    std::lock_guard<std::mutex> lock(ProfileMutex());
    if (ProgramProfileName().empty()) {
        return FALSE;
    }
    return WriteString(section, key, value, ProgramProfileName().c_str());
}

BOOL WriteProfileInt(const char* section, const char* key, int value) {
    return WriteProfileString(section, key, std::to_string(value).c_str());
}
