/*
 * Checks how the program reads and takes over the desktop's default for GEDCOM files. Before each
 * case init() resets the XDG sandbox and gives it a system that knows the file type; the case then
 * lays out desktop entries and mimeapps.list files, mostly calls AssociateGedFiles(), and compares
 * the state and the files it wrote. The state is read both as the desktop reports it and straight
 * from the lists. The last cases hand the result to real desktop tools and are skipped where those
 * are not installed.
 */
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include "XdgSandbox.h"
#include "platform/FileAssociation.h"
#include "platform/ProgramIcon.h"

using namespace FileAssociation;

class FileAssociationTest : public QObject {
    Q_OBJECT

    TXdgSandbox Xdg;

    QString DesktopEntry() const { return Xdg.DataHome() + "/applications/tiru.desktop"; }
    QString UserList() const { return Xdg.ConfigHome() + "/mimeapps.list"; }

    // The state as the desktop tells it, checked against the mimeapps.list files read directly.
    void VerifyState(TGedAssociation Expected, const QString& Entry) {
        // A failing QCOMPARE returns from this helper only: the case is marked as failed, yet its
        // remaining lines still run.
        QCOMPARE(GedAssociation(), Expected);
        QCOMPARE(DefaultApplication(), Entry);
        QCOMPARE(DefaultApplicationFromLists(), Entry);
    }

private slots:
    void init() {
        // The order matters: Reset() also takes away the system's knowledge of the type, as the
        // cases that call it again rely on.
        Xdg.Reset();
        Xdg.SystemKnowsGedFiles();
        // With a desktop named here, that desktop's own list would be read before mimeapps.list.
        // This also undoes the value one of the cases sets.
        qunsetenv("XDG_CURRENT_DESKTOP");
    }

    // Two layers of escaping lie on top of each other. Inside the quotes a backslash goes before a
    // double quote, backtick, dollar sign or backslash; then the entry's string format doubles
    // every backslash. So a"b becomes a\"b and then a\\"b, and a single backslash becomes two and
    // then four. A newline is touched by the string layer alone, and a percent sign is doubled
    // with or without quotes.
    void execValueQuotesAndEscapesAsDesktopEntriesRequire() {
        const struct {
            const char* Program;
            const char* Exec; // as the desktop entry's line holds it
        } cases[] = {
            {"/usr/bin/tiru", "/usr/bin/tiru %f"},
            {"/opt/Müller & Söhne/tiru", "\"/opt/Müller & Söhne/tiru\" %f"},
            {"/opt/My Programs/tiru", "\"/opt/My Programs/tiru\" %f"},
            {"/opt/it's (new)/tiru", "\"/opt/it's (new)/tiru\" %f"},
            {"/opt/a\"b/tiru", "\"/opt/a\\\\\"b/tiru\" %f"},             // \" quoted, its backslash escaped
            {"/opt/$HOME/tiru", "\"/opt/\\\\$HOME/tiru\" %f"},           // no variable is expanded
            {"/opt/tick`ls`/tiru", "\"/opt/tick\\\\`ls\\\\`/tiru\" %f"}, // no command is run
            {"/opt/back\\slash/tiru", "\"/opt/back\\\\\\\\slash/tiru\" %f"}, // four backslashes for one
            {"/opt/new\nline/tiru", "\"/opt/new\\nline/tiru\" %f"},
            {"/opt/100%/tiru", "/opt/100%%/tiru %f"}, // a percent sign is no field code
            {"/opt/50% off/tiru", "\"/opt/50%% off/tiru\" %f"},
            {"/opt/a;b|c>d/tiru", "\"/opt/a;b|c>d/tiru\" %f"},
            {"/opt/~x/*?#/tiru", "\"/opt/~x/*?#/tiru\" %f"},
        };
        for (const auto& c : cases)
            QCOMPARE(DesktopExecValue(QString::fromUtf8(c.Program)), QString::fromUtf8(c.Exec));
    }

    void noDefaultReadsAsNone() {
        VerifyState(TGedAssociation::None, {});
        // A default whose desktop entry is gone counts for nothing.
        TXdgSandbox::Write(UserList(), "[Default Applications]\napplication/x-gedcom=gone.desktop;\n");
        // The list names an application, but no such entry exists in the sandbox, so both ways of
        // reading must give an empty name.
        VerifyState(TGedAssociation::None, {});
    }

    void anotherProgramsDefaultReadsAsOther() {
        // The entry has to exist beside the list line; without it the default would be ignored as
        // in the case above.
        Xdg.OtherProgram(Xdg.DataHome(), "gramps.desktop");
        TXdgSandbox::Write(UserList(), "[Default Applications]\napplication/x-gedcom=gramps.desktop;\n");
        VerifyState(TGedAssociation::OtherProgram, "gramps.desktop");
    }

    void theSystemsDefaultCountsWhenTheUserHasNone() {
        // An entry in a subfolder is named with a dash for the slash: vendor/gedview.desktop is
        // vendor-gedview.desktop in the lists.
        Xdg.OtherProgram(Xdg.SystemData(), "vendor/gedview.desktop");
        // The first name has no entry, so the reading must go on to the second instead of stopping
        // with no default.
        TXdgSandbox::Write(
            Xdg.SystemConfig() + "/mimeapps.list",
            "[Default Applications]\napplication/x-gedcom=missing.desktop;vendor-gedview.desktop;\n");
        QCOMPARE(DefaultApplicationFromLists(), QString("vendor-gedview.desktop"));
        QCOMPARE(GedAssociation(), TGedAssociation::OtherProgram);
    }

    void associatingMakesTiruTheDefault() {
        Xdg.OtherProgram(Xdg.DataHome(), "gramps.desktop");
        TXdgSandbox::Write(UserList(), "[Default Applications]\napplication/x-gedcom=gramps.desktop;\n");
        // The space in the path makes the Exec value need its quotes, which the check of the whole
        // line below covers.
        QVERIFY(AssociateGedFiles("/opt/Tiru 1.0/tiru"));
        VerifyState(TGedAssociation::Tiru, "tiru.desktop");
        const QString entry = QString::fromUtf8(TXdgSandbox::Read(DesktopEntry()));
        // The group header has to be the very first line. The later needles begin and end with a
        // newline, so they match whole lines and not parts of longer ones.
        QVERIFY2(entry.startsWith("[Desktop Entry]\n"), qPrintable(entry));
        QVERIFY(entry.contains("\nType=Application\n"));
        QVERIFY(entry.contains("\nExec=\"/opt/Tiru 1.0/tiru\" %f\n"));
        QVERIFY(entry.contains("\nMimeType=application/x-gedcom;\n"));
        // The program's own icon, in the sizes of the icon theme.
        QVERIFY(entry.contains("\nIcon=tiru\n"));
        // Both pictures are brought to one pixel format first, since a PNG may load in another
        // format than the one the program draws in. For 48 the path ends in 48x48/apps/tiru.png.
        for (int size : {16, 48, 256}) {
            const QImage icon(QString("%1/icons/hicolor/%2x%2/apps/tiru.png").arg(Xdg.DataHome()).arg(size));
            QCOMPARE(icon.convertToFormat(QImage::Format_ARGB32),
                     ProgramIconImage(size).convertToFormat(QImage::Format_ARGB32));
        }
    }

    void theUsersListKeepsEverythingElse() {
        // The type stands in two sections, and only its line under the defaults may change.
        // Comments, blank lines, the other types and the order of the sections have to survive.
        const QByteArray before = "# my settings\n"
                                  "[Added Associations]\n"
                                  "application/x-gedcom=gramps.desktop;\n"
                                  "\n"
                                  "[Default Applications]\n"
                                  "text/plain=gedit.desktop;\n"
                                  "application/x-gedcom = gramps.desktop;\n"
                                  "image/png=eog.desktop;\n"
                                  "\n"
                                  "[Removed Associations]\n"
                                  "text/html=firefox.desktop;\n";
        TXdgSandbox::Write(UserList(), before);
        QVERIFY(AssociateGedFiles("/usr/bin/tiru"));
        // The trailing "i" of the needle is the start of the image/png line. The new line is
        // written without the spaces around the equals sign.
        QCOMPARE(TXdgSandbox::Read(UserList()),
                 QByteArray(before).replace("application/x-gedcom = gramps.desktop;\ni",
                                            "application/x-gedcom=tiru.desktop;\ni"));

        // A list without the section gets it at its end, one without the type gets the line.
        TXdgSandbox::Write(UserList(), "[Added Associations]\ntext/plain=gedit.desktop;\n");
        QVERIFY(AssociateGedFiles("/usr/bin/tiru"));
        QCOMPARE(TXdgSandbox::Read(UserList()),
                 QByteArray("[Added Associations]\ntext/plain=gedit.desktop;\n\n"
                            "[Default Applications]\n"
                            "application/x-gedcom=tiru.desktop;\n"));
        TXdgSandbox::Write(UserList(), "[Default Applications]\ntext/plain=gedit.desktop;\n\n[Other]\nx=y\n");
        QVERIFY(AssociateGedFiles("/usr/bin/tiru"));
        // The new line goes right behind the section's last entry, before the blank line that
        // separates the next section.
        QCOMPARE(TXdgSandbox::Read(UserList()),
                 QByteArray("[Default Applications]\ntext/plain=gedit.desktop;\n"
                            "application/x-gedcom=tiru.desktop;\n\n[Other]\nx=y\n"));
    }

    // Lists kept elsewhere and linked into place stay so.
    void aLinkedListIsWrittenThroughTheLink() {
        const QString kept = Xdg.Home() + "/dotfiles/mimeapps.list";
        TXdgSandbox::Write(kept, "[Default Applications]\ntext/plain=gedit.desktop;\n");
        // link() makes the user's list a link that points to the kept file, not the other way
        // round.
        QVERIFY(QFile::link(kept, UserList()));
        QVERIFY(AssociateGedFiles("/usr/bin/tiru"));
        // Replacing the list by a freshly written file would leave an ordinary file here and the
        // kept one unchanged; this check and the next catch both.
        QVERIFY(QFileInfo(UserList()).isSymLink());
        QCOMPARE(TXdgSandbox::Read(kept), QByteArray("[Default Applications]\ntext/plain=gedit.desktop;\n"
                                                     "application/x-gedcom=tiru.desktop;\n"));
    }

    // The current desktop reads its own list first: a default there would hide ours.
    void aDesktopsOwnListIsSetWhenItNamesTheType() {
        // The variable holds several desktop names separated by colons. Their lists are named in
        // lower case, so X-Test reads x-test-mimeapps.list.
        qputenv("XDG_CURRENT_DESKTOP", "X-Test:X-Other");
        Xdg.OtherProgram(Xdg.DataHome(), "gramps.desktop");
        const QString own = Xdg.ConfigHome() + "/x-test-mimeapps.list";
        TXdgSandbox::Write(own, "[Default Applications]\napplication/x-gedcom=gramps.desktop;\n");
        // The desktop's own list decides already, though the user has no mimeapps.list yet.
        QCOMPARE(GedAssociation(), TGedAssociation::OtherProgram);
        QVERIFY(AssociateGedFiles("/usr/bin/tiru"));
        QCOMPARE(TXdgSandbox::Read(own),
                 QByteArray("[Default Applications]\napplication/x-gedcom=tiru.desktop;\n"));
        QVERIFY(!QFile::exists(Xdg.ConfigHome() + "/x-other-mimeapps.list")); // not created
        VerifyState(TGedAssociation::Tiru, "tiru.desktop");
    }

    void onlyTheUsersXdgFoldersAreWritten() {
        Xdg.OtherProgram(Xdg.SystemData(), "other.desktop");
        TXdgSandbox::Write(Xdg.SystemConfig() + "/mimeapps.list",
                           "[Default Applications]\napplication/x-gedcom=other.desktop;\n");
        // The names show files that were added or removed; the bytes of the system list are kept
        // as well, because a changed content would not show in the names.
        const QStringList system =
            TXdgSandbox::FilesBelow(Xdg.SystemData()) + TXdgSandbox::FilesBelow(Xdg.SystemConfig());
        const QByteArray systemList = TXdgSandbox::Read(Xdg.SystemConfig() + "/mimeapps.list");
        QVERIFY(AssociateGedFiles("/usr/bin/tiru"));
        QCOMPARE(TXdgSandbox::FilesBelow(Xdg.SystemData()) + TXdgSandbox::FilesBelow(Xdg.SystemConfig()),
                 system);
        QCOMPARE(TXdgSandbox::Read(Xdg.SystemConfig() + "/mimeapps.list"), systemList);
        QCOMPARE(TXdgSandbox::FilesBelow(Xdg.Home()), QStringList());
        // One entry and six icon sizes make seven files. No MIME package is among them, since the
        // system knows the type here.
        QStringList written{"applications/tiru.desktop"};
        for (int size : {16, 32, 48, 64, 128, 256})
            written << QString("icons/hicolor/%1x%1/apps/tiru.png").arg(size);
        QStringList dataHome = TXdgSandbox::FilesBelow(Xdg.DataHome());
        // Both lists are sorted because the order in which a folder is walked is not fixed.
        dataHome.sort();
        written.sort();
        QCOMPARE(dataHome, written);
        QCOMPARE(TXdgSandbox::FilesBelow(Xdg.ConfigHome()), QStringList{"mimeapps.list"});
        QCOMPARE(GedAssociation(), TGedAssociation::Tiru); // the user's default wins over the system's
    }

    void aSystemWithoutTheTypeGetsTheUsersOwnMimePackage() {
        Xdg.Reset(); // no MIME database at all
        QVERIFY(AssociateGedFiles("/usr/bin/tiru"));
        const QByteArray package = TXdgSandbox::Read(Xdg.DataHome() + "/mime/packages/tiru-gedcom.xml");
        QVERIFY(package.contains("<mime-type type=\"application/x-gedcom\">"));
        QVERIFY(package.contains("<glob pattern=\"*.ged\"/>"));
        // The package file itself is checked before this point and needs no tool; only the globs2
        // file below is produced by update-mime-database.
        if (QStandardPaths::findExecutable("update-mime-database").isEmpty())
            QSKIP("update-mime-database is not installed");
        // Lines in globs2 read weight:type:pattern. The needle starts at the first colon, so any
        // weight is accepted.
        QVERIFY(TXdgSandbox::Read(Xdg.DataHome() + "/mime/globs2").contains(":application/x-gedcom:*.ged"));
    }

    void aDoubleClickStartsThisProgramWithTheFile() {
        const QString gio = QStandardPaths::findExecutable("gio");
        if (gio.isEmpty())
            QSKIP("gio (libglib2.0-bin) is not installed: no desktop launcher to try the entry with");
        if (QStandardPaths::findExecutable("update-mime-database").isEmpty())
            QSKIP("update-mime-database is not installed");
        Xdg.Reset(); // the MIME type comes from the package the association installs
        // A stand-in for the program, in a folder whose name the Exec parser would misread unquoted.
        const QString folder = Xdg.Home() + "/bin dir/it's $x (1) \\ a \"q\" `b`";
        const QString program = folder + "/tiru";
        const QString record = Xdg.Home() + "/started";
        // The script writes the number of its arguments and then each one on its own line, so a
        // file name torn at its spaces would show as a count above 1. Only %1 is filled in by
        // arg(); %s stays for the shell's printf.
        TXdgSandbox::Write(program,
                           QString("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '%1'\n").arg(record).toUtf8());
        // Without the execute permission the launcher would not start the script.
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The space, the umlaut and the ampersand have to reach the program unchanged and as one
        // argument.
        const QString tree = Xdg.Home() + "/Familie Müller & Co.ged";
        TXdgSandbox::Write(tree, "0 HEAD\n0 TRLR\n");

        QVERIFY(AssociateGedFiles(program));
        QProcess open;
        open.start(gio, {"open", tree});
        QVERIFY(open.waitForFinished(20000));
        QCOMPARE(open.exitCode(), 0);
        // gio may return before the started program has written anything, so the record is polled.
        // A missing or empty record does not end with a newline and keeps the wait going.
        QTRY_VERIFY_WITH_TIMEOUT(TXdgSandbox::Read(record).endsWith('\n'), 10000);
        QCOMPARE(QString::fromUtf8(TXdgSandbox::Read(record)), "1\n" + tree + "\n");
        QCOMPARE(GedAssociation(), TGedAssociation::Tiru);
    }

    // xdg-mime checks the program of the entry it names, so the program must exist.
    void xdgMimeNamesTirusEntry() {
        const QString xdgMime = QStandardPaths::findExecutable("xdg-mime");
        if (xdgMime.isEmpty())
            QSKIP("xdg-mime (xdg-utils) is not installed");
        Xdg.OtherProgram(Xdg.DataHome(), "gramps.desktop"); // found first when xdg-mime merely searches
        const QString program = Xdg.Home() + "/bin/tiru";
        TXdgSandbox::Write(program, "#!/bin/sh\n");
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(AssociateGedFiles(program));
        // The child process inherits this test's environment, so it has to be started after the
        // association is in place.
        QProcess query;
        query.start(xdgMime, {"query", "default", GedcomMimeType});
        QVERIFY(query.waitForFinished(20000));
        QCOMPARE(QString::fromUtf8(query.readAllStandardOutput()).trimmed(), QString("tiru.desktop"));
    }
};

// No window is needed: QImage works without a GUI application.
QTEST_GUILESS_MAIN(FileAssociationTest)
#include "FileAssociationTest.moc"
