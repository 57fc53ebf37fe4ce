/*
 * Drives the program with dates typed into the person window, the event editor and the date
 * editor, then checks what gets marked, what reaches the tree in memory and what the saved file
 * holds. Most tests type into a field, look at its mark, store, and compare the result with the
 * date 1900 that the tree starts with. Answers to questions are queued with SetNextAnswer before
 * the step that raises them, and TakeShownTexts then yields what was asked. The forms, FamTree and
 * the dialogs are global, so a test that starts the program again has to show its person again.
 */
#include <QCalendarWidget>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTimer>
#include <QtTest>

#include "app/MainWindow.h"
#include "controls/ColorBitBtn.h"
#include "controls/JulianCalendar.h"
#include "editing/editors/EditDate.h"
#include "editing/event/EditEvent.h"
#include "editing/person/IndiForm.h"
#include "model/FamTree.h"
#include "model/Individual.h"
#include "model/Records.h"
#include "platform/Dialogs.h"
#include "platform/Registry.h"
#include "support/ProgramOnTree.h"
#include "texts/LanguageTexts.h"

// Dates as users type them: GEDCOM's kind words, a text that is no date at
// all, and a day its month lacks.
namespace {
const char* Tree = "0 HEAD\n1 CHAR UTF-8\n"
                   "0 @I1@ INDI\n1 NAME Anna /Weiß/\n1 SEX F\n1 BIRT\n2 DATE 1900\n"
                   "0 TRLR\n";

// Looked up on each call rather than kept, so that it follows the tree loaded by the latest Start
// or Restart.
TIndividual* Anna() {
    return FamTree->INDIviduals.GetItem(0);
}

// Finds the field by its Qt object name. A wrong name ends the whole run through qFatal, so
// callers use the result without a null check.
QLineEdit* PersonField(const char* Name) {
    auto* edit = IndiForm->findChild<QLineEdit*>(Name);
    if (!edit)
        qFatal("no %s", Name);
    return edit;
}

// Asks for both signs of a refused text: the property and a tool tip that quotes the text. An
// empty text is contained in any tool tip, so for an empty field only the property decides.
bool MarkedNotADate(const QLineEdit* Edit) {
    return Edit->property("notADate").toBool() && Edit->toolTip().contains(Edit->text());
}
} // namespace

// QtTest runs init and cleanup around each test function and around each row of a data-driven one,
// so no row sees what another has stored.
class TypedDatesTest : public QObject {
    Q_OBJECT

    TProgramOnTree Program;

    // Saves through the main window's own handler and returns the file's bytes afterwards. If a
    // marked text is still in the person window, the answer to its question must be queued before
    // this call.
    QByteArray Saved() {
        Program.Main()->ButtonSaveClick();
        return Program.TreeBytes();
    }

private slots:
    void init() {
        Program.Start(Tree);
        ShowIndiForm()->SetIndi(Anna());
    }

    void cleanup() { Program.Stop(); }

    void theGedcomKindWordsAreReadInThePersonWindow_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("abt") << "abt 1850"
                             << "about 1850";
        QTest::newRow("BEF") << "BEF 1900"
                             << "before 1900";
        QTest::newRow("bet and") << "bet 1900 and 1910"
                                 << "between 1900 and 1910";
        // The program runs in English here, yet the German word is read too; the shown text
        // follows the program's language, not the typed word.
        QTest::newRow("the program's own") << "um 1850"
                                           << "about 1850";
    }
    void theGedcomKindWordsAreReadInThePersonWindow() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        Type(PersonField("BirthDay"), typed);
        IndiForm->StoreIndi();
        // The stored date is worded anew, so "abt 1850" comes back as "about 1850".
        QCOMPARE(QString::fromStdString(Anna()->GetBirthDateStr()), shown);
        QVERIFY(!PersonField("BirthDay")->property("notADate").toBool());
    }

    // A typed text is stored whole, or marked as no date and not stored at
    // all; what is stored is written as a GEDCOM date that reads back as shown.
    void aTypedDateIsStoredWholeOrNotAtAll_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored"); // as the window shows it; "1900" when refused
        QTest::addColumn<QString>("written");
        const QString en = "english", de = "deutsch";
        // clang-format off
        QTest::newRow("month 13") << en << "32.13.1999" << "1900" << "2 DATE 1900";
        QTest::newRow("April 31") << en << "31.4.1900" << "1900" << "2 DATE 1900";
        // 1900 is divisible by 100 but not by 400 and so has no February 29; 2000 is divisible by
        // 400 and has one.
        QTest::newRow("Feb 29, 1900") << de << "29.2.1900" << "1900" << "2 DATE 1900";
        QTest::newRow("Feb 29, 2000") << de << "29.2.2000" << "29.2.2000" << "2 DATE 29 FEB 2000";
        QTest::newRow("no year") << en << "5.3." << "1900" << "2 DATE 1900";
        QTest::newRow("dual year") << en << "1.1.1731/32" << "1900" << "2 DATE 1900";
        // Together with the next row this sets the limit: 65535 is taken, 70000 is refused and not
        // cut to 16 bits, which would give 4464.
        QTest::newRow("year too large") << en << "70000" << "1900" << "2 DATE 1900";
        QTest::newRow("largest year") << en << "65535" << "65535" << "2 DATE 65535";
        QTest::newRow("negative year") << de << "-5" << "1900" << "2 DATE 1900";
        QTest::newRow("no date") << de << "gestern" << "1900" << "2 DATE 1900";
        // Read as a plain 1900 this would store the same date as a refusal, so only the check of
        // the mark tells the two apart.
        QTest::newRow("unknown word") << de << "etwa 1900" << "1900" << "2 DATE 1900";
        QTest::newRow("ca.") << de << "ca. 1900" << "um 1900" << "2 DATE ABT 1900";
        QTest::newRow("ca") << en << "ca 1900" << "about 1900" << "2 DATE ABT 1900";
        QTest::newRow("circa") << en << "Circa 5.3.1900" << "about 5.3.1900" << "2 DATE ABT 5 MAR 1900";
        QTest::newRow("between without its end") << de << "zwischen 1900" << "1900" << "2 DATE 1900";
        QTest::newRow("between") << en << "between 1900 and 1910" << "between 1900 and 1910"
                                 << "2 DATE BET 1900 AND 1910";
        // Two numbers are month and year: 1.1900 is written as JAN 1900.
        QTest::newRow("zwischen") << de << "zwischen 1.1900 und 3.1900" << "zwischen 1.1900 und 3.1900"
                                  << "2 DATE BET JAN 1900 AND MAR 1900";
        QTest::newRow("to") << en << "1900 to 1910" << "from 1900 to 1910" << "2 DATE FROM 1900 TO 1910";
        QTest::newRow("vor") << de << "vor 5.3.1900" << "vor 5.3.1900" << "2 DATE BEF 5 MAR 1900";
        QTest::newRow("a word too many") << en << "before 1900 1910" << "1900" << "2 DATE 1900";
        // clang-format on
    }
    void aTypedDateIsStoredWholeOrNotAtAll() {
        QFETCH(QString, language);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QString, written);
        if (language != "english") // init() started it in English
            Program.Start(Tree, "tree.ged", language.toUtf8().constData());
        // The second Start has loaded a new tree, so Anna must be shown again before her fields
        // can be typed into.
        ShowIndiForm()->SetIndi(Anna());
        QLineEdit* birth = PersonField("BirthDay");
        Type(birth, typed);
        // 1900 is the date Tree already holds, so it stands for a refusal. This works as long as
        // no row expects a typed text to be accepted as exactly "1900".
        const bool refused = stored == "1900";
        QCOMPARE(MarkedNotADate(birth), refused);
        IndiForm->StoreIndi();
        QCOMPARE(QString::fromStdString(Anna()->GetBirthDateStr()), stored);
        // Only a refused text raises the question, and it comes up during the save below.
        if (refused)
            Dialogs::SetNextAnswer(false); // let the text go: it is not stored
        const QByteArray file = Saved();
        // Tree ends its lines with "\n", while a written file has "\r\n", so equal bytes show that
        // the file was not even rewritten with the same content.
        if (refused)
            QCOMPARE(file, QByteArray(Tree)); // nothing changed, so nothing is written
        else
            QVERIFY2(file.contains(written.toUtf8() + "\r\n"), file.constData());
        // The German rows also rely on the language outlasting the restart: "2 DATE ABT 1900" must
        // come back as "um 1900", not "about 1900".
        Program.Restart(); // read back, it shows as it did
        ShowIndiForm()->SetIndi(Anna());
        QCOMPARE(PersonField("BirthDay")->text(), stored);
    }

    void aPersonWindowTextThatIsNoDateIsKeptMarkedAndNeverStored() {
        QLineEdit* burial = PersonField("BurialDay");
        Type(burial, "zzz");
        QVERIFY(MarkedNotADate(burial));
        QVERIFY(burial->toolTip().contains("not a date"));
        IndiForm->StoreIndi();
        // Tree gives Anna no burial, so a refused text must not leave an empty event behind
        // either.
        QVERIFY(!Anna()->Events.FindFirst(EventKind::Burial));
        IndiForm->SetIndi(Anna()); // shown again, as after leaving a place field
        QCOMPARE(burial->text(), QString("zzz"));

        Type(PersonField("BirthDay"), "zzz"); // an existing date stays as it was
        IndiForm->StoreIndi();
        QCOMPARE(Anna()->GetBirthDateStr(), std::string("1900"));

        Type(burial, "1960"); // corrected, the mark goes and the date is stored
        QVERIFY(!burial->property("notADate").toBool());
        QVERIFY(!burial->toolTip().contains("not a date"));
        // BirthDay was last given "zzz", so this also shows that one refused field does not keep
        // another from being stored.
        IndiForm->StoreIndi();
        QCOMPARE(Anna()->Events.GetFirstDateStr(EventKind::Burial), std::string("1960"));
    }

    // Before the person window lets go of a text that is no date, it names
    // the field, and the user may go back to it.
    void aFieldThatHoldsNoDateIsNamedBeforeItIsLetGo() {
        // A second person is needed here, to try leaving Anna for someone else.
        Program.Start("0 HEAD\n0 @I1@ INDI\n1 NAME Anna /Weiß/\n1 BIRT\n2 DATE 1900\n"
                      "0 @I2@ INDI\n1 NAME Karl /Berg/\n0 TRLR\n");
        ShowIndiForm()->SetIndi(Anna());
        Type(PersonField("BirthLocation"), "Kiel"); // a change the save writes
        QLineEdit* burial = PersonField("BurialDay");
        Type(burial, "gestern");
        const QString question = "The field \"Burial\" holds no date: \"gestern\". It will not be stored.\n\n"
                                 "Go back to the field to correct it?";

        Dialogs::SetNextAnswer(true); // File > Save: back to the field, nothing written
        Program.Main()->ButtonSaveClick();
        QCOMPARE(Dialogs::TakeShownTexts(), QStringList{question});
        // Going back stops the save as a whole: the valid change of the birth place is held back
        // too.
        QVERIFY(!Program.TreeBytes().contains("Kiel"));
        QCOMPARE(burial->text(), QString("gestern"));
        QCOMPARE(QApplication::focusWidget(), burial);

        Dialogs::SetNextAnswer(true); // another person: the window stays with Anna
        IndiForm->SetIndi(FamTree->INDIviduals.GetItem(1));
        QCOMPARE(IndiForm->CurrentIndi(), Anna());
        QCOMPARE(Dialogs::TakeShownTexts(), QStringList{question});

        Dialogs::SetNextAnswer(false); // letting the text go: the save goes on without it
        Program.Main()->ButtonSaveClick();
        QCOMPARE(Dialogs::TakeShownTexts(), QStringList{question});
        // Letting the text go empties the field, so it has to be typed again for the closing step
        // below.
        QCOMPARE(burial->text(), QString());
        QVERIFY(Program.TreeBytes().contains("Kiel"));
        QVERIFY(!Program.TreeBytes().contains("BURI"));

        Type(burial, "gestern"); // closing the window asks too
        Dialogs::SetNextAnswer(true);
        // The form sits inside an MDI frame, and it is the frame that a user closes.
        qobject_cast<QMdiSubWindow*>(IndiForm->parentWidget())->close();
        QVERIFY(IndiForm && IndiForm->isVisible());
        QCOMPARE(Dialogs::TakeShownTexts(), QStringList{question});
        Dialogs::SetNextAnswer(false);
        IndiForm->SetIndi(FamTree->INDIviduals.GetItem(1));
        QCOMPARE(IndiForm->CurrentIndi(), FamTree->INDIviduals.GetItem(1));
    }

    // Going back to the field brings a minimised person window back to view.
    void goingBackToAFieldRestoresAMinimisedPersonWindow() {
        QLineEdit* burial = PersonField("BurialDay");
        Type(burial, "gestern");
        auto* frame = qobject_cast<QMdiSubWindow*>(IndiForm->parentWidget());
        frame->showMinimized();
        QVERIFY(frame->isMinimized());
        Dialogs::SetNextAnswer(true);
        Program.Main()->ButtonSaveClick();
        QCOMPARE(Dialogs::TakeShownTexts().size(), 1);
        QVERIFY(!frame->isMinimized());
        QVERIFY(burial->isVisible());
        QCOMPARE(QApplication::focusWidget(), burial);
        // The whole text is selected, so the user's next key press replaces it.
        QCOMPARE(burial->selectedText(), QString("gestern"));
    }

    void theEventEditorKeepsATextThatIsNoDateAndStoresNoEmptyEvent() {
        IndiForm->findChild<TVelkColorBitBtn*>("BurialDetail")->click();
        // The QPointer turns null once the form is deleted, which the raw global pointer could not
        // show.
        QPointer<TEditEventForm> form = EditEventForm;
        QVERIFY(form && form->IsNew);
        Type(form->Date, "zzz");
        QVERIFY(MarkedNotADate(form->Date));
        Dialogs::SetNextAnswer(true);
        form->OK->click();
        QCOMPARE(Dialogs::TakeShownTexts(), QStringList{"\"zzz\" is not a date."});
        QCOMPARE(EditEventForm, form.data()); // still open for correcting
        QCOMPARE(form->Date->text(), QString("zzz"));

        qobject_cast<QMdiSubWindow*>(form->parentWidget())->close(); // closing stores what is a date
        // The form may go only after control is back in the event loop, so this waits instead of
        // checking once.
        QTRY_VERIFY(!form);
        QVERIFY(!Anna()->Events.FindFirst(EventKind::Burial));
        QVERIFY(!Saved().contains("BURI"));
    }

    void theEventEditorLeavesAStoredDateWhenTheTextIsNoDate() {
        IndiForm->findChild<TVelkColorBitBtn*>("BirthDetail")->click();
        QPointer<TEditEventForm> form = EditEventForm;
        Type(form->Date, "zzz");
        Type(form->Location, "Kiel");
        qobject_cast<QMdiSubWindow*>(form->parentWidget())->close();
        QTRY_VERIFY(!form);
        // A refused date does not hold back the other fields: the place becomes Kiel while the
        // date stays 1900.
        const TEvent* birth = Anna()->Events.FindFirst(EventKind::Birth);
        QCOMPARE(birth->date.GetStr(), std::string("1900"));
        QCOMPARE(birth->Place.Name, std::string("Kiel"));
    }

    void aDayTheMonthLacksIsShownOnNoCalendarAndStoredNowhere() {
        // Execute blocks until the dialog ends, so the checks are queued first and run inside its
        // event loop. The lambda has to end the dialog itself, or Execute would not return.
        QTimer::singleShot(0, EditDateForm, [] {
            QCOMPARE(EditDateForm->GregorianCalendar->monthShown(), 2);
            QCOMPARE(EditDateForm->GregorianCalendar->yearShown(), 1900);
            // The page shows February 1900, so a selection outside that month means that no day on
            // it is highlighted.
            QVERIFY(EditDateForm->GregorianCalendar->selectedDate().month() != 2 ||
                    EditDateForm->GregorianCalendar->selectedDate().year() != 1900);
            QVERIFY(EditDateForm->JulianCalendar->ShowsNoDay());
            EditDateForm->OK->click();
        });
        // The date editor hands the text back unchanged, although the person window refuses the
        // same text further down.
        QCOMPARE(EditDateForm->Execute("31.2.1900"), int(mrOk));
        QCOMPARE(EditDateForm->ResultText, QString("31.2.1900"));

        QTimer::singleShot(0, EditDateForm, [] { // an existing day is shown again
            QCOMPARE(EditDateForm->GregorianCalendar->selectedDate(), QDate(1900, 2, 28));
            QVERIFY(!EditDateForm->JulianCalendar->ShowsNoDay());
            EditDateForm->reject();
        });
        EditDateForm->Execute("28.2.1900");

        // Typed into the person window it is no date: it would store another.
        Type(PersonField("BirthDay"), "31.2.1900");
        QVERIFY(MarkedNotADate(PersonField("BirthDay")));
        IndiForm->StoreIndi();
        QCOMPARE(Anna()->GetBirthDateStr(), std::string("1900"));
    }

    void aDayTypedThatTheMonthLacksLeavesTheCalendarWithoutADay() {
        QTimer::singleShot(0, EditDateForm, [] {
            // setText moves no focus, so the handler for leaving the field is called directly.
            EditDateForm->Edit1->setText("30.2.1900");
            EditDateForm->Edit1Exit();
            QCOMPARE(EditDateForm->GregorianCalendar->monthShown(), 2);
            // The dialog opened on 5.3.1900; the page has moved to February, but no February day
            // is selected.
            QVERIFY(EditDateForm->GregorianCalendar->selectedDate().month() != 2);
            EditDateForm->Edit1->setText("3.2.1900");
            EditDateForm->Edit1Exit();
            QCOMPARE(EditDateForm->GregorianCalendar->selectedDate(), QDate(1900, 2, 3));
            EditDateForm->reject();
        });
        EditDateForm->Execute("5.3.1900");
    }
};

// Supplies a main function with a QApplication, which the widgets need. The moc file is included
// below because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TypedDatesTest)
#include "TypedDatesTest.moc"
