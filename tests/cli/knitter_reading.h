#pragma once
// Standard output of lorvan-cli as the knitter reads it: when the tool's
// instruction (recognised by `cue`) appears, the knitter selects the function
// on the simulated machine, once.
#include <sstream>
#include <string>
#include <utility>

#include "support/machine_simulator.h"

namespace lorvan::test {

class KnitterReading : public std::stringbuf {
  public:
    KnitterReading(MachineSimulator& m, std::string cue) : m_machine(m), m_cue(std::move(cue)) {}

  protected:
    int sync() override {
        if (!m_selected && str().find(m_cue) != std::string::npos) {
            m_selected = true;
            m_machine.selectFunction();
        }
        return 0;
    }

  private:
    MachineSimulator& m_machine;
    std::string m_cue;
    bool m_selected = false;
};

} // namespace lorvan::test
