#pragma once
// The two sides of a transfer to or from the machine that the machine-link
// session drives: the transfer window and what runs the session (the pause
// timer and the wait for the end).
#include <string>

namespace lorvan {

// The transfer window `RecForm` as the session drives it.
class TransferWindow {
  public:
    virtual ~TransferWindow() = default;
    // Shown centred over the main window; the main window takes no commands
    // while it is up.
    virtual void showCentred() = 0;
    // `Label1`, repainted at once.
    virtual void setInstruction(const std::string& text) = 0;
    // Block `block` (0..31) has been moved: the strip grows to 8 x (block + 1).
    virtual void showProgress(int block) = 0;
    virtual void hide() = 0;
};

// Told when a pause the driver timed is over.
class PauseListener {
  public:
    virtual ~PauseListener() = default;
    virtual void pauseElapsed() = 0;
};

// What runs the session: it times the pause and waits for the end.
class TransferDriver {
  public:
    virtual ~TransferDriver() = default;
    // Calls PauseListener::pauseElapsed() after `ms` milliseconds.
    virtual void startPause(int ms) = 0;
    virtual void cancelPause() = 0;
    // The command is over (completed, stopped or failed).
    virtual void transferEnded() = 0;
};

} // namespace lorvan
