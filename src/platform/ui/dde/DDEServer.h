#pragma once
// A small DDE server library: a server registers a service name, owns
// topics with named items, answers connections, requests, pokes, advise
// links and execute commands, and offers the conventional "System" topic.
// The instance is our own stand-in for the DDE management library (see
// DDETransport.h): an owner-only local socket per service, its
// transactions answered one at a time on the user-interface thread from
// the event loop. Peers of another user are refused before any
// transaction.

#include <memory>
#include <string>
#include <vector>

#include <QSocketNotifier>

#include "platform/core/ObList.h"
#include "platform/core/Object.h"
#include "platform/core/String.h"
#include "platform/ui/clipboard/Clipboard.h"
#include "platform/ui/dde/DDETransport.h"

class CDDEServer;
class CDDETopic;

class CDDECountedObject : public CObject {
    DECLARE_DYNCREATE(CDDECountedObject)

public:
    CDDECountedObject() = default;
    int AddRef() { return ++m_iRefCount; }
    // Deletes the object at the last release.
    int Release();
    int GetRefCount() const { return m_iRefCount; }

private:
    int m_iRefCount = 1;
};

// A string handle: the text and the instance that made it.
class CHSZ {
public:
    CHSZ() = default;
    CHSZ(DWORD instance, const char* text) { Create(instance, text); }
    void Create(DWORD instance, const char* text);
    operator const CString&() const { return m_str; }
    const CString& GetText() const { return m_str; }
    DWORD GetInstance() const { return m_idInst; }

private:
    DWORD m_idInst = 0;
    CString m_str;
};

class CDDEItem : public CObject {
    DECLARE_DYNCREATE(CDDEItem)

public:
    CDDEItem() = default;
    void Create(const char* name) { m_strName = name; }
    const CString& GetName() const { return m_strName; }
    CDDETopic* GetTopic() const { return m_pTopic; }
    void SetTopic(CDDETopic* topic) { m_pTopic = topic; }

    virtual BOOL GetItemData(UINT format, std::vector<uint8_t>& data);
    virtual BOOL SetItemData(UINT format, const uint8_t* data, size_t size);
    virtual BOOL SupportsFormat(UINT format);
    // Zero-terminated.
    virtual const WORD* GetFormats();
    virtual BOOL CanAdvise(UINT format);

    // The texts of DDE's standard clipboard formats (empty for others).
    static CString FormatName(UINT format);

protected:
    CString m_strName;
    CDDETopic* m_pTopic = nullptr;
};

class CDDEStringItem : public CDDEItem {
    DECLARE_DYNCREATE(CDDEStringItem)

public:
    CDDEStringItem() = default;
    BOOL GetItemData(UINT format, std::vector<uint8_t>& data) override;
    BOOL SetItemData(UINT format, const uint8_t* data, size_t size) override;
    const WORD* GetFormats() override;

    // Derived items react to pokes here.
    virtual void OnPokeString() {}
    // Sets the value and hands it to the advise links of the item.
    virtual void SetString(const char* text);
    virtual const CString& GetString() const { return m_strData; }

protected:
    CString m_strData;
};

class CDDETopic : public CObject {
    DECLARE_DYNCREATE(CDDETopic)

public:
    CDDETopic() = default;
    ~CDDETopic() override = default;
    void Create(const char* name) { m_strName = name; }
    const CString& GetName() const { return m_strName; }
    CDDEServer* GetServer() const { return m_pServer; }
    void SetServer(CDDEServer* server) { m_pServer = server; }
    const CObList& GetItemList() const { return m_ItemList; }

    virtual BOOL Request(UINT format, const char* item, std::vector<uint8_t>& data);
    virtual BOOL Poke(UINT format, const char* item, const uint8_t* data, size_t size);
    virtual BOOL Execute(const uint8_t* data, size_t size);
    virtual CDDEItem* FindItem(const char* item) const;
    virtual BOOL CanAdvise(UINT format, const char* item);
    // Appends an item not yet in the list; it belongs to this topic then.
    BOOL AddItem(CDDEItem* item);
    // Hands the item's data to every advise link on it.
    void PostAdvise(CDDEItem* item);

protected:
    CString m_strName;
    CObList m_ItemList;
    CDDEServer* m_pServer = nullptr;
};

class CDDEServerSystemTopic : public CDDETopic {
    DECLARE_DYNCREATE(CDDEServerSystemTopic)

public:
    BOOL Request(UINT format, const char* item, std::vector<uint8_t>& data) override;
};

class CDDESystemItem : public CDDEItem {
    DECLARE_DYNCREATE(CDDESystemItem)

public:
    const WORD* GetFormats() override;
    BOOL GetItemData(UINT format, std::vector<uint8_t>& data) override;

protected:
    virtual CString Text() { return CString(); }
};

class CDDESystemItem_TopicList : public CDDESystemItem {
    DECLARE_DYNCREATE(CDDESystemItem_TopicList)

protected:
    CString Text() override;
};

class CDDESystemItem_ItemList : public CDDESystemItem {
    DECLARE_DYNCREATE(CDDESystemItem_ItemList)

protected:
    CString Text() override;
};

class CDDESystemItem_FormatList : public CDDESystemItem {
    DECLARE_DYNCREATE(CDDESystemItem_FormatList)

protected:
    CString Text() override;
};

// One conversation. The server's side: the connection of a client, from
// the connect confirmation to the disconnect. The client's side (a program
// that asks a server): the operations below.
class CDDEConv : public CDDECountedObject {
    DECLARE_DYNCREATE(CDDEConv)

public:
    CDDEConv() = default;
    CDDEConv(CDDEServer* server, int conversation, const char* topic);
    ~CDDEConv() override;

    CDDEServer* GetServer() const { return m_pServer; }
    int GetHandle() const { return m_hConv; }
    const CString& GetTopic() const { return m_hszTopic.GetText(); }
    // Advise links of the conversation (item names).
    void AddAdvise(const char* item);
    void RemoveAdvise(const char* item);
    bool HasAdvise(const char* item) const;

    // ---- client operations
    // Connects to a service's topic; the server traces a failure.
    BOOL ConnectTo(const char* service, const char* topic);
    BOOL Disconnect();
    BOOL IsConnected() const { return m_hConv >= 0 && m_bClient; }
    // Requests an item as CF_TEXT (within the time limit).
    BOOL Request(const char* item, CString& text, int timeoutMs = 100);
    BOOL AdviseStart(const char* item);
    BOOL Exec(const char* command);
    BOOL Poke(const char* item, const char* text);
    BOOL Poke(UINT format, const char* item, const uint8_t* data, size_t size, int timeoutMs = 100);
    // Sends any transaction and waits for its answer; advise data arriving
    // meanwhile is kept (TakeAdvise). False on time-out or a broken line.
    BOOL Transact(const DDETransaktion& t, DDEAntwort& answer, int timeoutMs);
    // The advise data received so far (item and text), oldest first.
    std::vector<std::pair<std::string, std::string>> TakeAdvise();
    // A wild connect: the (service, topic) pairs a service answers.
    static std::vector<std::pair<std::string, std::string>> WildConnect(const char* service,
                                                                        const char* topic);

private:
    friend class CDDEServer;
    CDDEServer* m_pServer = nullptr;
    int m_hConv = -1;  // the connection's socket
    bool m_bClient = false;
    CHSZ m_hszTopic;
    std::vector<std::string> m_advise;
    std::vector<std::pair<std::string, std::string>> m_received;
    std::unique_ptr<QSocketNotifier> m_notifier;
};

class CDDEServer : public CObject {
    DECLARE_DYNCREATE(CDDEServer)

public:
    CDDEServer();
    ~CDDEServer() override;
    CDDEServer(const CDDEServer&) = delete;
    CDDEServer& operator=(const CDDEServer&) = delete;

    // Registers the service; FALSE when its socket cannot be opened.
    BOOL Create(const char* service, DWORD filterFlags = 0, DWORD* pidInst = nullptr);
    void Shutdown();
    BOOL IsCreated() const { return m_bCreated; }
    const CString& GetServiceName() const { return m_strServiceName; }
    DWORD GetInstance() const { return m_dwDDEInstance; }
    const CObList& GetTopicList() const { return m_TopicList; }
    const CObList& GetConvList() const { return m_ConvList; }
    CDDETopic* FindTopic(const char* topic) const;

    virtual BOOL CreateTopics() { return TRUE; }
    virtual UINT GetLastError() { return m_uLastError; }
    virtual UINT OtherTransaction(UINT type, UINT format, CDDEConv* conv, const char* topic,
                                  const char* item, const uint8_t* data, size_t size);
    virtual BOOL RequestItem(UINT format, const char* topic, const char* item,
                             std::vector<uint8_t>& data);
    virtual BOOL PokeItem(UINT format, const char* topic, const char* item, const uint8_t* data,
                          size_t size);
    virtual BOOL AdviseDataItem(UINT format, int conversation, const char* topic, const char* item,
                                const uint8_t* data, size_t size);
    virtual BOOL ExecuteCommand(const char* topic, const uint8_t* data, size_t size);
    virtual void Trace(const char* /*format*/, ...) __attribute__((format(printf, 2, 3))) {}
    virtual BOOL AddTopic(CDDETopic* topic);
    virtual BOOL CanAdviseItem(UINT format, const char* topic, const char* item);

    // Hands an item's data to the links of the conversations on its topic.
    void PostAdvise(CDDETopic* topic, CDDEItem* item);

    // The framework's callback: one transaction of a conversation (null
    // before the connect confirmation), its answer.
    static DDEAntwort DdeServerCallback(UINT type, UINT format, CDDEConv* conv, const char* topic,
                                        const char* item, const uint8_t* data, size_t size);
    // The server the process-wide instance id names.
    static CDDEServer* FindServer();
    // The socket's path (empty while not created).
    const std::string& GetSocketPath() const { return m_socketPath; }

private:
    void OnAccept();
    void OnConvReadable(CDDEConv* conv);
    void CloseConv(CDDEConv* conv);
    void EnableNotifiers(bool enable);

    DWORD m_dwDDEInstance = 0;
    CString m_strServiceName;
    CHSZ m_hszServiceName;
    CObList m_TopicList;
    CObList m_ConvList;
    CDDEServerSystemTopic m_SystemTopic;
    CDDESystemItem_TopicList m_SystemItemTopics;
    CDDESystemItem_ItemList m_SystemItemSysItems;
    CDDESystemItem_ItemList m_SystemItemItems;
    CDDESystemItem_FormatList m_SystemItemFormats;
    BOOL m_bCreated = FALSE;
    UINT m_uLastError = 0;
    int m_listenFd = -1;
    std::string m_socketPath;
    std::unique_ptr<QSocketNotifier> m_listenNotifier;
};
