/*
 * Declares the accessor for the program's fixed version text.
 */
#pragma once
namespace lorvan::platform {
const char* versionText();
}
