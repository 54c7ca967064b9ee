// A whole disk through a real floppy drive's dialogue, on the program's real
// serial path (QSerialPort, the drive session, the Qt driver), against the
// drive simulator on a pseudo-terminal paced at 9600 baud: the wall time
// against the time the bytes take on the line, and the processor time of
// the program's thread.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <cstdio>
#include <ctime>

#include "app/drive_session.h"
#include "link/comm_port.h"
#include "platform/serial/qt_serial_line.h"
#include "platform/serial/qt_transfer_driver.h"
#include "platform/system/host_facts.h"
#include "support/drive_simulator.h"

using namespace lorvan;
using namespace lorvan::link;

namespace {

// Answers every prompt with its default button, so a session that asks something carries on
// without anyone at the keyboard.
class QuietPrompter : public Prompter {
  public:
    Answer ask(const Prompt& p) override { return p.defaultButton; }
};

// Time the processor spent on the calling thread alone, whole seconds plus nanoseconds over 1e9,
// so work done by the simulator on other threads is left out.
double threadCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

// Fills every sector the same way on each call, so the disk compared at the end equals the one
// sent or served; sectors 0 and 1 get id 1, sectors 2 and 3 get id 2, and so on.
disk::Disk fullDisk() {
    disk::Disk d;
    for (int s = 0; s < disk::kSectorCount; ++s) {
        d.sector(s).id[0] = static_cast<std::uint8_t>(s / 2 + 1);
        for (int i = 0; i < disk::kDataSize; ++i)
            d.sector(s).data[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(s * 3 + i);
    }
    return d;
}

void run(benchmark::State& state, bool write) {
    for (auto _ : state) {
        test::DriveScript script;
        // When reading, the simulator holds the full disk; when writing, it starts with a default
        // disk and the program sends the full one.
        if (!write) script.disk = fullDisk();
        test::DriveSimulator drive(script, true);
        QuietPrompter prompter;
        QtSerialLine line;
        QtTransferDriver driver;
        DriveSession session(line, driver, prompter, platform::hostFacts());
        // The driver must know its session before begin is called.
        driver.setSession(&session);
        const auto wall0 = std::chrono::steady_clock::now();
        const double cpu0 = threadCpuSeconds();
        DriveClient client = write ? DriveClient::writeDisk(fullDisk(), false) : DriveClient::readDisk();
        // If begin fails, nothing is waited for and the outcome check below marks the run as not
        // ok.
        if (session.begin(PortTarget{"Com1", drive.devicePath()}, std::move(client))) driver.waitForEnd();
        const double cpu = threadCpuSeconds() - cpu0;
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
        // Ten bit times per byte at 9600 bits a second, so 9600 bytes take 10 s.
        const double wire = static_cast<double>(drive.lineBytes()) * 10.0 / 9600.0;
        // The fixed pauses of bringing the drive into a known state.
        const DriveTimings t;
        const double pauses = (t.drainMs + t.switchMs) / 1000.0;
        const bool ok = session.outcome() == DriveSession::Outcome::Done &&
                        (!write ? session.client().disk() == fullDisk() : drive.disk() == fullDisk());
        state.SetIterationTime(wall);
        state.counters["ok"] = ok ? 1 : 0;
        state.counters["wall_s"] = wall;
        state.counters["wire_s"] = wire;
        // For example, 12 s of wall time against 10 s of wire time gives 20.
        state.counters["wall_over_wire_pct"] = 100.0 * (wall - wire) / wire;
        state.counters["wall_over_wire_and_pauses_pct"] = 100.0 * (wall - wire - pauses) / (wire + pauses);
        state.counters["cpu_s"] = cpu;
        state.counters["cpu_pct_of_wall"] = 100.0 * cpu / wall;
        if (!ok) state.SkipWithError("the disk did not come through whole");
    }
}

void BM_ReadWholeDiskPaced9600(benchmark::State& state) {
    run(state, false);
}
void BM_WriteAndCheckWholeDiskPaced9600(benchmark::State& state) {
    run(state, true);
}
// Each run is a whole disk at line speed, so one iteration is taken and its wall time is reported
// as the benchmark's time.
BENCHMARK(BM_ReadWholeDiskPaced9600)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_WriteAndCheckWholeDiskPaced9600)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    // Must exist before run builds the Qt serial line and driver.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
