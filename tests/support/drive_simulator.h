#pragma once
// A floppy drive of the knitting machines at the far end of a
// pseudo-terminal: the drive model (drive_model.h) answering on a thread of
// its own, in real time, so that the program opens devicePath() as it opens
// any serial port. With `paced` every byte it sends takes its time at 9600
// baud, as on the real line.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/drive_model.h"

namespace lorvan::test {

class DriveSimulator {
  public:
    explicit DriveSimulator(DriveScript script, bool paced = false);
    ~DriveSimulator();
    DriveSimulator(const DriveSimulator&) = delete;
    DriveSimulator& operator=(const DriveSimulator&) = delete;

    const std::string& devicePath() const { return m_devicePath; }

    disk::Disk disk() const;
    bool fdcMode() const;
    std::vector<std::string> commands() const;
    std::vector<std::string> problems() const;
    int formats() const;
    // Bytes that went over the line, both ways.
    std::size_t lineBytes() const { return m_lineBytes.load(); }

  private:
    void run();

    DriveModel m_model;
    bool m_paced;
    int m_master = -1;
    int m_slave = -1;
    int m_quitPipe[2] = {-1, -1};
    std::string m_devicePath;
    mutable std::mutex m_mutex;
    std::atomic<std::size_t> m_lineBytes{0};
    std::thread m_thread;
};

} // namespace lorvan::test
