/*
 * Opens the note dialog on notes in a global family tree and checks what it shows, what it writes
 * back and whether it marks the tree as modified. Each test hands a note and a callback to one
 * runner; the callback plays the user inside the dialog's event loop. Widget states are copied
 * into locals there and compared once the dialog has returned. The tree and the language are
 * global, so both are set anew before each test.
 */
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

#include "controls/ColorBitBtn.h"
#include "editing/editors/EditNote.h"
#include "model/FamTree.h"
#include "support/Grab.h"
#include "texts/LanguageTexts.h"

namespace {
// Both conversions go through UTF-8, so umlauts, the euro sign and an emoji outside the 16-bit
// range come back unchanged. An empty list gives an empty list, not one empty line.
QStringList Lines(const TStringList& Text) {
    QStringList lines;
    for (const std::string& line : Text)
        lines << QString::fromStdString(line);
    return lines;
}

TStringList StringList(const QStringList& Lines) {
    TStringList text;
    for (const QString& line : Lines)
        text.push_back(line.toStdString());
    return text;
}
} // namespace

class EditNoteTest : public QObject {
    Q_OBJECT

    QTemporaryDir Config;

    // Runs the dialog on Note; WhileShown acts and looks while it is open and
    // may close it. A dialog it leaves open is cancelled.
    static int Run(TEditNoteForm& Form, TNote* Note, const QString& Owner,
                   const std::function<void()>& WhileShown, const QColor& Color = Qt::white) {
        // The timer must be set before Execute, which returns only when the dialog has ended. With
        // zero delay it fires as soon as the dialog's event loop turns, while the locals captured
        // by reference still exist.
        QTimer::singleShot(0, &Form, [&] {
            if (WhileShown)
                WhileShown();
            if (Form.isVisible())
                Form.Cancel->click();
        });
        return Form.Execute(Note, Owner, Color);
    }

    static TNote* NewNote(const QStringList& Text) {
        auto* note = FamTree->New<TNote>("@N1@");
        note->Text = StringList(Text);
        // Cleared last, after the note has been made and filled, so that a later true can only
        // come from the dialog.
        FamTree->Modified = false;
        return note;
    }

private slots:
    // Points the user's configuration folder to a temporary one, so the tests neither read nor
    // change real settings.
    void initTestCase() { qputenv("XDG_CONFIG_HOME", Config.path().toUtf8()); }

    void init() {
        SetLanguage(LanguageGerman);
        SetFamTree(std::make_unique<TFamTree>());
    }

    void cleanup() { SetFamTree(nullptr); }

    void anEmptyMemoCannotBeConfirmed() {
        TEditNoteForm form;
        TNote* note = NewNote({});
        // Each flag starts as the opposite of what is expected, so the test also fails if the
        // callback never runs.
        bool atStart = true, afterTyping = false, afterDeleting = true, afterReturn = false;
        const int result = Run(form, note, "Anna", [&] {
            atStart = form.OK->isEnabled();
            QTest::keyClicks(form.Memo, "x");
            afterTyping = form.OK->isEnabled();
            QTest::keyClick(form.Memo, Qt::Key_Backspace);
            afterDeleting = form.OK->isEnabled();
            QTest::keyClick(form.Memo, Qt::Key_Return); // one empty line is a line
            afterReturn = form.OK->isEnabled();
            form.Memo->clear();
            form.OK->click(); // disabled: no effect
        });
        QVERIFY(!atStart);
        QVERIFY(afterTyping);
        QVERIFY(!afterDeleting);
        QVERIFY(afterReturn);
        // The click on the disabled button leaves the dialog open, and the runner then cancels it.
        // mrOk here would mean that the click got through.
        QCOMPARE(result, int(mrCancel));
        QVERIFY(note->Text.empty());
        QVERIFY(!FamTree->Modified);
    }

    void confirmingLeavesExactlyTheMemoLinesInTheNote() {
        struct TCase {
            QStringList Before;
            const char* Typed; // replaces the memo's text; nullptr keeps it
            QStringList After;
            bool Modified;
        };
        // Modified follows the lines, not the act of typing: "eins\n" replaces the text of
        // {"eins"}, yet it reads back as the same single line, so the flag stays false. In
        // "neu\n\nende" the break in the middle does count and gives three lines, the second one
        // empty.
        const TCase cases[] = {
            {{}, "eins", {"eins"}, true},
            {{"eins", "zwei"}, nullptr, {"eins", "zwei"}, false},
            {{"eins", ""}, nullptr, {"eins", ""}, false}, // a last empty line survives
            {{"", "zwei"}, nullptr, {"", "zwei"}, false},
            {{"eins", "zwei", "drei"}, "neu\n\nende", {"neu", "", "ende"}, true},
            {{"eins"}, "eins\n", {"eins"}, false}, // a last line break starts no line
            {{"ä ö ü ß €"}, "ä ö ü ß € 😀", {"ä ö ü ß € 😀"}, true},
        };
        // One form serves all the cases, so each run also has to replace the text left by the run
        // before.
        TEditNoteForm form;
        for (const TCase& c : cases) {
            TNote* note = NewNote(c.Before);
            QString shown;
            const int result = Run(form, note, {}, [&] {
                shown = form.Memo->toPlainText();
                if (c.Typed)
                    form.Memo->setPlainText(QString::fromUtf8(c.Typed));
                form.OK->click();
            });
            QCOMPARE(result, int(mrOk));
            QCOMPARE(Lines(note->Text), c.After);
            QCOMPARE(FamTree->Modified, c.Modified);
            // Each round makes its note under the same reference, so the old one goes first.
            delete note;
        }
    }

    void cancelEscapeAndTheCloseBoxLeaveTheNote() {
        // The closers take the form as a parameter because the array is built before the form
        // exists.
        const std::function<void(TEditNoteForm&)> closers[] = {
            [](TEditNoteForm& F) { F.Cancel->click(); },
            [](TEditNoteForm& F) { QTest::keyClick(&F, Qt::Key_Escape); },
            [](TEditNoteForm& F) { F.close(); },
        };
        TEditNoteForm form;
        for (const auto& close : closers) {
            TNote* note = NewNote({"alt"});
            bool stillOpen = true;
            const int result = Run(form, note, "Anna", [&] {
                form.Memo->setPlainText("neu");
                close(form);
                // Read before the callback ends: the runner cancels a dialog that is still open,
                // which would hide a closer that did nothing.
                stillOpen = form.isVisible();
            });
            QVERIFY(!stillOpen);
            QCOMPARE(result, int(mrCancel));
            QCOMPARE(Lines(note->Text), QStringList{"alt"});
            QVERIFY(!FamTree->Modified);
            delete note;
        }
    }

    void theOwnerMakesTheCaptionAndTheButtonsFollowTheLanguage() {
        struct TCase {
            TLanguageId Language;
            QString Owner, Caption, OK, Cancel;
        };
        const TCase cases[] = {
            {LanguageGerman, "Anna Weiß", "zu Anna Weiß", "OK", "Abbruch"},
            {LanguageGerman, "", "zu ", "OK", "Abbruch"}, // the notes window names no owner
            {LanguageEnglish, "Geburt", "of Geburt", "&OK", "&Cancel"},
            {LanguageEnglish, "", "of ", "&OK", "&Cancel"},
        };
        TEditNoteForm form;
        TNote* note = NewNote({"Text"});
        // The form is built once, before the language changes, so its texts must be set at each
        // showing and not just on construction. Without an owner the caption keeps its preposition
        // and the blank after it.
        for (const TCase& c : cases) {
            SetLanguage(c.Language);
            QString caption, ok, cancel;
            Run(form, note, c.Owner, [&] {
                caption = form.windowTitle();
                ok = form.OK->text();
                cancel = form.Cancel->text();
            });
            QCOMPARE(caption, c.Caption);
            QCOMPARE(ok, c.OK);
            QCOMPARE(cancel, c.Cancel);
        }
    }

    void theDialogTakesTheCallersColour() {
        TEditNoteForm form;
        TNote* note = NewNote({"Erste Zeile", "Zweite Zeile"});
        QColor shown;
        // The colour differs from the runner's default white, so a match shows that the argument
        // reached the window's palette.
        Run(
            form, note, "Anna Weiß",
            [&] {
                shown = form.palette().color(QPalette::Window);
                SaveGrab(form.grab().toImage(), "tiru-note-editor.png");
            },
            QColor(255, 240, 200));
        QCOMPARE(shown, QColor(255, 240, 200));
    }
};

QTEST_MAIN(EditNoteTest)
#include "EditNoteTest.moc"
