#include "app/ZemtrelUnit.h"
#include "gui/fakes.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace zemtrel {
namespace {

class MainWindowTest : public ::testing::Test {
  protected:
    test::FakeClock clock;
    test::FakePowerSource power;
    test::FakeMessageBoxes messages;
    std::vector<std::int64_t> sleeps;

    std::unique_ptr<TZemtrelForm> MakeForm(std::vector<std::string> arguments = {}) {
        return std::make_unique<TZemtrelForm>(
            FormServices{clock, power, messages, std::move(arguments),
                         [this](std::int64_t milliseconds) { sleeps.push_back(milliseconds); }});
    }
    static QString Texts(const TZemtrelForm& form) { return form.findChild<QLabel*>()->text(); }
};

TEST_F(MainWindowTest, StartUpSamplesOnceAndStartsTheClock) {
    auto form = MakeForm();
    form->FormCreate();
    EXPECT_EQ(form->windowTitle(), "Zemtrel");
    EXPECT_TRUE(form->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(power.queries, 1);
    EXPECT_EQ(form->timer1().interval(), 200);
    EXPECT_TRUE(form->timer1().isActive());
    EXPECT_TRUE(sleeps.empty());
    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_EQ(Texts(*form), "2012-03-04 05:06:07\nBattery\nNormal\n57\n01:23:45\n03-04 06:29:52");
}

TEST_F(MainWindowTest, TextsChangeEverySecondOnly) {
    auto form = MakeForm();
    form->FormCreate();
    clock.now.wMilliseconds = 400;
    form->Timer1Timer();
    EXPECT_EQ(power.queries, 1);
    clock.Advance(1);
    power.answer.status.BatteryLifePercent = 56;
    form->Timer1Timer();
    EXPECT_EQ(power.queries, 2);
    EXPECT_TRUE(Texts(*form).startsWith("2012-03-04 05:06:08\nBattery\nNormal\n56\n"));
}

TEST_F(MainWindowTest, StartArgumentMessageAndDelayComeFirst) {
    auto bad = MakeForm({"/D5"});
    bad->FormCreate();
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(messages.shown[0].startsWith("引数の先頭が\"/d\"でありません。"));
    EXPECT_TRUE(sleeps.empty());

    auto delayed = MakeForm({"/d3"});
    delayed->FormCreate();
    EXPECT_EQ(sleeps, std::vector<std::int64_t>{3000});
    EXPECT_EQ(messages.shown.size(), 1);
}

TEST_F(MainWindowTest, FailedQueryIsReportedOnceWhileItsBoxIsOpen) {
    auto form = MakeForm();
    form->FormCreate();
    power.answer = {false, ENOENT, {}};
    // While the first box is open the clock keeps ticking and failing.
    messages.whileOpen = [&] {
        for (int i = 0; i < 3; ++i) {
            clock.Advance(1);
            form->Timer1Timer();
        }
    };
    clock.Advance(1);
    form->Timer1Timer();
    EXPECT_EQ(power.queries, 5); // start-up, this tick and the three under the open box
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0], "GetSystemPowerStatus: (2)No such file or directory");
    // The texts of the last good sample stay.
    EXPECT_TRUE(Texts(*form).contains("\n57\n"));
    // Once the box is closed, the next failure is reported again.
    clock.Advance(1);
    form->Timer1Timer();
    EXPECT_EQ(messages.shown.size(), 2);
}

} // namespace
} // namespace zemtrel
