/*
 * Runs a scan through the TWAIN source manager, which is loaded at run time as a library with one
 * entry function that CallManager wraps. The session is a ladder: library loaded, manager open,
 * source chosen and open, source enabled. The calls climb it in that order and Unload goes down
 * the other way. Once the source is enabled, the window's messages have to go through
 * FilterMessage, which recognises the source's own and starts RunTransfers when a picture is
 * ready. m_rc holds the result of the last call, and several methods decide by it.
 */
#include "controls/bilder/twain/TwainLink.h"

#include "platform/ui/ModuleLoader.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/clipboard/Clipboard.h"

#include <cstring>

namespace {

// Copies at most 33 characters, so a zero from memset ends even a text that is too long; strncpy
// alone would write none for a text that fills the field.
void CopyText(char (&field)[34], const char* text) {
    std::memset(field, 0, sizeof(field));
    std::strncpy(field, text, sizeof(field) - 1);
}

}  // namespace

CTwainLink::CTwainLink(HWND hWnd) {
    if (hWnd != nullptr) {
        LoadSourceManager(hWnd);
    }
}

CTwainLink::~CTwainLink() {
    Unload();
}

void CTwainLink::FillAppIdentity(TW_IDENTITY& identity) {
    identity.Id = 0;
    identity.Version.MajorNum = 3;
    identity.Version.MinorNum = 5;
    identity.Version.Language = 13;
    identity.Version.Country = 1;
    CopyText(identity.Version.Info, "Quillet 3.5");
    identity.ProtocolMajor = 2;
    identity.ProtocolMinor = 0;
    identity.SupportedGroups = kTwainSupportedGroups;
    CopyText(identity.Manufacturer, "Quillet");
    CopyText(identity.ProductFamily, "Stickerei");
    CopyText(identity.ProductName, "Quillet Punchprogramm");
}

// TRUE says that the library and its entry are there, not that the manager opened; m_bManagerOpen
// tells that, and OpenDataSource checks it. A second call returns before m_app is cleared, so a
// running session keeps its identity.
BOOL CTwainLink::LoadSourceManager(HWND hWnd) {
    if (m_hModule != nullptr) {
        return TRUE;
    }
    std::memset(&m_app, 0, sizeof(m_app));
    if (!::IsWindow(hWnd)) {
        return FALSE;
    }
    m_hParent = hWnd;
    m_hModule = ::LoadLibrary(kManagerLibrary);
    if (m_hModule != nullptr) {
        m_pEntry = reinterpret_cast<DSMENTRYPROC>(::GetProcAddress(m_hModule, MAKEINTRESOURCE(kEntryOrdinal)));
        // A library without the entry is dropped at once, so a set m_hModule means that m_pEntry
        // can be called.
        if (m_pEntry == nullptr) {
            ::FreeLibrary(m_hModule);
            m_hModule = nullptr;
        }
    }
    if (m_hModule == nullptr) {
        return FALSE;
    }
    FillAppIdentity(m_app);
    // The manager wants the address of the window handle, not the handle itself.
    m_bManagerOpen = CallManager(nullptr, DG_CONTROL, DAT_PARENT, MSG_OPENDSM, &m_hParent);
    return TRUE;
}

BOOL CTwainLink::CallManager(TW_IDENTITY* destination, TW_UINT32 group, TW_UINT16 argument, TW_UINT16 message,
                             TW_MEMREF data) {
    if (m_pEntry == nullptr) {
        m_rc = TWRC_FAILURE;
        return FALSE;
    }
    m_rc = m_pEntry(&m_app, destination, group, argument, message, data);
    if (m_rc != TWRC_SUCCESS) {
        // Calls the entry directly: through CallManager this query would overwrite m_rc, which
        // callers still read.
        m_pEntry(&m_app, destination, DG_CONTROL, DAT_STATUS, MSG_GET, &m_status);
    }
    // Codes such as TWRC_XFERDONE also give FALSE here although they are no failure, so callers
    // that expect them look at m_rc.
    return m_rc == TWRC_SUCCESS;
}

BOOL CTwainLink::ChooseSource() {
    std::memset(&m_source, 0, sizeof(m_source));
    if (!m_bSourceSelected) {
        m_bSourceSelected = CallManager(nullptr, DG_CONTROL, DAT_IDENTITY, MSG_GETDEFAULT, &m_source);
    }
    if (CallManager(nullptr, DG_CONTROL, DAT_IDENTITY, MSG_USERSELECT, &m_source)) {
        m_bSourceSelected = 1;
    }
    return m_bSourceSelected;
}

BOOL CTwainLink::OpenDataSource(const TW_IDENTITY* identity) {
    if (identity != nullptr) {
        m_source = *identity;
    }
    if (m_bManagerOpen) {
        if (!m_bSourceSelected) {
            m_bSourceSelected = CallManager(nullptr, DG_CONTROL, DAT_IDENTITY, MSG_GETDEFAULT, &m_source);
        }
        m_bSourceOpen = CallManager(nullptr, DG_CONTROL, DAT_IDENTITY, MSG_OPENDS, &m_source);
    }
    return m_bSourceOpen;
}

// The order matters: a source takes capability settings while it is open but not yet enabled, so
// the count comes before the enabling. The chain stops at the first step that fails.
BOOL CTwainLink::StartAcquire(int count) {
    return (m_bSourceOpen || OpenDataSource(nullptr)) && SetTransferCount(count) && EnableDataSource(TRUE);
}

// A source that wants no signed count (TWRC_CHECKSTATUS) gets its own
// current value back as an unsigned one.
BOOL CTwainLink::SetTransferCount(int count) {
    if (SetOneValue(CAP_XFERCOUNT, count, TRUE)) {
        m_nTransferCount = count;
        return TRUE;
    }
    if (m_rc != TWRC_CHECKSTATUS) {
        return FALSE;
    }
    TW_UINT32 current = 0;
    if (!QueryOneValue(CAP_XFERCOUNT, current) || !SetOneValue(CAP_XFERCOUNT, int(current), FALSE)) {
        return FALSE;
    }
    // Just the low 16 bits count, read as unsigned: 0xFFFF is kept as 65535, not as -1.
    m_nTransferCount = int(TW_UINT16(current));
    return TRUE;
}

BOOL CTwainLink::EnableDataSource(BOOL showUserInterface) {
    if (!m_bSourceOpen || m_bSourceEnabled) {
        return m_bSourceEnabled;
    }
    TW_USERINTERFACE ui{TW_BOOL(showUserInterface ? 1 : 0), TW_BOOL(m_nModalUI), m_hParent};
    if (CallManager(&m_source, DG_CONTROL, DAT_USERINTERFACE, MSG_ENABLEDS, &ui)) {
        m_bSourceEnabled = 1;
        m_nModalUI = ui.ModalUI;
    } else {
        m_bSourceEnabled = 0;
        m_nModalUI = 1;
    }
    return m_bSourceEnabled;
}

BOOL CTwainLink::DisableDataSource() {
    if (m_bSourceEnabled) {
        TW_USERINTERFACE ui{0, TW_BOOL(m_nModalUI), m_hParent};
        if (CallManager(&m_source, DG_CONTROL, DAT_USERINTERFACE, MSG_DISABLEDS, &ui)) {
            m_bSourceEnabled = 0;
        }
    }
    return !m_bSourceEnabled;
}

void CTwainLink::CloseDataSource() {
    if (!m_bSourceOpen) {
        return;
    }
    // An enabled source has to be disabled before it may be closed, just as CloseSourceManager
    // closes the source before the manager.
    DisableDataSource();
    CallManager(nullptr, DG_CONTROL, DAT_IDENTITY, MSG_CLOSEDS, &m_source);
    m_bSourceOpen = 0;
}

void CTwainLink::CloseSourceManager() {
    if (!m_bManagerOpen) {
        return;
    }
    CloseDataSource();
    CallManager(nullptr, DG_CONTROL, DAT_PARENT, MSG_CLOSEDSM, &m_hParent);
    m_bManagerOpen = 0;
}

void CTwainLink::Unload() {
    if (m_hModule == nullptr) {
        return;
    }
    // The library must not be unloaded while the manager is still open, and CallManager needs
    // m_pEntry until then.
    CloseSourceManager();
    ::FreeLibrary(m_hModule);
    m_hModule = nullptr;
    m_pEntry = nullptr;
}

// TRUE means that the message was the source's and the message loop must not dispatch it. The
// answer is read from m_rc, since MSG_PROCESSEVENT reports TWRC_DSEVENT or TWRC_NOTDSEVENT rather
// than plain success.
BOOL CTwainLink::FilterMessage(MSG* pMsg) {
    if (!m_bSourceEnabled || pMsg == nullptr) {
        return FALSE;
    }
    TW_EVENT event{pMsg, MSG_NULL};
    CallManager(&m_source, DG_CONTROL, DAT_EVENT, MSG_PROCESSEVENT, &event);
    if (m_rc == TWRC_NOTDSEVENT) {
        return FALSE;
    }
    HandleSourceMessage(event.TWMessage);
    return TRUE;
}

// The source allocates the container and the caller has to free it, as QueryOneValue does.
BOOL CTwainLink::QueryCapability(TW_CAPABILITY& capability, TW_UINT16 cap, TW_UINT16 containerType) {
    if (!m_bSourceOpen) {
        return FALSE;
    }
    capability = TW_CAPABILITY{cap, containerType, nullptr};
    return CallManager(&m_source, DG_CONTROL, DAT_CAPABILITY, MSG_GET, &capability);
}

// The container comes from the source: it is read only as far as it holds
// a one-value record.
BOOL CTwainLink::QueryOneValue(TW_UINT16 cap, TW_UINT32& value) {
    TW_CAPABILITY capability{};
    if (!QueryCapability(capability, cap, TWON_DONTCARE16) || capability.hContainer == nullptr) {
        return FALSE;
    }
    BOOL read = FALSE;
    const void* block = ::GlobalLock(capability.hContainer);
    if (block != nullptr && ::GlobalSize(capability.hContainer) >= sizeof(TW_ONEVALUE)) {
        TW_ONEVALUE one{};
        std::memcpy(&one, block, sizeof(one));
        value = one.Item;
        read = TRUE;
    }
    ::GlobalUnlock(capability.hContainer);
    ::GlobalFree(capability.hContainer);
    return read;
}

BOOL CTwainLink::SetOneValue(TW_UINT16 cap, int value, BOOL isSigned) {
    HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(TW_ONEVALUE));
    if (block == nullptr) {
        // Set by hand because no call was made: SetTransferCount reads m_rc next and would see the
        // code of an earlier call.
        m_rc = TWRC_FAILURE;
        return FALSE;
    }
    if (auto* one = static_cast<TW_ONEVALUE*>(::GlobalLock(block))) {
        one->ItemType = isSigned ? TWTY_INT16 : TWTY_UINT16;
        // Cut to 16 bits first, so -1 becomes 0x0000FFFF and the upper half stays 0; ItemType
        // tells the source how to read it.
        one->Item = TW_UINT32(TW_UINT16(value));
        ::GlobalUnlock(block);
    }
    TW_CAPABILITY capability{cap, TWON_ONEVALUE, block};
    const BOOL done = CallManager(&m_source, DG_CONTROL, DAT_CAPABILITY, MSG_SET, &capability);
    ::GlobalFree(block);
    return done;
}

BOOL CTwainLink::QueryImageInfo(TW_IMAGEINFO& info) {
    if (!m_bSourceEnabled) {
        return FALSE;
    }
    return CallManager(&m_source, DG_IMAGE, DAT_IMAGEINFO, MSG_GET, &info);
}

int CTwainLink::AcceptImage(const TW_IMAGEINFO&) {
    return kTransfer;
}

BOOL CTwainLink::MayCloseSource() {
    return TRUE;
}

void CTwainLink::HandleSourceMessage(TW_UINT16 message) {
    if (message == MSG_XFERREADY) {
        RunTransfers();
    } else if (message == MSG_CLOSEDSREQ && MayCloseSource()) {
        CloseDataSource();
    }
}

// Picture after picture while the source has more. A picture whose
// description cannot be had cannot be taken either: the pending ones are
// dropped and the loop ends, so that it can never run on without end.
void CTwainLink::RunTransfers() {
    bool more = true;
    while (more) {
        TW_IMAGEINFO info{};
        if (!QueryImageInfo(info)) {
            ResetTransfers();
            return;
        }
        switch (AcceptImage(info)) {
        case kTransfer:
            more = TransferNative(info);
            break;
        case kSkip:
            more = EndTransfer();
            break;
        default:
            ResetTransfers();
            more = false;
            break;
        }
    }
}

bool CTwainLink::TransferNative(const TW_IMAGEINFO& info) {
    TW_HANDLE picture = nullptr;
    CallManager(&m_source, DG_IMAGE, DAT_IMAGENATIVEXFER, MSG_GET, &picture);
    if (m_rc == TWRC_FAILURE) {
        ResetTransfers();
        return false;
    }
    // A cancelled picture is not handed on, yet it still needs the EndTransfer below, or the
    // source would keep the transfer open.
    if (m_rc == TWRC_XFERDONE) {
        ReceiveImage(picture, info);
    }
    if (picture != nullptr) {
        ::GlobalFree(picture);
    }
    return EndTransfer();
}

bool CTwainLink::EndTransfer() {
    TW_PENDINGXFERS pending{};
    // Count is what the source still has; 0xFFFF stands for an unknown number of further pictures
    // and also keeps RunTransfers going. A failed call ends the loop.
    return CallManager(&m_source, DG_CONTROL, DAT_PENDINGXFERS, MSG_ENDXFER, &pending) && pending.Count != 0;
}

void CTwainLink::ResetTransfers() {
    TW_PENDINGXFERS pending{};
    CallManager(&m_source, DG_CONTROL, DAT_PENDINGXFERS, MSG_RESET, &pending);
}
