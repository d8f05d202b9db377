#pragma once

#include <QFormLayout>
#include <QLabel>

#include <algorithm>
#include <initializer_list>

// Gives the labels of several form layouts (one per group box of a dialog)
// the width of the widest of them, so that the fields of every box start at
// the same x.
inline void AlignFormColumns(std::initializer_list<QFormLayout *> forms)
{
    const auto eachLabel = [forms](auto act) {
        for (QFormLayout *form : forms) {
            for (int row = 0; row < form->rowCount(); ++row) {
                if (QLayoutItem *item = form->itemAt(row, QFormLayout::LabelRole)) {
                    if (QWidget *label = item->widget())
                        act(label);
                }
            }
        }
    };
    int width = 0;
    eachLabel([&width](QWidget *label) { width = std::max(width, label->sizeHint().width()); });
    eachLabel([width](QWidget *label) { label->setMinimumWidth(width); });
}
