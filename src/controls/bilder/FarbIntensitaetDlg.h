#pragma once
// "Farb-Intensität": brightness and saturation of a picture block, set with
// two scroll bars; "Test" applies them to the block's displayed picture and
// repaints the design view. Cancel after a test restores the picture.

#include "platform/ui/dialogs/Dialog.h"

class CDibImage;

// What the test repaints: a design view invalidates its whole off-screen
// image and updates its window.
class CPictureRepaintTarget {
public:
    virtual ~CPictureRepaintTarget() = default;
    virtual void RepaintWholePicture() = 0;
};

class CFarbIntensitaetDlg : public CDialog {
    DECLARE_MESSAGE_MAP()
public:
    explicit CFarbIntensitaetDlg(CPictureRepaintTarget* view = nullptr, CWnd* pParent = nullptr);
    ~CFarbIntensitaetDlg() override;

    static constexpr int kRange = 200;
    static constexpr int kPage = 20;

    void SetValues(double brightness, double saturation);
    // The block's displayed picture (changed by the test) and the picture it
    // is rebuilt from; neither is owned. Keeps a backup of the working one.
    void SetPictures(CDibImage* working, const CDibImage* source);
    double GetBrightness() const { return m_dBrightness; }
    double GetSaturation() const { return m_dSaturation; }
    BOOL WasTested() const { return m_bTested != 0; }

    double m_dBrightness = 0.0;
    double m_dSaturation = 1.0;
    CPictureRepaintTarget* m_pView = nullptr;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnTest();

private:
    CScrollBar m_brightnessBar;
    CScrollBar m_saturationBar;
    CDibImage* m_pWorking = nullptr;
    CDibImage* m_pBackup = nullptr;
    const CDibImage* m_pSource = nullptr;
    int m_bChanged = 0;
    int m_bTested = 0;

    void ShowValue(int textId, int position);
    void RunTest();
};

// The value text of a scroll position: sign and amount of position - 100,
// "±" for none.
CString FarbIntensitaetText(int position);
