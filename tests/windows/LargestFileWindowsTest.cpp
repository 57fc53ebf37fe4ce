// The person window, the list windows and the person dialog on the largest real file, in both
// languages: every label, caption and line shows whole. Pictures of them go
// to TIRU_GRAB_DIR.

#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QtTest>

#include "IndiNewOrSelectTestDriver.h"
#include "editing/lists/LocationsForm.h"
#include "editing/lists/MediaForm.h"
#include "editing/lists/NotesForm.h"
#include "editing/person/IndiForm.h"
#include "editing/person/IndiFormFamilyLinks.h"
#include "model/FamTree.h"
#include "shell/SetupForm.h"
#include "shell/Translate.h"
#include "support/Grab.h"
#include "support/ProgramOnTree.h"
#include "support/SharedGedcomFolder.h"
#include "texts/LanguageTexts.h"

namespace {
// The labels and captioned buttons of Window whose text does not fit them,
// and the labels that end in two colons.
QStringList CutTexts(const QWidget* Window) {
    // Each entry names the widget and quotes its text, so the callers can join the list into a
    // failure message. A label is measured against its contents rectangle, which leaves out frame
    // and margins. Labels that wrap are not measured, as their text may take several lines. The
    // colon check is the else branch, so it also reaches hidden labels and wrapped ones.
    QStringList cut;
    for (const QLabel* label : Window->findChildren<QLabel*>())
        if (label->isVisible() && !label->wordWrap() && !label->text().isEmpty() &&
            label->contentsRect().width() < label->fontMetrics().horizontalAdvance(label->text()))
            cut << label->objectName() + " \"" + label->text() + "\"";
        else if (label->text().endsWith("::"))
            cut << label->objectName() + " \"" + label->text() + "\" (two colons)";
    // A caption needs its text width plus 6 pixels: one of 70 pixels asks for a button at least 76
    // wide. The ampersands, which mark shortcut keys, are taken out of a copy because remove()
    // changes the string it is called on.
    for (const QAbstractButton* button : Window->findChildren<QAbstractButton*>())
        if (button->isVisible() && !button->text().isEmpty() &&
            button->width() <
                button->fontMetrics().horizontalAdvance(QString(button->text()).remove('&')) + 6)
            cut << button->objectName() + " \"" + button->text() + "\"";
    return cut;
}

QString LanguageName(TLanguageId Language) {
    return QString::fromUtf8(LanguageNames[Language].data());
}

// Length is the size of the names text, not its width in pixels. The first of equally long ones
// wins, and a tree without families gives null.
TFamily* WithLongestNames() {
    TFamily* longest = nullptr;
    for (TFamily* f : FamTree->FAMilies)
        if (!longest || f->Names().size() > longest->Names().size())
            longest = f;
    return longest;
}

// The person with the most children, whose partnership and children lists fill.
TIndividual* WithMostChildren() {
    TIndividual* most = nullptr;
    // Starting below zero lets a person without children be chosen when nobody has more.
    int children = -1;
    for (TIndividual* p : FamTree->INDIviduals) {
        int n = 0;
        for (const TFamily* f : p->FAMS)
            n += f->Children.count();
        // Only persons who already have a parent family count, so that the family linked later
        // becomes the second. Somebody with 9 children but no parents is passed over for somebody
        // with 7 and parents. Ties keep the first person found.
        if (n > children && !p->FAMC.Empty()) {
            most = p;
            children = n;
        }
    }
    return most;
}
} // namespace

// The tree is loaded once and shared by the tests, so the parent link that the first one adds
// stays for those after it. Each test sets its own language before it opens a window.
class LargestFileWindowsTest : public QObject {
    Q_OBJECT

    TProgramOnTree Program;

private slots:
    void initTestCase() {
        const std::filesystem::path path = SharedGedcomFolder() / "ROYALS.GED";
        QFile file(QString::fromStdString(path.string()));
        if (!file.open(QIODevice::ReadOnly)) {
            QSKIP_OR_FAIL_IN_CI("the shared GEDCOM files are not here");
        }
        // The bytes belong to a temporary that lives until this call returns.
        Program.Start(file.readAll().constData(), "ROYALS.GED");
        QVERIFY(FamTree->INDIviduals.Count() > 3000);
    }
    void cleanupTestCase() { Program.Stop(); }

    // With two parent families, the longer of the file's family names among them.
    void thePersonWindowShowsEveryTextWhole() {
        TIndividual* person = WithMostChildren();
        // Linked once, before the loop: the count of two parent families below has to hold in both
        // languages.
        LinkChild(WithLongestNames(), person, Relation::Adoptive, Relation::Adoptive);
        for (TLanguageId language : {LanguageEnglish, LanguageGerman}) {
            // The language has to be set before the forms are translated, and both come before the
            // person is filled in.
            SetLanguage(language);
            TranslateAllForms();
            ShowIndiForm()->SetIndi(person);
            QMdiSubWindow* frame = qobject_cast<QMdiSubWindow*>(IndiForm->parentWidget());
            frame->move(0, 0);
            // Pending layout and paint events run first, so that the picture and the widths
            // measured below are those of the finished window.
            QCoreApplication::processEvents();
            // Saved ahead of the checks, so a failing run still leaves its picture.
            SaveGrab(frame->grab().toImage(), "tiru-person-royals-" + LanguageName(language) + ".png");
            auto* parents = IndiForm->findChild<QListWidget*>("OtherParents");
            QCOMPARE(parents->count(), 2);
            // Both lines in full height; a line longer than the pane leaves
            // room for ends in "..." and shows whole as its tooltip.
            QVERIFY(!parents->horizontalScrollBar()->isVisible());
            for (int i = 0; i < parents->count(); ++i) {
                // Item rectangles are in viewport coordinates: two rows of 20 pixels end at 19 and
                // 39, which a viewport 40 high holds.
                QVERIFY(parents->visualItemRect(parents->item(i)).bottom() <= parents->viewport()->height());
                QCOMPARE(parents->item(i)->toolTip(), parents->item(i)->text());
            }
            const QStringList cut = CutTexts(IndiForm);
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join(", ")));
        }
    }

    // The places, notes and media windows with the file's records (it has
    // places only).
    void theListWindowsShowEveryTextWhole() {
        for (TLanguageId language : {LanguageEnglish, LanguageGerman}) {
            SetLanguage(language);
            TranslateAllForms();
            QVERIFY(ShowLocationsForm()->findChild<QListWidget*>("Listbox")->count() > 100);
            // The element type is spelled out because the three functions return pointers to
            // different classes.
            for (QWidget* window :
                 std::initializer_list<QWidget*>{ShowLocationsForm(), ShowNotesForm(), ShowMediaForm()}) {
                auto* list = window->findChild<QListWidget*>("Listbox");
                QVERIFY(list);
                // Selecting the first entry fills the window from a record; an empty list has no
                // row to select.
                list->setCurrentRow(0);
                QCoreApplication::processEvents();
                SaveGrab(window->parentWidget()->grab().toImage(),
                         "tiru-" + window->objectName() + "-royals-" + LanguageName(language) + ".png");
                const QStringList cut = CutTexts(window);
                QVERIFY2(cut.isEmpty(), qPrintable(window->objectName() + ": " + cut.join(", ")));
            }
        }
        SetLanguage(LanguageEnglish);
    }

    void thePersonDialogShowsEveryTextWhole() {
        for (TLanguageId language : {LanguageEnglish, LanguageGerman}) {
            SetLanguage(language);
            TranslateAllForms();
            QStringList cut;
            bool shown = false, listed = false;
            // Set up before ChooseIndividual, which blocks until the dialog closes. The action
            // runs inside that call, so the locals it captures by reference are still alive.
            WhenShown([&](TIndiNewOrSelectForm& Form) {
                shown = true;
                Form.VelkColorBitBtn1->click();
                listed = WaitForList(Form);
                QCoreApplication::processEvents();
                // The result is only stored here and checked after the dialog has closed, since a
                // failing QVERIFY would return from the lambda alone.
                cut = CutTexts(&Form);
                SaveGrab(Form.grab().toImage(),
                         "tiru-person-dialog-royals-" + LanguageName(language) + ".png");
            });
            ChooseIndividual(cmSelectOrCreate, 0xFF0064, "Vater von Victoria", nullptr, cgMale, nullptr,
                             "Hanover");
            // Without this check, a dialog that never appeared would leave the list of cut texts
            // empty and pass.
            QVERIFY(shown && listed);
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join(", ")));
        }
        SetLanguage(LanguageEnglish);
    }
};

QTEST_MAIN(LargestFileWindowsTest)
#include "LargestFileWindowsTest.moc"
