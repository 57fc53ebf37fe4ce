/*
 * Copies the launcher into a temporary folder and runs it there, once with an executable script
 * named tiru beside it and once without. The script writes its argument count and working folder
 * to a marker file, which the test reads after the launcher has ended to learn what was started
 * and how.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// The launcher is run as a program: from a copy beside a stand-in tiru that
// records how it was started.
class LauncherTest : public QObject {
    Q_OBJECT
private slots:
    void startsTheTiruBesideItselfWithoutArguments() {
        QTemporaryDir programs, elsewhere;
        const QString launcher = programs.filePath("launcher");
        QVERIFY(QFile::copy(QString(TIRU_BINARY_DIR) + "/launcher", launcher));
        QFile::setPermissions(launcher, QFile::permissions(launcher) | QFile::ExeOwner);
        const QString marker = programs.filePath("started");
        QFile tiru(programs.filePath("tiru"));
        QVERIFY(tiru.open(QIODevice::WriteOnly));
        // The marker must later read "0" and the folder, although the launcher itself was given
        // family.ged: the argument is not passed on. The single quotes let the marker's path
        // contain spaces.
        tiru.write(QString("#!/bin/sh\necho \"$# $(pwd)\" > '%1'\n").arg(marker).toUtf8());
        tiru.close();
        tiru.setPermissions(tiru.permissions() | QFile::ExeOwner);
        // A tiru in the current folder must not be the one started.
        QFile decoy(elsewhere.filePath("tiru"));
        QVERIFY(decoy.open(QIODevice::WriteOnly));
        decoy.write("#!/bin/sh\ntouch decoy-started\n");
        decoy.close();
        decoy.setPermissions(decoy.permissions() | QFile::ExeOwner);

        QProcess run;
        run.setWorkingDirectory(elsewhere.path());
        run.start(launcher, {"family.ged"});
        QVERIFY(run.waitForFinished(10000));
        QCOMPARE(run.exitCode(), 0);
        // The launcher can end before the script has written its marker, so the file is polled
        // for.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker), 10000);
        QFile f(marker);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(f.readAll()).trimmed(), "0 " + QDir(elsewhere.path()).canonicalPath());
        QVERIFY(!QFile::exists(elsewhere.filePath("decoy-started")));
    }

    void endsQuietlyWhenThereIsNoTiru() {
        QTemporaryDir programs;
        const QString launcher = programs.filePath("launcher");
        QVERIFY(QFile::copy(QString(TIRU_BINARY_DIR) + "/launcher", launcher));
        QFile::setPermissions(launcher, QFile::permissions(launcher) | QFile::ExeOwner);
        QProcess run;
        // A missing tiru still counts as success: exit code 0 and nothing on standard output.
        run.start(launcher, {});
        QVERIFY(run.waitForFinished(10000));
        QCOMPARE(run.exitCode(), 0);
        QVERIFY(run.readAllStandardOutput().isEmpty());
    }
};

QTEST_MAIN(LauncherTest)
#include "LauncherTest.moc"
