/*
 * Adjusts brightness and saturation of a picture with two scroll bars and shows the effect on
 * request. The caller supplies values and pictures before the dialog runs; OnHScroll then changes
 * only the values, and RunTest applies them to the working picture and has the view repaint. OK
 * applies changes not yet tested, while Cancel restores the copy taken in SetPictures.
 */
#include "controls/bilder/FarbIntensitaetDlg.h"

#include "controls/bilder/PictureUiResources.h"
#include "pictures/DibImage.h"
#include "platform/gdi/Resources.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

BEGIN_MESSAGE_MAP(CFarbIntensitaetDlg, CDialog)
ON_WM_HSCROLL()
ON_COMMAND(IDC_FI_TEST, &CFarbIntensitaetDlg::OnTest)
END_MESSAGE_MAP()

namespace {

constexpr int kMiddle = CFarbIntensitaetDlg::kRange / 2;

// Maps -1.0 to 0, 0.0 to 100 and 0.25 to 125. The added 0.5 rounds, since the cast alone would cut
// a product such as 28.999... down to 28.
int BrightnessPosition(double brightness) {
    return int((brightness + 1.0) * 100.0 + 0.5);
}

int SaturationPosition(double saturation) {
    return int(saturation * 100.0 + 0.5);
}

}  // namespace

CString FarbIntensitaetText(int position) {
    const int amount = position - kMiddle;
    // A position in the middle is shown as 0 with a plus-minus sign; 25 steps below it reads
    // "-25".
    const char sign = amount == 0 ? '\xB1' : amount < 0 ? '-' : '+';
    char text[32];
    std::snprintf(text, sizeof(text), "%c%d", sign, std::abs(amount));
    return CString(text);
}

CFarbIntensitaetDlg::CFarbIntensitaetDlg(CPictureRepaintTarget* view, CWnd* pParent)
    : CDialog(IDD_FARB_INTENSITAET, pParent), m_pView(view) {}

CFarbIntensitaetDlg::~CFarbIntensitaetDlg() {
    delete m_pBackup;
}

void CFarbIntensitaetDlg::SetValues(double brightness, double saturation) {
    m_dBrightness = brightness;
    m_dSaturation = saturation;
}

// Both pictures stay the caller's and have to outlive their use here; only the backup is owned. It
// is taken at this moment, so Cancel returns to the working picture's state at this call.
void CFarbIntensitaetDlg::SetPictures(CDibImage* working, const CDibImage* source) {
    m_pWorking = working;
    m_pSource = source;
    delete m_pBackup;
    m_pBackup = working != nullptr ? new CDibImage(*working) : nullptr;
}

void CFarbIntensitaetDlg::ShowValue(int textId, int position) {
    SetDlgItemText(textId, FarbIntensitaetText(position));
}

BOOL CFarbIntensitaetDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CenterWindow();
    const struct {
        int bar;
        int text;
        int position;
    } bars[] = {
        {IDC_FI_BRIGHTNESS_BAR, IDC_FI_BRIGHTNESS_VALUE, BrightnessPosition(m_dBrightness)},
        {IDC_FI_SATURATION_BAR, IDC_FI_SATURATION_VALUE, SaturationPosition(m_dSaturation)},
    };
    m_brightnessBar.SubclassDlgItem(IDC_FI_BRIGHTNESS_BAR, this);
    m_saturationBar.SubclassDlgItem(IDC_FI_SATURATION_BAR, this);
    for (const auto& bar : bars) {
        CScrollBar& scroll = bar.bar == IDC_FI_BRIGHTNESS_BAR ? m_brightnessBar : m_saturationBar;
        if (scroll.m_hWnd != nullptr) {
            // Drawing waits for the SetScrollPos call that follows.
            scroll.SetScrollRange(0, kRange, FALSE);
            scroll.SetScrollPos(bar.position);
        }
        ShowValue(bar.text, bar.position);
    }
    SetWindowText(LoadResourceString(IDS_FI_CAPTION));
    const struct {
        int id;
        UINT text;
    } texts[] = {{IDC_FI_BRIGHTNESS_LABEL, IDS_FI_BRIGHTNESS},
                 {IDC_FI_SATURATION_LABEL, IDS_FI_SATURATION},
                 {IDOK, IDS_FI_OK},
                 {IDCANCEL, IDS_FI_CANCEL},
                 {IDC_FI_TEST, IDS_FI_TEST}};
    for (const auto& t : texts) {
        SetDlgItemText(t.id, LoadResourceString(t.text));
    }
    return TRUE;
}

// A scroll bar control does not move its thumb by itself, so the new position is worked out here
// and set explicitly.
void CFarbIntensitaetDlg::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
    if (pScrollBar == nullptr) {
        return;
    }
    const int id = pScrollBar->GetDlgCtrlID();
    if (id != IDC_FI_BRIGHTNESS_BAR && id != IDC_FI_SATURATION_BAR) {
        return;
    }
    CScrollBar& bar = id == IDC_FI_BRIGHTNESS_BAR ? m_brightnessBar : m_saturationBar;
    const int old = bar.GetScrollPos();
    int position = old;
    switch (nSBCode) {
    case SB_LINELEFT:
        position -= 1;
        break;
    case SB_LINERIGHT:
        position += 1;
        break;
    case SB_PAGELEFT:
        position -= kPage;
        break;
    case SB_PAGERIGHT:
        position += kPage;
        break;
    case SB_THUMBTRACK:
        position = int(nPos);
        break;
    default:
        // Other codes, such as the end of scrolling, carry no new position.
        return;
    }
    position = std::clamp(position, 0, kRange);
    // At either end of the range nothing changes, so no pending change is recorded.
    if (position == old) {
        return;
    }
    if (id == IDC_FI_BRIGHTNESS_BAR) {
        // The inverse of BrightnessPosition: 125 gives 0.25.
        m_dBrightness = position * 0.01 - 1.0;
        ShowValue(IDC_FI_BRIGHTNESS_VALUE, position);
    } else {
        m_dSaturation = position * 0.01;
        ShowValue(IDC_FI_SATURATION_VALUE, position);
    }
    bar.SetScrollPos(position);
    m_bChanged = 1;
}

// The working picture is rebuilt from the source each time, so tests do not
// pile up: a palette picture takes the source's colours, any other the
// source's pixels.
void CFarbIntensitaetDlg::RunTest() {
    m_bTested = 1;
    if (m_pWorking != nullptr && m_pSource != nullptr) {
        if (m_pWorking->GetBytesPerPixel() == 1) {
            m_pWorking->SetColorTable(m_pSource->GetColorTable(), 1);
        } else {
            m_pWorking->Assign(*m_pSource);
        }
        m_pWorking->AdjustColors(m_dBrightness, m_dSaturation);
    }
    if (m_pView != nullptr) {
        m_pView->RepaintWholePicture();
    }
    // The picture now matches the values, so OK need not compute it again.
    m_bChanged = 0;
}

void CFarbIntensitaetDlg::OnTest() {
    RunTest();
}

void CFarbIntensitaetDlg::OnOK() {
    // Without a change since the last test, the working picture is kept as it is.
    if (m_bChanged) {
        RunTest();
    }
    EndDialog(IDOK);
}

void CFarbIntensitaetDlg::OnCancel() {
    // Without a test the dialog has not touched the working picture, so there is nothing to
    // restore.
    if (m_bTested && m_pWorking != nullptr && m_pBackup != nullptr) {
        m_pWorking->Assign(*m_pBackup);
    }
    EndDialog(IDCANCEL);
}
