#pragma once

#include <QMessageBox>
#include <QString>

#include <vector>

namespace zemtrel {

// Every message the program shows goes through here, so tests can read them.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // A plain modal box with an OK button.
    virtual void ShowPlain(const QString& text) = 0;
    // An information box with an OK button.
    virtual void ShowInformation(const QString& text) = 0;
};

class QtMessageBoxes final : public MessageBoxes {
public:
    explicit QtMessageBoxes(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }
    void ShowPlain(const QString& text) override;
    void ShowInformation(const QString& text) override;
    // Closes every box still on screen, innermost first (the program is ending).
    void CloseOpenBoxes();

private:
    void Show(QMessageBox::Icon icon, const QString& text);

    QWidget* parent_;
    std::vector<QMessageBox*> open_;
};

} // namespace zemtrel
