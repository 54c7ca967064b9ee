#pragma once
// The drive client run against the drive model on a virtual clock: every
// wait the client asks for is taken at once, so a drive that takes 105 s to
// format, or never answers, costs no real time.
#include <string>
#include <vector>

#include "link/drive_client.h"
#include "support/drive_model.h"

namespace lorvan::test {

struct DriveRun {
    long nowMs = 0;
    std::vector<link::DriveProgress> progress;
    int calls = 0;
    std::string written; // everything the client sent, as text
};

// Runs `client` against `drive` until the client is over. Answers arrive at
// the time the drive gives them, plus the line time of their bytes at 9600
// baud; a wait the client asks for runs out when nothing arrives in it. With
// `stopAfterProgress` the knitter presses stop once that many progress steps
// have been shown. A client that never ends fails the test.
DriveRun runAgainst(link::DriveClient& client, DriveModel& drive, int stopAfterProgress = -1);

} // namespace lorvan::test
