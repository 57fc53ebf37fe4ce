/*
 * Drives the family part of the person window through its own buttons, lists and menus, on a small
 * tree made for it, and checks both what the window shows and what the model holds. A test shows a
 * person, queues the answers to the dialogs it is about to cause, and then clicks. The click
 * blocks until the dialog closes, so a timer that runs inside the dialog's event loop plays the
 * queued answers. Tests that change links then check that persons and families still point at one
 * another. Cleanup fails on a dialog that nobody expected and on an answer that nobody used.
 */
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QScrollBar>
#include <QtTest>

#include <algorithm>
#include <deque>
#include <functional>
#include <set>

#include "IndiNewOrSelectTestDriver.h"
#include "app/MainWindow.h"
#include "controls/ColorBitBtn.h"
#include "controls/ColorComCtls.h"
#include "editing/person/IndiForm.h"
#include "editing/person/IndiFormFamilyLinks.h"
#include "model/FamTree.h"
#include "model/IndiFilters.h"
#include "platform/Dialogs.h"
#include "platform/Registry.h"
#include "shell/SetupForm.h"
#include "support/Grab.h"
#include "support/ProgramOnTree.h"
#include "texts/LanguageTexts.h"

namespace {
// Karl and Anna are a couple with two children, Ida adopted by her mother;
// their wedding carries a note that the partnership links too, and the
// divorce stands before the wedding. Rosa has a partnership of her own with
// Lene and one with Emil with Tom; Hans and Grete have one child, Max. Paul,
// Kim (of no given sex) have no family. Eva's two births and the two weddings
// of her partnership stand out of order.
const char* Tree =
    "0 HEAD\n1 CHAR UTF-8\n"
    "0 @I1@ INDI\n1 NAME Karl /Berg/\n1 SEX M\n1 BIRT\n2 DATE 1900\n1 FAMS @F1@\n"
    "0 @I2@ INDI\n1 NAME Anna /Wolf/\n1 SEX F\n1 BIRT\n2 DATE 1905\n1 FAMS @F1@\n"
    "0 @I3@ INDI\n1 NAME Otto /Berg/\n1 SEX M\n1 BIRT\n2 DATE 1930\n1 FAMC @F1@\n"
    "0 @I4@ INDI\n1 NAME Ida /Berg/\n1 SEX F\n1 BIRT\n2 DATE 1932\n1 FAMC @F1@\n"
    "0 @I5@ INDI\n1 NAME Emil /Kern/\n1 SEX M\n1 BIRT\n2 DATE 1895\n1 FAMS @F3@\n"
    "0 @I6@ INDI\n1 NAME Rosa /Kern/\n1 SEX F\n1 BIRT\n2 DATE 1898\n1 FAMS @F2@\n1 FAMS @F3@\n"
    "0 @I7@ INDI\n1 NAME Paul /Lind/\n1 SEX M\n1 BIRT\n2 DATE 1960\n"
    "0 @I8@ INDI\n1 NAME Kim /Sand/\n1 BIRT\n2 DATE 1935\n"
    "0 @I9@ INDI\n1 NAME Lene /Kern/\n1 SEX F\n1 BIRT\n2 DATE 1925\n1 FAMC @F2@\n"
    "0 @I10@ INDI\n1 NAME Tom /Kern/\n1 SEX M\n1 BIRT\n2 DATE 1927\n1 FAMC @F3@\n"
    "0 @I11@ INDI\n1 NAME Hans /Roth/\n1 SEX M\n1 BIRT\n2 DATE 1920\n1 FAMS @F4@\n"
    "0 @I12@ INDI\n1 NAME Grete /Roth/\n1 SEX F\n1 BIRT\n2 DATE 1922\n1 FAMS @F4@\n"
    "0 @I13@ INDI\n1 NAME Max /Roth/\n1 SEX M\n1 BIRT\n2 DATE 1950\n1 FAMC @F4@\n"
    "0 @I14@ INDI\n1 NAME Eva /Alt/\n1 SEX F\n1 BIRT\n2 DATE 1910\n1 BIRT\n2 DATE 1900\n1 FAMS @F5@\n"
    "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I3@\n1 CHIL @I4@\n2 _MREL 2\n"
    "1 DIV\n2 DATE 1950\n1 MARR\n2 DATE 1925\n2 PLAC Kiel\n2 NOTE @N1@\n1 NOTE @N1@\n"
    "0 @F2@ FAM\n1 WIFE @I6@\n1 CHIL @I9@\n"
    "0 @F3@ FAM\n1 HUSB @I5@\n1 WIFE @I6@\n1 CHIL @I10@\n"
    "0 @F4@ FAM\n1 HUSB @I11@\n1 WIFE @I12@\n1 CHIL @I13@\n1 MARR\n2 DATE 1948\n"
    "0 @F5@ FAM\n1 WIFE @I14@\n1 MARR\n2 DATE 1940\n1 MARR\n2 DATE 1930\n"
    "0 @N1@ NOTE Hochzeitsnotiz\n"
    "0 TRLR\n";

// Searches by XRef and gives null when there is no such family, which lets a test ask whether a
// family was freed without touching an old pointer. It is meant for families of the file: those
// made by the window carry the XRef "NEW", so several can share it and the first would be found.
TFamily* FamilyIn(const char* XRef) {
    for (TFamily* f : FamTree->FAMilies)
        if (f->XRef == XRef)
            return f;
    return nullptr;
}

// For families that have to be there: a missing one ends the run. qFatal does not return, so the
// function needs no value after it.
TFamily* Family(const char* XRef) {
    if (TFamily* f = FamilyIn(XRef))
        return f;
    qFatal("no family %s", XRef);
}

QString Name(const TIndividual* P) {
    return QString::fromStdString(P->GetSortName());
}

// The first place where the links of the tree are not the same on both
// sides, or point to a record that is not in the tree; empty when there is none.
QString LinkFault() {
    // Sets of addresses, so that a link can be looked up without reading the record it points to.
    // A family pointer in a person's lists may belong to a family already freed, and the first
    // loop compares it by address alone.
    const std::set<const TFamily*> families(FamTree->FAMilies.begin(), FamTree->FAMilies.end());
    const std::set<const TIndividual*> persons(FamTree->INDIviduals.begin(), FamTree->INDIviduals.end());
    for (const TIndividual* p : FamTree->INDIviduals)
        for (const TFamilies* list : {&p->FAMS, &p->FAMC})
            for (const TFamily* f : *list)
                if (!families.count(f))
                    return Name(p) + " lists a family that is not in the tree";
    for (const TFamily* f : FamTree->FAMilies) {
        const QString family = QString::fromStdString(f->XRef + " " + f->Names());
        // A family without husband, wife and children counts as a fault, because the window has to
        // free a family when its last link goes.
        if (!f->Husband && !f->Wife && f->Children.count() == 0)
            return family + " links nobody";
        for (const TIndividual* spouse : {f->Husband, f->Wife})
            if (spouse && !persons.count(spouse))
                return family + " has a spouse who is not in the tree";
        for (int k = 0; k < f->Children.count(); ++k)
            if (!persons.count(f->Children.GetIndi(k)))
                return family + " has a child who is not in the tree";
        for (const TIndividual* p : FamTree->INDIviduals) {
            // Counts, not just yes or no, so that a doubled link is found too. A husband gives 1,
            // a person in neither place 0, someone entered in both places 2, and the person's FAMS
            // has to hold the family exactly that often. If Karl listed F1 twice, 2 against 1
            // would be reported.
            const long spouse = (f->Husband == p) + (f->Wife == p);
            // The same comparison for children: how often the family lists the person must equal
            // how often the person's FAMC lists the family.
            long child = 0;
            for (int k = 0; k < f->Children.count(); ++k)
                child += f->Children.GetIndi(k) == p;
            if (std::count(p->FAMS.begin(), p->FAMS.end(), f) != spouse)
                return Name(p) + ": partnerships and spouses of " + family + " differ";
            if (std::count(p->FAMC.begin(), p->FAMC.end(), f) != child)
                return Name(p) + ": parent families and children of " + family + " differ";
        }
    }
    return {};
}

// A macro and not a function, because QVERIFY2 leaves the function it stands in. In a helper it
// would leave just the helper, and the test would run on after the failure. The do-while makes it
// one statement that takes a semicolon.
#define VERIFY_LINKS()                                                                                       \
    do {                                                                                                     \
        const QString fault = LinkFault();                                                                   \
        QVERIFY2(fault.isEmpty(), qPrintable(fault));                                                        \
    } while (false)

// T may be a widget, an action or a menu, as findChild works on any QObject. A misspelt name ends
// the run, so the helpers below go without null checks.
template <class T = QWidget> T* Find(const char* Name) {
    T* w = IndiForm->findChild<T*>(Name);
    if (!w)
        qFatal("no %s in the person window", Name);
    return w;
}

// click() does nothing on a disabled button, so a test that expects a change also proves that the
// button was enabled.
void Click(const char* Button) {
    Find<QAbstractButton>(Button)->click();
}

void Trigger(const char* Item) {
    Find<QAction>(Item)->trigger();
}

// Setting the current row sends the list's signals, so the window reacts as it would to a user's
// choice.
void SelectLine(const char* List, int Row) {
    Find<QListWidget>(List)->setCurrentRow(Row);
}

// Labels, line edits and buttons have no common base with a text, so each kind is tried in turn.
// The button comes last through Find, which ends the run when the name fits none of the three.
QString TextOf(const char* Name) {
    if (auto* label = IndiForm->findChild<QLabel*>(Name))
        return label->text();
    if (auto* edit = IndiForm->findChild<QLineEdit*>(Name))
        return edit->text();
    return Find<QAbstractButton>(Name)->text();
}

// isEnabled also takes the parents into account: a widget on a disabled page counts as disabled.
bool Enabled(const char* Name) {
    return Find(Name)->isEnabled();
}

// Asks for the widget's own hidden flag, not for isVisible, so a widget on a tab page that is not
// in front still counts as shown.
bool Shown(const char* Name) {
    return !Find(Name)->isHidden();
}

QStringList Lines(const char* List) {
    QStringList lines;
    const auto* list = Find<QListWidget>(List);
    for (int i = 0; i < list->count(); ++i)
        lines << list->item(i)->text();
    return lines;
}

// Real key events, because setText would not send textEdited and would reset the edit's modified
// flag. Selecting everything first makes the typed text replace the old one. An empty text needs
// the Delete key: keyClicks with an empty string sends nothing and would leave the old text.
void Type(const char* Edit, const QString& Text) {
    auto* edit = Find<QLineEdit>(Edit);
    edit->selectAll();
    if (Text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, Text);
}

// Through the window, as the system delivers it: press, release, then the double click.
void DoubleClickLine(const char* List, int Row) {
    auto* list = Find<QListWidget>(List);
    QWidget* window = list->window();
    // The event goes to the native window, so the middle of the line has to be turned from
    // viewport into window coordinates.
    const QPoint at = list->viewport()->mapTo(window, list->visualItemRect(list->item(Row)).center());
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, at);
}

// What the person dialog was shown with.
struct TDialogSeen {
    // The values are copied while the dialog is up, because the test compares them after it has
    // closed.
    QString Caption, LastName;
    QColor Color;
    // The person the dialog offered before anything was chosen.
    TIndividual* Preselect = nullptr;
    const TIndividual* Reference = nullptr; // of the plausibility filters
    bool Filtered = false;                  // the caller gave a filter
    std::set<std::string> Sexes;            // of the persons it let through
    char Gender = 0;
};

// Has to run before the answer changes the dialog. ListEveryone switches the filter off, and after
// it Sexes would hold the whole tree and Result might no longer be the preselected person.
void Note(TIndiNewOrSelectForm& Form, TDialogSeen& Seen) {
    Seen.Caption = Form.windowTitle();
    Seen.LastName = Form.Lastname->text();
    Seen.Color = Form.LabelSelect->palette().color(QPalette::WindowText);
    Seen.Preselect = Form.Result();
    Seen.Reference = RefPerson;
    // The box that turns the filter off is enabled when there is a filter to turn off, so its
    // state tells whether the caller gave one.
    Seen.Filtered = Form.FilterOff->isEnabled();
    Seen.Gender = Form.GenderChar();
    // When the list does not arrive, Sexes stays empty and the comparison with an expected sex
    // fails in the test.
    if (!WaitForList(Form))
        return;
    for (int row = 0; row < Form.ListModel()->rowCount(); ++row)
        Seen.Sexes.insert(Form.ListModel()->PersonAt(row)->GetSexStr());
}

// Every person listed, whatever the caller's filter.
void ListEveryone(TIndiNewOrSelectForm& Form) {
    // The box is set before the list is filled, so that the new search runs without the filter.
    // The search ends later than the call, hence the wait before a caller reads the rows.
    Form.FilterOff->setChecked(true);
    Form.FillListBox();
    WaitForList(Form);
}
} // namespace

// The person dialogs and message boxes are modal: the click that opens one does not return until
// it is closed. So a test queues its answers before the click. A queued answer is used by one
// dialog, the oldest first, and cleanup checks that none is left over.
class IndiFormFamilyTest : public QObject {
    Q_OBJECT

    using TAnswer = std::function<void(TIndiNewOrSelectForm&)>;

    TProgramOnTree Program;
    // The answers to the next person dialogs, in order, and what came unasked.
    std::deque<TAnswer> Answers;
    QStringList Unexpected;
    // Polls for dialogs. Timer events are delivered inside the event loop of a modal dialog too,
    // and so the answer can come while the test is still held in its click.
    QTimer Guard;
    bool Answering = false;

    // Answers a person dialog or a question that is up, so that no test waits
    // for a user: a dialog with the next queued answer, anything else by
    // closing it as unexpected.
    void AnswerWhatIsUp() {
        if (Answering)
            return;
        // A box closed here is not an error yet, for a test may expect it and clear the list. What
        // is left in Unexpected fails in cleanup, with the text of the box in the message.
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            Unexpected << box->text();
            box->reject();
            return;
        }
        TIndiNewOrSelectForm* form = IndiNewOrSelectForm;
        if (!form || !form->isVisible())
            return;
        Answering = true; // the answer waits for the search, and so comes here again
        if (Answers.empty()) {
            Unexpected << form->windowTitle();
        } else {
            // Copied out because pop_front destroys the function in the queue. It is taken off
            // before it runs, so the queue is already shorter while the answer works with the
            // dialog.
            const TAnswer answer = Answers.front();
            Answers.pop_front();
            answer(*form);
        }
        // An answer that leaves the dialog open is taken as a cancel. AnswerCancel relies on this,
        // and a choice that was not listed ends here too; without it the test would hang in its
        // click.
        if (form->isVisible())
            form->reject();
        Answering = false;
    }

    // The next person dialog chooses the person listed with that text.
    void AnswerChoose(const QString& Listed, TDialogSeen* Seen = nullptr) {
        // The text is captured by value, because the answer runs after this function has returned.
        // Seen is a plain pointer, so the test has to keep the struct alive until the dialog has
        // come.
        Answers.push_back([Listed, Seen](TIndiNewOrSelectForm& Form) {
            if (Seen)
                Note(Form, *Seen);
            // The choice must not depend on the filter: some tests choose a person whom it would
            // leave out, such as Kim, of no given sex, as a father.
            ListEveryone(Form);
            for (int row = 0; row < Form.ListModel()->rowCount(); ++row)
                if (Form.ListModel()->TextAt(row) == Listed) {
                    Form.ListBox->setCurrentIndex(Form.ListModel()->index(row));
                    Form.SelectButton->click();
                    return;
                }
            // A warning and not a failure, as QVERIFY would leave just this lambda. The dialog is
            // then cancelled and the test fails on its own checks.
            qWarning("%s is not listed", qPrintable(Listed));
        });
    }

    // The next person dialog creates a person of these names.
    void AnswerCreate(const QString& Surname, const QString& GivenNames) {
        Answers.push_back([Surname, GivenNames](TIndiNewOrSelectForm& Form) {
            Form.Lastname->setText(Surname);
            Form.Firstname->setText(GivenNames);
            Form.CreateButton->click();
        });
    }

    void AnswerCancel(TDialogSeen* Seen = nullptr) {
        // Does nothing to the dialog; AnswerWhatIsUp rejects it because it is still open
        // afterwards.
        Answers.push_back([Seen](TIndiNewOrSelectForm& Form) {
            if (Seen)
                Note(Form, *Seen);
        });
    }

    static void Show(TIndividual* Person) { ShowIndiForm()->SetIndi(Person); }

    // The tree of the file again, for the next case of a table.
    void Reload() {
        // Stops the timer before the program goes, as cleanup does. Pointers to persons and
        // families taken before this call are dead after it and have to be looked up again.
        Guard.stop();
        Program.Stop();
        init();
    }

private slots:
    void initTestCase() {
        // Connected once for the whole run; init just starts the timer. A connect in init would
        // add one more call per tick with each test.
        Guard.setInterval(5);
        connect(&Guard, &QTimer::timeout, this, &IndiFormFamilyTest::AnswerWhatIsUp);
    }

    void init() {
        // The tree is checked before a test touches it, so a fault found later was made by the
        // test's own steps. The timer starts last, when the queues of the former test are empty.
        Program.Start(Tree, "family.ged");
        QVERIFY(!FamTree->Modified);
        VERIFY_LINKS();
        Answers.clear();
        Unexpected.clear();
        Guard.start();
    }

    void cleanup() {
        // The timer stops first, so that it does not look at dialogs while the program shuts down.
        // The checks come last because a failing QVERIFY leaves the function, and the program
        // would then be left running for the next test.
        Guard.stop();
        Program.Stop();
        QVERIFY(!IndiForm);
        QVERIFY2(Unexpected.isEmpty(), qPrintable("unexpected: " + Unexpected.join(", ")));
        QVERIFY2(Answers.empty(), "a person dialog that was expected did not come");
    }

    void thePanesShowParentsPartnershipsAndChildren() {
        TIndividual* otto = Person("@I3@");
        Show(otto);
        QCOMPARE(TextOf("Father"), QString("Berg, Karl"));
        QCOMPARE(TextOf("Mother"), QString("Wolf, Anna"));
        // The name is given as the message, as otherwise a failure in the loop would not say which
        // widget it was.
        for (const char* w : {"ButtonGotoFather", "ButtonDeleteFather", "FatherRelation", "ButtonGotoMother",
                              "ButtonDeleteMother", "MotherRelation", "MoreParents"})
            QVERIFY2(Enabled(w), w);
        QCOMPARE(TextOf("FatherRelation"), QString("natural"));
        QCOMPARE(TextOf("MotherRelation"), QString("natural"));
        QCOMPARE(TextOf("MoreParents"), QString("more Parents"));
        QVERIFY(Shown("MoreParents"));
        // With a single set of parents the list of families is hidden and MoreParents stands in
        // its place. The hidden list is filled all the same, as the next check shows.
        for (const char* w : {"OtherParents", "AddParents", "DeleteParents"})
            QVERIFY2(!Shown(w), w);
        QCOMPARE(Lines("OtherParents"), QStringList{"Karl Berg & Anna Wolf"});
        QVERIFY(Lines("Marriages").isEmpty());
        QVERIFY(!IndiForm->SelectedFamily());

        Show(Person("@I4@"));
        QCOMPARE(TextOf("MotherRelation"), QString("adoptive"));

        TIndividual* karl = Person("@I1@");
        TFamily* f1 = Family("@F1@");
        Show(karl);
        QCOMPARE(TextOf("Father"), QString("unknown"));
        // Without a father the button reads natural, but it is disabled and says nothing about a
        // stored relation.
        QCOMPARE(TextOf("FatherRelation"), QString("natural"));
        for (const char* w : {"ButtonGotoFather", "ButtonDeleteFather", "FatherRelation", "MoreParents"})
            QVERIFY2(!Enabled(w), w);
        QVERIFY(Shown("MoreParents"));
        QVERIFY(Lines("OtherParents").isEmpty());
        QCOMPARE(Lines("Marriages"), QStringList{"Wolf, Anna (1905-)"});
        QCOMPARE(IndiForm->SelectedFamily(), f1);
        for (const char* w :
             {"MarriagePageControl", "ButtonGotoMarried", "ButtonDeleteMarriage", "MarriageStatus",
              "LabelMarriage", "LabelDivorce", "LabelIn5", "LabelIn6", "LabelMarriageStatus",
              "ButtonGotoChild", "ButtonDeleteChild", "ButtonAddChild"})
            QVERIFY2(Enabled(w), w);
        QCOMPARE(TextOf("MarriageStatus"), QString("married"));
        QCOMPARE(TextOf("MarriageDay"), QString("1925"));
        QCOMPARE(TextOf("MarriageLocation"), QString("Kiel"));
        QCOMPARE(TextOf("DivorceDay"), QString("1950"));
        // In the file the divorce of 1950 stands before the wedding of 1925; the list has them by
        // date.
        QCOMPARE(Lines("MarriageEvents"), (QStringList{"1925: Wedding in Kiel", "1950: Divorce"}));
        QCOMPARE(f1->events.GetItem(0)->EventKind, EventKind::Marriage); // sorted in the model too
        // The wedding and divorce are listed, but no line of the event list is selected, so there
        // is nothing to delete yet.
        QVERIFY(!Enabled("MarriageDeleteEvent"));
        // The note N1 is linked twice, by the family and by its wedding, and gets one line for
        // each link. The one from the wedding names the event before the text.
        QCOMPARE(Lines("MarriageNotes"),
                 (QStringList{"Hochzeitsnotiz", "of 1925: Wedding in Kiel: Hochzeitsnotiz"}));
        QCOMPARE(Lines("Children"), (QStringList{"Berg, Otto (1930-)", "Berg, Ida (1932-)"}));
        QCOMPARE(Find<QListWidget>("Children")->currentRow(), 0);

        Show(Person("@I6@")); // Rosa: her own partnership first
        // Rosa's partnerships come in the order of her FAMS lines, F2 before F3. F2 has no
        // husband, so the line selected first has nobody to go to.
        QCOMPARE(Lines("Marriages"), (QStringList{"unknown partner", "Kern, Emil (1895-)"}));
        QVERIFY(!Enabled("ButtonGotoMarried"));
        QCOMPARE(TextOf("MarriageStatus"), QString("unknown"));
        QCOMPARE(Lines("Children"), QStringList{"Kern, Lene (1925-)"});
        // Showing Karl has sorted the events of his partnership in the model, and that must not
        // count as a change by the user.
        QVERIFY(!FamTree->Modified);
    }

    void aPersonWithoutPartnershipsShowsNoDetails() {
        Show(Person("@I1@"));
        // Leaves the second page in front, to see that a person without partnerships brings back
        // the first.
        Find<QTabWidget>("MarriagePageControl")->setCurrentIndex(1);
        Show(Person("@I7@"));
        QCOMPARE(Find<QTabWidget>("MarriagePageControl")->currentIndex(), 0);
        for (const char* w : {"MarriagePageControl", "ButtonGotoMarried", "ButtonDeleteMarriage",
                              "MarriageStatus", "LabelMarriage", "LabelDivorce", "LabelIn5", "LabelIn6",
                              "LabelMarriageStatus", "ButtonGotoChild", "ButtonDeleteChild"})
            QVERIFY2(!Enabled(w), w);
        for (const char* w : {"MarriageDay", "MarriageLocation", "DivorceDay", "DivorceLocation"})
            QVERIFY2(TextOf(w).isEmpty(), w);
        QVERIFY(Lines("Children").isEmpty());
        // Adding has to stay possible, since it is the way to a first partnership or a first
        // child.
        QVERIFY(Enabled("ButtonAddChild") && Enabled("ButtonAddMarriage"));
    }

    // Cancelled, each dialog changes nothing.
    void theDialogsAreAskedForTheRightPerson() {
        struct TCase {
            const char *Person, *Button, *Caption, *LastName, *Preselect;
            quint32 Color;   // $00BBGGRR
            const char* Sex; // the only sex listed; nothing: no filter
        };
        // The search for a father starts with the person's own surname, the one for a mother or
        // partner with none. For a child it is Berg in Karl's partnership, but empty for Rosa's
        // F2, which has no husband, and for Paul, who has no partnership. Kim has no given sex and
        // is offered men.
        const TCase cases[] = {
            {"@I3@", "ButtonSelectFather", "Vater von Otto Berg", "Berg", "@I1@", 0xFF0064, "M"},
            {"@I3@", "ButtonSelectMother", "Mutter von Otto Berg", "", "@I2@", 0xFF0064, "F"},
            {"@I7@", "ButtonSelectFather", "Vater von Paul Lind", "Lind", nullptr, 0xFF0064, "M"},
            {"@I1@", "ButtonAddMarriage", "(Ehe-) Frau von Karl Berg", "", nullptr, 0x9D, "F"},
            {"@I6@", "ButtonAddMarriage", "(Ehe-) Mann von Rosa Kern", "", nullptr, 0x9D, "M"},
            {"@I8@", "ButtonAddMarriage", "(Ehe-) Mann von Kim Sand", "", nullptr, 0x9D, "M"},
            {"@I1@", "ButtonAddChild", "Child of Karl Berg & Anna Wolf", "Berg", nullptr, 0x8000, nullptr},
            {"@I6@", "ButtonAddChild", "Child of Rosa Kern & unknown", "", nullptr, 0x8000, nullptr},
            {"@I7@", "ButtonAddChild", "Child of Paul Lind & unknown", "", nullptr, 0x8000, nullptr},
        };
        const int families = FamTree->FAMilies.Count(), persons = FamTree->INDIviduals.Count();
        for (const TCase& c : cases) {
            Show(Person(c.Person));
            TDialogSeen seen;
            AnswerCancel(&seen);
            Click(c.Button);
            // Shows that the dialog really came. Otherwise seen would still hold its defaults, and
            // the checks below would speak of a dialog that was never up.
            QVERIFY(Answers.empty());
            QCOMPARE(seen.Caption, QString(c.Caption));
            QCOMPARE(seen.LastName, QString(c.LastName));
            QCOMPARE(seen.Preselect, c.Preselect ? Person(c.Preselect) : nullptr);
            // Takes the bytes from the low end: 0xFF0064 is red 0x64, green 0 and blue 0xFF; 0x9D
            // is a red of 157; 0x8000 is a green of 128.
            QCOMPARE(seen.Color, QColor(c.Color & 0xFF, (c.Color >> 8) & 0xFF, c.Color >> 16));
            QCOMPARE(seen.Filtered, c.Sex != nullptr);
            if (c.Sex) {
                // Equality with a set of one means that at least one person was listed and nobody
                // of another sex.
                QVERIFY(seen.Sexes == std::set<std::string>{c.Sex});
                QCOMPARE(seen.Gender, c.Sex[0]);
            } else {
                QCOMPARE(seen.Gender, '?');
            }
            // Checked for parents alone: the person whose parent is sought is the one the
            // plausibility filters compare with.
            if (QString(c.Button).startsWith("ButtonSelect"))
                QCOMPARE(seen.Reference, Person(c.Person));
            QVERIFY(!FamTree->Modified);
            QCOMPARE(FamTree->FAMilies.Count(), families);
            QCOMPARE(FamTree->INDIviduals.Count(), persons);
        }
        VERIFY_LINKS();
    }

    void aFatherThenAMotherForAPersonWithoutParents() {
        TIndividual *paul = Person("@I7@"), *karl = Person("@I1@"), *anna = Person("@I2@");
        TFamily* f1 = Family("@F1@");
        const int families = FamTree->FAMilies.Count();
        Show(paul);
        AnswerChoose("Berg, Karl (1900-)");
        Click("ButtonSelectFather");
        VERIFY_LINKS();
        QVERIFY(FamTree->Modified);
        QCOMPARE(paul->FAMC.Count(), 1);
        // Paul had no parent family, so Karl gets a new one with Paul as its child. The relation
        // to the mother stays Unknown, because there is no mother in it.
        TFamily* his = paul->FAMC.GetItem(0);
        QCOMPARE(his->Husband, karl);
        QVERIFY(!his->Wife);
        QCOMPARE(his->XRef, std::string("NEW"));
        QCOMPARE(paul->GetFRel(0), Relation::Natural);
        QCOMPARE(paul->GetMRel(0), Relation::Unknown);
        QCOMPARE(TextOf("Father"), QString("Berg, Karl"));
        QCOMPARE(TextOf("Mother"), QString("unknown"));
        QVERIFY(!Enabled("MotherRelation") && !Enabled("ButtonGotoMother"));

        // Karl's partnership with Anna takes Paul; his own goes with its only child.
        AnswerChoose("Wolf, Anna (1905-)");
        Click("ButtonSelectMother");
        VERIFY_LINKS();
        // One family was made for Karl alone and one was freed, so the count is back where it
        // began. IndexOf compares addresses, and so his can still be asked for though the family
        // is gone.
        QCOMPARE(FamTree->FAMilies.Count(), families);
        QCOMPARE(FamTree->FAMilies.IndexOf(his), -1);
        QCOMPARE(paul->FAMC.Count(), 1);
        QCOMPARE(paul->FAMC.GetItem(0), f1);
        QCOMPARE(f1->Children.count(), 3);
        QCOMPARE(paul->GetFRel(0), Relation::Natural); // as it was
        QCOMPARE(paul->GetMRel(0), Relation::Natural);
        QCOMPARE(karl->FAMS.Count(), 1);
        QCOMPARE(TextOf("Mother"), QString("Wolf, Anna"));

        // The mother she already is changes nothing.
        FamTree->Modified = false;
        // The choice is made again on purpose: linking the same mother twice must not add Paul to
        // F1 a second time or give Anna another partnership.
        AnswerChoose("Wolf, Anna (1905-)");
        Click("ButtonSelectMother");
        QVERIFY(!FamTree->Modified);
        QCOMPARE(f1->Children.count(), 3);
        QCOMPARE(anna->FAMS.Count(), 1);
    }

    void aFatherWhoIsNoManBecomesTheWife() {
        TIndividual *paul = Person("@I7@"), *kim = Person("@I8@");
        Show(paul);
        AnswerChoose("Sand, Kim (1935-)");
        Click("ButtonSelectFather");
        VERIFY_LINKS();
        // Kim has no given sex. Whoever is not a man goes into the wife's place, even when chosen
        // through the father's button, so the window shows Kim as the mother.
        QCOMPARE(paul->FAMC.GetItem(0)->Wife, kim);
        QVERIFY(!paul->FAMC.GetItem(0)->Husband);
        QCOMPARE(TextOf("Father"), QString("unknown"));
        QCOMPARE(TextOf("Mother"), QString("Sand, Kim"));
    }

    // The person moves to the family of the new parent and the other old one,
    // found among their partnerships or new, as the first parent family.
    void replacingAParent() {
        struct TCase {
            const char *Person, *Button, *Chosen, *Old;
            bool OldStays;              // the old family stays in the tree
            const char *Husband, *Wife; // of the new parent family (nothing: none)
            const char* Found;          // the new parent family is this one of the file
        };
        const TCase cases[] = {
            // Otto's sister keeps her family.
            {"@I3@", "ButtonSelectFather", "Kern, Emil (1895-)", "@F1@", true, "@I5@", "@I2@", nullptr},
            // Max's parents keep their partnership, wedding included.
            {"@I13@", "ButtonSelectFather", "Kern, Emil (1895-)", "@F4@", true, "@I5@", "@I12@", nullptr},
            // Lene's single mother's family goes with its only child.
            {"@I9@", "ButtonSelectMother", "Wolf, Anna (1905-)", "@F2@", false, nullptr, "@I2@", nullptr},
            {"@I9@", "ButtonSelectFather", "Kern, Emil (1895-)", "@F2@", false, "@I5@", "@I6@", "@F3@"},
        };
        for (const TCase& c : cases) {
            // init has already loaded the tree for the first case; the later ones need it fresh,
            // as the case before has changed it.
            if (&c != cases)
                Reload();
            TIndividual* person = Person(c.Person);
            TFamily* old = Family(c.Old);
            // Read before the click, because the old family may be freed by it.
            const int oldChildren = old->Children.count(), oldEvents = old->events.Count();
            const int families = FamTree->FAMilies.Count();
            Show(person);
            AnswerChoose(c.Chosen);
            Click(c.Button);
            VERIFY_LINKS();
            QVERIFY(FamTree->Modified);
            QCOMPARE(person->FAMC.Count(), 1);
            TFamily* now = person->FAMC.GetItem(0);
            QCOMPARE(now->Husband, c.Husband ? Person(c.Husband) : nullptr);
            QCOMPARE(now->Wife, c.Wife ? Person(c.Wife) : nullptr);
            QCOMPARE(person->GetFRel(0), Relation::Natural);
            QCOMPARE(person->GetMRel(0), Relation::Natural);
            if (c.Found)
                QCOMPARE(now, Family(c.Found));
            QCOMPARE(FamilyIn(c.Old) != nullptr,
                     c.OldStays); // a new family may take the old one's place in memory
            // The old family may be read only when it stays; in the two cases of Lene the pointer
            // is dead by now.
            if (c.OldStays) {
                QCOMPARE(old->Children.count(), oldChildren - 1);
                QVERIFY(old->Husband && old->Wife);
                QCOMPARE(old->events.Count(), oldEvents);
            }
            // A family not found in the file is a new one and adds 1, an old one that goes takes 1
            // away. Otto with Emil gives +1, Lene with Anna +1 - 1 = 0, and Lene with Emil, who
            // joins the existing F3, gives -1.
            QCOMPARE(FamTree->FAMilies.Count(), families + (c.Found ? 0 : 1) - (c.OldStays ? 0 : 1));
        }
    }

    // The person keeps the other parent, in that parent's first partnership
    // without partner or a new one.
    void unlinkingAParent() {
        struct TCase {
            const char *Person, *Button, *Question, *Kept;
            const char*
                Target; // the other parent's family of the file that takes the person; nothing: a new one
            TRelationCode FRel, MRel;
            int NewFamilies;
        };
        // Otto and Ida need a new family, because neither Anna nor Karl has a partnership without
        // partner. Tom's mother Rosa has one, F2, so he joins Lene there and no family is made.
        const TCase cases[] = {
            {"@I3@", "ButtonDeleteFather", "Do you wish to remove the connection to this person's father?",
             "@I2@", nullptr, Relation::Unknown, Relation::Natural, 1},
            {"@I10@", "ButtonDeleteFather", "Do you wish to remove the connection to this person's father?",
             "@I6@", "@F2@", Relation::Unknown, Relation::Natural, 0},
            {"@I4@", "ButtonDeleteMother", "Do you wish to remove the connection to this person's mother?",
             "@I1@", nullptr, Relation::Natural, Relation::Unknown, 1},
        };
        for (const TCase& c : cases) {
            if (&c != cases)
                Reload();
            TIndividual* person = Person(c.Person);
            TFamily* old = person->FAMC.GetItem(0);
            const int families = FamTree->FAMilies.Count();
            Show(person);
            // Typed but not stored, to see that the button stores the window before it asks: the
            // new surname is in the model even after the answer no.
            Type("Lastname", "Neumann");
            Dialogs::SetNextAnswer(false);
            Click(c.Button);
            QCOMPARE(Dialogs::TakeShownTexts(), QStringList{c.Question});
            QCOMPARE(person->FAMC.GetItem(0), old); // no: nothing but the store
            QCOMPARE(person->Surname, std::string("Neumann"));
            VERIFY_LINKS();

            Dialogs::SetNextAnswer(true);
            Click(c.Button);
            VERIFY_LINKS();
            QCOMPARE(person->FAMC.Count(), 1);
            TFamily* now = person->FAMC.GetItem(0);
            if (c.Target)
                QCOMPARE(now, Family(c.Target));
            // The other parent is alone in the new family: for the father's button just the wife
            // is set, for the mother's just the husband.
            QVERIFY(QString(c.Button).contains("Father") ? !now->Husband && now->Wife == Person(c.Kept)
                                                         : !now->Wife && now->Husband == Person(c.Kept));
            QCOMPARE(person->GetFRel(0), c.FRel);
            QCOMPARE(person->GetMRel(0), c.MRel);
            // Tom was the one child of Emil and Rosa, yet F3 stays, because two spouses still hold
            // it.
            QVERIFY(FamTree->FAMilies.IndexOf(old) >= 0); // the couple keeps its partnership
            QVERIFY(old->Husband && old->Wife);
            QCOMPARE(FamTree->FAMilies.Count(), families + c.NewFamilies);
            QCOMPARE(TextOf("Lastname"), QString("Neumann"));
        }

        // A parent family of the father alone goes with its only child.
        Reload();
        TIndividual* paul = Person("@I7@");
        const int families = FamTree->FAMilies.Count();
        Show(paul);
        AnswerChoose("Berg, Karl (1900-)");
        Click("ButtonSelectFather");
        Dialogs::SetNextAnswer(true);
        Click("ButtonDeleteFather");
        VERIFY_LINKS();
        // Unlike Rosa or Anna above there is no other parent to keep, so Paul ends without a
        // parent family. The family made for him would hold Karl alone, and it is freed.
        QVERIFY(paul->FAMC.Empty());
        QCOMPARE(FamTree->FAMilies.Count(), families);
        QCOMPARE(Person("@I1@")->FAMS.Count(), 1);
        QVERIFY(!Enabled("ButtonDeleteFather"));

        // Ida, then Otto, leave their mother: Karl's first partnership without partner takes both.
        Show(Person("@I4@"));
        Dialogs::SetNextAnswer(true);
        Click("ButtonDeleteMother");
        Show(Person("@I3@"));
        Dialogs::SetNextAnswer(true);
        Click("ButtonDeleteMother");
        VERIFY_LINKS();
        // Ida's step makes the family with Karl alone; Otto's step finds it instead of making a
        // second. That is why the count rises by 1 and not by 2.
        QCOMPARE(Person("@I3@")->FAMC.GetItem(0), Person("@I4@")->FAMC.GetItem(0));
        QCOMPARE(FamTree->FAMilies.Count(), families + 1);
    }

    void furtherSetsOfParents() {
        TIndividual* otto = Person("@I3@");
        TFamily* f1 = Family("@F1@");
        const int families = FamTree->FAMilies.Count();
        Show(otto);
        Click("MoreParents");
        for (const char* w : {"OtherParents", "AddParents", "DeleteParents"})
            QVERIFY2(Shown(w), w);
        QVERIFY(!Shown("MoreParents"));
        QVERIFY(Enabled("DeleteParents"));

        Click("AddParents");
        Click("AddParents");
        VERIFY_LINKS();
        // The two new families have Otto as their one link and no parents. They are added behind
        // F1, which stays the family shown.
        QCOMPARE(otto->FAMC.Count(), 3);
        QCOMPARE(otto->FAMC.GetItem(0), f1);
        QCOMPARE(Lines("OtherParents"),
                 (QStringList{"Karl Berg & Anna Wolf", "unknown & unknown", "unknown & unknown"}));
        QVERIFY(Shown("OtherParents") && !Shown("MoreParents"));
        QCOMPARE(Find<QListWidget>("OtherParents")->currentRow(), 0);
        QCOMPARE(otto->GetFRel(2), Relation::Unknown);

        // Selecting a family only shows it.
        FamTree->Modified = false;
        SelectLine("OtherParents", 2);
        QCOMPARE(TextOf("Father"), QString("unknown"));
        // The text is natural although Unknown is stored: with no father in the family the stored
        // relation is not shown.
        QCOMPARE(TextOf("FatherRelation"), QString("natural"));
        QVERIFY(!Enabled("ButtonGotoFather") && !Enabled("FatherRelation") && Enabled("DeleteParents"));
        QVERIFY(!FamTree->Modified);

        // A father for the selected family: it goes, his new one comes first.
        AnswerChoose("Kern, Emil (1895-)");
        Click("ButtonSelectFather");
        VERIFY_LINKS();
        // Still three: the selected empty family is freed, the new one with Emil goes to the
        // front, F1 moves to row 1 and the other empty family stays last.
        QCOMPARE(otto->FAMC.Count(), 3);
        QCOMPARE(otto->FAMC.GetItem(0)->Husband, Person("@I5@"));
        QCOMPARE(otto->FAMC.GetItem(1), f1);
        QCOMPARE(TextOf("Father"), QString("Kern, Emil"));

        Dialogs::SetNextAnswer(false);
        Click("DeleteParents");
        QCOMPARE(otto->FAMC.Count(), 3);
        // Row 2 is the remaining empty family. It goes with Otto's link, which leaves Emil's new
        // family as the one more than at the start.
        SelectLine("OtherParents", 2);
        Dialogs::SetNextAnswer(true);
        Click("DeleteParents");
        QCOMPARE(Dialogs::TakeShownTexts(),
                 (QStringList{"Do you wish to remove the connection to this person's parents?",
                              "Do you wish to remove the connection to this person's parents?"}));
        VERIFY_LINKS();
        QCOMPARE(otto->FAMC.Count(), 2);
        QCOMPARE(FamTree->FAMilies.Count(), families + 1);

        // Leaving Karl and Anna keeps their family for Ida.
        SelectLine("OtherParents", 1);
        Dialogs::SetNextAnswer(true);
        Click("DeleteParents");
        VERIFY_LINKS();
        QCOMPARE(otto->FAMC.Count(), 1);
        QCOMPARE(f1->Children.count(), 1);
        // With one family left there is no choice to offer, so the list hides again and
        // MoreParents returns.
        QVERIFY(!Shown("OtherParents") && Shown("MoreParents") && Enabled("MoreParents"));

        Dialogs::SetNextAnswer(true);
        Click("DeleteParents");
        VERIFY_LINKS();
        QVERIFY(otto->FAMC.Empty());
        // Emil's family had Otto as its one child and no wife, so it is freed, and the count is
        // that of the start.
        QCOMPARE(FamTree->FAMilies.Count(), families);
        QVERIFY(!Enabled("MoreParents"));
    }

    void theRelationMenus() {
        TIndividual* otto = Person("@I3@");
        Show(otto);
        auto* button = Find<TVelkColorBitBtn>("FatherRelation");
        auto* menu = Find<QMenu>("FatherRelationMenu");
        Click("FatherRelation");
        QVERIFY(menu->isVisible());
        // The menu opens at the lower left corner of its button.
        QCOMPARE(menu->pos(), button->mapToGlobal(QPoint(0, button->height())));
        menu->hide();
        QCOMPARE(menu->actions().size(), 5);

        Trigger("Pflegevater1");
        QCOMPARE(TextOf("FatherRelation"), QString("foster father"));
        QCOMPARE(otto->GetFRel(0), Relation::Foster);
        QVERIFY(FamTree->Modified);
        // Reset so that the same item can be chosen again: a choice that equals the stored
        // relation must leave the flag alone.
        FamTree->Modified = false;
        Trigger("Pflegevater1");
        QVERIFY(!FamTree->Modified);
        Trigger("MenuItem3");
        QCOMPARE(TextOf("MotherRelation"), QString("stepmother"));
        QCOMPARE(otto->GetMRel(0), Relation::Step);
        QVERIFY(FamTree->Modified);
        Show(otto);
        QCOMPARE(TextOf("FatherRelation"), QString("foster father"));
        QCOMPARE(TextOf("MotherRelation"), QString("stepmother"));

        // The high bit is not shown.
        otto->SetFRel(0, 0x80 | Relation::Adoptive);
        Show(otto);
        QCOMPARE(TextOf("FatherRelation"), QString("adoptive"));

        // The menus act on the parent family selected, not on the one shown first.
        LinkChild(Family("@F4@"), otto, Relation::Natural, Relation::Natural);
        Show(otto);
        SelectLine("OtherParents", 1);
        QCOMPARE(TextOf("Father"), QString("Roth, Hans"));
        Trigger("unbekannt1");
        QCOMPARE(otto->GetFRel(1), Relation::Unknown);
        // The whole value is compared, so the menu used on the second family has left the first
        // one alone, high bit included.
        QCOMPARE(otto->GetFRel(0), TRelationCode(0x80 | Relation::Adoptive));
        VERIFY_LINKS();
    }

    void partnerships() {
        TIndividual *karl = Person("@I1@"), *anna = Person("@I2@"), *rosa = Person("@I6@");
        const int families = FamTree->FAMilies.Count();
        Show(karl);
        AnswerChoose("Kern, Rosa (1898-)");
        Click("ButtonAddMarriage");
        VERIFY_LINKS();
        QVERIFY(FamTree->Modified);
        QCOMPARE(karl->FAMS.Count(), 2);
        // The new partnership is added behind the others and selected, so its empty details are
        // shown, not those with Anna.
        TFamily* withRosa = karl->FAMS.GetItem(1);
        QCOMPARE(withRosa->Husband, karl);
        QCOMPARE(withRosa->Wife, rosa);
        QCOMPARE(Lines("Marriages"), (QStringList{"Wolf, Anna (1905-)", "Kern, Rosa (1898-)"}));
        QCOMPARE(IndiForm->SelectedFamily(), withRosa);
        QCOMPARE(TextOf("MarriageStatus"), QString("unknown"));
        QVERIFY(Lines("Children").isEmpty());

        // Always a new one, also with the same partner.
        AnswerChoose("Wolf, Anna (1905-)");
        Click("ButtonAddMarriage");
        VERIFY_LINKS();
        QCOMPARE(karl->FAMS.Count(), 3);
        // A second family of Karl and Anna. A partner, unlike a parent, is not looked for among
        // the existing partnerships.
        TFamily* again = karl->FAMS.GetItem(2);
        QCOMPARE(IndiForm->SelectedFamily(), again);

        Dialogs::SetNextAnswer(false);
        Click("ButtonDeleteMarriage");
        QCOMPARE(karl->FAMS.Count(), 3);
        Dialogs::SetNextAnswer(true);
        Click("ButtonDeleteMarriage");
        QCOMPARE(Dialogs::TakeShownTexts(),
                 (QStringList{"Do you wish to remove the connection to this partner?",
                              "Do you wish to remove the connection to this partner?"}));
        VERIFY_LINKS();
        QCOMPARE(karl->FAMS.Count(), 2);
        // Karl leaves the family but does not take it along: Anna remains as its wife, and she
        // still counts two partnerships.
        QVERIFY(FamTree->FAMilies.IndexOf(again) >= 0); // Anna is still its wife
        QVERIFY(!again->Husband);
        QCOMPARE(anna->FAMS.Count(), 2);
        QCOMPARE(Find<QListWidget>("Marriages")->currentRow(), 0);

        // A woman gets a man, here a new one.
        const int persons = FamTree->INDIviduals.Count();
        Show(rosa);
        AnswerCreate("Neu", "Hans");
        Click("ButtonAddMarriage");
        VERIFY_LINKS();
        QCOMPARE(FamTree->INDIviduals.Count(), persons + 1);
        TFamily* withHans = rosa->FAMS.GetItem(rosa->FAMS.Count() - 1);
        QCOMPARE(withHans->Wife, rosa);
        // The person made in the dialog is linked at once as the partner. Without any dates the
        // list shows the name with no years after it.
        QCOMPARE(withHans->Husband->Surname, std::string("Neu"));
        QCOMPARE(Lines("Marriages").last(), QString("Neu, Hans"));

        // Both leave a partnership without children: it goes with the second.
        TIndividual *paul = Person("@I7@"), *kim = Person("@I8@");
        Show(paul);
        AnswerChoose("Sand, Kim (1935-)");
        Click("ButtonAddMarriage");
        TFamily* pk = paul->FAMS.GetItem(0);
        // Kim's sex is not given, so Paul as a man takes the husband's place and Kim the other.
        QCOMPARE(pk->Husband, paul);
        Click("ButtonGotoMarried");
        QCOMPARE(IndiForm->CurrentIndi(), kim);
        Dialogs::SetNextAnswer(true);
        Click("ButtonDeleteMarriage");
        VERIFY_LINKS();
        QVERIFY(kim->FAMS.Empty());
        QVERIFY(Lines("Marriages").isEmpty());
        Show(paul);
        // Kim has left, yet the family still stands because Paul is in it.
        QCOMPARE(Lines("Marriages"), QStringList{"unknown partner"});
        QVERIFY(!Enabled("ButtonGotoMarried"));
        Dialogs::SetNextAnswer(true);
        Click("ButtonDeleteMarriage");
        VERIFY_LINKS();
        QVERIFY(paul->FAMS.Empty());
        QCOMPARE(FamTree->FAMilies.IndexOf(pk), -1);
        // Three of the new families remain: Karl with Rosa, the one Anna kept, and Rosa with Hans.
        // The one of Paul and Kim is gone.
        QCOMPARE(FamTree->FAMilies.Count(), families + 3);
        QVERIFY(!Enabled("MarriagePageControl"));
    }

    void children() {
        TIndividual *karl = Person("@I1@"), *otto = Person("@I3@"), *paul = Person("@I7@");
        TFamily* f1 = Family("@F1@");
        Show(karl);
        AnswerChoose("Lind, Paul (1960-)");
        Click("ButtonAddChild");
        VERIFY_LINKS();
        QVERIFY(FamTree->Modified);
        QCOMPARE(f1->Children.count(), 3);
        QCOMPARE(f1->Children.GetIndi(2), paul);
        QCOMPARE(paul->GetFRel(0), Relation::Natural);
        QCOMPARE(paul->GetMRel(0), Relation::Natural);
        QCOMPARE(Lines("Children"),
                 (QStringList{"Berg, Otto (1930-)", "Berg, Ida (1932-)", "Lind, Paul (1960-)"}));

        // Otto is selected by row, since adding Paul may have moved the selection.
        SelectLine("Children", 0);
        Dialogs::SetNextAnswer(false);
        Click("ButtonDeleteChild");
        QCOMPARE(f1->Children.count(), 3);
        FamTree->Modified = false;
        Dialogs::SetNextAnswer(true);
        Click("ButtonDeleteChild");
        QCOMPARE(Dialogs::TakeShownTexts(),
                 (QStringList{"Do you wish to remove the connection this child?",
                              "Do you wish to remove the connection this child?"}));
        VERIFY_LINKS();
        QVERIFY(FamTree->Modified);
        QVERIFY(otto->FAMC.Empty());
        QCOMPARE(Lines("Children"), (QStringList{"Berg, Ida (1932-)", "Lind, Paul (1960-)"}));
        // F1 loses a child but stays selected, so the list can be shown again without jumping to
        // another partnership.
        QCOMPARE(IndiForm->SelectedFamily(), f1);

        // Without a partnership the person gets one alone; its last child takes it away.
        const int families = FamTree->FAMilies.Count();
        Show(paul);
        AnswerCreate("Lind", "Mia");
        Click("ButtonAddChild");
        VERIFY_LINKS();
        QCOMPARE(paul->FAMS.Count(), 1);
        TFamily* his = paul->FAMS.GetItem(0);
        // Paul has no partnership to put the child in, so the button makes one with him as the
        // husband and nobody else.
        QCOMPARE(his->Husband, paul);
        QCOMPARE(IndiForm->SelectedFamily(), his);
        QCOMPARE(Lines("Marriages"), QStringList{"unknown partner"});
        QCOMPARE(Lines("Children"), QStringList{"Lind, Mia"});
        TIndividual* mia = his->Children.GetIndi(0);
        Dialogs::SetNextAnswer(true);
        Click("ButtonDeleteChild");
        VERIFY_LINKS();
        // With its last child gone the family would hold Paul alone. It is freed, and his link to
        // it goes too.
        QCOMPARE(FamTree->FAMilies.Count(), families);
        QVERIFY(mia->FAMC.Empty());
        QVERIFY(Lines("Marriages").isEmpty());
        QVERIFY(!Enabled("MarriagePageControl"));

        // A single mother's family stays with one of two children.
        TIndividual *rosa = Person("@I6@"), *tom = Person("@I10@");
        TFamily* f2 = Family("@F2@");
        Show(rosa);
        AnswerChoose("Kern, Tom (1927-)");
        Click("ButtonAddChild");
        // Tom keeps his family with Emil and Rosa and gets F2 as a second one; adding a child does
        // not take the child from other parents.
        QCOMPARE(tom->FAMC.Count(), 2);
        Dialogs::SetNextAnswer(true);
        Click("ButtonDeleteChild"); // Lene
        VERIFY_LINKS();
        QVERIFY(FamTree->FAMilies.IndexOf(f2) >= 0);
        QCOMPARE(Lines("Children"), QStringList{"Kern, Tom (1927-)"});
        Dialogs::SetNextAnswer(true);
        // The second click removes Tom from F2. Rosa alone does not hold the family, so it is
        // freed, and Tom is left with the parents he had.
        Click("ButtonDeleteChild");
        VERIFY_LINKS();
        QVERIFY(!FamilyIn("@F2@"));
        QCOMPARE(Lines("Marriages"), QStringList{"Kern, Emil (1895-)"});
        QCOMPARE(tom->FAMC.Count(), 1);
    }

    void unlinkingWithoutConfirmationAsksNothing() {
        // With this option off the window must not ask. No answers are prepared below, and the
        // last check finds that no text was shown.
        SetupForm->ConfirmParentChildDelete->setChecked(false);
        TIndividual *otto = Person("@I3@"), *karl = Person("@I1@");
        Show(otto);
        // First Otto's father goes, which puts him in a family with Anna alone; then his mother,
        // which frees that family. The two clicks after that do the same for an added set of
        // parents.
        Click("ButtonDeleteFather");
        Click("ButtonDeleteMother");
        Click("AddParents");
        Click("DeleteParents");
        VERIFY_LINKS();
        QVERIFY(otto->FAMC.Empty());
        Show(karl);
        Click("ButtonDeleteChild");
        Click("ButtonDeleteMarriage");
        VERIFY_LINKS();
        QVERIFY(karl->FAMS.Empty());
        QVERIFY(Dialogs::TakeShownTexts().isEmpty());
    }

    void goingToALinkedPersonShowsThem() {
        struct TCase {
            const char* From;
            // Called after the person is shown and the name typed, so a step may first select a
            // line and then go.
            std::function<void()> Go;
            const char* To;
        };
        const TCase cases[] = {
            {"@I3@", [] { Click("ButtonGotoFather"); }, "@I1@"},
            {"@I3@", [] { Click("ButtonGotoMother"); }, "@I2@"},
            {"@I3@", [] { QTest::mouseDClick(Find("Father"), Qt::LeftButton); }, "@I1@"},
            {"@I3@", [] { QTest::mouseDClick(Find("Mother"), Qt::LeftButton); }, "@I2@"},
            {"@I1@", [] { Click("ButtonGotoMarried"); }, "@I2@"},
            {"@I2@", [] { Click("ButtonGotoMarried"); }, "@I1@"},
            {"@I1@", [] { DoubleClickLine("Marriages", 0); }, "@I2@"},
            {"@I1@", [] { Trigger("MenuGotoMarried"); }, "@I2@"},
            {"@I6@",
             [] {
                 // Row 0 is Rosa's partnership without partner; Emil is in row 1.
                 SelectLine("Marriages", 1);
                 Click("ButtonGotoMarried");
             },
             "@I5@"},
            {"@I1@", [] { Click("ButtonGotoChild"); }, "@I3@"},
            {"@I1@",
             [] {
                 SelectLine("Children", 1);
                 Click("ButtonGotoChild");
             },
             "@I4@"},
            {"@I1@", [] { DoubleClickLine("Children", 1); }, "@I4@"},
            {"@I1@",
             [] {
                 SelectLine("Children", 1);
                 Trigger("MenuGotoChild");
             },
             "@I4@"},
        };
        int step = 0;
        for (const TCase& c : cases) {
            TIndividual* from = Person(c.From);
            Show(from);
            // A new name for each step, so that a name stored by an earlier step cannot pass for
            // this one.
            const QString typed = QString("Gegangen%1").arg(++step);
            Type("Lastname", typed);
            c.Go();
            QVERIFY2(IndiForm->CurrentIndi() == Person(c.To), qPrintable(QString::number(step)));
            // The name is read from the model now and not written into the table, because earlier
            // steps have changed it. Step 6 goes from Anna to Karl, whose surname has been
            // Gegangen5 since step 5.
            QCOMPARE(IndiForm->windowTitle(), Name(Person(c.To)));
            QCOMPARE(QString::fromStdString(from->Surname), typed); // stored on the way
        }
        // Nobody to go to.
        Show(Person("@I7@"));
        for (const char* b : {"ButtonGotoFather", "ButtonGotoMother", "ButtonGotoMarried", "ButtonGotoChild"})
            QVERIFY2(!Enabled(b), b);
        // These ways do not go through the disabled buttons, so their handlers have to cope with
        // nobody being linked.
        QTest::mouseDClick(Find("Father"), Qt::LeftButton);
        Trigger("MenuGotoMarried");
        Trigger("MenuGotoChild");
        QCOMPARE(IndiForm->CurrentIndi(), Person("@I7@"));
    }

    void theMarriageStatus() {
        TFamily* f1 = Family("@F1@");
        Show(Person("@I1@"));
        auto* button = Find<TVelkColorBitBtn>("MarriageStatus");
        auto* menu = Find<QMenu>("MarriageStatusMenu");
        Click("MarriageStatus");
        QVERIFY(menu->isVisible());
        QCOMPARE(menu->pos(), button->mapToGlobal(QPoint(0, button->height())));
        menu->hide();
        Trigger("unverheiratet1");
        QCOMPARE(TextOf("MarriageStatus"), QString("not married"));
        QCOMPARE(f1->MarriageStatus, MarriageStatus::NotMarried);
        QVERIFY(FamTree->Modified);
        FamTree->Modified = false;
        Trigger("unverheiratet1");
        QVERIFY(!FamTree->Modified);
        // The status belongs to the family, so Anna's window shows what was set in Karl's.
        Show(Person("@I2@"));
        QCOMPARE(TextOf("MarriageStatus"), QString("not married"));
        Trigger("unbekannt3");
        QCOMPARE(f1->MarriageStatus, MarriageStatus::Unknown);
        QCOMPARE(TextOf("MarriageStatus"), QString("unknown"));
    }

    void weddingAndDivorceGoToTheirPartnership() {
        TIndividual* karl = Person("@I1@");
        TFamily* f1 = Family("@F1@");
        Show(karl);
        AnswerChoose("Kern, Rosa (1898-)");
        Click("ButtonAddMarriage");
        TFamily* withRosa = IndiForm->SelectedFamily();
        QVERIFY(TextOf("MarriageDay").isEmpty());
        Type("MarriageDay", "1960");
        IndiForm->StoreIndi(); // the first wedding of the partnership
        // Typing alone does not make the event: the partnership had no wedding, and storing
        // creates it.
        QVERIFY(withRosa->events.FindFirst(EventKind::Marriage));
        QCOMPARE(withRosa->events.GetFirstDateStr(EventKind::Marriage), std::string("1960"));

        // What was typed for one partnership is not lost, nor written into
        // the next one, when another is selected.
        SelectLine("Marriages", 0);
        QCOMPARE(TextOf("MarriageDay"), QString("1925"));
        Type("MarriageDay", "1926");
        // An emptied date takes the divorce away when the partnership is stored, which selecting
        // the next one brings about.
        Type("DivorceDay", "");
        SelectLine("Marriages", 1);
        QCOMPARE(TextOf("MarriageDay"), QString("1960"));
        QVERIFY(TextOf("DivorceDay").isEmpty());
        QCOMPARE(f1->events.GetFirstDateStr(EventKind::Marriage), std::string("1926"));
        QVERIFY(!f1->events.FindFirst(EventKind::Divorce));
        QCOMPARE(withRosa->events.GetFirstDateStr(EventKind::Marriage), std::string("1960"));
        QVERIFY(!withRosa->events.FindFirst(EventKind::Divorce));
        IndiForm->StoreIndi();
        // Still just the wedding: storing with an empty divorce field adds no empty event.
        QCOMPARE(withRosa->events.Count(), 1);
    }

    // Showing sorts the events first, so the edits show the first events of
    // their kinds in the order that storing finds them.
    void theEditsShowTheEventsThatStoringWritesInto() {
        TIndividual* eva = Person("@I14@");
        TFamily* f5 = Family("@F5@");
        Show(eva);
        QCOMPARE(TextOf("BirthDay"), QString("1900"));
        QCOMPARE(TextOf("MarriageDay"), QString("1930"));
        Type("BirthDay", "1901");
        Type("MarriageDay", "1931");
        IndiForm->StoreIndi();
        // In the file 1910 stands before 1900. After sorting, 1900 is first and becomes 1901,
        // while 1910 is untouched. Were the window to show one event and store into another, 1910
        // would be overwritten here.
        QCOMPARE(eva->Events.GetItem(0)->date.Dates[0].Year, 1901);
        QCOMPARE(eva->Events.GetItem(1)->date.Dates[0].Year, 1910);
        QCOMPARE(f5->events.GetItem(0)->date.Dates[0].Year, 1931);
        QCOMPARE(f5->events.GetItem(1)->date.Dates[0].Year, 1940);
    }

    void partnershipEventsNotesAndMedia() {
        TFamily* f1 = Family("@F1@");
        TNote* note = f1->notes.GetItem(0);
        // Counts the link of the family and that of the wedding, as both point to this note.
        const int links = note->RefCount;
        auto* picture = FamTree->New<TMultimedia>("NEW");
        picture->Title = "Bild";
        auto* sound = FamTree->New<TMultimedia>("NEW");
        sound->Title = "Ton";
        f1->multimedias.Add(picture);
        // One medium on the family, one on its wedding, to tell apart what goes with the event and
        // what stays.
        f1->events.FindFirst(EventKind::Marriage)->multimedias.Add(sound);
        Show(Person("@I1@"));
        QCOMPARE(Lines("MarriageDocuments"), (QStringList{"Bild", "Wedding: Ton"}));

        Find<QTabWidget>("MarriagePageControl")->setCurrentIndex(1);
        QVERIFY(!Enabled("MarriageDeleteEvent"));
        // Row 0 is the wedding of 1925, the earlier of the two events.
        SelectLine("MarriageEvents", 0);
        QVERIFY(Enabled("MarriageDeleteEvent"));
        Click("MarriageDeleteEvent"); // no question
        QCOMPARE(f1->events.Count(), 1);
        QCOMPARE(f1->events.GetItem(0)->EventKind, EventKind::Divorce);
        QCOMPARE(Lines("MarriageEvents"), QStringList{"1950: Divorce"});
        // The fields, notes and media on the other pages must follow the deletion, or a later
        // store could write the old date back.
        QVERIFY(TextOf("MarriageDay").isEmpty());
        QCOMPARE(Lines("MarriageNotes"), QStringList{"Hochzeitsnotiz"});
        QCOMPARE(Lines("MarriageDocuments"), QStringList{"Bild"});
        // The wedding's note and picture stay in the tree, less the wedding's link.
        QVERIFY(FamTree->NOTEs.IndexOf(note) >= 0);
        QCOMPARE(note->RefCount, links - 1);
        QVERIFY(FamTree->Multimedias.IndexOf(sound) >= 0);
        QVERIFY(Dialogs::TakeShownTexts().isEmpty());
    }

    // A family freed by the window leaves no link behind, not even one a
    // file made on one side only.
    void aFreedFamilyLeavesNoLinkBehind() {
        TIndividual* paul = Person("@I7@");
        TFamily* f2 = Family("@F2@");
        // F2 does not list Paul, so the tree is at fault from here on. VERIFY_LINKS can therefore
        // run just at the end, when the family has gone and both of Paul's links with it.
        paul->FAMC.Add(f2);
        paul->FAMS.Add(f2);
        Show(Person("@I6@"));
        Dialogs::SetNextAnswer(true);
        Click("ButtonDeleteChild"); // Lene, the last child of Rosa's own family
        QVERIFY(!FamilyIn("@F2@"));
        QVERIFY(paul->FAMC.Empty());
        QVERIFY(paul->FAMS.Empty());
        VERIFY_LINKS();
    }

    void theEmptyWindowIgnoresTheFamilyButtons() {
        // No SetIndi follows, so the window has no current person.
        ShowIndiForm();
        const int families = FamTree->FAMilies.Count();
        for (const char* b :
             {"ButtonSelectFather", "ButtonSelectMother", "ButtonGotoFather", "ButtonGotoMother",
              "ButtonDeleteFather", "ButtonDeleteMother", "FatherRelation", "MotherRelation", "MoreParents",
              "AddParents", "DeleteParents", "ButtonAddMarriage", "ButtonDeleteMarriage", "ButtonGotoMarried",
              "ButtonAddChild", "ButtonDeleteChild", "ButtonGotoChild", "MarriageStatus"}) {
            auto* button = Find<QAbstractButton>(b);
            // Enabled by force, since a click on a disabled button would not reach its handler,
            // and it is the handler that has to cope with the missing person.
            button->setEnabled(true);
            button->click();
        }
        for (const char* item : {"lei1", "MenuItem1", "verheiratet1", "MenuAddMarriage", "MenuDeleteMarriage",
                                 "MenuAddChild", "MenuDeleteChild"})
            Trigger(item);
        QVERIFY(!IndiForm->CurrentIndi());
        QCOMPARE(FamTree->FAMilies.Count(), families);
        QVERIFY(!FamTree->Modified);
        QVERIFY(Dialogs::TakeShownTexts().isEmpty());
    }

    void theEditMenusOfTheLists() {
        TIndividual* karl = Person("@I1@");
        Show(karl);
        QCOMPARE(Find<QListWidget>("Marriages")->contextMenuPolicy(), Qt::CustomContextMenu);
        const QStringList captions = {"zum Partner wechseln", "Partner hinzufügen", "Partner löschen",
                                      "zum Kind wechseln",    "Kind hinzufügen",    "Kind löschen"};
        QStringList shown;
        for (const char* menu : {"MenuEditMarriages", "MenuEditChildren"})
            for (QAction* a : Find<QMenu>(menu)->actions())
                shown << a->text();
        QCOMPARE(shown, captions);
        // The menu item opens the same dialog as the button, so it needs a queued answer too.
        AnswerChoose("Lind, Paul (1960-)");
        Trigger("MenuAddChild");
        QCOMPARE(Family("@F1@")->Children.count(), 3);
        Dialogs::SetNextAnswer(true);
        Trigger("MenuDeleteChild");
        QCOMPARE(Family("@F1@")->Children.count(), 2);
        AnswerChoose("Kern, Rosa (1898-)");
        Trigger("MenuAddMarriage");
        QCOMPARE(karl->FAMS.Count(), 2);
        Dialogs::SetNextAnswer(true);
        Trigger("MenuDeleteMarriage");
        QCOMPARE(karl->FAMS.Count(), 1);
        VERIFY_LINKS();
        SetLanguage(LanguageGerman);
        TranslateAllForms();
        QCOMPARE(Find<QAction>("MenuGotoChild")->text(), QString("zum Kind wechseln"));
    }

    // Both lines of the parent families show whole, however long the names
    // (as far as the pane leaves room), with no scroll bar over the second.
    void theParentFamiliesShowWhole() {
        TIndividual* otto = Person("@I3@");
        // Linked in the model, before the window is shown, so that the list has two lines from the
        // start.
        LinkChild(Family("@F4@"), otto, Relation::Adoptive, Relation::Adoptive);
        Person("@I11@")->GivenNames = "Hans Joachim";
        Person("@I11@")->Surname = "Roth-Hohenberg";

        Show(otto);
        auto* list = Find<QListWidget>("OtherParents");
        QVERIFY(list->isVisible());
        QCOMPARE(Lines("OtherParents"),
                 (QStringList{"Karl Berg & Anna Wolf", "Hans J. Roth-Hohenberg & Grete Roth"}));
        QVERIFY(!list->horizontalScrollBar()->isVisible());
        for (int i = 0; i < list->count(); ++i) {
            const QRect line = list->visualItemRect(list->item(i));
            // The width the text needs in the list's own font. A line narrower than this would cut
            // the name off, even if it lies wholly within the viewport.
            const int text = list->fontMetrics().horizontalAdvance(list->item(i)->text());
            QVERIFY2(list->viewport()->rect().contains(line), qPrintable(list->item(i)->text()));
            QVERIFY(line.width() >= text);
            QCOMPARE(list->item(i)->toolTip(), list->item(i)->text());
        }
        QVERIFY(IndiForm->findChild<QWidget*>("AddParents")->geometry().right() < IndiForm->width());
    }

    // A link that would make someone his own ancestor is refused with a
    // message that names both, whether the parent or the child is chosen, and
    // nothing changes. Max is made Otto's son first, so that Karl and Anna
    // have a grandson.
    void aLinkThatWouldMakeSomeoneHisOwnAncestorIsRefused() {
        struct TCase {
            const char *Person, *Button, *Chosen, *Text;
        };
        // The texts differ by direction: a chosen parent is refused as a descendant, a chosen
        // child as an ancestor. When both are the same person a third text is used. It also meets
        // Anna as a child in Karl's partnership: she is no ancestor of Karl, but she would be her
        // own mother.
        const TCase cases[] = {
            {"@I1@", "ButtonSelectFather", "Berg, Otto (1930-)",
             "Berg, Otto (1930-) cannot become a parent of Berg, Karl (1900-): Berg, Otto (1930-) is a "
             "descendant of Berg, Karl (1900-)."},
            {"@I2@", "ButtonSelectMother", "Berg, Ida (1932-)",
             "Berg, Ida (1932-) cannot become a parent of Wolf, Anna (1905-): Berg, Ida (1932-) is a "
             "descendant of Wolf, Anna (1905-)."},
            {"@I1@", "ButtonSelectFather", "Roth, Max (1950-)",
             "Roth, Max (1950-) cannot become a parent of Berg, Karl (1900-): Roth, Max (1950-) is a "
             "descendant of Berg, Karl (1900-)."},
            {"@I1@", "ButtonSelectFather", "Berg, Karl (1900-)",
             "Berg, Karl (1900-) cannot become a parent or a child of Berg, Karl (1900-): nobody can be his "
             "own ancestor."},
            // Otto has no partnership: the child would be his alone.
            {"@I3@", "ButtonAddChild", "Berg, Karl (1900-)",
             "Berg, Karl (1900-) cannot become a child of Berg, Otto (1930-): Berg, Karl (1900-) is an "
             "ancestor of Berg, Otto (1930-)."},
            {"@I13@", "ButtonAddChild", "Wolf, Anna (1905-)",
             "Wolf, Anna (1905-) cannot become a child of Roth, Max (1950-): Wolf, Anna (1905-) is an "
             "ancestor of Roth, Max (1950-)."},
            // Karl's partnership with Anna: she would be her own child.
            {"@I1@", "ButtonAddChild", "Wolf, Anna (1905-)",
             "Wolf, Anna (1905-) cannot become a parent or a child of Wolf, Anna (1905-): nobody can be his "
             "own ancestor."},
        };
        for (const TCase& c : cases) {
            if (&c != cases)
                Reload();
            // Made for each case, since Reload has read the file again. Max is then two steps
            // below Karl, through Otto, so a check of direct children alone would miss him.
            LinkChild(NewFamilyOf(Person("@I3@"), nullptr), Person("@I13@"), Relation::Natural,
                      Relation::Natural);
            // The link above is not part of what is tested, so the flag is cleared, and the counts
            // are taken after it.
            FamTree->Modified = false;
            TIndividual* person = Person(c.Person);
            const int families = FamTree->FAMilies.Count();
            const int parents = person->FAMC.Count(), partnerships = person->FAMS.Count();
            Show(person);
            AnswerChoose(c.Chosen);
            // The dialog closes normally, and then the message is shown through Dialogs, which is
            // given its answer in advance.
            Dialogs::SetNextAnswer(true); // the message
            Click(c.Button);
            QCOMPARE(Dialogs::TakeShownTexts(), QStringList{c.Text});
            VERIFY_LINKS();
            QVERIFY(!FamTree->Modified);
            QCOMPARE(FamTree->FAMilies.Count(), families);
            QCOMPARE(person->FAMC.Count(), parents);
            QCOMPARE(person->FAMS.Count(), partnerships);
        }
        // The message in German.
        Reload();
        // Set after Reload, just before the one click whose message is read in German. Karl is
        // Otto's father in the file, so this case needs no added link.
        SetLanguage(LanguageGerman);
        Show(Person("@I3@"));
        AnswerChoose("Berg, Karl (1900-)");
        Dialogs::SetNextAnswer(true);
        Click("ButtonAddChild");
        QCOMPARE(Dialogs::TakeShownTexts(),
                 QStringList{"Berg, Karl (1900-) kann nicht Kind von Berg, Otto (1930-) werden: Berg, Karl "
                             "(1900-) ist ein Vorfahre von Berg, Otto (1930-)."});
        // The tests that follow compare English texts.
        SetLanguage(LanguageEnglish);
    }

    // A file that holds such a loop already is read, shown and charted.
    void aLoopInTheFileStillLoadsAndCharts() {
        // init has started the usual tree, so it is replaced here, with the timer off meanwhile as
        // in Reload. Karl is the father in F1 with Otto as child, and Otto the father in F2 with
        // Karl as child.
        Guard.stop();
        Program.Stop();
        Program.Start("0 HEAD\n1 CHAR UTF-8\n"
                      "0 @I1@ INDI\n1 NAME Karl /Berg/\n1 SEX M\n1 FAMS @F1@\n1 FAMC @F2@\n"
                      "0 @I2@ INDI\n1 NAME Otto /Berg/\n1 SEX M\n1 FAMC @F1@\n1 FAMS @F2@\n"
                      "0 @F1@ FAM\n1 HUSB @I1@\n1 CHIL @I2@\n"
                      "0 @F2@ FAM\n1 HUSB @I2@\n1 CHIL @I1@\n0 TRLR\n",
                      "loop.ged");
        Guard.start();
        TIndividual *karl = Person("@I1@"), *otto = Person("@I2@");
        QCOMPARE(karl->GetFather(), otto);
        QCOMPARE(otto->GetFather(), karl);
        Show(karl);
        QCOMPARE(TextOf("Father"), QString("Berg, Otto"));
        QCOMPARE(Lines("Children"), QStringList{"Berg, Otto"});
        // A walk through ancestors or descendants without a stop would never end on this tree;
        // reaching the check after the loop shows that the seven kinds of chart opened.
        for (std::uint8_t kind = 1; kind <= 7; ++kind)
            Program.Main()->OpenChartWindow(kind);
        QCOMPARE(Program.Main()->ChartWindows.size(), 7);
        // As ever, the ancestors list says where it stops.
        QCOMPARE(Unexpected, QStringList{"A person is his own ancestor in the family data; his ancestors are "
                                         "not listed again on that line."});
        // The message was expected, though it was closed as unasked. Left in the list, it would
        // fail in cleanup.
        Unexpected.clear();
    }

    void picturesInBothLanguages() {
        TIndividual* otto = Person("@I3@");
        // A second set of parents, so that Otto's pictures also show the list of parent families.
        LinkChild(Family("@F4@"), otto, Relation::Adoptive, Relation::Foster);
        for (TLanguageId language : {LanguageEnglish, LanguageGerman}) {
            SetLanguage(language);
            TranslateAllForms();
            // Otto comes last, and German is the last language, so the checks after the loops read
            // his window in German.
            for (const char* xref : {"@I1@", "@I3@"}) {
                Show(Person(xref));
                auto* frame = qobject_cast<QMdiSubWindow*>(IndiForm->parentWidget());
                QVERIFY(frame);
                frame->move(0, 0);
                // Lets the pending layout and paint events run, so that the picture shows the
                // moved and translated window.
                QCoreApplication::processEvents();
                const QString name = QString("tiru-person-family-%1-%2.png")
                                         .arg(QString::fromUtf8(LanguageNames[language].data()))
                                         .arg(QString(xref).remove('@'));
                SaveGrab(frame->grab().toImage(), name);
            }
        }
        QCOMPARE(Find<QLabel>("LabelFather")->text(), QString("Vater"));
        QCOMPARE(TextOf("FatherRelation"), QString("leiblich"));
        QCOMPARE(Find<QAction>("Pflegevater1")->text(), QString("Pflegevater"));
        Show(Person("@I1@"));
        QCOMPARE(TextOf("MarriageStatus"), QString("verheiratet"));
        QCOMPARE(Lines("Marriages"), QStringList{"Wolf, Anna (1905-)"});
        SetLanguage(LanguageEnglish);
    }
};

// Makes the QApplication the widgets need and runs the private slots as tests, with init and
// cleanup around each. The moc file is included because a class with Q_OBJECT is defined in this
// source file and not in a header.
QTEST_MAIN(IndiFormFamilyTest)
#include "IndiFormFamilyTest.moc"
