#pragma once
// A knitting machine on the far end of a pseudo-terminal: it plays the
// machine's side of the disk-drive dialogue for function 551 (the machine
// loads its memory from the drive) and 552 (it saves its memory to the
// drive), as a KH-940 or a KH-930, on any track of its own; it checks every
// byte the program sends, and can misbehave in the ways a real machine and
// cable do.
//
// What it sends is the machine's side of a floppy-drive session: the
// request to go to FDC mode (5A 5A 08 00 F7), ID reads of sector 0 ("A00"),
// then for a save a search for the track's ID and, sector by sector, "Bss"
// with the ID and "Wss" with the data; for a load a search (except a 940's
// track 1) and "Rss" for each sector of the track.
//
// The program opens devicePath() like any serial port. The machine runs on a
// thread of its own and begins when the knitter selects the function
// (selectFunction()), which a test does once the program shows the
// instruction to do so.
#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace lorvan::test {

// A machine's memory: all 32 KB for a KH-940, the first 2 KB for a KH-930.
using MachineMemory = std::array<std::uint8_t, 32768>;

struct MachineScript {
    enum class Function { Load551, Save552 };
    enum class Model { Kh930, Kh940 };
    Function function = Function::Save552;
    Model model = Model::Kh940;
    // The number the knitter keys in after 551 or 552.
    int track = 1;
    // 552: the memory the machine saves.
    MachineMemory memory{};

    // Faults.
    std::vector<std::uint8_t> bytesBeforeWakeUp; // line noise before the wake-up
    int otherCommandsFirst = 0;                  // further ID reads of sector 0 before the transfer
    int silentFromBlock = -1;                    // the machine stops answering at the start of this block
    int hangUpInBlock = -1;         // the cable is pulled (the pty closed) halfway through this block
    int randomCommandInBlock = -1;  // random bytes without an end in place of this block's command
    int unknownCommandInBlock = -1; // a command no drive knows in place of this block's
    // Every byte written on its own, the next a moment later.
    bool byteByByte = false;
    // 551: the line to the machine is full when the program is to send this
    // block (the machine stopped taking bytes: the device's output queue is
    // filled to the brim before the block's command goes out). With
    // `lineDrains` the machine then takes everything again, otherwise it
    // stays silent.
    int lineFullInBlock = -1;
    bool lineDrains = true;
    // Every byte paced at 9600 baud, 10 bits a byte, in both directions.
    bool paced = false;
    // How long the machine waits for the program before it gives up.
    int patienceMs = 20000;
};

class MachineSimulator {
  public:
    enum class State { Waiting, Running, Complete, Silent, HungUp, Failed };

    explicit MachineSimulator(MachineScript script);
    ~MachineSimulator();
    MachineSimulator(const MachineSimulator&) = delete;
    MachineSimulator& operator=(const MachineSimulator&) = delete;

    const std::string& devicePath() const { return m_devicePath; }

    // The knitter selects the function on the machine: the machine begins.
    void selectFunction();
    // Waits until the machine's side is over (complete, silent, hung up or
    // failed); false when it is still running after `timeoutMs`.
    bool waitUntilOver(int timeoutMs);
    // Waits until the machine has gone silent, hung up or ended.
    State state() const;
    bool complete() const { return state() == State::Complete; }

    // What went wrong on the program's side, one line each (empty when all
    // was as it should be).
    std::vector<std::string> problems() const;
    // 551: the memory as the machine received it.
    MachineMemory loaded() const;
    int blocksMoved() const;
    // What the drive answered to the search (empty when the machine did not
    // search) and the ID it gave for sector 0.
    std::string searchAnswer() const;
    std::vector<std::uint8_t> firstId() const;
    int sectorsPerTrack() const { return m_script.model == MachineScript::Model::Kh930 ? 2 : 32; }

    // Figures of the run.
    // Time from the machine's last byte of a message to the first byte of
    // the program's answer, in microseconds, one per exchange.
    std::vector<double> turnaroundsMicros() const;
    std::size_t machineBytes() const;
    std::size_t programBytes() const;
    // From selectFunction() to the last byte on the line (the machine's own,
    // or the last one it took from the program), in seconds: what the
    // transfer takes, without the moment the machine listens afterwards for
    // bytes too many.
    double elapsedSeconds() const;
    // What the bytes exchanged take on a 9600 baud line.
    double wireSeconds() const {
        return static_cast<double>(machineBytes() + programBytes()) * 10.0 / 9600.0;
    }

  private:
    using Clock = std::chrono::steady_clock;
    struct Stop {};

    void run();
    void play552();
    void play551();
    void wakeUp();
    bool search(); // true when the track was found
    std::string command(char letter, int sector) const;
    std::vector<std::uint8_t> trackId() const;
    void faultBeforeSector(int block, unsigned noiseSeed);
    std::size_t fillLine();
    void send(const std::vector<std::uint8_t>& bytes);
    void send(const std::string& text) { send(std::vector<std::uint8_t>(text.begin(), text.end())); }
    std::vector<std::uint8_t> receive(std::size_t n, const std::string& what);
    void expect(const std::vector<std::uint8_t>& want, const std::string& what);
    void expectStatus(const std::string& what);
    void checkNothingMore();
    void fail(const std::string& problem);
    void finish(State state);
    void waitForQuit();
    bool quitting() const;

    MachineScript m_script;
    int m_master = -1;
    int m_slave = -1;
    int m_quitPipe[2] = {-1, -1};
    std::string m_devicePath;
    std::thread m_thread;

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_started = false;
    bool m_quit = false;
    State m_state = State::Waiting;
    std::vector<std::string> m_problems;
    MachineMemory m_loaded{};
    int m_blocks = 0;
    std::string m_searchAnswer;
    std::vector<std::uint8_t> m_firstId;
    std::vector<double> m_turnarounds;
    std::size_t m_machineBytes = 0;
    std::size_t m_programBytes = 0;
    Clock::time_point m_startedAt{};
    Clock::time_point m_lastByteAt{};

    // The machine thread's own bookkeeping.
    Clock::time_point m_lastSent{};
    bool m_answerAwaited = false;
    Clock::time_point m_lineFree{};
};

const char* stateName(MachineSimulator::State s);

} // namespace lorvan::test
