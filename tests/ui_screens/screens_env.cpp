// One QApplication for the window tests on a screen of a given size. The
// size comes from the offscreen platform's configuration file, which ctest
// names in QT_QPA_PLATFORM for each run of these tests; without it the tests
// would look at the platform's own small screen and prove nothing, so the
// run stops at once.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>

namespace {

class ScreenEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        if (QApplication::instance()) return;
        if (!qEnvironmentVariable("QT_QPA_PLATFORM").contains("configfile=")) {
            std::fputs("QT_QPA_PLATFORM names no screen (offscreen:configfile=...)\n", stderr);
            std::exit(2);
        }
        static int argc = 1;
        static char name[] = "test_ui_screens";
        static char* argv[] = {name, nullptr};
        m_app = new QApplication(argc, argv);
    }
    void TearDown() override {
        delete m_app;
        m_app = nullptr;
    }

  private:
    QApplication* m_app = nullptr;
};

const auto* const kRegistered = ::testing::AddGlobalTestEnvironment(new ScreenEnvironment);

} // namespace
