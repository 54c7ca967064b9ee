// The machine link against the machine simulator on a pseudo-terminal,
// through the program's real serial path (QSerialPort, the transfer session,
// the Qt driver).
//
// Answering at once: wall time of a whole transfer, the turnaround of every
// exchange (the machine's last byte to the program's first answer byte) and
// the program's processor time. Paced at 9600 baud, each machine's tracks
// both ways: the transfer's wall time, to the last byte on the line, against
// the time its bytes take on the wire.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <ctime>

#include "app/transfer_session.h"
#include "link/comm_port.h"
#include "platform/serial/qt_serial_line.h"
#include "platform/serial/qt_transfer_driver.h"
#include "platform/system/host_facts.h"
#include "support/machine_simulator.h"

using namespace lorvan::link;
using namespace lorvan::sendfile;

namespace {

using namespace lorvan;
using lorvan::test::MachineScript;
using lorvan::test::MachineSimulator;

class QuietPrompter : public Prompter {
  public:
    int warnings = 0;
    Answer ask(const Prompt& p) override {
        if (p.icon == Icon::Exclamation || p.icon == Icon::Stop) ++warnings;
        return p.defaultButton;
    }
};

class KnitterWindow : public TransferWindow {
  public:
    explicit KnitterWindow(MachineSimulator& m) : m_machine(m) {}
    void showCentred() override {}
    void setInstruction(const std::string& text) override {
        if (text.rfind("Kies funktie", 0) == 0) m_machine.selectFunction();
    }
    void showProgress(int) override {}
    void hide() override {}

  private:
    MachineSimulator& m_machine;
};

double threadCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

struct Figures {
    bool ok = false;
    double wall = 0, cpu = 0, wire = 0;
    std::vector<double> turnarounds;
};

// A transfer of `track`; a KH-930's goes through a disk served as it is
// (the command line's way), a 940's through the send file.
Figures transfer(bool receive, bool paced, MachineScript::Model model = MachineScript::Model::Kh940,
                 int track = 1) {
    MachineScript script;
    script.function = receive ? MachineScript::Function::Save552 : MachineScript::Function::Load551;
    script.model = model;
    script.track = track;
    for (std::size_t i = 0; i < script.memory.size(); ++i)
        script.memory[i] = static_cast<std::uint8_t>(i * 13 + 7);
    script.paced = paced;
    script.patienceMs = 60000;
    MachineSimulator machine(script);

    LinkState link;
    QuietPrompter prompter;
    KnitterWindow window(machine);
    QtSerialLine line;
    QtTransferDriver driver;
    TransferSession session({link}, prompter, line, window, driver, platform::hostFacts(), SendFileSteps{});
    for (std::size_t i = 0; i < 32768; ++i)
        session.drive.memory.SetMemByte(static_cast<long>(i), static_cast<int>(i % 251));
    driver.setSession(&session);

    const double cpu0 = threadCpuSeconds();
    const PortTarget port{"Com2", machine.devicePath()};
    bool begun = false;
    if (model == MachineScript::Model::Kh930) {
        disk::Disk served;
        std::vector<std::uint8_t> memory(2048);
        for (std::size_t i = 0; i < memory.size(); ++i)
            memory[i] = static_cast<std::uint8_t>(i % 253);
        (void)disk::putTrackMemory(served, disk::Machine::Kh930, track, memory);
        begun = receive ? session.beginReceiveDisk(port, served, disk::Machine::Kh930)
                        : session.beginSendDisk(port, served, disk::Machine::Kh930, track);
    } else {
        session.drive.track = track;
        session.drive.receiveMachine = disk::Machine::Kh940;
        begun = receive ? session.beginReceive(port) : session.beginSend(port);
    }
    if (begun) driver.waitForEnd();
    machine.waitUntilOver(10000);
    const double cpu1 = threadCpuSeconds();

    Figures f;
    f.ok =
        session.outcome() == TransferOutcome::Completed && machine.complete() && machine.problems().empty();
    for (const auto& p : machine.problems())
        std::fprintf(stderr, "machine: %s\n", p.c_str());
    f.wall = machine.elapsedSeconds();
    f.cpu = cpu1 - cpu0;
    f.wire = machine.wireSeconds();
    f.turnarounds = machine.turnaroundsMicros();
    // The receive's first answer waits out the knitter's pause on purpose.
    if (receive && !f.turnarounds.empty()) f.turnarounds.erase(f.turnarounds.begin());
    return f;
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void report(benchmark::State& state, const Figures& f, bool receive, bool paced) {
    state.SetIterationTime(f.wall);
    state.counters["ok"] = f.ok ? 1 : 0;
    state.counters["wall_s"] = f.wall;
    state.counters["cpu_s"] = f.cpu;
    state.counters["cpu_pct_of_wall"] = 100.0 * f.cpu / f.wall;
    state.counters["exchanges"] = static_cast<double>(f.turnarounds.size());
    state.counters["turnaround_median_us"] = median(f.turnarounds);
    state.counters["turnaround_max_us"] =
        f.turnarounds.empty() ? 0 : *std::max_element(f.turnarounds.begin(), f.turnarounds.end());
    if (paced) {
        const double expected = f.wire + (receive ? kReceivePauseMs / 1000.0 : 0.0);
        state.counters["wire_s"] = f.wire;
        state.counters["wire_plus_pause_s"] = expected;
        state.counters["wall_over_wire_pct"] = 100.0 * (f.wall - expected) / expected;
    }
    if (!f.ok) state.SkipWithError("the transfer did not complete");
}

void BM_ReceiveAtOnce(benchmark::State& state) {
    for (auto _ : state)
        report(state, transfer(true, false), true, false);
}
void BM_SendAtOnce(benchmark::State& state) {
    for (auto _ : state)
        report(state, transfer(false, false), false, false);
}
BENCHMARK(BM_ReceiveAtOnce)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SendAtOnce)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// Serving a track at 9600 baud, each machine's tracks in both directions:
// the wall time against the bytes' time on the wire, and the processor time.
struct PacedRun {
    const char* name;
    bool receive;
    MachineScript::Model model;
    int track;
};
const PacedRun kPacedRuns[] = {
    {"Receive940Track1Paced9600", true, MachineScript::Model::Kh940, 1},
    {"Send940Track1Paced9600", false, MachineScript::Model::Kh940, 1},
    {"Receive940Track2Paced9600", true, MachineScript::Model::Kh940, 2},
    {"Send940Track2Paced9600", false, MachineScript::Model::Kh940, 2},
    {"Receive930Track7Paced9600", true, MachineScript::Model::Kh930, 7},
    {"Send930Track7Paced9600", false, MachineScript::Model::Kh930, 7},
};

void registerPacedRuns() {
    for (const PacedRun& run : kPacedRuns)
        benchmark::RegisterBenchmark(run.name,
                                     [run](benchmark::State& state) {
                                         for (auto _ : state)
                                             report(state, transfer(run.receive, true, run.model, run.track),
                                                    run.receive, true);
                                     })
            ->UseManualTime()
            ->Unit(benchmark::kSecond)
            ->Iterations(1);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    registerPacedRuns();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
