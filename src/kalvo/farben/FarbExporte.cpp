// The exported loading and saving of colour sets: each call switches to the
// library's module, works on a temporary colour set and keeps nothing.
// Nothing is shown; failures come back as results, never as exceptions.

#include "kalvo/Kalvo.h"
#include "kalvo/farben/FarbSatz.h"
#include "kalvo/frame/KalvoApp.h"

namespace {

// A set of the kind, loaded; `geladen` tells whether anything was.
CFarbSatz Geladen(int art, const char* pfad, int* geladen) {
    CFarbSatz satz;
    satz.nArt = art;
    *geladen = satz.Laden(pfad);
    return satz;
}

int LadeNurKopf(KopfFarbe* out, int art) {
    if (out == nullptr) {
        return 0;
    }
    int geladen = 0;
    const CFarbSatz satz = Geladen(art, nullptr, &geladen);
    // A set that could not be loaded gives its defaults.
    KopfFarbeEx unbenutzt{};
    satz.InKopf(out->data(), unbenutzt.data());
    return 1;
}

// A set of the kind over the caller's blocks.
CFarbSatz AusBloecken(const KopfFarbe& kopf, const KopfFarbeEx& kopfEx, int art) {
    CFarbSatz satz;
    satz.AusKopf(kopf.data(), kopfEx.data());
    satz.nArt = art;
    return satz;
}

template <class F>
int OhneAusnahme(F&& f) {
    try {
        return f();
    } catch (...) {
        return 0;
    }
}

}  // namespace

extern "C" {

KALVO_API int LoadStandardFarben(KopfFarbe* out) {
    KALVO_MODUL;
    return OhneAusnahme([&] { return LadeNurKopf(out, FARBART_DRUCKER); });
}

KALVO_API int LoadFarbDefault(KopfFarbe* out, short art) {
    KALVO_MODUL;
    return OhneAusnahme([&] { return LadeNurKopf(out, art); });
}

KALVO_API int LoadFarbDefaultEx(KopfFarbe* out, KopfFarbeEx* outEx, short art) {
    KALVO_MODUL;
    return OhneAusnahme([&] {
        if (out == nullptr || outEx == nullptr) {
            return 0;
        }
        int geladen = 0;
        const CFarbSatz satz = Geladen(art, nullptr, &geladen);
        if (geladen == 0) {
            return 0;
        }
        satz.InKopf(out->data(), outEx->data());
        return 1;
    });
}

KALVO_API int SaveFarbDefaultEx(const KopfFarbe* in, const KopfFarbeEx* inEx, short art) {
    KALVO_MODUL;
    return OhneAusnahme([&] {
        if (in == nullptr || inEx == nullptr) {
            return 0;
        }
        return AusBloecken(*in, *inEx, art).Speichern(CFarbSatz::kNadeln, nullptr);
    });
}

KALVO_API int LoadFarbenEx(KopfFarbe* io, KopfFarbeEx* ioEx, const char* pfad) {
    KALVO_MODUL;
    return OhneAusnahme([&] {
        if (io == nullptr || ioEx == nullptr) {
            return 0;
        }
        // Needles the file does not give keep the caller's colours.
        CFarbSatz satz = AusBloecken(*io, *ioEx, FARBART_NADELTABELLE);
        const int nadeln = satz.Laden(pfad);
        if (nadeln <= 0) {
            return 0;
        }
        satz.InKopf(io->data(), ioEx->data());
        return nadeln;
    });
}

KALVO_API int SaveFarbenEx(const KopfFarbe* in, const KopfFarbeEx* inEx, const char* pfad) {
    KALVO_MODUL;
    return OhneAusnahme([&] {
        if (in == nullptr || inEx == nullptr) {
            return 0;
        }
        return AusBloecken(*in, *inEx, FARBART_NADELTABELLE).Speichern(CFarbSatz::kNadeln, pfad);
    });
}

}  // extern "C"
