#pragma once

#include "common/version_info.h"
#include "dialogs/dialog_frame.h"

#include <QString>

#include <functional>

class QLabel;
class QPushButton;
class QUrl;

namespace zemtrel {

class MessageBoxes;

// Opens a web page address; whether anything opened it is not examined.
using UrlOpener = std::function<void(const QUrl&)>;
// The desktop's web browser (QDesktopServices::openUrl).
UrlOpener DesktopUrlOpener();

// The About box "アバウト-バージョン": name and version, release date, credit line and
// the web page address, which opens when clicked.
class TAboutForm : public SetupDialogFrame {
    Q_OBJECT
public:
    // Reads the version block once, here; a failure is shown through messages and the
    // box keeps its designed texts.
    explicit TAboutForm(MessageBoxes& messages, UrlOpener openUrl = DesktopUrlOpener(),
                        const VersionBlock* versionBlock = ProgramVersionBlock(),
                        QWidget* parent = nullptr);

    // Shows the box modally, centred on the screen.
    void Execute();

    void Label5Click();
    void Button1Click();

    const TEXEVersionData& EXEVersionData() const { return EXEVersionData_; }
    // Settings of the build.
    static QString CreditLine();
    static QString WebAddress();

    // Controls, named as the box's layout names them.
    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label5 = nullptr;
    QPushButton* Button1 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate(const VersionBlock* versionBlock);

    MessageBoxes& messages_;
    UrlOpener openUrl_;
    TEXEVersionData EXEVersionData_;
};

} // namespace zemtrel
