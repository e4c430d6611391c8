#pragma once
// "Musterkopf": the design's header in a dialog. Name, size, stitch count
// and start needle are shown; the head distance and the minimum stitch
// length (in mm, 0.1 to 25.5) may be changed.

#include "document/MusterkopfDialog.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/dialogs/DialogTemplate.h"

constexpr int IDC_MK_NAME = 1001;
constexpr int IDC_MK_GROESSE = 1002;
constexpr int IDC_MK_STICHE = 1003;
constexpr int IDC_MK_STARTNADEL = 1004;
constexpr int IDC_MK_KOPFABSTAND = 1005;
constexpr int IDC_MK_MINIMALER_STICH = 1006;
// The messages of a value out of range.
constexpr UINT IDS_MK_KOPFABSTAND = 2503;
constexpr UINT IDS_MK_MINIMALER_STICH = 2504;

// Enters the dialog's template and messages (a language module carries
// their texts by id).
void AddMusterkopfResources();

class CMusterkopfDlg : public CDialog {
public:
    explicit CMusterkopfDlg(MusterkopfWerte& werte, CWnd* parent = nullptr);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    MusterkopfWerte& m_Werte;
};

// Makes the program's design header command open this dialog.
void InstallMusterkopfDialog();
