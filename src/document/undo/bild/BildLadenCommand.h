#pragma once
// A new template picture from a file ("Vorlagebild") or from the scanner
// ("Scannen"), in the design view and in the alphabet editor. The command
// keeps the picture object itself while it is undone and puts the same
// object back on redo; it deletes it only when it is deleted itself while
// the picture is out of the document.

#include "document/ansicht/edit/ScanEinstellungen.h"
#include "document/undo/BausteinUndoCommand.h"
#include "platform/core/String.h"

class CBildBaustein;

class VorlagebildEinfuegenCommand : public BausteinUndoCommand {
public:
    ~VorlagebildEinfuegenCommand() override;
    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;
    int GetBildId() const { return m_nId; }

protected:
    VorlagebildEinfuegenCommand(bool alphabet, UINT name);
    // The view's loading or scanning into a new template picture.
    virtual CBildBaustein* Einfuegen(CVuqView* view) = 0;

private:
    bool m_bAlphabet;
    int m_nId = 0;
    CBildBaustein* m_pRemoved = nullptr;  // owned while undone
};

class BildLadenCommand : public VorlagebildEinfuegenCommand {
public:
    BildLadenCommand(const CString& datei, BYTE einbetten, BYTE reduzieren);

protected:
    BildLadenCommand(bool alphabet, const CString& datei, BYTE einbetten, BYTE reduzieren);
    CBildBaustein* Einfuegen(CVuqView* view) override;

private:
    CString m_strDatei;
    BYTE m_bEinbetten;
    BYTE m_bReduzieren;
};

class AlphBildLadenCommand : public BildLadenCommand {
public:
    AlphBildLadenCommand(const CString& datei, BYTE einbetten, BYTE reduzieren)
        : BildLadenCommand(true, datei, einbetten, reduzieren) {}
};

class BildScannenCommand : public VorlagebildEinfuegenCommand {
public:
    BildScannenCommand(DWORD quelle, const ScanEinstellungen& einstellungen);

protected:
    BildScannenCommand(bool alphabet, DWORD quelle, const ScanEinstellungen& einstellungen);
    CBildBaustein* Einfuegen(CVuqView* view) override;

private:
    DWORD m_nQuelle;
    ScanEinstellungen m_Einstellungen;
};

class AlphBildScannenCommand : public BildScannenCommand {
public:
    AlphBildScannenCommand(DWORD quelle, const ScanEinstellungen& einstellungen)
        : BildScannenCommand(true, quelle, einstellungen) {}
};
