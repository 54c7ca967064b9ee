#pragma once
// The result of an editing operation that can be refused: either the new
// value, or the exact text the user is told why nothing changed.
#include <optional>
#include <utility>

namespace lorvan::editor {

template <class T> struct Refusable {
    std::optional<T> value;
    const char* refusal = nullptr;

    static Refusable accepted(T v) { return {std::move(v), nullptr}; }
    static Refusable refused(const char* text) { return {std::nullopt, text}; }
    explicit operator bool() const { return value.has_value(); }
};

} // namespace lorvan::editor
