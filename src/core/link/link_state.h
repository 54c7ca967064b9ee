#pragma once
// State of the machine link kept between commands.
namespace lorvan {

struct LinkState {
    bool TransferAborted = false;
};

} // namespace lorvan
