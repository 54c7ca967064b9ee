// What every command of lorvan-cli shares: its --help, "help COMMAND",
// --version, and one way of reporting a usage error (status 2, what is
// wrong and the command's usage on standard error, nothing on standard
// output, no file touched).
#include <gtest/gtest.h>

#include <QFile>

#include "cli/cli.h"
#include "cli_fixture.h"
#include "platform/qt_files.h"
#include "tools/version.h"

namespace lorvan::test {
namespace {

// Collects the commands of the five groups into one list, in group order. The tests count this
// list, loop over it and look commands up in it by name. It is built afresh on each call.
std::vector<cli::Command> everyCommand() {
    std::vector<cli::Command> all;
    for (auto* group : {&cli::sendFileCommands, &cli::linkCommands, &cli::printCommands, &cli::knitCommands,
                        &cli::importCommands})
        for (auto& c : (*group)())
            all.push_back(std::move(c));
    return all;
}

// Adds nothing to CliFixture. It only gives these tests their own suite name.
class CliParser : public CliFixture {};

TEST_F(CliParser, EveryCommandExplainsItselfAndGivesTheVersion) {
    // The expected version line is exact and includes its final newline. Every command's --version
    // must print it, and so must the bare --version at the end.
    const std::string version = std::string("lorvan-cli ") + kProgramVersion + "\n";
    const auto commands = everyCommand();
    // Twelve is the total of the five groups. A command added or dropped fails here, so the loop
    // below always covers a known number of commands.
    ASSERT_EQ(commands.size(), 12u);
    for (const auto& c : commands) {
        SCOPED_TRACE(c.name);
        // The usage line and a blank line must open the help. rfind(usage, 0) returns 0 only when
        // the output starts with that text.
        const std::string usage = "Usage: lorvan-cli " + c.synopsis() + "\n\n";
        const CliRun help = run({c.name, "--help"});
        EXPECT_EQ(help.status, cli::kExitOk);
        EXPECT_EQ(help.out.rfind(usage, 0), 0u) << help.out;
        EXPECT_NE(help.out.find(c.help), std::string::npos);
        EXPECT_EQ(help.err, "");
        // -h, --help among other arguments, and "help COMMAND" say the same.
        EXPECT_EQ(run({c.name, "-h"}).out, help.out);
        // "x" and "--bogus" would each be a usage error on their own. --help still wins, even
        // after them.
        EXPECT_EQ(run({c.name, "x", "--bogus", "--help"}).out, help.out);
        EXPECT_EQ(run({"help", c.name}).out, help.out);

        const CliRun v = run({c.name, "--version"});
        EXPECT_EQ(v.status, cli::kExitOk);
        EXPECT_EQ(v.out, version);
    }
    // With no command at all, --version gives the same line as each command's --version.
    EXPECT_EQ(run({"--version"}).out, version);

    // After "--", or as an option's value, it is no wish for help.
    const CliRun file = run({"list", "--", "--help"});
    EXPECT_EQ(file.status, cli::kExitRefused);
    EXPECT_EQ(file.err.rfind("--help kan niet gelezen worden\n", 0), 0u) << file.err;
    // "--version" is taken as the value of --background. It is then checked as a colour and
    // rejected, instead of printing the version.
    const CliRun value = run({"add", path("x.bvb"), path("p.bpt"), "--background", "--version"});
    EXPECT_EQ(value.status, cli::kExitUsage);
    EXPECT_NE(value.err.find("--background: '--version' is no colour"), std::string::npos) << value.err;
}

TEST_F(CliParser, TheToolsHelpListsEveryCommandOnce) {
    const CliRun help = run({"help"});
    EXPECT_EQ(help.status, cli::kExitOk);
    EXPECT_EQ(run({"--help"}).out, help.out);
    for (const auto& c : everyCommand()) {
        EXPECT_NE(help.out.find("  lorvan-cli " + c.synopsis() + "\n"), std::string::npos) << c.name;
        const auto first = help.out.find(c.help);
        EXPECT_NE(first, std::string::npos) << c.name;
        // A second search starting one past the first hit finds any repeated copy of the command's
        // help text.
        EXPECT_EQ(help.out.find(c.help, first + 1), std::string::npos) << c.name << ": described twice";
    }
    // Without a command the same help goes to standard error: a usage error.
    const CliRun none = run({});
    EXPECT_EQ(none.status, cli::kExitUsage);
    EXPECT_EQ(none.err, help.out);
    EXPECT_EQ(none.out, "");
}

TEST_F(CliParser, UsageErrorsEndWithStatus2AndTheCommandsUsage) {
    QtPictureFiles pictures;
    std::string error;
    // Writes a small 2×2 pattern file so that commands needing a pattern argument get one that
    // exists.
    ASSERT_TRUE(pictures.save(path("p.bpt"), PatternGrid::fromAscii({"0F", "F0"}), error)) << error;
    // The freshly made send file is read into `image` here. After every failing case it is
    // compared again, to show that none of them changed it.
    ASSERT_EQ(run({"new", path("a.bvb")}).status, cli::kExitOk);
    QFile before(QString::fromStdString(path("a.bvb")));
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray image = before.readAll();
    before.close();

    struct Case {
        std::vector<std::string> args;
        std::string says;
    };
    const std::string a = path("a.bvb"), p = path("p.bpt");
    // Each case pairs the arguments with a fragment that the error message must contain.
    const Case cases[] = {
        {{"list"}, "missing arguments: no send file given"},
        {{"list", a, a}, "too many arguments"},
        {{"list", a, "--all"}, "Unknown option 'all'"},
        {{"new", a, "--force=yes"}, "Unexpected value after '--force'"},
        {{"add", a}, "missing arguments: no pattern file given"},
        {{"add", a, p, "--background"}, "Missing value after '--background'"},
        {{"add", a, p, "--background", "red", "--background", "blue"},
         "--background is given more than once"},
        {{"add", a, p, "--background", "purple"}, "--background: 'purple' is no colour"},
        {{"add", a, p, "--replace", "9x1"}, "--replace: '9x1' is no number"},
        {{"extract", a, "901", path("o.bpt")}, "no main yarn given (--background is needed)"},
        {{"extract", a, "901", path("o.bpt"), "--background", "0", "--yarn", "16=red"},
         "--yarn must lie between 1 and 15"},
        {{"extract", a, "901", path("o.bpt"), "--background", "0", "--yarn", "red"},
         "--yarn wants DIGIT=COLOUR"},
        {{"memo", a, "negen"}, "NUMBER: 'negen' is no number"},
        {{"send", a}, "no port given (--port is needed)"},
        {{"receive", "--port", "/dev/null"}, "missing arguments: no send file or disk given"},
        {{"chart", p, path("c.pdf"), "--gauge", "28/40"}, "--to-scale and --gauge go together"},
        {{"import", p, path("i.bpt")}, "no width given (--width is needed)"},
        {{"import", p, path("i.bpt"), "--width", "20", "--gauge", "28/0"},
         "stitches and rows must be above 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        const CliRun r = run(c.args);
        EXPECT_EQ(r.status, cli::kExitUsage) << r.err;
        // The first argument is the command name. It is used to find the synopsis that the usage
        // line must repeat.
        const std::string name = c.args[0];
        std::string synopsis;
        for (const auto& command : everyCommand())
            if (command.name == name) synopsis = command.synopsis();
        // Every usage error opens with the program and command name, e.g. "lorvan-cli add: ".
        EXPECT_EQ(r.err.rfind("lorvan-cli " + name + ": ", 0), 0u) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        // The usage line follows the message on its own line.
        EXPECT_NE(r.err.find("\nUsage: lorvan-cli " + synopsis + "\n"), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
    QFile after(QString::fromStdString(a));
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), image);
    // None of the output files named by extract, chart or import may exist after their usage
    // errors.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path("o.bpt"))));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path("c.pdf"))));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path("i.bpt"))));

    // A name that is not a command is a usage error, whether it is run directly or asked about
    // through help.
    const CliRun unknown = run({"knit", a});
    EXPECT_EQ(unknown.status, cli::kExitUsage);
    EXPECT_NE(unknown.err.find("unknown command 'knit'"), std::string::npos);
    EXPECT_EQ(run({"help", "knit"}).status, cli::kExitUsage);
}

TEST_F(CliParser, OptionsTakeTheirValueEitherWayAndAfterTheArguments) {
    const std::string a = path("a.bvb");
    ASSERT_EQ(run({"new", a}).status, cli::kExitOk);
    QtPictureFiles pictures;
    std::string error;
    ASSERT_TRUE(
        pictures.save(path("p.bpt"), PatternGrid::fromAscii({"F1FF", "11FF", "FF4F", "4FFF"}), error));
    // The option comes before the positional arguments and uses the "=value" form, which must be
    // accepted.
    EXPECT_EQ(run({"add", "--background=white", a, path("p.bpt")}).status, cli::kExitOk);
    // A repeated option keeps every value.
    const CliRun r =
        run({"extract", a, "901", path("o.bpt"), "--background", "15", "--yarn=2=red", "--yarn", "3=blue"});
    EXPECT_EQ(r.status, cli::kExitOk) << r.err;
}

} // namespace
} // namespace lorvan::test
