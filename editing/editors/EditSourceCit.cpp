/*
 * Shows one source citation in a modal dialog. Execute rebuilds the source list from the open
 * family tree, selects the cited source and shows the page before it runs the dialog.
 * EditSourceCitation is the entry for callers and supplies a temporary form when none exists.
 */
#include "editing/editors/EditSourceCit.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>

#include <memory>

#include "controls/ColorBitBtn.h"
#include "editing/editors/EditSourcePages.h"
#include "model/FamTree.h"
#include "platform/Components.h"

TEditSourceCitForm* EditSourceCitForm = nullptr;

TEditSourceCitForm::TEditSourceCitForm(QWidget* Parent)
    : QDialog(Parent), ComboSources(Named(new QComboBox(this), "ComboSources")),
      EditPage(Named(new QLineEdit(this), "EditPage")), MemoText(SourceMemo(this, "MemoText", 5)),
      PageControl(Named(new QTabWidget(this), "PageControl")),
      AddNote(NoteButton("AddNote", TIndiGlyph::Add)),
      DeleteNote(NoteButton("DeleteNote", TIndiGlyph::Delete)), Notes(Named(new QListWidget, "Notes")) {
    setObjectName("EditSourceCitForm");
    setWindowTitle("EditSourceCit");
    ComboSources->setMinimumWidth(300);
    EditPage->setFixedWidth(80);
    MemoText->setPlainText("Memo1");
    PageControl->addTab(NotesPage(AddNote, DeleteNote, Notes), "Notizen");
    PageControl->addTab(Named(new QWidget, "Dokumente"), "Dokumente");

    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize); // a fixed dialog border
    const std::pair<const char*, QWidget*> fields[] = {
        {"Quelle:", ComboSources}, {"Seite:", EditPage}, {"Text:", MemoText}};
    int row = 0;
    for (const auto& [caption, field] : fields) {
        // The label's name is built from its field's, giving "LabelEditPage" for EditPage, so the
        // fields must already be named.
        auto* label = Named(new QLabel(caption, this), (QString("Label") + field->objectName()).toLatin1());
        label->setBuddy(field);
        grid->addWidget(label, row, 0, Qt::AlignTop);
        // Left alignment keeps a field at its own width instead of stretching it across the
        // column. After three rows, row is 3, the place of the tabs.
        grid->addWidget(field, row++, 1, Qt::AlignLeft);
    }
    grid->addWidget(PageControl, row, 0, 1, 2);
    EditSourceCitForm = this;
}

TEditSourceCitForm::~TEditSourceCitForm() {
    // A form created later may have replaced this one in the pointer; that entry must stay.
    if (EditSourceCitForm == this)
        EditSourceCitForm = nullptr;
}

bool TEditSourceCitForm::Execute(TSourceCit* Cit) {
    // The form is reused while the tree can change, so old entries, which carry plain pointers to
    // sources, must go first.
    ComboSources->clear();
    // With no tree open the list stays empty and nothing is selected.
    if (FamTree)
        for (TSource* source : FamTree->SOURces)
            ComboSources->addItem(QString::fromStdString(source->name()), QVariant::fromValue<void*>(source));
    // Looks for the pointer, not the name, so two sources with equal names are told apart. Citing
    // the second of three gives index 1; a source not in the list gives -1, which clears the
    // selection.
    ComboSources->setCurrentIndex(ComboSources->findData(QVariant::fromValue<void*>(Cit->source)));
    EditPage->setText(QString::number(Cit->Page));
    return exec() == mrOk;
}

void TEditSourceCitForm::reject() {
    // Makes exec return mrCancel where QDialog would give 0.
    done(mrCancel);
}

bool EditSourceCitation(TSourceCit* Cit) {
    // Without the program's own dialog (a window on its own in a test) a dialog lives for this one citation.
    std::unique_ptr<TEditSourceCitForm> transient;
    TEditSourceCitForm* form = EditSourceCitForm;
    if (!form) {
        // The new form registers itself in EditSourceCitForm and clears that entry when transient
        // is destroyed on return.
        transient = std::make_unique<TEditSourceCitForm>(QApplication::activeWindow());
        form = transient.get();
    }
    return form->Execute(Cit);
}
