/*
 * Runs a thread object's procedure on a detached std::thread. Object and worker share a
 * reference-counted ThreadControl, so either may end first. A handle is the control's address, and
 * the handle functions find the control through a table that the object's destructor clears, so
 * they fail once the object is gone. Changes to the suspend count and the end flags are made under
 * the control's mutex and then announced through its condition variable. Suspension only holds a
 * worker back before its procedure starts.
 */
#include "platform/ui/threads/WinThread.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace ui {

// What the thread object and its worker share; every field is read and
// written under the mutex.
struct ThreadControl {
    std::mutex mutex;
    std::condition_variable changed;
    DWORD suspendCount = 0;
    bool finished = false;
    bool objectGone = false;  // the CWinThread was deleted
    DWORD exitCode = STILL_ACTIVE;
    int priority = THREAD_PRIORITY_NORMAL;
};

}  // namespace ui

namespace {

// The live thread objects by handle (the handle is its control's address).
struct ThreadTable {
    std::mutex mutex;
    // Weak pointers, so that an entry does not keep a control alive.
    std::map<HANDLE, std::weak_ptr<ui::ThreadControl>> controls;
};

ThreadTable& Table() {
    static ThreadTable* table = new ThreadTable;  // outlives workers that end at exit
    return *table;
}

std::shared_ptr<ui::ThreadControl> Find(HANDLE handle) {
    ThreadTable& table = Table();
    std::lock_guard lock(table.mutex);
    auto it = table.controls.find(handle);
    // The caller gets a share of its own, so the control outlasts a wait even when the thread
    // object is deleted meanwhile.
    return it != table.controls.end() ? it->second.lock() : nullptr;
}

std::atomic<DWORD> g_nextThreadId{1};

void RunWorker(std::shared_ptr<ui::ThreadControl> control, AFX_THREADPROC proc, LPVOID param,
               CWinThread* object) {
    {
        std::unique_lock lock(control->mutex);
        // Two events end the wait: the count reaching 0, or the object's deletion. A count still
        // above 0 afterwards means deletion came first.
        control->changed.wait(lock, [&] { return control->suspendCount == 0 || control->objectGone; });
        if (control->suspendCount != 0) {
            return;  // deleted before it ever ran
        }
    }
    // Called without the mutex, so other threads can query and wait while the procedure runs.
    const DWORD code = proc(param);
    bool deleteObject = false;
    {
        std::lock_guard lock(control->mutex);
        // The order of the test matters: object may be read only while objectGone is false, as the
        // pointer dangles afterwards.
        deleteObject = !control->objectGone && object->m_bAutoDelete;
        control->exitCode = code;
        control->finished = true;
    }
    control->changed.notify_all();
    // Deleted outside the lock, because the destructor takes the same mutex and would block on
    // itself.
    if (deleteObject) {
        delete object;
    }
}

}  // namespace

IMPLEMENT_DYNAMIC(CWinThread, CCmdTarget)

CWinThread::~CWinThread() {
    // Without a control there is neither a worker nor a table entry to look after.
    if (m_control == nullptr) {
        return;
    }
    {
        ThreadTable& table = Table();
        std::lock_guard lock(table.mutex);
        table.controls.erase(m_hThread);
    }
    {
        std::lock_guard lock(m_control->mutex);
        // A worker still waiting to start wakes up on this and ends without calling its procedure.
        m_control->objectGone = true;
    }
    m_control->changed.notify_all();
}

// Returns the count before the call: 1 means this call releases the worker, 0 that it was already
// released. Without a control the result is 0xFFFFFFFF.
DWORD CWinThread::ResumeThread() {
    if (m_control == nullptr) {
        return 0xFFFFFFFF;
    }
    DWORD previous = 0;
    {
        std::lock_guard lock(m_control->mutex);
        previous = m_control->suspendCount;
        if (previous > 0) {
            --m_control->suspendCount;
        }
    }
    m_control->changed.notify_all();
    return previous;
}

BOOL CWinThread::SetThreadPriority(int nPriority) {
    // The "::" is needed, since the member of the same name hides the global function.
    return ::SetThreadPriority(m_hThread, nPriority);
}

int CWinThread::GetThreadPriority() const {
    return ::GetThreadPriority(m_hThread);
}

CWinThread* AfxBeginThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam, int nPriority, UINT,
                           DWORD dwCreateFlags, LPSECURITY_ATTRIBUTES) {
    if (pfnThreadProc == nullptr) {
        return nullptr;
    }
    auto* object = new CWinThread;
    auto control = std::make_shared<ui::ThreadControl>();
    // The worker waits until the object is complete, suspended or not.
    control->suspendCount = 1;
    control->priority = nPriority;
    object->m_control = control;
    object->m_hThread = control.get();
    object->m_nThreadID = g_nextThreadId++;
    {
        ThreadTable& table = Table();
        std::lock_guard lock(table.mutex);
        table.controls[object->m_hThread] = control;
    }
    try {
        std::thread(RunWorker, control, pfnThreadProc, pParam, object).detach();
    } catch (const std::system_error&) {
        // std::thread throws when the system cannot start a thread. The destructor then also takes
        // the handle out of the table.
        delete object;
        return nullptr;
    }
    // With CREATE_SUSPENDED the count stays at 1 until the caller resumes. Once released, the
    // worker may finish and delete an object with m_bAutoDelete set, so a caller that needs the
    // object longer creates it suspended and clears the flag before resuming.
    if ((dwCreateFlags & CREATE_SUSPENDED) == 0) {
        object->ResumeThread();
    }
    return object;
}

// Before the worker has finished, the code delivered is STILL_ACTIVE.
BOOL GetExitCodeThread(HANDLE hThread, DWORD* lpExitCode) {
    std::shared_ptr<ui::ThreadControl> control = Find(hThread);
    if (control == nullptr || lpExitCode == nullptr) {
        return FALSE;
    }
    std::lock_guard lock(control->mutex);
    *lpExitCode = control->exitCode;
    return TRUE;
}

DWORD WaitForSingleObject(HANDLE hHandle, DWORD dwMilliseconds) {
    std::shared_ptr<ui::ThreadControl> control = Find(hHandle);
    if (control == nullptr) {
        return WAIT_FAILED;
    }
    std::unique_lock lock(control->mutex);
    // The condition variable also signals resuming and deletion, so the wait tests finished
    // itself. A thread that ended earlier is seen at once, and a timeout of 0 just asks.
    auto done = [&] { return control->finished; };
    if (dwMilliseconds == INFINITE) {
        control->changed.wait(lock, done);
        return WAIT_OBJECT_0;
    }
    return control->changed.wait_for(lock, std::chrono::milliseconds(dwMilliseconds), done)
               ? WAIT_OBJECT_0
               : WAIT_TIMEOUT;
}

BOOL SetThreadPriority(HANDLE hThread, int nPriority) {
    std::shared_ptr<ui::ThreadControl> control = Find(hThread);
    if (control == nullptr) {
        return FALSE;
    }
    std::lock_guard lock(control->mutex);
    // Kept for GetThreadPriority to report; the running thread is not touched.
    control->priority = nPriority;
    return TRUE;
}

int GetThreadPriority(HANDLE hThread) {
    std::shared_ptr<ui::ThreadControl> control = Find(hThread);
    if (control == nullptr) {
        return 0x7FFFFFFF;  // THREAD_PRIORITY_ERROR_RETURN
    }
    std::lock_guard lock(control->mutex);
    return control->priority;
}

void Sleep(DWORD dwMilliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(dwMilliseconds));
}

void GetSystemInfo(SYSTEM_INFO* lpSystemInfo) {
    if (lpSystemInfo == nullptr) {
        return;
    }
    // hardware_concurrency may answer 0 when the number is unknown; callers get at least 1.
    lpSystemInfo->dwNumberOfProcessors = std::max(1u, std::thread::hardware_concurrency());
    const long page = sysconf(_SC_PAGESIZE);
    lpSystemInfo->dwPageSize = page > 0 ? DWORD(page) : 4096;
}
