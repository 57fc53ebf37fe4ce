// Windows that keep records while the tree frees them: each learns of it
// before the record goes and never reaches it afterwards. Run under the
// sanitizer build, every case here once reached freed memory.

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QPointer>
#include <QProgressBar>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <thread>

#include "app/MainWindow.h"
#include "controls/ColorBitBtn.h"
#include "controls/ColorComCtls.h"
#include "editing/event/EditEvent.h"
#include "editing/lists/LocationsForm.h"
#include "editing/person/IndiForm.h"
#include "editing/persondialog/IndiNewOrSelect.h"
#include "gedcom/GedcomReader.h"
#include "model/FamTree.h"
#include "model/Family.h"
#include "model/FreeRecords.h"
#include "model/IndiRep.h"
#include "model/Individual.h"
#include "platform/Dialogs.h"
#include "platform/Registry.h"
#include "support/ProgramOnTree.h"
#include "texts/LanguageTexts.h"

namespace {
// Anna and Karl married in Kiel; Anna born in 1900 without a place. @F2@ names
// nobody, yet Anna lists it among her partnerships, as a file can have it.
const char* Tree = "0 HEAD\n1 CHAR UTF-8\n"
                   "0 @I1@ INDI\n1 NAME Anna /Weiß/\n1 SEX F\n1 BIRT\n2 DATE 1900\n"
                   "1 FAMS @F1@\n1 FAMS @F2@\n"
                   "0 @I2@ INDI\n1 NAME Karl /Müller/\n1 SEX M\n1 FAMS @F1@\n"
                   "0 @F1@ FAM\n1 HUSB @I2@\n1 WIFE @I1@\n1 MARR\n2 DATE 1921\n"
                   "0 @F2@ FAM\n1 MARR\n2 DATE 1930\n2 PLAC Rom\n"
                   "0 TRLR\n";

TFamily* Family(const char* XRef) {
    for (TFamily* f : FamTree->FAMilies)
        if (f->XRef == XRef)
            return f;
    return nullptr;
}

template <class T = QLineEdit> T* InIndiForm(const char* Name) {
    T* w = IndiForm->findChild<T*>(Name);
    if (!w)
        qFatal("no %s in the person window", Name);
    return w;
}

// The window's deferred deletions done, as the event loop would do them.
void LetWindowsGo() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
} // namespace

class FreedRecordsTest : public QObject {
    Q_OBJECT

    TProgramOnTree Program;

    TMainForm* Main() const { return Program.Main(); }

private slots:
    void init() {
        Program.Start(Tree);
        ShowIndiForm()->SetIndi(Person("@I1@"));
    }

    void cleanup() {
        Program.Stop();
        QVERIFY(!EditEventForm);
    }

    // The birth's editor open, the birth date cleared in the person window: the
    // store on OK frees the birth; the editor goes on with a new event that
    // holds what the person window stored, and so adds nothing.
    void anEventFreedByThePersonWindowWhileItsEditorIsOpen() {
        TIndividual* anna = Person("@I1@");
        InIndiForm<TVelkColorBitBtn>("BirthDetail")->click();
        QVERIFY(EditEventForm);
        QCOMPARE(EditEventForm->Date->text(), QString("1900"));
        Type(InIndiForm("BirthDay"), "");
        EditEventForm->OK->click();
        QVERIFY(!anna->Events.FindFirst(EventKind::Birth));
        QVERIFY(!EditEventForm);
        LetWindowsGo();
    }

    // What was typed into the editor wins over the person window's older store.
    void aDateTypedIntoTheEditorOfAFreedEventIsKept() {
        TIndividual* anna = Person("@I1@");
        InIndiForm<TVelkColorBitBtn>("BirthDetail")->click();
        Type(EditEventForm->Location, "Bremen");
        Type(InIndiForm("BirthDay"), "");
        EditEventForm->OK->click();
        const TEvent* birth = anna->Events.FindFirst(EventKind::Birth);
        QVERIFY(birth);
        QCOMPARE(birth->Place.Name, std::string("Bremen"));
        QCOMPARE(birth->date.GetStr(), std::string());
        QCOMPARE(InIndiForm("BirthLocation")->text(), QString("Bremen"));
        LetWindowsGo();
    }

    // The place edit losing the focus stores too, through the same store.
    void thePlaceOfAnEditorWhoseEventWasFreedReachesTheNewEvent() {
        TIndividual* anna = Person("@I1@");
        InIndiForm<TVelkColorBitBtn>("BirthDetail")->click();
        Type(EditEventForm->Location, "Bremen");
        Type(InIndiForm("BirthDay"), "");
        EditEventForm->LocationExit();
        QVERIFY(EditEventForm);
        QCOMPARE(EditEventForm->Location->text(), QString("Bremen"));
        QPointer<TEditEventForm> form = EditEventForm;
        form->OK->click();
        QCOMPARE(anna->Events.FindFirst(EventKind::Birth)->Place.Name, std::string("Bremen"));
        LetWindowsGo();
    }

    // A double-click on a wedding whose date was just cleared: the store frees
    // it, and no editor opens on it.
    void aDoubleClickedWeddingThatTheStoreFrees() {
        TFamily* family = Family("@F1@");
        QListWidget* marriages = InIndiForm<QListWidget>("Marriages");
        marriages->setCurrentRow(marriages->row(marriages->findItems("Karl", Qt::MatchContains).first()));
        QCOMPARE(IndiForm->SelectedFamily(), family);
        Type(InIndiForm("MarriageDay"), "");
        QListWidget* events = InIndiForm<QListWidget>("MarriageEvents");
        QCOMPARE(events->count(), 1);
        events->setCurrentRow(0);
        InIndiForm<TVelkColorBitBtn>("MarriageEditEvent")->click();
        QVERIFY(!EditEventForm);
        QVERIFY(family->events.Empty());
        QCOMPARE(events->count(), 0);
    }

    void aDoubleClickedPersonEventThatTheStoreFrees() {
        TIndividual* anna = Person("@I1@");
        Type(InIndiForm("BirthDay"), "");
        QListWidget* events = InIndiForm<QListWidget>("IndiEvents");
        QCOMPARE(events->count(), 1);
        events->setCurrentRow(0);
        InIndiForm<TVelkColorBitBtn>("IndiEditEvent")->click();
        QVERIFY(!EditEventForm);
        QVERIFY(anna->Events.Empty());
        QCOMPARE(events->count(), 0);
    }

    // The person window stores on deactivation without showing again: the
    // event it freed leaves its list at once.
    void anEventFreedOnDeactivationLeavesThePersonWindowsList() {
        Type(InIndiForm("BirthDay"), "");
        IndiForm->StoreIndi();
        QCOMPARE(InIndiForm<QListWidget>("IndiEvents")->count(), 0);
    }

    // Deleting Anna frees @F2@, which names nobody but is hers; its wedding's
    // editor goes with it, storing nothing.
    void deletingAPersonFreesAFamilyWhoseEventIsBeingEdited() {
        TFamily* lonely = Family("@F2@");
        ShowEventEditor(lonely->events.GetItem(0), true, "Rom", Qt::white, Qt::red, lonely, false);
        QVERIFY(!EditEventForm->EditsEventOf(Person("@I1@"))); // the family names nobody
        Type(EditEventForm->Location, "Neapel");
        SetNextChooseAnswer([] { return Person("@I1@"); });
        Dialogs::SetNextAnswer(true);
        Main()->Action("MenuDeleteIndividual")->trigger();
        QVERIFY(!Family("@F2@"));
        QVERIFY(!EditEventForm);
        LetWindowsGo();
        QCOMPARE(Main()->MdiArea()->subWindowList().size(), 0);
    }

    // A person with boxes in a chart going by another way than the Edit menu,
    // which closes the charts first: the chart lets go of its boxes and closes.
    void aPersonWithBoxesGoesWhileItsChartIsOpen() {
        Main()->Action("MenuGraphDescendents")->trigger();
        QCOMPARE(Main()->ChartWindows.size(), 1);
        TIndividual* karl = Person("@I2@");
        QVERIFY(!karl->Reps.empty());
        FreeIndividual(karl);
        QVERIFY(Main()->ChartWindows.isEmpty());
        for (const TIndividual* p : FamTree->INDIviduals)
            QVERIFY(p->Reps.empty());
        LetWindowsGo();
    }

    // Every window that keeps a record lets go of it when the tree is replaced.
    void theTreeReplacedUnderOpenWindows() {
        ShowLocationsForm();
        Main()->Action("MenuGraphAncestors")->trigger();
        InIndiForm<TVelkColorBitBtn>("BirthDetail")->click();
        QVERIFY(ReadGedcomFile(Program.TreePath().toStdString()));
        QVERIFY(!EditEventForm);
        QVERIFY(Main()->ChartWindows.isEmpty());
        QVERIFY(!IndiForm->CurrentIndi());
        QCOMPARE(LocationsForm->People->count(), 0);
        LetWindowsGo();
    }

    // Closing the program asks about what was typed in the event editor, and
    // Yes writes it.
    void textTypedInTheEventEditorReachesTheSaveQuestion() {
        InIndiForm<TVelkColorBitBtn>("BirthDetail")->click();
        Type(EditEventForm->Location, "Hamburg");
        QVERIFY(!FamTree->Modified);
        Dialogs::SetNextAnswer(true);
        QVERIFY(Main()->close());
        QCOMPARE(Dialogs::TakeShownTexts().size(), 1);
        QVERIFY(Program.TreeBytes().contains("2 PLAC Hamburg"));
    }

    // The program losing the focus while the person dialog searches: the
    // person window's store waits for the search to stop (the slow filter is
    // called no more), then the search runs again and finds the stored name.
    void aStoreDuringASearchStopsTheSearchFirst() {
        constexpr int Many = 3000;
        for (int i = 0; i < Many; ++i)
            FamTree->New<TIndividual>("NEW");
        TIndividual* anna = Person("@I1@");
        FamTree->INDIviduals.Remove(anna); // met by the search only after the store
        FamTree->INDIviduals.Add(anna);
        Type(InIndiForm("Lastname"), "Weißmann");
        auto* progress = IndiNewOrSelectForm->findChild<QProgressBar*>("ProgressBar");
        auto* found = IndiNewOrSelectForm->findChild<QAbstractItemView*>("ListBox")->model();
        static std::atomic<int> filterCalls;
        filterCalls = 0;
        int callsAtStore = -1, callsAfterStore = -1;
        bool stored = false;
        QMetaObject::Connection once =
            connect(progress, &QProgressBar::valueChanged, this, [&, anna](int Percent) {
                if (Percent == 0)
                    return; // the bar reset as the search starts
                QObject::disconnect(once);
                emit qApp->applicationStateChanged(Qt::ApplicationInactive);
                callsAtStore = filterCalls;
                stored = anna->Surname == "Weißmann";
                std::this_thread::sleep_for(std::chrono::milliseconds(30));
                callsAfterStore = filterCalls;
                QTimer::singleShot(0, this, [&] {
                    QTRY_COMPARE_WITH_TIMEOUT(found->rowCount(), Many + 2, 20000);
                    IndiNewOrSelectForm->reject();
                });
            });
        const TIndiFilter slow = [](const TIndividual&, const std::atomic<bool>*) {
            ++filterCalls;
            std::this_thread::sleep_for(std::chrono::microseconds(100));
            return true;
        };
        QVERIFY(!ChooseIndividual(cmSelect, 0x808000, "Person", slow, cgEither, nullptr, {}));
        QVERIFY(stored);
        QVERIFY(callsAtStore > 0 && callsAtStore < Many);
        QCOMPARE(callsAfterStore, callsAtStore); // no search was running past the store
        QCOMPARE(found->rowCount(), Many + 2);
    }
};

QTEST_MAIN(FreedRecordsTest)
#include "FreedRecordsTest.moc"
