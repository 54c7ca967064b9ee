#pragma once
// Ctrl-C while the tool talks to the machine or a drive presses the stop
// button: the session ends its step the way the window's stop button ends
// it (the drive left ready, the line closed) instead of the process dying
// in the middle of a command.
#include <functional>
#include <memory>

namespace lorvan::cli {

class InterruptAsStop {
  public:
    // `stop` is called on the event loop, never in the signal handler.
    explicit InterruptAsStop(std::function<void()> stop);
    ~InterruptAsStop();
    InterruptAsStop(const InterruptAsStop&) = delete;
    InterruptAsStop& operator=(const InterruptAsStop&) = delete;

    // Ctrl-C was pressed.
    bool interrupted = false;

  private:
    struct Hook;
    std::unique_ptr<Hook> m_hook;
};

} // namespace lorvan::cli
