#include "parameters/RahmenLib.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "common/ProgramFolders.h"
#include "parameters/IniAccess.h"
#include "platform/core/Archive.h"
#include "platform/core/Exceptions.h"
#include "platform/core/File.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kSektion = "Monogramm";
constexpr const char* kKey = "RahmenLib";
constexpr const char* kStandardLib = "Standardrahmen";
constexpr const char* kEndung = ".Rahmen";
constexpr WORD kRahmenVersion = 1;

// The frame data folder on this machine; empty when it is not set.
std::string Datenordner() {
    const CString folder = GetPfad(kPfadRahmen);
    return folder.IsEmpty() ? std::string() : ResolveWindowsPath(std::string(folder));
}

std::string Lokal(const CString& path) {
    return ResolveWindowsPath(std::string(path));
}

// The names of the folder's entries that are (or are not) folders, in name
// order (the file system's own order differs from machine to machine).
std::vector<std::string> Eintraege(const std::string& folder, bool ordner) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code kindError;
        if (it->is_directory(kindError) == ordner) {
            names.push_back(it->path().filename().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool EndetAufRahmen(const std::string& name) {
    const std::string endung = kEndung;
    if (name.size() <= endung.size()) {
        return false;
    }
    const std::string tail = name.substr(name.size() - endung.size());
    return CString(tail.c_str()).CompareNoCase(kEndung) == 0;
}

std::string Titel(const std::string& name) {
    return name.substr(0, name.size() - std::string(kEndung).size());
}

// A stored rectangle value: finite and within the block's 16-bit frame
// rectangle once truncated.
bool IstRahmenWert(float value) {
    return std::isfinite(value) && value > -32769.0f && value < 32768.0f;
}

}  // namespace

CRahmenLib::CRahmenLib() : m_strLibName(GetIniString(kSektion, kKey, kStandardLib, nullptr)) {}

CRahmenLib::~CRahmenLib() {
    WriteIniString(kSektion, kKey, m_strLibName, nullptr);
    m_strLibName.Empty();
}

CString CRahmenLib::LibOrdner() const {
    return JoinPfad(GetPfad(kPfadRahmen), m_strLibName);
}

CString CRahmenLib::RahmenPfad(const CString& frame) const {
    const CString folder = LibOrdner();
    if (folder.IsEmpty() || !IsPlainName(frame)) {
        return CString();
    }
    return JoinPfad(folder, frame + kEndung);
}

bool CRahmenLib::GetLibraries(CStringList& libraries) const {
    libraries.RemoveAll();
    const std::string folder = Datenordner();
    if (folder.empty()) {
        return false;
    }
    for (const std::string& name : Eintraege(folder, true)) {
        libraries.AddTail(CString(name.c_str()));
    }
    return true;
}

bool CRahmenLib::CreateLibrary(const CString& name) const {
    const CString path = JoinPfad(GetPfad(kPfadRahmen), name);
    if (path.IsEmpty()) {
        return false;
    }
    std::error_code error;
    return fs::create_directory(Lokal(path), error) && !error;
}

bool CRahmenLib::SetRahmenLib(const CString& library, const CString& frame) {
    CString target = library;
    CStringList libraries;
    if (!GetLibraries(libraries)) {
        return false;
    }
    if (library.IsEmpty() && !frame.IsEmpty()) {
        target = FindLibrary(frame);
    }
    if (libraries.IsEmpty()) {
        return false;
    }
    bool listed = false;
    for (POSITION pos = libraries.GetHeadPosition(); pos != nullptr && !listed;) {
        listed = libraries.GetNext(pos).CompareNoCase(target) == 0;
    }
    if (!listed) {
        target = libraries.GetHead();
    }
    m_strLibName = target;
    WriteIniString(kSektion, kKey, m_strLibName, nullptr);
    return true;
}

bool CRahmenLib::RenameLibrary(const CString& newName) {
    if (m_strLibName.IsEmpty() || m_strLibName.CompareNoCase(newName) == 0) {
        return false;
    }
    const CString from = LibOrdner();
    const CString to = JoinPfad(GetPfad(kPfadRahmen), newName);
    if (from.IsEmpty() || to.IsEmpty()) {
        return false;
    }
    std::error_code error;
    if (fs::exists(Lokal(to), error)) {
        return false;
    }
    fs::rename(Lokal(from), Lokal(to), error);
    if (error) {
        return false;
    }
    m_strLibName = newName;
    return true;
}

bool CRahmenLib::GetRahmenList(CStringList& frames) const {
    if (m_strLibName.IsEmpty()) {
        return false;
    }
    frames.RemoveAll();
    const CString folder = LibOrdner();
    if (GetPfad(kPfadRahmen).IsEmpty()) {
        return false;
    }
    if (folder.IsEmpty()) {
        return true;  // a library name that is not plain holds no frames
    }
    for (const std::string& name : Eintraege(Lokal(folder), false)) {
        if (EndetAufRahmen(name)) {
            frames.AddTail(CString(Titel(name).c_str()));
        }
    }
    return true;
}

int CRahmenLib::GetRahmenStatus(const CString& frame) const {
    if (m_strLibName.IsEmpty()) {
        return kKeineBibliothek;
    }
    if (frame.IsEmpty()) {
        return kKeinName;
    }
    const CString path = RahmenPfad(frame);
    if (path.IsEmpty()) {
        return kKeineDatei;
    }
    std::error_code error;
    const fs::file_status status = fs::status(Lokal(path), error);
    if (error || !fs::exists(status)) {
        return kKeineDatei;
    }
    return fs::is_directory(status) ? kIstOrdner : kDateiVorhanden;
}

CString CRahmenLib::FindLibrary(const CString& frame) const {
    const std::string folder = Datenordner();
    if (folder.empty() || !IsPlainName(frame)) {
        return CString();
    }
    const std::string fileName = std::string(frame) + kEndung;
    for (const std::string& library : Eintraege(folder, true)) {
        for (const std::string& name : Eintraege(folder + "/" + library, false)) {
            if (name == fileName) {
                return CString(library.c_str());
            }
        }
    }
    return CString();
}

bool CRahmenLib::LoadRahmen(const CString& frame, CSFloatVectArray& points, CRect& rect) const {
    const CString path = RahmenPfad(frame);
    if (m_strLibName.IsEmpty() || path.IsEmpty()) {
        return false;
    }
    CSFloatVectArray loaded;
    float values[4] = {};
    try {
        CFile file;
        if (!file.Open(path, CFile::modeRead | CFile::typeBinary)) {
            return false;
        }
        CArchive ar(&file, CArchive::load);
        WORD version = 0;
        ar >> version;
        for (float& value : values) {
            ar >> value;
        }
        loaded.Serialize(ar);
        ar.Close();
    } catch (const CException&) {
        return false;
    }
    if (!std::all_of(std::begin(values), std::end(values), IstRahmenWert)) {
        return false;
    }
    points.Copy(loaded);
    rect = CRect(int(values[0]), int(values[1]), int(values[2]), int(values[3]));
    return true;
}

bool CRahmenLib::SaveRahmen(const CString& frame, const CSFloatVectArray& points,
                            const CRect& rect) const {
    const CString path = RahmenPfad(frame);
    if (m_strLibName.IsEmpty() || path.IsEmpty()) {
        return false;
    }
    try {
        CFile file;
        if (!file.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive |
                                 CFile::typeBinary)) {
            return false;
        }
        CArchive ar(&file, CArchive::store);
        ar << kRahmenVersion;
        ar << float(rect.left) << float(rect.top) << float(rect.right) << float(rect.bottom);
        // The record marks the first point while it is written: a copy keeps
        // the caller's outline untouched.
        CSFloatVectArray record;
        record.Copy(points);
        record.Serialize(ar);
        ar.Close();
        file.Close();
    } catch (const CException&) {
        return false;
    }
    return true;
}

bool CRahmenLib::DeleteRahmen(const CString& frame) const {
    const CString path = RahmenPfad(frame);
    if (m_strLibName.IsEmpty() || path.IsEmpty()) {
        return false;
    }
    try {
        CFile::Remove(path);
    } catch (const CException&) {
        return false;
    }
    return true;
}

bool CRahmenLib::RenameRahmen(const CString& oldName, const CString& newName) const {
    const CString from = RahmenPfad(oldName);
    const CString to = RahmenPfad(newName);
    if (m_strLibName.IsEmpty() || from.IsEmpty() || to.IsEmpty()) {
        return false;
    }
    try {
        CFile::Rename(from, to);
    } catch (const CException&) {
        return false;
    }
    return true;
}

std::pair<float, float> CRahmenLib::GetRahmenSize(const CString& frame) const {
    if (GetRahmenStatus(frame) != kDateiVorhanden) {
        return {0.0f, 0.0f};
    }
    CSFloatVectArray points;
    CRect rect;
    if (!LoadRahmen(frame, points, rect)) {
        return {0.0f, 0.0f};
    }
    return {float(rect.Width()), float(rect.Height())};
}

bool CRahmenLib::ApplyToBlock(IRahmenBlock& block, IRahmenParameter& parameters) const {
    if (m_strLibName.IsEmpty()) {
        return false;
    }
    if (parameters.GetRahmenName().IsEmpty()) {
        if (block.GetRahmenName().IsEmpty()) {
            return false;
        }
        parameters.SetRahmenName(block.GetRahmenName());
    }
    if (!parameters.DiffersFromBlock(block)) {
        return false;
    }
    const CString frame = parameters.GetRahmenName();
    if (block.GetRahmenName() != frame) {
        block.SetRahmenLibName(m_strLibName);
        if (GetRahmenStatus(frame) != kDateiVorhanden) {
            return false;
        }
        CRect rect;
        if (!LoadRahmen(frame, block.GetRahmenKontur(), rect)) {
            return false;
        }
        block.SetRahmenName(frame);
        block.SetRahmenRect(int16_t(rect.left), int16_t(rect.top), int16_t(rect.right),
                            int16_t(rect.bottom));
    }
    parameters.ApplyToBlock(block);
    block.UpdateFrameBox();
    return true;
}
