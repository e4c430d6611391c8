// The fill's macro and template shapes, loaded just before a calculation.
#include "model/flaechen/FlaechenLaden.h"

#include "common/ProgramFolders.h"
#include "model/DesignBereich.h"
#include "model/MakroDatei.h"
#include "model/flaechen/FlaechenObject.h"
#include "platform/core/Archive.h"
#include "platform/core/Exceptions.h"
#include "platform/core/File.h"
#include "platform/core/FileAttributes.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalHook.h"

namespace {

MakroDateiLader s_MakroLader = nullptr;
SchablonenAuswahl s_SchablonenAuswahl = nullptr;

constexpr double kProzent = 0.01;
// The row value counts the macro's height twice, in percent.
constexpr double kReihenFaktor = 0.02;

double LeseMakroDatei(const CString& name, CSFloatVectArray& shape, CFloatVect& min,
                      CFloatVect& max) {
    return LoadMakroDatei(name, &shape, &min, &max);
}

bool FrageSchablone(SchablonenWahl&) {
    ui::ModalRequest request;
    request.kind = ui::ModalKind::Dialog;
    request.id = kSchablonenAuswahlDialog;
    request.cancelAnswer = IDCANCEL;
    // Without the stencil library's dialog nothing can be chosen.
    ui::AskUser(request, [] { return INT_PTR(IDCANCEL); });
    return false;
}

struct SchablonenDatei {
    CSFloatVectArray form;
    CIntVect p1;
    CIntVect p2;
};

// A shape outside the design's range is damage, as in a design; a pipe or
// device of the name would block the opening.
bool LeseSchablone(const CString& pfad, SchablonenDatei& datei) {
    if (!IsRegularFile(pfad)) {
        return false;
    }
    try {
        CFile file;
        if (!file.Open(pfad, CFile::modeRead | CFile::typeBinary)) {
            return false;
        }
        CArchive ar(&file, CArchive::load);
        int16_t unbenutzt = 0;
        for (int i = 0; i < 4; ++i) {
            ar >> unbenutzt;
        }
        ar >> datei.p1.x >> datei.p1.y >> datei.p2.x >> datei.p2.y;
        datei.form.Serialize(ar);
        ar.Close();
    } catch (const CException&) {
        return false;
    }
    return IsDesignLinie(datei.form);
}

bool DateiDa(const CString& pfad) {
    return !pfad.IsEmpty() && IsRegularFile(pfad);
}

}  // namespace

MakroDateiLader SetMakroDateiLader(MakroDateiLader lader) {
    const MakroDateiLader vorher = s_MakroLader;
    s_MakroLader = lader;
    return vorher;
}

bool LeseSchablonenForm(const CString& pfad, CSFloatVectArray& form) {
    SchablonenDatei datei;
    if (pfad.IsEmpty() || !LeseSchablone(pfad, datei)) {
        form.RemoveAll();
        return false;
    }
    form.Copy(datei.form);
    return true;
}

SchablonenAuswahl SetSchablonenAuswahl(SchablonenAuswahl auswahl) {
    const SchablonenAuswahl vorher = s_SchablonenAuswahl;
    s_SchablonenAuswahl = auswahl;
    return vorher;
}

BOOL CFlaechenObject::LoadMakro() {
    MakroForm.RemoveAll();
    if (MakroName.IsEmpty() || (MakroFlags & kFlagAbgeschaltet) != 0) {
        return FALSE;
    }
    CFloatVect min;
    CFloatVect max;
    const MakroDateiLader lader = s_MakroLader != nullptr ? s_MakroLader : &LeseMakroDatei;
    const double s = lader(MakroName, MakroForm, min, max);
    if (s == 0.0) {
        MakroName.Empty();
        MakroForm.RemoveAll();
        return FALSE;
    }
    MakroMin = min;
    MakroMax = max;
    if (MakroAbstandBreite != 100 && MakroForm.GetSize() > 0) {
        const CSFloatVect letzter = MakroForm.GetAt(MakroForm.GetSize() - 1);
        MakroForm.Add(CSFloatVect(CFloatVect(letzter) * (MakroAbstandBreite * kProzent), 0));
    }
    MakroBreiteWert = float(MakroBreite * s * kProzent);
    MakroHoeheWert = float(MakroHoehe * s * kProzent);
    MakroAbstandWert = float(MakroAbstand * double(MakroBreiteWert) * kProzent);
    MakroVerschubWert = MakroVerschub;
    SetMakroReihenWert((double(MakroMax.y) - MakroMin.y) * MakroAbstandBreite * MakroHoehe * s *
                       kReihenFaktor);
    return TRUE;
}

BOOL CFlaechenObject::LoadSchablone(CSFloatVectArray& shape, CFloatVect& origin,
                                    CFloatVect& size) {
    shape.RemoveAll();
    if (SchabloneName.IsEmpty() || (SchabloneFlags & kFlagAbgeschaltet) != 0) {
        return FALSE;
    }
    const CString ordner = GetPfad(kPfadSchablonen);
    if (ordner.IsEmpty()) {
        return FALSE;
    }
    // A name that is not plain gives no path and counts as a missing file.
    CString pfad = JoinPfad(ordner, SchabloneName);
    if (!DateiDa(pfad)) {
        SchablonenWahl wahl;
        wahl.breite = SchabloneBreite;
        wahl.verschub = SchabloneVerschub;
        wahl.flags = SchabloneFlags;
        const SchablonenAuswahl auswahl =
            s_SchablonenAuswahl != nullptr ? s_SchablonenAuswahl : &FrageSchablone;
        if (!auswahl(wahl)) {
            SchabloneName.Empty();
            return FALSE;
        }
        SchabloneName = wahl.name;
        if (SchabloneName.IsEmpty()) {
            return FALSE;
        }
        SchabloneBreite = wahl.breite;
        SchabloneVerschub = wahl.verschub;
        SchabloneFlags = wahl.flags;
        pfad = JoinPfad(ordner, SchabloneName);
    }
    SchablonenDatei datei;
    if (pfad.IsEmpty() || !LeseSchablone(pfad, datei)) {
        SchabloneName.Empty();
        return FALSE;
    }
    const double x1 = datei.p1.x;
    const double y1 = datei.p1.y;
    const double x2 = datei.p2.x;
    const double y2 = datei.p2.y;
    for (int i = 0; i < datei.form.GetSize(); ++i) {
        const CSFloatVect p = datei.form.GetAt(i);
        shape.Add(CSFloatVect(y2 - p.y, p.x - x1, p.kind));
    }
    size = CFloatVect(y2 - y1, x2 - x1);
    origin = CFloatVect();
    return TRUE;
}
