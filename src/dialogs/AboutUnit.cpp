/*
 * Builds the About box: an icon, four labels and an OK button at fixed places. The constructor
 * first sets the designed texts, then FormCreate reads the version block into EXEVersionData_ and,
 * on success, puts the file version into Label1. Label5 works as a link through the form's event
 * filter, which calls the injected opener with the build's web address. Both build macros must be
 * defined, or compilation stops.
 */
#include "dialogs/AboutUnit.h"

#include "app/message_boxes.h"
#include "app/tray_icons_qt.h"
#include "common/error_text.h"
#include "resources/main_icon.h"

#include <QDesktopServices>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QUrl>

#if !defined(ZEMTREL_CREDIT_LINE) || !defined(ZEMTREL_WEB_ADDRESS)
#error "ZEMTREL_CREDIT_LINE and ZEMTREL_WEB_ADDRESS come from the build (src/common/CMakeLists.txt)"
#endif

namespace zemtrel {
namespace {

const QString kReleaseDate = QStringLiteral("2012-Jun-26(Tue)");

// adjustSize sizes the label to its text, so callers give only its position.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int left, int top) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->move(left, top);
    label->adjustSize();
    return label;
}

void SetLabelText(QLabel* label, const QString& text) {
    label->setText(text);
    label->adjustSize();
}

} // namespace

UrlOpener DesktopUrlOpener() {
    return [](const QUrl& url) { QDesktopServices::openUrl(url); };
}

QString TAboutForm::CreditLine() {
    return QStringLiteral(ZEMTREL_CREDIT_LINE);
}

QString TAboutForm::WebAddress() {
    return QStringLiteral(ZEMTREL_WEB_ADDRESS);
}

// messages is held by reference and must outlive the form.
TAboutForm::TAboutForm(MessageBoxes& messages, UrlOpener openUrl, const VersionBlock* versionBlock,
                       QWidget* parent)
    : SetupDialogFrame(parent, QStringLiteral("AboutForm"), QStringLiteral("アバウト-バージョン"),
                       {232, 153}),
      messages_(messages), openUrl_(std::move(openUrl)) {
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(12, 12, 32, 32);
    Image1->setPixmap(QPixmap::fromImage(ToImage(DrawMainIcon(32))));

    // The designed texts, kept when the version information cannot be read.
    Label1 = MakeLabel(this, "Label1", QStringLiteral("Zemtrel"), 64, 20);
    Label2 = MakeLabel(this, "Label2", kReleaseDate, 64, 44);
    Label3 = MakeLabel(this, "Label3", CreditLine(), 64, 68);
    Label5 = MakeLabel(this, "Label5", WebAddress(), 36, 92);
    Label5->setCursor(Qt::PointingHandCursor);
    // Clicks on Label5 reach this form's eventFilter.
    Label5->installEventFilter(this);

    Button1 = MakeDialogButton(this, "Button1", QStringLiteral("OK"), {144, 116, 75, 25});
    connect(Button1, &QPushButton::clicked, this, &TAboutForm::Button1Click);

    // FormCreate comes last because it rewrites labels made above.
    FormCreate(versionBlock);
}

void TAboutForm::FormCreate(const VersionBlock* versionBlock) {
    // For a null block, the message reads "GetEXEVersionData VersionBlockSize " followed by the
    // text for ENODATA.
    if (const std::optional<VersionReadError> error =
            GetEXEVersionData(EXEVersionData_, versionBlock)) {
        // Reported once, here at start-up; the program goes on without a version.
        messages_.ShowPlain(QString::fromStdString("GetEXEVersionData " + error->step + " " +
                                                   GetErrorText(error->code)));
        return;
    }
    // When the string table lacks FileVersion, the field stays empty and the label shows "Zemtrel
    // " with nothing after it.
    SetLabelText(Label1,
                 QStringLiteral("Zemtrel ") + QString::fromStdString(EXEVersionData_.FileVersion));
    SetLabelText(Label2, kReleaseDate);
}

void TAboutForm::Execute() {
    ExecCentred();
}

void TAboutForm::Label5Click() {
    openUrl_(QUrl(WebAddress()));
}

void TAboutForm::Button1Click() {
    accept();
}

bool TAboutForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Label5 && event->type() == QEvent::MouseButtonRelease) {
        // MouseButtonRelease events are delivered as QMouseEvent, so the cast matches the checked
        // type.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // A click is a release over the label, as with a button.
        if (mouse->button() == Qt::LeftButton &&
            Label5->rect().contains(mouse->position().toPoint())) {
            Label5Click();
            // Returning true consumes the event.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace zemtrel
