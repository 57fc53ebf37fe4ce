/*
 * Drives the setup dialog against temporary XDG folders and checks the association label, the
 * associate button, modal opening from the main window and the two hidden check boxes. The
 * association state comes from files in the sandbox, so a test changes those files and then reads
 * the label through ShownState, which opens the dialog again. Before each test init empties the
 * folders and sets English, so the tests do not depend on their order. HotTrackButtons is global
 * and outlives a dialog, so the test that changes it puts it back.
 */
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QTimer>
#include <QtTest>

#include "XdgSandbox.h"
#include "app/MainWindow.h"
#include "app/Startup.h"
#include "controls/ColorBitBtn.h"
#include "platform/FileAssociation.h"
#include "shell/SetupForm.h"
#include "shell/Translate.h"
#include "support/Grab.h"
#include "texts/LanguageTexts.h"

class SetupFormAssociationTest : public QObject {
    Q_OBJECT

    TXdgSandbox Xdg;
    QTemporaryDir Languages;

    // The text number the association label shows after the dialog is opened again.
    static int ShownState(TSetupForm& Form) {
        // Hiding comes first because show() does nothing on a visible widget, and the label reads
        // the state only on showing.
        Form.hide();
        Form.show();
        const int id = TagOf(Form.Label2);
        // A label whose text does not belong to its number gives -1, which equals none of the
        // expected numbers.
        if (Form.Label2->text() != Text(id))
            return -1;
        return id;
    }

private slots:
    void init() {
        Xdg.Reset();
        // Has to follow Reset, which would delete the MIME file written here.
        Xdg.SystemKnowsGedFiles();
        LanguageFolder = Languages.path().toStdString();
        SetLanguage(LanguageEnglish);
    }

    void theLabelShowsTheThreeStatesOfTheAssociation() {
        TSetupForm form;
        QCOMPARE(ShownState(form), 5702);
        QVERIFY(form.Label2->text().startsWith("Family tree files (*.GED) are not associated"));

        // The entry makes the other program known, and mimeapps.list then makes it the default for
        // the type.
        Xdg.OtherProgram(Xdg.DataHome(), "gramps.desktop");
        TXdgSandbox::Write(Xdg.ConfigHome() + "/mimeapps.list",
                           "[Default Applications]\napplication/x-gedcom=gramps.desktop;\n");
        QCOMPARE(ShownState(form), 5704);

        FileAssociation::AssociateGedFiles(QCoreApplication::applicationFilePath());
        QCOMPARE(ShownState(form), 5703);
        SetLanguage(LanguageGerman);
        QCOMPARE(ShownState(form), 5703);
        QVERIFY(form.Label2->text().startsWith("Familienbaum-Dateien (*.GED) sind mit dieser Anwendung"));
    }

    void associateMakesThisProgramTheDefaultFromTheNextShowingOn() {
        TSetupForm form;
        form.show();
        QCOMPARE(TagOf(form.Label2), 5702);
        QCOMPARE(form.VelkColorBitBtn2->text(), QString("associate"));
        QCOMPARE(form.VelkColorBitBtn2->toolTip(),
                 QString("establishes the link between GED files and this software"));
        QTest::mouseClick(form.VelkColorBitBtn2, Qt::LeftButton);
        QCOMPARE(TagOf(form.Label2), 5702); // still the state read when it was shown
        QVERIFY(form.isVisible());
        QCOMPARE(ShownState(form), 5703);
        // The line breaks on both sides make this match a whole Exec line, so additional arguments
        // would fail.
        const QByteArray entry = TXdgSandbox::Read(Xdg.DataHome() + "/applications/tiru.desktop");
        QVERIFY(entry.contains(
            "\nExec=" + FileAssociation::DesktopExecValue(QCoreApplication::applicationFilePath()).toUtf8() +
            "\n"));
    }

    void preferencesOpensTheDialogModally() {
        TStartup start({"tiru"});
        QVERIFY(SetupForm && !SetupForm->isVisible());
        bool shownModally = false;
        // trigger() returns only when the modal dialog closes, so the check and the closing click
        // are queued beforehand and run inside the dialog's own event loop.
        QTimer::singleShot(0, [&shownModally] {
            shownModally = QApplication::activeModalWidget() == SetupForm;
            SetupForm->VelkColorBitBtn1->click();
        });
        start.Main()->Action("MenuPreferences")->trigger();
        QVERIFY(shownModally);
        QVERIFY(!SetupForm->isVisible());
        QCOMPARE(SetupForm->result(), int(QDialog::Accepted));
    }

    void theHiddenOptionsAreSetAsTheyCannotBeChanged() {
        TSetupForm form;
        QVERIFY(form.ConfirmParentChildDelete->isChecked());
        QVERIFY(!form.CheckBox1->isChecked());
        // isHidden() is used because the form is never shown here: isVisible() would be false for
        // every child.
        for (QCheckBox* box : {form.ConfirmParentChildDelete, form.CheckBox1})
            QVERIFY(box->isHidden() && !box->isEnabled());
        QVERIFY(HotTrackButtons);
        // The box starts unchecked, so setting false alone would change nothing and send no
        // signal.
        form.CheckBox1->setChecked(true);
        form.CheckBox1->setChecked(false);
        QVERIFY(!HotTrackButtons); // the box's state, the flat look off
        HotTrackButtons = true;
    }

    // Pictures to look at: the dialog in both languages.
    void grabsTheDialogInBothLanguages() {
        TSetupForm form;
        for (TLanguageId language : {LanguageGerman, LanguageEnglish}) {
            SetLanguage(language);
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            form.LangList->setCurrentRow(1);
            QCoreApplication::processEvents();
            QCOMPARE(form.windowTitle(), QString(language == LanguageGerman ? "Einstellungen" : "Setup"));
            // Child geometry is in the form's coordinates, like rect(), so this finds widgets that
            // either language pushes over the edge.
            for (QWidget* w : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (w->isVisible())
                    QVERIFY2(form.rect().contains(w->geometry()), qPrintable(w->objectName()));
            SaveGrab(form.grab().toImage(),
                     language == LanguageGerman ? "tiru-setup-german.png" : "tiru-setup-english.png");
            form.hide();
        }
    }
};

QTEST_MAIN(SetupFormAssociationTest)
#include "SetupFormAssociationTest.moc"
