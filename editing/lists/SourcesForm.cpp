/*
 * Lists the tree's sources and opens the source dialog to edit or add one. Each showing by the
 * program runs FormShow, which fills the list and translates the window; a successful edit or
 * addition fills it again. The lines carry pointers to their sources, and Watch removes them when
 * a source or the whole tree goes, so that no line refers to a source that is gone.
 */
#include "editing/lists/SourcesForm.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QShowEvent>
#include <QVBoxLayout>

#include "controls/ColorBitBtn.h"
#include "editing/common/ChildWindows.h"
#include "editing/common/IndiGlyphs.h"
#include "editing/common/LinkedRecords.h"
#include "editing/common/RecordItems.h"
#include "editing/editors/EditSource.h"
#include "model/FamTree.h"
#include "platform/Components.h"
#include "shell/Translate.h"

TSourcesForm* SourcesForm = nullptr;

TSourcesForm::TSourcesForm(QWidget* Parent)
    : QWidget(Parent), LabelLocations(Named(new QLabel("Quellen", this), "LabelLocations")),
      Listbox(Named(new QListWidget(this), "Listbox")),
      AddSource(GlyphButton(this, "AddSource", TIndiGlyph::Add)),
      DeleteSource(GlyphButton(this, "DeleteSource", TIndiGlyph::Delete)),
      ButtonEditSource(GlyphButton(this, "ButtonEditSource", TIndiGlyph::Edit)),
      LabelAssocIndis(Named(new QLabel("zugeordnete Personen", this), "LabelAssocIndis")),
      People(Named(new QListWidget(this), "People")),
      Watch({.RecordGoing = [this](const TRecord& Record) { DropLinesOf(*this, &Record); },
             .TreeGoing = [this] { Listbox->clear(); }}) {
    setObjectName("SourcesForm");
    setWindowTitle("Quellen");
    Listbox->setFixedSize(260, 300);
    People->setFixedSize(220, 300);
    connect(AddSource, &QPushButton::clicked, this, &TSourcesForm::AddSourceClick);
    connect(ButtonEditSource, &QPushButton::clicked, this, &TSourcesForm::ButtonEditSourceClick);
    // The slot takes no item: a double click edits the selected source, just as the edit button
    // does.
    connect(Listbox, &QListWidget::itemDoubleClicked, this, &TSourcesForm::ButtonEditSourceClick);

    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize); // a dialog border
    grid->addWidget(LabelLocations, 0, 0);
    grid->addWidget(Listbox, 1, 0);
    auto* buttons = new QVBoxLayout;
    for (TVelkColorBitBtn* button : {AddSource, DeleteSource, ButtonEditSource})
        buttons->addWidget(button);
    buttons->addStretch(1);
    grid->addLayout(buttons, 1, 1);
    grid->addWidget(LabelAssocIndis, 0, 2);
    grid->addWidget(People, 1, 2);
}

TSourcesForm::~TSourcesForm() {
    if (SourcesForm == this)
        SourcesForm = nullptr;
}

// Rebuilding moves the selection back to the first row, whichever source was selected before.
// Without a tree the list stays empty and nothing is selected.
void TSourcesForm::FillList() {
    Listbox->clear();
    if (FamTree)
        for (TSource* source : FamTree->SOURces)
            AddLine(Listbox, source->name(), source);
    if (Listbox->count() > 0)
        Listbox->setCurrentRow(0);
}

TSource* TSourcesForm::SelectedSource() const {
    return SelectedObject<TSource>(Listbox);
}

// With no source selected nothing happens. After a successful edit the whole list is rebuilt,
// since the name shown may have changed.
void TSourcesForm::ButtonEditSourceClick() {
    if (TSource* source = SelectedSource(); source && EditSourceRecord(source))
        FillList();
}

void TSourcesForm::AddSourceClick() {
    // Tested before the new source is allocated, so without a tree none is made.
    if (!FamTree)
        return;
    // NewRecordIfKept gets the fresh source and the function that edits it; the list is rebuilt
    // only when it reports success.
    if (NewRecordIfKept(new TSource, EditSourceRecord))
        FillList();
}

void TSourcesForm::showEvent(QShowEvent* Event) {
    // Spontaneous show events come from the window system, for example when a minimized window is
    // restored. Filling the list then would lose the user's selection.
    if (!Event->spontaneous())
        FormShow();
    QWidget::showEvent(Event);
}

void TSourcesForm::FormShow() {
    FillList();
    TranslateForm(this);
}

TSourcesForm* ShowSourcesForm() {
    // Read before the window is made, because ShowOnDemand is told whether it is new and the
    // pointer is set by then.
    const bool isNew = !SourcesForm;
    if (isNew)
        SourcesForm = new TSourcesForm;
    ShowOnDemand(SourcesForm, isNew); // a dialog border: no maximize box, no resizing
    return SourcesForm;
}
