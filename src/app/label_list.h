#pragma once

#include <QLabel>

#include <vector>

namespace zemtrel {

// One axis label: a plain text label on the main window, nothing added.
class TLabelItem : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
};

// The labels of one axis; the list owns them, so clearing it destroys them.
class TLabelList {
public:
    TLabelList() = default;
    ~TLabelList();
    TLabelList(const TLabelList&) = delete;
    TLabelList& operator=(const TLabelList&) = delete;

    void Add(TLabelItem* label) { items_.push_back(label); }
    void Clear();
    const std::vector<TLabelItem*>& items() const { return items_; }

private:
    std::vector<TLabelItem*> items_;
};

} // namespace zemtrel
