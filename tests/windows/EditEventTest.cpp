/*
 * Runs the event editor on a small GEDCOM tree that is loaded afresh for each test. An editor is
 * opened directly or with the person window's buttons, its fields are filled, and the records,
 * lists and windows are compared afterwards. The global EditEventForm points to the one open
 * editor and is null as soon as that closes; closing with OK, or opening another editor, is what
 * writes the typed fields into the event. Modal dialogs on the way are answered by queued timers
 * or by answers set beforehand, which must be in place before the click that opens them.
 */
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QtTest>

#include "app/MainWindow.h"
#include "controls/ColorBitBtn.h"
#include "editing/editors/EditDate.h"
#include "editing/editors/EditNote.h"
#include "editing/event/EditEvent.h"
#include "editing/person/IndiForm.h"
#include "editing/persondialog/IndiNewOrSelect.h"
#include "model/FamTree.h"
#include "model/Family.h"
#include "model/Individual.h"
#include "model/Records.h"
#include "platform/Dialogs.h"
#include "platform/Registry.h"
#include "shell/SetupForm.h"
#include "support/ProgramOnTree.h"
#include "texts/LanguageTexts.h"

namespace {
// The tests rely on positions and counts in this text. Birth is event 0 and death event 1 of Anna,
// the marriage is the only event of the family, and Anna has one note of her own. The age "> 59Y"
// appears as qualifier entry 1 and 59 years. Adding a line here can shift rows and totals below.
const char* Tree = "0 HEAD\n1 CHAR UTF-8\n"
                   "0 @I1@ INDI\n1 NAME Anna /Weiß/\n1 SEX F\n"
                   "1 BIRT\n2 DATE ABT 1900\n2 PLAC Berlin\n"
                   "1 DEAT\n2 DATE 1960\n2 CAUS Fieber\n2 AGNC Standesamt\n2 AGE > 59Y\n"
                   "1 FAMS @F1@\n1 NOTE Eine Notiz\n2 CONT zweite Zeile\n"
                   "0 @I2@ INDI\n1 NAME Karl /Müller/\n1 SEX M\n1 FAMS @F1@\n"
                   "0 @F1@ FAM\n1 HUSB @I2@\n1 WIFE @I1@\n1 MARR\n2 DATE 1921\n2 PLAC Kiel\n"
                   "0 TRLR\n";

template <class T = QLineEdit> T* Find(const char* Name) {
    QWidget* root = EditEventForm ? static_cast<QWidget*>(EditEventForm) : IndiForm;
    T* w = root->findChild<T*>(Name);
    if (!w)
        qFatal("no %s", Name);
    return w;
}

// Looks a widget up by its object name, most often a button, hence the default type. The person
// window has to exist already. A missing name ends the whole run through qFatal, since a null
// pointer would crash in the caller anyway.
template <class T = TVelkColorBitBtn> T* InIndiForm(const char* Name) {
    T* w = IndiForm->findChild<T*>(Name);
    if (!w)
        qFatal("no %s in the person window", Name);
    return w;
}

QStringList Kinds(const QComboBox* Code) {
    QStringList kinds;
    for (int i = 0; i < Code->count(); ++i)
        kinds << Code->itemText(i);
    return kinds;
}

// Goes by the kind number stored with the entry, because the list is sorted by its translated
// texts and a position means something else in another language. A kind that is not offered gives
// -1 and leaves nothing selected.
void Choose(QComboBox* Code, TEventKind Kind) {
    Code->setCurrentIndex(Code->findData(int(Kind)));
}

void PressOK() {
    // The global pointer is cleared at once on closing, while the form itself is deleted a little
    // later from the event loop. This guarded copy makes that second step visible, and the QTRY
    // check below keeps the loop running until it has happened.
    QPointer<TEditEventForm> form = EditEventForm;
    form->OK->click();
    QVERIFY(!EditEventForm);
    QTRY_VERIFY(!form); // released once its closing has completed
}
} // namespace

class EditEventTest : public QObject {
    Q_OBJECT

    TProgramOnTree Program;

    TMainForm* Main() const { return Program.Main(); }

    // Fills in a fixed name and fixed colours. CodeChoice decides whether the kind can be changed
    // in the editor. With IsNew the event is not in the owner's list yet; it is added on closing
    // if something was entered and freed otherwise.
    TEditEventForm* Open(TEvent* Event, TEventOwner Owner, bool IsNew, bool CodeChoice = true) {
        return ShowEventEditor(Event, CodeChoice, "Anna Weiß", Qt::white, Qt::darkCyan, Owner, IsNew);
    }

private slots:
    void init() { Program.Start(Tree); }

    void cleanup() {
        Program.Stop();
        // Some tests end with an editor still open, so stopping the program has to take it along
        // and clear the pointer before the next start.
        QVERIFY(!EditEventForm);
    }

    // Opens, compares and presses OK without typing. Closing must not count as a change merely
    // because the fields were filled from the record, so neither the form's nor the tree's
    // Modified flag may be set.
    void aPersonsEventIsShownInTheFieldsAndChangesNothing() {
        TIndividual* anna = Person("@I1@");
        TEvent* death = anna->Events.FindFirst(EventKind::Death);
        TEditEventForm* form = Open(death, anna, false);
        QCOMPARE(EditEventForm, form);
        QCOMPARE(Main()->MdiArea()->subWindowList().size(), 1);
        QCOMPARE(form->windowTitle(), QString("Death of Anna Weiß"));
        QCOMPARE(form->EventCode->currentText(), QString("Death"));
        QCOMPARE(form->Date->text(), QString("1960"));
        QCOMPARE(form->Agency->text(), QString("Standesamt"));
        QCOMPARE(form->Cause->text(), QString("Fieber"));
        QVERIFY(!form->Cause->isHidden());
        QVERIFY(form->EventType->isHidden());
        QCOMPARE(form->AgeQualifier->currentIndex(), 1);
        QCOMPARE(form->AgeYears->value(), 59);
        QCOMPARE(form->LabelDate->text(), QString("Date:"));
        QCOMPARE(form->LabelAgency->text(), QString("Agency:"));
        QCOMPARE(form->DateEditButton->toolTip(), QString("Date Editor"));
        QVERIFY(!form->ButtonGotoPerson->isHidden());
        QVERIFY(!form->Modified);
        PressOK();
        QVERIFY(!FamTree->Modified);
        QCOMPARE(death->Cause, std::string("Fieber"));
        QCOMPARE(death->date.GetStr(), std::string("1960"));
    }

    void aPersonIsOfferedThirtySixKindsSortedAndAFamilyEleven() {
        TIndividual* anna = Person("@I1@");
        TEditEventForm* form = Open(anna->Events.FindFirst(EventKind::Birth), anna, false);
        const QStringList person = Kinds(form->EventCode);
        QCOMPARE(person.size(), 36);
        // The list is compared with a sorted copy of itself, without regard to case, so the test
        // does not depend on the wording of the 36 names.
        QStringList sorted = person;
        std::sort(sorted.begin(), sorted.end(),
                  [](const QString& A, const QString& B) { return A.compare(B, Qt::CaseInsensitive) < 0; });
        QCOMPARE(person, sorted);
        QVERIFY(form->EventCode->isEnabled());
        TFamily* family = anna->FAMS.GetItem(0);
        // Opens over the person's editor, which closes by this. The choice of kind is switched
        // off, and with a family as owner there is no single person to go to and no age to enter.
        form = ShowEventEditor(family->events.FindFirst(EventKind::Marriage), false, "Weiß - Müller",
                               Qt::white, Qt::red, family, false);
        QCOMPARE(form->EventCode->count(), 11);
        for (int k : {1, 2, 37, 38, 44, 45})
            QVERIFY(form->EventCode->findData(k) >= 0);
        QVERIFY(form->EventCode->findData(4) < 0);
        QVERIFY(!form->EventCode->isEnabled());
        QVERIFY(form->ButtonGotoPerson->isHidden());
        QVERIFY(!form->EventType->isHidden()); // a marriage's type
        QVERIFY(form->AgeYears->isHidden());
    }

    void anOtherEventsCaptionFollowsItsTypeText() {
        TIndividual* anna = Person("@I1@");
        // Belongs to the editor until it is stored. After OK the same pointer stands as entry 2 of
        // Anna's events, behind birth and death, so the list has taken over the object itself and
        // not a copy.
        auto* event = new TEvent;
        event->EventKind = EventKind::Other;
        TEditEventForm* form = Open(event, anna, true);
        QVERIFY(!form->EventType->isHidden());
        Type(form->EventType, "Reise");
        QCOMPARE(form->windowTitle(), QString("Reise of Anna Weiß"));
        Type(form->Location, "Rom");
        PressOK();
        QCOMPARE(anna->Events.Count(), 3);
        QCOMPARE(anna->Events.GetItem(2), event);
        QCOMPARE(event->Description, std::string("Reise"));
        QCOMPARE(event->Place.Name, std::string("Rom"));
        QVERIFY(FamTree->Modified);
    }

    // The two hidden fields are treated differently on storing. The cause is emptied, since a
    // birth has none, but the age of 59 years stays in the record although its edits are no longer
    // shown.
    void switchingFromDeathToBirthClearsTheCause() {
        TIndividual* anna = Person("@I1@");
        TEvent* death = anna->Events.FindFirst(EventKind::Death);
        TEditEventForm* form = Open(death, anna, false);
        Choose(form->EventCode, EventKind::Birth);
        QVERIFY(form->Cause->isHidden());
        QVERIFY(form->AgeYears->isHidden()); // no age at one's own birth
        QCOMPARE(form->windowTitle(), QString("Birth of Anna Weiß"));
        QVERIFY(form->Modified);
        PressOK();
        QCOMPARE(death->EventKind, EventKind::Birth);
        QVERIFY(death->Cause.empty());
        QCOMPARE(death->Age.Years, 59); // the age stays as it was
    }

    // The date is typed in English words and stored in GEDCOM form, "before 1961" as BEF 1961. An
    // emptied agency is stored as empty and not skipped. Qualifier entry 0 stands for no sign, so
    // only a blank is left before the years: " 60Y 3M".
    void theFieldsAndTheAgeAreStoredWhereTheyChanged() {
        TIndividual* anna = Person("@I1@");
        TEvent* death = anna->Events.FindFirst(EventKind::Death);
        TEditEventForm* form = Open(death, anna, false);
        Type(form->Date, "before 1961");
        Type(form->Agency, "");
        Type(form->Cause, "Alter");
        form->AgeQualifier->setCurrentIndex(0);
        form->AgeYears->setValue(60);
        form->AgeMonths->setValue(3);
        PressOK();
        QCOMPARE(death->date.GetGEDstr(), std::string("BEF 1961"));
        QVERIFY(death->Agency.empty());
        QCOMPARE(death->Cause, std::string("Alter"));
        QCOMPARE(death->Age.GetGEDstr(), std::string(" 60Y 3M"));
        QVERIFY(FamTree->Modified);
    }

    void aNewEventLeftEmptyIsNotAddedAndKeepsTheTreeUnchanged() {
        TIndividual* anna = Person("@I1@");
        ShowIndiForm()->SetIndi(anna);
        InIndiForm("IndiAddEvent")->click();
        QVERIFY(EditEventForm);
        QVERIFY(EditEventForm->IsNew);
        QVERIFY(EditEventForm->EventCode->isEnabled());
        QCOMPARE(EditEventForm->EventCode->currentData().toInt(), int(EventKind::Other));
        // Nothing was typed, so OK drops the new event: the count stays 2 and the tree unmodified.
        // The kind Other, set in advance, does not count as an entry.
        PressOK();
        QCOMPARE(anna->Events.Count(), 2);
        QVERIFY(!FamTree->Modified);
        // Freed as the main window frees its windows before it replaces the
        // tree: nothing stored, the new event freed with the window.
        InIndiForm("IndiAddEvent")->click();
        Type(EditEventForm->Date, "1950");
        // The parent is the editor's MDI sub-window. Deleting it destroys the form without the
        // normal closing that would have stored "1950", so the event count has to stay at 2.
        delete EditEventForm->parentWidget();
        QVERIFY(!EditEventForm);
        QCOMPARE(anna->Events.Count(), 2);
    }

    void theDetailButtonsOpenTheFirstEventOfTheirKindOrANewOne() {
        TIndividual* anna = Person("@I1@");
        ShowIndiForm()->SetIndi(anna);
        // A detail button stands for one kind, so the kind box is locked even for an existing
        // event; the facts list, by contrast, opens its events with a free choice.
        InIndiForm("DeathDetail")->click();
        QCOMPARE(EditEventForm->Event, anna->Events.FindFirst(EventKind::Death));
        QVERIFY(!EditEventForm->EventCode->isEnabled());
        // Anna has no burial in the tree, so the button starts a new event of that kind. It joins
        // her events once a place has been typed and OK pressed.
        InIndiForm("BurialDetail")->click(); // closes the death's editor
        QVERIFY(EditEventForm->IsNew);
        QCOMPARE(EditEventForm->Kind, EventKind::Burial);
        Type(EditEventForm->Location, "Hamburg");
        PressOK();
        QCOMPARE(anna->Events.GetFirstLocation(EventKind::Burial), std::string("Hamburg"));
        QCOMPARE(InIndiForm<QLineEdit>("BurialLocation")->text(), QString("Hamburg")); // re-shown

        // The partnership's wedding, its owner the family.
        TFamily* family = anna->FAMS.GetItem(0);
        InIndiForm("MarriageDetail")->click();
        QCOMPARE(EditEventForm->Event, family->events.FindFirst(EventKind::Marriage));
        // A family's event concerns both spouses, so the editor answers yes for Anna and for Karl.
        // Deleting a person relies on this to find an editor that has to close.
        QVERIFY(EditEventForm->EditsEventOf(anna));
        QVERIFY(EditEventForm->EditsEventOf(Person("@I2@")));
        Type(EditEventForm->Date, "1922");
        PressOK();
        QCOMPARE(InIndiForm<QLineEdit>("MarriageDay")->text(), QString("1922"));
    }

    void thePersonWindowsPendingEditsSurviveTheEditor() {
        TIndividual* anna = Person("@I1@");
        ShowIndiForm()->SetIndi(anna);
        // The new surname is so far only in the person window's field. The window shows the record
        // again after the editor closes, so a surname not stored by then would be replaced by the
        // old "Weiß".
        Type(InIndiForm<QLineEdit>("Lastname"), "Weiss");
        InIndiForm("DeathDetail")->click();
        Type(EditEventForm->Cause, "Unfall");
        PressOK();
        QCOMPARE(anna->Surname, std::string("Weiss"));
        QCOMPARE(InIndiForm<QLineEdit>("Lastname")->text(), QString("Weiss"));
        QCOMPARE(anna->Events.FindFirst(EventKind::Death)->Cause, std::string("Unfall"));
    }

    void openingASecondEditorStoresTheFirst() {
        TIndividual* anna = Person("@I1@");
        TEvent* birth = anna->Events.FindFirst(EventKind::Birth);
        TEvent* death = anna->Events.FindFirst(EventKind::Death);
        Open(birth, anna, false);
        Type(EditEventForm->Location, "Potsdam");
        // The first editor is not closed by hand: opening the second stores "Potsdam" and moves
        // the global pointer on. The old sub-window disappears only later from the event loop,
        // which is why the window count is awaited and not compared at once.
        TEditEventForm* second = Open(death, anna, false);
        QCOMPARE(birth->Place.Name, std::string("Potsdam"));
        QCOMPARE(EditEventForm, second);
        QTRY_COMPARE(Main()->MdiArea()->subWindowList().size(), 1);
    }

    void editingAndDeletingFromTheFactsList() {
        TIndividual* anna = Person("@I1@");
        ShowIndiForm()->SetIndi(anna);
        auto* list = InIndiForm<QListWidget>("IndiEvents");
        QVERIFY(!InIndiForm("IndiEditEvent")->isEnabled());
        list->setCurrentRow(1); // the death
        QVERIFY(InIndiForm("IndiEditEvent")->isEnabled());
        InIndiForm("IndiEditEvent")->click();
        TEvent* death = anna->Events.GetItem(1);
        QCOMPARE(EditEventForm->Event, death);
        QVERIFY(EditEventForm->EventCode->isEnabled());
        Type(EditEventForm->Cause, "Grippe");
        // The row is chosen again, so that the delete button acts on the death whatever the open
        // editor has done to the list's selection meanwhile.
        list->setCurrentRow(1);
        InIndiForm("IndiDeleteEvent")->click(); // the editor closes first, then the event goes
        QVERIFY(!EditEventForm);
        QCOMPARE(anna->Events.Count(), 1);
        QCOMPARE(list->count(), 1);

        TFamily* family = anna->FAMS.GetItem(0);
        // The same path for the family's list: the editor on the marriage has to be gone before
        // its event is freed, or it would hold a pointer to a deleted record.
        auto* facts = InIndiForm<QListWidget>("MarriageEvents");
        facts->setCurrentRow(0);
        InIndiForm("MarriageEditEvent")->click();
        QCOMPARE(EditEventForm->Event, family->events.GetItem(0));
        facts->setCurrentRow(0);
        InIndiForm("MarriageDeleteEvent")->click();
        QVERIFY(!EditEventForm);
        QVERIFY(family->events.Empty());
    }

    void theDateButtonRunsTheDateEditor() {
        TIndividual* anna = Person("@I1@");
        TEditEventForm* form = Open(anna->Events.FindFirst(EventKind::Death), anna, false);
        // Queued before the click, because click() does not return until the date dialog has
        // closed. Entry 2 is "after ...", so the passed "1960" comes back as "after 1960"; the
        // cancelled second run has to leave that text alone.
        QTimer::singleShot(0, EditDateForm, [] {
            EditDateForm->Typ->setCurrentIndex(2); // after
            EditDateForm->OK->click();
        });
        form->DateEditButton->click();
        QCOMPARE(form->Date->text(), QString("after 1960"));
        QVERIFY(form->Modified);
        QTimer::singleShot(0, EditDateForm, [] { EditDateForm->Cancel->click(); });
        form->DateEditButton->click();
        QCOMPARE(form->Date->text(), QString("after 1960"));
    }

    void leavingThePlaceStoresItAtOnce() {
        TIndividual* anna = Person("@I1@");
        ShowIndiForm()->SetIndi(anna);
        TEvent* birth = anna->Events.FindFirst(EventKind::Birth);
        TEditEventForm* form = Open(birth, anna, false);
        Type(form->Location, "Bonn");
        QVERIFY(birth->Place.Name == "Berlin");
        // Called directly in place of a real change of focus. Typing alone has left the record at
        // "Berlin"; leaving the field stores "Bonn" and refreshes the person window while the
        // editor stays open.
        form->LocationExit();
        QCOMPARE(birth->Place.Name, std::string("Bonn"));
        QCOMPARE(InIndiForm<QLineEdit>("BirthLocation")->text(), QString("Bonn"));
    }

    void theLanguageSwitchReadsTheDateAndRebuildsTheKinds() {
        TIndividual* anna = Person("@I1@");
        TEvent* birth = anna->Events.FindFirst(EventKind::Birth);
        TEditEventForm* form = Open(birth, anna, false);
        Type(form->Date, "before 1901");
        // From here the language is German while the field still holds the English "before 1901".
        // The translation has to read the date as it was typed before it shows "vor 1901"; read as
        // German, the text would lose its meaning. The second call finds German text already there
        // and must not change the date again.
        SetLanguage(LanguageGerman);
        TranslateAllForms();
        TranslateAllForms(); // the same result when run again
        QCOMPARE(birth->date.GetGEDstr(), std::string("BEF 1901"));
        QCOMPARE(form->Date->text(), QString::fromStdString(birth->date.GetStr()));
        QCOMPARE(form->Date->text(), QString("vor 1901"));
        // The kind is checked by its number, since the rebuilt list has new texts and a new order:
        // the same entry now reads "Geburt".
        QCOMPARE(form->EventCode->currentData().toInt(), int(EventKind::Birth));
        QCOMPARE(form->EventCode->currentText(), QString("Geburt"));
        QCOMPARE(form->EventCode->count(), 36);
        QCOMPARE(form->LabelCause->text(), QString("Ursache:"));
        PressOK();
        QCOMPARE(birth->date.GetGEDstr(), std::string("BEF 1901"));
        QCOMPARE(birth->Place.Name, std::string("Berlin"));
    }

    void goToPersonShowsTheOwner() {
        TIndividual* anna = Person("@I1@");
        ShowIndiForm()->SetIndi(Person("@I2@"));
        TEditEventForm* form = Open(anna->Events.FindFirst(EventKind::Birth), anna, false);
        form->ButtonGotoPerson->click();
        QCOMPARE(IndiForm->CurrentIndi(), anna);
    }

    void deletingThePersonOrASpouseOfTheOwningFamilyClosesTheEditor() {
        TIndividual* anna = Person("@I1@");
        TIndividual* karl = Person("@I2@");
        TFamily* family = anna->FAMS.GetItem(0);
        ShowEventEditor(family->events.GetItem(0), true, "Weiß - Müller", Qt::white, Qt::red, family, false);
        // A null person must match no event. A family can be without a husband, as another test
        // here arranges, and an empty place must not be taken for a person.
        QVERIFY(!EditEventForm->EditsEventOf(nullptr));
        // Both answers are set before the menu item runs, as it asks in turn whom to delete and
        // whether to go ahead. Karl is only the spouse in the owning family, yet the editor on the
        // marriage has to close with him.
        SetNextChooseAnswer([karl] { return karl; });
        Dialogs::SetNextAnswer(true);
        Main()->Action("MenuDeleteIndividual")->trigger();
        QVERIFY(!EditEventForm);
        QCOMPARE(Main()->MdiArea()->subWindowList().size(), 0);

        // Now the owner herself is deleted. Her birth is freed with her, so an editor left open
        // would point to a freed event.
        Open(anna->Events.GetItem(0), anna, false);
        SetNextChooseAnswer([anna] { return anna; });
        Dialogs::SetNextAnswer(true);
        Main()->Action("MenuDeleteIndividual")->trigger();
        QVERIFY(!EditEventForm);
        QVERIFY(!Person("@I1@"));
    }

    void aPartnershipFreedByThePersonWindowTakesItsEditorAlong() {
        TIndividual* anna = Person("@I1@");
        TIndividual* karl = Person("@I2@");
        TFamily* family = anna->FAMS.GetItem(0);
        // The link is held at both ends and has to be cut at both: the family leaves Karl's list
        // and loses its Husband. Only then is Anna alone in it, so that removing her partnership
        // frees the family together with the marriage being edited.
        karl->FAMS.Remove(family); // Anna alone in it
        family->Husband = nullptr;
        ShowIndiForm()->SetIndi(anna);
        InIndiForm("MarriageDetail")->click();
        QVERIFY(EditEventForm);
        Dialogs::SetNextAnswer(true);
        InIndiForm("ButtonDeleteMarriage")->click();
        QVERIFY(anna->FAMS.Empty());
        QVERIFY(!EditEventForm);
        // A closed sub-window waits for its deferred deletion, which this call carries out at
        // once. Without it the editor's window could still be counted beside the person window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(Main()->MdiArea()->subWindowList().size(), 1); // the person window
    }

    void notesAreAddedEditedAndUnlinkedWithTheirUseCounts() {
        TIndividual* anna = Person("@I1@");
        ShowIndiForm()->SetIndi(anna);
        TEvent* birth = anna->Events.FindFirst(EventKind::Birth);
        TEditEventForm* form = Open(birth, anna, false);
        QCOMPARE(form->Notes->count(), 0);
        QVERIFY(!form->ButtonEditNote->isEnabled());
        // Taken as the base for the later counts. A new note enters the tree before its editor
        // opens, so cancelling has to remove it again, while OK leaves one more than this.
        const int notes = FamTree->NOTEs.Count();
        QTimer::singleShot(0, EditNoteForm, [] { EditNoteForm->Cancel->click(); });
        form->ButtonAddNote->click();
        QCOMPARE(FamTree->NOTEs.Count(), notes); // cancelled: freed
        QVERIFY(!FamTree->Modified);
        QTimer::singleShot(0, EditNoteForm, [] {
            // Two lines on purpose: the list shows only the first, "Hausgeburt".
            EditNoteForm->Memo->setPlainText("Hausgeburt\nim Winter");
            EditNoteForm->OK->click();
        });
        form->ButtonAddNote->click();
        QCOMPARE(birth->notes.Count(), 1);
        TNote* note = birth->notes.GetItem(0);
        QCOMPARE(note->RefCount, 1);
        QCOMPARE(form->Notes->item(0)->text(), QString("Hausgeburt"));
        QVERIFY(form->ButtonEditNote->isEnabled()); // the first entry is selected
        QVERIFY(FamTree->Modified);

        // The person's own note linked here too: unlinking keeps it, still used.
        TNote* shared = anna->Notes.GetItem(0);
        // Linking by hand needs all three steps, the list entry, the use count and the refill of
        // the editor's list. The count goes from 1 to 2, and unlinking brings it back to 1, so the
        // note is still in use and no question is asked.
        birth->notes.Add(shared);
        ++shared->RefCount;
        form->FillNotes();
        form->Notes->setCurrentRow(1);
        form->ButtonDeleteNote->click();
        QCOMPARE(shared->RefCount, 1);
        QCOMPARE(birth->notes.Count(), 1);
        QCOMPARE(Dialogs::TakeShownTexts().size(), 0); // not asked

        // The last use: asked; No keeps it in the tree, unlinked.
        form->Notes->setCurrentRow(0);
        Dialogs::SetNextAnswer(false);
        form->ButtonDeleteNote->click();
        QVERIFY(birth->notes.Empty());
        QCOMPARE(note->RefCount, 0);
        // One more than at the start: the new note is still in the tree although nothing uses it,
        // because the question was answered with No.
        QCOMPARE(FamTree->NOTEs.Count(), notes + 1);
        QCOMPARE(Dialogs::TakeShownTexts().size(), 1);
        QCOMPARE(form->Notes->count(), 0);
        QVERIFY(!form->ButtonDeleteNote->isEnabled());
    }

    void aMediumUnlinkedForTheLastTimeIsFreedWithoutAQuestion() {
        TIndividual* anna = Person("@I1@");
        TEvent* birth = anna->Events.FindFirst(EventKind::Birth);
        auto* medium = FamTree->New<TMultimedia>("NEW");
        medium->Title = "Taufschein";
        medium->Form = "JPEG";
        // Set by hand together with the link below, because the editor decides by this count
        // whether an unlinked medium is still in use. With 1 the next unlinking is the last.
        medium->RefCount = 1;
        birth->multimedias.Add(medium);
        TEditEventForm* form = Open(birth, anna, false);
        QCOMPARE(form->Documents->count(), 1);
        QCOMPARE(form->Documents->item(0)->text(), QString("Taufschein"));
        // Unlike the notes, the media list opens without a selected entry, so the button waits for
        // a row to be chosen.
        QVERIFY(!form->DeleteMultimedia->isEnabled());
        form->Documents->setCurrentRow(0);
        QVERIFY(form->DeleteMultimedia->isEnabled());
        const int media = FamTree->Multimedias.Count();
        // Frees the medium, so the pointer must not be used after this line; the checks that
        // follow look only at lists and counts.
        form->DeleteMultimedia->click();
        QVERIFY(birth->multimedias.Empty());
        QCOMPARE(FamTree->Multimedias.Count(), media - 1);
        QCOMPARE(form->Documents->count(), 0);
        QVERIFY(!form->DeleteMultimedia->isEnabled());
        QCOMPARE(Dialogs::TakeShownTexts().size(), 0);
    }
};

QTEST_MAIN(EditEventTest)
#include "EditEventTest.moc"
