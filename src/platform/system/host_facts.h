#pragma once
// The facts of the operating system this program was built for, handed to
// the rules of the core, which never ask themselves.
#include "ports/platform_facts.h"

namespace lorvan::platform {

const PlatformFacts& hostFacts();

} // namespace lorvan::platform
