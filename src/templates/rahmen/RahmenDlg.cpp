#include "templates/rahmen/RahmenDlg.h"

#include <cmath>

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

constexpr double kEinheitenJeMm = 10.0;
// The scale of the unscaled block, percent.
constexpr double kVoll = 100.0;
// Half the last digit the size fields show, mm.
constexpr float kGroesseToleranzMm = 0.05f;

// The frame rectangle's size under the block's scale, mm.
CFloatVect SkalierteGroesseMm(const CRahmenBaustein& block) {
    double scaleX, scaleY, angle, slant;
    block.GetTransformValues(scaleX, scaleY, angle, slant);
    const CFloatVect rahmen = block.GetSize();
    return CFloatVect(float(rahmen.x * scaleX / kVoll / kEinheitenJeMm),
                      float(rahmen.y * scaleY / kVoll / kEinheitenJeMm));
}

// The scale that makes a side of `rahmen` 0.1 mm `mm` millimetres long;
// `bisher` when either is no length.
double SkalaFuer(float mm, float rahmen, double bisher) {
    if (!(mm > 0.0f) || !(rahmen > 0.0f)) {
        return bisher;
    }
    return kVoll * double(mm) * kEinheitenJeMm / double(rahmen);
}

// Whether the dialog's side differs from the block's; a side of 0 keeps
// the block's.
bool Abweichend(float block, float dialog) {
    return dialog > 0.0f && std::fabs(block - dialog) > kGroesseToleranzMm;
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
    m_Werte.groesse = SkalierteGroesseMm(block);
    m_Werte.ecke0 = block.GetFirstCorner();
    m_Werte.ecke1 = block.GetSecondCorner();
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
    const CFloatVect groesse = SkalierteGroesseMm(*frame);
    return frame->GetRahmenLibName() != m_Werte.lib ||
           Abweichend(groesse.x, m_Werte.groesse.x) || Abweichend(groesse.y, m_Werte.groesse.y) ||
           frame->GetFirstCorner() != m_Werte.ecke0 || frame->GetSecondCorner() != m_Werte.ecke1 ||
           frame->GetElementFlags() != m_Werte.elemente ||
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
    // The size goes in through the block's transform, relative to the
    // frame rectangle the library gave it.
    double scaleX, scaleY, angle, slant;
    frame->GetTransformValues(scaleX, scaleY, angle, slant);
    const CFloatVect rahmen = frame->GetSize();
    const double neuX = SkalaFuer(m_Werte.groesse.x, rahmen.x, scaleX);
    const double neuY = SkalaFuer(m_Werte.groesse.y, rahmen.y, scaleY);
    if (neuX != scaleX || neuY != scaleY) {
        static_cast<CBaustein&>(*frame).SetTransform(neuX, neuY, angle, slant);
        frame->UpdateFrameCorners();
    }
    frame->BuildFrame();
}
