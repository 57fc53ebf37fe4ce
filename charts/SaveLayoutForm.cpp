/*
 * Asks for a layout name under a notice and ends as accepted or rejected through its two buttons.
 * The notice is filled at each showing and not in the constructor, so it follows a change of
 * language. NameEdit is not cleared between showings, so the last name typed is offered again.
 */
#include "charts/SaveLayoutForm.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>

#include "charts/LayoutTexts.h"

TSaveLayoutForm* SaveLayoutForm = nullptr;

TSaveLayoutForm::TSaveLayoutForm(QWidget* Parent)
    : QDialog(Parent), Notice(new QLabel(this)), NameEdit(new QLineEdit(this)),
      OKButton(new QPushButton("OK", this)), CancelButton(new QPushButton("Abbruch", this)) {
    setObjectName("SaveLayoutForm");
    setWindowTitle("Layout Speichern");
    Notice->setObjectName("Notice");
    Notice->setWordWrap(true);
    Notice->setFixedWidth(300);
    NameEdit->setObjectName("NameEdit");
    OKButton->setObjectName("OKButton");
    OKButton->setDefault(true);
    CancelButton->setObjectName("CancelButton");
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject); // Escape rejects as well

    auto* grid = new QGridLayout(this);
    // The window keeps to the size its layout asks for, so the user cannot resize it and a notice
    // with more lines makes it higher.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->setColumnMinimumWidth(1, 220);
    grid->addWidget(Notice, 0, 0, 1, 2);
    grid->addWidget(new QLabel("Name", this), 1, 0);
    grid->addWidget(NameEdit, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);
    grid->addLayout(buttons, 2, 0, 1, 2);
    SaveLayoutForm = this;
}

// The global is cleared only if no later prompt has taken it over.
TSaveLayoutForm::~TSaveLayoutForm() {
    if (SaveLayoutForm == this)
        SaveLayoutForm = nullptr;
}

void TSaveLayoutForm::showEvent(QShowEvent* Event) {
    Notice->setText(QString::fromStdString(GetText(TextLayoutsNotStored)));
    layout()->activate(); // the notice's lines differ by language
    QDialog::showEvent(Event);
}
