// The running page's line table (a row of swing and shift per repeated
// line) filled from a parameter file: arbitrary bytes as the file, read
// through CParaSatz::ReadIni, the parameter sheet of a running line opened
// on it (modeless, offscreen) and closed with OK. Opening and closing the
// table without an edit changes no row: every swing and shift the file
// gave comes back, whatever the file held.
//
// The bytes go through a file in memory (the reader takes a file name).

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "bars/sheet/FlaechenParaDlg.h"
#include "parameters/ParaSatz.h"
#include "platform/ui/dialogs/PropertySheet.h"

#include "VektorFuzzSupport.h"

// fontconfig keeps its configuration for the process's lifetime once Qt's
// widgets have laid out text; LeakSanitizer reports that at exit.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // An offscreen application; every message box answered OK.
    vektorfuzz::Start();
    static const int fd = ::memfd_create("run-para-tabelle", 0);
    static const std::string pfad = "/proc/self/fd/" + std::to_string(fd);
    vektorfuzz::Require(fd >= 0 && ::ftruncate(fd, 0) == 0);
    vektorfuzz::Require(::pwrite(fd, data, size, 0) == ssize_t(size));

    CParaSatz satz;
    if (!satz.ReadIni("Punchpara", pfad.c_str(), CParaSatz::kIniAlles)) {
        return 0;
    }
    int swing[5] = {};
    int shift[5] = {};
    satz.GetSwingShift(swing, shift);

    CParaSatz bearbeitet(satz);
    {
        CFlaechenParaDlg sheet(IDS_PARAMETER);
        sheet.SetParaSatz(&bearbeitet);
        sheet.SetElementArt(kParaStepplinie);
        vektorfuzz::Require(sheet.Create() != FALSE);
        sheet.PressButton(PSBTN_OK);
        if (sheet.GetSafeHwnd() != nullptr) {
            sheet.DestroyWindow();
        }
    }
    int swingNach[5] = {};
    int shiftNach[5] = {};
    bearbeitet.GetSwingShift(swingNach, shiftNach);
    for (int i = 0; i < 5; ++i) {
        vektorfuzz::Require(swingNach[i] == swing[i] && shiftNach[i] == shift[i]);
    }
    return 0;
}
