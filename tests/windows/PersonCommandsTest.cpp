/*
 * Deletes, creates and edits persons of a small family tree through the model and the main
 * window's commands, and checks the links, windows and questions that follow. Each test starts the
 * program on the Tree text in init and stops it in cleanup; between them it works on the globals
 * FamTree, RefPerson and IndiForm. Model tests call FreeIndividual directly, and LinksAreWhole
 * looks for links left to freed records. Command tests prepare the dialogs' answers with
 * WhenShown, Dialogs::SetNextAnswer or SetNextFileName before they trigger the command, because
 * its results are checked as soon as the trigger returns.
 */
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QPointer>
#include <QtTest>

#include "IndiNewOrSelectTestDriver.h"
#include "TestTree.h"
#include "app/MainWindow.h"
#include "controls/ColorBitBtn.h"
#include "editing/person/IndiForm.h"
#include "model/FreeRecords.h"
#include "platform/Dialogs.h"
#include "platform/Registry.h"
#include "support/ProgramOnTree.h"
#include "texts/LanguageTexts.h"

namespace {
// Karl and Anna with their son Hans; Otto, the only spouse of his family, with his daughter Ida.
const char* Tree = "0 HEAD\n1 CHAR UTF-8\n"
                   "0 @I1@ INDI\n1 NAME Anna /Weiß/\n1 SEX F\n1 FAMS @F1@\n"
                   "0 @I2@ INDI\n1 NAME Karl /Müller/\n1 SEX M\n1 FAMS @F1@\n"
                   "0 @I3@ INDI\n1 NAME Hans /Müller/\n1 SEX M\n1 FAMC @F1@\n"
                   "0 @I4@ INDI\n1 NAME Otto /Berg/\n1 SEX M\n1 FAMS @F2@\n"
                   "0 @I5@ INDI\n1 NAME Ida /Berg/\n1 SEX F\n1 FAMC @F2@\n"
                   "0 @F1@ FAM\n1 HUSB @I2@\n1 WIFE @I1@\n1 CHIL @I3@\n"
                   "0 @F2@ FAM\n1 HUSB @I4@\n1 CHIL @I5@\n"
                   "0 TRLR\n";

QStringList Lines(const QListWidget* List) {
    QStringList lines;
    for (int i = 0; i < List->count(); ++i)
        lines << List->item(i)->text();
    return lines;
}

// Every family and person link of the tree points at records of the tree.
bool LinksAreWhole() {
    // Only asks whether the pointer is in the tree's list, so a link to a freed family is reported
    // before anything is read through it.
    auto isFamily = [](const TFamily* f) { return FamTree->FAMilies.IndexOf(f) >= 0; };
    // No person counts as whole, since a family may lack a spouse: @F2@ has no wife.
    auto isPerson = [](const TIndividual* p) { return !p || FamTree->INDIviduals.IndexOf(p) >= 0; };
    for (const TIndividual* p : FamTree->INDIviduals)
        for (const TFamilies* list : {&p->FAMC, &p->FAMS})
            for (const TFamily* f : *list)
                if (!isFamily(f))
                    return false;
    // The other direction, from family to person. A link given on one side only passes as long as
    // its target is in the tree; what fails is a target that is gone.
    for (const TFamily* f : FamTree->FAMilies) {
        if (!isPerson(f->Husband) || !isPerson(f->Wife))
            return false;
        for (int k = 0; k < f->Children.count(); ++k)
            if (!isPerson(f->Children.GetIndi(k)))
                return false;
    }
    return true;
}
} // namespace

class PersonCommandsTest : public QObject {
    Q_OBJECT

    TProgramOnTree Program;

    TMainForm* Main() const { return Program.Main(); }

    // Edit > Delete person, choosing the listed entry Text, with the answer to the question.
    void DeleteListed(const QString& Text, bool Confirm) {
        // Runs while the trigger below has the dialog open. A failing QVERIFY leaves only this
        // lambda, so the test function itself goes on; Text is captured by value.
        WhenShown([Text](TIndiNewOrSelectForm& f) { QVERIFY(ChooseListed(f, Text)); });
        Dialogs::SetNextAnswer(Confirm);
        Main()->Action("MenuDeleteIndividual")->trigger();
    }

private slots:
    void init() {
        Program.Start(Tree);
        // Cleared after the start so that a test can tell whether its own deletion changed the
        // tree.
        FamTree->Modified = false;
    }

    void cleanup() { Program.Stop(); }

    // The model's part of Delete person.

    void theOnlySpouseTakesHisFamilyAlongAndItsChildrenForgetIt() {
        // All pointers are fetched before the deletion, as Otto can't be found by name afterwards.
        TIndividual* otto = Named("Otto");
        TIndividual* ida = Named("Ida");
        TFamily* family = otto->FAMS.GetItem(0);
        FreeIndividual(otto);
        QVERIFY(!Named("Otto"));
        // The family has been freed with its only spouse, so its old address is looked up but must
        // not be followed. Of the two families, @F1@ is left.
        QCOMPARE(FamTree->FAMilies.IndexOf(family), -1);
        QCOMPARE(FamTree->FAMilies.Count(), 1);
        QVERIFY(ida->FAMC.Empty());
        QVERIFY(!ida->GetFather());
        QVERIFY(FamTree->Modified);
        QVERIFY(LinksAreWhole());
    }

    void aFamilyWithTheOtherSpouseKeepsHerAndTheChildren() {
        TIndividual* anna = Named("Anna");
        TIndividual* hans = Named("Hans");
        TFamily* family = anna->FAMS.GetItem(0);
        FreeIndividual(Named("Karl"));
        // The first family of the tree keeps its place at index 0, because Anna still stands in it
        // as wife.
        QCOMPARE(FamTree->FAMilies.IndexOf(family), 0);
        QVERIFY(!family->Husband);
        QCOMPARE(family->Wife, anna);
        QCOMPARE(anna->FAMS.Count(), 1);
        QCOMPARE(family->Children.IndexOf(hans), 0);
        QCOMPARE(hans->GetMother(), anna);
        QVERIFY(LinksAreWhole());
    }

    void aChildLeavesItsParentsFamily() {
        TFamily* family = Named("Anna")->FAMS.GetItem(0);
        FreeIndividual(Named("Hans"));
        QCOMPARE(family->Children.count(), 0);
        // A family that loses its last child stays, as its spouses hold it.
        QCOMPARE(FamTree->FAMilies.Count(), 2);
        QVERIFY(LinksAreWhole());
    }

    void everyFamilyOfThePersonIsLeftFromTheLastToTheFirst() {
        TIndividual* karl = Named("Karl");
        TIndividual* second = TTestTree::Person("Berta", "Klein", "F");
        // Karl now has three families: with Anna, without a spouse, and with Berta. The one to be
        // freed lies between two that stay, so a walk that skips an entry after a removal would
        // leave a link behind.
        TFamily* alone = TTestTree::Marry(karl, nullptr);
        TTestTree::Marry(karl, second);
        TTestTree::AddChild(alone, Named("Ida"));
        // Two families from the text and two new ones make 4, of which 3 remain.
        const int families = FamTree->FAMilies.Count();
        FreeIndividual(karl);
        QCOMPARE(FamTree->FAMilies.Count(), families - 1); // only the one without another spouse goes
        QCOMPARE(second->FAMS.Count(), 1);
        QCOMPARE(Named("Ida")->FAMC.Count(), 1); // her own parents' family stays, the freed one is gone
        QVERIFY(LinksAreWhole());
    }

    void eventsGoNotesAndMediaStay() {
        TIndividual* otto = Named("Otto");
        TTestTree::AddEvent(otto->Events, EventKind::Birth, 1900);
        TTestTree::AddEvent(otto->Events, EventKind::Death, 1970);
        auto* note = FamTree->New<TNote>("@N1@");
        auto* picture = FamTree->New<TMultimedia>("@M1@");
        otto->Notes.Add(note);
        otto->Multimedias.Add(picture);
        // Set to match the one link that Otto holds to each, so freeing him has to bring both
        // counts to 0 while the records stay in the tree.
        note->RefCount = picture->RefCount = 1;
        // The global points at the person about to be freed and would dangle if the deletion did
        // not clear it.
        RefPerson = otto;
        FreeIndividual(otto);
        QCOMPARE(FamTree->NOTEs.IndexOf(note), 0);
        QCOMPARE(FamTree->Multimedias.IndexOf(picture), 0);
        QCOMPARE(note->RefCount, 0); // the person's links went with it
        QCOMPARE(picture->RefCount, 0);
        QVERIFY(!RefPerson);
    }

    // A file may give a link on one side only; deleting leaves no link to freed records.
    void linksGivenOnOneSideOnlyGoToo() {
        TIndividual* otto = Named("Otto");
        TFamily* own = otto->FAMS.GetItem(0);
        TIndividual* stray = TTestTree::Person("Stray", "Kind");
        stray->FAMC.Add(own); // a child the family does not list
        TFamily* adopting = TTestTree::Marry(Named("Karl"), nullptr);
        adopting->Children.Add(otto, 0, 0); // a family listing him as a child he does not name
        auto* other = FamTree->New<TFamily>("NEW");
        other->Wife = otto; // a family naming him as wife he does not list
        other->Husband = Named("Hans");
        // Hans lists this family properly, so Otto as its wife is the one link without a
        // counterpart. With Hans as husband the family outlives the deletion.
        Named("Hans")->FAMS.Add(other);
        FreeIndividual(otto);
        // Otto's own family goes with him, yet it never listed this child, so its child list alone
        // would not lead to the link that has to be removed.
        QVERIFY(stray->FAMC.Empty());
        QCOMPARE(adopting->Children.count(), 0);
        QVERIFY(!other->Wife);
        QVERIFY(LinksAreWhole());
    }

    // The commands.

    void deleteAsksForAPersonAndConfirmsFirst() {
        bool selectOnly = false;
        QString caption;
        WhenShown([&](TIndiNewOrSelectForm& f) {
            // isHidden tells what was set on the panel itself, whether or not the dialog around it
            // is already on the screen.
            selectOnly = f.PanelNew->isHidden() && !f.PanelSelect->isHidden();
            caption = f.windowTitle();
            QVERIFY(ChooseListed(f, "Berg, Otto"));
        });
        Dialogs::SetNextAnswer(false);
        Main()->Action("MenuDeleteIndividual")->trigger();
        QVERIFY(selectOnly);
        QCOMPARE(caption, QString("Person"));
        // Taking the texts also empties the record, which is why the second deletion below counts
        // 1 and not 2.
        QCOMPARE(Dialogs::TakeShownTexts(),
                 QStringList{"Do you wish to completely delete this person from your database?"});
        QVERIFY(Named("Otto"));
        QVERIFY(!FamTree->Modified);

        DeleteListed("Berg, Otto", true);
        QCOMPARE(Dialogs::TakeShownTexts().size(), 1);
        QVERIFY(!Named("Otto"));
        // Five persons without Otto are 4, and the cancelled choice below must leave it at 4.
        QCOMPARE(FamTree->INDIviduals.Count(), 4);
        QVERIFY(LinksAreWhole());

        // No answer is set here, since cancelling the choice must end the command before its
        // question.
        WhenShown([](TIndiNewOrSelectForm& f) { f.CancelButton->click(); });
        Main()->Action("MenuDeleteIndividual")->trigger();
        QVERIFY(Dialogs::TakeShownTexts().isEmpty()); // no question without a person
        QCOMPARE(FamTree->INDIviduals.Count(), 4);
    }

    void deletingAnotherPersonRefreshesThePersonWindowDeletingItsPersonClosesIt() {
        ShowIndiForm()->SetIndi(Named("Anna"));
        auto* partnerships = IndiForm->findChild<QListWidget*>("Marriages");
        QVERIFY(Lines(partnerships).join(' ').contains("Karl"));
        DeleteListed("Müller, Karl", true);
        QVERIFY(IndiForm);
        QCOMPARE(IndiForm->CurrentIndi(), Named("Anna"));
        // The list is looked up anew, because the pointer from before the deletion need not
        // outlive the refresh.
        QVERIFY(!Lines(IndiForm->findChild<QListWidget*>("Marriages")).join(' ').contains("Karl"));

        DeleteListed("Weiß, Anna", true);
        // Closing must reset the global too, or later code would take the closed window for an
        // open one.
        QVERIFY(!IndiForm);
        QVERIFY(Main()->MdiArea()->subWindowList().isEmpty());
        QVERIFY(!Named("Anna"));
    }

    void thePersonWindowsEditsAreStoredBeforeTheDeletion() {
        ShowIndiForm()->SetIndi(Named("Hans"));
        // The new name stands only in the field here; it must reach Hans's record although Otto is
        // the one deleted.
        IndiForm->findChild<QLineEdit*>("Lastname")->setText("Schulz");
        DeleteListed("Berg, Otto", true);
        QCOMPARE(Named("Hans")->Surname, std::string("Schulz"));
    }

    void theChartWindowsCloseBeforeAPersonIsDeleted() {
        // A QPointer becomes null when its widget is destroyed, so the test can tell a deleted
        // chart from one merely hidden.
        QList<QPointer<QWidget>> charts;
        for (int i = 0; i < 3; ++i) {
            auto* chart = new QWidget;
            Main()->ShowChildWindow(chart);
            Main()->ChartWindows << chart;
            charts << chart;
        }
        DeleteListed("Berg, Otto", false); // not confirmed: they stay
        QCOMPARE(Main()->ChartWindows.size(), 3);
        DeleteListed("Berg, Otto", true);
        QVERIFY(Main()->ChartWindows.isEmpty());
        for (const auto& chart : charts)
            QVERIFY(!chart);
        // The person window was never opened in this test, so without the charts no sub-window is
        // left.
        QVERIFY(Main()->MdiArea()->subWindowList().isEmpty());
    }

    void newPersonCreatesAndShowsThePerson() {
        for (const char* command : {"MenuNewIndividual", "ButtonNewIndividual"}) {
            bool createOnly = false;
            char sex = 0;
            WhenShown([&](TIndiNewOrSelectForm& f) {
                createOnly = !f.PanelNew->isHidden() && f.PanelSelect->isHidden();
                sex = f.GenderChar();
                QVERIFY(f.GenderButton->isEnabled());
                f.Lastname->setText("Neumann");
                f.CreateButton->click();
            });
            // The prefix of the name tells a menu action from a tool button; both must lead to the
            // same dialog and result.
            if (QString(command).startsWith("Menu"))
                Main()->Action(command)->trigger();
            else
                Main()->findChild<TVelkColorBitBtn*>(command)->click();
            QVERIFY(createOnly);
            // The dialog opens with no gender chosen, and '?' becomes Sex::Unknown in the new
            // person below.
            QCOMPARE(sex, '?');
            QVERIFY(IndiForm);
            QCOMPARE(IndiForm->CurrentIndi()->Surname, std::string("Neumann"));
            QCOMPARE(IndiForm->CurrentIndi()->Sex, Sex::Unknown);
            // A new person is appended, so it has the last index: 5 in the first round, 6 in the
            // second.
            QCOMPARE(FamTree->INDIviduals.IndexOf(IndiForm->CurrentIndi()), FamTree->INDIviduals.Count() - 1);
        }
        QCOMPARE(FamTree->INDIviduals.Count(), 7);
    }

    void editPersonStoresTheWindowFirstThenShowsTheChosenPerson() {
        ShowIndiForm()->SetIndi(Named("Hans"));
        IndiForm->findChild<QLineEdit*>("Lastname")->setText("Schulz");
        QStringList listed;
        WhenShown([&](TIndiNewOrSelectForm& f) {
            // The rows may come after the dialog is shown, so reading them without waiting could
            // give an empty list.
            QVERIFY(WaitForList(f));
            for (int i = 0; i < f.ListModel()->rowCount(); ++i)
                listed << f.ListModel()->TextAt(i);
            QVERIFY(ChooseListed(f, "Berg, Ida"));
        });
        Main()->findChild<TVelkColorBitBtn*>("ButtonEditIndividual")->click();
        // The list can show the new surname only if the window's edit was stored before the list
        // was filled.
        QVERIFY(listed.contains("Schulz, Hans"));
        QCOMPARE(IndiForm->CurrentIndi(), Named("Ida"));

        WhenShown([](TIndiNewOrSelectForm& f) { f.reject(); });
        Main()->Action("MenuEditIndividual")->trigger();
        QCOMPARE(IndiForm->CurrentIndi(), Named("Ida")); // nothing chosen, nothing changes
    }

    void fileNewAsksForTheFirstPersonOfTheNewTree() {
        const QString path = Program.FilePath("new.ged");
        // The first round creates nobody and leaves an empty tree without a person window; the
        // second starts from there, on the same path, and creates one person.
        for (const bool create : {false, true}) {
            Dialogs::SetNextFileName(path);
            // An answer is set only when the question will come, so that none is left over for a
            // later one.
            if (FamTree->Modified)
                Dialogs::SetNextAnswer(false); // do not save the tree before
            WhenShown([create](TIndiNewOrSelectForm& f) {
                QVERIFY(f.PanelSelect->isHidden());
                if (create) {
                    f.Lastname->setText("Erste");
                    f.CreateButton->click();
                }
            });
            Main()->MenuNewClick();
            QCOMPARE(Main()->FileName, path);
            QCOMPARE(FamTree->INDIviduals.Count(), create ? 1 : 0);
            QCOMPARE(IndiForm != nullptr, create);
            if (create)
                QCOMPARE(IndiForm->CurrentIndi(), FamTree->INDIviduals.GetItem(0));
        }
    }
};

QTEST_MAIN(PersonCommandsTest)
#include "PersonCommandsTest.moc"
