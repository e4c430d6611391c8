/*
 * Routes trace text to one process-wide sink that callers can swap. The formatting function builds
 * the complete string and hands it to the plain one, which copies the current sink under a mutex
 * and calls that copy.
 */
#include "platform/core/Trace.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <utility>

namespace {

void DefaultTraceSink(const char* text) {
    // Read once: the environment does not change for a running program.
    static const bool enabled = std::getenv("QUILLET_TRACE") != nullptr;
    if (enabled) {
        std::fputs(text, stderr);
    }
}

// Timing lines may come from worker threads, so the sink swap is guarded.
std::mutex& SinkMutex() {
    static std::mutex mutex;
    return mutex;
}

TraceSink& CurrentSink() {
    static TraceSink sink = DefaultTraceSink;
    return sink;
}

}  // namespace

TraceSink SetTraceSink(TraceSink sink) {
    // Calling an empty std::function would throw, so the stored sink is kept callable.
    if (!sink) {
        sink = DefaultTraceSink;
    }
    std::lock_guard<std::mutex> lock(SinkMutex());
    return std::exchange(CurrentSink(), std::move(sink));
}

void OutputDebugString(const char* text) {
    if (text == nullptr) {
        return;
    }
    // The copy is called after the lock is released, so a sink may itself trace or install another
    // sink without deadlocking on this non-recursive mutex.
    TraceSink sink;
    {
        std::lock_guard<std::mutex> lock(SinkMutex());
        sink = CurrentSink();
    }
    sink(text);
}

void OutputDebugStringA(const char* text) {
    OutputDebugString(text);
}

void TraceFormat(const char* format, ...) {
    if (format == nullptr) {
        return;
    }
    va_list args;
    va_start(args, format);
    // Measuring uses up an argument list, so the second pass needs its own.
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (length < 0) {
        va_end(args);
        return;
    }
    std::string text(size_t(length) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), format, args);
    va_end(args);
    text.resize(size_t(length));
    OutputDebugString(text.c_str());
}
