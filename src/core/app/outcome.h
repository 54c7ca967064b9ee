#pragma once
// How a command ended, for the callers that go on or stop depending on it
// (the save questions, shutdown, a command that needs a save first).
namespace lorvan {

enum class Outcome {
    Done,      // the command did what it was asked
    Cancelled, // the knitter cancelled a question or a chooser
    Refused,   // the input or the state did not allow it; the knitter was told
    Failed,    // a file or the system failed; the knitter was told
};

} // namespace lorvan
