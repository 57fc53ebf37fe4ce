// The sounds play through the virtual audio device that the test run starts
// (support/audio-device). Without one these tests skip, so this executable
// shows as skipped while the editor's other tests run; in CI they fail.

#include <QAudioDevice>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QtTest>

#include "EditMultimediaTestSupport.h"
#include "model/FamTree.h"
#include "platform/Dialogs.h"
#include "shell/ProgressForm.h"
#include "support/Grab.h"
#include "support/SharedGedcomFolder.h"
#include "texts/LanguageTexts.h"

// The device is looked up when the macro runs, so each test that needs sound decides for itself.
// The do/while wrapper makes the expansion a single statement that takes a semicolon.
#define REQUIRE_AUDIO_DEVICE()                                                                               \
    do {                                                                                                     \
        if (QMediaDevices::audioOutputs().isEmpty())                                                         \
            QSKIP_OR_FAIL_IN_CI("no audio device: the test run starts one (tests/support/audio-device)");    \
    } while (false)

class EditMultimediaSoundTest : public TEditMultimediaFixture {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(Files.isValid());
        // The pointer is not kept here; cleanupTestCase() deletes the window through ProgressForm.
        new TProgressForm; // freed with the test's end
        MainWindowServices = &MainWindow;
    }

    void init() {
        SetLanguage(LanguageGerman);
        SetFamTree(std::make_unique<TFamTree>());
    }

    void cleanupTestCase() {
        MainWindowServices = nullptr;
        delete ProgressForm;
        SetFamTree(nullptr);
    }

    // The callback only records positions, and the comparisons follow once the form has closed. A
    // failed wait returns from the lambda alone, so the later variables then keep -1 or false and
    // the checks below still run.
    void playAfterPauseResumesAndAfterStopStartsAgain() {
        REQUIRE_AUDIO_DEVICE();
        const QString file = SaveSound(FilePath("lang.wav"), 3000);
        TEditMultimediaForm form;
        qint64 paused = -1, resumed = -1, stopped = -1, restarted = -1;
        bool endedStopped = false;
        Run(form, NewMedium("WAV", file.toStdString(), ""), [&] {
            QMediaPlayer* player = form.MediaPlayer1;
            QTRY_VERIFY_WITH_TIMEOUT(player->mediaStatus() == QMediaPlayer::LoadedMedia, 5000);
            form.WavPlay->click();
            QTRY_VERIFY_WITH_TIMEOUT(player->position() > 300, 5000);
            SaveGrab(form.grab().toImage(), "tiru-multimedia-playing-deutsch.png");
            form.WavPause->click();
            // The position read next is the baseline for the resume and restart checks, so the
            // pause gets time to settle first.
            QTest::qWait(100);
            paused = player->position();
            form.WavPlay->click();
            // With a pause at 350, for example, this waits until the position is above 450, which
            // shows real progress and not just the old position.
            QTRY_VERIFY_WITH_TIMEOUT(player->position() > paused + 100, 5000);
            resumed = player->position();
            form.WavStop->click();
            // Read straight after the click, with no wait: Stop has to put the position back to 0
            // at once.
            stopped = player->position();
            form.WavPlay->click();
            QTRY_VERIFY_WITH_TIMEOUT(player->position() > 0, 5000);
            restarted = player->position();
            QTRY_VERIFY_WITH_TIMEOUT(!form.IsPlaying(), 10000); // the end stops it
            endedStopped = form.WavPlay->isEnabled() && !form.WavStop->isEnabled();
        });
        QVERIFY(resumed > paused);
        QCOMPARE(stopped, 0);
        // A Play that resumed instead of starting over would give a position at or beyond the
        // paused one.
        QVERIFY(restarted < paused);
        QVERIFY(endedStopped);
    }

    // A file the player cannot decode: the user is told once when it loads
    // and again on Play, and the buttons stand as stopped.
    void aSoundThatCannotBePlayedIsToldAndResetsTheButtons() {
        REQUIRE_AUDIO_DEVICE();
        // Replaces the German set by init(), because the message is compared in English below.
        // Nothing has to be put back, as init() sets the language again before the next test.
        SetLanguage(LanguageEnglish);
        QFile file(FilePath("kaputt.wav"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Plain text bytes without a RIFF header, so the extension says WAV but the content does
        // not.
        file.write(QByteArray(4000, 'x'));
        file.close();
        TEditMultimediaForm form;
        QStringList loaded, played;
        bool stopped = false;
        // One answer for the message on loading and one for the message on Play, both set before
        // the form opens.
        Dialogs::SetNextAnswer(true);
        Dialogs::SetNextAnswer(true);
        Run(form, NewMedium("WAV", file.fileName().toStdString(), ""), [&] {
            QTRY_COMPARE_WITH_TIMEOUT(form.MediaPlayer1->mediaStatus(), QMediaPlayer::InvalidMedia, 5000);
            QTest::qWait(200); // what else the player reports of it
            // Taken before the click, so that the two messages land in separate lists.
            loaded = Dialogs::TakeShownTexts();
            form.WavPlay->click();
            QTest::qWait(200);
            played = Dialogs::TakeShownTexts();
            SaveGrab(form.grab().toImage(), "tiru-multimedia-not-played-english.png");
            stopped = form.WavPlay->isEnabled() && !form.WavPause->isEnabled() &&
                      !form.WavStop->isEnabled() && !form.IsPlaying();
        });
        // A failure here leaves the test, so loaded[0] below is not read from an empty list.
        QCOMPARE(loaded.size(), 1);
        QVERIFY2(loaded[0].startsWith("The sound kaputt.wav cannot be played:\n"), qPrintable(loaded[0]));
        // The expected first line has 39 characters with its line break, so a size above 50 needs
        // at least 12 more.
        QVERIFY(loaded[0].size() > 50); // the player's reason follows
        QCOMPARE(played, loaded);
        QVERIFY(stopped);
    }
};

QTEST_MAIN(EditMultimediaSoundTest)
#include "EditMultimediaSoundTest.moc"
