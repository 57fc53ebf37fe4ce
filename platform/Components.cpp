/*
 * Keeps text numbers in a dynamic property; an unset one converts to 0.
 */
#include "platform/Components.h"

#include <QVariant>

int TagOf(const QObject* Component) {
    return Component->property("tag").toInt();
}

void SetTag(QObject* Component, int Tag) {
    Component->setProperty("tag", Tag);
}
