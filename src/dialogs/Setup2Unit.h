#pragma once

#include "app/settings.h"
#include "common/color.h"
#include "dialogs/dialog_frame.h"

#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class QLabel;
class QPushButton;

namespace zemtrel {

class TZemtrelForm;

// Asks the user for a colour, starting from `initial`; nullopt when the user cancels.
using ColorChooser = std::function<std::optional<Color>(Color initial)>;

// An image control painted entirely in one colour; that colour is all it stores.
class ColorSwatch : public QWidget {
    Q_OBJECT
public:
    explicit ColorSwatch(QWidget* parent = nullptr) : QWidget(parent) {}
    Color color() const { return color_; }
    void SetColor(Color color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Color color_ = 0;
};

// The colour dialog "設定-色": the seven colours of the graph.
class TSetup2Form : public SetupDialogFrame {
    Q_OBJECT
public:
    static constexpr int kRowCount = 7;

    // An empty chooser means the standard colour dialog.
    explicit TSetup2Form(TZemtrelForm& form, ColorChooser chooser = {}, QWidget* parent = nullptr);

    // Fill, show modally, then AfterClose.
    void Execute();
    // Every swatch from its field of the main window.
    void Fill();
    // The graph is redrawn whichever way the dialog was closed.
    void AfterClose();

    // "色選択" of a row (0..6 in screen order).
    void ChooseColorClick(int row);
    void Button9Click();
    void Button1Click();
    void Button2Click();

    // The main-window field each row edits, in screen order.
    static const std::array<Color Settings::*, kRowCount>& RowFields();

    // Controls, named as the dialog's layout names them.
    std::array<QLabel*, kRowCount> rowLabels{};
    std::array<ColorSwatch*, kRowCount> rowSwatches{};
    std::array<QPushButton*, kRowCount> rowButtons{};
    QPushButton* Button9 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button1 = nullptr;

private:
    TZemtrelForm& form_;
    ColorChooser chooser_;
};

} // namespace zemtrel
