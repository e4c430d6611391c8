#pragma once
// The active design view as the program helpers find it: the main window's
// active child frame, that frame's active view, enabled (a modal progress
// dialog disables it) and of the design view class by its run-time class.

class CAlphEditView;
class CEdit_View;
class CEingabeView;
class CSchabloneView;
class CView;

// The class every design view derives from, tested by name through the
// run-time classes.
constexpr const char* kDesignViewClass = "CVuqView";

// The active enabled view of the main window's active child frame when it
// is a design view; null otherwise.
CView* GetActiveDesignView();

// The active design view when it is of the kind; null otherwise.
CEdit_View* GetActiveEditView();
CSchabloneView* GetActiveSchabloneView();
CAlphEditView* GetActiveAlphEditView();

// Makes GetActiveVuqView (EingabeView.h) answer through GetActiveDesignView:
// the design view found, seen through its element-input interface. Done by
// the application at start.
void InstallActiveViewLookup();

// True while the active design view's scanner source is enabled.
bool IsScanActive();

// Without an active design view the main window gets the keyboard focus;
// otherwise the view, unless it has it already.
void SetFocusToActiveView();

// Tests: the class name taken for the design view class (nullptr: the
// design view class again).
void SetDesignViewClassForTests(const char* className);
