/*
 * Serves a finished search result to the list view as a flat, read-only model that is replaced
 * whole, never row by row. Lookups check the row, so one outside the list gives null or an empty
 * text.
 */
#include "editing/persondialog/IndiNewOrSelectList.h"

#include <algorithm>

void TPersonListModel::SetEntries(TPersonList Entries) {
    // The reset makes attached views drop their selection and current row.
    beginResetModel();
    List = std::move(Entries);
    endResetModel();
}

TIndividual* TPersonListModel::PersonAt(int Row) const {
    return Row >= 0 && Row < rowCount() ? List[static_cast<std::size_t>(Row)].Person : nullptr;
}

// Walks the list from the start, so the cost grows with its length.
int TPersonListModel::RowOf(const TIndividual* Person) const {
    auto it = std::find_if(List.begin(), List.end(),
                           [Person](const TPersonEntry& e) { return e.Person == Person; });
    return it == List.end() ? -1 : static_cast<int>(it - List.begin());
}

QString TPersonListModel::TextAt(int Row) const {
    return Row >= 0 && Row < rowCount() ? QString::fromStdString(List[static_cast<std::size_t>(Row)].Text)
                                        : QString();
}

int TPersonListModel::rowCount(const QModelIndex& Parent) const {
    // A valid parent is itself a row, and rows here have no children.
    return Parent.isValid() ? 0 : static_cast<int>(List.size());
}

QVariant TPersonListModel::data(const QModelIndex& Index, int Role) const {
    if (Role != Qt::DisplayRole || !Index.isValid())
        return {};
    return TextAt(Index.row());
}
