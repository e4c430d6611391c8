/*
 * Carries DDE conversations over sockets, with a server and a client side in one place. The server
 * listens at a path derived from its service name. OnAccept answers the first frame and turns a
 * granted connect into a conversation, and OnConvReadable takes each later frame. Both go through
 * DdeServerCallback, which picks the topic, and the topic picks the item by name without regard to
 * case. Changes run the other way, from item to topic to server, and out to the conversations that
 * asked for advise on that item. A client drives a CDDEConv through ConnectTo and then blocking
 * transactions; a server answers only between Create and Shutdown.
 */
#include "platform/ui/dde/DDEServer.h"

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdarg>
#include <cstring>

#include <QSocketNotifier>

#include "platform/ui/clipboard/Clipboard.h"

IMPLEMENT_DYNCREATE(CDDECountedObject, CObject)
IMPLEMENT_DYNCREATE(CDDEItem, CObject)
IMPLEMENT_DYNCREATE(CDDEStringItem, CDDEItem)
IMPLEMENT_DYNCREATE(CDDETopic, CObject)
IMPLEMENT_DYNCREATE(CDDEServerSystemTopic, CDDETopic)
IMPLEMENT_DYNCREATE(CDDESystemItem, CDDEItem)
IMPLEMENT_DYNCREATE(CDDESystemItem_TopicList, CDDESystemItem)
IMPLEMENT_DYNCREATE(CDDESystemItem_ItemList, CDDESystemItem)
IMPLEMENT_DYNCREATE(CDDESystemItem_FormatList, CDDESystemItem)
IMPLEMENT_DYNCREATE(CDDEConv, CDDECountedObject)
IMPLEMENT_DYNCREATE(CDDEServer, CObject)

namespace {

// Format lists end with a 0 entry, which the loops over GetFormats rely on to stop.
constexpr WORD kDDEServerTextFormats[] = {WORD(CF_TEXT), 0};
constexpr WORD kDDEServerNoFormats[] = {0};
// A server holds at most this many conversations; more are refused.
constexpr INT_PTR kDDEServerMaxConvs = 32;
// At most this many distinct formats are listed for a topic.
constexpr int kDDEServerMaxFormats = 100;

// Each server object is listed from constructor to destructor, created or not, so FindServer has
// to test m_bCreated as well. The function-local static exists from the first call on, even if a
// server is constructed during static initialization.
std::vector<CDDEServer*>& DDEServerList() {
    static std::vector<CDDEServer*> servers;
    return servers;
}

// Instance numbers start at 1 and rise with each successful Create; 0 means that none has
// succeeded yet.
DWORD s_ddeServerLastInstance = 0;
DWORD s_ddeServerNextInstance = 1;

// The terminating zero is part of the data: "abc" gives 4 bytes and an empty text gives 1, so a
// successful text answer has at least one byte.
std::vector<uint8_t> DDEServerTextData(const CString& text) {
    const char* p = text;
    return std::vector<uint8_t>(p, p + text.GetLength() + 1);
}

}  // namespace

// The object deletes itself when the count reaches 0, so a caller must not touch it after a
// Release that may have been the last. The count is copied to a local first because the member is
// gone after the delete.
int CDDECountedObject::Release() {
    const int left = --m_iRefCount;
    if (left <= 0) {
        delete this;
    }
    return left;
}

// A null text is kept as an empty one.
void CHSZ::Create(DWORD instance, const char* text) {
    m_idInst = instance;
    m_str = text != nullptr ? text : "";
}

// ---- items ------------------------------------------------------------------

BOOL CDDEItem::GetItemData(UINT, std::vector<uint8_t>&) {
    // A plain item has nothing to give, so a request for it fails until a derived class supplies
    // data.
    return FALSE;
}

// Refusing here makes the server hand the poke on to OtherTransaction.
BOOL CDDEItem::SetItemData(UINT, const uint8_t*, size_t) {
    return FALSE;
}

// Walks the list up to its 0 entry; a null list counts as empty. Format 0 is never supported,
// since it is the end mark itself.
BOOL CDDEItem::SupportsFormat(UINT format) {
    for (const WORD* f = GetFormats(); f != nullptr && *f != 0; ++f) {
        if (*f == format) {
            return TRUE;
        }
    }
    return FALSE;
}

const WORD* CDDEItem::GetFormats() {
    return kDDEServerNoFormats;
}

// Advise is granted for just those formats the item lists, so an item with the empty default list
// refuses every advise start.
BOOL CDDEItem::CanAdvise(UINT format) {
    return SupportsFormat(format);
}

// Standard clipboard formats count from 1, the table from 0: format 1 gives names[0], "TEXT", and
// 12 gives names[11], "WAVE". For 0 or 13 the result is empty.
CString CDDEItem::FormatName(UINT format) {
    static const char* const names[] = {"TEXT",    "BITMAP",  "METAFILEPICT", "SYLK",
                                        "DIF",     "TIFF",    "OEMTEXT",      "DIB",
                                        "PALETTE", "PENDATA", "RIFF",         "WAVE"};
    if (format >= 1 && format <= 12) {
        return names[format - 1];
    }
    // No registered clipboard format has a name here.
    return CString();
}

// The format asked for is not looked at; the answer is text in any case.
BOOL CDDEStringItem::GetItemData(UINT, std::vector<uint8_t>& data) {
    data = DDEServerTextData(m_strData);
    return TRUE;
}

// Stores the text without going through SetString, so no advise is posted from here; the XTYP_POKE
// case of DdeServerCallback does that afterwards. OnPokeString runs once m_strData holds the new
// text, so an override can read it there.
BOOL CDDEStringItem::SetItemData(UINT, const uint8_t* data, size_t size) {
    m_strData = DDETextAusDaten(data, size).c_str();
    OnPokeString();
    return TRUE;
}

const WORD* CDDEStringItem::GetFormats() {
    return kDDEServerTextFormats;
}

// Posts an advise on every call, even if the text is the same as before. An item that is in no
// topic yet just stores the text.
void CDDEStringItem::SetString(const char* text) {
    m_strData = text != nullptr ? text : "";
    if (m_pTopic != nullptr) {
        m_pTopic->PostAdvise(this);
    }
}

// ---- topics -----------------------------------------------------------------

CDDEItem* CDDETopic::FindItem(const char* item) const {
    // The first item whose name matches wins, so a second one with the same name in other case is
    // never reached. A null name is looked up as an empty one.
    POSITION pos = m_ItemList.GetHeadPosition();
    while (pos != nullptr) {
        auto* candidate = static_cast<CDDEItem*>(m_ItemList.GetNext(pos));
        if (candidate->GetName().CompareNoCase(item != nullptr ? item : "") == 0) {
            return candidate;
        }
    }
    return nullptr;
}

// FALSE means either that no item has the name or that the item refused; callers can't tell the
// two apart.
BOOL CDDETopic::Request(UINT format, const char* item, std::vector<uint8_t>& data) {
    CDDEItem* found = FindItem(item);
    return found != nullptr && found->GetItemData(format, data);
}

BOOL CDDETopic::Poke(UINT format, const char* item, const uint8_t* data, size_t size) {
    CDDEItem* found = FindItem(item);
    return found != nullptr && found->SetItemData(format, data, size);
}

// A plain topic takes no commands; a derived topic overrides this to run them.
BOOL CDDETopic::Execute(const uint8_t*, size_t) {
    return FALSE;
}

BOOL CDDETopic::CanAdvise(UINT format, const char* item) {
    CDDEItem* found = FindItem(item);
    return found != nullptr && found->CanAdvise(format);
}

// The list holds the pointer itself, so the item must stay alive as long as the topic uses it.
// Adding an item twice keeps one entry but sets its topic again, which matters for an item shared
// by several topics: it belongs to the one that added it last.
BOOL CDDETopic::AddItem(CDDEItem* item) {
    if (item == nullptr) {
        return FALSE;
    }
    POSITION pos = m_ItemList.GetHeadPosition();
    while (pos != nullptr) {
        if (m_ItemList.GetNext(pos) == item) {
            item->SetTopic(this);
            return TRUE;
        }
    }
    m_ItemList.AddTail(item);
    item->SetTopic(this);
    return TRUE;
}

// Until the topic has been added to a server, a changed item reaches nobody.
void CDDETopic::PostAdvise(CDDEItem* item) {
    if (m_pServer != nullptr) {
        m_pServer->PostAdvise(this, item);
    }
}

// Adds a trace line and leaves the lookup to the base class.
BOOL CDDEServerSystemTopic::Request(UINT format, const char* item, std::vector<uint8_t>& data) {
    if (m_pServer != nullptr) {
        m_pServer->Trace("System topic request: %s", item);
    }
    return CDDETopic::Request(format, item, data);
}

const WORD* CDDESystemItem::GetFormats() {
    return kDDEServerTextFormats;
}

// Text() is built anew for each request, so the answer follows topics and items added in the
// meantime.
BOOL CDDESystemItem::GetItemData(UINT, std::vector<uint8_t>& data) {
    data = DDEServerTextData(Text());
    return TRUE;
}

// Topic names in the order they were added, with tabs between them and none at the end, as in
// "System\tPrices". The text is empty as long as the item has no topic or the topic no server.
CString CDDESystemItem_TopicList::Text() {
    CString text;
    CDDEServer* server = m_pTopic != nullptr ? m_pTopic->GetServer() : nullptr;
    if (server == nullptr) {
        return text;
    }
    POSITION pos = server->GetTopicList().GetHeadPosition();
    while (pos != nullptr) {
        if (!text.IsEmpty()) {
            text += "\t";
        }
        text += static_cast<const CDDETopic*>(server->GetTopicList().GetNext(pos))->GetName();
    }
    return text;
}

// Lists the items of the topic this item was last added to, itself included, separated by tabs.
CString CDDESystemItem_ItemList::Text() {
    CString text;
    if (m_pTopic == nullptr) {
        return text;
    }
    POSITION pos = m_pTopic->GetItemList().GetHeadPosition();
    while (pos != nullptr) {
        if (!text.IsEmpty()) {
            text += "\t";
        }
        text += static_cast<const CDDEItem*>(m_pTopic->GetItemList().GetNext(pos))->GetName();
    }
    return text;
}

// Collects each format once, in the order first met, then joins the names by tabs. Items with the
// lists {1, 0} and {1, 8, 0} give formats 1 and 8, and so "TEXT\tDIB".
CString CDDESystemItem_FormatList::Text() {
    std::vector<WORD> formats;
    if (m_pTopic != nullptr) {
        POSITION pos = m_pTopic->GetItemList().GetHeadPosition();
        while (pos != nullptr) {
            auto* item = static_cast<CDDEItem*>(m_pTopic->GetItemList().GetNext(pos));
            for (const WORD* f = item->GetFormats(); f != nullptr && *f != 0; ++f) {
                // The size test comes first, so a full list saves the search and further formats
                // are dropped.
                if (int(formats.size()) < kDDEServerMaxFormats &&
                    std::find(formats.begin(), formats.end(), *f) == formats.end()) {
                    formats.push_back(*f);
                }
            }
        }
    }
    CString text;
    for (const WORD f : formats) {
        if (!text.IsEmpty()) {
            text += "\t";
        }
        text += FormatName(f);
    }
    return text;
}

// ---- conversations ----------------------------------------------------------

CDDEConv::CDDEConv(CDDEServer* server, int conversation, const char* topic)
    : m_pServer(server), m_hConv(conversation) {
    // A conversation without a server has instance 0, as on the client side. The descriptor passed
    // in belongs to the conversation from here on.
    m_hszTopic.Create(server != nullptr ? server->GetInstance() : 0, topic);
}

CDDEConv::~CDDEConv() {
    // The notifier goes before the socket is closed, so Qt never watches a closed descriptor or
    // one reused for something else.
    m_notifier.reset();
    if (m_hConv >= 0) {
        ::close(m_hConv);
    }
}

// An item is noted once however often the client starts advise on it, so it gets one frame per
// change.
void CDDEConv::AddAdvise(const char* item) {
    if (!HasAdvise(item)) {
        m_advise.emplace_back(item);
    }
}

// Compares as HasAdvise does, so an advise started on "Price" ends with a stop for "PRICE".
void CDDEConv::RemoveAdvise(const char* item) {
    m_advise.erase(std::remove_if(m_advise.begin(), m_advise.end(),
                                  [&](const std::string& s) {
                                      return CString(s.c_str()).CompareNoCase(item) == 0;
                                  }),
                   m_advise.end());
}

bool CDDEConv::HasAdvise(const char* item) const {
    return std::any_of(m_advise.begin(), m_advise.end(), [&](const std::string& s) {
        return CString(s.c_str()).CompareNoCase(item) == 0;
    });
}

BOOL CDDEConv::ConnectTo(const char* service, const char* topic) {
    // An object holds one connection at a time; an earlier one is dropped even if the new attempt
    // fails.
    Disconnect();
    const std::string path = DDEDienstPfad(service != nullptr ? service : "");
    const int fd = path.empty() ? -1 : dde::Verbinde(path, kDDEFrameZeitMs);
    if (fd < 0) {
        return FALSE;
    }
    // Transact needs the handle, so it is set before the server has agreed; a refusal undoes it
    // through Disconnect.
    m_hConv = fd;
    m_bClient = true;
    DDETransaktion t;
    t.typ = XTYP_CONNECT;
    t.topic = topic != nullptr ? topic : "";
    t.item = service;
    DDEAntwort answer;
    if (!Transact(t, answer, kDDEFrameZeitMs) || answer.ergebnis == 0) {
        Disconnect();
        return FALSE;
    }
    // Stored only after the server has accepted. The later transactions send this name as their
    // topic.
    m_hszTopic.Create(0, topic);
    return TRUE;
}

// Sends no XTYP_DISCONNECT: the server notices the end when its next read fails, and closes its
// side. Advise data already received stays until TakeAdvise. FALSE means that nothing was open.
BOOL CDDEConv::Disconnect() {
    if (m_hConv < 0) {
        return FALSE;
    }
    ::close(m_hConv);
    m_hConv = -1;
    m_bClient = false;
    return TRUE;
}

// Sends one transaction and blocks until its answer is there. Advise frames that come first are
// put aside in m_received, and the wait then starts again with the full timeoutMs, so a call may
// take longer than that in all.
BOOL CDDEConv::Transact(const DDETransaktion& t, DDEAntwort& answer, int timeoutMs) {
    if (m_hConv < 0) {
        return FALSE;
    }
    const std::vector<uint8_t> frame = DDESchreibeTransaktion(t);
    if (!dde::SchreibeGanz(m_hConv, frame.data(), frame.size())) {
        return FALSE;
    }
    for (;;) {
        uint8_t kopf[kDDEKopfGroesse];
        // Only as many bytes as an answer's head are read at first, because the kind of frame
        // isn't known yet. timeoutMs covers this wait for the server; once a frame has begun, the
        // rest has to follow within kDDEFrameZeitMs.
        if (!dde::LeseGenau(m_hConv, kopf, kDDEAntwortKopf, timeoutMs)) {
            return FALSE;
        }
        // A length here means the bytes are the head of an answer. Without one they are taken as
        // the start of a transaction frame, whose head is then completed behind them in the same
        // buffer.
        if (const std::optional<size_t> rest = DDEAntwortRestlaenge(kopf, kDDEAntwortKopf)) {
            std::vector<uint8_t> whole(kopf, kopf + kDDEAntwortKopf);
            whole.resize(kDDEAntwortKopf + *rest);
            if (!dde::LeseGenau(m_hConv, whole.data() + kDDEAntwortKopf, *rest, kDDEFrameZeitMs)) {
                return FALSE;
            }
            std::optional<DDEAntwort> a = DDELeseAntwort(whole.data(), whole.size());
            if (!a) {
                return FALSE;
            }
            answer = std::move(*a);
            return TRUE;
        }
        // Advise data arrives unasked before the answer.
        if (!dde::LeseGenau(m_hConv, kopf + kDDEAntwortKopf, kDDEKopfGroesse - kDDEAntwortKopf,
                            kDDEFrameZeitMs)) {
            return FALSE;
        }
        const std::optional<size_t> rest = DDERestlaenge(kopf, kDDEKopfGroesse);
        if (!rest) {
            return FALSE;
        }
        std::vector<uint8_t> whole(kopf, kopf + kDDEKopfGroesse);
        whole.resize(kDDEKopfGroesse + *rest);
        if (!dde::LeseGenau(m_hConv, whole.data() + kDDEKopfGroesse, *rest, kDDEFrameZeitMs)) {
            return FALSE;
        }
        // Advise data is the sole transaction accepted from a server at this point; anything else
        // fails the call.
        const std::optional<DDETransaktion> advise = DDELeseTransaktion(whole.data(), whole.size());
        if (!advise || advise->typ != XTYP_ADVDATA) {
            return FALSE;
        }
        // Kept in order of arrival. A later change of the same item adds a second entry and
        // doesn't replace the first.
        m_received.emplace_back(advise->item,
                                DDETextAusDaten(advise->daten.data(), advise->daten.size()));
    }
}

// text is written only on success, so a caller keeps its old value when the request fails.
BOOL CDDEConv::Request(const char* item, CString& text, int timeoutMs) {
    DDETransaktion t{XTYP_REQUEST, CF_TEXT, m_hszTopic.GetText().operator const char*(), item, {}};
    DDEAntwort answer;
    if (!Transact(t, answer, timeoutMs) || answer.ergebnis == 0) {
        return FALSE;
    }
    text = DDETextAusDaten(answer.daten.data(), answer.daten.size()).c_str();
    return TRUE;
}

// Any result but 0 counts as granted, whereas Exec and Poke accept DDE_FACK alone. The data then
// arrives during later calls of Transact and is fetched with TakeAdvise.
BOOL CDDEConv::AdviseStart(const char* item) {
    DDETransaktion t{XTYP_ADVSTART, CF_TEXT, m_hszTopic.GetText().operator const char*(), item, {}};
    DDEAntwort answer;
    return Transact(t, answer, kDDEFrameZeitMs) && answer.ergebnis != 0;
}

BOOL CDDEConv::Exec(const char* command) {
    const std::string text = command != nullptr ? command : "";
    DDETransaktion t{XTYP_EXECUTE, CF_TEXT, m_hszTopic.GetText().operator const char*(), "",
                     std::vector<uint8_t>(text.begin(), text.end())};
    // The command travels with its terminating zero, as text does elsewhere in the protocol.
    t.daten.push_back(0);
    DDEAntwort answer;
    return Transact(t, answer, kDDEFrameZeitMs) && answer.ergebnis == DDE_FACK;
}

BOOL CDDEConv::Poke(const char* item, const char* text) {
    const std::string value = text != nullptr ? text : "";
    std::vector<uint8_t> data(value.begin(), value.end());
    // The zero counts in the size: "12" is sent as 3 bytes.
    data.push_back(0);
    return Poke(CF_TEXT, item, data.data(), data.size());
}

// The bytes go out exactly as given; a caller poking text through this overload supplies the
// terminating zero itself.
BOOL CDDEConv::Poke(UINT format, const char* item, const uint8_t* data, size_t size,
                    int timeoutMs) {
    DDETransaktion t{XTYP_POKE, format, m_hszTopic.GetText().operator const char*(), item,
                     std::vector<uint8_t>(data, data + size)};
    DDEAntwort answer;
    return Transact(t, answer, timeoutMs) && answer.ergebnis == DDE_FACK;
}

// Hands over what has gathered and leaves the list empty, so each change is delivered once.
std::vector<std::pair<std::string, std::string>> CDDEConv::TakeAdvise() {
    return std::exchange(m_received, {});
}

// Asks on a connection of its own, which the destructor of the local conversation closes on every
// way out. An empty result can mean no server, a refusal or no match.
std::vector<std::pair<std::string, std::string>> CDDEConv::WildConnect(const char* service,
                                                                       const char* topic) {
    std::vector<std::pair<std::string, std::string>> pairs;
    CDDEConv conv;
    const std::string path = DDEDienstPfad(service != nullptr ? service : "");
    conv.m_hConv = path.empty() ? -1 : dde::Verbinde(path, kDDEFrameZeitMs);
    conv.m_bClient = conv.m_hConv >= 0;
    DDETransaktion t{
        XTYP_WILDCONNECT, 0, topic != nullptr ? topic : "", service != nullptr ? service : "", {}};
    DDEAntwort answer;
    if (conv.m_hConv < 0 || !conv.Transact(t, answer, kDDEFrameZeitMs) || answer.ergebnis == 0) {
        return pairs;
    }
    // Lines of "service\ttopic"; the empty pair ends the list.
    const std::string text = DDETextAusDaten(answer.daten.data(), answer.daten.size());
    // Takes one line at a time; text without a final newline ends at its size. For
    // "Srv\tSystem\n\t\n" the first line has its tab at 3 and gives the pair Srv and System, the
    // second has it at 0 and is skipped as the end mark.
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string line = text.substr(start, end - start);
        const size_t tab = line.find('\t');
        if (tab != std::string::npos && tab > 0) {
            pairs.emplace_back(line.substr(0, tab), line.substr(tab + 1));
        }
        start = end + 1;
    }
    return pairs;
}

// ---- the server -------------------------------------------------------------

CDDEServer::CDDEServer() {
    // Listed at once, but FindServer passes it over until Create has succeeded.
    DDEServerList().push_back(this);
}

CDDEServer::~CDDEServer() {
    // Leaves the list before Shutdown, so the XTYP_DISCONNECT callbacks sent while the
    // conversations are closed no longer find this half-destroyed server.
    auto& servers = DDEServerList();
    servers.erase(std::remove(servers.begin(), servers.end(), this), servers.end());
    Shutdown();
}

// Picks the running server that was given the newest instance number; null once that one is shut
// down.
CDDEServer* CDDEServer::FindServer() {
    for (CDDEServer* server : DDEServerList()) {
        if (server->m_bCreated && server->m_dwDDEInstance == s_ddeServerLastInstance) {
            return server;
        }
    }
    return nullptr;
}

// Starts from a clean state by shutting down a running server first. If the name yields no path or
// listening fails, the object stays uncreated and Create may be tried again.
BOOL CDDEServer::Create(const char* service, DWORD, DWORD* pidInst) {
    Shutdown();
    const std::string name = service != nullptr ? service : "";
    m_socketPath = DDEDienstPfad(name);
    m_listenFd = m_socketPath.empty() ? -1 : dde::Lausche(m_socketPath);
    if (m_listenFd < 0) {
        m_socketPath.clear();
        return FALSE;
    }
    // Each start takes a fresh number, so a server shut down and created again gets a new instance
    // and becomes the one FindServer returns.
    m_dwDDEInstance = s_ddeServerNextInstance++;
    s_ddeServerLastInstance = m_dwDDEInstance;
    if (pidInst != nullptr) {
        *pidInst = m_dwDDEInstance;
    }
    m_strServiceName = name.c_str();
    m_hszServiceName.Create(m_dwDDEInstance, name.c_str());
    m_SystemTopic.Create("System");
    // Shutdown leaves the topic list alone, so on a second Create the topic is already there and
    // is not added twice.
    AddTopic(&m_SystemTopic);
    m_SystemItemTopics.Create("Topics");
    m_SystemTopic.AddItem(&m_SystemItemTopics);
    m_SystemItemSysItems.Create("SysItems");
    m_SystemTopic.AddItem(&m_SystemItemSysItems);
    // AddTopic has already put this item and m_SystemItemFormats into the system topic; on a first
    // Create this AddItem finds the entry and doesn't double it.
    m_SystemItemItems.Create("TopicItemList");
    m_SystemTopic.AddItem(&m_SystemItemItems);
    m_SystemItemFormats.Create("Formats");
    m_SystemTopic.AddItem(&m_SystemItemFormats);
    // From here on clients are served by the Qt event loop of this thread; without a running loop
    // nobody is accepted.
    m_listenNotifier = std::make_unique<QSocketNotifier>(m_listenFd, QSocketNotifier::Read);
    QObject::connect(m_listenNotifier.get(), &QSocketNotifier::activated, [this] { OnAccept(); });
    // Set before CreateTopics, so a Shutdown still closes the socket and removes its path if that
    // call returns FALSE, and items can post advises from within it.
    m_bCreated = TRUE;
    return CreateTopics();
}

// A second call does nothing. Conversations go first, while the server still counts as created,
// and the topics stay listed for a later Create.
void CDDEServer::Shutdown() {
    if (!m_bCreated) {
        return;
    }
    // CloseConv takes the conversation off the list, so each round shortens it and the loop ends.
    while (!m_ConvList.IsEmpty()) {
        CloseConv(static_cast<CDDEConv*>(m_ConvList.GetHead()));
    }
    // As with a conversation, the notifier must be gone before its descriptor is closed.
    m_listenNotifier.reset();
    if (m_listenFd >= 0) {
        ::close(m_listenFd);
        m_listenFd = -1;
    }
    ::unlink(m_socketPath.c_str());
    m_socketPath.clear();
    m_bCreated = FALSE;
}

CDDETopic* CDDEServer::FindTopic(const char* topic) const {
    POSITION pos = m_TopicList.GetHeadPosition();
    while (pos != nullptr) {
        auto* candidate = static_cast<CDDETopic*>(m_TopicList.GetNext(pos));
        if (candidate->GetName().CompareNoCase(topic != nullptr ? topic : "") == 0) {
            return candidate;
        }
    }
    return nullptr;
}

// Keeps the pointer, so the topic must live as long as the server uses it. A topic already listed
// is left as it is, and its shared items are not pointed back to it.
BOOL CDDEServer::AddTopic(CDDETopic* topic) {
    if (topic == nullptr) {
        return FALSE;
    }
    POSITION pos = m_TopicList.GetHeadPosition();
    while (pos != nullptr) {
        if (m_TopicList.GetNext(pos) == topic) {
            return TRUE;
        }
    }
    m_TopicList.AddTail(topic);
    topic->SetServer(this);
    // One object each per server: they describe the topic added last.
    topic->AddItem(&m_SystemItemItems);
    topic->AddItem(&m_SystemItemFormats);
    return TRUE;
}

// Hook for a derived class: it gets advise starts and pokes no item accepted, and types the
// callback has no case for. What it returns becomes the result sent to the client, so 0 refuses.
UINT CDDEServer::OtherTransaction(UINT, UINT, CDDEConv*, const char*, const char*, const uint8_t*,
                                  size_t) {
    return 0;
}

BOOL CDDEServer::RequestItem(UINT format, const char* topic, const char* item,
                             std::vector<uint8_t>& data) {
    CDDETopic* found = FindTopic(topic);
    return found != nullptr && found->Request(format, item, data);
}

BOOL CDDEServer::PokeItem(UINT format, const char* topic, const char* item, const uint8_t* data,
                          size_t size) {
    CDDETopic* found = FindTopic(topic);
    return found != nullptr && found->Poke(format, item, data, size);
}

// Sends to the one conversation with this socket handle, which must still be listed. FALSE means
// that it is gone or that the write failed.
BOOL CDDEServer::AdviseDataItem(UINT format, int conversation, const char* topic, const char* item,
                                const uint8_t* data, size_t size) {
    POSITION pos = m_ConvList.GetHeadPosition();
    while (pos != nullptr) {
        auto* conv = static_cast<CDDEConv*>(m_ConvList.GetNext(pos));
        if (conv->GetHandle() == conversation) {
            const DDETransaktion t{XTYP_ADVDATA, format, topic, item,
                                   std::vector<uint8_t>(data, data + size)};
            const std::vector<uint8_t> frame = DDESchreibeTransaktion(t);
            return dde::SchreibeGanz(conv->GetHandle(), frame.data(), frame.size());
        }
    }
    return FALSE;
}

BOOL CDDEServer::ExecuteCommand(const char* topic, const uint8_t* data, size_t size) {
    CDDETopic* found = FindTopic(topic);
    return found != nullptr && found->Execute(data, size);
}

// An unknown topic, an unknown item and an unsupported format all refuse alike.
BOOL CDDEServer::CanAdviseItem(UINT format, const char* topic, const char* item) {
    CDDETopic* found = FindTopic(topic);
    return found != nullptr && found->CanAdvise(format, item);
}

// Sends the item's present value to each conversation on this topic that has an advise on it. The
// frames carry CF_TEXT, whatever format the advise was started with.
void CDDEServer::PostAdvise(CDDETopic* topic, CDDEItem* item) {
    if (!m_bCreated || topic == nullptr || item == nullptr) {
        return;
    }
    std::vector<uint8_t> data;
    bool have = false;
    POSITION pos = m_ConvList.GetHeadPosition();
    while (pos != nullptr) {
        auto* conv = static_cast<CDDEConv*>(m_ConvList.GetNext(pos));
        if (conv->GetTopic().CompareNoCase(topic->GetName()) != 0 ||
            !conv->HasAdvise(item->GetName())) {
            continue;
        }
        // The value is fetched when the first interested conversation turns up and then reused:
        // three listeners cost one request, none costs nothing. If that request fails, nobody is
        // sent anything.
        if (!have) {
            have = true;
            if (!RequestItem(CF_TEXT, topic->GetName(), item->GetName(), data)) {
                return;
            }
        }
        // The explicit conversions are needed because Trace takes variable arguments, where %s
        // must get a plain pointer and not a CString object.
        Trace("Request %s|%s", topic->GetName().operator const char*(),
              item->GetName().operator const char*());
        AdviseDataItem(CF_TEXT, conv->GetHandle(), topic->GetName(), item->GetName(), data.data(),
                       data.size());
    }
}

// One entry for everything that happens in a conversation. It works on the server FindServer
// returns, and without one the default answer goes back. Types that answer with an acknowledgement
// use DDE_FACK, the others TRUE or FALSE.
DDEAntwort CDDEServer::DdeServerCallback(UINT type, UINT format, CDDEConv* conv, const char* topic,
                                         const char* item, const uint8_t* data, size_t size) {
    DDEAntwort answer;
    CDDEServer* server = FindServer();
    if (server == nullptr) {
        return answer;
    }
    server->Trace("Callback %4.4XH", type);
    switch (type) {
        case XTYP_CONNECT:
            // Only checks that the topic exists; the conversation itself is made by OnAccept once
            // the answer has been sent.
            answer.ergebnis = server->FindTopic(topic) != nullptr ? TRUE : FALSE;
            break;
        case XTYP_WILDCONNECT: {
            // The service name travels in the item's place.
            if (item != nullptr && *item != 0 &&
                server->m_strServiceName.CompareNoCase(item) != 0) {
                break;
            }
            // A missing or empty topic asks for all topics, a named one for that topic alone.
            const bool named = topic != nullptr && *topic != 0;
            server->Trace("Wild connect to %s", named ? topic : "<null>");
            CString list;
            POSITION pos = server->m_TopicList.GetHeadPosition();
            while (pos != nullptr) {
                auto* t = static_cast<CDDETopic*>(server->m_TopicList.GetNext(pos));
                if (!named || t->GetName().CompareNoCase(topic) == 0) {
                    list += server->m_strServiceName + "\t" + t->GetName() + "\n";
                }
            }
            // Tested before the end pair is appended, as the list could not be empty after it.
            if (list.IsEmpty()) {
                server->Trace("Wild connect to %s refused", named ? topic : "<null>");
                break;
            }
            list += "\t\n";  // the zero pair
            answer.ergebnis = TRUE;
            answer.daten = DDEServerTextData(list);
            break;
        }
        case XTYP_CONNECT_CONFIRM:
            server->Trace("Connect to %s", topic);
            if (conv != nullptr) {
                // The list takes over the reference the conversation was created with; CloseConv
                // gives it back.
                server->m_ConvList.AddTail(conv);
            }
            answer.ergebnis = TRUE;
            break;
        case XTYP_DISCONNECT:
            server->m_uLastError = 0;
            server->Trace("Disconnect");
            answer.ergebnis = TRUE;
            break;
        case XTYP_ADVSTART:
            if (server->CanAdviseItem(format, topic, item)) {
                if (conv != nullptr) {
                    conv->AddAdvise(item);
                }
                answer.ergebnis = TRUE;
            } else {
                server->Trace("Can't advise on %s|%s", topic, item);
                // No advise is noted on the conversation in this branch, even if the hook returns
                // a result other than 0.
                answer.ergebnis =
                    server->OtherTransaction(type, format, conv, topic, item, data, size);
            }
            break;
        case XTYP_REQUEST:
        case XTYP_ADVREQ:
            server->Trace("Request %s|%s", topic, item);
            if (server->RequestItem(format, topic, item, answer.daten)) {
                answer.ergebnis = TRUE;
            } else {
                server->Trace("Request %s|%s failed", topic, item);
                // A failed request may have left part of its data behind, which must not travel
                // with the refusal.
                answer.daten.clear();
            }
            break;
        case XTYP_POKE:
            if (server->PokeItem(format, topic, item, data, size)) {
                answer.ergebnis = DDE_FACK;
                // Only a poke an item took is posted to the listeners; one handled by
                // OtherTransaction is not.
                CDDETopic* t = server->FindTopic(topic);
                if (CDDEItem* i = t != nullptr ? t->FindItem(item) : nullptr) {
                    // A string item posted its advise in SetString already
                    // when it set itself; a poke posts the poked value.
                    server->PostAdvise(t, i);
                }
            } else {
                server->Trace("Poke %s|%s failed", topic, item);
                answer.ergebnis =
                    server->OtherTransaction(type, format, conv, topic, item, data, size);
            }
            break;
        case XTYP_ADVDATA:
            if (conv != nullptr &&
                server->AdviseDataItem(format, conv->GetHandle(), topic, item, data, size)) {
                answer.ergebnis = DDE_FACK;
            } else {
                server->Trace("AdviseData %s|%s failed", topic, item);
            }
            break;
        case XTYP_EXECUTE:
            server->Trace("Exec");
            if (server->ExecuteCommand(topic, data, size)) {
                answer.ergebnis = DDE_FACK;
            } else {
                server->Trace("Exec failed");
            }
            break;
        case XTYP_ADVSTOP:
            if (conv != nullptr) {
                conv->RemoveAdvise(item);
            }
            // Stopping an advise that was never started succeeds as well.
            answer.ergebnis = TRUE;
            break;
        default:
            answer.ergebnis = server->OtherTransaction(type, format, conv, topic, item, data, size);
            break;
    }
    return answer;
}

// Covers the listening socket and all listed conversations. Input that comes in while they are off
// waits in the sockets and is reported after they are enabled again.
void CDDEServer::EnableNotifiers(bool enable) {
    if (m_listenNotifier) {
        m_listenNotifier->setEnabled(enable);
    }
    POSITION pos = m_ConvList.GetHeadPosition();
    while (pos != nullptr) {
        auto* conv = static_cast<CDDEConv*>(m_ConvList.GetNext(pos));
        if (conv->m_notifier) {
            conv->m_notifier->setEnabled(enable);
        }
    }
}

void CDDEServer::OnAccept() {
    // Non-blocking, so a client that connects and then sends nothing can't hold up the event loop
    // in a read; LeseGenau is given a time limit for that.
    const int fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (fd < 0) {
        return;
    }
    // Another user's program is refused before any transaction.
    if (!dde::IstEigenerPeer(fd) || m_ConvList.GetCount() >= kDDEServerMaxConvs) {
        ::close(fd);
        return;
    }
    // The first frame asks for the conversation (or lists the topics).
    uint8_t kopf[kDDEKopfGroesse];
    std::optional<size_t> rest;
    std::vector<uint8_t> whole;
    // rest gets a value only if the head was read in full and its length was accepted, so the test
    // of rest below covers both failures.
    if (dde::LeseGenau(fd, kopf, kDDEKopfGroesse, kDDEFrameZeitMs) &&
        (rest = DDERestlaenge(kopf, kDDEKopfGroesse))) {
        whole.assign(kopf, kopf + kDDEKopfGroesse);
        whole.resize(kDDEKopfGroesse + *rest);
    }
    std::optional<DDETransaktion> t;
    if (rest && dde::LeseGenau(fd, whole.data() + kDDEKopfGroesse, *rest, kDDEFrameZeitMs)) {
        t = DDELeseTransaktion(whole.data(), whole.size());
    }
    if (!t || (t->typ != XTYP_CONNECT && t->typ != XTYP_WILDCONNECT)) {
        ::close(fd);
        return;
    }
    // No conversation exists yet, hence the null; the callback has to cope with it in each case it
    // can reach.
    const DDEAntwort answer = DdeServerCallback(t->typ, t->format, nullptr, t->topic.c_str(),
                                                t->item.c_str(), t->daten.data(), t->daten.size());
    const std::vector<uint8_t> frame = DDESchreibeAntwort(answer);
    const bool sent = dde::SchreibeGanz(fd, frame.data(), frame.size());
    // A wild connect ends with its answer, and so does a refused connect. A granted one whose
    // answer could not be sent is dropped before any conversation is made.
    if (t->typ != XTYP_CONNECT || answer.ergebnis == 0 || !sent) {
        ::close(fd);
        return;
    }
    // The conversation owns fd from this line on, so it is no longer closed here.
    auto* conv = new CDDEConv(this, fd, t->topic.c_str());
    DdeServerCallback(XTYP_CONNECT_CONFIRM, 0, conv, t->topic.c_str(), m_strServiceName, nullptr,
                      0);
    // Created after the confirmation has listed the conversation, because CloseConv ignores one
    // that is not in the list.
    conv->m_notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    QObject::connect(conv->m_notifier.get(), &QSocketNotifier::activated,
                     [this, conv] { OnConvReadable(conv); });
}

void CDDEServer::OnConvReadable(CDDEConv* conv) {
    const int fd = conv->GetHandle();
    uint8_t kopf[kDDEKopfGroesse];
    std::optional<size_t> rest;
    // This is also how a client that just closed its socket is noticed: the socket turns readable
    // and the read fails.
    if (!dde::LeseGenau(fd, kopf, kDDEKopfGroesse, kDDEFrameZeitMs) ||
        !(rest = DDERestlaenge(kopf, kDDEKopfGroesse))) {
        CloseConv(conv);
        return;
    }
    std::vector<uint8_t> whole(kopf, kopf + kDDEKopfGroesse);
    whole.resize(kDDEKopfGroesse + *rest);
    std::optional<DDETransaktion> t;
    if (dde::LeseGenau(fd, whole.data() + kDDEKopfGroesse, *rest, kDDEFrameZeitMs)) {
        t = DDELeseTransaktion(whole.data(), whole.size());
    }
    // Connects are valid only as the first frame, and a confirmation is for the server alone to
    // raise; either of them ends the conversation, as an unreadable frame does.
    if (!t || t->typ == XTYP_DISCONNECT || t->typ == XTYP_CONNECT_CONFIRM ||
        t->typ == XTYP_CONNECT || t->typ == XTYP_WILDCONNECT) {
        CloseConv(conv);
        return;
    }
    // The topic is the conversation's; transactions run one at a time, even
    // when a job inside one runs a nested message loop.
    conv->AddRef();
    EnableNotifiers(false);
    const DDEAntwort answer = DdeServerCallback(t->typ, t->format, conv, conv->GetTopic(),
                                                t->item.c_str(), t->daten.data(), t->daten.size());
    // The list holds one reference and this method another, so 2 means still open. If the callback
    // closed the conversation, 1 is left: no answer is sent, and the Release at the end deletes
    // it.
    const bool alive = conv->GetRefCount() > 1;
    EnableNotifiers(true);
    if (alive) {
        const std::vector<uint8_t> frame = DDESchreibeAntwort(answer);
        if (!dde::SchreibeGanz(fd, frame.data(), frame.size())) {
            // Gives back this method's reference first; the list's is then the last, and CloseConv
            // deletes the conversation.
            conv->Release();
            CloseConv(conv);
            return;
        }
    }
    conv->Release();
}

// Does nothing for a conversation that is not listed, so closing one twice does not release it
// twice.
void CDDEServer::CloseConv(CDDEConv* conv) {
    POSITION pos = m_ConvList.GetHeadPosition();
    while (pos != nullptr) {
        // GetNext moves pos on, so the position to remove is kept from before the call.
        const POSITION at = pos;
        if (m_ConvList.GetNext(pos) == conv) {
            // Removed before the callback runs, so a nested CloseConv for the same conversation
            // finds nothing. The object stays valid until the Release below.
            m_ConvList.RemoveAt(at);
            DdeServerCallback(XTYP_DISCONNECT, 0, conv, conv->GetTopic(), "", nullptr, 0);
            conv->m_notifier.reset();
            conv->Release();
            return;
        }
    }
}
