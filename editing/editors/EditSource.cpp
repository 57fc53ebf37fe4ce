/*
 * Edits the text fields of one source in a modal dialog. Execute copies the source into the
 * widgets and remembers it while the dialog runs; OKClick writes the widgets back through that
 * pointer, so closing any other way changes nothing. EditSourceRecord is the entry for callers: it
 * uses the existing form or builds one for a single run.
 */
#include "editing/editors/EditSource.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include <memory>

#include "controls/ColorBitBtn.h"
#include "editing/common/BoldLabel.h"
#include "editing/common/MemoLines.h"
#include "editing/editors/EditSourcePages.h"
#include "model/Records.h"
#include "platform/Components.h"
#include "platform/TabOrder.h"

TEditSourceForm* EditSourceForm = nullptr;

TEditSourceForm::TEditSourceForm(QWidget* Parent)
    : QDialog(Parent), LabelSource(Named(BoldLabel(this, "Quelle"), "LabelSource")),
      MemoTitle(SourceMemo(this, "MemoTitle", 3)), EditAbbr(Named(new QLineEdit(this), "EditAbbr")),
      MemoText(SourceMemo(this, "MemoText", 5)), EditRepository(Named(new QLineEdit(this), "EditRepository")),
      PageControl(Named(new QTabWidget(this), "PageControl")),
      AddNote(NoteButton("AddNote", TIndiGlyph::Add)),
      DeleteNote(NoteButton("DeleteNote", TIndiGlyph::Delete)), Notes(Named(new QListWidget, "Notes")),
      MemoAuthor(SourceMemo(nullptr, "MemoAuthor", 5)),
      MemoPublicationFacts(SourceMemo(nullptr, "MemoPublicationFacts", 5)),
      OK(DialogButton(this, "OK", "OK")), Cancel(DialogButton(this, "Cancel", "Abbruch")) {
    setObjectName("EditSourceForm");
    setWindowTitle("Quelle");

    PageControl->addTab(NotesPage(AddNote, DeleteNote, Notes), "Notizen");
    PageControl->addTab(Named(new QWidget, "Medien"), "Medien");
    PageControl->addTab(MemoPage(MemoAuthor, "Autor"), "Autor");
    PageControl->addTab(MemoPage(MemoPublicationFacts, "Publikation"), "Publikation");
    // Tabs count from 0, so the dialog first opens on "Publikation". Execute does not set the tab,
    // so later openings show the one used last.
    PageControl->setCurrentIndex(3);

    OK->SetModalResult(mrOk);
    OK->setDefault(true);
    Cancel->SetModalResult(mrCancel);
    Cancel->SetCancel(true);
    // Storing hangs on the click, not on the result of exec; it happens while Execute is still
    // waiting and Source is still set.
    connect(OK, &QPushButton::clicked, this, &TEditSourceForm::OKClick);

    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize); // a fixed dialog border
    grid->setColumnMinimumWidth(1, 380);
    grid->addWidget(LabelSource, 0, 0, 1, 2);
    const std::pair<const char*, QWidget*> fields[] = {{"Titel:", MemoTitle},
                                                       {"Kurztitel:", EditAbbr},
                                                       {"Text:", MemoText},
                                                       {"Im Besitz von", EditRepository}};
    int row = 1;
    // The fields take rows 1 to 4 below the heading, which leaves row 5 for the tabs and row 6 for
    // the buttons. A label's name comes from its field's, such as "LabelMemoTitle", so the fields
    // must be named before this loop.
    for (const auto& [caption, field] : fields) {
        auto* label = Named(new QLabel(caption, this), (QString("Label") + field->objectName()).toLatin1());
        label->setBuddy(field);
        grid->addWidget(label, row, 0, Qt::AlignTop);
        grid->addWidget(field, row++, 1);
    }
    grid->addWidget(PageControl, row++, 0, 1, 2);
    grid->addLayout(ButtonRow({OK, Cancel}), row, 0, 1, 2);
    // Qt links the tab order only between widgets of one window, so this has to follow the addTab
    // calls that bring the pages into the dialog.
    SetTabOrder({MemoTitle, EditAbbr, MemoText, EditRepository, PageControl, AddNote, DeleteNote, Notes,
                 MemoAuthor, MemoPublicationFacts, OK, Cancel});
    EditSourceForm = this;
}

TEditSourceForm::~TEditSourceForm() {
    if (EditSourceForm == this)
        EditSourceForm = nullptr;
}

bool TEditSourceForm::Execute(TSource* Source) {
    // The parameter hides the member of the same name, hence this->. The source must outlive the
    // dialog's run.
    this->Source = Source;
    // Every text field is filled anew, so text left from an earlier, cancelled run cannot reach
    // this source.
    EditAbbr->setText(QString::fromStdString(Source->Abbreviation));
    SetMemoLines(MemoTitle, Source->Title);
    SetMemoLines(MemoText, Source->Text);
    EditRepository->setText(QString::fromStdString(Source->Repository));
    SetMemoLines(MemoAuthor, Source->Author);
    SetMemoLines(MemoPublicationFacts, Source->PublicationFacts);
    MemoTitle->setFocus();
    const bool confirmed = exec() == mrOk;
    // Drops the pointer once the dialog has closed, as the form lives on and the source may be
    // deleted later.
    this->Source = nullptr;
    return confirmed;
}

void TEditSourceForm::OKClick() {
    // OKClick is public and can be called while no source is being edited; there is nothing to
    // store then.
    if (!Source)
        return;
    StoreChanged(Source->Abbreviation, EditAbbr->text().toStdString());
    StoreChanged(Source->Repository, EditRepository->text().toStdString());
    StoreChanged(Source->Title, MemoLines(MemoTitle));
    StoreChanged(Source->Author, MemoLines(MemoAuthor));
    StoreChanged(Source->Text, MemoLines(MemoText));
    StoreChanged(Source->PublicationFacts, MemoLines(MemoPublicationFacts));
}

void TEditSourceForm::reject() {
    // Ends exec with mrCancel instead of QDialog's own 0.
    done(mrCancel);
}

bool EditSourceRecord(TSource* Source) {
    // Without the program's own dialog (a window on its own in a test) a dialog lives for this one source.
    std::unique_ptr<TEditSourceForm> transient;
    TEditSourceForm* form = EditSourceForm;
    if (!form) {
        // The constructor enters the new form in EditSourceForm and the destructor takes it out
        // again, so the next call finds null and builds another.
        transient = std::make_unique<TEditSourceForm>(QApplication::activeWindow());
        form = transient.get();
    }
    return form->Execute(Source);
}
