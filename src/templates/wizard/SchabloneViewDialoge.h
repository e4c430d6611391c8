#pragma once
// The template view's template wizard and character table: installed by
// the program, as the view's component lies below the dialogs.

void InstallSchabloneViewDialoge();
