// The notes and media windows, the person window's and the event editor's
// notes and media, and the drops between them. After every operation each
// note's and medium's use count equals its links in the tree.

#include <QDir>
#include <QDragEnterEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QtTest>

#include <functional>
#include <map>

#include "app/MainWindow.h"
#include "controls/ColorBitBtn.h"
#include "controls/ColorComCtls.h"
#include "editing/drag/RecordDrag.h"
#include "editing/editors/EditMultimedia.h"
#include "editing/editors/EditNote.h"
#include "editing/event/EditEvent.h"
#include "editing/lists/LocationsForm.h"
#include "editing/lists/MediaForm.h"
#include "editing/lists/NotesForm.h"
#include "editing/person/IndiForm.h"
#include "editing/persondialog/IndiNewOrSelect.h"
#include "gedcom/GedcomReader.h"
#include "model/FamTree.h"
#include "model/FreeRecords.h"
#include "platform/Dialogs.h"
#include "platform/Registry.h"
#include "shell/Translate.h"
#include "support/Grab.h"
#include "support/ProgramOnTree.h"
#include "texts/LanguageTexts.h"

namespace {
// Anna's note is hers and her birth's; the wedding note is the family's.
// Karl's picture is his and the family's; the sound is Anna's birth's. Otto
// and the third note have nothing to do with anyone.
const char* Tree = "0 HEAD\n1 CHAR UTF-8\n"
                   "0 @I1@ INDI\n1 NAME Anna /Weiß/\n1 SEX F\n"
                   "1 BIRT\n2 DATE 1900\n2 PLAC Berlin\n2 NOTE @N1@\n2 OBJE @M2@\n"
                   "1 NOTE @N1@\n1 FAMS @F1@\n"
                   "0 @I2@ INDI\n1 NAME Karl /Müller/\n1 SEX M\n1 OBJE @M1@\n1 FAMS @F1@\n"
                   "0 @I3@ INDI\n1 NAME Otto /Zander/\n1 SEX M\n"
                   "0 @F1@ FAM\n1 HUSB @I2@\n1 WIFE @I1@\n1 MARR\n2 DATE 1921\n1 NOTE @N2@\n1 OBJE @M1@\n"
                   "0 @N1@ NOTE Geburt im Winter\n"
                   "0 @N2@ NOTE Hochzeit in Kiel\n"
                   "0 @N3@ NOTE Ohne Bezug\n"
                   "0 @M1@ OBJE\n1 FORM JPEG\n1 TITL Bild\n1 FILE bild.jpg\n"
                   "0 @M2@ OBJE\n1 FORM WAV\n1 TITL Ton\n1 FILE ton.wav\n"
                   "0 TRLR\n";

// A linear search by the identifier from the GEDCOM text. The null for an unknown one is part of
// the tests: after a deletion they read it as proof that the record has left the tree, so look the
// note up again instead of keeping its pointer.
TNote* Note(const char* XRef) {
    for (TNote* n : FamTree->NOTEs)
        if (n->XRef == XRef)
            return n;
    return nullptr;
}

// The same search among the media, with null again meaning that the record is gone.
TMultimedia* Medium(const char* XRef) {
    for (TMultimedia* m : FamTree->Multimedias)
        if (m->XRef == XRef)
            return m;
    return nullptr;
}

// The texts in row order, so comparing them with an expected list checks the sorting and repeated
// lines as well as the content.
QStringList Lines(const QListWidget* List) {
    QStringList lines;
    for (int i = 0; i < List->count(); ++i)
        lines << List->item(i)->text();
    return lines;
}

// A list can have a current item that is not selected, so both are asked. An empty string stands
// for no selection.
QString SelectedText(const QListWidget* List) {
    const QListWidgetItem* item = List->currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

// Of several equal lines the first is taken, which matters in the people lists, where one person
// can stand twice. QVERIFY2 returns from this helper only: a missing text is recorded as a failure
// of the running test, while the caller goes on.
void Select(QListWidget* List, const QString& Text) {
    const QList<QListWidgetItem*> found = List->findItems(Text, Qt::MatchExactly);
    QVERIFY2(!found.isEmpty(), qPrintable(Text));
    List->setCurrentItem(found.first());
}

// T can be left out where a test needs just some widget, such as a drop target. A wrong name ends
// the whole run through qFatal, so callers use the result without a null check. The person window
// must already be open.
template <class T = QWidget> T* InIndiForm(const char* Name) {
    T* w = IndiForm->findChild<T*>(Name);
    if (!w)
        qFatal("no %s in the person window", Name);
    return w;
}

// Every link of the tree counted, against each record's use count.
bool CountsAreLinks() {
    // Reading a missing key of the map yields 0, so a record without links is compared with 0 and
    // needs no case of its own.
    std::map<const TRecord*, int> links;
    // Counts lines, not distinct records: a record standing twice in one list adds two. The
    // parameters are generic so that the lists of persons, families and events can all be passed.
    auto count = [&](const auto& Notes, const auto& Media) {
        for (const TNote* n : Notes)
            ++links[n];
        for (const TMultimedia* m : Media)
            ++links[m];
    };
    auto withEvents = [&](const auto& Notes, const auto& Media, const TEvents& Events) {
        count(Notes, Media);
        for (const TEvent* e : Events)
            count(e->notes, e->multimedias);
    };
    // With the tree at the start, @N1@ gets 2 (Anna and her birth), @M1@ gets 2 (Karl and the
    // family), @N2@ and @M2@ get 1 and @N3@ gets 0.
    for (const TIndividual* p : FamTree->INDIviduals)
        withEvents(p->Notes, p->Multimedias, p->Events);
    for (const TFamily* f : FamTree->FAMilies)
        withEvents(f->notes, f->multimedias, f->events);
    // A new event in the open editor belongs to no person or family yet, but its links already
    // raise the use counts, so they are added here. An existing event under edit was reached
    // through its owner above; without the test of IsNew it would be counted twice.
    if (EditEventForm && EditEventForm->Event && EditEventForm->IsNew)
        count(EditEventForm->Event->notes, EditEventForm->Event->multimedias);
    // The loops go on after a mismatch, so that one failing run names every record whose count is
    // off.
    bool whole = true;
    for (const TNote* n : FamTree->NOTEs)
        if (n->RefCount != links[n]) {
            qWarning("note %s: count %d, links %d", n->XRef.c_str(), n->RefCount, links[n]);
            whole = false;
        }
    for (const TMultimedia* m : FamTree->Multimedias)
        if (m->RefCount != links[m]) {
            qWarning("medium %s: count %d, links %d", m->XRef.c_str(), m->RefCount, links[m]);
            whole = false;
        }
    return whole;
}

// The drag data of the selected line of a list window.
std::unique_ptr<QMimeData> DragOf(QListWidget* List) {
    // mimeData hands over a new object that the caller must delete, hence the unique_ptr. It is
    // made from the line current at this moment: select first, then call this.
    return std::unique_ptr<QMimeData>(List->model()->mimeData({List->currentIndex()}));
}

// A drag entering Target and, when taken, dropped: whether the drop was taken.
bool Drop(QWidget* Target, const QMimeData* Data) {
    // The two events are sent directly and handled before sendEvent returns, so the caller can
    // check the result at once, without a running event loop. Data stays the caller's and must
    // live until the return.
    const QPoint at = Target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, Data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Target, &enter);
    // A refused entry ends the drag as it would for a user; the drop event is sent only to a
    // target that has accepted the entry.
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(QPointF(at), Qt::CopyAction, Data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Target, &drop);
    return drop.isAccepted();
}

// Runs Action once Dialog is shown: an editor may run the event loop before
// it shows itself (its progress while it loads a file).
void WhenShown(QWidget* Dialog, std::function<void()> Action) {
    // Call this before the click that opens the dialog: the click returns only after the dialog is
    // closed, so the answer has to come from the dialog's own event loop. While the dialog is
    // hidden, each pass sets the next timer. Dialog is also the timer's context, so nothing fires
    // once it is destroyed. Action is copied, as it outlives this call.
    QTimer::singleShot(0, Dialog, [Dialog, Action] {
        if (Dialog->isVisible())
            Action();
        else
            WhenShown(Dialog, Action);
    });
}

// Answers the note editor's next showing with Lines (nothing: Cancel).
void AnswerNoteEditor(const QString& Lines) {
    // Lines is captured by value because the lambda runs after this function has returned.
    WhenShown(EditNoteForm, [Lines] {
        if (Lines.isEmpty()) {
            EditNoteForm->Cancel->click();
            return;
        }
        EditNoteForm->Memo->setPlainText(Lines);
        EditNoteForm->OK->click();
    });
}

// Answers the multimedia editor's next showing with the title Title (nothing:
// Cancel), after the message that the medium's file is not there.
void AnswerMultimediaEditor(const QString& Title) {
    // Queued ahead of the editor's own answer, because the message is answered before the editor
    // can be filled in.
    Dialogs::SetNextAnswer(true);
    WhenShown(EditMultimediaForm, [Title] {
        if (Title.isEmpty()) {
            EditMultimediaForm->Cancel->click();
            return;
        }
        EditMultimediaForm->Edit1->setText(Title);
        EditMultimediaForm->OK->click();
    });
}

// A form inside the MDI area sits in a subwindow; grabbing that puts the title bar and border into
// the picture too. A form without such a parent is its own frame.
QWidget* FrameOf(QWidget* W) {
    QWidget* frame = qobject_cast<QMdiSubWindow*>(W->parentWidget());
    return frame ? frame : W;
}
} // namespace

// Each test runs on a freshly started program with the tree above, between init and cleanup. The
// usual pattern is to queue the answers for dialogs, click, and then compare the lists, the
// records and the use counts. A queued answer must be used up by its own test, or it would be
// waiting for a later dialog.
class NotesMediaTest : public QObject {
    Q_OBJECT

    TProgramOnTree Program;

    // Relies on the people list following the selection at once; no event loop runs between the
    // two lines.
    static QStringList PeopleOf(TLinkedRecordsForm* Form, const QString& Entry) {
        Select(Form->Listbox, Entry);
        return Lines(Form->People);
    }

private slots:
    // The flag is cleared after the start, so a test that finds it set knows that its own steps
    // changed the tree.
    void init() {
        Program.Start(Tree);
        FamTree->Modified = false;
    }

    // The counts are compared while the tree and a possibly open event editor still exist. Only
    // after the stop must the window pointers be null, which also gives the next test a start
    // without open windows.
    void cleanup() {
        QVERIFY(CountsAreLinks());
        Program.Stop();
        QVERIFY(!NotesForm);
        QVERIFY(!MediaForm);
        QVERIFY(!IndiForm);
    }

    void theWindowsListEveryRecordWithThePersonsWhoUseIt() {
        TNotesForm* notes = ShowNotesForm();
        QCOMPARE(NotesForm, notes);
        QCOMPARE(ShowNotesForm(), notes); // one at a time
        QCOMPARE(Lines(notes->Listbox), (QStringList{"Geburt im Winter", "Hochzeit in Kiel", "Ohne Bezug"}));
        QCOMPARE(SelectedText(notes->Listbox), QString("Geburt im Winter")); // the first at the start
        // Anna uses her note twice: directly and through her birth.
        QCOMPARE(Lines(notes->People), (QStringList{"Weiß, Anna", "Weiß, Anna"}));
        QVERIFY(notes->ButtonGotoPerson->isEnabled());
        // A family's note counts for both partners, so one link gives two lines.
        QCOMPARE(PeopleOf(notes, "Hochzeit in Kiel"), (QStringList{"Müller, Karl", "Weiß, Anna"}));
        Select(notes->Listbox, "Ohne Bezug");
        QVERIFY(notes->People->isHidden() || notes->People->count() == 0);
        QVERIFY(!notes->ButtonGotoPerson->isEnabled());
        QVERIFY(notes->ButtonEdit->isEnabled() && notes->ButtonDelete->isEnabled());

        TMediaForm* media = ShowMediaForm();
        QCOMPARE(Lines(media->Listbox), (QStringList{"Bild", "Ton"}));
        // Two links give three lines: Karl's own link gives one, and the family's link gives Karl
        // and Anna one each. The people list is sorted by name, and repeated names are kept.
        QCOMPARE(PeopleOf(media, "Bild"), (QStringList{"Müller, Karl", "Müller, Karl", "Weiß, Anna"}));
        QCOMPARE(PeopleOf(media, "Ton"), QStringList{"Weiß, Anna"});
        // The two lists carry different tags, so that a drag from one can be told from a drag from
        // the other.
        QCOMPARE(TagOf(notes->Listbox), 2);
        QCOMPARE(TagOf(media->Listbox), 3);
        // The list gives records away but takes no drops itself.
        QCOMPARE(notes->Listbox->dragDropMode(), QAbstractItemView::DragOnly);
    }

    void theEditMenuAndToolButtonsOpenTheWindowsAndANewFileFreesThem() {
        Program.Main()->findChild<QAction*>("MenuEditNotes")->trigger();
        QVERIFY(NotesForm && NotesForm->isVisible());
        Program.Main()->findChild<TVelkColorBitBtn*>("ButtonMedia")->click();
        QVERIFY(MediaForm && MediaForm->isVisible());
        Dialogs::SetNextFileName(Program.FilePath("new.ged"));
        // The new file makes the program ask for a person; null answers that nobody is chosen.
        // This and the file name are queued first, because the click below runs through both
        // questions.
        SetNextChooseAnswer([] { return nullptr; });
        Program.Main()->MenuNewClick();
        QVERIFY(!NotesForm);
        QVERIFY(!MediaForm);
    }

    // Nothing here opens the person window beforehand, so the button has to create it as well as
    // set the person.
    void goToPersonShowsThePersonInThePersonWindow() {
        TNotesForm* notes = ShowNotesForm();
        Select(notes->Listbox, "Hochzeit in Kiel");
        Select(notes->People, "Müller, Karl");
        notes->ButtonGotoPerson->click();
        QVERIFY(IndiForm);
        QCOMPARE(IndiForm->CurrentIndi(), Person("@I2@"));
    }

    void aRefreshKeepsTheSameRecordSelectedNotTheSameRow() {
        TNotesForm* notes = ShowNotesForm();
        Select(notes->Listbox, "Ohne Bezug");
        // The new note moves the others down: "Ohne Bezug" goes from row 2 to row 3, and row 2 now
        // holds "Hochzeit in Kiel". A refresh that kept the row would therefore select the wrong
        // note.
        auto* early = FamTree->New<TNote>("NEW"); // sorts first
        early->Text = {"Anfang"};
        notes->RefreshList();
        QCOMPARE(Lines(notes->Listbox).first(), QString("Anfang"));
        QCOMPARE(SelectedText(notes->Listbox), QString("Ohne Bezug"));
    }

    void theMultimediaEditorsWorkingCopyIsNeverListed() {
        TMediaForm* media = ShowMediaForm();
        Select(media->Listbox, "Bild");
        QStringList whileEditing;
        Dialogs::SetNextAnswer(true); // the file is not there
        // The refresh happens while the editor is open, which is the only time the working copy
        // exists. Capturing by reference is possible because ButtonEditClick returns only once the
        // editor is closed, with the local variables still alive.
        WhenShown(EditMultimediaForm, [&] {
            QVERIFY(EditMultimediaForm->WorkingMedium());
            media->RefreshList();
            whileEditing = Lines(media->Listbox);
            EditMultimediaForm->Cancel->click();
        });
        media->ButtonEditClick();
        // A listed working copy would show as a third line.
        QCOMPARE(whileEditing, (QStringList{"Bild", "Ton"}));
        QCOMPARE(Lines(media->Listbox), (QStringList{"Bild", "Ton"}));
    }

    void addingAndEditingInTheNotesWindow() {
        TNotesForm* notes = ShowNotesForm();
        AnswerNoteEditor({}); // cancelled: the note goes, the tree unchanged
        notes->ButtonAdd->click();
        QCOMPARE(FamTree->NOTEs.Count(), 3);
        QVERIFY(!FamTree->Modified);
        // Two lines are entered, but the window lists a note by its first line only, so "Neu" is
        // expected below.
        AnswerNoteEditor("Neu\nzweite Zeile");
        notes->ButtonAdd->click();
        QCOMPARE(FamTree->NOTEs.Count(), 4);
        QCOMPARE(SelectedText(notes->Listbox), QString("Neu"));
        QVERIFY(notes->People->isHidden() || notes->People->count() == 0);

        // The person window is opened on Anna, who uses the note, so that an edit made in the
        // notes window has to reach a second window.
        ShowIndiForm()->SetIndi(Person("@I1@"));
        Select(notes->Listbox, "Geburt im Winter");
        AnswerNoteEditor("Winterkind");
        notes->ButtonEdit->click();
        QCOMPARE(Note("@N1@")->Text.front(), std::string("Winterkind"));
        QCOMPARE(SelectedText(notes->Listbox), QString("Winterkind"));
        // The person window shows the new first line.
        QVERIFY(Lines(InIndiForm<QListWidget>("IndiNotes")).contains("Winterkind"));
    }

    void addingEditingAndDeletingInTheMediaWindow() {
        TMediaForm* media = ShowMediaForm();
        // Adding asks for the file first and opens the editor after that, so both answers are
        // prepared before the click.
        Dialogs::SetNextFileName(Program.FilePath("neu.jpg"));
        AnswerMultimediaEditor("Neues Bild");
        media->ButtonAdd->click();
        QCOMPARE(FamTree->Multimedias.Count(), 3);
        QCOMPARE(SelectedText(media->Listbox), QString("Neues Bild"));
        Select(media->Listbox, "Ton");
        AnswerMultimediaEditor("Geräusch");
        media->ButtonEdit->click();
        QCOMPARE(Medium("@M2@")->Title, std::string("Geräusch"));
        // The new title changes the order: the record moves from the last row to the middle one,
        // and the selection goes with it.
        QCOMPARE(Lines(media->Listbox), (QStringList{"Bild", "Geräusch", "Neues Bild"}));
        QCOMPARE(SelectedText(media->Listbox), QString("Geräusch"));
        QVERIFY(CountsAreLinks());

        Select(media->Listbox, "Neues Bild");
        media->ButtonDelete->click(); // the last: the new last is selected
        QCOMPARE(Lines(media->Listbox), (QStringList{"Bild", "Geräusch"}));
        QCOMPARE(SelectedText(media->Listbox), QString("Geräusch"));
    }

    // Deleting from the window unlinks from persons, events, families and the
    // open event editor's new event, and frees the record without a question.
    void deletingFromTheWindowUnlinksEverywhere() {
        TIndividual* anna = Person("@I1@");
        ShowIndiForm()->SetIndi(anna);
        // The event editor stays open for the rest of the test, so its new event must be cleared
        // of links like the records in the tree.
        InIndiForm<TVelkColorBitBtn>("IndiAddEvent")->click(); // a new event, outside the tree
        QVERIFY(EditEventForm && EditEventForm->IsNew);
        TNotesForm* notes = ShowNotesForm();
        Select(notes->Listbox, "Hochzeit in Kiel");
        QVERIFY(Drop(EditEventForm->Notes, DragOf(notes->Listbox).get()));
        // One link is the family's, the other the new event's, although that event is not in the
        // tree yet.
        QCOMPARE(Note("@N2@")->RefCount, 2);
        Select(notes->Listbox, "Geburt im Winter");
        notes->ButtonDelete->click();
        QVERIFY(!Note("@N1@"));
        QVERIFY(anna->Notes.Empty() && anna->Events.GetItem(0)->notes.Empty());
        QVERIFY(Lines(InIndiForm<QListWidget>("IndiNotes")).isEmpty());
        // Row 0 was deleted and the next note moved up into it. The second deletion relies on this
        // and selects nothing itself.
        QCOMPARE(SelectedText(notes->Listbox), QString("Hochzeit in Kiel")); // the same position
        notes->ButtonDelete->click();
        QVERIFY(!Note("@N2@"));
        QVERIFY(EditEventForm->Event->notes.Empty());
        QVERIFY(Lines(EditEventForm->Notes).isEmpty());
        // Both notes were still in use, yet no message was shown. This differs from deleting in
        // the person window, where a note left without links raises a question.
        QVERIFY(Dialogs::TakeShownTexts().isEmpty());

        TMediaForm* media = ShowMediaForm();
        Select(media->Listbox, "Bild");
        media->ButtonDelete->click();
        QVERIFY(!Medium("@M1@"));
        QVERIFY(Person("@I2@")->Multimedias.Empty());
        QVERIFY(FamTree->FAMilies.GetItem(0)->multimedias.Empty());
        QCOMPARE(Lines(media->Listbox), QStringList{"Ton"});
    }

    void thePersonWindowsNotesAddEditAndDelete() {
        TIndividual* anna = Person("@I1@");
        ShowIndiForm()->SetIndi(anna);
        TNotesForm* notes = ShowNotesForm();
        auto* list = InIndiForm<QListWidget>("IndiNotes");
        // The person's own notes come first, then those of the events, each with its event in
        // front. One note linked in both ways therefore has two lines with different texts.
        QCOMPARE(Lines(list),
                 (QStringList{"Geburt im Winter", "of 1900: Birth in Berlin: Geburt im Winter"}));
        // No line is selected yet, so there is nothing the button could act on.
        QVERIFY(!InIndiForm("IndiDeleteNote")->isEnabled());

        AnswerNoteEditor("Tagebuch");
        InIndiForm<TVelkColorBitBtn>("IndiAddNote")->click();
        QCOMPARE(anna->Notes.Count(), 2);
        // The new link is appended, so index 1 is the new note and index 0 is still the birth
        // note.
        QCOMPARE(anna->Notes.GetItem(1)->RefCount, 1);
        QVERIFY(Lines(notes->Listbox).contains("Tagebuch")); // refreshed
        QVERIFY(CountsAreLinks());

        // The person's and the birth's link both go; the unused note is
        // freed only when the user agrees.
        Select(list, "Geburt im Winter");
        // The answer No keeps the note in the tree. Its count goes from 2 to 0, since both links
        // are removed whatever the answer.
        Dialogs::SetNextAnswer(false);
        InIndiForm<TVelkColorBitBtn>("IndiDeleteNote")->click();
        QCOMPARE(Dialogs::TakeShownTexts().size(), 1);
        QCOMPARE(Note("@N1@")->RefCount, 0);
        QVERIFY(Lines(notes->Listbox).contains("Geburt im Winter")); // kept, unlinked
        QCOMPARE(Lines(list), QStringList{"Tagebuch"});
        QVERIFY(CountsAreLinks());

        Select(list, "Tagebuch");
        Dialogs::SetNextAnswer(true);
        InIndiForm<TVelkColorBitBtn>("IndiDeleteNote")->click();
        QVERIFY(!Lines(notes->Listbox).contains("Tagebuch"));
        // Three at the start, one added and one freed. @N1@ is still among them, without any link.
        QCOMPARE(FamTree->NOTEs.Count(), 3);
    }

    void thePartnershipsNotesAndMedia() {
        ShowIndiForm()->SetIndi(Person("@I1@"));
        // The tree's only family, which the window shows as Anna's partnership.
        TFamily* family = FamTree->FAMilies.GetItem(0);
        auto* notes = InIndiForm<QListWidget>("MarriageNotes");
        QCOMPARE(Lines(notes), QStringList{"Hochzeit in Kiel"});
        // The picture is Karl's too: unlinking it from the partnership keeps it.
        auto* media = InIndiForm<QListWidget>("MarriageDocuments");
        QCOMPARE(Lines(media), QStringList{"Bild"});
        media->setCurrentRow(0);
        InIndiForm<TVelkColorBitBtn>("MarriageDeleteMultimedia")->click();
        QVERIFY(family->multimedias.Empty());
        // Two links less the partnership's leave Karl's own.
        QCOMPARE(Medium("@M1@")->RefCount, 1);
        QVERIFY(Lines(media).isEmpty());
        QVERIFY(CountsAreLinks());

        Dialogs::SetNextFileName(Program.FilePath("hochzeit.jpg"));
        AnswerMultimediaEditor("Hochzeitsbild");
        InIndiForm<TVelkColorBitBtn>("MarriageAddMultimedia")->click();
        QCOMPARE(family->multimedias.Count(), 1);
        QCOMPARE(Lines(media), QStringList{"Hochzeitsbild"});
        QVERIFY(CountsAreLinks());

        notes->setCurrentRow(0);
        // The wedding note has no other link, so removing this one brings up the question; with
        // Yes the note is freed, and the lookup below gives null.
        Dialogs::SetNextAnswer(true);
        InIndiForm<TVelkColorBitBtn>("MarriageDeleteNote")->click();
        QVERIFY(!Note("@N2@"));
        QVERIFY(family->notes.Empty());
    }

    // The line deleted is the link that goes: the birth's sound, not another.
    void deletingAnEventsMediumFreesItAtItsLastLink() {
        TIndividual* anna = Person("@I1@");
        ShowIndiForm()->SetIndi(anna);
        auto* media = InIndiForm<QListWidget>("IndiDocuments");
        // The sound hangs on the birth and not on Anna herself, which the text in front of the
        // title shows.
        QCOMPARE(Lines(media), QStringList{"Birth: Ton"});
        QVERIFY(!media->item(0)->icon().isNull()); // the sound's image
        media->setCurrentRow(0);
        InIndiForm<TVelkColorBitBtn>("IndiDeleteMultimedia")->click();
        // The only link is gone, and the medium with it. Notes are treated differently: they are
        // freed only after a question.
        QVERIFY(!Medium("@M2@")); // no question for a medium
        QVERIFY(anna->Events.GetItem(0)->multimedias.Empty());
        QVERIFY(Dialogs::TakeShownTexts().isEmpty());
    }

    void aDroppedNoteOrMediumLinksOnceToThePersonOrPartnership() {
        TIndividual* otto = Person("@I3@");
        ShowIndiForm()->SetIndi(otto);
        TNotesForm* notes = ShowNotesForm();
        Select(notes->Listbox, "Ohne Bezug");
        // The drag data is kept and used for every drop of the note in this test, so the repeated
        // drop really carries the same record.
        auto data = DragOf(notes->Listbox);
        QCOMPARE(data->text(), QString("Ohne Bezug"));
        // Any control of the dates sheet takes it and turns to the notes sheet.
        QVERIFY(Drop(InIndiForm("BirthDay"), data.get()));
        QCOMPARE(otto->Notes.Count(), 1);
        QCOMPARE(Note("@N3@")->RefCount, 1);
        QCOMPARE(InIndiForm<QTabWidget>("IndiPageControl")->currentWidget()->objectName(),
                 QString("SheetNotes"));
        QCOMPARE(Lines(notes->People), QStringList{"Zander, Otto"});
        QVERIFY(Drop(InIndiForm("IndiNotes"), data.get())); // again: nothing changes
        QCOMPARE(otto->Notes.Count(), 1);
        QCOMPARE(Note("@N3@")->RefCount, 1);
        // Otto has no partnership: its pane takes nothing; the names take nothing.
        QVERIFY(!Drop(InIndiForm("MarriageNotes"), data.get()));
        // Refused although Otto could take the note: whether a drop is taken depends on the part
        // of the window as well as on the person.
        QVERIFY(!Drop(InIndiForm("FirstName"), data.get()));
        QVERIFY(!Drop(InIndiForm("Marriages"), data.get()));

        ShowIndiForm()->SetIndi(Person("@I1@"));
        TMediaForm* media = ShowMediaForm();
        Select(media->Listbox, "Ton");
        // For Anna, who has a partnership, a control of its pane takes the medium, and the link
        // goes to the family and not to Anna.
        QVERIFY(Drop(InIndiForm("MarriageEvents"), DragOf(media->Listbox).get()));
        QCOMPARE(FamTree->FAMilies.GetItem(0)->multimedias.Count(), 2);
        // Anna stands twice, for the partnership and for her birth; Karl once, for the
        // partnership.
        QCOMPARE(Lines(media->People), (QStringList{"Müller, Karl", "Weiß, Anna", "Weiß, Anna"}));
        QCOMPARE(Medium("@M2@")->RefCount, 2);
    }

    // A drop whose record went, whose tree was replaced, or that another
    // program made is refused and never followed.
    void aStaleOrForeignDropIsRefused() {
        TIndividual* otto = Person("@I3@");
        ShowIndiForm()->SetIndi(otto);
        TNotesForm* notes = ShowNotesForm();
        Select(notes->Listbox, "Ohne Bezug");
        auto data = DragOf(notes->Listbox);
        // The note is freed after the drag data was made, so the data now refers to a record that
        // no longer exists. It has to be recognised as stale without touching the old record.
        FreeNote(Note("@N3@"));
        QVERIFY(!DroppedNote(data.get()));
        QVERIFY(!Drop(InIndiForm("IndiNotes"), data.get()));
        QVERIFY(otto->Notes.Empty());

        QMimeData forged; // the right formats, another program's token
        // The number matches the tag of the notes list, so the foreign token is all that can give
        // the data away.
        forged.setData(DragSourceTagFormat, "someone-else:2");
        forged.setData("application/x-tiru-record", "1");
        QCOMPARE(DragSourceTagOf(&forged), TDragSourceTag::None);
        QVERIFY(!Drop(InIndiForm("IndiNotes"), &forged));

        Select(notes->Listbox, "Hochzeit in Kiel");
        data = DragOf(notes->Listbox);
        // The counter-check: the data is good up to here, so the refusal below comes from reading
        // the file and from nothing else.
        QVERIFY(DroppedNote(data.get()));
        // Reading replaces the whole tree, and pointers taken before, such as otto, must not be
        // used after it. Hence the person is looked up again below.
        QVERIFY(ReadGedcomFile(Program.FilePath("tree.ged").toStdString()));
        QVERIFY(!DroppedNote(data.get()));
        ShowIndiForm()->SetIndi(Person("@I3@"));
        QVERIFY(!Drop(InIndiForm("IndiNotes"), data.get()));
        QVERIFY(Person("@I3@")->Notes.Empty());
    }

    void aDroppedPlaceSetsThePlaceAndRefreshesThePlacesWindow() {
        ShowIndiForm()->SetIndi(Person("@I1@"));
        TLocationsForm* places = ShowLocationsForm();
        Select(places->Listbox, "Berlin");
        auto data =
            std::unique_ptr<QMimeData>(places->Listbox->model()->mimeData({places->Listbox->currentIndex()}));
        QVERIFY(!Drop(InIndiForm("DivorceDay"), data.get())); // places go only onto place edits
        QVERIFY(Drop(InIndiForm("DivorceLocation"), data.get()));
        // The family had no divorce place before, so Berlin can only come from the drop.
        QCOMPARE(FamTree->FAMilies.GetItem(0)->events.GetFirstLocation(EventKind::Divorce),
                 std::string("Berlin"));
        Select(places->Listbox, "Berlin");
        // The divorce is the partnership's, so its place also counts for Karl, who had nothing to
        // do with Berlin before.
        QVERIFY(Lines(places->People).contains("Müller, Karl")); // refreshed: Karl is there now
    }

    void theEventEditorTakesPlacesNotesAndMedia() {
        TIndividual* anna = Person("@I1@");
        ShowIndiForm()->SetIndi(anna);
        InIndiForm<QListWidget>("IndiEvents")->setCurrentRow(0);
        InIndiForm<TVelkColorBitBtn>("IndiEditEvent")->click();
        QVERIFY(EditEventForm);
        // This is the event in the tree, not a new one. Drops therefore show in its lists and in
        // the use counts at once, while the editor is still open.
        TEvent* birth = EditEventForm->Event;
        TNotesForm* notes = ShowNotesForm();
        Select(notes->Listbox, "Ohne Bezug");
        auto note = DragOf(notes->Listbox);
        // The date field is not on the notes sheet: the editor takes the note on it all the same
        // and turns to the sheet where the new line can be seen.
        QVERIFY(Drop(EditEventForm->Date, note.get()));
        QVERIFY(Drop(EditEventForm->Date, note.get())); // twice: linked once
        QCOMPARE(birth->notes.Count(), 2);
        QCOMPARE(Note("@N3@")->RefCount, 1);
        QCOMPARE(EditEventForm->PageControl->currentWidget(), EditEventForm->SheetNotes);
        QCOMPARE(Lines(EditEventForm->Notes), (QStringList{"Geburt im Winter", "Ohne Bezug"}));
        Select(notes->Listbox, "Ohne Bezug");
        QCOMPARE(Lines(notes->People), QStringList{"Weiß, Anna"}); // refreshed
        QVERIFY(CountsAreLinks());

        TMediaForm* media = ShowMediaForm();
        Select(media->Listbox, "Bild");
        QVERIFY(Drop(EditEventForm->OK, DragOf(media->Listbox).get()));
        QCOMPARE(birth->multimedias.Count(), 2);
        // Karl, the family and now the birth.
        QCOMPARE(Medium("@M1@")->RefCount, 3);
        QCOMPARE(EditEventForm->PageControl->currentWidget(), EditEventForm->SheetMedia);

        TLocationsForm* places = ShowLocationsForm();
        Select(places->Listbox, "Berlin");
        QMimeData* place = places->Listbox->model()->mimeData({places->Listbox->currentIndex()});
        // Emptied first, because the birth is in Berlin already and the check below would
        // otherwise pass without a drop.
        EditEventForm->Location->clear();
        // The place lands in the location field whichever control it was dropped on, and the
        // editor turns back from the media sheet to the dates.
        QVERIFY(Drop(EditEventForm->Agency, place));
        delete place;
        QCOMPARE(EditEventForm->Location->text(), QString("Berlin"));
        QCOMPARE(EditEventForm->PageControl->currentWidget(), EditEventForm->SheetDates);
    }

    void deletingAPersonRefreshesTheWindows() {
        TNotesForm* notes = ShowNotesForm();
        TMediaForm* media = ShowMediaForm();
        // The lambda is called when the program asks for the person. The second answer agrees to
        // the deletion.
        SetNextChooseAnswer([] { return Person("@I2@"); });
        Dialogs::SetNextAnswer(true);
        Program.Main()->MenuDeleteIndividualClick();
        QVERIFY(!Person("@I2@"));
        // The partnership stays with Anna; Karl's own link went with him.
        QCOMPARE(PeopleOf(media, "Bild"), QStringList{"Weiß, Anna"});
        // Of the two links, Karl's own and the partnership's, the second remains.
        QCOMPARE(Medium("@M1@")->RefCount, 1);
        QCOMPARE(PeopleOf(notes, "Hochzeit in Kiel"), QStringList{"Weiß, Anna"});
    }

    // A partnership going changes who uses the wedding note: the window
    // gathers it again once the change is done.
    void aFreedPartnershipLeavesTheListsOnceTheChangeIsDone() {
        TNotesForm* notes = ShowNotesForm();
        Select(notes->Listbox, "Hochzeit in Kiel");
        QCOMPARE(Lines(notes->People), (QStringList{"Müller, Karl", "Weiß, Anna"}));
        // Called directly on the model, with no window involved, so the notes window has to learn
        // of the change by itself.
        FreeFamily(FamTree->FAMilies.GetItem(0));
        QCOMPARE(Note("@N2@")->RefCount, 0);
        // The count above is right at once, but the people list follows later from the event loop.
        // QTRY_VERIFY keeps the loop running and repeats the check until it holds or the time is
        // up; a plain QVERIFY would look too early.
        QTRY_VERIFY(notes->People->isHidden() || notes->People->count() == 0);
        QCOMPARE(SelectedText(notes->Listbox), QString("Hochzeit in Kiel"));
    }

    void thePicturesInBothLanguages() {
        for (TLanguageId language : {LanguageEnglish, LanguageGerman}) {
            SetLanguage(language);
            const QString suffix = language == LanguageGerman ? "de" : "en";
            ShowIndiForm()->SetIndi(Person("@I1@"));
            // The language must be set first, since the form takes its texts from the language
            // current at the time of the call.
            TranslateForm(IndiForm);
            auto* pages = InIndiForm<QTabWidget>("IndiPageControl");
            for (const char* sheet : {"SheetNotes", "SheetMedia"}) {
                pages->setCurrentWidget(InIndiForm(sheet));
                // The partnership's pane is turned to the matching sheet, so each picture shows
                // the notes or the media of both the person and the partnership.
                InIndiForm<QTabWidget>("MarriagePageControl")
                    ->setCurrentWidget(
                        InIndiForm(sheet == std::string("SheetNotes") ? "SheetMNotes" : "SheetMMedia"));
                SaveGrab(FrameOf(IndiForm)->grab().toImage(), QString("person-%1-%2.png").arg(sheet, suffix));
            }
            // The casts give both windows their common base type, without which the braced list
            // would have no single element type.
            for (TLinkedRecordsForm* form : {static_cast<TLinkedRecordsForm*>(ShowNotesForm()),
                                             static_cast<TLinkedRecordsForm*>(ShowMediaForm())}) {
                TranslateForm(form);
                // With a line selected, the picture also shows the people list filled for that
                // record.
                form->Listbox->setCurrentRow(0);
                QVERIFY(!form->ButtonEdit->toolTip().isEmpty());
                SaveGrab(FrameOf(form)->grab().toImage(), form->objectName() + "-" + suffix + ".png");
            }
            QCOMPARE(NotesForm->LabelAssocIndis->text(), language == LanguageGerman
                                                             ? QString("zugeordnete Personen")
                                                             : QString("Associated Individuals"));
            QCOMPARE(MediaForm->ButtonAdd->toolTip(), language == LanguageGerman
                                                          ? QString("neues Medium hinzufügen")
                                                          : QString("add a medium"));
        }
        // The language is shared by the whole program, and the other tests compare English texts,
        // so it must not be left on German.
        SetLanguage(LanguageEnglish);
    }
};

// Creates the QApplication the windows need and runs the private slots in the order of their
// declaration, with init and cleanup around each.
QTEST_MAIN(NotesMediaTest)
#include "NotesMediaTest.moc"
