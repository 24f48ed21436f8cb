#pragma once

#include <QDialog>
#include <QSize>
#include <QString>

#include <span>

class QKeyEvent;
class QPushButton;
class QRect;

namespace zemtrel {

// A push button that is never the default, so Enter acts only on the button with the focus.
QPushButton* MakeDialogButton(QWidget* parent, const char* name, const QString& caption,
                              const QRect& place);

// The fixed-size dialog window shared by the settings dialogs and the About box: title bar
// with a close box only, the window font, and keys that never close it by themselves.
class SetupDialogFrame : public QDialog {
    Q_OBJECT
public:
    // What Enter does when a push button has the focus.
    enum class EnterKey { ClicksFocusedButton, Ignored };

protected:
    SetupDialogFrame(QWidget* parent, const QString& objectName, const QString& caption,
                     QSize clientSize, EnterKey enterKey = EnterKey::ClicksFocusedButton);

    // Centres the window on the primary screen's work area, then shows it modally.
    int ExecCentred();
    // Tab moves through the controls in this order.
    void SetTabChain(std::span<QWidget* const> chain);

    void keyPressEvent(QKeyEvent* event) override;

private:
    EnterKey enterKey_;
};

} // namespace zemtrel
