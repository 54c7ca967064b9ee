// One application object for the tests of the serial line: QSerialPort and
// the transfer's event loop need one. Offscreen, so no display is needed.
#include <gtest/gtest.h>

#include <QGuiApplication>

namespace {

class LinkQtEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        if (QCoreApplication::instance()) return;
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "test_platform";
        static char* argv[] = {name, nullptr};
        m_app = new QGuiApplication(argc, argv);
    }
    void TearDown() override {
        delete m_app;
        m_app = nullptr;
    }

  private:
    QCoreApplication* m_app = nullptr;
};

const auto* const kRegistered = ::testing::AddGlobalTestEnvironment(new LinkQtEnvironment);

} // namespace
