// "Neue &Version": the design saved as its next numbered version.

#include <cctype>
#include <filesystem>
#include <string>

#include "document/EditDoc.h"
#include "platform/core/File.h"

namespace {

bool VersionVergeben(const std::string& pfad) {
    std::error_code fehler;
    return std::filesystem::exists(ResolveWindowsPath(pfad), fehler);
}

}  // namespace

// Builds the next free name beside the given one: "rose.x" becomes "rose_1.x", and "rose_7.x"
// becomes "rose_8.x", or "rose_9.x" if 8 is taken.
CString CEdit_Doc::NaechsteVersion(const CString& pfad) {
    const std::string& ganz = pfad.str();
    const size_t trenner = ganz.find_last_of("\\/");
    const size_t nameAnfang = trenner == std::string::npos ? 0 : trenner + 1;
    size_t punkt = ganz.find_last_of('.');
    // A dot in a folder name, or one that opens the file name, starts no extension; the number
    // then goes at the very end.
    if (punkt == std::string::npos || punkt <= nameAnfang) {
        punkt = ganz.size();
    }
    std::string stamm = ganz.substr(0, punkt);
    const std::string endung = ganz.substr(punkt);
    // A name that ends in "_<number>" is a version already: count on from it.
    long nummer = 0;
    const size_t strich = stamm.find_last_of('_');
    // The underscore must lie in the file name, not in a folder. At most six digits count as a
    // version, which keeps std::stol in range: "rose_1234567" becomes "rose_1234567_1".
    if (strich != std::string::npos && strich >= nameAnfang && strich + 1 < stamm.size() &&
        stamm.size() - strich - 1 <= 6) {
        bool ziffern = true;
        for (size_t i = strich + 1; i < stamm.size(); ++i) {
            ziffern = ziffern && std::isdigit(static_cast<unsigned char>(stamm[i])) != 0;
        }
        if (ziffern) {
            // Leading zeros are lost here: "rose_007" continues as "rose_8".
            nummer = std::stol(stamm.substr(strich + 1));
            stamm.erase(strich);
        }
    }
    std::string neu;
    do {
        neu = stamm + "_" + std::to_string(++nummer) + endung;
    } while (VersionVergeben(neu));
    return CString(neu.c_str());
}

void CEdit_Doc::OnNeueVersion() {
    if (GetPathName().IsEmpty()) {
        DoSave(nullptr);
        return;
    }
    const CString neu = NaechsteVersion(GetPathName());
    // The document takes the new name only after a successful save; otherwise it keeps its old
    // path.
    if (OnSaveDocument(neu)) {
        SetPathName(neu);
    }
}
