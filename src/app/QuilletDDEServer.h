#pragma once
// The design-computation service: another program of the same user names
// a template, a needle and a text line on the topic "Berechnen"; a poke of
// the text runs the job, which builds a new template design from the
// template parameter file, sets the text, exports the design as a PNG
// picture (or stores it in the ring buffer) and closes it again. The
// result is the item "MusterFertig": "1" or an error text.

#include "platform/ui/dde/DDEServer.h"

class CQuilletDDEServer;
class CVuqView;

// The topic "Berechnen" takes every execute command (its text is ignored).
class CQuilletDDETopic : public CDDETopic {
    DECLARE_DYNCREATE(CQuilletDDETopic)

public:
    BOOL Execute(const uint8_t*, size_t) override { return TRUE; }
};

// An item whose poke calls back into the server.
class CQuilletDDEPokeItem : public CDDEStringItem {
    DECLARE_DYNCREATE(CQuilletDDEPokeItem)

public:
    using Handler = void (CQuilletDDEServer::*)();
    void SetHandler(CQuilletDDEServer* server, Handler handler) {
        m_pServer = server;
        m_handler = handler;
    }
    void OnPokeString() override;

private:
    CQuilletDDEServer* m_pServer = nullptr;
    Handler m_handler = nullptr;
};

class CQuilletDDEServer : public CDDEServer {
    DECLARE_DYNCREATE(CQuilletDDEServer)

public:
    CQuilletDDEServer() = default;

    BOOL CreateTopics() override;
    void ShutdownServer() { Shutdown(); }

    // The job: runs when "Monogramm" was poked.
    void OnPokeMonogramm();
    // A poke of "EXIT" (any case) closes the main window.
    void OnPokeExit();

    CDDEStringItem& SchablonenPfad() { return m_SchablonenPfad; }
    CDDEStringItem& Schablone() { return m_Schablone; }
    CDDEStringItem& Nadel() { return m_Nadel; }
    CDDEStringItem& Monogramm() { return m_Monogramm; }
    CDDEStringItem& Exit() { return m_Exit; }
    CDDEStringItem& MusterFertig() { return m_MusterFertig; }

    // The picture export of a design view: 0, or a system error code. The
    // program installs the design view's export; without one the job
    // reports that exporting is not supported.
    using BildExport = int (*)(CVuqView& view, const char* path, int dpi, BOOL wholeField);
    static void SetBildExport(BildExport exporter);
    static BildExport GetBildExport();

private:
    // The error text of the job, or "1".
    CString RunMonogrammJob();

    CQuilletDDETopic m_Topic;
    CDDEStringItem m_SchablonenPfad;
    CDDEStringItem m_Schablone;
    CDDEStringItem m_Nadel;
    CQuilletDDEPokeItem m_Monogramm;
    CQuilletDDEPokeItem m_Exit;
    CDDEStringItem m_MusterFertig;
    ULONGLONG m_qwStart = 0;
    void TraceZeit(const char* label);
};

// Microseconds of the monotonic clock.
ULONGLONG GetMicroseconds();
