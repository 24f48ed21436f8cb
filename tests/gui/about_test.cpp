/*
 * Tests the about box, which gets an injected message-box fake, a URL opener that records into
 * opened, and a version block that defaults to the program's own. Each test builds the form
 * through Make, so the version read and any error report happen in the constructor, before a test
 * looks at the labels. The cases cover a full block, a missing block, a missing translation table,
 * a string table without the file version, clicks on the address, and the ways the box closes and
 * reopens.
 */
#include "app/tray_icons_qt.h"
#include "common/error_text.h"
#include "dialogs/AboutUnit.h"
#include "gui/fakes.h"
#include "resources/main_icon.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <cerrno>
#include <memory>

namespace zemtrel::test {
namespace {

class AboutTest : public ::testing::Test {
protected:
    FakeMessageBoxes messages;
    std::vector<QUrl> opened;

    // A test passes nullptr or a trimmed copy of ProgramVersionBlock to choose what the
    // constructor reads. The opener lambda captures this, so the form must not outlive the
    // fixture.
    std::unique_ptr<TAboutForm> Make(const VersionBlock* block = ProgramVersionBlock()) {
        return std::make_unique<TAboutForm>(
            messages, [this](const QUrl& url) { opened.push_back(url); }, block);
    }
};

TEST_F(AboutTest, ShowsNameWithVersionDateCreditAndAddress) {
    auto about = Make();
    EXPECT_TRUE(messages.shown.isEmpty());
    // Label1 joins the name and the file version with one space; the "Zemtrel " case below shows
    // the space stays when the version is empty.
    EXPECT_EQ(about->Label1->text(), "Zemtrel 0.5.1.1");
    EXPECT_EQ(about->Label2->text(), "2012-Jun-26(Tue)");
    EXPECT_EQ(about->Label3->text(), TAboutForm::CreditLine());
    EXPECT_EQ(about->Label5->text(), TAboutForm::WebAddress());
    EXPECT_FALSE(TAboutForm::CreditLine().isEmpty());
    EXPECT_TRUE(QUrl(TAboutForm::WebAddress()).isValid());
    EXPECT_EQ(about->EXEVersionData().CompanyName, "");
    EXPECT_EQ(about->EXEVersionData().ProductName, "");
    // The icon is compared pixel for pixel, as ARGB32, with the main icon drawn at 32 pixels.
    EXPECT_EQ(about->Image1->pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
              ToImage(DrawMainIcon(32)));
    // Labels size themselves to their texts.
    EXPECT_GE(about->Label1->width(),
              about->Label1->fontMetrics().horizontalAdvance("Zemtrel 0.5.1.1"));
}

TEST_F(AboutTest, UnreadableVersionIsReportedOnceAndTheBoxStillWorks) {
    VersionBlock noTranslation = *ProgramVersionBlock();
    noTranslation.translations.reset();
    // The expected message is the step that failed followed by the text of its errno. The what
    // field names the case in each failure.
    const struct {
        const char* what;
        const VersionBlock* block;
        QString message;
    } cases[] = {
        {"no block", nullptr,
         QString::fromStdString("GetEXEVersionData VersionBlockSize " + GetErrorText(ENODATA))},
        {"no translation table", &noTranslation,
         QString::fromStdString(
             "GetEXEVersionData QueryVersionValue \\VarFileInfo\\Translation\\ " +
             GetErrorText(ENOENT))},
    };
    for (const auto& c : cases) {
        messages.shown.clear();
        auto about = Make(c.block);
        ASSERT_EQ(messages.shown.size(), 1) << c.what;
        EXPECT_EQ(messages.shown[0], c.message) << c.what;
        // The designed texts stay.
        EXPECT_EQ(about->Label1->text(), "Zemtrel") << c.what;
        EXPECT_EQ(about->Label2->text(), "2012-Jun-26(Tue)") << c.what;

        // Showing the box must not read the version again, so the count of messages stays at one.
        about->show();
        EXPECT_EQ(messages.shown.size(), 1) << "read again on showing: " << c.what;
        QTest::mouseClick(about->Button1, Qt::LeftButton);
        EXPECT_FALSE(about->isVisible()) << c.what;
    }
}

TEST_F(AboutTest, MissingFileVersionLeavesOnlyTheName) {
    VersionBlock block = *ProgramVersionBlock();
    block.stringTables[0].values = {{"ProductVersion", "0.5.1.1"}};
    auto about = Make(&block);
    EXPECT_TRUE(messages.shown.isEmpty());
    // The block itself is readable here, so no error is shown and Label1 keeps the name and its
    // separating space.
    EXPECT_EQ(about->Label1->text(), "Zemtrel ");
    EXPECT_EQ(about->EXEVersionData().ProductVersion, "0.5.1.1");
}

TEST_F(AboutTest, ClickingTheAddressOpensItAndTheBoxStaysOpen) {
    auto about = Make();
    about->show();
    // The address label shows a pointing hand. A left click hands the URL to the injected opener
    // and leaves the box open.
    EXPECT_EQ(about->Label5->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(about->Label5, Qt::LeftButton);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QUrl(TAboutForm::WebAddress()));
    EXPECT_TRUE(about->isVisible());
    // A right click or one on another label opens nothing.
    QTest::mouseClick(about->Label5, Qt::RightButton);
    QTest::mouseClick(about->Label3, Qt::LeftButton);
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(AboutTest, OnlyTheButtonAndTheCloseBoxClose) {
    auto about = Make();
    about->show();
    // Escape is ignored; only Button1, activated by Return while it has focus, or close() hides
    // the box.
    QTest::keyClick(about.get(), Qt::Key_Escape);
    EXPECT_TRUE(about->isVisible());
    about->Button1->setFocus();
    QTest::keyClick(about->Button1, Qt::Key_Return);
    EXPECT_FALSE(about->isVisible());
    about->show();
    about->close();
    EXPECT_FALSE(about->isVisible());
    // Shown again: the same texts.
    about->show();
    EXPECT_EQ(about->Label1->text(), "Zemtrel 0.5.1.1");
}

} // namespace
} // namespace zemtrel::test
