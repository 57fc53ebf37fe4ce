/*
 * Finds list lines by the record pointer they hold and removes them, and sets up lists that wrap.
 */
#include "editing/common/RecordItems.h"

void DropLinesOf(const QWidget& Window, const void* Record) {
    for (QListWidget* list : Window.findChildren<QListWidget*>())
        for (int row = list->count() - 1; row >= 0; --row)
            if (ItemRecord<const void>(list->item(row)) == Record)
                delete list->takeItem(row);
}

void ShowLinesWhole(QListWidget* List) {
    List->setWordWrap(true);
    List->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    List->setResizeMode(QListView::Adjust);
}
