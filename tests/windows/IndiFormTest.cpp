/*
 * Exercises the person window from outside: text is typed into its fields, the window is left in
 * some way, and the model, the list, the modified flag or the saved file is compared with what was
 * typed. Each test gets a freshly started program on the small tree below, reached through the
 * globals FamTree and IndiForm, and must leave no window behind. The central rule is when typed
 * text reaches the person: showing another person, deactivation, a language switch, a sheet
 * change, saving and closing store it, while showing the same person again drops it. Answers for
 * dialogs are queued before the action that asks for them.
 */
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QtTest>

#include <vector>

#include "app/MainWindow.h"
#include "controls/ColorBitBtn.h"
#include "controls/ColorComCtls.h"
#include "controls/RichEditLine.h"
#include "editing/person/IndiForm.h"
#include "editing/persondialog/IndiNewOrSelect.h"
#include "model/FamTree.h"
#include "platform/Dialogs.h"
#include "platform/Registry.h"
#include "shell/SetupForm.h"
#include "shell/Translate.h"
#include "support/ProgramOnTree.h"
#include "texts/LanguageTexts.h"

namespace {
// Anna's events stand out of order in the file; her dates carry qualifier
// words, which read differently in each language.
const char* Tree = "0 HEAD\n1 CHAR UTF-8\n"
                   "0 @I1@ INDI\n1 NAME Anna _Maria_ /Weiß/\n1 SEX F\n"
                   "1 OCCU Näherin\n2 DATE 1925\n"
                   "1 DEAT\n2 DATE BET 1950 AND 1960\n2 PLAC Hamburg\n"
                   "1 BIRT\n2 DATE ABT 1900\n2 PLAC Berlin\n"
                   "1 CHR\n2 DATE EST 1900\n"
                   "1 RESI\n2 DATE 1920\n2 PLAC Kiel\n"
                   "1 FAMS @F1@\n1 NOTE Eine Notiz\n"
                   "0 @I2@ INDI\n1 NAME Karl /Müller/\n1 SEX M\n1 FAMS @F1@\n"
                   "0 @I3@ INDI\n1 NAME Johann _Friedrich /Berg/\n"
                   "0 @F1@ FAM\n1 HUSB @I2@\n1 WIFE @I1@\n1 MARR\n2 DATE 1921\n"
                   "0 TRLR\n";

// Every part of every event, to see that nothing changed.
struct TEventParts {
    TEventKind Kind;
    TDateType DateKind;
    std::array<TDateTriple, 2> Dates;
    std::string Place;
    // Compares member by member, which lets QCOMPARE work on whole vectors of these.
    bool operator==(const TEventParts&) const = default;
};
// Copies the values in list order, so the result stays as it was while the window works on the
// person, and a mere change of order counts as a difference too.
std::vector<TEventParts> Parts(const TIndividual* I) {
    std::vector<TEventParts> parts;
    for (const TEvent* e : I->Events)
        parts.push_back({e->EventKind, e->date.DateType, e->date.Dates, e->Place.Name});
    return parts;
}

// Looks a field up by its object name in the current IndiForm, so a person window must be open. A
// wrong name or type ends the whole run with a message instead of handing back null.
template <class T = QLineEdit> T* Find(const char* Name) {
    T* w = IndiForm->findChild<T*>(Name);
    if (!w)
        qFatal("no %s in the person window", Name);
    return w;
}

// Replaces the whole content the way a user would. All text is selected first, so the first letter
// overwrites it. Going through key events matters, because the edit then sees user input and not a
// text set by the program. An Edit that is not a QLineEdit must be a QTextEdit, as the cast is
// unchecked.
void Type(QWidget* Edit, const QString& Text) {
    if (auto* line = qobject_cast<QLineEdit*>(Edit))
        line->selectAll();
    else
        static_cast<QTextEdit*>(Edit)->selectAll();
    for (QChar c : Text) { // as typed, letters beyond ASCII included
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(Edit, &press);
    }
    // With no letters the loop sends nothing and the old text would stay selected; Delete removes
    // it.
    if (Text.isEmpty())
        QTest::keyClick(Edit, Qt::Key_Delete);
}

QStringList Lines(const QListWidget* List) {
    QStringList lines;
    for (int i = 0; i < List->count(); ++i)
        lines << List->item(i)->text();
    return lines;
}

// The frame is the direct parent of a child window. Null comes back when the widget is not inside
// a frame.
QMdiSubWindow* FrameOf(QWidget* W) {
    return qobject_cast<QMdiSubWindow*>(W->parentWidget());
}
} // namespace

class IndiFormTest : public QObject {
    Q_OBJECT

    TProgramOnTree Program;
    QString Path; // the file FileText reads

    TMainForm* Main() const { return Program.Main(); }

    // Another child window of the main window, activated: the person window is deactivated.
    QWidget* ActivateOtherWindow() {
        // ShowChildWindow has to come first: a new widget has no parent, so FrameOf would give
        // null until the main window has framed it.
        auto* other = new QWidget;
        other->setWindowTitle("other");
        Main()->ShowChildWindow(other);
        Main()->MdiArea()->setActiveSubWindow(FrameOf(other));
        return other;
    }

    QByteArray FileText() const { return FileBytes(Path); }

private slots:
    // Loading alone must not mark the tree, otherwise the later checks of Modified would prove
    // nothing.
    void init() {
        Program.Start(Tree);
        Path = Program.TreePath();
        QVERIFY(!FamTree->Modified);
    }

    // Stopping the program must also take the person window away and clear the global, so that the
    // next test starts without one.
    void cleanup() {
        Program.Stop();
        QVERIFY(!IndiForm);
    }

    void theWindowIsOneChildOfTheMainWindowAndStartsEmpty() {
        TIndiForm* form = ShowIndiForm();
        QCOMPARE(IndiForm, form);
        // Asking again gives the existing window back, and the area still holds a single frame.
        QCOMPARE(ShowIndiForm(), form);
        QCOMPARE(Main()->MdiArea()->subWindowList().size(), 1);
        QCOMPARE(Main()->MdiArea()->activeSubWindow(), FrameOf(form));
        QVERIFY(!form->CurrentIndi());
        // With nobody shown the caption has this German text even while the labels are English.
        QCOMPARE(form->windowTitle(), QString("keine Person ausgewählt"));
        QCOMPARE(FrameOf(form)->windowTitle(), QString("keine Person ausgewählt"));
        QCOMPARE(Find<QLabel>("LabelBirth")->text(), QString("Birth:"));
        QCOMPARE(Find<TVelkColorPageControl>("IndiPageControl")->tabText(0), QString("Data"));
        QCOMPARE(Find<TVelkColorPageControl>("IndiPageControl")->currentIndex(), 0);
        QCOMPARE(Find<TVelkColorBitBtn>("BirthDetail")->toolTip(), QString("edit birth details"));
        QVERIFY(Find<TVelkColorBitBtn>("BirthDetail")->text().isEmpty());
        QCOMPARE(Find<TVelkColorBitBtn>("MoreParents")->text(), QString("more Parents"));
        QVERIFY(Find("Lastname")->toolTip().isEmpty()); // English has no hint for it
        form->StoreIndi();                              // nothing shown: nothing to store
        QVERIFY(!FamTree->Modified);
    }

    void showingAPersonFillsTheFieldsAndSortsHerEvents() {
        TIndividual* anna = Person("@I1@");
        ShowIndiForm()->SetIndi(anna);
        QCOMPARE(IndiForm->CurrentIndi(), anna);
        QCOMPARE(FrameOf(IndiForm)->windowTitle(), QString("Weiß, Anna Maria"));
        QCOMPARE(Find("Lastname")->text(), QString("Weiß"));
        auto* first = Find<TRichEditLine>("FirstName");
        QCOMPARE(first->toPlainText(), QString("Anna Maria"));
        // The underline stands for the marks of the file: the plain text reads "Anna Maria", while
        // reading the underlining back gives "Anna _Maria_".
        QCOMPARE(GetUnderlinedText(*first), QString("Anna _Maria_"));
        QCOMPARE(Find("BirthDay")->text(), QString("about 1900"));
        QCOMPARE(Find("BirthLocation")->text(), QString("Berlin"));
        QCOMPARE(Find("ChristeningDay")->text(), QString("extimated 1900"));
        QCOMPARE(Find("DeathDay")->text(), QString("between 1950 and 1960"));
        QCOMPARE(Find("DeathLocation")->text(), QString("Hamburg"));
        QVERIFY(Find("BurialDay")->text().isEmpty());
        // Equal years by kind: birth (4) before christening (10).
        QCOMPARE(Lines(Find<QListWidget>("IndiEvents")),
                 QStringList({"about 1900: Birth in Berlin", "extimated 1900: Christening",
                              "1920: Residence in Kiel", "1925: Occupation Näherin",
                              "between 1950 and 1960: Death in Hamburg"}));
        // SetIndi reorders the person's own event list, not just the displayed lines. In the file
        // the occupation comes first; after the showing the birth does.
        QCOMPARE(anna->Events.GetItem(0)->EventKind, EventKind::Birth); // sorted in the model too
        // No row is selected yet, so there is nothing to delete.
        QVERIFY(!Find<TVelkColorBitBtn>("IndiDeleteEvent")->isEnabled());
        QVERIFY(!FamTree->Modified);
    }

    void showingAndLeavingChangesNothing() {
        TIndividual* anna = Person("@I1@");
        TIndividual* johann = Person("@I3@"); // his call-name mark has no partner
        for (TIndividual* person : {anna, johann}) {
            ShowIndiForm()->SetIndi(person);
            // Taken after SetIndi on purpose: Anna's events are out of order in the file, so an
            // earlier copy would differ by the sorting alone.
            const std::vector<TEventParts> before = Parts(person); // as sorted by the showing
            const std::string given = person->GivenNames;
            // From here the window is left in several ways: deactivation, a language switch, the
            // same person again, another person and back, and finally closing. Each is an occasion
            // to store or reload, and none may alter a date, a place or a name.
            ActivateOtherWindow();
            ShowIndiForm();
            SetLanguage(LanguageGerman);
            TranslateAllForms();
            QCOMPARE(Find("BirthDay")->text(),
                     QString::fromStdString(person->Events.GetFirstDateStr(EventKind::Birth)));
            IndiForm->SetIndi(person);
            IndiForm->SetIndi(Person("@I2@"));
            IndiForm->SetIndi(person);
            FrameOf(IndiForm)->close();
            // The window is freed after close has returned, so the loop waits for it before it
            // opens one for the next person.
            QTRY_VERIFY(!IndiForm);
            SetLanguage(LanguageEnglish);
            QCOMPARE(Parts(person), before);
            QCOMPARE(person->GivenNames, given);
            QVERIFY(!FamTree->Modified);
        }
    }

    void whatIsTypedGoesToThePersonWhenAnotherIsShown() {
        TIndividual* anna = Person("@I1@");
        ShowIndiForm()->SetIndi(anna);
        Type(Find("Lastname"), "Schulz");
        Type(Find<TRichEditLine>("FirstName"), "Anna Luise");
        // Anna has no burial in the file. Date and place typed here must create one event that
        // carries both.
        Type(Find("BurialDay"), "3.4.1961");
        Type(Find("BurialLocation"), "Kiel");
        Type(Find("BirthDay"), "1.2.1901");
        // Another person is shown, so the typed text is stored in Anna before the fields are
        // refilled with Karl.
        IndiForm->SetIndi(Person("@I2@"));
        QCOMPARE(anna->Surname, std::string("Schulz"));
        QCOMPARE(anna->GivenNames, std::string("Anna Luise"));
        QCOMPARE(anna->Events.GetFirstDateStr(EventKind::Burial), std::string("3.4.1961"));
        QCOMPARE(anna->Events.GetFirstLocation(EventKind::Burial), std::string("Kiel"));
        QCOMPARE(anna->Events.GetFirstDateStr(EventKind::Birth), std::string("1.2.1901"));
        // Changing the date of the birth leaves its place alone.
        QCOMPARE(anna->Events.GetFirstLocation(EventKind::Birth), std::string("Berlin"));
        QVERIFY(FamTree->Modified);
        QCOMPARE(Find("Lastname")->text(), QString("Müller"));
    }

    void showingThePersonAgainDiscardsWhatWasTyped() {
        TIndividual* anna = Person("@I1@");
        ShowIndiForm()->SetIndi(anna);
        Type(Find("Lastname"), "Schulz");
        Type(Find("BirthDay"), "");
        // The same person again means reload, not store: the fields return to the model's values.
        // The StoreIndi that follows then finds no difference, and the tree stays unmodified. This
        // also shows that typing by itself does not set the flag.
        IndiForm->SetIndi(anna);
        QCOMPARE(Find("Lastname")->text(), QString("Weiß"));
        QCOMPARE(Find("BirthDay")->text(), QString("about 1900"));
        IndiForm->StoreIndi();
        QCOMPARE(anna->Surname, std::string("Weiß"));
        QVERIFY(!FamTree->Modified);
    }

    void deactivationStores() {
        TIndividual* anna = Person("@I1@");
        ShowIndiForm()->SetIndi(anna);
        Type(Find("Lastname"), "Schulz");
        // Activating a sibling window deactivates the person window, which stores without any
        // further call.
        ActivateOtherWindow();
        QCOMPARE(anna->Surname, std::string("Schulz"));
        QVERIFY(FamTree->Modified);
        // Active again, typed again, and the program loses the focus.
        ShowIndiForm();
        Type(Find("Lastname"), "Schmitz");
        // The signal is sent by hand to stand for the switch to another program. The person window
        // is still the active child here, so this takes a different path from the deactivation
        // above.
        emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
        QCOMPARE(anna->Surname, std::string("Schmitz"));
    }

    void aLanguageSwitchStoresThenShowsTheNewWords() {
        TIndividual* anna = Person("@I1@");
        ShowIndiForm()->SetIndi(anna);
        Type(Find("BurialDay"), "about 1962");
        // The qualifier is typed in English, yet the field is checked after the language has
        // changed. The word must still be understood as DateKind::About and then come back in
        // German, so "about 1962" turns into "um 1962".
        SetLanguage(LanguageGerman);
        TranslateAllForms();
        QCOMPARE(anna->Events.FindFirst(EventKind::Burial)->date.DateType, DateKind::About);
        QCOMPARE(Find("BurialDay")->text(), QString("um 1962"));
        QCOMPARE(Find("BirthDay")->text(), QString("um 1900"));
        QCOMPARE(Find<QLabel>("LabelBirth")->text(), QString("Geburt:"));
        QCOMPARE(Lines(Find<QListWidget>("IndiEvents")).first(), QString("um 1900: Geburt in Berlin"));
        // This field was not touched, but its displayed text changed with the language as well.
        // The kind of date must survive that.
        QCOMPARE(anna->Events.FindFirst(EventKind::Christening)->date.DateType, DateKind::Estimated);
    }

    void closingStoresAndFreesTheWindow() {
        TIndividual* anna = Person("@I1@");
        ShowIndiForm()->SetIndi(anna);
        Type(Find("DeathLocation"), "Lübeck");
        // A QPointer turns null when its object is destroyed, so it shows the freeing itself,
        // apart from the global IndiForm being cleared.
        QPointer<TIndiForm> form = IndiForm;
        FrameOf(IndiForm)->close();
        // Checked straight after close, without waiting: the storing happens during the call, only
        // the freeing comes later.
        QCOMPARE(anna->Events.GetFirstLocation(EventKind::Death), std::string("Lübeck"));
        QTRY_VERIFY(!form);
        QVERIFY(!IndiForm);
        QVERIFY(Main()->MdiArea()->subWindowList().isEmpty());
    }

    void openingOrCreatingAFileStoresWhatWasTypedBeforeTheSaveQuestion() {
        const QString other = Program.FilePath("other.ged");
        // A second file to open, so that the old tree's file can be read afterwards to see what
        // was saved.
        QFile::copy(Path, other);
        // The first round opens a file from a window that was never left. The second creates a new
        // tree after the window was deactivated and activated again, so storing must still work
        // then.
        for (bool secondWindow : {false, true}) {
            Program.Restart();
            ShowIndiForm()->SetIndi(Person("@I1@"));
            if (secondWindow) {
                ActivateOtherWindow();
                ShowIndiForm();
            }
            Type(Find("Lastname"), secondWindow ? "Schmitz" : "Schulz");
            // Queued before the click, because the menu action asks its questions before it
            // returns.
            Dialogs::SetNextFileName(other);
            Dialogs::SetNextAnswer(true); // yes, save the old tree
            if (secondWindow) {
                SetNextChooseAnswer([] { return nullptr; }); // File > New asks for a first person
                Main()->MenuNewClick();
            } else {
                Main()->MenuOpenClick();
            }
            // The question appears only if the typed name was stored first, since the tree counts
            // as unmodified until then.
            QCOMPARE(Dialogs::TakeShownTexts(), QStringList{"Save changes to current family tree?"});
            QVERIFY(!IndiForm);
            QVERIFY(Main()->MdiArea()->subWindowList().isEmpty());
            // Path still names the old tree's file, so this reads what the answer "yes" wrote.
            QVERIFY(FileText().contains(secondWindow ? "/Schmitz/" : "/Schulz/"));
            QVERIFY(!FamTree->Modified); // the new tree is untouched by the old window
        }
    }

    void saveAndSaveAsStoreFirst() {
        ShowIndiForm()->SetIndi(Person("@I1@"));
        Type(Find("Lastname"), "Schulz");
        Main()->ButtonSaveClick();
        QVERIFY(FileText().contains("1 NAME Anna _Maria_ /Schulz/"));
        Type(Find("Lastname"), "Schmitz");
        // From here FileText reads the copy, so the last check is about the newly named file and
        // not the one saved before.
        Path = Program.FilePath("copy.ged");
        Dialogs::SetNextFileName(Path);
        Main()->MenuSaveAsClick();
        QVERIFY(FileText().contains("1 NAME Anna _Maria_ /Schmitz/"));
    }

    void closingTheMainWindowStoresBeforeTheSaveQuestion() {
        ShowIndiForm()->SetIndi(Person("@I1@"));
        Type(Find("Lastname"), "Schulz");
        Dialogs::SetNextAnswer(true);
        // The typed name has to reach the model before the main window asks. Otherwise the tree
        // would count as unmodified, and it would close without the question and without saving.
        Main()->close();
        QCOMPARE(Dialogs::TakeShownTexts(), QStringList{"Save changes to current family tree?"});
        QVERIFY(FileText().contains("/Schulz/"));
    }

    void namesMarkTheTreeModifiedOnlyWhenChanged() {
        TIndividual* anna = Person("@I1@");
        ShowIndiForm()->SetIndi(anna);
        // The edit has seen typing, but the stored name is equal. What counts is the comparison
        // with the model, not that keys were pressed.
        Type(Find("Lastname"), "Weiß"); // typed, but the same
        IndiForm->StoreIndi();
        QVERIFY(!FamTree->Modified);
        Type(Find("Lastname"), "Weiss");
        IndiForm->StoreIndi();
        QVERIFY(FamTree->Modified);
        QCOMPARE(anna->Surname, std::string("Weiss"));
    }

    void theCallNameKeepsItsMarks() {
        TIndividual* anna = Person("@I1@");
        ShowIndiForm()->SetIndi(anna);
        auto* first = Find<TRichEditLine>("FirstName");
        // Moves the mark from Maria to Anna. The stored given names keep the underscores, while
        // the sort name leaves them out.
        SetUnderlinedText("_Anna_ Maria", *first);
        IndiForm->StoreIndi();
        QCOMPARE(anna->GivenNames, std::string("_Anna_ Maria"));
        QCOMPARE(anna->GetSortName(), std::string("Weiß, Anna Maria"));
    }

    void emptyingADateTakesItAndAnEmptyEventAway() {
        TIndividual* anna = Person("@I1@");
        ShowIndiForm()->SetIndi(anna);
        // Anna starts with five events. The christening has nothing but its date and goes, while
        // the birth stays because of Berlin, so four remain.
        const int events = anna->Events.Count();
        Type(Find("ChristeningDay"), "");
        Type(Find("BirthDay"), "");
        IndiForm->StoreIndi();
        QVERIFY(!anna->Events.FindFirst(EventKind::Christening));                 // nothing else held it
        QVERIFY(anna->Events.FindFirst(EventKind::Birth)->date.GetStr().empty()); // its place holds it
        QCOMPARE(anna->Events.Count(), events - 1);
    }

    void aPlaceIsCommittedWhenItsEditIsLeft() {
        TIndividual* karl = Person("@I2@");
        ShowIndiForm()->SetIndi(karl);
        QLineEdit* place = Find("BirthLocation");
        Type(place, "Bremen");
        // Return commits the place at once, without StoreIndi. Karl had no birth, so the event is
        // created, and the list shows it immediately.
        QTest::keyClick(place, Qt::Key_Return);
        QCOMPARE(karl->Events.GetFirstLocation(EventKind::Birth), std::string("Bremen"));
        QCOMPARE(Lines(Find<QListWidget>("IndiEvents")), QStringList{"Birth in Bremen"});

        // Cleared after the first commit, so that only the second one, with an unchanged place, is
        // measured.
        FamTree->Modified = false;
        Type(place, "Bremen"); // the same as stored
        QTest::keyClick(place, Qt::Key_Return);
        QVERIFY(!FamTree->Modified);
    }

    void theSexButtonCycles() {
        TIndividual* johann = Person("@I3@");
        ShowIndiForm()->SetIndi(johann);
        auto* gender = Find<TVelkColorBitBtn>("Gender");
        QCOMPARE(johann->GetSexStr(), std::string("-"));
        // Kept as an image to compare with later: three clicks lead from unknown through M and F
        // back to unknown and must restore this picture, and one more click must change it.
        const QImage unknown = gender->Glyph().toImage();
        for (const char* next : {"M", "F", "-"}) {
            gender->click();
            QCOMPARE(johann->GetSexStr(), std::string(next));
        }
        QVERIFY(FamTree->Modified);
        QCOMPARE(gender->Glyph().toImage(), unknown);
        gender->click();
        QVERIFY(gender->Glyph().toImage() != unknown);
    }

    void turningASheetStoresAndShowsAgain() {
        TIndividual* anna = Person("@I1@");
        ShowIndiForm()->SetIndi(anna);
        Type(Find("BurialDay"), "1970");
        // Turning to the other sheet stores the burial and refills the list. 1970 lies after the
        // death between 1950 and 1960, so the new line is the last one.
        Find<TVelkColorPageControl>("IndiPageControl")->setCurrentIndex(1);
        QCOMPARE(anna->Events.GetFirstDateStr(EventKind::Burial), std::string("1970"));
        QCOMPARE(Lines(Find<QListWidget>("IndiEvents")).last(), QString("1970: Burial"));
    }

    void deletingAnEventFreesIt() {
        TIndividual* anna = Person("@I1@");
        ShowIndiForm()->SetIndi(anna);
        auto* events = Find<QListWidget>("IndiEvents");
        auto* remove = Find<TVelkColorBitBtn>("IndiDeleteEvent");
        // Rows follow the sorted order: birth 0, christening 1, residence 2. Deleting row 2 leaves
        // four lines and no selection, which disables the button again.
        events->setCurrentRow(2);
        QVERIFY(remove->isEnabled());
        remove->click();
        constexpr TEventKind Residence = 34;
        QVERIFY(!anna->Events.FindFirst(Residence));
        QCOMPARE(events->count(), 4);
        QVERIFY(!remove->isEnabled());
        QVERIFY(FamTree->Modified);

        // The christening's date emptied and the christening deleted: the store
        // cannot free the event under the deletion.
        Type(Find("ChristeningDay"), "");
        // After the first deletion the christening is still row 1. With its date emptied, a store
        // alone would already remove the event, so both ways of removing it meet in this click.
        // Exactly one event may go, and the other three stay.
        events->setCurrentRow(1);
        remove->click();
        QVERIFY(!anna->Events.FindFirst(EventKind::Christening));
        QCOMPARE(Lines(events), QStringList({"about 1900: Birth in Berlin", "1925: Occupation Näherin",
                                             "between 1950 and 1960: Death in Hamburg"}));
    }
};

QTEST_MAIN(IndiFormTest)
#include "IndiFormTest.moc"
