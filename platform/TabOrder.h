#pragma once

#include <QWidget>

#include <initializer_list>

// The order in which Tab goes through a window's fields, first to last, as a
// form's TabOrder gives it. Qt follows the order of creation, which puts the
// fields of pages made apart and then added to a page control after the
// buttons below them. Hidden and disabled fields are passed by.
inline void SetTabOrder(std::initializer_list<QWidget*> Fields) {
    QWidget* previous = nullptr;
    for (QWidget* field : Fields) {
        if (previous)
            QWidget::setTabOrder(previous, field);
        previous = field;
    }
}
