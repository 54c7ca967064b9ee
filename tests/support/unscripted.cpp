#include "support/unscripted.h"

#include <gtest/gtest.h>

namespace lorvan::test {

void failUnscripted(const std::string& what) {
    // The failure is recorded before the throw, so that it counts even where
    // the exception is lost on its way out (a window's event loop).
    ADD_FAILURE() << what;
    throw UnscriptedCall(what);
}

} // namespace lorvan::test
