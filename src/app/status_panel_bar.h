#pragma once

#include <QString>
#include <QWidget>

#include <vector>

namespace zemtrel {

// The main window's status bar: a row of sunken panels, each with its own text and
// width. Repaints only when a panel really changes.
class StatusPanelBar : public QWidget {
    Q_OBJECT
public:
    explicit StatusPanelBar(QWidget* parent = nullptr);

    void ClearPanels();
    void AddPanel();
    int PanelCount() const { return static_cast<int>(panels_.size()); }
    const QString& PanelText(int index) const { return panels_.at(index).text; }
    int PanelWidth(int index) const { return panels_.at(index).width; }
    void SetPanel(int index, const QString& text, int width);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Panel {
        QString text;
        int width = 50;
    };
    std::vector<Panel> panels_;
};

} // namespace zemtrel
