#pragma once
// A new template picture from a file ("Vorlagebild") or from the scanner
// ("Scannen"), in the design view and in the alphabet editor. The command
// keeps the picture object itself while it is undone and puts the same
// object back on redo; it deletes it only when it is deleted itself while
// the picture is out of the document.

#include "pictures/DibImage.h"
#include "platform/core/String.h"
#include "views/undo/BausteinUndoCommand.h"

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

// The scanner frees its picture as soon as it has handed it over, so the
// command keeps a copy of its own.
class BildScannenCommand : public VorlagebildEinfuegenCommand {
public:
    explicit BildScannenCommand(const CDibImage& gescannt);

protected:
    BildScannenCommand(bool alphabet, const CDibImage& gescannt);
    CBildBaustein* Einfuegen(CVuqView* view) override;

private:
    CDibImage m_Bild;
};

class AlphBildScannenCommand : public BildScannenCommand {
public:
    explicit AlphBildScannenCommand(const CDibImage& gescannt)
        : BildScannenCommand(true, gescannt) {}
};
