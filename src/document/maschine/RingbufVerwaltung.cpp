#include "document/maschine/RingbufVerwaltung.h"

#include <sys/stat.h>

#include <cctype>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <filesystem>
#include <string>

#include "document/maschine/LockedIniFile.h"
#include "document/maschine/RingbufferPfad.h"
#include "document/maschine/TraceMessage.h"
#include "platform/core/Exceptions.h"
#include "platform/core/File.h"
#include "platform/core/FileAttributes.h"
#include "platform/core/Profile.h"
#include "platform/core/Tick.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/threads/WinThread.h"

namespace {

constexpr int kRbSchreibVersuche = 12;
constexpr DWORD kRbSchreibPauseMs = 10;
constexpr DWORD kRbWarteSchrittMs = 100;
constexpr DWORD kRbNetzPruefungMs = 20000;
constexpr DWORD kRbLangsameSperreMs = 3000;
constexpr const char* kRbPfadVorgabe = "C:\\Kesto\\MUSTER";
constexpr const char* kRbUnbekannterName = "???";
constexpr const char* kRbUnbekanntesDatum = "??.??.?? / ??:??";
constexpr size_t kRbKopfLaenge = 461;
constexpr const char* kRbEndungen[] = {"", "DST", "DSK", "DSB", "K??"};

// Shared by all managers: the INI path checked last, when, and its verdict.
CString s_strRbGeprueft;
DWORD s_dwRbGeprueftUm = 0;
bool s_bRbUnerreichbar = false;

bool RbIstTrenner(char c) {
    return c == '\\' || c == '/';
}

int RbLetzterTrenner(const CString& path) {
    for (int i = path.GetLength() - 1; i >= 0; --i) {
        if (RbIstTrenner(path.GetAt(i))) {
            return i;
        }
    }
    return -1;
}

// A ring key read as an index: outside 0 to count - 1 it is missing.
int RbIndex(int value, int count) {
    return value >= 0 && value < count ? value : -1;
}

int RbModulo(int a, int n) {
    return ((a % n) + n) % n;
}

bool RbBelegt(int slot, int rn, int wn, int n) {
    return rn >= 0 && wn >= 0 && slot >= 0 && slot < n && RbModulo(slot - rn, n) < RbModulo(wn - rn, n);
}

bool RbPasst(const std::string& ext, const char* pattern) {
    if (ext.size() != std::strlen(pattern)) {
        return false;
    }
    for (size_t i = 0; i < ext.size(); ++i) {
        if (pattern[i] != '?' && std::toupper(static_cast<unsigned char>(ext[i])) != pattern[i]) {
            return false;
        }
    }
    return true;
}

void RbPut(std::vector<uint8_t>& out, size_t at, const char* text, size_t n) {
    for (size_t i = 0; i < n && text[i] != 0; ++i) {
        out[at + i] = uint8_t(text[i]);
    }
}

}  // namespace

CRingbufVerwaltung::CRingbufVerwaltung() {
    Init();
}

void CRingbufVerwaltung::ResetShared() {
    s_strRbGeprueft.Empty();
    s_dwRbGeprueftUm = 0;
    s_bRbUnerreichbar = false;
}

int CRingbufVerwaltung::SlotCount(int stored) {
    return stored >= 3 && stored <= 99 ? stored : 11;
}

int CRingbufVerwaltung::TimeoutMs(int storedSeconds) {
    return storedSeconds > 0 && storedSeconds <= kTimeoutHoechstS ? storedSeconds * 1000 : kTimeoutVorgabeMs;
}

void CRingbufVerwaltung::Clear() {
    m_strIniPath.Empty();
    m_strRingFolder.Empty();
}

bool CRingbufVerwaltung::CheckNetwork() {
    const DWORD now = GetTickCount();
    if (s_dwRbGeprueftUm != 0 && now - s_dwRbGeprueftUm <= kRbNetzPruefungMs &&
        s_strRbGeprueft == m_strIniPath) {
        return !s_bRbUnerreichbar;
    }
    s_strRbGeprueft = m_strIniPath;
    s_dwRbGeprueftUm = now == 0 ? 1 : now;
    s_bRbUnerreichbar = false;
    if (m_strIniPath.Left(2) == "\\\\") {
        // A share "\\server\share\": there are no shares here, so its volume
        // cannot be asked and the folder is unreachable.
        const int third = m_strIniPath.Find('\\', 2);
        if (third >= 0 && m_strIniPath.Find('\\', third + 1) >= 0) {
            s_bRbUnerreichbar = true;
        }
    }
    return !s_bRbUnerreichbar;
}

bool CRingbufVerwaltung::Init() {
    m_nType = RingbufferTypGueltig(int(GetProfileInt(kPelmarkSektion, kRbTyp, kRingbuffer)));
    m_strRingFolder = GetProfileString(kPelmarkSektion, kRbPfad, kRbPfadVorgabe).c_str();
    if (m_nType != kRingbuffer) {
        m_strIniPath.Empty();
        return true;
    }
    const int cut = RbLetzterTrenner(m_strRingFolder);
    if (cut <= 0) {
        Clear();
        return false;
    }
    m_strIniPath = m_strRingFolder.Left(cut) + "\\" + kMaschinenIniName;
    if (!CheckNetwork()) {
        Clear();
        return false;
    }
    LockedIniFile lock(nullptr);
    const DWORD start = GetTickCount();
    if (!lock.Lock(m_strIniPath, "RingbufInit", __LINE__)) {
        if (GetTickCount() - start > kRbLangsameSperreMs) {
            s_bRbUnerreichbar = true;
        }
        Clear();
        return false;
    }
    FlushMachineIni(m_strIniPath);
    if (GetPrivateProfileInt(kMaschinenSektion, kMiRingOn, 0, m_strIniPath) != 1) {
        Clear();
        return false;
    }
    m_nTimeoutMs = TimeoutMs(int(GetPrivateProfileInt(kMaschinenSektion, kMiRingTimeout, 20, m_strIniPath)));
    return true;
}

bool CRingbufVerwaltung::IsReady() {
    return !m_strRingFolder.IsEmpty() || Init();
}

int CRingbufVerwaltung::GetType() {
    return IsReady() ? m_nType : 0;
}

CString CRingbufVerwaltung::GetDisplayName() const {
    if (m_strRingFolder.IsEmpty()) {
        return CString();
    }
    for (int n = 1; n < 1000; ++n) {
        const CString value = GetProfileString(kPelmarkSektion, CRingbufferPfad::Key(kRbPfad, n), "").c_str();
        if (value.IsEmpty()) {
            break;
        }
        const int bar = value.Find('|');
        if (bar >= 0 && value.Left(bar).CompareNoCase(m_strRingFolder) == 0) {
            return value.Mid(bar + 1) + "   " + m_strRingFolder;
        }
    }
    return m_strRingFolder;
}

bool CRingbufVerwaltung::ReadIndexes(RingIndizes& out) {
    LockedIniFile lock(nullptr);
    if (!lock.Lock(m_strIniPath, "RingbufIndizes", __LINE__)) {
        return false;
    }
    FlushMachineIni(m_strIniPath);
    ReadIndexesHeld(out);
    return true;
}

void CRingbufVerwaltung::ReadIndexesHeld(RingIndizes& out) const {
    out.count = SlotCount(int(GetPrivateProfileInt(kMaschinenSektion, kMiRingBuf, 0, m_strIniPath)));
    out.wn = RbIndex(int(GetPrivateProfileInt(kMaschinenSektion, kMiRingWn, -1, m_strIniPath)), out.count);
    out.rn = RbIndex(int(GetPrivateProfileInt(kMaschinenSektion, kMiRingRn, -1, m_strIniPath)), out.count);
}

int CRingbufVerwaltung::GetCount() {
    if (!IsReady()) {
        return 0;
    }
    if (m_nType != kRingbuffer) {
        return CountFiles();
    }
    RingIndizes ring;
    if (!ReadIndexes(ring) || ring.wn < 0 || ring.rn < 0) {
        return 0;
    }
    return RbModulo(ring.wn - ring.rn, ring.count);
}

int CRingbufVerwaltung::ReadRingKey(const char* key, int def) {
    if (!IsReady() || m_nType != kRingbuffer) {
        return 0;
    }
    LockedIniFile lock(nullptr);
    if (!lock.Lock(m_strIniPath, "RingbufLesen", __LINE__)) {
        return 0;
    }
    FlushMachineIni(m_strIniPath);
    return int(GetPrivateProfileInt(kMaschinenSektion, key, def, m_strIniPath));
}

int CRingbufVerwaltung::GetBufferSize() {
    const int stored = ReadRingKey(kMiRingBuf, 0);
    return IsReady() && m_nType == kRingbuffer ? SlotCount(stored) : 0;
}

int CRingbufVerwaltung::GetReadIndex() {
    const int count = GetBufferSize();
    return count > 0 ? RbIndex(ReadRingKey(kMiRingRn, -1), count) : 0;
}

int CRingbufVerwaltung::GetWriteIndex() {
    const int count = GetBufferSize();
    return count > 0 ? RbIndex(ReadRingKey(kMiRingWn, -1), count) : 0;
}

bool CRingbufVerwaltung::WriteRingKey(const char* key, const char* value, bool retries) {
    const int attempts = retries ? kRbSchreibVersuche : 1;
    for (int i = 0; i < attempts; ++i) {
        if (i > 0) {
            Sleep(kRbSchreibPauseMs);
        }
        if (WritePrivateProfileString(kMaschinenSektion, key, value, m_strIniPath)) {
            FlushMachineIni(m_strIniPath);
            return true;
        }
    }
    return false;
}

int CRingbufVerwaltung::SetWriteIndex(int n) {
    if (!IsReady() || m_nType != kRingbuffer) {
        return -1;
    }
    LockedIniFile lock(nullptr);
    if (!lock.Lock(m_strIniPath, "RingbufSchreibindex", __LINE__)) {
        return -1;
    }
    FlushMachineIni(m_strIniPath);
    const int count = SlotCount(int(GetPrivateProfileInt(kMaschinenSektion, kMiRingBuf, 0, m_strIniPath)));
    const int old = RbIndex(int(GetPrivateProfileInt(kMaschinenSektion, kMiRingWn, -1, m_strIniPath)), count);
    if (old < 0) {
        return -1;
    }
    CString text;
    text.Format("%d", n);
    return WriteRingKey(kMiRingWn, text, true) ? old : -1;
}

bool CRingbufVerwaltung::WriteRequest(const char* value, bool retries) {
    LockedIniFile lock(nullptr);
    return lock.Lock(m_strIniPath, "RingbufAnfrage", __LINE__) && WriteRingKey(kMiRingEnq, value, retries);
}

bool CRingbufVerwaltung::WaitForAck(int wanted, int def) {
    const DWORD start = GetTickCount();
    for (;;) {
        {
            LockedIniFile lock(nullptr);
            if (lock.Lock(m_strIniPath, "RingbufQuittung", __LINE__)) {
                FlushMachineIni(m_strIniPath);
                if (int(GetPrivateProfileInt(kMaschinenSektion, kMiRingAck, def, m_strIniPath)) == wanted) {
                    return true;
                }
            }
        }
        if (GetTickCount() - start >= DWORD(m_nTimeoutMs)) {
            return false;
        }
        Sleep(kRbWarteSchrittMs);
    }
}

bool CRingbufVerwaltung::RequestAccess() {
    if (!WriteRequest("1", true)) {
        return false;
    }
    if (WaitForAck(1, 0)) {
        return true;
    }
    WriteRequest("0", true);
    return false;
}

bool CRingbufVerwaltung::ReleaseAccess() {
    return WriteRequest("0", true) && WaitForAck(0, -1);
}

bool CRingbufVerwaltung::RequestDeletion() {
    if (!WriteRequest("2", true)) {
        return false;
    }
    if (WaitForAck(0, 0)) {
        WriteRequest("0", false);
        return true;
    }
    WriteRequest("0", true);
    return false;
}

CString CRingbufVerwaltung::SlotFile(int slot) const {
    CString name;
    name.Format("\\ZAVI1_%02d.K00", slot);
    return m_strRingFolder + name;
}

int CRingbufVerwaltung::DeleteSlot(int slot) {
    if (!IsReady()) {
        return kNichtBereit;
    }
    if (m_nType != kRingbuffer) {
        return kErledigt;
    }
    if (!RequestAccess()) {
        return kKeinZugriff;
    }
    RingIndizes ring;
    if (!ReadIndexes(ring) || !RbBelegt(slot, ring.rn, ring.wn, ring.count)) {
        ReleaseAccess();
        return kNichtBestaetigt;
    }
    if (slot == ring.rn) {
        return RequestDeletion() ? kErledigt : kNichtBestaetigt;
    }
    const int n = ring.count;
    const int old = SetWriteIndex((ring.rn + 1) % n);
    if (old < 0) {
        ReleaseAccess();
        return kNichtBestaetigt;
    }
    int newWn = old;
    try {
        CFile::Remove(SlotFile(slot));
        int dest = slot;
        int src = (slot + 1) % n;
        // One pass round the ring at most.
        for (int steps = 0; src != old && steps < n; ++steps) {
            if (GetFileAttributes(SlotFile(src)) != INVALID_FILE_ATTRIBUTES) {
                CFile::Rename(SlotFile(src), SlotFile(dest));
                dest = (dest + 1) % n;
            }
            src = (src + 1) % n;
        }
        newWn = dest;
    } catch (const CFileException&) {
        newWn = old;
    }
    SetWriteIndex(newWn);
    return ReleaseAccess() ? kErledigt : kNichtBestaetigt;
}

int CRingbufVerwaltung::DeleteFileByName(const char* name) {
    if (!IsReady() || m_nType == kRingbuffer || name == nullptr || *name == 0) {
        return kNichtBereit;
    }
    // Only a file of this folder: a name with a folder part is refused.
    const CString file(name);
    if (file.FindOneOf("\\/") >= 0 || file == "." || file == "..") {
        return kNichtBereit;
    }
    try {
        CFile::Remove(m_strRingFolder + "\\" + file);
    } catch (const CFileException&) {
        return kNichtBereit;
    }
    return kErledigt;
}

int CRingbufVerwaltung::DeleteAll() {
    if (!IsReady()) {
        return kNichtBereit;
    }
    if (m_nType != kRingbuffer) {
        std::vector<CString> files;
        ListFiles(files);
        for (const CString& entry : files) {
            DeleteFileByName(entry.SpanExcluding("\t"));
        }
        return kErledigt;
    }
    RingIndizes ring;
    if (!ReadIndexes(ring) || ring.wn < 0 || ring.rn < 0 || ring.wn == ring.rn) {
        return kErledigt;
    }
    if (!RequestAccess()) {
        return kKeinZugriff;
    }
    if (ReadIndexes(ring) && ring.rn >= 0 && ring.rn != ring.wn) {
        SetWriteIndex((ring.rn + 1) % ring.count);
    }
    return RequestDeletion() ? kErledigt : kNichtBestaetigt;
}

bool CRingbufVerwaltung::Matches(const CString& fileName) const {
    const int dot = fileName.ReverseFind('.');
    const std::string ext = dot < 0 ? std::string() : std::string(fileName.Mid(dot + 1));
    return RbPasst(ext, kRbEndungen[m_nType]);
}

int CRingbufVerwaltung::ListFiles(std::vector<CString>& out) {
    if (!IsReady()) {
        return 0;
    }
    std::error_code error;
    const std::filesystem::path folder = ResolveWindowsPath(std::string(m_strRingFolder));
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (!it->is_regular_file(error) || !Matches(name.c_str())) {
            continue;
        }
        struct stat st {};
        if (::stat(it->path().c_str(), &st) != 0) {
            continue;
        }
        std::tm local{};
        localtime_r(&st.st_mtime, &local);
        char date[40];
        std::strftime(date, sizeof date, "%d.%m.%Y / %H:%M", &local);
        out.push_back(CString(name.c_str()) + "\t" + date);
    }
    return int(out.size());
}

int CRingbufVerwaltung::CountFiles() {
    std::vector<CString> files;
    return ListFiles(files);
}

bool CRingbufVerwaltung::ParseSlot(const uint8_t* data, size_t size, CString& name, CString& date) {
    size_t at = 0;
    while (at + 3 <= size) {
        const uint8_t b0 = data[at];
        const size_t rest = size - at - 3;
        size_t length = 0;
        switch (b0 & 0xF0) {
            case 0x00:
            case 0x20: length = 0; break;
            case 0x10: length = 2; break;
            case 0x30: length = 4; break;
            default: length = size_t(data[at + 1]) * 256 + data[at + 2]; break;
        }
        if (length > rest) {
            return false;
        }
        const uint8_t* record = data + at;
        if ((b0 & 0xF0) == 0xF0 && length >= 1 && record[3] == 0 && length + 3 >= 292) {
            name = CString(std::string(reinterpret_cast<const char*>(record) + 25, 20).c_str());
            date = CString(std::string(reinterpret_cast<const char*>(record) + 262, 10).c_str()) + " / " +
                   CString(std::string(reinterpret_cast<const char*>(record) + 287, 5).c_str());
            return true;
        }
        at += 3 + length;
    }
    return false;
}

bool CRingbufVerwaltung::GetSlotInfo(int slot, CString& name, CString& date) {
    name = kRbUnbekannterName;
    date = kRbUnbekanntesDatum;
    const CString file = SlotFile(slot);
    if (m_strRingFolder.IsEmpty() || !IsRegularFile(file)) {
        return false;
    }
    std::vector<uint8_t> bytes;
    try {
        CFile in(file, CFile::modeRead);
        const ULONGLONG length = in.GetLength();
        // A slot file holds one design's records; far beyond that it is no slot file.
        if (length > (ULONGLONG(64) << 20)) {
            return false;
        }
        bytes.resize(size_t(length));
        bytes.resize(in.Read(bytes.data(), UINT(bytes.size())));
    } catch (const CFileException&) {
        return false;
    }
    return ParseSlot(bytes.data(), bytes.size(), name, date);
}

std::vector<uint8_t> CRingbufVerwaltung::SlotBytes(const CString& name, int width, int feed, int code,
                                                   bool overlap, const std::tm& now) {
    AddMaschinenTexte();
    std::vector<uint8_t> out(kRbKopfLaenge, uint8_t(' '));
    const uint8_t head[] = {0xF0, 0x01, 0xCA, 0x00, 0x01};
    std::copy(std::begin(head), std::end(head), out.begin());
    RbPut(out, 5, "VuqQuillet", 10);
    RbPut(out, 15, "00000001", 8);
    RbPut(out, 23, "00", 2);
    char text[64];
    std::snprintf(text, sizeof text, "%-20.20s", static_cast<const char*>(name));
    RbPut(out, 25, text, 20);
    out[45] = 0;
    RbPut(out, 145, "01.00", 5);
    RbPut(out, 250, "STANDARD", 8);
    out[260] = out[261] = 0;
    std::snprintf(text, sizeof text, "%02u.%02u.%4u", unsigned(now.tm_mday), unsigned(now.tm_mon + 1),
                  unsigned(now.tm_year + 1900));
    RbPut(out, 262, text, 10);
    std::snprintf(text, sizeof text, "%02u:%02u", unsigned(now.tm_hour), unsigned(now.tm_min));
    RbPut(out, 272, text, 5);
    for (size_t i = 0; i < 15; ++i) {
        out[277 + i] = out[262 + i];
        out[292 + i] = out[262 + i];
    }
    std::fill(out.begin() + 307, out.begin() + 341, uint8_t(0));
    out[314] = 3;

    const uint8_t block[] = {0xF0, 0x00, 0x0F, 0x01};
    out.insert(out.end(), std::begin(block), std::end(block));
    out.insert(out.end(), 14, uint8_t(0));

    const uint8_t o = overlap ? 1 : 0;
    const uint8_t belt[] = {0xD0, 0x00, uint8_t(7 + o), 0, o, uint8_t(code & 0xFF),
                            uint8_t((width >> 8) & 0xFF), uint8_t(width & 0xFF),
                            uint8_t((feed >> 8) & 0xFF), uint8_t(feed & 0xFF)};
    out.insert(out.end(), std::begin(belt), std::end(belt));
    if (overlap) {
        out.push_back(1);
    }
    const uint8_t leer[] = {0x02, 0x00, 0x00};
    out.insert(out.end(), std::begin(leer), std::end(leer));

    CString body;
    CString zeile;
    zeile.Format("%-20.20s", static_cast<const char*>(LoadResourceString(2267) + ":"));
    body += zeile + name + "\r\n";
    zeile.Format("%-20.20s%4d mm", static_cast<const char*>(LoadResourceString(2265) + ":"), int(int16_t(feed)));
    body += zeile + "\r\n";
    zeile.Format("%-20.20s%4d mm", static_cast<const char*>(LoadResourceString(2266) + ":"), int(int16_t(width)));
    body += zeile;
    const size_t length = size_t(body.GetLength()) + 1;
    const uint8_t textHead[] = {0xF0, uint8_t((length >> 8) & 0xFF), uint8_t(length & 0xFF), 0x15};
    out.insert(out.end(), std::begin(textHead), std::end(textHead));
    const char* chars = body;
    out.insert(out.end(), chars, chars + body.GetLength());
    const uint8_t ende[] = {0x20, 0xFF, 0x00};
    out.insert(out.end(), std::begin(ende), std::end(ende));
    return out;
}

bool CRingbufVerwaltung::TransferDesign(CString name, int width, int feed, int code) {
    if (!IsReady()) {
        return false;
    }
    if (m_nType != kRingbuffer) {
        return true;
    }
    RingIndizes ring;
    int breiteAbzug = -1;
    int laengeAbzug = -1;
    bool overlap = false;
    {
        LockedIniFile lock(nullptr);
        if (!lock.Lock(m_strIniPath, "RingbufSenden", __LINE__)) {
            return false;
        }
        FlushMachineIni(m_strIniPath);
        if (GetPrivateProfileInt(kMaschinenSektion, kMiRingOn, 0, m_strIniPath) != 1) {
            return false;
        }
        ReadIndexesHeld(ring);
        breiteAbzug = int(GetPrivateProfileInt(kMaschinenSektion, kMiBreiteAbzug, -1, m_strIniPath));
        laengeAbzug = int(GetPrivateProfileInt(kMaschinenSektion, kMiLaengeAbzug, -1, m_strIniPath));
        overlap = GetPrivateProfileInt(kMaschinenSektion, kMiUeberlapp, 0, m_strIniPath) == 1;
    }
    if (ring.wn < 0 || ring.rn < 0) {
        return false;
    }
    const int next = (ring.wn + 1) % ring.count;
    if (ring.wn != ring.rn && next == ring.rn) {
        return false;  // full
    }
    if (breiteAbzug == -1 || laengeAbzug == -1) {
        return true;
    }
    width += breiteAbzug;
    feed += laengeAbzug;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const std::vector<uint8_t> bytes = SlotBytes(name, width, feed, code, overlap, local);
    const CString file = SlotFile(ring.wn);
    try {
        CAtomicFile out;
        CFileException error;
        if (!out.Open(file, CFile::modeCreate | CFile::modeReadWrite, &error)) {
            throw error;
        }
        out.Write(bytes.data(), UINT(bytes.size()));
        out.Close();
    } catch (const CFileException& e) {
        if (e.m_lOsError != 0) {
            TraceMessage("[%s] beim Schreiben von >%s<\r\n", std::strerror(e.m_lOsError),
                         static_cast<const char*>(file));
        } else {
            TraceMessage("Unbekannter Fehler beim Schreiben von >%s<\r\n", static_cast<const char*>(file));
        }
        return false;
    }
    LockedIniFile lock(nullptr);
    if (!lock.Lock(m_strIniPath, "RingbufWeiter", __LINE__)) {
        return false;
    }
    FlushMachineIni(m_strIniPath);
    // Only when nobody moved the write index meanwhile.
    if (int(GetPrivateProfileInt(kMaschinenSektion, kMiRingWn, -1, m_strIniPath)) != ring.wn) {
        return false;
    }
    CString text;
    text.Format("%d", next);
    return WriteRingKey(kMiRingWn, text, true);
}
