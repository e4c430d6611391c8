/*
 * Keeps metafile bytes in a process-wide table, gives out numbers that stand for them, and reads
 * files into memory. Each handle function turns its typed handle into an integer and names one of
 * the two maps to Add, Find or Remove, which hold the shared mutex while they look up or change
 * it. The bytes sit behind shared pointers to const data, so what Find returned stays valid after
 * the handle is removed. ReadWholeFile stands apart and touches no table.
 */
#include "platform/gdi/metafile/MetaFileStore.h"

#include "platform/core/Exceptions.h"
#include "platform/core/File.h"
#include "platform/core/LastError.h"
#include "platform/gdi/metafile/MetaFileBytes.h"

#include <cerrno>
#include <map>
#include <mutex>

namespace gdi::meta {

namespace {

// One table for both kinds; a handle names one kind only.
struct Store {
    std::mutex mutex;
    std::map<uintptr_t, Bytes> enhanced;
    std::map<uintptr_t, Bytes> windows;
    uintptr_t next = 0x4D000;
};

Store& TheStore() {
    static Store store;
    return store;
}

uintptr_t Add(std::map<uintptr_t, Bytes> Store::*table, std::vector<uint8_t> bytes) {
    Store& store = TheStore();
    // Wrapped before the lock is taken, so that this allocation does not hold up other threads.
    auto shared = std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
    std::lock_guard lock(store.mutex);
    // The counter serves both maps and only grows, so the two kinds get different numbers and a
    // removed handle is not issued again.
    const uintptr_t handle = ++store.next;
    (store.*table)[handle] = std::move(shared);
    return handle;
}

Bytes Find(std::map<uintptr_t, Bytes> Store::*table, uintptr_t handle) {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    auto it = (store.*table).find(handle);
    if (it == (store.*table).end()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    return it->second;
}

bool Remove(std::map<uintptr_t, Bytes> Store::*table, uintptr_t handle) {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    if ((store.*table).erase(handle) == 0) {
        SetLastError(ERROR_INVALID_HANDLE);
        return false;
    }
    return true;
}

}  // namespace

HENHMETAFILE AddEnhMetaFile(std::vector<uint8_t> bytes) {
    return reinterpret_cast<HENHMETAFILE>(Add(&Store::enhanced, std::move(bytes)));
}
HMETAFILE AddWinMetaFile(std::vector<uint8_t> bytes) {
    return reinterpret_cast<HMETAFILE>(Add(&Store::windows, std::move(bytes)));
}
Bytes FindEnhMetaFile(HENHMETAFILE handle) {
    return Find(&Store::enhanced, reinterpret_cast<uintptr_t>(handle));
}
Bytes FindWinMetaFile(HMETAFILE handle) {
    return Find(&Store::windows, reinterpret_cast<uintptr_t>(handle));
}
bool RemoveEnhMetaFile(HENHMETAFILE handle) {
    return Remove(&Store::enhanced, reinterpret_cast<uintptr_t>(handle));
}
bool RemoveWinMetaFile(HMETAFILE handle) {
    return Remove(&Store::windows, reinterpret_cast<uintptr_t>(handle));
}

bool ReadWholeFile(LPCSTR path, std::vector<uint8_t>& bytes) {
    if (path == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    // Only a regular file: a FIFO of the name would block the reading.
    CFile file;
    CFileException error;
    if (!file.Open(path, CFile::modeRead | CFile::typeBinary | CFile::modeRegularFile, &error)) {
        SetLastError(LastErrorFromErrno(error.m_lOsError));
        return false;
    }
    bytes.clear();
    uint8_t chunk[65536];
    try {
        for (;;) {
            const UINT got = file.Read(chunk, UINT(sizeof chunk));
            if (got == 0) {
                return true;
            }
            // Tested before the insert, so a file of exactly kMaxMetaFileBytes is accepted. On
            // this failure and on a read fault `bytes` keeps the chunks read so far, so it counts
            // only after true.
            if (bytes.size() + got > kMaxMetaFileBytes) {
                SetLastError(ERROR_NOT_ENOUGH_MEMORY);
                return false;
            }
            bytes.insert(bytes.end(), chunk, chunk + got);
        }
    } catch (const CFileException&) {
        SetLastError(ERROR_READ_FAULT);
        return false;
    }
}

}  // namespace gdi::meta
