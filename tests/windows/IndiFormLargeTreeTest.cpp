/*
 * Puts one heavily loaded person of a large generated tree into the person window and checks that
 * list and model agree, that the events end up sorted and that looking leaves the tree unmodified.
 * The tree goes to a file, TStartup loads it, the events are added straight to the model, and
 * SetIndi shows them. Each language is then combined with each sheet, which gives four pictures,
 * and the counts and the modified flag are checked once more.
 */
#include <QDir>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QtTest>

#include "app/MainWindow.h"
#include "app/Startup.h"
#include "editing/person/IndiForm.h"
#include "model/FamTree.h"
#include "platform/Registry.h"
#include "shell/SetupForm.h"
#include "support/Grab.h"
#include "support/TreeGenerator.h"
#include "texts/LanguageTexts.h"

// The person window on a generated tree of 100,000 persons, with one person
// who has many events. The pictures of the window in both languages are left
// in the temporary folder to be looked at.
class IndiFormLargeTreeTest : public QObject {
    Q_OBJECT

    QTemporaryDir Config;
    QTemporaryDir Files;

    // Events of many kinds, dates of every kind, some unknown, some equal, in no order.
    static void AddEvents(TIndividual* Person) {
        // Ten dates against twelve kinds: the pair of indexes repeats after 60 steps, so the 60
        // events use each pairing that occurs once. Each kind comes five times and each date six
        // times.
        const char* dates[] = {"ABT 1850", "1 JAN 1790",       "BET 1800 AND 1810", "",
                               "EST 1790", "MAR 1820",         "BEF 1801",          "1790",
                               "AFT 1830", "FROM 1815 TO 1825"};
        const TEventKind kinds[] = {2, 12, 15, 17, 18, 26, 31, 34, 36, 1, 19, 23};
        for (int i = 0; i < 60; ++i) {
            auto* e = new TEvent;
            e->EventKind = kinds[i % std::size(kinds)];
            e->date.SetGEDstr(dates[i % std::size(dates)]);
            if (i % 3 == 0)
                e->Place.Name = TreeGenerator::Places[i % TreeGenerator::Places.size()];
            if (e->EventKind == EventKind::Other || i % 4 == 1)
                e->Description = "Eintrag " + std::to_string(i);
            Person->Events.Add(e);
        }
    }

private slots:
    void initTestCase() {
        // Set before Registry::Folder() is asked, so that a folder derived from this variable lies
        // in the temporary directory.
        qputenv("XDG_CONFIG_HOME", Config.path().toUtf8());
        QDir(Registry::Folder()).removeRecursively();
    }

    void aPersonWithManyEventsShowsSortedInBothLanguages() {
        const QString path = Files.filePath("large.ged");
        TreeGenerator::WriteFile(path.toStdString(), 100000);
        SetLanguage(LanguageEnglish);
        TStartup start({"tiru", path});
        QCOMPARE(FamTree->INDIviduals.Count(), 100000);
        TIndividual* person = FamTree->INDIviduals.GetItem(54321);
        AddEvents(person);
        // Reset after the events are added, so that a set flag further down can come from the
        // window alone.
        FamTree->Modified = false;

        ShowIndiForm()->SetIndi(person);
        auto* events = IndiForm->findChild<QListWidget*>("IndiEvents");
        QCOMPARE(events->count(), person->Events.Count());
        // Zero is allowed because equal events may stand in either order.
        for (int i = 1; i < person->Events.Count(); ++i) // no event before a neighbour that sorts after it
            QVERIFY(CompareEvents(*person->Events.GetItem(i), *person->Events.GetItem(i - 1)) >= 0);
        QVERIFY(!FamTree->Modified);

        QMdiSubWindow* frame = qobject_cast<QMdiSubWindow*>(IndiForm->parentWidget());
        QVERIFY(frame);
        frame->move(0, 0);
        for (TLanguageId language : {LanguageEnglish, LanguageGerman}) {
            SetLanguage(language);
            TranslateAllForms();
            QCoreApplication::processEvents();
            for (int sheet : {0, 1}) {
                IndiForm->findChild<QTabWidget*>("IndiPageControl")->setCurrentIndex(sheet);
                // Handles the pending layout and paint events, so that the picture shows the sheet
                // just chosen.
                QCoreApplication::processEvents();
                const QString name = QString("tiru-person-window-%1-%2.png")
                                         .arg(QString::fromUtf8(LanguageNames[language].data()))
                                         .arg(sheet == 0 ? "data" : "facts");
                SaveGrab(frame->grab().toImage(), name);
            }
        }
        QCOMPARE(events->count(), person->Events.Count());
        QVERIFY(!FamTree->Modified);
        SetLanguage(LanguageEnglish);
    }
};

QTEST_MAIN(IndiFormLargeTreeTest)
#include "IndiFormLargeTreeTest.moc"
