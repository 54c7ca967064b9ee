#pragma once
// Doubles for the link's ports: a serial line that records what is done to
// it and can fail any step, the transfer window, the driver and the settings.
#include <optional>
#include <string>
#include <vector>

#include "app/transfer_session.h"
#include "ports/serial_line.h"

namespace lorvan::test {

class FakeLine : public SerialLine {
  public:
    // The calls of the opening, in order, e.g. "createFile /dev/ttyUSB0".
    std::vector<std::string> calls;
    std::vector<Dcb> states;
    CommTimeouts timeouts;
    std::vector<std::uint8_t> written;
    int writes = 0;
    bool open = false;
    int closes = 0;
    // The output queue was emptied after the last write, when the line was
    // closed: bytes not yet sent were dropped instead of sent.
    bool closedWithOutputEmptied = false;
    LineReceiver* receiver = nullptr;
    // The call (counted from 0) that fails, and how.
    int failAt = -1;
    LineStatus failure = LineStatus::failure(5);
    // Every write from this byte count on fails with `writeErc`.
    std::optional<std::size_t> failWritesFrom;
    long writeErc = 5;

    LineStatus createFile(const std::string& device) override {
        auto s = step("createFile " + device);
        open = s.ok;
        return s;
    }
    LineStatus setupComm(int in, int out) override {
        return step("setupComm " + std::to_string(in) + " " + std::to_string(out));
    }
    LineStatus setCommTimeouts(const CommTimeouts& t) override {
        timeouts = t;
        return step("setCommTimeouts");
    }
    LineStatus setCommState(const Dcb& dcb) override {
        states.push_back(dcb);
        return step("setCommState");
    }
    LineStatus purgeComm(PurgeQueue q) override {
        if (q == PurgeQueue::Output) outputEmptied = true;
        return step(q == PurgeQueue::Output ? "purgeComm output" : "purgeComm input");
    }
    LineStatus getCommModemStatus() override { return step("getCommModemStatus"); }

    void write(const std::uint8_t* data, std::size_t count) override {
        ++writes;
        outputEmptied = false;
        if (!open) return;
        if (failWritesFrom && written.size() + count > *failWritesFrom) {
            open = false;
            if (receiver) receiver->lineFailed("WriteFile", writeErc);
            return;
        }
        written.insert(written.end(), data, data + count);
    }
    void close() override {
        ++closes;
        if (open) closedWithOutputEmptied = outputEmptied;
        open = false;
    }
    bool isOpen() const override { return open; }
    void setReceiver(LineReceiver* r) override { receiver = r; }

    // The machine's side.
    void machineSends(const std::vector<std::uint8_t>& bytes) {
        if (open && receiver) receiver->lineBytes(bytes.data(), bytes.size());
    }
    void machineSends(const std::string& bytes) {
        machineSends(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    }
    void readFails(long erc) {
        if (!open) return;
        open = false;
        if (receiver) receiver->lineFailed("ReadFile", erc);
    }

  private:
    bool outputEmptied = false;
    LineStatus step(const std::string& call) {
        const int index = static_cast<int>(calls.size());
        calls.push_back(call);
        return index == failAt ? failure : LineStatus::success();
    }
};

class RecordingWindow : public TransferWindow {
  public:
    std::vector<std::string> log; // "show", "I <text>", "G <n>", "hide"
    bool visible = false;
    void showCentred() override {
        visible = true;
        log.push_back("show");
    }
    void setInstruction(const std::string& text) override { log.push_back("I " + text); }
    void showProgress(int block) override { log.push_back("G " + std::to_string(block)); }
    void hide() override {
        visible = false;
        log.push_back("hide");
    }
};

class FakeDriver : public TransferDriver {
  public:
    std::vector<int> pauses;
    bool pausing = false;
    int ended = 0;
    void startPause(int ms) override {
        pauses.push_back(ms);
        pausing = true;
    }
    void cancelPause() override { pausing = false; }
    void transferEnded() override { ++ended; }
};

} // namespace lorvan::test
