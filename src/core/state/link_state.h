#pragma once
// State of the machine link kept between commands.
#include "ports/serial_line.h"

namespace lorvan {

struct LinkState {
    // A serial error occurred or the knitter stopped the transfer; cleared by
    // a successful `OpenComPort`.
    bool TransferAborted = false;
    // The device-control block lives as long as the program; every opening
    // fills it again from the two mode texts.
    Dcb dcb;
};

} // namespace lorvan
