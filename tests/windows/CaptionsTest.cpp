/*
 * Starts the whole program on a small family tree, once per language where a test needs both, and
 * checks what its windows show. A test calls StartIn() first, then opens forms through the
 * program's own Show functions and reads captions, geometry or pixels from the live widgets. The
 * forms are reached through globals such as IndiForm and EditEventForm, so they can be used only
 * between StartIn() and the Stop() in cleanup(). Some tests also save pictures of the windows,
 * which are not compared with anything.
 */
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "app/MainWindow.h"
#include "app/ToolGlyphs.h"
#include "controls/ColorBitBtn.h"
#include "editing/editors/EditDate.h"
#include "editing/event/EditEvent.h"
#include "editing/lists/LocationsForm.h"
#include "editing/person/IndiForm.h"
#include "model/FamTree.h"
#include "model/Individual.h"
#include "platform/Dialogs.h"
#include "platform/Registry.h"
#include "shell/SetupForm.h"
#include "support/Grab.h"
#include "support/ProgramOnTree.h"
#include "texts/LanguageTexts.h"

// What a new user reads first, in both languages: captions, Qt's own buttons,
// the tool bar, and lists whose lines show whole.
namespace {
// Tests depend on details here: Johann is the first INDI record, his name carries underscores that
// captions must drop, and Berlin is the only PLAC.
const char* Tree = "0 HEAD\n1 CHAR UTF-8\n"
                   "0 @I1@ INDI\n1 NAME Johann _Friedrich_ Wilhelm /Müller/\n1 SEX M\n"
                   "1 BIRT\n2 DATE 5 MAR 1900\n2 PLAC Berlin\n1 DEAT\n2 DATE 1980\n1 FAMS @F1@\n"
                   "0 @I2@ INDI\n1 NAME Anna Sophie /Schmidt/\n1 SEX F\n"
                   "1 BIRT\n2 DATE ABT 1903\n1 DEAT\n2 DATE 12 NOV 1991\n1 FAMS @F1@\n"
                   "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n"
                   "0 TRLR\n";

// Index 0 is the first person of Tree, so the order of its records matters. Call it only after
// StartIn() has loaded the tree.
TIndividual* Johann() {
    return FamTree->INDIviduals.GetItem(0);
}

// Searches all levels below Root and needs both name and type to match. A miss ends the whole test
// program through qFatal, so callers use the result without a null check.
template <class T> T* Child(QObject* Root, const char* Name) {
    T* w = Root->findChild<T*>(Name);
    if (!w)
        qFatal("no %s", Name);
    return w;
}

// Whether every line of the list shows whole, without scrolling sideways.
bool LinesShowWhole(const QListWidget* List) {
    const int width = List->viewport()->width();
    for (int i = 0; i < List->count(); ++i) {
        // Item rectangles are in viewport coordinates, and right() is left + width - 1: in a
        // viewport 200 wide, a line filling it ends at 199 and passes, while 200 is already cut
        // off.
        const QRect line = List->visualItemRect(List->item(i));
        // The height of 0 is no limit: the returned rectangle grows to what the wrapped text
        // needs, and grows wider than the viewport if a single word does not fit.
        const QRect text =
            List->fontMetrics().boundingRect(QRect(0, 0, width, 0), Qt::TextWordWrap, List->item(i)->text());
        if (line.right() >= width || text.width() > line.width() || text.height() > line.height())
            return false;
    }
    // An empty list fails, so a test cannot pass because nothing was listed.
    return List->count() > 0;
}

// The box is never shown. It is built anew on each call, so its button takes the translation in
// force at that moment.
QString YesButtonText() {
    QMessageBox box(QMessageBox::NoIcon, "x", "y", QMessageBox::Yes | QMessageBox::No);
    return box.button(QMessageBox::Yes)->text();
}
} // namespace

class CaptionsTest : public QObject {
    Q_OBJECT

    TProgramOnTree Program;

    void StartIn(const char* Language) { Program.Start(Tree, "tree.ged", Language); }

    // Not a slot, so Qt Test does not run it as a test. The _data slots share it, and each row
    // runs their test once.
    void Languages() {
        QTest::addColumn<QByteArray>("language");
        QTest::newRow("German") << QByteArray("deutsch");
        QTest::newRow("English") << QByteArray("english");
    }

private slots:
    // Runs after each row, also when a failed check has left the test early, so the next StartIn()
    // finds the program stopped.
    void cleanup() { Program.Stop(); }

    void theEventEditorNamesThePersonPlainlyAndShowsItsOK_data() { Languages(); }
    void theEventEditorNamesThePersonPlainlyAndShowsItsOK() {
        QFETCH(QByteArray, language);
        StartIn(language);
        ShowIndiForm()->SetIndi(Johann());
        Child<TVelkColorBitBtn>(IndiForm, "BirthDetail")->click();
        QVERIFY(EditEventForm);
        const bool german = language == "deutsch";
        QCOMPARE(EditEventForm->windowTitle(), german ? QString("Geburt von Johann Friedrich Wilhelm Müller")
                                                      : QString("Birth of Johann Friedrich Wilhelm Müller"));
        QCOMPARE(EditEventForm->OK->text(), german ? QString("OK") : QString("&OK"));

        const QString tag = QTest::currentDataTag();
        QTest::qWait(20); // laid out with their texts
        SaveGrab(IndiForm->window()->grab().toImage(), "main-" + tag + ".png");
        SaveGrab(IndiForm->parentWidget()->grab().toImage(), "person-" + tag + ".png");
        SaveGrab(EditEventForm->parentWidget()->grab().toImage(), "event-" + tag + ".png");
        // Set before the click, because a click that opens a modal dialog returns only once it is
        // closed. The timer fires inside the dialog's event loop, takes the picture and closes it.
        QTimer::singleShot(0, EditDateForm, [tag] {
            SaveGrab(EditDateForm->grab().toImage(), "date-" + tag + ".png");
            EditDateForm->reject();
        });
        EditEventForm->DateEditButton->click();
    }

    void qtsOwnButtonsFollowTheLanguage() {
        StartIn("deutsch");
        QCOMPARE(YesButtonText(), QString("&Ja"));
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Open"), QString("Öffnen"));
        SetupForm->show();
        // value(0) gives null when nothing matches, so the check below reports a missing language
        // instead of crashing.
        QListWidgetItem* english = SetupForm->LangList->findItems("english", Qt::MatchExactly).value(0);
        QVERIFY(english);
        SetupForm->LangList->setCurrentItem(english);
        // No mouse is involved, so the handler is called by hand, after the current item is set.
        SetupForm->LangListClick();
        QCOMPARE(YesButtonText(), QString("&Yes"));
        // Switching back shows that the English texts do not linger over the German ones.
        SetupForm->LangList->setCurrentItem(
            SetupForm->LangList->findItems("deutsch", Qt::MatchExactly).value(0));
        SetupForm->LangListClick();
        QCOMPARE(YesButtonText(), QString("&Ja"));
        SetupForm->hide();
    }

    void noToolButtonCoversAnother_data() { Languages(); }
    void noToolButtonCoversAnother() {
        QFETCH(QByteArray, language);
        StartIn(language);
        QList<TVelkColorBitBtn*> buttons;
        for (const char* name : {"ButtonNewIndividual", "ButtonEditIndividual", "ButtonLocations",
                                 "ButtonNotes", "ButtonMedia", "SpeedButton6"})
            buttons << Child<TVelkColorBitBtn>(Program.Main(), name);
        // geometry() is relative to the parent widget, so the comparison means something only for
        // buttons that share one parent.
        for (const TVelkColorBitBtn* a : buttons)
            for (const TVelkColorBitBtn* b : buttons)
                QVERIFY2(a == b || !a->geometry().intersects(b->geometry()),
                         qPrintable(a->objectName() + " covers " + b->objectName()));
    }

    // The disabled picture is the right half of each glyph.
    void aDisabledToolGlyphKeepsItsPicture_data() {
        QTest::addColumn<int>("glyph");
        QTest::newRow("Save") << int(TToolGlyph::Save);
        QTest::newRow("Notes") << int(TToolGlyph::Notes);
        QTest::newRow("New person") << int(TToolGlyph::NewPerson);
    }
    void aDisabledToolGlyphKeepsItsPicture() {
        QFETCH(int, glyph);
        const QImage image = ToolGlyph(TToolGlyph(glyph)).toImage();
        // The bottom left pixel gives the colour that counts as background. It is left out of the
        // set, so a white or grey found below belongs to the picture.
        const QColor transparent = image.pixelColor(0, image.height() - 1);
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 16; x < 32; ++x)
                if (image.pixelColor(x, y) != transparent)
                    colours.insert(image.pixel(x, y));
        QVERIFY(colours.contains(QColor(Qt::white).rgb()));
        QVERIFY(colours.contains(QColor(128, 128, 128).rgb()));
    }

    void thePartnershipAndPlacePersonListsShowWholeLines_data() { Languages(); }
    void thePartnershipAndPlacePersonListsShowWholeLines() {
        QFETCH(QByteArray, language);
        StartIn(language);
        ShowIndiForm()->SetIndi(Johann());
        QVERIFY(LinesShowWhole(Child<QListWidget>(IndiForm, "Marriages")));

        TLocationsForm* places = ShowLocationsForm();
        QCOMPARE(places->Listbox->item(0)->text(), QString("Berlin")); // the tree's only place
        places->Listbox->setCurrentRow(0);
        // Fills People for the current row, so the row has to be chosen first.
        places->ListboxClick();
        QVERIFY(places->People->isVisible());
        QVERIFY(LinesShowWhole(places->People));
    }
};

QTEST_MAIN(CaptionsTest)
#include "CaptionsTest.moc"
