#pragma once
// What a test double does with a call that nobody scripted: the test fails at
// once with a message naming the call, and the call never returns. A made-up
// answer would let the code under test carry on with it, and a question that
// is asked again until the answer suits (the background colour of an opened
// pattern) would then be asked for ever.
#include <stdexcept>
#include <string>

namespace lorvan::test {

class UnscriptedCall : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

// Records a test failure naming `what`, then throws UnscriptedCall, which
// ends the test body.
[[noreturn]] void failUnscripted(const std::string& what);

} // namespace lorvan::test
