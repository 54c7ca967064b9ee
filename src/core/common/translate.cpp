/*
 * Holds one process-wide lookup pointer that tr consults, returning the text unchanged while none
 * is set and an empty string for a null text.
 */
#include "common/translate.h"

namespace lorvan {
namespace {
TextLookup g_lookup = nullptr;
} // namespace

std::string tr(const char* text) {
    if (text == nullptr) return {};
    return g_lookup ? g_lookup(text) : std::string(text);
}

void setTextLookup(TextLookup lookup) {
    g_lookup = lookup;
}

} // namespace lorvan
