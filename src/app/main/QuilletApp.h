#pragma once
// The program's application object. Its start: one copy at a time (the
// start lock is held through the whole start, on every path), the profile
// "VezEzerevu8.ini" in the program folder (copied once from
// "DuzEradevi7.ini"), the checks of the program folder and the profile, the
// language, the three document templates and the main frame with its
// stored layout. It keeps the default colour array of the display.

#include <array>
#include <deque>
#include <memory>

#include "app/shell/BasisApp.h"
#include "platform/gdi/Bitmap.h"

class CStringList;
struct BITMAPINFO;

constexpr const char* kProfilName = "VezEzerevu8.ini";
constexpr const char* kAlterProfilName = "DuzEradevi7.ini";
// The default colour array: 0 background, 1-99 needles, 101-199 their pale
// forms, 200-203 the sequin colours.
constexpr int kDefaultColourCount = 208;

class CQuilletApp : public CBasisApp {
    DECLARE_MESSAGE_MAP()

public:
    CQuilletApp();
    ~CQuilletApp() override;

    BOOL InitInstance() override;
    int ExitInstance() override;
    void ReloadMenus() override;

    // The folder and profile checks; each failure shows one message box
    // (stop icon) and answers false.
    bool CheckFolders();

    // The section names of the INI file (the profile when file is null);
    // with a marker only those that hold it past their first character, cut
    // before it. True.
    bool ListProfileSections(CStringList& list, LPCTSTR marker, LPCTSTR file);
    // Keeps the object, deleting the one held before.
    void SetContourClipboard(CObject* object);
    CObject* GetContourClipboard() const { return m_pKonturKopie.get(); }
    // Called by the main frame's timer: the first queued file name goes to
    // the main window as an open-file message.
    void PostPendingOpenFile();
    // Does nothing: no starting point fills the queue.
    void OpenFileByName(LPCTSTR name);

    // ---- the default colours
    COLORREF GetDefaultColour(int n) const;
    COLORREF GetDefaultBackground() const { return m_farben[0]; }
    // count entries from entry first; entries outside the array are 0.
    void CopyDefaultColours(COLORREF* destination, int first, int count) const;
    // All 208 entries as colour-table quads behind the header (pure white
    // as 254, 254, 254 so that it never becomes the transparent colour).
    void FillColourTable(BITMAPINFO* info) const;
    // Views draw with the program's display colours (1) or the design's (0).
    int GetUseDisplayColours() const { return m_nStandardfarben; }
    void SetDefaultColour(int n, COLORREF colour);

    // The four data folders (GetPfad 1 to 4): fonts and frames from
    // "vuq_data.ini" in the program folder, stencils and macros from the
    // profile, each of those two empty when the folder does not exist.
    void LoadDataFolders();

    // The program file's full path.
    virtual CString GetProgrammdatei() const;

protected:
    // Open (32769): a design file chosen in the file dialog opens in a
    // design window.
    void OnDateiOeffnen();

    // The program folder: the program file's folder.
    CString GetProgrammOrdner() const;

private:
    // Start steps.
    void FindProfile();
    bool ActivateRunningCopy();
    void SetProgramLanguageOfComponents();
    void RegisterTemplates();
    bool CreateMainFrame();

    CBitmap m_bausteinBitmap;
    std::array<COLORREF, kDefaultColourCount> m_farben{};
    int m_nStandardfarben = 0;
    std::deque<ATOM> m_openFileQueue;
    std::unique_ptr<CObject> m_pKonturKopie;
};

CQuilletApp* GetQuilletApp();

// The registered message that names a file to open, registered on first use.
UINT GetOpenFileMessage();
// A global atom of the name, posted to the window with the open-file
// message (the atom in the low word of the second parameter).
bool PostOpenFileMessage(CWnd* window, LPCTSTR fileName);
