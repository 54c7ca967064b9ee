#pragma once
// lorvan-cli run in-process over a temporary folder: what a test of a command
// needs to name its files and read what the command said.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"

namespace lorvan::test {

struct CliRun {
    int status = -1;
    std::string out;
    std::string err;
};

class CliFixture : public ::testing::Test {
  protected:
    QTemporaryDir dir;

    std::string path(const std::string& name) const {
        return QDir(dir.path()).filePath(QString::fromStdString(name)).toStdString();
    }
    CliRun run(const std::vector<std::string>& args) {
        std::ostringstream out, err;
        CliRun r;
        r.status = cli::runCli(args, out, err);
        r.out = out.str();
        r.err = err.str();
        return r;
    }
    // Commands that must end with `status` and say `inErr` on standard error.
    struct Refusal {
        std::vector<std::string> args;
        int status;
        std::string inErr;
    };
    void expectRefusals(const std::vector<Refusal>& cases) {
        for (const Refusal& c : cases) {
            const CliRun r = run(c.args);
            EXPECT_EQ(r.status, c.status) << c.args.back() << ": " << r.err;
            EXPECT_NE(r.err.find(c.inErr), std::string::npos) << r.err;
        }
    }
};

} // namespace lorvan::test
