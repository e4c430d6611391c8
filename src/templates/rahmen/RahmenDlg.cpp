#include "templates/rahmen/RahmenDlg.h"

#include "common/ProgramFolders.h"
#include "platform/ui/MessageBox.h"
#include "templates/TemplatesResources.h"

namespace {

constexpr const char* kRahmenEndung = ".Rahmen";

// The dialog's needles in the block's needle word: the fill needle in the
// high byte, 0 when it is the border needle.
int BlockFuellNadel(const CRahmenBaustein& block) {
    return block.GetNeedleWord() >> 8;
}

}  // namespace

CRahmenDlg::CRahmenDlg(const CRahmenBaustein* block, CWnd* parent)
    : CPropertySheet("Rahmen", parent),
      m_Auswahl(m_Werte),
      m_Fuellung(m_Werte),
      m_Rand(m_Werte),
      m_RandLinie(m_Werte) {
    m_psh.dwFlags |= PSH_NOAPPLYNOW;
    if (block != nullptr) {
        ReadFromBlock(*block);
    } else {
        const CRahmenBaustein neu;
        ReadFromBlock(neu);
    }
    AddPage(&m_Auswahl);
    AddPage(&m_Fuellung);
    AddPage(&m_Rand);
    AddPage(&m_RandLinie);
}

void CRahmenDlg::ReadFromBlock(const CRahmenBaustein& block) {
    m_Werte.lib = block.GetLibraryName();
    m_Werte.name = block.GetFrameName();
    m_Werte.elemente = block.GetElementFlags();
    m_Werte.randNadel = block.GetBorderNeedle();
    m_Werte.fuellNadel = BlockFuellNadel(block);
    m_Werte.randBreite =
        WORD(block.GetBorderWidth() > 0 ? block.GetBorderWidth() : m_Werte.randBreite);
    m_Werte.randPara = block.GetBorderParameters();
    m_Werte.fuellPara = block.GetFillParameters();
    m_Werte.groesse = block.GetScaledSize();
}

INT_PTR CRahmenDlg::DoModal() {
    const RahmenEinstellungen vorher = m_Werte;
    const INT_PTR result = CPropertySheet::DoModal();
    if (result != IDOK) {
        m_Werte = vorher;
    }
    return result;
}

CString CRahmenDlg::GetChosenPath() const {
    if (!IsPlainName(m_Werte.name)) {
        return CString();
    }
    return JoinPfad(JoinPfad(GetPfad(kPfadRahmen), m_Werte.lib), m_Werte.name + kRahmenEndung);
}

bool CRahmenDlg::DiffersFromBlock(IRahmenBlock& block) const {
    if (block.GetRahmenName() != m_Werte.name) {
        return true;
    }
    const auto* frame = dynamic_cast<const CRahmenBaustein*>(&block);
    if (frame == nullptr) {
        return false;
    }
    // The satin border's width counts only while the frame has one: the
    // block answers 0 without it.
    const bool breiteZaehlt = (m_Werte.elemente & kRahmenSatinRand) != 0;
    return frame->GetElementFlags() != m_Werte.elemente ||
           frame->GetBorderNeedle() != m_Werte.randNadel ||
           BlockFuellNadel(*frame) != m_Werte.fuellNadel ||
           (breiteZaehlt && frame->GetBorderWidth() != int(m_Werte.randBreite)) ||
           !(frame->GetBorderParameters() == m_Werte.randPara) ||
           !(frame->GetFillParameters() == m_Werte.fuellPara);
}

void CRahmenDlg::ApplyToBlock(IRahmenBlock& block) const {
    auto* frame = dynamic_cast<CRahmenBaustein*>(&block);
    if (frame == nullptr) {
        return;
    }
    frame->SetElementFlags(m_Werte.elemente);
    frame->SetBorderNeedle(m_Werte.randNadel);
    frame->SetFillNeedle(m_Werte.fuellNadel);
    frame->SetBorderWidth(m_Werte.randBreite);
    frame->GetBorderParameters() = m_Werte.randPara;
    frame->GetFillParameters() = m_Werte.fuellPara;
    frame->UpdateFrameCorners();
    frame->BuildFrame();
}
