#pragma once

#include <QMimeData>
#include <QString>

#include "editing/drag/DragSource.h"

class TMultimedia;
class TNote;
class TRecord;

// A note or medium dragged from the notes or media window. The drag carries
// a number that stands for the record only while the record is in the open
// tree; a drop reads the record back through that number, never through a
// pointer in the data, so a record freed or a tree replaced since the drag
// began, or data another program made, give nothing.
QMimeData* NewRecordMimeData(TDragSourceTag Tag, TRecord* Record, const QString& Entry);

// The dragged note or medium, nothing when the drop carries none of the open tree.
TNote* DroppedNote(const QMimeData* Data);
TMultimedia* DroppedMedium(const QMimeData* Data);
