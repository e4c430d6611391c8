// Turning a group of text, letters and frames into plain blocks: the command
// that turns lettering into coordinates keeps the shapes and drops everything
// that would rebuild them.

#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/blocks/gruppe/Gruppe.h"
#include "model/blocks/TransformFrame.h"

namespace {

CBaustein* AlsPlainBlock(CDatenBaustein& data) {
    auto* plain = new CDatenBaustein();
    plain->CopyFrom(data);
    plain->SetConnectionsEnabled(false);
    const short typ = data.GetTyp();
    if (typ == kTypBuchstabe || typ == kTypLeerzeichen) {
        // A letter's shape is its frame, not its glyph box.
        CTransformFrame frame;
        data.GetFrame(frame, 0);
        plain->SetFrameFromCorners(frame);
    }
    return plain;
}

}  // namespace

int CGruppe::ConvertToPlainBlocks(CGruppe& source, CBausteinList& stitchOrder,
                                  CBausteinList& designBlocks) {
    const short sourceTyp = source.GetTyp();
    CBaustein::CopyFrom(source);
    m_Children.RemoveAll();
    while (!source.m_Children.IsEmpty()) {
        auto* x = static_cast<CBaustein*>(source.m_Children.RemoveHead());
        CBaustein* n = nullptr;
        CGruppe* ng = nullptr;
        if (auto* data = dynamic_cast<CDatenBaustein*>(x)) {
            if (data->GetDataList()->IsEmpty()) {
                stitchOrder.RemoveBlock(x);
                designBlocks.RemoveBlock(x);
                delete x;
                continue;
            }
            n = AlsPlainBlock(*data);
        } else if (auto* group = dynamic_cast<CGruppe*>(x)) {
            ng = new CGruppe;
            ng->ConvertToPlainBlocks(*group, stitchOrder, designBlocks);
            n = ng;
        } else {
            n = x->Clone();
        }
        m_Children.AddTail(n);
        // The new block takes the old one's place wherever it stood.
        stitchOrder.Replace(x, n);
        designBlocks.Replace(x, n);
        delete x;
        if (ng == nullptr) {
            continue;
        }
        if (sourceTyp == kTypTextAufLinie) {
            ng->ResetTransform();
        } else if (sourceTyp == kTypText) {
            for (POSITION pos = ng->m_Children.GetHeadPosition(); pos != nullptr;) {
                ng->m_Children.GetNextBaustein(pos)->ResetTransform();
            }
            ng->ResetTransform();
        }
        if (ng->GetCount() == 1) {
            // A group of one child is dissolved: the child takes its place.
            auto* only = static_cast<CBaustein*>(ng->m_Children.RemoveHead());
            designBlocks.Replace(ng, only);
            m_Children.SetAt(m_Children.GetTailPosition(), only);
            delete ng;
        }
    }
    if (sourceTyp == kTypTextAufLinie || sourceTyp == kTypText) {
        ResetTransform();
    }
    return 1;
}
