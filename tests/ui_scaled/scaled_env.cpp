// One QApplication for the window tests on a scaled display. The scale comes
// from QT_SCALE_FACTOR, which ctest sets for each run of these tests; without
// it the tests would look at an unscaled display and prove nothing, so the
// run stops at once.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

namespace {

class ScaledQtEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        if (QApplication::instance()) return;
        if (qEnvironmentVariable("QT_SCALE_FACTOR").isEmpty()) {
            std::fputs("QT_SCALE_FACTOR is not set: nothing to test at scale 1 here\n", stderr);
            std::exit(2);
        }
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "test_ui_scaled";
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

const auto* const kRegistered = ::testing::AddGlobalTestEnvironment(new ScaledQtEnvironment);

} // namespace
