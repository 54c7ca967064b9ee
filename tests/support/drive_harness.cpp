/*
 * Runs a drive client against the drive model on a virtual clock. Each step the client returns is
 * recorded, its written bytes go to the model, and the model's replies are queued for the time
 * they arrive. The loop then gives the client the earliest reply that arrives within its wait, or
 * the end of that wait, and moves the clock to match.
 */
#include "support/drive_harness.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace lorvan::test {

using namespace lorvan::link;
using End = DriveClient::End;

namespace {
struct Delivery {
    long at;
    std::vector<std::uint8_t> bytes;
};
} // namespace

DriveRun runAgainst(DriveClient& client, DriveModel& drive, int stopAfterProgress) {
    DriveRun run;
    std::vector<Delivery> pending;
    long deadline = -1;
    bool stopped = false;
    auto handle = [&](const DriveStep& step) {
        ++run.calls;
        run.progress.insert(run.progress.end(), step.progress.begin(), step.progress.end());
        run.written.append(step.write.begin(), step.write.end());
        if (!step.write.empty()) {
            // The time the bytes take on the line at 9600 baud, ten bits a byte, in whole
            // milliseconds: an 8-byte write takes 80000 / 9600 = 8 ms.
            const long sent = run.nowMs + static_cast<long>(step.write.size() * 10 * 1000 / 9600);
            for (auto& r : drive.feed(step.write.data(), step.write.size(), sent))
                pending.push_back(Delivery{
                    sent + r.delayMs + static_cast<long>(r.bytes.size() * 10 * 1000 / 9600), r.bytes});
        }
        // A negative wait means the client waits only for bytes, with no timeout.
        deadline = step.waitMs < 0 ? -1 : run.nowMs + step.waitMs;
        // Stop is pressed only once, the first time the progress count reaches the limit.
        if (!stopped && stopAfterProgress >= 0 &&
            static_cast<int>(run.progress.size()) >= stopAfterProgress) {
            stopped = true;
            return true;
        }
        return false;
    };
    bool stopNow = handle(client.start());
    for (int guard = 0; guard < 100000 && client.end() == End::Running; ++guard) {
        if (stopNow) {
            stopNow = false;
            handle(client.stop());
            continue;
        }
        auto first = std::min_element(pending.begin(), pending.end(),
                                      [](const Delivery& a, const Delivery& b) { return a.at < b.at; });
        // A reply due after the deadline stays queued, and the timeout comes first.
        if (first != pending.end() && (deadline < 0 || first->at <= deadline)) {
            const Delivery d = *first;
            pending.erase(first);
            // The clock never moves backwards.
            run.nowMs = std::max(run.nowMs, d.at);
            stopNow = handle(client.feed(d.bytes.data(), d.bytes.size()));
        } else if (deadline >= 0) {
            run.nowMs = deadline;
            stopNow = handle(client.timeElapsed());
        } else {
            ADD_FAILURE() << "the client waits for nothing and is not over";
            break;
        }
    }
    EXPECT_NE(client.end(), End::Running) << "the client never ended";
    return run;
}

} // namespace lorvan::test
