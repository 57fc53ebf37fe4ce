/*
 * Checks the progress window's texts, bar and visibility, both directly and through its
 * TProgressSink interface. Each test has its own form on the stack, built after init has set
 * German; the global ProgressForm points to it while it lives. TPaintLog, installed as an event
 * filter on the bar, shows when painting happens although the test does not return to the event
 * loop.
 */
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QtTest>

#include <vector>

#include "shell/ProgressForm.h"
#include "texts/LanguageTexts.h"

namespace {

// The bar's value at each of its paintings.
class TPaintLog : public QObject {
public:
    std::vector<int> Values;
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::Paint)
            Values.push_back(static_cast<QProgressBar*>(Watched)->value());
        // False lets the event go on to the bar; true would swallow the painting that is being
        // logged.
        return false;
    }
};

} // namespace

class ProgressFormTest : public QObject {
    Q_OBJECT
private slots:
    void init() { SetLanguage(LanguageGerman); }

    void startsHiddenAtZero() {
        {
            // The inner block ends the form's life, so that the global can be checked for null
            // after it.
            TProgressForm Form;
            QCOMPARE(ProgressForm, &Form);
            QVERIFY(!Form.isVisible());
            QCOMPARE(Form.objectName(), QString("ProgressForm"));
            QCOMPARE(Form.property("tag").toInt(), 5880);
            QCOMPARE(Form.LabelProgress->property("tag").toInt(), 5880);
            QCOMPARE(Form.ProgressBar->minimum(), 0);
            QCOMPARE(Form.ProgressBar->maximum(), 100);
            QCOMPARE(Form.ProgressBar->value(), 0);
        }
        QCOMPARE(ProgressForm, nullptr);
    }

    void showsTextsOfCurrentLanguage() {
        TProgressForm Form;
        const struct {
            TLanguageId Language;
            const char* Text;
        } Cases[] = {
            {LanguageGerman, "Fortschritt"}, {LanguageEnglish, "Progress"}, {LanguageGerman, "Fortschritt"}};
        // The form is built under German, so "Progress" appears only if Show reads the current
        // language again; the third case switches back.
        for (const auto& K : Cases) {
            SetLanguage(K.Language);
            Form.Show();
            QVERIFY(Form.isVisible());
            QCOMPARE(Form.windowTitle(), QString(K.Text));
            QCOMPARE(Form.LabelProgress->text(), QString(K.Text));
            Form.Hide();
            QVERIFY(!Form.isVisible());
        }
    }

    void ownCaptionStaysUntilShownAgain() {
        TProgressForm Form;
        Form.Show();
        Form.setWindowTitle("Loading...");
        Form.Position(40);
        // Showing a window that is already visible keeps the caller's caption; only a Show after
        // Hide sets the standard text again.
        Form.Show();
        QCOMPARE(Form.windowTitle(), QString("Loading..."));
        Form.Hide();
        Form.Show();
        QCOMPARE(Form.windowTitle(), QString("Fortschritt"));
    }

    // The caller never returns to the event loop between the steps.
    void paintsEveryPositionAtOnce() {
        TProgressForm Form;
        TPaintLog Log;
        Form.ProgressBar->installEventFilter(&Log);
        Form.Show();
        QVERIFY(!Log.Values.empty()); // painted on showing
        for (int Percent = 10; Percent <= 100; Percent += 10) {
            Log.Values.clear();
            Form.Position(Percent);
            // Exactly one painting per step: 10 must log {10}, and a second painting, {10, 10},
            // would fail.
            QCOMPARE(Log.Values, std::vector<int>{Percent});
        }
    }

    void keepsPositionWhileHidden() {
        TProgressForm Form;
        TPaintLog Log;
        Form.ProgressBar->installEventFilter(&Log);
        Form.Position(35);
        QVERIFY(Log.Values.empty());
        Form.Show();
        // Only the last value counts, as showing may paint more than once.
        QCOMPARE(Log.Values.back(), 35);
        Form.Hide();
        Form.Show();
        QCOMPARE(Form.ProgressBar->value(), 35);
    }

    // What the load's caller has started waits until the load is over.
    void runsNoTimerWhilePainting() {
        TProgressForm Form;
        int Fired = 0;
        QTimer Timer;
        // With interval 0 the timer is due whenever timers are processed, so a single such pass
        // during the 50 steps would raise Fired.
        Timer.setInterval(0);
        connect(&Timer, &QTimer::timeout, [&] { ++Fired; });
        Timer.start();
        Form.Show();
        for (int Percent = 1; Percent <= 50; ++Percent)
            Form.Position(Percent);
        Form.Hide();
        QCOMPARE(Fired, 0);
        // Waits with the event loop running, which proves that the timer was active all along and
        // merely held back.
        QTRY_VERIFY(Fired > 0);
    }

    void servesTheReaderAsItsProgressSink() {
        TProgressForm Form;
        TProgressSink& Sink = Form;
        Sink.Position(0);
        Sink.Show();
        QVERIFY(Form.isVisible());
        Sink.Position(70);
        QCOMPARE(Form.ProgressBar->value(), 70);
        Sink.Hide();
        QVERIFY(!Form.isVisible());
    }
};

QTEST_MAIN(ProgressFormTest)
#include "ProgressFormTest.moc"
