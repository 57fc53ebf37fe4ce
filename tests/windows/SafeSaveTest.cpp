#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QtTest>

#include "controls/ColorBitBtn.h"
#include "support/ProgramOnTree.h"

namespace {
const char* SmallTree = "0 HEAD\n1 CHAR ANSI\n0 @I1@ INDI\n1 NAME Anna /Weiß/\n1 SEX F\n0 TRLR\n";
const QByteArray OtherVersion =
    "0 HEAD\n0 @I1@ INDI\n1 NAME Anna /Weiß/\n1 NOTE added by another program\n0 TRLR\n";

void Write(const QString& Path, const QByteArray& Content) {
    QFile file(Path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(Content);
}

bool HoldsTheEditedTree(const QString& Path) {
    return FileBytes(Path).contains("1 NAME Berta /");
}

// How another program changes the open file while the tree is edited.
enum class TChange {
    Replaced,  // its new version written beside it and renamed over it, as editors save
    Rewritten, // written again in place
    Linked,    // a symbolic link to another file put in its place
};
} // namespace
Q_DECLARE_METATYPE(TChange)

// The save over the open file checks first that the file is still the one
// that was read or last written, and asks before it replaces another
// program's version or writes through a symbolic link put in its place.
class SafeSaveTest : public QObject {
    Q_OBJECT

    TProgramOnTree Program;

    QString Path() const { return Program.TreePath(); }
    TMainForm* Main() const { return Program.Main(); }
    // The file another program's change leaves the user's words in: the open
    // file, or for a link the file it names.
    QString ChangedFile(TChange Change) const {
        return Change == TChange::Linked ? Program.FilePath("elsewhere.ged") : Path();
    }

    void ChangeOnDisk(TChange Change) {
        switch (Change) {
        case TChange::Replaced:
            Write(Program.FilePath("tree.ged.new"), OtherVersion);
            QVERIFY(QFile::remove(Path()));
            QVERIFY(QFile::rename(Program.FilePath("tree.ged.new"), Path()));
            break;
        case TChange::Rewritten:
            Write(Path(), OtherVersion);
            break;
        case TChange::Linked:
            Write(ChangedFile(Change), OtherVersion);
            QVERIFY(QFile::remove(Path()));
            QVERIFY(QFile::link(ChangedFile(Change), Path()));
            break;
        }
    }

    static void EditTree() { FamTree->INDIviduals.GetItem(0)->SetGEDName("Berta /Weiß/"); }

private slots:
    void init() { Program.Start(SmallTree); }
    void cleanup() { Program.Stop(); }

    // Its own save leaves the file as the program knows it: the next one asks nothing either.
    void savesOverTheFileAsItWasReadAskNothing() {
        for (int save = 0; save < 2; ++save) {
            EditTree();
            Main()->ButtonSaveClick();
            QCOMPARE(Dialogs::TakeShownTexts(), QStringList());
            QVERIFY(HoldsTheEditedTree(Path()));
            QVERIFY(!FamTree->Modified);
            FamTree->INDIviduals.GetItem(0)->SetGEDName("Anna /Weiß/");
        }
    }

    void aChangedFileIsReplacedOnlyWhenTheUserSaysSo_data() {
        QTest::addColumn<TChange>("change");
        QTest::addColumn<bool>("overwrite");
        QTest::addColumn<QString>("otherName"); // for No: the save dialog's answer, empty to cancel it
        for (auto [change, name] :
             {std::pair{TChange::Replaced, "replaced"}, std::pair{TChange::Rewritten, "rewritten"},
              std::pair{TChange::Linked, "linked"}}) {
            QTest::addRow("%s, overwrite", name) << change << true << QString();
            QTest::addRow("%s, another name", name) << change << false << QString("mine.ged");
            QTest::addRow("%s, another name cancelled", name) << change << false << QString();
        }
    }
    void aChangedFileIsReplacedOnlyWhenTheUserSaysSo() {
        QFETCH(TChange, change);
        QFETCH(bool, overwrite);
        QFETCH(QString, otherName);
        EditTree();
        ChangeOnDisk(change);
        Dialogs::SetNextAnswer(overwrite);
        if (!overwrite)
            Dialogs::SetNextFileName(otherName.isEmpty() ? QString() : Program.FilePath(otherName));
        Main()->ButtonSaveClick();

        const QStringList shown = Dialogs::TakeShownTexts();
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown[0].contains(Path()), qPrintable(shown[0]));
        if (change == TChange::Linked)
            QVERIFY2(shown[0].contains("now a link to \"" + ChangedFile(change) + "\""),
                     qPrintable(shown[0]));
        else
            QVERIFY2(shown[0].contains("changed by another program"), qPrintable(shown[0]));
        QCOMPARE(QFileInfo(Path()).isSymLink(), change == TChange::Linked); // the link is never replaced
        if (overwrite) {
            QVERIFY(HoldsTheEditedTree(ChangedFile(change)));
            QCOMPARE(Main()->FileName, Path());
            QVERIFY(!FamTree->Modified);
            return;
        }
        QCOMPARE(FileBytes(ChangedFile(change)), OtherVersion);
        if (otherName.isEmpty()) {
            QCOMPARE(Main()->FileName, Path());
            QVERIFY(FamTree->Modified);
            return;
        }
        QVERIFY(HoldsTheEditedTree(Program.FilePath(otherName)));
        QCOMPARE(Main()->FileName, Program.FilePath(otherName));
        QCOMPARE(Main()->findChild<QLabel*>("Filename")->text(), QString("mine"));
        QVERIFY(!FamTree->Modified);
    }

    // A file opened through a symbolic link was a link all along: when
    // another program changes the file it leads to, the question says so,
    // and a yes writes that file, the link staying a link.
    void aFileOpenedThroughALinkAndChangedIsNamedChanged() {
        const QString target = Program.FilePath("real.ged");
        Write(target, SmallTree);
        QVERIFY(QFile::remove(Path()));
        QVERIFY(QFile::link(target, Path()));
        Program.Restart();
        EditTree();
        Write(target, OtherVersion);
        Dialogs::SetNextAnswer(true);
        Main()->ButtonSaveClick();
        const QStringList shown = Dialogs::TakeShownTexts();
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown[0].contains("changed by another program"), qPrintable(shown[0]));
        QVERIFY(QFileInfo(Path()).isSymLink());
        QVERIFY(HoldsTheEditedTree(target));
    }

    // The save question when the program closes leads to the same question,
    // and a cancelled other name keeps the program open with the tree.
    void closingOverAChangedFileAsksBeforeItWrites() {
        EditTree();
        ChangeOnDisk(TChange::Replaced);
        Dialogs::SetNextAnswer(true);  // yes, save the changes
        Dialogs::SetNextAnswer(false); // not over the other program's version
        Dialogs::SetNextFileName({});  // and no other name
        QVERIFY(!Main()->close());
        QCOMPARE(Dialogs::TakeShownTexts().size(), 2);
        QCOMPARE(FileBytes(Path()), OtherVersion);
        QVERIFY(FamTree->Modified);
    }

    // A file that is gone holds nothing to lose: it is written without a question.
    void aFileRemovedSinceIsWrittenAgain() {
        EditTree();
        QVERIFY(QFile::remove(Path()));
        Main()->ButtonSaveClick();
        QCOMPARE(Dialogs::TakeShownTexts(), QStringList());
        QVERIFY(HoldsTheEditedTree(Path()));
    }

    // Nothing changed: the menu item, its shortcut and the tool button write
    // nothing and ask nothing, also when another program changed the file;
    // once something changed, the same command writes.
    void savingAnUnchangedTreeWritesNothing_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("changedOnDisk");
        for (const char* command : {"File > Save", "Ctrl+S", "tool button"}) {
            QTest::addRow("%s", command) << command << false;
            QTest::addRow("%s, file changed on disk", command) << command << true;
        }
    }
    void savingAnUnchangedTreeWritesNothing() {
        QFETCH(QString, command);
        QFETCH(bool, changedOnDisk);
        if (changedOnDisk)
            ChangeOnDisk(TChange::Rewritten);
        const QByteArray before = FileBytes(Path());
        const QDateTime written = QFileInfo(Path()).lastModified();
        auto save = [&] {
            if (command == "Ctrl+S") {
                Main()->activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(Main()));
                QTest::keyClick(Main(), Qt::Key_S, Qt::ControlModifier);
            } else if (command == "tool button") {
                Main()->findChild<TVelkColorBitBtn*>("ButtonSave")->click();
            } else {
                Main()->Action("MenuSave")->trigger();
            }
        };
        save();
        QCOMPARE(Dialogs::TakeShownTexts(), QStringList());
        QCOMPARE(FileBytes(Path()), before);
        QCOMPARE(QFileInfo(Path()).lastModified(), written);

        EditTree();
        if (changedOnDisk)
            Dialogs::SetNextAnswer(true);
        save();
        QCOMPARE(Dialogs::TakeShownTexts().size(), changedOnDisk ? 1 : 0);
        QVERIFY(HoldsTheEditedTree(Path()));
    }
};

QTEST_MAIN(SafeSaveTest)
#include "SafeSaveTest.moc"
