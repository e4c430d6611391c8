#include "shell/helpers/ProgramExports.h"

#include "platform/core/Profile.h"

int GetDrivePfad(CString& out, int drive) {
    if (drive != 0) {
        // "X:\VUQSTART\VUQ_PFAD.INI" would resolve against the working folder
        // here, reading whatever file happens to sit there.
        return FALSE;
    }
    out = GetProfileString("Pelmark", "TempPath", "C:\\Vuqstart\\TEMP").c_str();
    return out.GetLength() > 1 ? TRUE : FALSE;
}

int GetMusterPfad(CString&, unsigned short, CString*) {
    return FALSE;
}

int CreateTempDir(CString&) {
    return FALSE;
}
