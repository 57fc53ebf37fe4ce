/*
 * Checks how the main window starts, opens, saves and closes a tree file, changes its language and
 * chooses the folder for its file dialogs. Each test creates a TStartup from command line words
 * and works on its main window, while the loaded tree is reached through the global FamTree.
 * Answers to dialogs have to be queued before the command that asks for them; the texts shown are
 * collected afterwards with TakeShownTexts. The settings lie in a temporary folder and are removed
 * before each test, so none depends on what another stored.
 */
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "app/MainWindow.h"
#include "app/Startup.h"
#include "controls/ColorBitBtn.h"
#include "model/FamTree.h"
#include "platform/Dialogs.h"
#include "platform/Registry.h"
#include "shell/Translate.h"
#include "support/Grab.h"
#include "texts/LanguageTexts.h"

namespace {
// Anna comes first, so she is the person that GetItem(0) returns in the tests below. Tests that
// expect a file to be left alone compare it with this text byte for byte.
const char* SmallTree = "0 HEAD\n1 CHAR ANSI\n0 @I1@ INDI\n1 NAME Anna /Weiß/\n1 SEX F\n1 FAMS @F1@\n"
                        "0 @I2@ INDI\n1 NAME Karl /Müller/\n1 SEX M\n1 FAMS @F1@\n"
                        "0 @F1@ FAM\n1 HUSB @I2@\n1 WIFE @I1@\n0 TRLR\n";
// Makes a file read-only for its user; root, who may write any file, is kept
// out by the immutable flag where the file system has one.
bool MakeReadOnly(const QString& Path, bool On) {
    QFile::setPermissions(Path,
                          On ? QFile::ReadOwner | QFile::ReadUser : QFile::ReadOwner | QFile::WriteOwner);
    // The permission bits are enough for an ordinary user, so the flag is not touched.
    if (::geteuid() != 0)
        return true;
    const int fd = ::open(QFile::encodeName(Path).constData(), O_RDONLY);
    if (fd < 0)
        return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    // Changes the one bit and keeps the file's other flags, which is why they are read first.
    flags = On ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    // If the flags could not be read, nothing is written and the caller gets false; this is what
    // happens on a file system without such flags.
    ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    return ok;
}
} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

    QTemporaryDir Config;
    // Shared by all tests and deleted with the test object.
    QTemporaryDir Files;

    // Opening for writing empties an existing file, so a name can be used again. The file is
    // closed on return, before the program reads it. A folder within Name has to exist already.
    QString WriteFile(const QString& Name, const QByteArray& Content) {
        const QString path = Files.filePath(Name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(Content);
        return path;
    }
    // The state of a menu in the menu bar is kept by its action. Name has to be an existing menu,
    // as the result of the search is used unchecked.
    static bool MenuEnabled(TMainForm* Main, const char* Name) {
        return Main->findChild<QMenu*>(Name)->menuAction()->isEnabled();
    }

private slots:
    // Set before the first use of the settings, so the tests do not touch those of the user
    // running them.
    void initTestCase() { qputenv("XDG_CONFIG_HOME", Config.path().toUtf8()); }

    void init() {
        // Removes the whole folder, and with it the last file and language an earlier test stored.
        QDir(Registry::Folder()).removeRecursively();
        Dialogs::TakeShownTexts();
        SetLanguage(LanguageEnglish);
    }

    void startWithAFileOpensItWhateverTheRegistrySays() {
        // A stored last file that differs from the argument shows which of the two wins.
        Registry::WriteString({}, "LastGedcomFile", "/nowhere/else.ged");
        const QString path = WriteFile("Familie Müller.ged", SmallTree);
        // The word after the path has no effect on what is opened.
        TStartup start({"tiru", path, "ignored"});
        TMainForm* main = start.Main();
        QCOMPARE(main->FileName, path);
        QVERIFY(FamTree);
        QCOMPARE(FamTree->INDIviduals.Count(), 2);
        QVERIFY(!FamTree->Modified);
        // The label shows the file's name without folder and extension.
        QCOMPARE(main->findChild<QLabel*>("Filename")->text(), QString("Familie Müller"));
        for (const char* menu : {"Edit1", "Lists1", "Graphs1", "WindowMenu"})
            QVERIFY2(MenuEnabled(main, menu), menu);
        QVERIFY(main->Action("MenuSave")->isEnabled());
        QVERIFY(main->findChild<TVelkColorBitBtn*>("ButtonNewIndividual")->isEnabled());
        QVERIFY(main->findChild<TVelkColorBitBtn*>("SpeedButton1")->isEnabled());
    }

    void startWithoutArgumentTakesTheLastFileFromTheOlderProgramsKey() {
        const QString path = WriteFile("last.ged", SmallTree);
        // init has removed the folder, so it has to be made again before a settings file can be
        // written there.
        QDir().mkpath(Registry::Folder());
        QSettings older(Registry::Folder() + "/Quillstream.ini", QSettings::IniFormat);
        older.setValue("LastGedcomFile", path);
        // Writes the value to disk now; the program reads the file while this object still exists.
        older.sync();
        {
            // The inner block ends the program before its settings are read below.
            TStartup start({"tiru"});
            QCOMPARE(start.Main()->FileName, path);
            start.Main()->close();
        }
        // The values are written to the program's own key at the end.
        QSettings own(Registry::Folder() + "/Tiru.ini", QSettings::IniFormat);
        // The path was stored under the older key alone, so finding it here shows that it was
        // carried over.
        QCOMPARE(own.value("LastGedcomFile").toString(), path);
        QCOMPARE(own.value("Language").toString(), QString("english"));
    }

    void startWithAMissingFileOpensNothingSilently() {
        Registry::WriteString({}, "LastGedcomFile", Files.filePath("gone.ged"));
        TStartup start({"tiru"});
        TMainForm* main = start.Main();
        QVERIFY(main->FileName.isEmpty());
        // A last file that has disappeared is no error at the start, unlike a missing file picked
        // in the open dialog.
        QVERIFY(Dialogs::TakeShownTexts().isEmpty());
        for (const char* menu : {"Edit1", "Lists1", "Graphs1", "WindowMenu"})
            QVERIFY2(!MenuEnabled(main, menu), menu);
        QVERIFY(!main->Action("MenuSave")->isEnabled());
        QVERIFY(!main->Action("MenuSaveAs")->isEnabled());
        QVERIFY(!main->findChild<TVelkColorBitBtn*>("ButtonSave")->isEnabled());
        QVERIFY(main->findChild<TVelkColorBitBtn*>("SpeedButton2")->isEnabled());
    }

    void openingAnUnreadableFileSaysSoAndLeavesNoFileOpen() {
        const QString good = WriteFile("good.ged", SmallTree);
        TStartup start({"tiru", good});
        TMainForm* main = start.Main();
        Dialogs::SetNextFileName(Files.filePath("missing.ged"));
        Dialogs::SetNextAnswer(true); // the OK of the message
        main->MenuOpenClick();
        QCOMPARE(Dialogs::TakeShownTexts(), QStringList{"File open error."});
        // The file opened before is not kept: after the failure no name is left and the menus are
        // off.
        QVERIFY(main->FileName.isEmpty());
        QVERIFY(!main->Action("MenuErrorReport")->isEnabled());
        QVERIFY(!MenuEnabled(main, "Edit1"));
        // An empty tree takes the place of the old one, so FamTree is not null even with no file
        // open.
        QVERIFY(FamTree && FamTree->INDIviduals.Count() == 0);
    }

    void openingAFileWithWarningsOffersTheReport() {
        TStartup start({"tiru"});
        TMainForm* main = start.Main();
        // A record with a tag the reader does not know is put in before the trailer. The file
        // still opens, but with a warning to report.
        Dialogs::SetNextFileName(
            WriteFile("odd.ged", QByteArray(SmallTree).replace("0 TRLR", "0 @X1@ FOO\n0 TRLR")));
        main->MenuOpenClick();
        QVERIFY(!main->FileName.isEmpty());
        QVERIFY(main->Action("MenuErrorReport")->isEnabled());
        Dialogs::SetNextFileName(WriteFile("clean.ged", SmallTree));
        main->MenuOpenClick();
        // The report belongs to the file opened last, so a file without warnings switches it off
        // again.
        QVERIFY(!main->Action("MenuErrorReport")->isEnabled());
    }

    void aFailedSaveKeepsTheTreeModifiedAndSaysWhy() {
        QTemporaryDir folder;
        const QString path = folder.filePath("tree.ged");
        // The copy lies in a folder of its own, which can be removed without harming the files of
        // other tests.
        QFile::copy(WriteFile("src.ged", SmallTree), path);
        TStartup start({"tiru", path});
        TMainForm* main = start.Main();
        FamTree->INDIviduals.GetItem(0)->Surname = "Neu";
        // Set by hand because the surname was written straight into the field.
        FamTree->Modified = true;
        folder.remove(); // the folder is gone: nothing can be written there
        Dialogs::SetNextAnswer(true);
        main->ButtonSaveClick();
        const QStringList shown = Dialogs::TakeShownTexts();
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown[0].startsWith("could not save"), qPrintable(shown[0]));
        // Had the flag been cleared, closing would no longer ask and the change would be lost.
        QVERIFY(FamTree->Modified);
    }

    void savingOverAReadOnlyFileFailsAndKeepsIt() {
        const QString path = WriteFile("readonly.ged", SmallTree);
        TStartup start({"tiru", path});
        FamTree->INDIviduals.GetItem(0)->SetGEDName("Berta /Weiß/");
        // Done after loading, so that reading works as usual and only the save is refused.
        if (!MakeReadOnly(path, true))
            QSKIP("this file system cannot keep root from writing a file");
        Dialogs::SetNextAnswer(true); // its rights changed since it was read: overwrite it all the same
        Dialogs::SetNextAnswer(true); // the OK of the error
        start.Main()->ButtonSaveClick();
        // Undone before the comparisons: a failed one leaves the function, and a file still
        // flagged immutable could not be deleted with the temporary folder.
        MakeReadOnly(path, false);
        const QStringList shown = Dialogs::TakeShownTexts();
        QCOMPARE(shown.size(), 2);
        // The first text is the question about overwriting, the second the error.
        QVERIFY2(shown[1].startsWith("could not save"), qPrintable(shown[1]));
        QVERIFY(FamTree->Modified);
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        // A refused save must not have emptied or partly rewritten the file.
        QCOMPARE(f.readAll(), QByteArray(SmallTree));
    }

    void closingStaysOpenWhenTheTreeCannotBeSaved() {
        QTemporaryDir folder;
        const QString path = folder.filePath("tree.ged");
        QFile::copy(WriteFile("gone.ged", SmallTree), path);
        TStartup start({"tiru", path});
        // Shown first, or the later check that the window is still visible would prove nothing.
        start.Main()->show();
        FamTree->INDIviduals.GetItem(0)->SetGEDName("Berta /Weiß/");
        folder.remove();
        Dialogs::SetNextAnswer(true); // yes, save
        Dialogs::SetNextAnswer(true); // the OK of the error
        // close returns false when the window refuses to close, here because the wanted save
        // failed.
        QVERIFY(!start.Main()->close());
        QVERIFY(start.Main()->isVisible());
        QVERIFY(FamTree->Modified);
        QCOMPARE(Dialogs::TakeShownTexts().size(), 2);
    }

    void closingAModifiedTreeAsksAndNoKeepsTheFile() {
        const QString path = WriteFile("keep.ged", SmallTree);
        TStartup start({"tiru", path});
        FamTree->INDIviduals.GetItem(0)->SetGEDName("Berta /Weiß/");
        // False is the answer No: the window closes and the change is dropped.
        Dialogs::SetNextAnswer(false);
        start.Main()->close();
        QCOMPARE(Dialogs::TakeShownTexts(), QStringList{"Save changes to current family tree?"});
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        QCOMPARE(f.readAll(), QByteArray(SmallTree));
    }

    void languageSwitchReTextsMenusAndButtonsTheSameWayEveryTime() {
        TStartup start({"tiru", WriteFile("lang.ged", SmallTree)});
        TMainForm* main = start.Main();
        auto* edit = main->findChild<TVelkColorBitBtn*>("ButtonEditIndividual");
        auto* locations = main->findChild<TVelkColorBitBtn*>("ButtonLocations");
        QCOMPARE(main->findChild<QMenu*>("File1")->title(), QString("&File"));
        QCOMPARE(edit->text(), QString("Edit"));
        QCOMPARE(edit->toolTip(), QString("select and edit a person"));
        // Kept so that the way back from German can be compared with the start to the pixel.
        const QRect englishGeometry = locations->geometry();

        SetLanguage(LanguageGerman);
        TranslateForm(main);
        QCOMPARE(main->findChild<QMenu*>("File1")->title(), QString("&Datei"));
        QCOMPARE(edit->text(), QString("Bearbeiten"));
        // QRect::right is the last pixel inside, so 1 more is the first one outside, followed by a
        // gap of 11. A button at x = 100 with a width of 80 ends at 179, and the next one starts
        // at 191.
        QCOMPARE(locations->x(), edit->geometry().right() + 1 + 11);
        const QRect germanGeometry = locations->geometry();
        // A second translation into the same language must not move the buttons further.
        TranslateForm(main);
        QCOMPARE(locations->geometry(), germanGeometry);
        QVERIFY(main->findChild<TVelkColorBitBtn*>("SpeedButton1")->text().isEmpty());
        QCOMPARE(main->findChild<TVelkColorBitBtn*>("ButtonNewIndividual")->toolTip(),
                 QString("neue Person anlegen"));

        SetLanguage(LanguageEnglish);
        TranslateForm(main);
        QCOMPARE(locations->geometry(), englishGeometry);
        QCoreApplication::processEvents();
        SaveGrab(main->grab().toImage(), "tiru-main-english.png");
    }

    // Not the working folder the program happened to be started in.
    void theFileDialogsOpenInTheTreesFolderElseInTheHome() {
        TStartup start({"tiru"});
        TMainForm* main = start.Main();
        // Save As is left out of this loop because it is disabled while no file is open; the
        // second loop includes it.
        for (void (TMainForm::*command)() : {&TMainForm::MenuOpenClick, &TMainForm::MenuNewClick}) {
            // An empty name stands for a cancelled dialog: the command changes nothing, yet the
            // folder it offered is still recorded.
            Dialogs::SetNextFileName({});
            (main->*command)();
            QCOMPARE(Dialogs::LastFileDialogFolder(), QDir::homePath());
        }
        // WriteFile does not create folders, so this one has to exist first.
        QDir(Files.path()).mkpath("Familie");
        const QString path = WriteFile("Familie/tree.ged", SmallTree);
        Dialogs::SetNextFileName(path);
        main->MenuOpenClick();
        QCOMPARE(main->FileName, path);
        for (void (TMainForm::*command)() :
             {&TMainForm::MenuOpenClick, &TMainForm::MenuNewClick, &TMainForm::MenuSaveAsClick}) {
            Dialogs::SetNextFileName({});
            (main->*command)();
            // Cancelling leaves the tree open, so each command in turn starts from the same
            // folder.
            QCOMPARE(Dialogs::LastFileDialogFolder(), Files.filePath("Familie"));
        }
    }
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
