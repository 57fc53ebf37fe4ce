#include "editing/drag/DropTargets.h"

#include <QAbstractScrollArea>
#include <QDropEvent>
#include <QPointer>

#include "editing/drag/DragSource.h"

TDropTargets::TDropTargets(QObject* Parent, TAccepts Accepts, TDrop Drop)
    : QObject(Parent), Accepts(std::move(Accepts)), Drop(std::move(Drop)) {}

void TDropTargets::Add(QWidget* Target) {
    Target->setAcceptDrops(true);
    Target->installEventFilter(this);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(Target)) {
        area->viewport()->setAcceptDrops(true);
        area->viewport()->installEventFilter(this);
    }
}

bool TDropTargets::eventFilter(QObject* Watched, QEvent* Event) {
    const QEvent::Type type = Event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return false;
    auto* drop = static_cast<QDropEvent*>(Event);
    const QMimeData* data = drop->mimeData();
    auto* target = qobject_cast<QWidget*>(Watched);
    // A drag a child refused comes on to its parent: the target is still the
    // child under the point.
    if (QWidget* under = target ? target->childAt(drop->position().toPoint()) : nullptr)
        target = under;
    // A list's viewport stands for the list.
    if (auto* area = target ? qobject_cast<QAbstractScrollArea*>(target->parentWidget()) : nullptr;
        area && area->viewport() == target)
        target = area;
    const bool ours = DragSourceTagOf(data) != TDragSourceTag::None;
    if (!ours && !(data && data->hasFormat(DragSourceTagFormat)))
        return false;                                 // not the program's: the widget's own affair
    if (!ours || !target || !Accepts(target, data)) { // forged data, or not taken here
        drop->ignore();
        return true;
    }
    drop->acceptProposedAction();
    if (type == QEvent::Drop)
        Drop(target, data);
    return true;
}
