/*
 * Binds the commands, update requests and prompt message of the bar tests' frame to the handlers
 * its header defines inline.
 */
#include "BarTestSupport.h"

namespace bartest {

BEGIN_MESSAGE_MAP(BarFrame, CFrameWnd)
    ON_COMMAND(kNew, &BarFrame::OnNew)
    ON_UPDATE_COMMAND_UI(kOpen, &BarFrame::OnUpdateOpen)
    ON_UPDATE_COMMAND_UI(kFilm, &BarFrame::OnUpdateFilm)
    ON_UPDATE_COMMAND_UI(kCursorPane, &BarFrame::OnUpdateCursor)
    ON_MESSAGE(WM_SETMESSAGESTRING, &BarFrame::OnSetMessageString)
END_MESSAGE_MAP()

}  // namespace bartest
