// Any bytes from a floppy drive, fed to the computer's side of the drive
// dialogue for each job (condition, survey, whole-disk read, write with or
// without a format), cut into pieces and mixed with waits that run out:
//
//   - the job always ends: once the input is used up, a few waits running
//     out end it (a silent drive), never an endless dialogue;
//   - every wait asked for is within the drive's documented limits;
//   - the last bytes sent leave the drive in operation mode (M1), and
//     nothing is sent after the end;
//   - a read that ends done has asked for the ID and the data of every
//     sector it does not name as unread: a disk file written from it holds
//     the whole disk, and a read that did not end done gives nothing to
//     write.
//
// The first input byte chooses the job (bits 0-1) and whether a write
// formats first (bit 2); then each piece is a length byte (0 means a wait
// runs out) followed by that many bytes from the drive.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

#include "link/drive_client.h"

using namespace lorvan;
using namespace lorvan::link;

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

disk::Disk someDisk() {
    disk::Disk d;
    for (int s = 0; s < disk::kSectorCount; s += 3) {
        d.sector(s).id[0] = static_cast<std::uint8_t>(s / 2 + 1);
        d.sector(s).data[static_cast<std::size_t>(s)] = 0x5A;
    }
    return d;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const std::uint8_t choice = data[0];
    DriveClient client = [&] {
        switch (choice & 3) {
        case 0:
            return DriveClient::status();
        case 1:
            return DriveClient::survey();
        case 2:
            return DriveClient::readDisk();
        default:
            return DriveClient::writeDisk(someDisk(), (choice & 4) != 0);
        }
    }();
    const DriveTimings limits;
    std::string sent;
    bool over = false;
    const auto take = [&](const DriveStep& step) {
        check(!over || step.write.empty()); // nothing after the end
        sent.append(step.write.begin(), step.write.end());
        if (step.waitMs < 0) {
            over = true;
            check(client.end() != DriveClient::End::Running);
        } else {
            check(client.end() == DriveClient::End::Running);
            check(step.waitMs <= limits.formatMs);
        }
        for (const auto& p : step.progress)
            check(p.done >= 0 && p.done <= p.total && p.secondsLeft >= 0);
    };
    take(client.start());
    std::size_t i = 1;
    while (i < size) {
        const std::size_t n = data[i++];
        if (n == 0) {
            take(client.timeElapsed());
            continue;
        }
        const std::size_t piece = std::min(n, size - i);
        take(client.feed(data + i, piece));
        i += piece;
    }
    // The drive says nothing more: a few waits end the job.
    for (int k = 0; k < 8 && !over; ++k)
        take(client.timeElapsed());
    check(over);
    check(sent.size() >= 3 && sent.compare(sent.size() - 3, 3, "M1\r") == 0);

    if (client.job() == DriveClient::Job::Read && client.end() == DriveClient::End::Done) {
        const std::set<int> unread(client.unreadSectors().begin(), client.unreadSectors().end());
        for (int s = 0; s < disk::kSectorCount; ++s) {
            if (unread.count(s)) continue;
            check(sent.find("A" + std::to_string(s) + "\r") != std::string::npos);
            check(sent.find("R" + std::to_string(s) + ",1\r") != std::string::npos);
        }
    }
    return 0;
}
