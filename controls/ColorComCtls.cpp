/*
 * Gives a tab sheet and a page control a background colour of their own, which each setter stores
 * for its getter and puts into the widget's palette.
 */
#include "controls/ColorComCtls.h"

#include <QApplication>
#include <QPalette>

namespace {
QColor WindowColor() {
    return QApplication::palette().color(QPalette::Base);
}

void Paint(QWidget* W, const QColor& C) {
    QPalette p = W->palette();
    p.setColor(QPalette::Window, C);
    W->setPalette(p);
    // Without this a plain child widget leaves its background unpainted, and the new colour would
    // not show.
    W->setAutoFillBackground(true);
}
} // namespace

TVelkColorTabSheet::TVelkColorTabSheet(QWidget* Parent) : QWidget(Parent) {
    SetColor(WindowColor());
}

void TVelkColorTabSheet::SetColor(const QColor& C) {
    SheetColor = C;
    Paint(this, C);
}

TVelkColorPageControl::TVelkColorPageControl(QWidget* Parent) : QTabWidget(Parent) {
    SetColor(WindowColor());
}

void TVelkColorPageControl::SetColor(const QColor& C) {
    ControlColor = C;
    Paint(this, C);
}
