#pragma once

#include <QObject>

#include <functional>

class QMimeData;
class QWidget;

// Makes widgets drop targets of the program's own drags (places, notes,
// media): Accepts answers while a drag moves over a target, Drop takes what
// was dropped on it. Data that carries the program's drag format but was not
// made by this run of it is refused everywhere; other data (plain text from
// another program) is left to the widget's own handling.
class TDropTargets : public QObject {
    Q_OBJECT
public:
    using TAccepts = std::function<bool(QWidget* Target, const QMimeData* Data)>;
    using TDrop = std::function<void(QWidget* Target, const QMimeData* Data)>;

    TDropTargets(QObject* Parent, TAccepts Accepts, TDrop Drop);

    // Target (and its viewport, for a list) takes drops.
    void Add(QWidget* Target);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    const TAccepts Accepts;
    const TDrop Drop;
};
