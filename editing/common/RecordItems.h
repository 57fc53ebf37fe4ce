#pragma once

#include <QListWidget>
#include <QString>

#include <string>

// The lines of the list windows that stand for records: a text and the record,
// kept in the item's user data.

inline void SetItemRecord(QListWidgetItem* Item, const void* Record) {
    Item->setData(Qt::UserRole, QVariant::fromValue(const_cast<void*>(Record)));
}

template <class T> T* ItemRecord(const QListWidgetItem* Item) {
    return static_cast<T*>(Item->data(Qt::UserRole).value<void*>());
}

inline QListWidgetItem* AddLine(QListWidget* List, const std::string& Text, const void* Record) {
    auto* item = new QListWidgetItem(QString::fromStdString(Text), List);
    SetItemRecord(item, Record);
    return item;
}

// A narrow list of names with dates: a line too long for it wraps rather
// than hiding its end behind a sideways scroll.
void ShowLinesWhole(QListWidget* List);

// The selected line, nothing when none is selected.
inline QListWidgetItem* SelectedItem(const QListWidget* List) {
    QListWidgetItem* item = List->currentItem();
    return item && item->isSelected() ? item : nullptr;
}

// The row of the selected line, -1 when none is selected.
inline int SelectedRow(const QListWidget* List) {
    const QListWidgetItem* item = SelectedItem(List);
    return item ? List->row(item) : -1;
}

// The record of the selected line, nothing when none is selected.
template <class T> T* SelectedObject(const QListWidget* List) {
    const QListWidgetItem* item = SelectedItem(List);
    return item ? ItemRecord<T>(item) : nullptr;
}

// Takes out of every list of Window the lines that stand for Record, which is
// about to go, so that no line leads to it.
void DropLinesOf(const QWidget& Window, const void* Record);
