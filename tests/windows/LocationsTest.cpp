/*
 * Checks the window that lists the places of the tree and, for the selected place, the persons
 * connected with it. Each test starts the program on the small tree below and stops it afterwards,
 * so changes to the tree end with the test. Most tests open the window with ShowLocationsForm,
 * pick rows by their text with Select and read the result with Lines. Where a test writes a place
 * name straight into the model, it calls UpdateLocations or collects the places itself, since such
 * a write does not tell the window.
 */
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QtTest>

#include "app/MainWindow.h"
#include "controls/ColorBitBtn.h"
#include "editing/lists/LocationsForm.h"
#include "editing/person/IndiForm.h"
#include "editing/persondialog/IndiNewOrSelect.h"
#include "model/FamTree.h"
#include "platform/Dialogs.h"
#include "platform/Registry.h"
#include "shell/Translate.h"
#include "support/Grab.h"
#include "support/ProgramOnTree.h"
#include "texts/LanguageTexts.h"

namespace {
// Anna meets Berlin first as written; Karl's 'berlin' is the same place.
// Two Hans Meier are different persons with one sort name. The couple's
// marriage adds both; the family without spouses adds nothing.
const char* Tree = "0 HEAD\n1 CHAR UTF-8\n"
                   "0 @I1@ INDI\n1 NAME Anna /Weiß/\n1 SEX F\n"
                   "1 BIRT\n2 PLAC Berlin\n1 RESI\n2 PLAC Berlin\n1 DEAT\n2 DATE 1950\n"
                   "1 FAMS @F1@\n"
                   "0 @I2@ INDI\n1 NAME Karl /Müller/\n1 SEX M\n1 BIRT\n2 PLAC berlin\n1 FAMS @F1@\n"
                   "0 @I3@ INDI\n1 NAME Hans /Meier/\n1 BIRT\n2 PLAC Österby\n"
                   "0 @I4@ INDI\n1 NAME Hans /Meier/\n1 BIRT\n2 PLAC Österby\n"
                   "0 @I5@ INDI\n1 NAME Otto /Zander/\n1 BIRT\n2 PLAC Aachen\n"
                   "0 @F1@ FAM\n1 HUSB @I2@\n1 WIFE @I1@\n1 MARR\n2 PLAC Kiel\n"
                   "0 @F2@ FAM\n1 MARR\n2 PLAC Nirgendwo\n"
                   "0 TRLR\n";

// Takes the rows in the order shown, so a comparison checks the sorting as well as the content.
QStringList Lines(const QListWidget* List) {
    QStringList lines;
    for (int i = 0; i < List->count(); ++i)
        lines << List->item(i)->text();
    return lines;
}

// The text has to match exactly one row: a missing row and a doubled one both count as failures. A
// failed check returns from this helper alone, and the calling test runs on.
void Select(QListWidget* List, const QString& Text) {
    const QList<QListWidgetItem*> found = List->findItems(Text, Qt::MatchExactly);
    QVERIFY2(found.size() == 1, qPrintable(Text));
    List->setCurrentItem(found.first());
}

// A widget placed in an MDI area has its sub window as parent; for a widget with any other parent
// the result is null. W itself must not be null.
QMdiSubWindow* FrameOf(QWidget* W) {
    return qobject_cast<QMdiSubWindow*>(W->parentWidget());
}
} // namespace

class LocationsTest : public QObject {
    Q_OBJECT

    TProgramOnTree Program;

    TMainForm* Main() const { return Program.Main(); }

private slots:
    void init() {
        Program.Start(Tree);
        // Cleared after loading, so that a set flag later on means the window itself changed the
        // tree.
        FamTree->Modified = false;
    }

    void cleanup() {
        // Stopping the program has to free both windows and set their global pointers to null, or
        // the next test would meet a window of the old tree.
        Program.Stop();
        QVERIFY(!LocationsForm);
        QVERIFY(!IndiForm);
    }

    void theMenuItemAndTheToolButtonShowOneWindow() {
        Main()->Action("MenuEditLocations")->trigger();
        TLocationsForm* form = LocationsForm;
        QVERIFY(form);
        QVERIFY(form->isVisible());
        QCOMPARE(Main()->MdiArea()->activeSubWindow(), FrameOf(form));
        // The second way in has to find the open window: the pointer stays the same and the area
        // still holds one sub window.
        Main()->findChild<TVelkColorBitBtn*>("ButtonLocations")->click();
        QCOMPARE(LocationsForm, form);
        QCOMPARE(Main()->MdiArea()->subWindowList().size(), 1);
        QCOMPARE(FrameOf(form)->windowTitle(), QString("Locations"));
        QCOMPARE(form->LabelLocations->text(), QString("Locations"));
        QCOMPARE(form->LabelAssocIndis->text(), QString("Associated Individuals"));
        QVERIFY(form->LabelLocations->font().bold());
        QCOMPARE(form->ButtonGotoPerson->toolTip(), QString("go to person"));
        // The button carries no text, so its tool tip is the one place where its wording can be
        // checked.
        QVERIFY(form->ButtonGotoPerson->text().isEmpty());
        SetLanguage(LanguageGerman);
        // Translating the form also has to reach the title of the sub window around it.
        TranslateForm(form);
        QCOMPARE(FrameOf(form)->windowTitle(), QString("Orte"));
        QCOMPARE(form->LabelAssocIndis->text(), QString("zugeordnete Personen"));
        QCOMPARE(form->ButtonGotoPerson->toolTip(), QString("Person anzeigen"));
        QVERIFY(!FamTree->Modified);
        FrameOf(form)->close();
        // Closing does not delete the window on the spot, so the check is repeated while events
        // run.
        QTRY_VERIFY(!LocationsForm); // released once closed
    }

    void everyPlaceOnceInTheFormMetFirstWithItsPersons() {
        TLocationsForm* form = ShowLocationsForm();
        // No empty place; 'Nirgendwo' has no spouse to list.
        QCOMPARE(Lines(form->Listbox), QStringList({"Aachen", "Berlin", "Kiel", "Österby"}));
        QVERIFY(!form->NeedsRefresh());
        // Without a selected place there are no persons to show, so their list is hidden and the
        // button is off.
        QVERIFY(form->People->isHidden());
        QVERIFY(!form->ButtonGotoPerson->isEnabled());
        const struct {
            const char* Place;
            QStringList People;
        } cases[] = {
            {"Berlin", {"Müller, Karl", "Weiß, Anna"}}, // Anna's two events list her once
            {"Kiel", {"Müller, Karl", "Weiß, Anna"}},   // the marriage: husband and wife
            {"Österby", {"Meier, Hans"}},               // equal sort names once
            {"Aachen", {"Zander, Otto"}},
        };
        for (const auto& c : cases) {
            // Each step changes the place while the last one's persons are still shown, so it also
            // checks that the list is refilled and not added to.
            Select(form->Listbox, c.Place);
            QVERIFY(!form->People->isHidden());
            QCOMPARE(Lines(form->People), c.People);
            QVERIFY(!form->ButtonGotoPerson->isEnabled()); // no person selected yet
        }
        QVERIFY(!FamTree->Modified);
    }

    void thePlacesAreSortedByTheUserCollation() {
        // A QLocale made without arguments is a copy of the current default, kept here to be put
        // back.
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // This is Anna's birth. Berlin stays in the list because her second event still names it.
        FamTree->INDIviduals.GetItem(0)->Events.GetItem(0)->Place.Name = "zürich";
        const std::vector<TLocation> places = CollectLocations(*FamTree);
        // Put back before the comparison, which leaves the function when it fails and would hand
        // the German locale on to later tests.
        QLocale::setDefault(before);
        QStringList names;
        for (const TLocation& l : places)
            names << l.Name;
        // By plain character codes "zürich" would come before "Österby", as Ö has a higher code
        // than z; the German order puts Ö with O and ignores the small z.
        QCOMPARE(names, QStringList({"Aachen", "Berlin", "Kiel", "Österby", "zürich"}));
    }

    void goingToAPersonShowsHerInThePersonWindow() {
        TLocationsForm* form = ShowLocationsForm();
        Select(form->Listbox, "Berlin");
        Select(form->People, "Weiß, Anna");
        QVERIFY(form->ButtonGotoPerson->isEnabled());
        form->ButtonGotoPerson->click();
        QVERIFY(IndiForm);
        QCOMPARE(IndiForm->CurrentIndi(), Person("@I1@"));
        QCOMPARE(Main()->MdiArea()->activeSubWindow(), FrameOf(IndiForm));
        // A double click shows another person in the same window.
        ShowLocationsForm();
        // Berlin is still selected after the return from the person window, so Karl can be picked
        // without choosing the place again.
        Select(form->People, "Müller, Karl");
        QListWidgetItem* karl = form->People->currentItem();
        // The signal is sent directly, which tests what follows a double click without needing a
        // mouse position.
        emit form->People->itemDoubleClicked(karl);
        QCOMPARE(IndiForm->CurrentIndi(), Person("@I2@"));
        // The two are the places window and the person window; a third would mean that the second
        // person got a window of his own.
        QCOMPARE(Main()->MdiArea()->subWindowList().size(), 2);
    }

    void aRebuildKeepsTheSelectedPlaceWhileItExists() {
        TLocationsForm* form = ShowLocationsForm();
        Select(form->Listbox, "Berlin");
        Select(form->People, "Weiß, Anna");
        TIndividual* zander = Person("@I5@");
        // Another spelling of Berlin: Otto joins the existing row, whose text stays as Anna wrote
        // it, and Aachen loses its last person.
        zander->Events.GetItem(0)->Place.Name = "BERLIN";
        form->UpdateLocations();
        QCOMPARE(form->Listbox->currentItem()->text(), QString("Berlin"));
        QCOMPARE(Lines(form->People), QStringList({"Müller, Karl", "Weiß, Anna", "Zander, Otto"}));
        QVERIFY(!form->ButtonGotoPerson->isEnabled()); // the person list was rebuilt
        // This empties the places of personal events other than Österby. Kiel survives because it
        // belongs to the couple's marriage, an event of the family.
        for (TIndividual* i : FamTree->INDIviduals)
            for (TEvent* e : i->Events)
                if (e->Place.Name != "Österby")
                    e->Place.Name.clear();
        form->UpdateLocations();
        QCOMPARE(Lines(form->Listbox), QStringList({"Kiel", "Österby"}));
        // The list may keep a current row after the selected place has gone, but that row must not
        // look selected.
        QVERIFY(!form->Listbox->currentItem() || !form->Listbox->currentItem()->isSelected());
        QVERIFY(form->People->isHidden());
        QVERIFY(!form->ButtonGotoPerson->isEnabled());
    }

    void anUpdateWhileHiddenWaitsForTheActivation() {
        TLocationsForm* form = ShowLocationsForm();
        FrameOf(form)->showMinimized();
        auto* other = new QWidget;
        Main()->ShowChildWindow(other);
        // With the form minimized and another window active, the form is not visible when the
        // update arrives.
        Main()->MdiArea()->setActiveSubWindow(FrameOf(other));
        Person("@I5@")->Events.GetItem(0)->Place.Name = "Bonn";
        form->UpdateLocations();
        QVERIFY(!form->isVisible());
        // The update is only noted: the rows still begin with Aachen, though Otto's place is
        // already Bonn.
        QVERIFY(form->NeedsRefresh());
        QCOMPARE(Lines(form->Listbox).first(), QString("Aachen"));
        ShowLocationsForm();
        // The rebuild follows the activation, which may need events to run, hence the repeated
        // check.
        QTRY_VERIFY(!form->NeedsRefresh());
        QCOMPARE(Lines(form->Listbox).first(), QString("Berlin"));
        QVERIFY(Lines(form->Listbox).contains("Bonn"));
    }

    void deletingAPersonRefreshesTheWindow() {
        TLocationsForm* form = ShowLocationsForm();
        Select(form->Listbox, "Aachen");
        // The function is called when the program asks for a person, so the lookup happens in the
        // tree of that moment.
        SetNextChooseAnswer([] { return Person("@I5@"); });
        Dialogs::SetNextAnswer(true);
        Main()->Action("MenuDeleteIndividual")->trigger();
        QVERIFY(!Person("@I5@"));
        // Otto was the one person in Aachen, so the place goes with him. The test calls no update
        // itself; deleting has to do it.
        QCOMPARE(Lines(form->Listbox), QStringList({"Berlin", "Kiel", "Österby"}));
        QVERIFY(form->People->isHidden());
    }

    void fileNewFreesTheWindow() {
        ShowLocationsForm();
        Dialogs::SetNextFileName(Program.FilePath("new.ged"));
        // Null stands for no person chosen.
        SetNextChooseAnswer([] { return nullptr; });
        Main()->Action("MenuNew")->trigger();
        QVERIFY(!LocationsForm);
        ShowLocationsForm();
        // The window opened afterwards is a new one on the new, empty tree.
        QVERIFY(LocationsForm->Listbox->count() == 0);
    }

    void aDraggedPlaceCarriesItsNameAndTag() {
        TLocationsForm* form = ShowLocationsForm();
        QCOMPARE(TagOf(form->Listbox), 1);
        QCOMPARE(form->Listbox->dragDropMode(), QAbstractItemView::DragOnly);
        Select(form->Listbox, "Österby");
        const QModelIndex index = form->Listbox->currentIndex();
        // The model hands over a new object that the caller has to delete.
        std::unique_ptr<QMimeData> data(form->Listbox->model()->mimeData({index}));
        QVERIFY(data);
        QCOMPARE(data->text(), QString("Österby"));
        QCOMPARE(DragSourceTagOf(data.get()), TDragSourceTag::Place);
        QMimeData plain;
        plain.setText("Berlin");
        // Text alone carries no tag, so a receiver can tell a dragged place from ordinary text
        // with the same words.
        QCOMPARE(DragSourceTagOf(&plain), TDragSourceTag::None);
    }

    void aPlaceWithItsPersonsFitsInTheWindow() {
        TLocationsForm* form = ShowLocationsForm();
        Select(form->Listbox, "Berlin");
        Select(form->People, "Weiß, Anna");
        QCoreApplication::processEvents();
        // Direct children only, because a widget's geometry is given in its parent's coordinates
        // and can be compared with the form's rectangle just for them.
        for (QWidget* part : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (part->isVisible())
                QVERIFY2(form->rect().contains(part->geometry()), qPrintable(part->objectName()));
        SaveGrab(FrameOf(form)->grab().toImage(), "tiru-locations.png");
    }
};

QTEST_MAIN(LocationsTest)
#include "LocationsTest.moc"
