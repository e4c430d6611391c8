// The stand-in source manager with its one data source (see TwainStandIn.h).

#include "controls/bilder/twain/TwainStandIn.h"

#include "platform/ui/Atoms.h"
#include "platform/ui/ModuleLoader.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/clipboard/Clipboard.h"

#include <cstring>
#include <vector>

#define STANDIN_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

constexpr int kWidth = 16;
constexpr int kHeight = 12;
constexpr TW_UINT32 kSourceId = 1;

struct StandIn {
    TwainStandInSettings settings;
    std::vector<TwainStandInCall> calls;
    HWND parent = nullptr;
    bool managerOpen = false;
    bool sourceOpen = false;
    bool enabled = false;
    int pending = 0;
    int index = 0;  // the picture being transferred, counted over all enablings
    TW_UINT16 condition = TWCC_SUCCESS;
    TW_UINT16 transferCount = 0;
};

StandIn& State() {
    static StandIn state;
    return state;
}

void FillSourceIdentity(TW_IDENTITY& id) {
    std::memset(&id, 0, sizeof(id));
    id.Id = kSourceId;
    id.Version.MajorNum = 1;
    id.Version.Language = 13;
    id.Version.Country = 1;
    std::strncpy(id.Version.Info, "1.0", sizeof(id.Version.Info) - 1);
    id.ProtocolMajor = 2;
    id.SupportedGroups = DG_CONTROL | DG_IMAGE;
    std::strncpy(id.Manufacturer, "Quillet", sizeof(id.Manufacturer) - 1);
    std::strncpy(id.ProductFamily, "Testquelle", sizeof(id.ProductFamily) - 1);
    std::strncpy(id.ProductName, "Quillet Testquelle", sizeof(id.ProductName) - 1);
}

bool IsPalettePicture(int index) {
    return index % 2 == 1;
}

void FillImageInfo(TW_IMAGEINFO& info, int index) {
    std::memset(&info, 0, sizeof(info));
    const bool palette = IsPalettePicture(index);
    info.XResolution.Whole = 100;
    info.YResolution.Whole = 100;
    info.ImageWidth = kWidth;
    info.ImageLength = kHeight;
    info.SamplesPerPixel = palette ? 1 : 3;
    for (int i = 0; i < info.SamplesPerPixel; ++i) {
        info.BitsPerSample[i] = 8;
    }
    info.BitsPerPixel = palette ? 8 : 24;
    info.PixelType = palette ? 1 : 2;  // grey, RGB
}

void Put32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        p[i] = uint8_t(v >> (8 * i));
    }
}

// Picture `index` as a packed DIB in a global block: a 24-bit picture whose
// colour says its index, or an 8-bit grey ramp.
HGLOBAL MakePicture(int index) {
    const bool palette = IsPalettePicture(index);
    const int bits = palette ? 8 : 24;
    const size_t stride = size_t(((bits * kWidth + 31) / 32) * 4);
    const size_t table = palette ? 256 * 4 : 0;
    const size_t size = 40 + table + stride * kHeight;
    HGLOBAL block = ::GlobalAlloc(GHND, size);
    auto* p = static_cast<uint8_t*>(::GlobalLock(block));
    if (p == nullptr) {
        return block;
    }
    Put32(p, 40);
    Put32(p + 4, kWidth);
    // A damaged picture claims four times the rows its block holds.
    Put32(p + 8, index == State().settings.damagedPicture ? 4 * kHeight : kHeight);
    p[12] = 1;
    p[14] = uint8_t(bits);
    Put32(p + 20, uint32_t(stride * kHeight));
    Put32(p + 24, 3937);
    Put32(p + 28, 3937);
    if (palette) {
        Put32(p + 32, 256);
        for (int i = 0; i < 256; ++i) {
            p[40 + 4 * i] = p[41 + 4 * i] = p[42 + 4 * i] = uint8_t(i);
        }
    }
    uint8_t* row = p + 40 + table;
    for (int y = 0; y < kHeight; ++y, row += stride) {
        for (int x = 0; x < kWidth; ++x) {
            if (palette) {
                row[x] = uint8_t(x * 16);
            } else {
                row[3 * x] = uint8_t(200 - index * 30);
                row[3 * x + 1] = 100;
                row[3 * x + 2] = uint8_t(index * 40);
            }
        }
    }
    ::GlobalUnlock(block);
    return block;
}

void Signal(TW_UINT16 message) {
    static const UINT event = RegisterWindowMessage(kTwainStandInEventName);
    ::PostMessage(State().parent, event, WPARAM(message), 0);
}

TW_UINT16 Fail(TW_UINT16 condition) {
    State().condition = condition;
    return TWRC_FAILURE;
}

TW_UINT16 Identity(TW_UINT16 message, TW_MEMREF data) {
    StandIn& s = State();
    auto* id = static_cast<TW_IDENTITY*>(data);
    if (!s.managerOpen || id == nullptr) {
        return Fail(TWCC_SEQERROR);
    }
    switch (message) {
    case MSG_GETDEFAULT:
    case MSG_USERSELECT:
        FillSourceIdentity(*id);
        return TWRC_SUCCESS;
    case MSG_OPENDS:
        if (s.sourceOpen || id->Id != kSourceId) {
            return Fail(TWCC_SEQERROR);
        }
        s.sourceOpen = true;
        return TWRC_SUCCESS;
    case MSG_CLOSEDS:
        if (!s.sourceOpen || s.enabled) {
            return Fail(TWCC_SEQERROR);
        }
        s.sourceOpen = false;
        return TWRC_SUCCESS;
    default:
        return Fail(TWCC_BUMMER);
    }
}

TW_UINT16 Capability(TW_UINT16 message, TW_MEMREF data, TwainStandInCall& call) {
    StandIn& s = State();
    auto* cap = static_cast<TW_CAPABILITY*>(data);
    if (!s.sourceOpen || cap == nullptr || cap->Cap != CAP_XFERCOUNT) {
        return Fail(TWCC_BUMMER);
    }
    if (message == MSG_GET) {
        cap->ConType = TWON_ONEVALUE;
        cap->hContainer = ::GlobalAlloc(GHND, sizeof(TW_ONEVALUE));
        if (auto* one = static_cast<TW_ONEVALUE*>(::GlobalLock(cap->hContainer))) {
            one->ItemType = TWTY_UINT16;
            one->Item = TW_UINT32(s.settings.pictures);
            ::GlobalUnlock(cap->hContainer);
        }
        return TWRC_SUCCESS;
    }
    if (message != MSG_SET || cap->ConType != TWON_ONEVALUE || ::GlobalSize(cap->hContainer) < sizeof(TW_ONEVALUE)) {
        return Fail(TWCC_BADVALUE);
    }
    TW_ONEVALUE one{};
    std::memcpy(&one, ::GlobalLock(cap->hContainer), sizeof(one));
    ::GlobalUnlock(cap->hContainer);
    call.itemType = one.ItemType;
    call.item = one.Item;
    if (one.ItemType == TWTY_INT16 && s.settings.checkStatusOnSigned) {
        s.condition = TWCC_SUCCESS;
        return TWRC_CHECKSTATUS;
    }
    s.transferCount = TW_UINT16(one.Item);
    return TWRC_SUCCESS;
}

TW_UINT16 UserInterface(TW_UINT16 message, TW_MEMREF data) {
    StandIn& s = State();
    auto* ui = static_cast<TW_USERINTERFACE*>(data);
    if (!s.sourceOpen || ui == nullptr) {
        return Fail(TWCC_SEQERROR);
    }
    if (message == MSG_ENABLEDS) {
        if (s.enabled) {
            return Fail(TWCC_SEQERROR);
        }
        s.enabled = true;
        s.parent = static_cast<HWND>(ui->hParent);
        ui->ModalUI = 0;  // nothing to show
        if (s.settings.askClose) {
            s.settings.askClose = 0;
            Signal(MSG_CLOSEDSREQ);
        } else if (s.settings.pictures > 0) {
            s.pending = s.settings.pictures;
            Signal(MSG_XFERREADY);
        }
        return TWRC_SUCCESS;
    }
    if (message == MSG_DISABLEDS && s.enabled) {
        s.enabled = false;
        s.pending = 0;
        return TWRC_SUCCESS;
    }
    return Fail(TWCC_SEQERROR);
}

TW_UINT16 Event(TW_MEMREF data) {
    static const UINT event = RegisterWindowMessage(kTwainStandInEventName);
    auto* e = static_cast<TW_EVENT*>(data);
    if (e == nullptr) {
        return Fail(TWCC_BADVALUE);
    }
    const auto* msg = static_cast<const MSG*>(e->pEvent);
    if (msg != nullptr && msg->message == event) {
        e->TWMessage = TW_UINT16(msg->wParam);
        return TWRC_DSEVENT;
    }
    e->TWMessage = MSG_NULL;
    return TWRC_NOTDSEVENT;
}

TW_UINT16 PendingTransfers(TW_UINT16 message, TW_MEMREF data) {
    StandIn& s = State();
    auto* pending = static_cast<TW_PENDINGXFERS*>(data);
    if (!s.enabled || pending == nullptr) {
        return Fail(TWCC_SEQERROR);
    }
    if (message == MSG_ENDXFER && s.pending > 0) {
        --s.pending;
        ++s.index;
    } else if (message == MSG_RESET) {
        s.index += s.pending;
        s.pending = 0;
    } else {
        return Fail(TWCC_SEQERROR);
    }
    pending->Count = TW_UINT16(s.pending);
    return TWRC_SUCCESS;
}

TW_UINT16 Image(TW_UINT16 argument, TW_MEMREF data) {
    StandIn& s = State();
    if (!s.enabled || s.pending == 0 || data == nullptr) {
        return Fail(TWCC_SEQERROR);
    }
    if (argument == DAT_IMAGEINFO) {
        if (s.index == s.settings.failInfoPicture) {
            return Fail(TWCC_BUMMER);
        }
        FillImageInfo(*static_cast<TW_IMAGEINFO*>(data), s.index);
        return TWRC_SUCCESS;
    }
    if (argument == DAT_IMAGENATIVEXFER) {
        auto* handle = static_cast<TW_HANDLE*>(data);
        if (s.index == s.settings.cancelPicture) {
            *handle = nullptr;
            return TWRC_CANCEL;
        }
        *handle = MakePicture(s.index);
        return *handle != nullptr ? TWRC_XFERDONE : Fail(TWCC_BUMMER);
    }
    return Fail(TWCC_BUMMER);
}

TW_UINT16 Control(TW_UINT16 argument, TW_UINT16 message, TW_MEMREF data, TwainStandInCall& call) {
    StandIn& s = State();
    switch (argument) {
    case DAT_PARENT:
        if (message == MSG_OPENDSM && !s.managerOpen) {
            s.managerOpen = true;
            return TWRC_SUCCESS;
        }
        if (message == MSG_CLOSEDSM && s.managerOpen && !s.sourceOpen) {
            s.managerOpen = false;
            return TWRC_SUCCESS;
        }
        return Fail(TWCC_SEQERROR);
    case DAT_IDENTITY:
        return Identity(message, data);
    case DAT_CAPABILITY:
        return Capability(message, data, call);
    case DAT_USERINTERFACE:
        return UserInterface(message, data);
    case DAT_EVENT:
        return message == MSG_PROCESSEVENT ? Event(data) : Fail(TWCC_BUMMER);
    case DAT_PENDINGXFERS:
        return PendingTransfers(message, data);
    default:
        return Fail(TWCC_BUMMER);
    }
}

}  // namespace

STANDIN_EXPORT TW_UINT16 DSM_Entry(TW_IDENTITY* pOrigin, TW_IDENTITY*, TW_UINT32 group, TW_UINT16 argument, TW_UINT16 message,
                                   TW_MEMREF pData) {
    StandIn& s = State();
    if (group == DG_CONTROL && argument == DAT_STATUS && message == MSG_GET) {
        // The status of the last call; asking does not count as a call.
        if (auto* status = static_cast<TW_STATUS*>(pData)) {
            status->ConditionCode = s.condition;
            status->Reserved = 0;
        }
        s.condition = TWCC_SUCCESS;
        return TWRC_SUCCESS;
    }
    TwainStandInCall call{group, argument, message, 0, 0};
    TW_UINT16 rc = TWRC_FAILURE;
    if (pOrigin == nullptr) {
        rc = Fail(TWCC_BADVALUE);
    } else if (group == DG_CONTROL) {
        rc = Control(argument, message, pData, call);
    } else if (group == DG_IMAGE) {
        rc = Image(argument, pData);
    } else {
        rc = Fail(TWCC_BUMMER);
    }
    // Events arrive with every window message; only the source's are logged.
    if (!(argument == DAT_EVENT && rc == TWRC_NOTDSEVENT)) {
        s.calls.push_back(call);
    }
    return rc;
}

STANDIN_EXPORT void TwainStandInConfigure(const TwainStandInSettings* settings) {
    StandIn& s = State();
    s = StandIn{};
    if (settings != nullptr) {
        s.settings = *settings;
    }
}

STANDIN_EXPORT int TwainStandInCalls(TwainStandInCall* calls, int capacity) {
    const StandIn& s = State();
    const int count = int(s.calls.size());
    for (int i = 0; calls != nullptr && i < count && i < capacity; ++i) {
        calls[i] = s.calls[size_t(i)];
    }
    return count;
}

STANDIN_EXPORT const ModuleOrdinalExport QuilletOrdinalExports[] = {{1, "DSM_Entry"}, {0, nullptr}};
