#pragma once

#include <QListWidget>
#include <QString>

#include <string>

// The lines of the person window's family lists: a text and the record it stands for.

inline void AddLine(QListWidget* List, const std::string& Text, void* Object) {
    auto* item = new QListWidgetItem(QString::fromStdString(Text), List);
    item->setData(Qt::UserRole, QVariant::fromValue(Object));
}

// The row of the selected line, -1 when none is selected.
inline int SelectedRow(const QListWidget* List) {
    const QListWidgetItem* item = List->currentItem();
    return item && item->isSelected() ? List->row(item) : -1;
}

// The record of the selected line, nothing when none is selected.
template <class T> T* SelectedObject(const QListWidget* List) {
    const int row = SelectedRow(List);
    return row < 0 ? nullptr : static_cast<T*>(List->item(row)->data(Qt::UserRole).value<void*>());
}
