/*
 * Builds the partnership selection window entirely in its constructor and publishes the window
 * made last through the global MarriagesForm.
 */
#include "editing/lists/MarriagesForm.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>

#include "controls/ColorBitBtn.h"
#include "editing/common/BoldLabel.h"
#include "editing/editors/EditSourcePages.h"
#include "platform/Components.h"

TMarriagesForm* MarriagesForm = nullptr;

// The texts are fixed German ones.
TMarriagesForm::TMarriagesForm(QWidget* Parent)
    : QWidget(Parent), ListBox(Named(new QListWidget(this), "ListBox")),
      SelectButton(DialogButton(this, "SelectButton", "Auswählen")),
      FilterOff(Named(new QCheckBox("Alle", this), "FilterOff")),
      CancelButton(DialogButton(this, "CancelButton", "Abbrechen")) {
    setObjectName("MarriagesForm");
    setWindowTitle("MarriagesForm");
    QLabel* heading = BoldLabel(this, "Ehe / Partnerschaft auswählen");
    FilterOff->setChecked(true);
    SelectButton->setDefault(true);
    ListBox->setFixedSize(300, 260);
    auto* count = new QHBoxLayout;
    count->addWidget(new QLabel("_", this));
    count->addWidget(new QLabel(" Partnerschaften", this));
    count->addStretch();
    count->addWidget(FilterOff);
    auto* grid = new QGridLayout(this);
    // The layout holds the window at its size hint, so the user cannot resize it.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->addWidget(heading, 0, 0);
    grid->addLayout(count, 1, 0);
    grid->addWidget(ListBox, 2, 0);
    grid->addLayout(ButtonRow({SelectButton, CancelButton}), 3, 0);
    // A newer window takes the pointer over from an older one that may still exist.
    MarriagesForm = this;
}

TMarriagesForm::~TMarriagesForm() {
    // Only the window the pointer names may clear it: when an older window is destroyed after a
    // newer one was made, the pointer must stay on the newer.
    if (MarriagesForm == this)
        MarriagesForm = nullptr;
}
