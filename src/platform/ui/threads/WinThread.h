#pragma once
// Worker threads: a function with one parameter runs on its own thread and
// answers an exit code. Workers talk to the user-interface thread only by
// posting messages (PostMessage may be called from any thread); they never
// touch windows.
//
//   CWinThread* worker = AfxBeginThread(Compute, &job, THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
//   worker->m_bAutoDelete = FALSE;
//   worker->ResumeThread();
//   ... GetExitCodeThread(worker->m_hThread, &code) answers STILL_ACTIVE until Compute returns

#include "platform/gdi/GdiTypes.h"
#include "platform/ui/CmdTarget.h"

#include <memory>

using AFX_THREADPROC = UINT (*)(LPVOID pParam);
struct SECURITY_ATTRIBUTES;
using LPSECURITY_ATTRIBUTES = SECURITY_ATTRIBUTES*;

// The exit code of a thread that is still running.
constexpr DWORD STILL_ACTIVE = 259;
constexpr DWORD CREATE_SUSPENDED = 0x00000004;
constexpr DWORD INFINITE = 0xFFFFFFFF;
constexpr DWORD WAIT_OBJECT_0 = 0;
constexpr DWORD WAIT_TIMEOUT = 258;
constexpr DWORD WAIT_FAILED = 0xFFFFFFFF;

// Thread priorities. They are recorded and answered; the threads all run at
// the process's priority (raising one needs rights a user does not have).
constexpr int THREAD_PRIORITY_IDLE = -15;
constexpr int THREAD_PRIORITY_LOWEST = -2;
constexpr int THREAD_PRIORITY_BELOW_NORMAL = -1;
constexpr int THREAD_PRIORITY_NORMAL = 0;
constexpr int THREAD_PRIORITY_ABOVE_NORMAL = 1;
constexpr int THREAD_PRIORITY_HIGHEST = 2;
constexpr int THREAD_PRIORITY_TIME_CRITICAL = 15;

namespace ui {
struct ThreadControl;
}

class CWinThread : public CCmdTarget {
    DECLARE_DYNAMIC(CWinThread)
public:
    ~CWinThread() override;
    CWinThread(const CWinThread&) = delete;
    CWinThread& operator=(const CWinThread&) = delete;

    // The object deletes itself on the worker thread when the function has
    // returned. A caller that reads the exit code clears it while the thread
    // is still suspended and deletes the object itself.
    BOOL m_bAutoDelete = TRUE;
    // Valid until the object is deleted.
    HANDLE m_hThread = nullptr;
    DWORD m_nThreadID = 0;
    operator HANDLE() const { return m_hThread; }

    // Lets a suspended thread run; the previous suspend count (0: it ran
    // already), 0xFFFFFFFF for an object whose thread is gone.
    DWORD ResumeThread();
    BOOL SetThreadPriority(int nPriority);
    int GetThreadPriority() const;

private:
    friend CWinThread* AfxBeginThread(AFX_THREADPROC, LPVOID, int, UINT, DWORD,
                                      LPSECURITY_ATTRIBUTES);
    CWinThread() = default;
    std::shared_ptr<ui::ThreadControl> m_control;
};

// Starts pfnThreadProc(pParam) on a new thread (created suspended with
// CREATE_SUSPENDED); nStackSize 0 takes the default. nullptr when no thread
// could be made.
CWinThread* AfxBeginThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam,
                           int nPriority = THREAD_PRIORITY_NORMAL, UINT nStackSize = 0,
                           DWORD dwCreateFlags = 0, LPSECURITY_ATTRIBUTES lpSecurityAttrs = nullptr);

// STILL_ACTIVE while the thread's function runs (or has not started), then
// its result. FALSE for a handle that is not a live thread object's.
BOOL GetExitCodeThread(HANDLE hThread, DWORD* lpExitCode);
// Waits until the thread's function has returned or the time is up:
// WAIT_OBJECT_0, WAIT_TIMEOUT, or WAIT_FAILED for an unknown handle. Never
// call it for a suspended thread with INFINITE.
DWORD WaitForSingleObject(HANDLE hHandle, DWORD dwMilliseconds);
BOOL SetThreadPriority(HANDLE hThread, int nPriority);
int GetThreadPriority(HANDLE hThread);
void Sleep(DWORD dwMilliseconds);

struct SYSTEM_INFO {
    DWORD dwNumberOfProcessors;
    DWORD dwPageSize;
};
// The processors the system reports (at least 1) and the page size.
void GetSystemInfo(SYSTEM_INFO* lpSystemInfo);
