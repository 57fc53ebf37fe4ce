/*
 * Makes a label whose font differs from its default only in weight.
 */
#include "editing/common/BoldLabel.h"

QLabel* BoldLabel(QWidget* Parent, const QString& Text) {
    auto* label = new QLabel(Text, Parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}
