#include "dialogs/dialog_frame.h"

#include "app/japanese_font.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QRect>
#include <QScreen>

namespace zemtrel {

QPushButton* MakeDialogButton(QWidget* parent, const char* name, const QString& caption,
                              const QRect& place) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    // Enter acts only on the focused button: there is no default button.
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setGeometry(place);
    return button;
}

SetupDialogFrame::SetupDialogFrame(QWidget* parent, const QString& objectName,
                                   const QString& caption, QSize clientSize, EnterKey enterKey)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      enterKey_(enterKey) {
    setObjectName(objectName);
    setWindowTitle(caption);
    setFont(WindowFont());
    setFixedSize(clientSize);
}

int SetupDialogFrame::ExecCentred() {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // The frame's size is known once the window has been shown; before, the client's.
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    return exec();
}

void SetupDialogFrame::SetTabChain(std::span<QWidget* const> chain) {
    for (std::size_t i = 1; i < chain.size(); ++i) {
        setTabOrder(chain[i - 1], chain[i]);
    }
}

void SetupDialogFrame::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape:
        // Esc does nothing; only the buttons and the close box close the dialog.
        event->accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (enterKey_ == EnterKey::ClicksFocusedButton) {
            if (auto* button = qobject_cast<QPushButton*>(focusWidget())) {
                button->click();
                event->accept();
                return;
            }
        }
        break;
    default:
        break;
    }
    QDialog::keyPressEvent(event);
}

} // namespace zemtrel
