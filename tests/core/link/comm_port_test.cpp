// Opening the serial port: the sequence of steps, the report of a failing
// step, the mode texts and the device each port number stands for.
#include <gtest/gtest.h>

#include <array>

#include "link/comm_port.h"
#include "link/texts.h"
#include "link_fakes.h"
#include "support/fakes.h"
#include "support/scripted_lookup.h"
#include "support/scripted_prompter.h"

namespace lorvan::test {

using namespace lorvan::link;
namespace {

// The name is what messages show, the device is what gets opened, and the last field marks that a
// device was chosen for this port.
const PortTarget kCom2{"Com2", "/dev/ttyUSB0", true};
const PlatformFacts kUnix = unixFacts();
const PlatformFacts kWindows = windowsFacts();

// FakeLine records each call it receives as text. OpenComPort returns 0 when every step succeeds.
TEST(OpenComPort, ConfiguresTheLineStepByStep) {
    FakeLine line;
    Dcb dcb;
    ScriptedPrompter prompter;
    EXPECT_EQ(OpenComPort(line, dcb, prompter, kCom2, kUnix), 0);

    // Both purges fall between the two setCommState calls, so the queues are emptied while the
    // first line setting is in force. The modem status is read last, after the final setting.
    EXPECT_EQ(line.calls,
              (std::vector<std::string>{"createFile /dev/ttyUSB0", "setupComm 1500 1500", "setCommTimeouts",
                                        "setCommState", "purgeComm output", "purgeComm input", "setCommState",
                                        "getCommModemStatus"}));
    // The whole timeout set is pinned: the all-ones 32-bit value first, then three zeros, then
    // 65000.
    EXPECT_EQ(line.timeouts, (CommTimeouts{0xFFFFFFFFu, 0, 0, 0, 65000}));
    // The assertion stops here if two states were not set, because states[1] is read below.
    ASSERT_EQ(line.states.size(), 2u);
    // The queues are emptied at 7 data bits and even parity ...
    const Dcb& first = line.states[0];
    EXPECT_EQ(first.BaudRate, 9600u);
    EXPECT_EQ(first.ByteSize, 7);
    EXPECT_EQ(first.Parity, DcbParity::Even);
    EXPECT_EQ(first.StopBits, DcbStopBits::One);
    EXPECT_EQ(first.XonLim, 10);
    EXPECT_EQ(first.XoffLim, 10);
    // ... and the port ends at 9600 8N1 with DTR and RTS asserted.
    const Dcb& final = line.states[1];
    EXPECT_EQ(final.BaudRate, 9600u);
    EXPECT_EQ(final.ByteSize, 8);
    EXPECT_EQ(final.Parity, DcbParity::None);
    EXPECT_EQ(final.StopBits, DcbStopBits::One);
    // Only the DTR and RTS control bits are compared, so other flag bits may hold anything.
    EXPECT_EQ(final.flags & (kDcbDtrControlMask | kDcbRtsControlMask),
              kDcbDtrControlEnable | kDcbRtsControlEnable);
    EXPECT_EQ(final.XonLim, 0);
    // In the first state both limits were 10; the final state changes them to 0 and 1125.
    EXPECT_EQ(final.XoffLim, 1125);
    // 17 and 19 are the ASCII XON (DC1) and XOFF (DC3) control codes.
    EXPECT_EQ(final.XonChar, 17);
    EXPECT_EQ(final.XoffChar, 19);
    // The caller's dcb ends equal to the last state passed to setCommState.
    EXPECT_EQ(dcb, final);
    // On success the line is left open for the caller.
    EXPECT_TRUE(line.open);
}

TEST(OpenComPort, AFailingStepIsNamedAndGivesItsErrorNumberNegated) {
    struct Case {
        int failAt;
        const char* reported;
    };
    // failAt is the index of the call that fails, following the order in the first test. Each
    // report is the step's name, two spaces and the error number.
    const Case cases[] = {
        {0, "CreateFile  2"},      {1, "SetupComm  2"},
        {2, "SetCommTimeouts  2"}, {3, "SetCommState  2"},
        {4, "PurgeComm1  2"},      {5, "PurgeComm1  2"}, // both purges: the same name
        {6, "SetCommState  2"},    {7, "GetCommModemStatus  2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reported);
        FakeLine line;
        line.failAt = c.failAt;
        line.failure = LineStatus::failure(2, PortProblem::NotFound);
        Dcb dcb;
        ScriptedPrompter prompter;
        // What it means in words, then the step's name and the number.
        prompter.expectWarning(std::string(c.failAt == 0
                                               ? "De communicatiepoort kon niet geopend worden."
                                               : "De communicatiepoort kon niet ingesteld worden.") +
                               "\r(" + c.reported + ")");
        LineStatus problem;
        // The result is the error number negated, here 2 becoming -2. The optional problem
        // out-parameter receives the PortProblem of the failure.
        EXPECT_EQ(OpenComPort(line, dcb, prompter, kCom2, kUnix, &problem), -2);
        prompter.verifyDone();
        // The call count equals failAt + 1, so no step runs after the one that failed.
        EXPECT_EQ(line.calls.size(), static_cast<std::size_t>(c.failAt + 1)) << "went on after the failure";
        EXPECT_FALSE(line.open) << "a device opened before the failure is let go again";
        EXPECT_EQ(problem.problem, PortProblem::NotFound);
    }
}

// 70000 does not fit in 16 bits. Only the sign of the result is checked, whatever its exact value.
TEST(OpenComPort, ResultStaysNegativeForErrorNumbersBeyond16Bits) {
    FakeLine line;
    line.failAt = 0;
    line.failure = LineStatus::failure(70000);
    Dcb dcb;
    ScriptedPrompter prompter;
    prompter.expectWarning("De communicatiepoort kon niet geopend worden.\r(CreateFile  70000)");
    EXPECT_LT(OpenComPort(line, dcb, prompter, kCom2, kUnix), 0);
}

// A port name that spoils the mode text (a device path with a colon in it)
// fails as the system fails a parameter it does not accept: with its own
// error number.
TEST(OpenComPort, AModeTextNotUnderstoodGivesTheSystemsInvalidParameter) {
    // 22 and 87 are the invalid-parameter error numbers of the Unix and Windows systems. The
    // failing step is reported as BuildCommDCB1, the first mode text.
    struct Case {
        const PlatformFacts& system;
        const char* reported;
        int result;
    };
    const Case cases[] = {{kUnix, "BuildCommDCB1  22", -22}, {kWindows, "BuildCommDCB1  87", -87}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reported);
        FakeLine line;
        Dcb dcb;
        ScriptedPrompter prompter;
        prompter.expectWarning(std::string("De communicatiepoort kon niet ingesteld worden.\r(") +
                               c.reported + ")");
        // The colon inside the port name spoils the mode text built from it. Only two fields are
        // given, so deviceChosen keeps its default.
        const PortTarget spoiled{"usb-0:1.2", "/dev/serial/by-path/usb-0:1.2"};
        EXPECT_EQ(OpenComPort(line, dcb, prompter, spoiled, c.system), c.result);
        prompter.verifyDone();
        // The device is opened before the mode text fails, so it must be closed again.
        EXPECT_FALSE(line.open) << "the device is let go again";
    }
}

TEST(BuildCommDCB, ModeTextsOfAPortNumber) {
    // For port 3 the first mode is 7 data bits, even parity; the final mode is 8N1, both at 9600
    // baud.
    EXPECT_EQ(firstModeText(portName(3)), "Com3: baud=9600 parity=E data=7 stop=1");
    EXPECT_EQ(finalModeText(portName(3)), "Com3: baud=9600 parity=N data=8 stop=1");

    struct Case {
        const char* mode;
        bool ok;
        std::uint32_t baud;
        int data;
        DcbParity parity;
        DcbStopBits stop;
    };
    // The ComN: prefix may be left out, and a lowercase parity letter is accepted. A device path
    // in front, an unknown parity letter, nine data bits, an unknown key or a bare prefix are
    // refused.
    const Case cases[] = {
        {"Com3: baud=9600 parity=E data=7 stop=1", true, 9600, 7, DcbParity::Even, DcbStopBits::One},
        {"Com1: baud=9600 parity=N data=8 stop=1", true, 9600, 8, DcbParity::None, DcbStopBits::One},
        {"baud=1200 parity=o data=5 stop=2", true, 1200, 5, DcbParity::Odd, DcbStopBits::Two},
        {"/dev/ttyUSB0 baud=9600", false, 0, 0, {}, {}},
        {"Com2: baud=9600 parity=X", false, 0, 0, {}, {}},
        {"Com2: data=9", false, 0, 0, {}, {}},
        {"Com2: speed=9600", false, 0, 0, {}, {}},
        {"Com2:", false, 0, 0, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        Dcb dcb;
        // XonChar is given a nonzero value so the checks below can see whether a parse touched it.
        dcb.XonChar = 17;
        const Dcb before = dcb;
        ASSERT_EQ(BuildCommDCB(c.mode, dcb), c.ok);
        if (!c.ok) {
            // A refused text leaves every field as it was; nothing is written part way.
            EXPECT_EQ(dcb, before) << "a text not understood changes nothing";
            continue;
        }
        EXPECT_EQ(dcb.BaudRate, c.baud);
        EXPECT_EQ(dcb.ByteSize, c.data);
        EXPECT_EQ(dcb.Parity, c.parity);
        EXPECT_EQ(dcb.StopBits, c.stop);
        EXPECT_EQ(dcb.XonChar, 17) << "fields the text does not name keep their values";
    }
}

TEST(PortDevice, EachNumberStandsForADeviceTheKnitterCanSeeAndChange) {
    // Stored devices live in textValues under the key "ComNDevice".
    MemorySettings settings;
    settings.textValues["Com3Device"] = "/dev/ttyUSB4";
    EXPECT_EQ(portTarget(settings, kUnix, 3).device, "/dev/ttyUSB4");
    EXPECT_EQ(portTarget(settings, kUnix, 3).name, "Com3");
    EXPECT_TRUE(portTarget(settings, kUnix, 3).deviceChosen);

    // Port 2 has no stored device, so the system default is used and written back.
    const PortTarget two = portTarget(settings, kUnix, 2);
    EXPECT_EQ(two.name, "Com2");
    EXPECT_EQ(two.device, "/dev/ttyUSB0") << "the default port reaches the usual USB cable";
    EXPECT_EQ(settings.textValues["Com2Device"], "/dev/ttyUSB0")
        << "the default is written where it can be seen";

    // An empty stored value counts as not set, so port 1 gets its default, /dev/ttyS0.
    settings.textValues["Com1Device"] = ""; // emptied by hand
    EXPECT_EQ(portTarget(settings, kUnix, 1).device, "/dev/ttyS0");
    // Port 9 lies outside the port numbers and falls back to Com2.
    EXPECT_EQ(portTarget(settings, kUnix, 9).name, "Com2")
        << "a number out of range falls back to the default port";
}

// Each system's own devices stand for the four port numbers; where a port
// number is the device's own name there is no device to choose.
TEST(PortDevice, TheDefaultsAreTheSystems) {
    // Four devices per system, indexed from kFirstPort. On Windows the device is the port's own
    // name, so no device counts as chosen.
    struct Case {
        const PlatformFacts& system;
        std::array<const char*, 4> devices;
        bool chosen;
    };
    const Case cases[] = {
        {kUnix, {"/dev/ttyS0", "/dev/ttyUSB0", "/dev/ttyUSB1", "/dev/ttyACM0"}, true},
        {kWindows, {"COM1", "COM2", "COM3", "COM4"}, false},
    };
    for (const auto& c : cases) {
        MemorySettings settings;
        for (int port = kFirstPort; port <= kLastPort; ++port) {
            const auto i = static_cast<std::size_t>(port - kFirstPort);
            EXPECT_EQ(defaultPortDevice(c.system, port), c.devices[i]);
            const PortTarget target = portTarget(settings, c.system, port);
            EXPECT_EQ(target.name, portName(port));
            EXPECT_EQ(target.device, c.devices[i]);
            EXPECT_EQ(target.deviceChosen, c.chosen);
            // Every port's default ends up stored under its portDeviceKey.
            EXPECT_EQ(settings.textValues[portDeviceKey(port)], c.devices[i]);
        }
    }
}

TEST(PortProblemText, SaysWhyInDutch) {
    struct Case {
        PortProblem problem;
        std::string group;
        const char* mustContain;
    };
    // Each case checks only a fragment. A NoPermission text names the group given, or dialout when
    // the group is empty, both in words and in the usermod command.
    const Case cases[] = {
        {PortProblem::NotFound, "", "Poort Com2 (/dev/ttyUSB0) bestaat niet.\rIs de kabel aangesloten?"},
        {PortProblem::NoPermission, "uucp", "groep uucp"},
        {PortProblem::NoPermission, "uucp", "sudo usermod -aG uucp $USER"},
        {PortProblem::NoPermission, "", "sudo usermod -aG dialout $USER"},
        {PortProblem::InUse, "", "in gebruik door een ander programma"},
        {PortProblem::InUse, "", "ModemManager"},
        {PortProblem::InUse, "", "brltty"},
        {PortProblem::NotSerial, "", "/dev/ttyUSB0 (poort Com2) is geen seriële poort."},
        // The settings window is where another device is chosen.
        {PortProblem::NotFound, "",
         "\rEen ander apparaat voor poort Com2 kiest u in \"Standaard instellingen\""},
        {PortProblem::NotSerial, "", "\"Standaard instellingen\" in het menu \"Patroon\"."},
        {PortProblem::Other, "", "\"Standaard instellingen\""},
    };
    for (const auto& c : cases) {
        auto text = portProblemText(kCom2, LineStatus::failure(13, c.problem, c.group));
        ASSERT_TRUE(text.has_value());
        EXPECT_NE(text->find(c.mustContain), std::string::npos) << *text;
        // No '%' may be left, so every placeholder has been filled.
        EXPECT_EQ(text->find('%'), std::string::npos) << *text;
    }
    // A successful status gives no text at all.
    EXPECT_FALSE(portProblemText(kCom2, LineStatus::success()).has_value());
    // For InUse the device is right, so the text does not point to the settings window.
    EXPECT_EQ(
        portProblemText(kCom2, LineStatus::failure(13, PortProblem::InUse))->find("Standaard instellingen"),
        std::string::npos)
        << "the device is right; another program has it";
    // Where port 2 is the device COM2 itself, there is no other to choose.
    const PortTarget com2{"Com2", "COM2", false};
    // With deviceChosen false, the sentence about choosing another device is left out. The text
    // ends with the hint that a USB cable gets a port only once it is plugged in.
    EXPECT_EQ(*portProblemText(com2, LineStatus::failure(2, PortProblem::NotFound)),
              "Poort Com2 (COM2) bestaat niet.\rIs de kabel aangesloten? Een USB-kabel krijgt pas een poort "
              "als hij "
              "in de computer zit.");
    // A port given by its device alone (the command-line tool) is named once.
    const PortTarget byPath{"/dev/pts/7", "/dev/pts/7"};
    EXPECT_EQ(*portProblemText(byPath, LineStatus::failure(25, PortProblem::NotSerial)),
              "/dev/pts/7 is geen seriële poort.");
    // rfind with a start position of 0 returning 0 checks that the text begins with this sentence.
    EXPECT_EQ(portProblemText(byPath, LineStatus::failure(2, PortProblem::NotFound))
                  ->rfind("Poort /dev/pts/7 bestaat niet.", 0),
              0u);
}

// In another language the message is looked up before the port is filled
// in, and a port known by its device alone is still named once.
TEST(PortProblemText, TranslatedBeforeThePortIsFilledIn) {
    // Only these three keys are translated. %1 stands for the port name and %2 for the device. The
    // template is looked up first and filled in afterwards, so the translated placeholders are the
    // ones replaced.
    ScriptedLookup english({
        {texts::kWhyNotSerial, "%2 (port %1) is not a serial port."},
        {texts::kWhyDeviceOfPort, "%2 (port %1)"},
        {texts::kChooseOtherDevice, "\rChoose another device for port %1."},
    });
    EXPECT_EQ(*portProblemText(kCom2, LineStatus::failure(25, PortProblem::NotSerial)),
              "/dev/ttyUSB0 (port Com2) is not a serial port.\rChoose another device for port Com2.");
    const PortTarget byPath{"/dev/pts/7", "/dev/pts/7"};
    // When the port is known only by its device, the "%2 (port %1)" form is not used, and no
    // sentence about choosing another device follows.
    EXPECT_EQ(*portProblemText(byPath, LineStatus::failure(25, PortProblem::NotSerial)),
              "/dev/pts/7 is not a serial port.");
}

} // namespace
} // namespace lorvan::test
