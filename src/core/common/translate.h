#pragma once
// The texts the knitter reads are written in Dutch and marked with LV_TEXT.
// Where the core glues a text to other pieces (a file name, a number), the
// whole message can no longer be looked up in the translation catalogue, so
// the core looks up each marked piece itself through `tr`. Until the window
// layer installs a lookup at start-up, `tr` returns the text unchanged: the
// core's own tests, and the command-line tool, keep seeing Dutch.
#include <string>

namespace lorvan {

// Returns the translation of a marked text (the text itself when it has none).
using TextLookup = std::string (*)(const char* text);

// The text in the knitter's language.
std::string tr(const char* text);

// Installs the lookup `tr` uses from now on; null goes back to the texts
// themselves. Set once at start-up, before any window is built.
void setTextLookup(TextLookup lookup);

} // namespace lorvan
