#pragma once

#include <QListWidget>
#include <QMimeData>
#include <QString>

// What a list box dragged from another window carries: its Tag says what the
// dragged entry is, and the text is the entry itself. A note or medium is
// carried as a record of the open tree (RecordDrag.h).
enum class TDragSourceTag { None = 0, Place = 1, Note = 2, Medium = 3 };

// The format that holds the tag, beside the entry as plain text.
inline const QString DragSourceTagFormat = QStringLiteral("application/x-tiru-drag-source-tag");

// A drag made by this program holds this token; data of another program, or
// of another run of this one, does not.
QByteArray DragProcessToken();

QMimeData* NewDragSourceMimeData(TDragSourceTag Tag, const QString& Entry);

// None for data that no list box of this program made.
TDragSourceTag DragSourceTagOf(const QMimeData* Data);

// A list box whose entries can be dragged to other windows, which read what
// an entry is from the tag the drag carries: a place by its name, a note or
// medium as the record the line stands for.
class TDragSourceListBox : public QListWidget {
    Q_OBJECT
public:
    TDragSourceListBox(TDragSourceTag Tag, QWidget* Parent);

protected:
    QMimeData* mimeData(const QList<QListWidgetItem*>& Items) const override;

private:
    const TDragSourceTag Tag;
};
