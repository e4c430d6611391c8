#pragma once
// Frame libraries: folders of ".Rahmen" files under the frame data folder,
// each file a monogram frame's outline with the rectangle it was drawn in.
// An object holds the name of the current library from construction (read
// from the program profile) to destruction (written back), so the last
// library used stays current for the next command and the next start.
//
// Library and frame names come from the profile, from designs and from the
// user; only plain names are joined to the frame data folder, so no
// operation reaches outside it.

#include <cstdint>
#include <utility>

#include "geometry/SFloatVectArray.h"
#include "platform/core/Rect.h"
#include "platform/core/String.h"
#include "platform/core/StringList.h"

// What the frame library reads and writes of a frame block.
class IRahmenBlock {
public:
    virtual ~IRahmenBlock() = default;
    virtual CSFloatVectArray& GetRahmenKontur() = 0;
    virtual CString GetRahmenLibName() const = 0;
    virtual void SetRahmenLibName(const CString& name) = 0;
    virtual CString GetRahmenName() const = 0;
    virtual void SetRahmenName(const CString& name) = 0;
    // The frame rectangle in design units.
    virtual void SetRahmenRect(int16_t left, int16_t top, int16_t right, int16_t bottom) = 0;
    // Recomputes the block's outline box from its frame rectangle.
    virtual void UpdateFrameBox() = 0;
};

// The frame settings of the frame dialog that a block is brought up to.
class IRahmenParameter {
public:
    virtual ~IRahmenParameter() = default;
    virtual CString GetRahmenName() const = 0;
    virtual void SetRahmenName(const CString& name) = 0;
    // True when any setting differs from the block's.
    virtual bool DiffersFromBlock(IRahmenBlock& block) const = 0;
    // Writes the settings into the block and scales it to their size.
    virtual void ApplyToBlock(IRahmenBlock& block) const = 0;
};

class CRahmenLib {
public:
    // The states of GetRahmenStatus.
    enum RahmenStatus : int {
        kKeineDatei = 0,
        kDateiVorhanden = 1,
        kKeineBibliothek = 2,
        kIstOrdner = 3,
        kKeinName = 4,
    };

    CRahmenLib();
    ~CRahmenLib();
    CRahmenLib(const CRahmenLib&) = delete;
    CRahmenLib& operator=(const CRahmenLib&) = delete;

    const CString& GetLibName() const { return m_strLibName; }

    // The sub-folders of the frame data folder in name order; false when the
    // folder is not set.
    bool GetLibraries(CStringList& libraries) const;
    // True only when the folder was created.
    bool CreateLibrary(const CString& name) const;
    // Makes a library current: the one named, else the one holding the frame
    // (library name empty), else the first; false without any library.
    bool SetRahmenLib(const CString& library, const CString& frame);
    // Refused when the names differ only in letter case.
    bool RenameLibrary(const CString& newName);
    // The frame names (file titles) of the current library in name order.
    bool GetRahmenList(CStringList& frames) const;
    int GetRahmenStatus(const CString& frame) const;
    // The first library (in name order) holding the frame; empty if none.
    CString FindLibrary(const CString& frame) const;
    // False, with nothing changed, when the file cannot be read or holds
    // values that do not make a frame.
    bool LoadRahmen(const CString& frame, CSFloatVectArray& points, CRect& rect) const;
    // False when the file cannot be written.
    bool SaveRahmen(const CString& frame, const CSFloatVectArray& points, const CRect& rect) const;
    bool DeleteRahmen(const CString& frame) const;
    bool RenameRahmen(const CString& oldName, const CString& newName) const;
    // Width and height of the stored rectangle; (0, 0) when it cannot be read.
    std::pair<float, float> GetRahmenSize(const CString& frame) const;
    // Brings the block up to date with the frame settings; false when
    // nothing was applied.
    bool ApplyToBlock(IRahmenBlock& block, IRahmenParameter& parameters) const;

private:
    // The folder of the current library and the path of one of its frames;
    // empty when a name is not plain or no folder is set.
    CString LibOrdner() const;
    CString RahmenPfad(const CString& frame) const;

    CString m_strLibName;
};
