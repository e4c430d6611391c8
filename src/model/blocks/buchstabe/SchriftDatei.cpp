// The file form of a glyph font, in little-endian byte order:
//
//   signature "QFNT", format version (u16, 1), font kind (u16),
//   slant (i16), space value (u16), size (u16),
//   header length (u32) and the header bytes,
//   glyph count (u32) and the glyph records (42 bytes each: code u16,
//     offset u32, count u32, min x, min y, max x, max y, bottom, top,
//     size mode, left and right bearing, five glyph values (i16 each),
//     flags u32),
//   record count (u32) and the glyph data records (w0, w1; u16 each).
//
// Nothing may follow. A file is read only when every length and count fits
// the bytes that remain and every glyph lies inside the glyph data.

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <system_error>

#include "common/ProgramFolders.h"
#include "model/blocks/buchstabe/Schrift.h"
#include "platform/core/Exceptions.h"
#include "platform/core/File.h"

namespace {

constexpr char kSchriftDateiSignatur[4] = {'Q', 'F', 'N', 'T'};
constexpr WORD kSchriftDateiVersion = 1;
// Bounds a file must keep: a font header is a few hundred bytes, a glyph
// font holds at most one glyph per 16-bit code, and no font file comes near
// the size limit.
constexpr uint32_t kSchriftDateiMaxKopf = 64 * 1024;
constexpr uint32_t kSchriftDateiMaxGlyphen = 65536;
constexpr uintmax_t kSchriftDateiMaxGroesse = 64ULL * 1024 * 1024;
constexpr size_t kSchriftDateiGlyphBytes = 42;
constexpr size_t kSchriftDateiRecordBytes = 4;

// The glyph font file extensions, upper case, and their kinds.
struct SchriftDateiEndung {
    const char* endung;
    WORD art;
};
constexpr SchriftDateiEndung kSchriftDateiEndungen[] = {
    {"VFONT", kSchriftVFont}, {"PFONT", kSchriftPFont}, {"SFONT", kSchriftSFont}};

class SchriftDateiSchreiber {
public:
    void U16(uint32_t v) {
        m_bytes.push_back(BYTE(v & 0xFF));
        m_bytes.push_back(BYTE((v >> 8) & 0xFF));
    }
    void I16(int v) { U16(uint32_t(uint16_t(int16_t(v)))); }
    void U32(uint32_t v) {
        U16(v & 0xFFFF);
        U16(v >> 16);
    }
    void Bytes(const BYTE* data, size_t n) { m_bytes.insert(m_bytes.end(), data, data + n); }
    std::vector<BYTE> Take() { return std::move(m_bytes); }

private:
    std::vector<BYTE> m_bytes;
};

// Reads from a byte block; once a read runs past the end every further
// read fails too, so callers check once after a group of reads.
class SchriftDateiLeser {
public:
    SchriftDateiLeser(const BYTE* data, size_t size) : m_data(data), m_size(size) {}
    bool Ok() const { return m_ok; }
    size_t Rest() const { return m_ok ? m_size - m_pos : 0; }
    const BYTE* Take(size_t n) {
        if (!m_ok || n > m_size - m_pos) {
            m_ok = false;
            return nullptr;
        }
        const BYTE* p = m_data + m_pos;
        m_pos += n;
        return p;
    }
    WORD U16() {
        const BYTE* p = Take(2);
        return p == nullptr ? 0 : WORD(p[0] | (p[1] << 8));
    }
    short I16() { return short(int16_t(U16())); }
    uint32_t U32() {
        const uint32_t lo = U16();
        const uint32_t hi = U16();
        return lo | (hi << 16);
    }

private:
    const BYTE* m_data;
    size_t m_size;
    size_t m_pos = 0;
    bool m_ok = true;
};

std::string SchriftDateiGross(std::string text) {
    for (char& c : text) {
        c = char(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
}


}  // namespace

bool CSchrift::IsFontFileKind(WORD art) {
    for (const SchriftDateiEndung& e : kSchriftDateiEndungen) {
        if (art == e.art) {
            return true;
        }
    }
    return false;
}

std::vector<BYTE> CSchrift::ToFontFileBytes() const {
    SchriftDateiSchreiber w;
    w.Bytes(reinterpret_cast<const BYTE*>(kSchriftDateiSignatur), sizeof kSchriftDateiSignatur);
    w.U16(kSchriftDateiVersion);
    w.U16(m_nArt);
    w.I16(m_nKursiv);
    w.U16(m_nLeerzeichenWert);
    w.U16(m_nGroesse);
    w.U32(uint32_t(m_Kopf.size()));
    w.Bytes(m_Kopf.data(), m_Kopf.size());
    w.U32(uint32_t(m_Glyphen.size()));
    for (const SchriftGlyph& g : m_Glyphen) {
        w.U16(g.code);
        w.U32(g.offset);
        w.U32(g.count);
        for (short v : {g.minX, g.minY, g.maxX, g.maxY, g.bottom, g.top, g.sizeMode,
                        g.bearingLeft, g.bearingRight, g.wert[0], g.wert[1], g.wert[2], g.wert[3],
                        g.wert[4]}) {
            w.I16(v);
        }
        w.U32(g.flags);
    }
    const int n = std::max(m_GlyphDaten.GetSize(), 0);
    w.U32(uint32_t(n));
    for (int i = 0; i < n; ++i) {
        const StichDaten r = m_GlyphDaten.GetAt(i);
        w.U16(r.w0);
        w.U16(r.w1);
    }
    return w.Take();
}

bool CSchrift::FromFontFileBytes(const BYTE* data, size_t size) {
    Clear();
    SchriftDateiLeser r(data, size);
    const BYTE* signatur = r.Take(sizeof kSchriftDateiSignatur);
    if (signatur == nullptr ||
        std::memcmp(signatur, kSchriftDateiSignatur, sizeof kSchriftDateiSignatur) != 0 ||
        r.U16() != kSchriftDateiVersion) {
        return false;
    }
    const WORD art = r.U16();
    const short kursiv = r.I16();
    const WORD leerzeichen = r.U16();
    const WORD groesse = r.U16();
    const uint32_t kopfLaenge = r.U32();
    if (!r.Ok() || !IsFontFileKind(art) || kopfLaenge > kSchriftDateiMaxKopf ||
        kopfLaenge > r.Rest()) {
        return false;
    }
    const BYTE* kopf = r.Take(kopfLaenge);
    const uint32_t glyphen = r.U32();
    if (!r.Ok() || glyphen > kSchriftDateiMaxGlyphen ||
        uint64_t(glyphen) * kSchriftDateiGlyphBytes > r.Rest()) {
        return false;
    }
    std::vector<SchriftGlyph> tabelle(glyphen);
    for (SchriftGlyph& g : tabelle) {
        g.code = r.U16();
        g.offset = r.U32();
        g.count = r.U32();
        for (short* v : {&g.minX, &g.minY, &g.maxX, &g.maxY, &g.bottom, &g.top, &g.sizeMode,
                         &g.bearingLeft, &g.bearingRight, &g.wert[0], &g.wert[1], &g.wert[2],
                         &g.wert[3], &g.wert[4]}) {
            *v = r.I16();
        }
        g.flags = r.U32();
    }
    const uint32_t records = r.U32();
    if (!r.Ok() || uint64_t(records) * kSchriftDateiRecordBytes != r.Rest() ||
        records > uint32_t(std::numeric_limits<int>::max())) {
        return false;
    }
    for (const SchriftGlyph& g : tabelle) {
        if (uint64_t(g.offset) + g.count > records) {
            return false;
        }
    }
    std::vector<StichDaten> daten(records);
    for (StichDaten& d : daten) {
        d.w0 = r.U16();
        d.w1 = r.U16();
    }
    if (!r.Ok()) {
        return false;
    }
    m_nArt = art;
    m_nKursiv = kursiv;
    m_nLeerzeichenWert = leerzeichen;
    m_nGroesse = groesse;
    m_Kopf.assign(kopf, kopf + kopfLaenge);
    m_Glyphen = std::move(tabelle);
    m_GlyphDaten.SetData(daten.data(), int(records));
    return true;
}

bool CSchrift::ReadFontFile(const CString& path) {
    Clear();
    const std::string lokal = ResolveWindowsPath(std::string(path));
    // Opened for reading alone, so only a regular file: what lies under the
    // name is checked on the opened file itself, not on the name before.
    CFile datei;
    if (!datei.Open(lokal.c_str(), CFile::modeRead | CFile::typeBinary)) {
        return false;
    }
    std::vector<BYTE> bytes;
    try {
        const ULONGLONG groesse = datei.GetLength();
        if (groesse > kSchriftDateiMaxGroesse) {
            return false;
        }
        bytes.resize(size_t(groesse));
        if (datei.Read(bytes.data(), UINT(bytes.size())) != bytes.size()) {
            return false;
        }
    } catch (const CException&) {
        return false;
    }
    if (!FromFontFileBytes(bytes.data(), bytes.size())) {
        Clear();
        return false;
    }
    const std::string titel = std::filesystem::path(lokal).stem().string();
    m_sName = CString(titel.c_str());
    m_sDatei = path;
    return true;
}

bool CSchrift::WriteFontFile(const CString& path) const {
    if (path.IsEmpty() || !IsFontFileKind(m_nArt)) {
        return false;
    }
    const std::vector<BYTE> bytes = ToFontFileBytes();
    const std::string lokal = ResolveWindowsPath(std::string(path));
    const std::string temp = lokal + ".neu";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out || !out.write(reinterpret_cast<const char*>(bytes.data()),
                               std::streamsize(bytes.size())) ||
            !out.flush()) {
            std::error_code ignored;
            std::filesystem::remove(temp, ignored);
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temp, lokal, error);
    if (error) {
        std::filesystem::remove(temp, error);
        return false;
    }
    return true;
}

CString CSchrift::FindFontFile(const CString& title) {
    const CString ordner = GetPfad(kPfadSchriften);
    if (title.IsEmpty() || ordner.IsEmpty()) {
        return CString();
    }
    const std::string gesucht = SchriftDateiGross(std::string(title));
    std::error_code error;
    const std::string lokal = ResolveWindowsPath(std::string(ordner));
    std::string treffer;
    for (std::filesystem::directory_iterator it(lokal, error), end; !error && it != end;
         it.increment(error)) {
        std::error_code artFehler;
        if (!it->is_regular_file(artFehler)) {
            continue;
        }
        const std::filesystem::path name = it->path().filename();
        std::string endung = name.extension().string();
        endung = SchriftDateiGross(endung.empty() ? endung : endung.substr(1));
        if (SchriftDateiGross(name.stem().string()) != gesucht) {
            continue;
        }
        for (const SchriftDateiEndung& e : kSchriftDateiEndungen) {
            // The same title twice (in other letter cases): the first in
            // name order, whatever order the folder lists them in.
            if (endung == e.endung && (treffer.empty() || name.string() < treffer)) {
                treffer = name.string();
            }
        }
    }
    return treffer.empty() ? CString() : JoinPfad(ordner, treffer.c_str());
}
