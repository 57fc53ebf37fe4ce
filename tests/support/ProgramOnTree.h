#pragma once

// The program started on a small family tree, as the window tests need it: a
// configuration folder of the test's own, so that no setting of the machine is
// read or written, the tree as a file in a temporary folder, the language
// stored as the start language, and no dialog answer or text left over from
// the test before.

#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <string>

#include "app/MainWindow.h"
#include "app/Startup.h"
#include "model/FamTree.h"
#include "model/Individual.h"
#include "platform/Dialogs.h"
#include "platform/Registry.h"
#include "texts/LanguageTexts.h"

// What the file Path holds; nothing when it cannot be read.
inline QByteArray FileBytes(const QString& Path) {
    QFile file(Path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class TProgramOnTree {
public:
    TProgramOnTree() { qputenv("XDG_CONFIG_HOME", Config.path().toUtf8()); }

    // Writes Tree (GEDCOM text) to the file Name and starts the program on it
    // in Language ("english" or "deutsch"); for init().
    void Start(const char* Tree, const QString& Name = "tree.ged", const char* Language = "english") {
        QDir(Registry::Folder()).removeRecursively();
        Registry::WriteString({}, "Language", Language);
        Path = Files.filePath(Name);
        QFile::remove(Path);
        QFile file(Path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(Tree);
        file.close();
        Restart();
    }

    // Starts the program again on the file as it is now.
    void Restart() {
        Program.reset(); // one program at a time
        Program = std::make_unique<TStartup>(QStringList{"tiru", Path});
        QVERIFY(QTest::qWaitForWindowExposed(Program->Main()));
        Dialogs::TakeShownTexts();
    }

    // Ends the program with its tree; for cleanup().
    void Stop() {
        Program.reset();
        SetLanguage(LanguageEnglish);
    }

    TMainForm* Main() const { return Program->Main(); }
    // The file the program was started on.
    const QString& TreePath() const { return Path; }
    // What that file holds now.
    QByteArray TreeBytes() const { return FileBytes(Path); }
    // A file of the test's temporary folder.
    QString FilePath(const QString& Name) const { return Files.filePath(Name); }

private:
    QTemporaryDir Config;
    QTemporaryDir Files;
    QString Path;
    std::unique_ptr<TStartup> Program;
};

// The person of the open tree with the identifier XRef ("@I1@"), nothing when none has it.
inline TIndividual* Person(const char* XRef) {
    for (TIndividual* i : FamTree->INDIviduals)
        if (i->XRef == XRef)
            return i;
    return nullptr;
}

// The person of the open tree with exactly these given names, nothing when none has them.
inline TIndividual* Named(const std::string& GivenNames) {
    for (TIndividual* i : FamTree->INDIviduals)
        if (i->GivenNames == GivenNames)
            return i;
    return nullptr;
}

// Types Text over the edit's whole text as keys would; an empty Text deletes it.
inline void Type(QLineEdit* Edit, const QString& Text) {
    Edit->selectAll();
    for (QChar c : Text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(Edit, &press);
    }
    if (Text.isEmpty())
        QTest::keyClick(Edit, Qt::Key_Delete);
}
