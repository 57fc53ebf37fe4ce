/*
 * Drives the font and colour dialogs without a user. A case either queues an action that presses
 * buttons in the real modal dialog, or gives answers in advance so that no dialog needs a click.
 * Both must be set up before the Choose call, which returns only when its dialog is over.
 */
#include <QApplication>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

#include "platform/FontDialogs.h"

namespace {
// Acts in the modal dialog that is up once the event loop runs.
void InTheDialog(const std::function<void(QWidget*)>& Act) {
    // The timer fires only when an event loop runs, here the dialog's own, so this is called
    // before the dialog opens. Act is copied into the timer's lambda, as the caller's function
    // object may be gone by then.
    QTimer::singleShot(0, [Act] { Act(QApplication::activeModalWidget()); });
}

QPushButton* DialogButton(QWidget* Dialog, QDialogButtonBox::StandardButton Which) {
    return Dialog->findChild<QDialogButtonBox*>()->button(Which);
}
} // namespace

class FontDialogsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt's font dialog knows no colour: the program's shows it beside the font.
    void theFontDialogGivesTheFontWithItsColour() {
        const QFont start("DejaVu Sans", 11);
        QTemporaryDir scratch;
        const QString keep = qEnvironmentVariable("TIRU_GRAB_DIR");
        // A failing QVERIFY inside the lambda leaves only the lambda, so this flag shows that its
        // checks were passed.
        bool looked = false;
        InTheDialog([&](QWidget* dialog) {
            QVERIFY(dialog);
            QCOMPARE(dialog->findChild<QFontDialog*>()->currentFont().pointSize(), 11);
            QVERIFY(dialog->grab().save((keep.isEmpty() ? scratch.path() : keep) + "/font-dialog.png"));
            // The colour is answered in advance, so that the button's click is settled within this
            // lambda instead of waiting for a second dialog.
            Dialogs::SetNextColour(QColor(Qt::blue));
            dialog->findChild<QPushButton*>("ColourButton")->click();
            looked = true;
            DialogButton(dialog, QDialogButtonBox::Ok)->click();
        });
        const auto chosen = Dialogs::ChooseFont(nullptr, start, Qt::red, "Farbe:");
        QVERIFY(looked);
        QVERIFY(chosen);
        QCOMPARE(chosen->Font.family(), start.family());
        QCOMPARE(chosen->Font.pointSize(), 11);
        // The dialog started with red, so blue can only have come through the colour button.
        QCOMPARE(chosen->Colour, QColor(Qt::blue));
        QVERIFY(!chosen->Font.italic());
        QVERIFY(!chosen->Font.bold());

        // Cancel gives an empty result, not the start font.
        InTheDialog([](QWidget* dialog) { DialogButton(dialog, QDialogButtonBox::Cancel)->click(); });
        QVERIFY(!Dialogs::ChooseFont(nullptr, start, Qt::red, "Farbe:"));
    }

    // Confirmed unchanged, a font stays as it was, whatever its family calls its plain style.
    void confirmingKeepsThePlainStyle_data() {
        QTest::addColumn<QString>("family");
        QTest::newRow("Arial") << "Arial";
        QTest::newRow("DejaVu Sans") << "DejaVu Sans";
    }
    void confirmingKeepsThePlainStyle() {
        QFETCH(QString, family);
        const QFont start(family, 9);
        InTheDialog([](QWidget* dialog) { DialogButton(dialog, QDialogButtonBox::Ok)->click(); });
        const auto chosen = Dialogs::ChooseFont(nullptr, start, Qt::black, "Farbe:");
        QVERIFY(chosen);
        // QFontInfo tells the font really used. Where Arial is missing, both sides name the same
        // substitute and the comparison still holds.
        QCOMPARE(QFontInfo(chosen->Font).family(), QFontInfo(start).family());
        QCOMPARE(QFontInfo(chosen->Font).italic(), false);
        QCOMPARE(QFontInfo(chosen->Font).bold(), false);
        QCOMPARE(chosen->Font.pointSize(), 9);
    }

    void answersGivenInAdvanceAreUsedInOrder() {
        // Answers queue up: if the second replaced the first, the first ChooseFont below would
        // come back empty. An empty answer stands for a cancelled dialog.
        Dialogs::SetNextFont(Dialogs::TFontChoice{QFont("DejaVu Serif", 14), Qt::green});
        Dialogs::SetNextFont(std::nullopt);
        Dialogs::SetNextColour(QColor(Qt::yellow));
        Dialogs::SetNextColour(std::nullopt);
        QCOMPARE(Dialogs::ChooseFont(nullptr, QFont(), Qt::black, "")->Colour, QColor(Qt::green));
        QVERIFY(!Dialogs::ChooseFont(nullptr, QFont(), Qt::black, ""));
        QCOMPARE(*Dialogs::ChooseColour(nullptr, Qt::black), QColor(Qt::yellow));
        QVERIFY(!Dialogs::ChooseColour(nullptr, Qt::black));
    }
};

QTEST_MAIN(FontDialogsTest)
#include "FontDialogsTest.moc"
