#pragma once
// The program's side of TWAIN: loads the source manager library
// "TWAIN_32.DLL" at run time, opens it for a window, lets the user choose a
// data source, enables the source, filters the window messages for the
// source's events and fetches every picture by native transfer as a packed
// DIB in global memory, which ReceiveImage gets (and must copy: the block
// is freed when it returns). Failed calls leave the return code and the
// source's status in the object; nothing here shows a message. Everything
// runs on the user-interface thread.

#include "controls/bilder/twain/TwainTypes.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/UiTypes.h"

class CTwainLink {
public:
    // The source manager library's name and its entry's export ordinal.
    static constexpr const char* kManagerLibrary = "TWAIN_32.DLL";
    static constexpr UINT kEntryOrdinal = 1;
    // What AcceptImage decides for a pending picture.
    enum Acceptance : int {
        kTransfer = 0,
        kSkip = 1,
        kCancelAll = 2,
    };

    explicit CTwainLink(HWND hWnd = nullptr);
    virtual ~CTwainLink();
    CTwainLink(const CTwainLink&) = delete;
    CTwainLink& operator=(const CTwainLink&) = delete;

    virtual void FillAppIdentity(TW_IDENTITY& identity);
    virtual BOOL ChooseSource();
    virtual BOOL OpenDataSource(const TW_IDENTITY* identity = nullptr);
    virtual int AcceptImage(const TW_IMAGEINFO& info);
    virtual BOOL DisableDataSource();
    virtual BOOL MayCloseSource();
    // A transferred picture: a packed DIB in global memory, freed after the call.
    virtual void ReceiveImage(HANDLE hDib, const TW_IMAGEINFO& info) = 0;

    BOOL LoadSourceManager(HWND hWnd);
    BOOL StartAcquire(int count);
    BOOL SetTransferCount(int count);
    BOOL EnableDataSource(BOOL showUserInterface);
    void CloseDataSource();
    void CloseSourceManager();
    void Unload();
    // TRUE when the message was the source's (the caller drops it).
    BOOL FilterMessage(MSG* pMsg);
    BOOL QueryCapability(TW_CAPABILITY& capability, TW_UINT16 cap, TW_UINT16 containerType);
    BOOL QueryOneValue(TW_UINT16 cap, TW_UINT32& value);
    BOOL SetOneValue(TW_UINT16 cap, int value, BOOL isSigned);
    BOOL QueryImageInfo(TW_IMAGEINFO& info);

    BOOL IsLoaded() const { return m_hModule != nullptr; }
    BOOL IsManagerOpen() const { return m_bManagerOpen; }
    BOOL IsSourceSelected() const { return m_bSourceSelected; }
    BOOL IsSourceOpen() const { return m_bSourceOpen; }
    BOOL IsSourceEnabled() const { return m_bSourceEnabled; }
    int GetModalUI() const { return m_nModalUI; }
    int GetTransferCount() const { return m_nTransferCount; }
    TW_UINT16 GetReturnCode() const { return m_rc; }
    const TW_STATUS& GetStatus() const { return m_status; }
    const TW_IDENTITY& GetSourceIdentity() const { return m_source; }
    const TW_IDENTITY& GetAppIdentity() const { return m_app; }

protected:
    BOOL CallManager(TW_IDENTITY* destination, TW_UINT32 group, TW_UINT16 argument, TW_UINT16 message,
                     TW_MEMREF data);
    void HandleSourceMessage(TW_UINT16 message);
    void RunTransfers();
    // One native transfer; false when the loop is to end.
    bool TransferNative(const TW_IMAGEINFO& info);
    // MSG_ENDXFER; whether pictures are still pending.
    bool EndTransfer();
    void ResetTransfers();

private:
    HMODULE m_hModule = nullptr;
    DSMENTRYPROC m_pEntry = nullptr;
    TW_IDENTITY m_app{};
    TW_IDENTITY m_source{};
    TW_STATUS m_status{};
    TW_UINT16 m_rc = TWRC_SUCCESS;
    HWND m_hParent = nullptr;
    int32_t m_bSourceSelected = 0;
    int32_t m_bManagerOpen = 0;
    int32_t m_bSourceOpen = 0;
    int32_t m_bSourceEnabled = 0;
    int32_t m_nModalUI = 1;
    int32_t m_nTransferCount = -1;
};
