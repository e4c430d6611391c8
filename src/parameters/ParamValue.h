#pragma once
// One stitch parameter: its value and whether the value counts. A set that
// describes a change carries only the values the user entered as defined, and
// merging applies exactly those (CParaSatz::MergeDefined).

#include <cstdint>
#include <type_traits>

#include "platform/core/String.h"

// The one-byte flag values that combine bitwise (not bool).
template <typename T>
concept FlagByte = sizeof(T) == 1 && std::is_integral_v<T> && !std::is_same_v<T, bool>;

template <typename T>
class ParamValue {
public:
    // Undefined; scalars start at zero rather than unset.
    ParamValue() = default;
    // Every stored value counts.
    ParamValue(const T& value) : m_value(value), m_defined(true), m_enabled(true) {}

    const T& Get() const { return m_value; }
    operator const T&() const { return m_value; }
    void Set(const T& value) { *this = ParamValue(value); }

    bool IsDefined() const { return m_defined; }
    void SetDefined(bool defined) { m_defined = defined; }
    // Set by every constructor and carried by every copy; nothing reads it.
    bool IsEnabled() const { return m_enabled; }

    // Takes the other's value when it counts.
    void TakeIfDefined(const ParamValue& other) {
        if (other.m_defined) {
            m_value = other.m_value;
            m_defined = true;
        }
    }
    // True only when both count and their values differ.
    bool Differs(const ParamValue& other) const {
        return m_defined && other.m_defined && !(m_value == other.m_value);
    }

    // Flag bytes combined over several items; the result counts.
    T operator&=(T bits) requires FlagByte<T> {
        m_value = T(m_value & bits);
        m_defined = true;
        return m_value;
    }
    T operator|=(T bits) requires FlagByte<T> {
        m_value = T(m_value | bits);
        m_defined = true;
        return m_value;
    }

    // The typed forms the rest of the system calls.
    int32_t GetInt() const requires std::is_same_v<T, int32_t> { return m_value; }
    void SetInt(int32_t value) requires std::is_same_v<T, int32_t> { Set(value); }
    T GetShortValue() const requires(sizeof(T) == 2 && std::is_integral_v<T>) { return m_value; }
    void SetShort(T value) requires(sizeof(T) == 2 && std::is_integral_v<T>) { Set(value); }
    int8_t GetCharValue() const requires FlagByte<T> { return int8_t(m_value); }
    uint8_t GetByteValue() const requires FlagByte<T> { return uint8_t(m_value); }
    void SetChar(T value) requires FlagByte<T> { Set(value); }
    T OrChar(T bits) requires FlagByte<T> { return *this |= bits; }
    const CString& GetString() const requires std::is_same_v<T, CString> { return m_value; }
    bool IsIntDefined() const { return m_defined; }
    bool IsShortDefined() const { return m_defined; }
    bool IsCharDefined() const { return m_defined; }
    void SetIntDefined(bool defined) { m_defined = defined; }

private:
    T m_value{};
    bool m_defined = false;
    bool m_enabled = true;
};
