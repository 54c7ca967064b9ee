#pragma once
// Asks the desktop not to sleep or start the screen saver while a transfer
// or a step with the drive runs: a computer that falls asleep halfway
// through a disk leaves the knitter with nothing.
#include <string>

namespace lorvan {

class KeepAwake {
  public:
    virtual ~KeepAwake() = default;
    // Held until release(); holding again while held changes nothing.
    virtual void hold(const std::string& reason) = 0;
    virtual void release() = 0;
};

// Holds `keepAwake` for as long as it lives, so that every way out of a
// transfer releases it; a null pointer holds nothing.
class KeptAwake {
  public:
    KeptAwake(KeepAwake* keepAwake, const std::string& reason) : m_keepAwake(keepAwake) {
        if (m_keepAwake) m_keepAwake->hold(reason);
    }
    ~KeptAwake() {
        if (m_keepAwake) m_keepAwake->release();
    }
    KeptAwake(const KeptAwake&) = delete;
    KeptAwake& operator=(const KeptAwake&) = delete;

  private:
    KeepAwake* m_keepAwake;
};

} // namespace lorvan
