#pragma once
// Window 273: a small modeless window beside the main window that shows how
// many designs wait in the current target's ring buffer or machine path and
// opens their list (dialog 274), after the machine selection (dialog 244)
// when the user wants to be asked every time. Without a reachable machine it
// says so and offers the settings.
#include "document/maschine/RingbufVerwaltung.h"
#include "platform/gdi/Bitmap.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/dialogs/Dialog.h"

constexpr const char* kRingbufferSektion = "Ringbuffer";
// Posted to the window's owner after the settings changed from the window:
// the owner opens or closes the window as "KestoRingbufferAktiv" says.
constexpr UINT WM_RINGBUFFER_GEAENDERT = WM_APP + 0x273;
constexpr const char* kRingbufferPosition = "Position";

class CRingbufferWnd : public CDialog {
    DECLARE_DYNAMIC(CRingbufferWnd)
    DECLARE_MESSAGE_MAP()
public:
    static constexpr UINT_PTR kZaehlTimer = 1000;
    static constexpr UINT kZaehlTakt = 1000;

    CRingbufferWnd();
    BOOL Create(CWnd* parent);
    void SavePosition();
    void Refresh();
    // One count update, as the timer runs it.
    void Zaehlen();
    CRingbufVerwaltung& GetManager() { return m_Manager; }
    bool IsBusy() const { return m_bBusy; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    void ZeigeTitel();
    void OnTimer(UINT_PTR id);
    void OnDestroy();
    void OnKnopf();
    void OnVerbindungWeg();

    CButton m_Knopf;
    CRingbufVerwaltung m_Manager;
    CBitmap m_Bitmap;
    UINT_PTR m_nTimer = 0;
    bool m_bBusy = false;
};
