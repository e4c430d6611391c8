#pragma once
// The renderer's own random widths: the C run time's generator formula
// (values 0..32767), held per renderer so that a realistic redraw neither
// reseeds the stitch libraries' sequence nor races with their workers.

#include <cstdint>

class CVerimoZufall {
public:
    static constexpr int kMax = 32767;

    void Seed(uint32_t seed) { m_zustand = seed; }
    int Next() {
        m_zustand = m_zustand * 214013u + 2531011u;
        return int((m_zustand >> 16) & 0x7FFFu);
    }

private:
    uint32_t m_zustand = 1;
};
