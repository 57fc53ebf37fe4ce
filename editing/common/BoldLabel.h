#pragma once

#include <QLabel>
#include <QString>

// The heading over a list of the list windows: a label in the bold of its font.
QLabel* BoldLabel(QWidget* Parent, const QString& Text = {});
