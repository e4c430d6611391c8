#include "ParaBarTestSupport.h"
#include "TestParaBar.h"

namespace bartest {

BEGIN_MESSAGE_MAP(MainFrame, CFrameWnd)
    ON_COMMAND_RANGE(kFirstCommand, kLastCommand, &MainFrame::OnCommandRange)
    ON_UPDATE_COMMAND_UI(kSwitched, &MainFrame::OnUpdateSwitched)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(TestParaBar, CParaBar)
    ON_COMMAND(kOwnCommand, &TestParaBar::OnOwn)
    ON_UPDATE_COMMAND_UI(kOwnCommand, &TestParaBar::OnUpdateOwn)
    ON_WM_PAINT()
END_MESSAGE_MAP()

}  // namespace bartest

// fontconfig keeps its configuration for the process's lifetime once Qt's
// widgets have laid out text; LeakSanitizer reports that at exit.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
