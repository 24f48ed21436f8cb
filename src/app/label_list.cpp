/*
 * Clear deletes every label the list owns and empties it; the destructor does the same.
 */
#include "app/label_list.h"

namespace zemtrel {

TLabelList::~TLabelList() {
    Clear();
}

void TLabelList::Clear() {
    for (TLabelItem* label : items_) {
        delete label;
    }
    items_.clear();
}

} // namespace zemtrel
