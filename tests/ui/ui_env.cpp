// One QApplication for every window test, on Qt's offscreen platform, and
// the guard that closes and reports modal windows no test answers.
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "modal_script.h"

namespace {

class QtEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        if (QApplication::instance()) return;
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "test_ui";
        static char* argv[] = {name, nullptr};
        m_app = new QApplication(argc, argv);
        m_guard = std::make_unique<lorvan::test::ModalGuard>();
    }
    void TearDown() override {
        m_guard.reset();
        delete m_app;
        m_app = nullptr;
    }

  private:
    QApplication* m_app = nullptr;
    std::unique_ptr<lorvan::test::ModalGuard> m_guard;
};

const auto* const kRegistered = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

} // namespace
