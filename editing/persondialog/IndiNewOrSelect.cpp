/*
 * Lets the user pick a person from a filtered list or create a new one, and returns that person or
 * null. ChooseIndividual takes a queued answer if there is one, else runs the shared form, or a
 * temporary one, through Execute: Prepare stores the question, FormShow lays out the areas for the
 * mode, and activation starts the first fill. FillListBox starts a search thread, and
 * CollectSearchMessages passes its messages on to the progress bar and the list. A new fill, the
 * creation of a person and the closing of the dialog each stop the running thread first.
 */
#include "editing/persondialog/IndiNewOrSelect.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>

#include <deque>

#include "controls/ColorBitBtn.h"
#include "editing/persondialog/FilterThread.h"
#include "editing/persondialog/IndiNewOrSelectList.h"
#include "model/FamTree.h"
#include "shell/MainWindowInterface.h"
#include "shell/Translate.h"

namespace {
constexpr int ClosedSearchHeight = 36;
constexpr int OpenSearchHeight = 100;
constexpr int SearchFieldsShownAbove = 40; // the search words count only while the area is this high
constexpr int ProgressShownAbove = 1000;   // persons

// The lowest byte is red and the third is blue: 0x0000FF gives pure red, 0xFF0000 pure blue.
QColor FromTColor(std::uint32_t C) {
    return QColor(C & 0xFF, (C >> 8) & 0xFF, (C >> 16) & 0xFF);
}

void SetTextColor(QWidget* Widget, QPalette::ColorRole Role, const QColor& Color) {
    QPalette p = Widget->palette();
    p.setColor(Role, Color);
    Widget->setPalette(p);
}

// Answers given in advance, used up oldest first, one for each call of ChooseIndividual; while any
// is left, no dialog opens.
std::deque<std::function<TIndividual*()>> NextAnswers;

TSexCode SexOf(char GenderChar) {
    return GenderChar == 'M' ? Sex::Male : GenderChar == 'F' ? Sex::Female : Sex::Unknown;
}
} // namespace

TIndividual* ChooseIndividual(TChooseMode Mode, std::uint32_t Color, const QString& Caption,
                              TIndiFilter Filter, std::uint8_t Gender, TIndividual* Preselect,
                              const QString& LastName) {
    if (!NextAnswers.empty()) {
        // Taken off the queue before it is called, so an answer that asks for a person itself gets
        // the next one.
        const auto answer = std::move(NextAnswers.front());
        NextAnswers.pop_front();
        return answer();
    }
    // Without the program's own dialog (a window on its own in a test) a dialog lives for this one question.
    std::unique_ptr<TIndiNewOrSelectForm> transient;
    TIndiNewOrSelectForm* form = IndiNewOrSelectForm;
    if (!form) {
        transient = std::make_unique<TIndiNewOrSelectForm>(QApplication::activeWindow());
        form = transient.get();
    }
    return form->Execute(Mode, Color, Caption, Filter, Gender, Preselect, LastName);
}

void SetNextChooseAnswer(std::function<TIndividual*()> Answer) {
    NextAnswers.push_back(std::move(Answer));
}

// The worker posts to the mailbox by reference, so it has to end before the form's members go.
TIndiNewOrSelectForm::~TIndiNewOrSelectForm() {
    FilterThreadStop();
    if (IndiNewOrSelectForm == this)
        IndiNewOrSelectForm = nullptr;
}

// Any result but mrOk gives null, so cancelling does not return the preselected person although
// Chosen still holds it.
TIndividual* TIndiNewOrSelectForm::Execute(TChooseMode Mode, std::uint32_t Color, const QString& Caption,
                                           TIndiFilter Filter, std::uint8_t Gender, TIndividual* Preselect,
                                           const QString& LastName) {
    Prepare(Mode, Color, Caption, Filter, Gender, Preselect, LastName);
    return exec() == mrOk ? Chosen : nullptr;
}

void TIndiNewOrSelectForm::Prepare(TChooseMode Mode, std::uint32_t Color, const QString& Caption,
                                   TIndiFilter Filter, std::uint8_t Gender, TIndividual* Preselect,
                                   const QString& LastName) {
    this->Mode = Mode;
    // Doubles as the person to highlight: FillListBoxDone looks for it once the list is filled.
    Chosen = Preselect;
    this->Filter = Filter;
    this->Gender = Gender;

    SetTextColor(LabelCreate, QPalette::WindowText, FromTColor(Color));
    SetTextColor(LabelSelect, QPalette::WindowText, FromTColor(Color));
    this->Caption = Caption;
    setWindowTitle(Caption);
    // Halves all three channels at once; the mask removes the bit that each channel shifts into
    // the one below. 0xFF8040 shifted is 0x7FC020, and masked 0x7F4020.
    const QColor dimmed = FromTColor((Color >> 1) & 0x7F7F7F);
    for (QWidget* w :
         std::initializer_list<QWidget*>{LabelLastName, LabelFirstNames, LabelPersons, CountLabel, FilterOff})
        SetTextColor(w, QPalette::WindowText, dimmed);
    SetTextColor(ListBox, QPalette::Text, dimmed);

    NewSex = Gender == cgMale ? 'M' : Gender == cgFemale ? 'F' : '?';
    ShowGender();
    GenderButton->setEnabled(Gender == cgEither); // a caller that fixes the sex fixes it for the new person

    ListBox->hide();
    List->Clear();
    for (QLineEdit* edit : {Lastname, Firstname, EditSearchLastName, EditSearchFirstName})
        edit->clear();
    OpenSearchFields(false);
    // The name also goes into the search field, but with the area closed at height 36 it narrows
    // nothing until the user opens the area.
    if (!LastName.isEmpty()) {
        Lastname->setText(LastName);
        EditSearchLastName->setText(LastName);
    }
}

void TIndiNewOrSelectForm::showEvent(QShowEvent* Event) {
    FormShow();
    QDialog::showEvent(Event);
}

void TIndiNewOrSelectForm::FormShow() {
    FilterThreadStop();
    CountLabel->clear();
    // Measured only while the panel is not hidden. After a create-only question the height
    // remembered from before is used, so the next selection gets its full size back.
    if (!PanelSelect->isHidden())
        SelectHeight = PanelSelect->height();
    PanelNew->setVisible(Mode != cmSelect);
    PanelSelect->setVisible(Mode != cmCreate);

    int height = PanelCancel->height();
    if (Mode != cmSelect)
        height += PanelNew->height();
    if (Mode != cmCreate)
        height += SelectHeight;
    CreateButton->setDefault(Mode == cmCreate);
    SelectButton->setDefault(Mode == cmSelect);
    layout()->activate(); // the least height follows the areas shown
    resize(width(), height);
    if (QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());

    if (!PanelSelect->isHidden()) {
        // Without a caller's filter there is nothing to switch off, so the box is shown checked
        // and disabled.
        FilterOff->setEnabled(Filter != nullptr);
        FilterOff->setChecked(Filter == nullptr);
    }
    TranslateForm(this);
    // Typed letters go to the new person's name; choosing only, to the list once it is filled.
    (Mode == cmSelect ? static_cast<QWidget*>(ListBox) : Lastname)->setFocus();
}

// The caption is the caller's; the window's own text does not replace it.
void TIndiNewOrSelectForm::customEvent(QEvent* Event) {
    // Caption is null until Prepare has set one; until then the window keeps its own translated
    // title.
    if (Event->type() == LanguageChangedEvent && !Caption.isNull())
        setWindowTitle(Caption);
    QDialog::customEvent(Event);
}

bool TIndiNewOrSelectForm::event(QEvent* Event) {
    if (Event->type() == QEvent::WindowActivate)
        FormActivate();
    return QDialog::event(Event);
}

// The first fill. Only create: no list is shown, so none is searched for.
void TIndiNewOrSelectForm::FormActivate() {
    // Activation comes again whenever the user returns to the window, so a filled list or a
    // running search is left alone. A search that found nobody is repeated.
    if (List->rowCount() == 0 && !FilterThread && !PanelSelect->isHidden())
        FillListBox();
    update();
}

// Accepting and rejecting both end here. The timer is stopped too, or a pending fill would start a
// search for a closed dialog.
void TIndiNewOrSelectForm::done(int Result) {
    FillTimer->stop();
    FilterThreadStop();
    QDialog::done(Result);
}

// Starts the search afresh with the present filters. The old thread is stopped before the list,
// the search words and the thread object are replaced, so two searches never run side by side for
// this form.
void TIndiNewOrSelectForm::FillListBox() {
    FillTimer->stop();
    FilterThreadStop();
    ListBox->hide();
    List->Clear();
    ProgressBar->setRange(0, 100);
    ProgressBar->setValue(0);
    ProgressBar->setVisible(FamTree && FamTree->INDIviduals.Count() > ProgressShownAbove);

    // Copied out of the edits here because widgets may be used only from the user-interface
    // thread, not from the worker.
    SearchLastName = EditSearchLastName->text().toStdString();
    SearchFirstName = EditSearchFirstName->text().toStdString();
    const bool searchWords = !SearchLastName.empty() || !SearchFirstName.empty();
    // With the area closed (36, not above 40) the words are ignored; open (100) they count if at
    // least one field has text. A null filter lets every person pass.
    const TIndiFilter nameFilter =
        PanelSelTop->height() > SearchFieldsShownAbove && searchWords ? MatchesSearch : nullptr;

    update();
    FilterThread =
        std::make_unique<TFilterThread>(FilterOff->isChecked() ? nullptr : Filter, nameFilter, *Mailbox);
    FilterThread->Start();
    MailboxTimer->start();
}

// Blocks until the worker has returned; with no search it only stops the timer, so callers need
// not check first. Messages already posted stay in the mailbox and are dropped by their number
// later.
void TIndiNewOrSelectForm::FilterThreadStop() {
    MailboxTimer->stop();
    if (FilterThread) {
        FilterThread->Stop();
        FilterThread.reset();
    }
}

// Has to be called before the tree is altered: on return the worker no longer reads it. The timer
// fires from the event loop, so the new search starts only after the caller has returned there.
// With no search running, the list stays as it is.
void TIndiNewOrSelectForm::TreeChanging() {
    if (!FilterThread)
        return;
    FilterThreadStop();
    FillTimer->start(); // once the change is made
}

// Drops the pointers the form holds to a person about to be deleted. Other kinds of record, and
// persons neither chosen nor listed, change nothing.
void TIndiNewOrSelectForm::RecordGoing(const TRecord& Record) {
    const auto* person = dynamic_cast<const TIndividual*>(&Record);
    if (!person || (Chosen != person && List->RowOf(person) < 0))
        return;
    // Noted before the stop, which resets FilterThread.
    const bool searching = FilterThread != nullptr;
    FilterThreadStop();
    List->Clear();
    if (Chosen == person)
        Chosen = nullptr;
    if (searching || isVisible())
        FillTimer->start();
}

// Unlike RecordGoing this starts no refill, as the persons of the whole tree are going.
void TIndiNewOrSelectForm::TreeGoing() {
    FilterThreadStop();
    List->Clear();
    Chosen = nullptr;
}

// Messages of searches that were stopped or superseded find no current search
// of their number and go unused, their lists with them.
void TIndiNewOrSelectForm::CollectSearchMessages() {
    // Collect returns a vector of its own, so the handlers may stop the search while the loop
    // runs. After the current search's end message FilterThread is null, and whatever follows is
    // ignored.
    for (TFilterMailbox::TMessage& m : Mailbox->Collect())
        if (m.Done)
            FillListBoxDone(m.Search, m.Cancelled, std::move(m.List));
        else
            FillListBoxProgress(m.Search, m.Percent);
}

void TIndiNewOrSelectForm::FillListBoxProgress(std::uint64_t Search, int Percent) {
    if (FilterThread && FilterThread->SearchNumber == Search)
        ProgressBar->setValue(Percent);
}

void TIndiNewOrSelectForm::FillListBoxDone(std::uint64_t Search, bool Cancelled, TPersonList Found) {
    // If search 7 was stopped and 8 is running, a late end message of 7 is dropped here and cannot
    // put old results in the list.
    if (!FilterThread || FilterThread->SearchNumber != Search || Cancelled)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ProgressBar->hide();
    List->SetEntries(std::move(Found));
    // With nobody found, the empty list is still shown, but neither it nor the select button can
    // be used.
    const bool any = List->rowCount() > 0;
    ListBox->setEnabled(any);
    SelectButton->setEnabled(any);
    ListBox->show();
    // A search restarted by typing must not take the focus away from the field being typed in.
    if (Mode == cmSelect && !EditSearchLastName->hasFocus() && !EditSearchFirstName->hasFocus())
        ListBox->setFocus();
    CountLabel->setText(QString::number(List->rowCount()));
    // A chosen person whom the filters left out has no row; then nothing is highlighted, though
    // Chosen keeps the person.
    if (const int row = List->RowOf(Chosen); Chosen && row >= 0) {
        ListBox->setCurrentIndex(List->index(row));
        ListBox->scrollTo(List->index(row), QAbstractItemView::PositionAtCenter);
    }
    FilterThreadStop(); // it has ended, or is just returning from its work
    QApplication::restoreOverrideCursor();
}

void TIndiNewOrSelectForm::SelectButtonClick() {
    const QModelIndexList selected = ListBox->selectionModel()->selectedIndexes();
    // Without a selection the dialog stays open and Chosen is unchanged.
    if (selected.isEmpty())
        return;
    Chosen = List->PersonAt(selected.first().row());
    done(mrOk);
}

void TIndiNewOrSelectForm::CreateButtonClick() {
    FilterThreadStop(); // the new person joins the list the search walks
    auto* person = FamTree->New<TIndividual>("NEW");
    person->Surname = Lastname->text().toStdString();
    person->GivenNames = Firstname->text().toStdString();
    // NewSex is passed on as a one-letter string, also when it is still '?' or has become '-'.
    person->SetSexStr(std::string(1, NewSex));
    Chosen = person;
    done(mrOk);
}

// Enter acts on what the user touched last.
void TIndiNewOrSelectForm::ListBoxClick() {
    // When both areas are shown, FormShow makes neither button the default; this and
    // LastnameChange then move it back and forth, so that at most one of the two has it.
    SelectButton->setDefault(true);
    CreateButton->setDefault(false);
}

void TIndiNewOrSelectForm::LastnameChange() {
    CreateButton->setDefault(true);
    SelectButton->setDefault(false);
}

// Goes round M, F, '-' and back to M. The initial '?' leads to M and does not come back by
// clicking.
void TIndiNewOrSelectForm::GenderClick() {
    NewSex = NewSex == 'M' ? 'F' : NewSex == 'F' ? '-' : 'M';
    ShowGender();
}

// '?' and '-' show the same image, as SexOf maps both to unknown. Without the main window's
// services the button has no image.
void TIndiNewOrSelectForm::ShowGender() {
    GenderButton->SetGlyph(MainWindowServices ? MainWindowServices->SexImage(SexOf(NewSex)) : QPixmap());
}

// The search words count only while the area is open.
void TIndiNewOrSelectForm::VelkColorBitBtn1Click() {
    // Toggles by the present height: 36 opens to 100, 100 closes to 36. With text in a field the
    // list is searched again either way, since the words begin or cease to count.
    OpenSearchFields(PanelSelTop->height() <= SearchFieldsShownAbove);
    if (!EditSearchLastName->text().isEmpty() || !EditSearchFirstName->text().isEmpty())
        RestartSearch();
}

// Closed, the fields are hidden as well as cut off, so that Tab passes them by.
void TIndiNewOrSelectForm::OpenSearchFields(bool Open) {
    PanelSelTop->setFixedHeight(Open ? OpenSearchHeight : ClosedSearchHeight);
    for (QWidget* w :
         std::initializer_list<QWidget*>{Label1, Label2, EditSearchLastName, EditSearchFirstName})
        w->setVisible(Open);
}

// Each call puts the fill off by the timer's full interval, so quick changes in a row lead to one
// search, not one each.
void TIndiNewOrSelectForm::RestartSearch() {
    FillTimer->stop();
    FillTimer->start();
}

// FillListBox stops the timer before anything else, so one start leads to one fill.
void TIndiNewOrSelectForm::FillTimerTimer() {
    FillListBox();
}
