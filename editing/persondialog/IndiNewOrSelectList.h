#pragma once

#include <QAbstractListModel>

#include "model/IndiFilters.h"

// The persons of the person dialog's list: the search's own result, taken
// over whole, so that a list of a hundred thousand names shows at once.
class TPersonListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    void SetEntries(TPersonList Entries);
    void Clear() { SetEntries({}); }
    TIndividual* PersonAt(int Row) const;
    int RowOf(const TIndividual* Person) const; // -1 when not listed
    QString TextAt(int Row) const;

    int rowCount(const QModelIndex& Parent = {}) const override;
    QVariant data(const QModelIndex& Index, int Role) const override;

private:
    TPersonList List;
};
