// The window tests must fail, not hang, when a modal window comes up that
// they do not expect or cannot answer. These tests take over the reporting of
// failures to see what ModalScript and ModalGuard report.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "modal_script.h"

namespace lorvan::test {
namespace {

// A window that cannot be left with Escape or its close box, as the
// program's colour chooser.
class Stubborn : public QDialog {
  public:
    Stubborn() { setWindowTitle("Kies achtergrondkleur"); }
    void reject() override {}

  protected:
    void closeEvent(QCloseEvent* e) override { e->ignore(); }
};

std::unique_ptr<QDialog> makeWindow(bool stubborn) {
    if (stubborn) return std::make_unique<Stubborn>();
    return std::make_unique<QMessageBox>(QMessageBox::Question, "Lorvan-SE", "Vervang bestaande OUD.BPT?",
                                         QMessageBox::Yes | QMessageBox::No);
}

// Runs the window modally; should it still be open after ten seconds, the
// mechanism under test has failed: the window is closed so that this test
// ends, and reports it.
bool execEnds(QDialog& d) {
    bool timedOut = false;
    QTimer rescue;
    rescue.setSingleShot(true);
    QObject::connect(&rescue, &QTimer::timeout, [&] {
        timedOut = true;
        d.QDialog::done(QDialog::Rejected);
    });
    rescue.start(10000);
    d.exec();
    return !timedOut;
}

std::vector<std::string> messages(const ::testing::TestPartResultArray& results) {
    std::vector<std::string> out;
    for (int i = 0; i < results.size(); ++i)
        out.push_back(results.GetTestPartResult(i).message());
    return out;
}

} // namespace

TEST(ModalScript, AStepWhoseAssertionFailsClosesItsWindow) {
    for (bool stubborn : {false, true}) {
        auto window = makeWindow(stubborn);
        ::testing::TestPartResultArray results;
        bool ended = false;
        {
            ::testing::ScopedFakeTestPartResultReporter reporter(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
            ModalScript script;
            script.then(
                [](QWidget* w) { ASSERT_TRUE(qobject_cast<QFileDialog*>(w)) << "not the file dialog"; });
            ended = execEnds(*window);
        }
        ASSERT_TRUE(ended) << "the window stayed open";
        const auto seen = messages(results);
        ASSERT_EQ(seen.size(), 2u);
        EXPECT_NE(seen[0].find("not the file dialog"), std::string::npos) << seen[0];
        const std::string name = stubborn ? "QDialog \"Kies achtergrondkleur\""
                                          : "QMessageBox \"Lorvan-SE\": \"Vervang bestaande OUD.BPT?\"";
        EXPECT_NE(seen[1].find("a step failed on " + name), std::string::npos) << seen[1];
    }
}

TEST(ModalScript, AStepThatSucceedsLeavesTheWindowToIt) {
    QMessageBox box(QMessageBox::Question, "Lorvan-SE", "Vraag", QMessageBox::Yes | QMessageBox::No);
    ModalScript script;
    script.then([](QWidget* w) { qobject_cast<QMessageBox*>(w)->button(QMessageBox::Yes)->click(); });
    ASSERT_TRUE(execEnds(box));
    EXPECT_TRUE(script.done());
    EXPECT_EQ(box.result(), QMessageBox::Yes);
}

TEST(ModalGuard, AWindowNoScriptAnswersIsClosedAndReported) {
    for (bool stubborn : {false, true}) {
        auto window = makeWindow(stubborn);
        ::testing::TestPartResultArray results;
        bool ended = false;
        {
            ::testing::ScopedFakeTestPartResultReporter reporter(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
            ended = execEnds(*window);
        }
        ASSERT_TRUE(ended) << "the window stayed open";
        const auto seen = messages(results);
        ASSERT_EQ(seen.size(), 1u);
        const std::string name = stubborn ? "QDialog \"Kies achtergrondkleur\""
                                          : "QMessageBox \"Lorvan-SE\": \"Vervang bestaande OUD.BPT?\"";
        EXPECT_NE(seen[0].find("unexpected modal window " + name), std::string::npos) << seen[0];
    }
}

} // namespace lorvan::test
