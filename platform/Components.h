#pragma once

#include <QAnyStringView>
#include <QObject>

// What a form's components carry besides their kind: the component's name,
// which is the widget's objectName (tests find widgets by it), and its Tag,
// the text number the language switch applies to it.

// A component's text number, the dynamic property "tag"; 0 when none is set.
int TagOf(const QObject* Component);
void SetTag(QObject* Component, int Tag);

// Gives Component its name and, when Tag is above 0, its text number.
template <class T> T* Named(T* Component, QAnyStringView Name, int Tag = 0) {
    Component->setObjectName(Name);
    if (Tag > 0)
        SetTag(Component, Tag);
    return Component;
}
