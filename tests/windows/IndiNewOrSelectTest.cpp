/*
 * Tests the dialog that lets the user select a person of the tree or create a new one. Some tests
 * drive the form directly through Prepare, show and reject; others go through ChooseIndividual,
 * which returns when the dialog is closed, so their actions are registered with WhenShown
 * beforehand. The list is filled by a search on another thread, and WaitForList must come before
 * any look at the rows. Tree, language and RefPerson are shared global state, and the form must be
 * gone before its tree is. Later tests cover superseded and stopped searches, texts, colours,
 * focus and layout.
 */
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QProgressBar>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <thread>

#include "IndiNewOrSelectTestDriver.h"
#include "TestTree.h"
#include "controls/ColorBitBtn.h"
#include "editing/persondialog/FilterThread.h"
#include "editing/persondialog/IndiNewOrSelect.h"
#include "editing/persondialog/IndiNewOrSelectList.h"
#include "shell/Translate.h"
#include "texts/LanguageTexts.h"

namespace {
// Colours are given with red in the lowest byte: this one has red 0, green 0x80 and blue 0x80.
constexpr std::uint32_t Teal = 0x808000;

// The texts of all rows in the order shown, so a comparison checks sorting and content at once.
QStringList Listed(const TIndiNewOrSelectForm& Form) {
    QStringList t;
    for (int i = 0; i < Form.ListModel()->rowCount(); ++i)
        t << Form.ListModel()->TextAt(i);
    return t;
}

// A filter whose answers change between two searches of one test: the first
// passes men at once, the second waits for Release and then passes women.
std::atomic<int> Phase{0};
// Atomic, like Phase, because the test writes both while the search thread reads them.
std::atomic<bool> Release{false};
// The wait also ends on Cancel, so a search that is superseded or stopped before Release is set
// does not hang. Cancel may be null, which is why it is tested before it is read.
bool PhasedFilter(const TIndividual& Person, const std::atomic<bool>* Cancel) {
    if (Phase == 0)
        return IsMale(Person);
    while (!Release && !(Cancel && *Cancel))
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return IsFemale(Person);
}

// Making a row current also selects it in the list's selection model, which is what the select
// button looks at.
void SelectRow(TIndiNewOrSelectForm& Form, int Row) {
    Form.ListBox->setCurrentIndex(Form.ListModel()->index(Row));
}
} // namespace

class IndiNewOrSelectTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TTestTree> Tree;
    // Declared after Tree, so that it is destroyed first even if cleanup does not run.
    std::unique_ptr<TIndiNewOrSelectForm> Form;
    // Persons of the tree that init builds. They are not valid any more once a test replaces Tree.
    TIndividual *Karl = nullptr, *Anna = nullptr, *Otto = nullptr, *Ida = nullptr;

private slots:
    void init() {
        SetLanguage(LanguageGerman);
        // Language and locale are fixed before the form is built, so that texts and sorting do not
        // depend on the machine that runs the test.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        Tree = std::make_unique<TTestTree>();
        Karl = TTestTree::Person("Karl", "Berg", "M", 1900);
        Anna = TTestTree::Person("Anna", "Berg", "F");
        Otto = TTestTree::Person("Otto", "Wolf", "M");
        Ida = TTestTree::Person("Ida", "Ärger", "F");
        Form = std::make_unique<TIndiNewOrSelectForm>();
    }

    void cleanup() {
        // The dialog goes before the tree whose persons it refers to.
        Form.reset();
        Tree.reset();
    }

    void modesShowTheirAreasWithTheirDefaultButton() {
        QCOMPARE(IndiNewOrSelectForm, Form.get());
        // The two outer areas have fixed heights, so they can be measured once, before any mode is
        // prepared.
        const int cancel = Form->PanelCancel->height(), added = Form->PanelNew->height();
        for (const TChooseMode mode : {cmSelect, cmSelectOrCreate, cmCreate}) {
            Form->Prepare(mode, Teal, "Person", nullptr, cgEither, nullptr, {});
            Form->show();
            const int list = Form->SavedSelectHeight();
            QVERIFY(list > 0);
            QCOMPARE(Form->PanelNew->isVisible(), mode != cmSelect);
            QCOMPARE(Form->PanelSelect->isVisible(), mode != cmCreate);
            // The height is the sum of the visible areas: cancel and list for cmSelect, cancel and
            // new person for cmCreate, all three for cmSelectOrCreate.
            const int expected = cancel + (mode != cmSelect ? added : 0) + (mode != cmCreate ? list : 0);
            QCOMPARE(Form->height(), expected);
            // In the combined mode both comparisons are false: neither button is the default until
            // the user touches one of the areas.
            QCOMPARE(Form->CreateButton->isDefault(), mode == cmCreate);
            QCOMPARE(Form->SelectButton->isDefault(), mode == cmSelect);
            Form->reject();
        }
    }

    void theListAreaKeepsTheHeightTheUserGaveIt() {
        Form->Prepare(cmSelect, Teal, "Person", nullptr, cgEither, nullptr, {});
        Form->show();
        // The list area takes up the extra 50 pixels. That height must be remembered when the
        // dialog is closed and reused by the next showing, even in a different mode.
        Form->resize(Form->width(), Form->height() + 50);
        // Lets the resize events be handled before the panel is measured.
        QTest::qWait(1);
        const int list = Form->PanelSelect->height();
        Form->reject();
        Form->Prepare(cmSelectOrCreate, Teal, "Person", nullptr, cgEither, nullptr, {});
        Form->show();
        QCOMPARE(Form->SavedSelectHeight(), list);
        QCOMPARE(Form->height(), Form->PanelNew->height() + list + Form->PanelCancel->height());
        Form->reject();
    }

    void theFirstShowingFillsTheSortedListOfAllPersons() {
        Form->Prepare(cmSelect, Teal, "Person", nullptr, cgEither, nullptr, {});
        Form->show();
        QVERIFY(WaitForList(*Form));
        // Sorting follows German rules: Ärger stands before Berg, while a comparison of bare
        // character codes would put it after Wolf. Karl alone has a year, because he alone was
        // given one.
        QCOMPARE(Listed(*Form),
                 (QStringList{"Ärger, Ida", "Berg, Anna", "Berg, Karl (1900-)", "Wolf, Otto"}));
        QCOMPARE(Form->CountLabel->text(), QString("4"));
        QVERIFY(Form->ListBox->isEnabled());
        QVERIFY(Form->SelectButton->isEnabled());
        QVERIFY(Form->ProgressBar->isHidden());
    }

    void choosingNeedsASelectionAndADoubleClickChooses() {
        TIndividual* chosen = nullptr;
        // Noted inside the callback and checked once the dialog has closed, since a failing
        // QVERIFY in the lambda leaves only the lambda and not the test.
        bool openWithoutSelection = false;
        WhenShown([&](TIndiNewOrSelectForm& f) {
            QVERIFY(WaitForList(f));
            f.SelectButton->click(); // nothing selected: nothing happens
            openWithoutSelection = f.isVisible();
            // Row 3 of the sorted list is "Wolf, Otto", the person expected from the double click.
            const QRect row = f.ListBox->visualRect(f.ListModel()->index(3));
            // Through the window, as the system delivers it: press, release, then the double click.
            const QPoint at = f.ListBox->viewport()->mapTo(&f, row.center());
            QTest::mouseDClick(f.windowHandle(), Qt::LeftButton, {}, at);
        });
        chosen = ChooseIndividual(cmSelect, Teal, "Person", nullptr, cgEither, nullptr, {});
        QVERIFY(openWithoutSelection);
        QCOMPARE(chosen, Otto);

        WhenShown([&](TIndiNewOrSelectForm& f) {
            QVERIFY(WaitForList(f));
            SelectRow(f, 0);
            f.SelectButton->click();
        });
        QCOMPARE(ChooseIndividual(cmSelect, Teal, "Person", nullptr, cgEither, nullptr, {}), Ida);
    }

    void cancelGivesNothingAndLeavesTheTree() {
        for (const bool escape : {false, true}) {
            WhenShown([&](TIndiNewOrSelectForm& f) {
                QVERIFY(WaitForList(f));
                SelectRow(f, 1);
                // Cleared as the last step before cancelling, so that the flag checked below can
                // be set only by the cancelling itself.
                FamTree->Modified = false;
                if (escape)
                    QTest::keyClick(&f, Qt::Key_Escape);
                else
                    f.CancelButton->click();
            });
            // A preselected person and a selected row are both present here, and cancelling must
            // still return null rather than either of them.
            QCOMPARE(ChooseIndividual(cmSelectOrCreate, Teal, "Person", nullptr, cgEither, Karl, "Berg"),
                     nullptr);
            QCOMPARE(FamTree->INDIviduals.Count(), 4);
            QVERIFY(!FamTree->Modified);
            QVERIFY(!Form->SearchRunning());
        }
    }

    void thePreselectedPersonIsSelectedUnlessTheFilterExcludesIt() {
        const struct {
            TIndiFilter Filter;
            TIndividual* Preselect;
            QString Selected;
        } cases[] = {{nullptr, Anna, "Berg, Anna"}, {IsMale, Karl, "Berg, Karl (1900-)"}, {IsMale, Anna, ""}};
        for (const auto& c : cases) {
            Form->Prepare(cmSelectOrCreate, Teal, "Person", c.Filter, cgEither, c.Preselect, {});
            Form->show();
            QVERIFY(WaitForList(*Form));
            const QModelIndexList selected = Form->ListBox->selectionModel()->selectedIndexes();
            QCOMPARE(selected.isEmpty() ? QString() : Form->ListModel()->TextAt(selected.first().row()),
                     c.Selected);
            // The result starts as the preselected person whether or not the filter lets her into
            // the list. In the third case it is still Anna although nothing is selected.
            QCOMPARE(Form->Result(), c.Preselect);
            Form->reject();
        }
    }

    void aGivenLastNameNarrowsTheListOnlyOnceTheSearchAreaIsOpen() {
        Form->Prepare(cmSelectOrCreate, Teal, "Vater von Hans", nullptr, cgEither, nullptr, "Berg");
        Form->show();
        // The given name is put into the field for the new person and into the search field alike,
        // yet the list still shows all four persons while the search area is closed.
        QCOMPARE(Form->Lastname->text(), QString("Berg"));
        QCOMPARE(Form->EditSearchLastName->text(), QString("Berg"));
        QCOMPARE(Form->PanelSelTop->height(), 36);
        QVERIFY(WaitForList(*Form));
        QCOMPARE(Form->ListModel()->rowCount(), 4);

        Form->VelkColorBitBtn1->click();
        QCOMPARE(Form->PanelSelTop->height(), 100);
        // Opening does not search at once but starts the timer. Waiting for the timer has to come
        // before WaitForList, because until it fires the old, complete list is still in place.
        QVERIFY(Form->FillTimer->isActive());
        QTRY_VERIFY(!Form->FillTimer->isActive());
        QVERIFY(WaitForList(*Form));
        QCOMPARE(Listed(*Form), (QStringList{"Berg, Anna", "Berg, Karl (1900-)"}));

        Form->VelkColorBitBtn1->click(); // closed: the words no longer count
        QCOMPARE(Form->PanelSelTop->height(), 36);
        QTRY_COMPARE(Form->ListModel()->rowCount(), 4);
    }

    void openingTheSearchAreaWithEmptyFieldsStartsNoSearch() {
        Form->Prepare(cmSelect, Teal, "Person", nullptr, cgEither, nullptr, {});
        Form->show();
        QVERIFY(WaitForList(*Form));
        // Empty fields do not narrow anything, so neither opening nor closing would change the
        // list, and no timer is started.
        Form->VelkColorBitBtn1->click();
        QVERIFY(!Form->FillTimer->isActive());
        Form->VelkColorBitBtn1->click();
        QVERIFY(!Form->FillTimer->isActive());
        QVERIFY(!Form->SearchRunning());
    }

    void typingStartsOneSearch300msAfterTheLastKey() {
        Form->Prepare(cmSelect, Teal, "Person", nullptr, cgEither, nullptr, {});
        Form->show();
        QVERIFY(WaitForList(*Form));
        Form->VelkColorBitBtn1->click();
        QCOMPARE(Form->FillTimer->interval(), 300);
        QVERIFY(Form->FillTimer->isSingleShot());
        // Both fields are typed into within a single pause. "berg" matches Berg whatever the case
        // of the letters and leaves Anna and Karl; "k*" then leaves Karl alone.
        QTest::keyClicks(Form->EditSearchLastName, "berg");
        QTest::keyClicks(Form->EditSearchFirstName, "k*");
        QVERIFY(Form->FillTimer->isActive());
        // The timer is running but no search is, so the keys have not each started one.
        QVERIFY(!Form->SearchRunning()); // nothing before the pause
        QTRY_VERIFY(!Form->FillTimer->isActive());
        QVERIFY(WaitForList(*Form));
        QCOMPARE(Listed(*Form), QStringList{"Berg, Karl (1900-)"});
    }

    void allIsOfferedOnlyWithTheCallersFilter() {
        Form->Prepare(cmSelectOrCreate, Teal, "Person", IsMale, cgMale, nullptr, {});
        Form->show();
        QVERIFY(Form->FilterOff->isEnabled());
        QVERIFY(!Form->FilterOff->isChecked());
        QCOMPARE(Form->FilterOff->text(), QString("Alle"));
        QVERIFY(WaitForList(*Form));
        QCOMPARE(Listed(*Form), (QStringList{"Berg, Karl (1900-)", "Wolf, Otto"}));
        // Clicked near the left edge, on the check mark: a check box wider than its text does not
        // react in the empty part, where its middle may lie.
        QTest::mouseClick(Form->FilterOff, Qt::LeftButton, {}, QPoint(4, Form->FilterOff->height() / 2));
        QVERIFY(Form->FilterOff->isChecked());
        QVERIFY(Form->FillTimer->isActive());
        QTRY_COMPARE(Form->ListModel()->rowCount(), 4);
        Form->reject();

        Form->Prepare(cmSelectOrCreate, Teal, "Person", nullptr, cgEither, nullptr, {});
        Form->show();
        // Without a filter from the caller everyone is listed anyway, so the box is checked and
        // cannot be changed.
        QVERIFY(!Form->FilterOff->isEnabled());
        QVERIFY(Form->FilterOff->isChecked());
    }

    void aFilterThatRejectsEveryoneOrAnEmptyTreeLeavesAnEmptyDisabledList() {
        const TIndiFilter rejectAll = [](const TIndividual&, const std::atomic<bool>*) { return false; };
        for (const bool emptyTree : {false, true}) {
            if (emptyTree) {
                // The form is dropped before the tree, and the new one is built after the new
                // tree, in the same order as in init and cleanup.
                Form.reset();
                Tree.reset();
                Tree = std::make_unique<TTestTree>();
                Form = std::make_unique<TIndiNewOrSelectForm>();
            }
            // The empty tree gets no filter, so there the empty list comes from the tree alone.
            Form->Prepare(cmSelect, Teal, "Person", emptyTree ? nullptr : rejectAll, cgEither, nullptr, {});
            Form->show();
            QVERIFY(WaitForList(*Form));
            QCOMPARE(Form->CountLabel->text(), QString("0"));
            QVERIFY(!Form->ListBox->isEnabled());
            QVERIFY(!Form->SelectButton->isEnabled());
            Form->reject();
        }
    }

    void theSexButtonFollowsTheCaller() {
        const struct {
            std::uint8_t Gender;
            char Char;
            bool Enabled;
        } cases[] = {{cgMale, 'M', false}, {cgFemale, 'F', false}, {cgEither, '?', true}, {7, '?', false}};
        for (const auto& c : cases) {
            Form->Prepare(cmCreate, Teal, "Person", nullptr, c.Gender, nullptr, {});
            QCOMPARE(Form->GenderChar(), c.Char);
            QCOMPARE(Form->GenderButton->isEnabled(), c.Enabled);
        }
        Form->Prepare(cmCreate, Teal, "Person", nullptr, cgEither, nullptr, {});
        Form->show();
        QString cycle;
        for (int i = 0; i < 4; ++i) {
            Form->GenderButton->click();
            cycle += Form->GenderChar();
        }
        // The question mark is only the start. The clicks go to M, F and the dash and then to M
        // again, so an undecided sex cannot be reached by clicking.
        QCOMPARE(cycle, QString("MF-M"));
    }

    void createMakesAPersonAsTyped() {
        FamTree->Modified = false;
        WhenShown([](TIndiNewOrSelectForm& f) {
            f.Lastname->setText("Weiß");
            QTest::keyClicks(f.Firstname, "Kathe _Kati_");
            // Two clicks: the first gives M, the second F, hence Sex::Female below.
            f.GenderButton->click();
            f.GenderButton->click();
            f.CreateButton->click();
        });
        TIndividual* made = ChooseIndividual(cmCreate, Teal, "Person", nullptr, cgEither, nullptr, {});
        QVERIFY(made);
        QCOMPARE(made->XRef, std::string("NEW"));
        QCOMPARE(made->Surname, std::string("Weiß"));
        QCOMPARE(made->GivenNames, std::string("Kathe _Kati_"));
        QCOMPARE(made->Sex, Sex::Female);
        QCOMPARE(FamTree->INDIviduals.Count(), 5);
        QVERIFY(FamTree->Modified);

        // Nothing is typed or clicked but the create button. Creating is still allowed and gives a
        // person without names whose sex is unknown.
        WhenShown([](TIndiNewOrSelectForm& f) { f.CreateButton->click(); });
        made = ChooseIndividual(cmSelectOrCreate, Teal, "Person", nullptr, cgEither, nullptr, {});
        QVERIFY(made);
        QVERIFY(made->Surname.empty() && made->GivenNames.empty());
        QCOMPARE(made->Sex, Sex::Unknown);
    }

    void enterActsOnWhatWasTouchedLast() {
        Form->Prepare(cmSelectOrCreate, Teal, "Person", nullptr, cgEither, nullptr, {});
        Form->show();
        QVERIFY(WaitForList(*Form));
        // The starting state of the combined mode. A click into the list then makes Select the
        // default, and typing a name hands that over to Create.
        QVERIFY(!Form->CreateButton->isDefault() && !Form->SelectButton->isDefault());
        QTest::mouseClick(Form->ListBox->viewport(), Qt::LeftButton, {},
                          Form->ListBox->visualRect(Form->ListModel()->index(0)).center());
        QVERIFY(Form->SelectButton->isDefault() && !Form->CreateButton->isDefault());
        QTest::keyClicks(Form->Firstname, "x");
        QVERIFY(Form->CreateButton->isDefault() && !Form->SelectButton->isDefault());
    }

    void theProgressBarShowsOnlyForMoreThan1000Persons() {
        for (const int persons : {1000, 1001}) {
            TTestTree big;
            for (int i = 0; i < persons; ++i)
                TTestTree::Person("P", "S");
            Form->Prepare(cmSelect, Teal, "Person", nullptr, cgEither, nullptr, {});
            // Called without showing the form, so the bar can be checked right after the search
            // has started, before any event is handled.
            Form->FillListBox();
            // Uses isHidden because isVisible would be false for every child of a window that is
            // not shown. With 1000 persons the bar stays hidden, with 1001 it appears.
            QCOMPARE(!Form->ProgressBar->isHidden(), persons == 1001);
            QVERIFY(WaitForList(*Form));
            QVERIFY(Form->ProgressBar->isHidden());
            QCOMPARE(Form->ListModel()->rowCount(), persons);
        }
    }

    // The result of a search that ended after a newer one began is never shown,
    // even though it arrives first.
    void theResultOfASupersededSearchIsIgnored() {
        // These two live outside the test object and would keep the values of an earlier run.
        Phase = 0;
        Release = false;
        Form->Prepare(cmSelect, Teal, "Person", PhasedFilter, cgEither, nullptr, {});
        Form->FillListBox();
        // Used only until the next FillListBox, which replaces this search.
        const TFilterThread* first = Form->CurrentSearch();
        while (!first->IsDone()) // no events are handled meanwhile: its result is posted, not taken
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Switched only after the first search is done. Earlier, part of the persons would still
        // be judged by the rule of the second search.
        Phase = 1;
        Form->FillListBox(); // supersedes it before its result is taken
        QVERIFY(Form->SearchRunning());
        // The event loop runs while the second search is held back by Release. If the first result
        // were accepted, Karl and Otto would appear now.
        QTest::qWait(30); // the first result arrives now
        QVERIFY(Form->ListBox->isHidden());
        QCOMPARE(Form->ListModel()->rowCount(), 0);
        QVERIFY(Form->SearchRunning());
        Release = true;
        QVERIFY(WaitForList(*Form));
        QCOMPARE(Listed(*Form), (QStringList{"Ärger, Ida", "Berg, Anna"}));
    }

    // On a tree where every ancestry reaches everyone the search would take
    // minutes; the dialog keeps answering meanwhile, and closing it stops the search.
    void aLongSearchOfACyclicTreeKeepsTheDialogResponsiveAndStopsOnClose() {
        Form.reset(); // the new tree outlives the dialog, whatever happens here
        Tree.reset();
        Tree = std::make_unique<TTestTree>();
        Form = std::make_unique<TIndiNewOrSelectForm>();
        TTestTree::BuildCycle(100, 600);
        // Set before the search starts and cleared at the end, because it is global and points
        // into a tree that belongs to this test.
        RefPerson = FamTree->INDIviduals.GetItem(0);
        Form->Prepare(cmSelectOrCreate, 0xFF0064, "Vater von P0", IsPlausibleFather, cgMale, nullptr, {});
        Form->show();
        // Starts the search right away, so the test need not wait for the showing to do it.
        Form->FillListBox();
        QVERIFY(Form->SearchRunning());
        QVERIFY(!Form->ProgressBar->isHidden());
        int ticks = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
        ticker.start(5);
        // Timer ticks are delivered only while the event loop runs, so five of them at 5 ms show
        // that the dialog's thread is not blocked by the search.
        QTRY_VERIFY(ticks >= 5);
        // Confirms that the ticks came during the search and not after an early end.
        QVERIFY(!Form->CurrentSearch()->IsDone());
        Form->reject();
        QVERIFY(!Form->SearchRunning());
        // Gives a late result the chance to arrive; it must not fill the list of a closed dialog.
        QTest::qWait(20);
        QVERIFY(Form->ListBox->isHidden());
        QCOMPARE(Form->ListModel()->rowCount(), 0);
        RefPerson = nullptr;
    }

    void theTextsComeInTheCurrentLanguageAndTheCaptionStays() {
        const struct {
            TLanguageId Language;
            const char *Create, *Select, *CreateButton, *SelectButton, *Search, *Cancel, *LastName, *Persons;
        } cases[] = {
            {LanguageGerman, "Neue Person", "Person auswählen", "Anlegen", "Auswählen", "Suchen", "Abbruch",
             "Nachname", "Personen"},
            {LanguageEnglish, "New Person", "Select Person", "Create", "Select", "Search", "&Cancel",
             "Last Name:", "Persons"},
        };
        for (const auto& c : cases) {
            // The language is set before Prepare, so the texts have to be looked up at each
            // showing and not once when the form is built.
            SetLanguage(c.Language);
            Form->Prepare(cmSelectOrCreate, Teal, "Kind von Karl Berg & Anna Berg", nullptr, cgEither,
                          nullptr, {});
            Form->show();
            QCOMPARE(Form->LabelCreate->text(), QString(c.Create));
            QCOMPARE(Form->LabelSelect->text(), QString(c.Select));
            QCOMPARE(Form->CreateButton->text(), QString(c.CreateButton));
            QCOMPARE(Form->SelectButton->text(), QString(c.SelectButton));
            QCOMPARE(Form->VelkColorBitBtn1->text(), QString(c.Search));
            QCOMPARE(Form->CancelButton->text(), QString(c.Cancel));
            QCOMPARE(Form->LabelLastName->text(), QString(c.LastName));
            QCOMPARE(Form->Label1->text(), QString(c.LastName));
            QCOMPARE(Form->LabelPersons->text(), QString(c.Persons));
            QCOMPARE(Form->windowTitle(), QString("Kind von Karl Berg & Anna Berg"));
            // The caption belongs to the caller and not to the text table, so translating the form
            // again must not overwrite it.
            TranslateForm(Form.get()); // a language switch keeps it too
            QCOMPARE(Form->windowTitle(), QString("Kind von Karl Berg & Anna Berg"));
            Form->reject();
        }
    }

    void theCallersColourTintsTheHeadingsAndDimmedTheRest() {
        Form->Prepare(cmSelectOrCreate, 0xFF0064, "Person", nullptr, cgEither, nullptr, {});
        // The lowest byte of 0xFF0064 is red: 0x64 red, 0x00 green and 0xFF blue.
        QCOMPARE(Form->LabelCreate->palette().color(QPalette::WindowText), QColor(0x64, 0x00, 0xFF));
        QCOMPARE(Form->LabelSelect->palette().color(QPalette::WindowText), QColor(0x64, 0x00, 0xFF));
        // Each part is halved and rounded down: 0x64 gives 0x32, and 0xFF gives 0x7F.
        const QColor dimmed(0x32, 0x00, 0x7F);
        for (QWidget* w :
             std::initializer_list<QWidget*>{Form->LabelLastName, Form->LabelFirstNames, Form->LabelPersons,
                                             Form->CountLabel, Form->FilterOff})
            QCOMPARE(w->palette().color(QPalette::WindowText), dimmed);
        QCOMPARE(Form->ListBox->palette().color(QPalette::Text), dimmed);
    }

    // Typed letters go into the first field, and Tab goes through the fields
    // in reading order, the search fields only while they are open; without
    // the new-person area the list takes the keys once it is filled.
    void theFocusStartsInTheFirstFieldAndTabsInReadingOrder() {
        // "Alle" takes the focus only with a filter of the caller, which it can switch off.
        struct TCase {
            TChooseMode Mode;
            TIndiFilter Filter;
            bool SearchOpen;
            // Object names in the order Tab should visit them, beginning with the field that has
            // the focus first.
            QStringList Order;
        };
        const TCase cases[] = {
            {cmCreate, nullptr, false, {"Lastname", "Firstname", "Gender", "CreateButton", "CancelButton"}},
            {cmSelectOrCreate,
             IsMale,
             false,
             {"Lastname", "Firstname", "Gender", "CreateButton", "VelkColorBitBtn1", "ListBox", "FilterOff",
              "SelectButton", "CancelButton"}},
            {cmSelectOrCreate,
             IsMale,
             true,
             {"Lastname", "Firstname", "Gender", "CreateButton", "VelkColorBitBtn1", "EditSearchLastName",
              "EditSearchFirstName", "ListBox", "FilterOff", "SelectButton", "CancelButton"}},
            {cmSelect, nullptr, false, {"ListBox", "SelectButton", "CancelButton", "VelkColorBitBtn1"}},
        };
        for (const TCase& c : cases) {
            // The dialog as a user leaves it: the focus last on Cancel.
            Form->CancelButton->setFocus();
            Form->Prepare(c.Mode, Teal, "Person", c.Filter, cgEither, nullptr, {});
            Form->show();
            // Without an active window the application has no focus widget, and the calls below
            // would work on null.
            QVERIFY(QTest::qWaitForWindowActive(Form.get()));
            if (c.SearchOpen)
                Form->VelkColorBitBtn1->click();
            if (c.Mode != cmCreate)
                QVERIFY(WaitForList(*Form));
            if (c.SearchOpen)
                Form->Lastname->setFocus();
            // Notes the focused field, then presses Tab, one time more than there are names. The
            // additional entry must be the first name again, which shows that the chain closes.
            QStringList order;
            for (int i = 0; i < c.Order.size() + 1; ++i) {
                order << QApplication::focusWidget()->objectName();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
            QCOMPARE(order, c.Order + QStringList{c.Order.first()});
            Form->reject();
        }
        // The loop has checked names only. Here real keys are sent to whatever has the focus, and
        // they must land in the last name.
        Form->Prepare(cmCreate, Teal, "Person", nullptr, cgEither, nullptr, {});
        Form->show();
        QVERIFY(QTest::qWaitForWindowActive(Form.get()));
        QTest::keyClicks(QApplication::focusWidget(), "Brandt");
        QCOMPARE(Form->Lastname->text(), QString("Brandt"));
        Form->reject();
    }

    void theEditsReachTheRightHandColumn() {
        Form->Prepare(cmSelectOrCreate, Teal, "Person", nullptr, cgEither, nullptr, {});
        Form->show();
        Form->VelkColorBitBtn1->click();
        // Made 80 pixels wider, so the edits have to stretch along with the window and not merely
        // fit its first width.
        Form->resize(Form->width() + 80, Form->height());
        QTest::qWait(1);
        for (QLineEdit* e : {Form->Lastname, Form->Firstname})
            QCOMPARE(e->x() + e->width(), Form->PanelNewRight->x());
        for (QLineEdit* e : {Form->EditSearchLastName, Form->EditSearchFirstName})
            QCOMPARE(e->x() + e->width(), Form->PanelSelRight->x());
        // The column on the right ends exactly at the panel's edge, so edits and column together
        // fill the full width.
        QCOMPARE(Form->PanelNewRight->x() + Form->PanelNewRight->width(), Form->PanelNew->width());
    }
};

QTEST_MAIN(IndiNewOrSelectTest)
#include "IndiNewOrSelectTest.moc"
