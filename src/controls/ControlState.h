#pragma once
// The process-wide states of the control kit (user-interface thread only):
// range-report mode and warning language of the numeric boxes, the cancel
// buttons' shared flags, the last ids reported as entered, the clock of the
// auto-repeat buttons, the link opener, the font folders, the please-wait
// window and the list of resizable dialog bars. One reset puts them all
// back, for tests.

void ResetControlStatesForTests();
