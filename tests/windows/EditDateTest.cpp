/*
 * Drives the modal date dialog from within its own event loop: a callback queued before the
 * blocking Execute reads the widgets, changes them and closes the dialog. What the callback sees
 * is copied into locals, and the comparisons follow once Execute has returned. Dates go in and
 * come back as text in the current language, so German is set before each test and some tests
 * switch to English. One form is often shown several times in a test, which also checks what a
 * showing leaves behind for the next.
 */
#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

#include "app/MainWindow.h"
#include "app/Startup.h"
#include "controls/ColorBitBtn.h"
#include "controls/JulianCalendar.h"
#include "editing/editors/EditDate.h"
#include "model/FamTree.h"
#include "platform/Registry.h"
#include "texts/LanguageTexts.h"

namespace {
// Writes day and month without leading zeros, as the expected strings have them: 14 March 1890
// gives "14.3.1890". An invalid date has 0 for all three parts and gives "0.0.0".
QString DateOf(const QDate& Date) {
    return QString("%1.%2.%3").arg(Date.day()).arg(Date.month()).arg(Date.year());
}

// Puts the three numbers together directly instead of through QDate, which counts in the Gregorian
// calendar and would refuse a day such as 29.2.1900 that only the Julian one has.
QString JulianDate(const TJulianCalendar* Calendar) {
    return QString("%1.%2.%3").arg(Calendar->Day()).arg(Calendar->Month()).arg(Calendar->Year());
}

// Copies the texts in list order, so the result outlives a later rebuilding of the box in another
// language.
QStringList Entries(const QComboBox* Box) {
    QStringList entries;
    for (int i = 0; i < Box->count(); ++i)
        entries << Box->itemText(i);
    return entries;
}

// What the Hebrew page shows: day, month, year and the Gregorian date.
QString HebrewShown(const TEditDateForm& Form) {
    // Label10 holds the Gregorian counterpart, so one string checks the Hebrew fields and their
    // conversion together, as in "22 Adar I 5650 = 14.3.1890". It can be called after the dialog
    // has closed too, because the widgets keep their values.
    return QString("%1 %2 %3 = %4")
        .arg(Form.HebrewDayEdit->value())
        .arg(Form.HebrewMonthEdit->currentText())
        .arg(Form.HebrewYearEdit->value())
        .arg(Form.Label10->text());
}

// Moves the focus from one date field to the next control, as the Tab key does.
void LeaveField(TEditDateForm& Form, QLineEdit* Field) {
    // Focus events reach a field only in an active window. Without the activation and the wait,
    // setFocus would merely note the next focus widget and the field would never be told that it
    // was left.
    Form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&Form));
    Field->setFocus(Qt::TabFocusReason);
    // OK only receives the focus here and is not pressed, so the dialog stays open and the caller
    // can look at what leaving the field did.
    Form.OK->setFocus(Qt::TabFocusReason);
}
} // namespace

class EditDateTest : public QObject {
    Q_OBJECT

    QTemporaryDir Config;

    // Runs the dialog on DateText; WhileShown acts and looks while it is open,
    // and closes it. A dialog it leaves open is cancelled.
    static int Run(TEditDateForm& Form, const QString& DateText, const std::function<void()>& WhileShown) {
        // Has to be queued before Execute, which blocks until the dialog closes; the timer then
        // fires inside the dialog's own loop. Capturing by reference is sound because this
        // function's arguments live until Execute returns.
        QTimer::singleShot(0, &Form, [&] {
            if (WhileShown)
                WhileShown();
            // A callback that only looks, or an empty one, leaves the dialog up, and Execute would
            // wait without end. After a click on OK the form is already hidden, so the result is
            // not turned into a cancel.
            if (Form.isVisible())
                Form.Cancel->click();
        });
        return Form.Execute(DateText);
    }

private slots:
    // Set once before the first test, so that whatever asks for XDG_CONFIG_HOME later gets the
    // temporary directory, which goes away with the test object.
    void initTestCase() { qputenv("XDG_CONFIG_HOME", Config.path().toUtf8()); }

    // Also undoes the language switch of a test that ended, or failed, in English.
    void init() { SetLanguage(LanguageGerman); }

    void cleanupTestCase() { SetLanguage(LanguageGerman); }

    // Shows the same form in two languages. A list filled only when the form is built would still
    // be German at the second showing.
    void theKindListIsBuiltInTheCurrentLanguageAtEveryShowing() {
        TEditDateForm form;
        const QStringList german = {"am ...",  "vor ...",        "nach ...",      "zwischen ... und ...",
                                    "um ...",  "geschätzt ...",  "errechnet ...", "von ...",
                                    "bis ...", "von ... bis ..."};
        const QStringList english = {"on ...",    "before ...",     "after ...",      "between ... and ...",
                                     "about ...", "extimated ...",  "calculated ...", "from ...",
                                     "to ...",    "from ... to ..."};
        QStringList shown;
        int kind = -1;
        Run(form, "um 1890", [&] { shown = Entries(form.Typ); });
        QCOMPARE(shown, german);
        SetLanguage(LanguageEnglish);
        Run(form, "about 1890", [&] {
            shown = Entries(form.Typ);
            kind = form.Typ->currentIndex();
        });
        QCOMPARE(shown, english);
        // The position in the list doubles as the DateKind value: "about ..." is entry 4, counted
        // from 0. Reordering the entries without the enumeration would select the wrong kind.
        QCOMPARE(kind, int(DateKind::About));
    }

    // On opening, the second field is there but both labels are empty; they get their words only
    // when a kind is chosen. Going from Between by way of Before to FromTo ends in "von 1.2.1890
    // bis 3.1891", so the second date survives the time its field is hidden.
    void aBetweenDateOpensWithBothFieldsAndTheLabelsWaitForAChoice() {
        TEditDateForm form;
        int kind = -1;
        QString first, second, between, after;
        bool secondVisible = false;
        QString chosenBetween;
        // Starts at the opposite of the expected value, as secondVisible does, so a callback that
        // did not run cannot pass for a right result.
        bool visibleAfterOneDateKind = true;
        const int result = Run(form, "zwischen 1.2.1890 und 3.1891", [&] {
            kind = form.Typ->currentIndex();
            first = form.Edit1->text();
            second = form.Edit2->text();
            secondVisible = form.Edit2->isVisible();
            between = form.Edit2Label->text();
            after = form.Edit3Label->text();
            form.Typ->setCurrentIndex(DateKind::Before);
            visibleAfterOneDateKind = form.Edit2->isVisible();
            form.Typ->setCurrentIndex(DateKind::FromTo);
            chosenBetween = form.Edit2Label->text();
            form.OK->click();
        });
        QCOMPARE(kind, int(DateKind::Between));
        QCOMPARE(first, QString("1.2.1890"));
        QCOMPARE(second, QString("3.1891"));
        QVERIFY(secondVisible);
        QCOMPARE(between, QString());
        QCOMPARE(after, QString());
        QVERIFY(!visibleAfterOneDateKind);
        QCOMPARE(chosenBetween, QString("bis"));
        QCOMPARE(result, int(mrOk));
        QCOMPARE(form.ResultText, QString("von 1.2.1890 bis 3.1891"));
    }

    void aDateOfOnlyAYearShowsMonthAndDayOneAndKeepsTheHebrewPage() {
        TEditDateForm form;
        // Fills the Hebrew page from a full date. The callback is empty, so Run cancels at once,
        // and the page's contents are taken from the closed form as the reference for the second
        // showing.
        Run(form, "5.10.1960", {});
        const QString hebrew = HebrewShown(form);
        QString first;
        int gregorianMonth = 0, julianMonth = 0;
        QDate gregorian;
        QString julian;
        // A lone year has no day to convert. Month and day are set to 1 on both calendar pages;
        // converted, 1.1.1890 would have been 20.12.1889 on the Julian page. The Hebrew page is
        // left as 5.10.1960 filled it.
        Run(form, "1890", [&] {
            first = form.Edit1->text();
            gregorianMonth = form.GregorianMonthEdit->value();
            julianMonth = form.JulianMonthEdit->value();
            gregorian = form.GregorianCalendar->selectedDate();
            julian = JulianDate(form.JulianCalendar);
        });
        QCOMPARE(first, QString("1890"));
        QCOMPARE(gregorianMonth, 1);
        QCOMPARE(julianMonth, 1);
        QCOMPARE(gregorian, QDate(1890, 1, 1));
        QCOMPARE(julian, QString("1.1.1890")); // unconverted
        QCOMPARE(HebrewShown(form), hebrew);
        QCOMPARE(form.ResultText, QString("1890"));
    }

    void aGregorianDayShowsOnTheJulianAndHebrewPages() {
        // The rows cover both sides of a changing gap: 14.3.1890 is 12 days ahead of the Julian
        // date, 30.3.2025 is 13. In between lies 29.2.1900, a Julian day without a Gregorian
        // namesake, reached on 13.3.1900. A Hebrew leap year lists 13 months, and the only Adar of
        // a common year is shown as Adar I.
        const struct {
            const char* Date;
            const char* Julian;
            const char* Hebrew;
            int MonthEntries;
        } cases[] = {
            {"14.3.1890", "2.3.1890", "22 Adar I 5650 = 14.3.1890", 12},
            {"30.3.2025", "17.3.2025", "1 Nisan 5785 = 30.3.2025", 12},   // a common year
            {"9.4.2024", "27.3.2024", "1 Nisan 5784 = 9.4.2024", 13},     // a leap year
            {"11.3.2024", "27.2.2024", "1 Adar II 5784 = 11.3.2024", 13}, //
            {"1.3.1900", "17.2.1900", "30 Adar I 5660 = 1.3.1900", 13},
            {"13.3.1900", "29.2.1900", "12 Adar II 5660 = 13.3.1900", 13},
        };
        TEditDateForm form;
        for (const auto& c : cases) {
            QString julian, hebrew;
            int entries = 0;
            Run(form, c.Date, [&] {
                julian = JulianDate(form.JulianCalendar);
                hebrew = HebrewShown(form);
                entries = form.HebrewMonthEdit->count();
            });
            QCOMPARE(julian, QString(c.Julian));
            // Checks the Julian spin edits against the same expected text: section drops the day,
            // so "2.3.1890" is compared as "3.1890".
            QCOMPARE(QString("%1.%2").arg(form.JulianMonthEdit->value()).arg(form.JulianYearEdit->value()),
                     QString(c.Julian).section('.', 1));
            QCOMPARE(hebrew, QString(c.Hebrew));
            QCOMPARE(entries, c.MonthEntries);
            QCOMPARE(DateOf(form.GregorianCalendar->selectedDate()), QString(c.Date));
        }
    }

    // The month has to be kept by meaning and not by list position, because Adar II pushes the
    // later months down by one. Nisan is entry 6 in the common year 5785 and entry 7 in the leap
    // year 5784; Elul moves between 11 and 12. Year 0 has no counterpart and shows 0.0.0.
    void aNewHebrewYearKeepsTheChosenMonthAndNeverChangesTheDate() {
        const struct {
            const char* Date;
            int Year;
            const char* Shown;
        } cases[] = {
            {"30.3.2025", 5784, "1 Nisan 5784 = 9.4.2024"},  // common to leap
            {"9.4.2024", 5785, "1 Nisan 5785 = 30.3.2025"},  // leap to common
            {"2.10.2024", 5785, "29 Elul 5785 = 22.9.2025"}, // the last month of a leap year
            {"11.3.2024", 5785, "1 Adar I 5785 = 1.3.2025"}, // Adar II becomes Adar
            {"11.3.2024", 0, "1 Adar I 0 = 0.0.0"},          // no Hebrew year 0
        };
        TEditDateForm form;
        for (const auto& c : cases) {
            QString shown;
            Run(form, c.Date, [&] {
                // OK is pressed with the Hebrew page in front, so the result also shows that the
                // visible page does not replace the date that was passed in.
                form.PageControl1->setCurrentWidget(form.Hebrew);
                form.HebrewYearEdit->setValue(c.Year);
                shown = HebrewShown(form);
                form.OK->click();
            });
            QCOMPARE(shown, QString(c.Shown));
            QCOMPARE(form.ResultText, QString(c.Date));
        }
    }

    // Follows one date through three choices. Entry 5 turns 1 Nisan into 1 Adar I, day 14 moves
    // the Gregorian side on to 14.3.2025, and entry 11 goes to Elul with day 14 kept.
    void choosingAHebrewMonthOrDayShowsItsGregorianDate() {
        TEditDateForm form;
        QStringList shown;
        Run(form, "30.3.2025", [&] {
            form.HebrewMonthEdit->setCurrentIndex(5);
            shown << HebrewShown(form);
            form.HebrewDayEdit->setValue(14);
            shown << HebrewShown(form);
            form.HebrewMonthEdit->setCurrentIndex(11);
            shown << HebrewShown(form);
        });
        QCOMPARE(shown, QStringList({"1 Adar I 5785 = 1.3.2025", "14 Adar I 5785 = 14.3.2025",
                                     "14 Elul 5785 = 7.9.2025"}));
    }

    void doubleClickingAGregorianDayReplacesTheFirstDateAndKeepsTheKind() {
        TEditDateForm form;
        QString first, second;
        Run(form, "vor 5.6.1890", [&] {
            auto* view = form.GregorianCalendar->findChild<QTableView*>();
            const QAbstractItemModel* days = view->model();
            QModelIndex tenth;
            bool inMonth = false;
            // Row 0 of the calendar's table holds the weekday names. The rows below may begin with
            // the last days of the month before, so the search for "10" counts only from the first
            // "1" onwards.
            for (int r = 1; r < days->rowCount() && !tenth.isValid(); ++r)
                for (int c = 0; c < days->columnCount() && !tenth.isValid(); ++c) {
                    const QString day = days->index(r, c).data().toString();
                    inMonth = inMonth || day == "1";
                    if (inMonth && day == "10")
                        tenth = days->index(r, c);
                }
            // visualRect answers in the coordinates of the viewport, and the viewport is also the
            // widget that takes an item view's mouse events.
            const QPoint at = view->visualRect(tenth).center();
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
            first = form.Edit1->text();
            // The selection is set to the 11th and Right moves it to the 12th, so 12.6.1890 in the
            // field shows that the keys themselves reached the calendar. Return then chooses the
            // day as the double click did.
            form.GregorianCalendar->setSelectedDate(QDate(1890, 6, 11));
            QTest::keyClick(view, Qt::Key_Right);
            QTest::keyClick(view, Qt::Key_Return); // the keyboard's way of choosing
            second = form.Edit1->text();
            form.OK->click();
        });
        QCOMPARE(first, QString("10.6.1890"));
        QCOMPARE(second, QString("12.6.1890"));
        QCOMPARE(form.ResultText, QString("vor 12.6.1890"));
    }

    // Turning a page sets the day to 1: from 14.3.1890, year 1901 and month 2 lead to 1.2.1901,
    // and the Julian page likewise to 1.2.1900. This is only browsing, so Edit1 and the result of
    // OK stay at 14.3.1890.
    void theSpinEditsTurnTheCalendarsButNotTheDate() {
        TEditDateForm form;
        QString first, julian;
        QDate gregorian;
        QDate afterImpossibleYear;
        Run(form, "14.3.1890", [&] {
            form.GregorianYearEdit->setValue(1901);
            form.GregorianMonthEdit->setValue(2);
            gregorian = form.GregorianCalendar->selectedDate();
            form.GregorianYearEdit->setValue(0); // no year 0: the calendar stays, on day 1
            afterImpossibleYear = form.GregorianCalendar->selectedDate();
            form.JulianYearEdit->setValue(1900);
            form.JulianMonthEdit->setValue(2);
            julian = JulianDate(form.JulianCalendar);
            first = form.Edit1->text();
            form.OK->click();
        });
        QCOMPARE(gregorian, QDate(1901, 2, 1));
        QCOMPARE(afterImpossibleYear, QDate(1901, 2, 1));
        QCOMPARE(julian, QString("1.2.1900"));
        QCOMPARE(first, QString("14.3.1890"));
        QCOMPARE(form.ResultText, QString("14.3.1890"));
    }

    void theCalendarsOwnPageTurnsMoveTheSpinEdits() {
        TEditDateForm form;
        int month = 0, year = 0;
        Run(form, "28.12.1890", [&] {
            auto* view = form.GregorianCalendar->findChild<QTableView*>();
            // Down moves one week on, from 28.12.1890 to 4.1.1891, so month and year have to
            // change together.
            QTest::keyClick(view, Qt::Key_Down); // into January
            month = form.GregorianMonthEdit->value();
            year = form.GregorianYearEdit->value();
        });
        QCOMPARE(month, 1);
        QCOMPARE(year, 1891);
    }

    void leavingADateFieldTakesItsTextAndMovesTheCalendar() {
        TEditDateForm form;
        QDate gregorian, afterEmpty;
        int yearAfterEmpty = -1;
        const int result = Run(form, "von 1890 bis 1900", [&] {
            form.Edit1->setText("3.4.1901");
            LeaveField(form, form.Edit1);
            gregorian = form.GregorianCalendar->selectedDate();
            // Text that cannot be read counts as a date without parts. The year edit goes to 0,
            // and the calendar, having no year 0, keeps 1901 but falls back to 1 January.
            form.Edit1->setText("kein Datum");
            LeaveField(form, form.Edit1);
            afterEmpty = form.GregorianCalendar->selectedDate();
            yearAfterEmpty = form.GregorianYearEdit->value();
            // Neither field is left after this and click() moves no focus, so the new texts reach
            // the result only because OK reads the fields itself.
            form.Edit1->setText("7.1910");
            form.Edit2->setText("1.1.1920");
            form.OK->click(); // takes both fields
        });
        QCOMPARE(gregorian, QDate(1901, 4, 3));
        QCOMPARE(afterEmpty, QDate(1901, 1, 1));
        QCOMPARE(yearAfterEmpty, 0);
        QCOMPARE(result, int(mrOk));
        QCOMPARE(form.ResultText, QString("von 7.1910 bis 1.1.1920"));
    }

    // All three ways out have to drop the typed 2.2.1902 and leave no working date behind. The
    // form is used again after each, so a cancelled showing must not disturb the next. Return in
    // the field, at the end, counts as OK.
    void cancelEscapeAndClosingGiveTwo() {
        TEditDateForm form;
        const std::function<void()> ways[] = {
            [&] { form.Cancel->click(); },
            [&] { QTest::keyClick(form.Edit1, Qt::Key_Escape); },
            [&] { form.close(); },
        };
        for (const auto& way : ways) {
            const int result = Run(form, "1.1.1900", [&] {
                form.Edit1->setText("2.2.1902");
                way();
            });
            QCOMPARE(result, int(mrCancel));
            QVERIFY(!form.isVisible());
            QVERIFY(!form.WorkingDate());
        }
        QCOMPARE(Run(form, "1.1.1900", [&] { QTest::keyClick(form.Edit1, Qt::Key_Return); }), int(mrOk));
    }

    void openingTheEditorLeavesTheTreesModifiedFlag() {
        // The flag belongs to the tree, so this test needs one and takes it away again at its end.
        SetFamTree(std::make_unique<TFamTree>());
        TEditDateForm form;
        for (const bool ok : {false, true}) {
            Run(form, "zwischen 1.2.1890 und 3.1891", [&] {
                form.Edit1->setText("5.5.1895");
                if (ok)
                    form.OK->click();
            });
            QVERIFY(!FamTree->Modified);
        }
        // The opposite case: a flag that was already set must not be cleared by opening and
        // cancelling the dialog.
        FamTree->Modified = true;
        Run(form, "1.1.1900", {});
        QVERIFY(FamTree->Modified);
        SetFamTree(nullptr);
    }

    // The title and the Cancel button stay German in both languages, while the tabs and the short
    // labels follow the language. The two explanatory labels, last in the list, have a text in
    // German and are empty in English.
    void captionAndButtonsReadTheSameInEveryLanguage() {
        TEditDateForm form;
        for (const TLanguageId language : {LanguageGerman, LanguageEnglish}) {
            SetLanguage(language);
            QStringList tabs, labels;
            Run(form, "1.1.1900", [&] {
                for (int i = 0; i < 3; ++i)
                    tabs << form.PageControl1->tabText(i);
                for (const char* name :
                     {"GregorianMonthLabel", "GregorianYearLabel", "HebrewDayLabel", "Label6", "Label5"})
                    labels << form.findChild<QLabel*>(name)->text();
            });
            QCOMPARE(form.windowTitle(), QString("Datum eingeben"));
            QCOMPARE(form.OK->text(), QString("OK"));
            QCOMPARE(form.Cancel->text(), QString("Abbruch"));
            if (language == LanguageGerman) {
                QCOMPARE(tabs, QStringList({"Gregorianisch", "Julianisch", "Hebräisch"}));
                QCOMPARE(labels.mid(0, 3), QStringList({"Monat", "Jahr", "Tag"}));
                QVERIFY(labels[3].startsWith("Dieser Kalender ist gültig seit 15.10.1582."));
                QVERIFY(labels[4].startsWith("Dieser Kalender war gültig bis 1582."));
            } else {
                QCOMPARE(tabs, QStringList({"Gregorian", "Julian", "Hebrew"}));
                QCOMPARE(labels, QStringList({"Month", "Year", "Day", "", ""}));
            }
        }
    }

    void theStartCreatesTheEditorOnceAndHidden() {
        // Clears the settings folder, so the start does not depend on what an earlier run or test
        // stored there.
        QDir(Registry::Folder()).removeRecursively();
        {
            // The inner block ends the program's lifetime before the last check: the start creates
            // the shared editor as a child of the main window, and once the start object is gone
            // the global pointer has to be null.
            TStartup start({"tiru"});
            QVERIFY(EditDateForm);
            QVERIFY(!EditDateForm->isVisible());
            QCOMPARE(EditDateForm->parentWidget(), static_cast<QWidget*>(start.Main()));
            QVERIFY(EditDateForm->windowFlags() & Qt::WindowStaysOnTopHint);
        }
        QVERIFY(!EditDateForm);
    }
};

QTEST_MAIN(EditDateTest)
#include "EditDateTest.moc"
