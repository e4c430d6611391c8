/*
 * Swaps the process-wide trace sink for a collector and checks what the trace calls hand to it.
 * SetTraceSink returns the sink it replaces, so each test can put the earlier one back when it
 * ends.
 */
#include "platform/core/Trace.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Captures every line while alive and puts the previous sink back.
class TraceCapture {
public:
    TraceCapture()
        : m_previous(SetTraceSink([this](const char* text) { m_lines.emplace_back(text); })) {}
    ~TraceCapture() { SetTraceSink(m_previous); }
    const std::vector<std::string>& Lines() const { return m_lines; }

private:
    // Must stay declared before m_previous: that member's initialiser installs a sink that appends
    // here.
    std::vector<std::string> m_lines;
    TraceSink m_previous;
};

}  // namespace

TEST(Trace, LinesReachTheInstalledSinkFormatted) {
    TraceCapture capture;
    // The literal %d must survive, as this call does no formatting; the null call below adds no
    // line.
    OutputDebugString("plain %d\n");
    OutputDebugString(nullptr);
    TraceFormat("%s took %lu ms\n", "Fill", 42ul);
    TRACE("%d%%", 7);
    EXPECT_EQ(capture.Lines(), (std::vector<std::string>{"plain %d\n", "Fill took 42 ms\n", "7%"}));
}

TEST(Trace, LongLinesAreNotCut) {
    TraceCapture capture;
    const std::string longText(100000, 'x');
    TraceFormat("<%s>", longText.c_str());
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0], "<" + longText + ">");
}

TEST(Trace, SetTraceSinkReturnsThePreviousSink) {
    std::vector<std::string> first;
    const TraceSink original = SetTraceSink([&](const char* text) { first.emplace_back(text); });
    EXPECT_TRUE(bool(original));
    const TraceSink previous = SetTraceSink(nullptr);  // back to the default
    ASSERT_TRUE(bool(previous));
    // Still writes to first, although it is no longer installed.
    previous("via returned sink");
    OutputDebugString("to the default sink");
    SetTraceSink(original);
    EXPECT_EQ(first, (std::vector<std::string>{"via returned sink"}));
}
