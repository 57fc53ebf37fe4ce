/*
 * Lays out the occupations window, two fixed-size lists side by side under bold headings, and
 * publishes it through the global OccupationsForm.
 */
#include "editing/lists/OccupationsForm.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>

#include "editing/common/BoldLabel.h"
#include "editing/editors/EditSourcePages.h"
#include "platform/Components.h"

TOccupationsForm* OccupationsForm = nullptr;

// The texts are fixed German ones.
TOccupationsForm::TOccupationsForm(QWidget* Parent)
    : QDialog(Parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint),
      Listbox(Named(new QListWidget(this), "Listbox")), People(Named(new QListWidget(this), "People")) {
    setObjectName("OccupationsForm");
    setWindowTitle("Berufe");
    Listbox->setFixedSize(220, 300);
    People->setFixedSize(220, 300);
    auto* grid = new QGridLayout(this);
    // Ties the window to the layout's size hint, so it cannot be resized.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->addWidget(BoldLabel(this, "Berufe"), 0, 0);
    grid->addWidget(Listbox, 1, 0);
    grid->addWidget(BoldLabel(this, "zugeordnete Personen"), 0, 1);
    grid->addWidget(People, 1, 1);
    OccupationsForm = this;
}

// The pointer is cleared only if it still names this window; one made later would have replaced it
// and must stay reachable.
TOccupationsForm::~TOccupationsForm() {
    if (OccupationsForm == this)
        OccupationsForm = nullptr;
}
