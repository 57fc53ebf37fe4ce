// Playing a sound needs an audio device: without one these tests skip, and
// so this executable shows as skipped while the editor's other tests run.

#include <QAudioDevice>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QtTest>

#include "EditMultimediaTestSupport.h"
#include "model/FamTree.h"
#include "shell/ProgressForm.h"
#include "texts/LanguageTexts.h"

class EditMultimediaSoundTest : public TEditMultimediaFixture {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(Files.isValid());
        // The pointer isn't kept here; the window is reached through the global ProgressForm,
        // which the cleanup deletes.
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

    void playAfterPauseResumesAndAfterStopStartsAgain() {
        if (QMediaDevices::audioOutputs().isEmpty())
            QSKIP("no audio device: sounds cannot be played here");
        // Three seconds leave room to pause after 0.3 seconds and resume well before the sound
        // ends by itself.
        const QString file = SaveSound(FilePath("lang.wav"), 3000);
        TEditMultimediaForm form;
        // A failed wait leaves only the callback, not the test. Starting at -1 makes the checks
        // below fail in that case, since resumed is then not greater than paused.
        qint64 paused = -1, resumed = -1, stopped = -1, restarted = -1;
        bool endedStopped = false;
        Run(form, NewMedium("WAV", file.toStdString(), ""), [&] {
            QMediaPlayer* player = form.MediaPlayer1;
            QTRY_VERIFY_WITH_TIMEOUT(player->mediaStatus() == QMediaPlayer::LoadedMedia, 5000);
            form.WavPlay->click();
            QTRY_VERIFY_WITH_TIMEOUT(player->position() > 300, 5000);
            form.WavPause->click();
            // Gives the position time to settle before it is taken as the mark for resuming.
            QTest::qWait(100);
            paused = player->position();
            form.WavPlay->click();
            QTRY_VERIFY_WITH_TIMEOUT(player->position() > paused + 100, 5000);
            resumed = player->position();
            form.WavStop->click();
            stopped = player->position();
            form.WavPlay->click();
            QTRY_VERIFY_WITH_TIMEOUT(player->position() > 0, 5000);
            restarted = player->position();
            // The limit is far above the three seconds that the sound lasts.
            QTRY_VERIFY_WITH_TIMEOUT(!form.IsPlaying(), 10000); // the end stops it
            endedStopped = form.WavPlay->isEnabled() && !form.WavStop->isEnabled();
        });
        QVERIFY(resumed > paused);
        QCOMPARE(stopped, 0);
        // The pause came after 300 ms, so a smaller position shows a start from the beginning.
        QVERIFY(restarted < paused);
        QVERIFY(endedStopped);
    }
};

QTEST_MAIN(EditMultimediaSoundTest)
#include "EditMultimediaSoundTest.moc"
