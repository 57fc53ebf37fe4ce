/*
 * Checks a rich text edit that holds a single line and resets chosen attributes to its own font,
 * here with underlining as the one attribute left free. SetUnderlinedText turns a string with
 * underscore marks into underlined text and GetUnderlinedText turns it back. The tests change the
 * text by typing, by pasting and through cursors, then compare the plain text, a mask of
 * underlined positions, the drawn fonts and the selection. The helpers read the document directly
 * and do not go through the edit's own conversion.
 */
#include <QClipboard>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QtTest>

#include "controls/RichEditLine.h"

namespace {
// As the person window's given names: only underlining is left free.
const TConsistentAttributes AllButUnderline = caBold | caColor | caFace | caItalic | caSize | caStrikeOut;

// insertFromMimeData is protected in QTextEdit; making it public lets a test insert rich text
// without going through the clipboard.
struct TEdit : TRichEditLine {
    TEdit() { SetForcedAttributes(AllButUnderline); }
    using TRichEditLine::insertFromMimeData;
};

// One character per position: 'u' underlined, '.' not.
QString UnderlineMask(const TRichEditLine& Edit) {
    // Lengths count UTF-16 units, so a character outside the basic plane gives two signs. Blocks
    // are joined without a separator.
    QString mask;
    for (QTextBlock b = Edit.document()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            mask += QString(it.fragment().length(), it.fragment().charFormat().fontUnderline() ? 'u' : '.');
    return mask;
}

QTextCharFormat FormatAt(const TRichEditLine& Edit, int Position) {
    QTextCursor c(Edit.document());
    // A cursor reports the format of the character before it, so the character at position 0 is
    // read with the cursor at 1.
    c.setPosition(Position + 1);
    return c.charFormat();
}

// The font a character is drawn with: its own attributes over the edit's font.
QFont DrawnFont(const TRichEditLine& Edit, int Position) {
    return FormatAt(Edit, Position).font().resolve(Edit.document()->defaultFont());
}

// Start becomes the anchor and End the caret, so a Start greater than End gives a selection made
// backwards.
void Select(TRichEditLine& Edit, int Start, int End) {
    QTextCursor c(Edit.document());
    c.setPosition(Start);
    c.setPosition(End, QTextCursor::KeepAnchor);
    Edit.setTextCursor(c);
}

// Every character follows the edit's font in every forced attribute.
void VerifyFollowsTheFont(const TRichEditLine& Edit) {
    const QFont font = Edit.font();
    // characterCount includes the block's closing separator, which is not a character of the text
    // and is left out.
    for (int i = 0; i < Edit.document()->characterCount() - 1; ++i) {
        const QFont drawn = DrawnFont(Edit, i);
        QCOMPARE(drawn.bold(), font.bold());
        QCOMPARE(drawn.italic(), font.italic());
        QCOMPARE(drawn.strikeOut(), font.strikeOut());
        QCOMPARE(drawn.family(), font.family());
        QCOMPARE(drawn.pointSizeF(), font.pointSizeF());
        // A QFont has no colour, so colour is checked separately: the text may not carry one of
        // its own.
        QVERIFY(!FormatAt(Edit, i).hasProperty(QTextFormat::ForegroundBrush));
    }
}
} // namespace

class RichEditLineTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the marked string, the text shown, the underline mask and the string read
    // back. The last differs from the first only where the marks have no exact counterpart in the
    // edit.
    void theMarkedStringComesBack_data() {
        QTest::addColumn<QString>("marked");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("underline");
        QTest::addColumn<QString>("readBack");
        QTest::newRow("call name last") << "Anna _Maria_"
                                        << "Anna Maria"
                                        << ".....uuuuu"
                                        << "Anna _Maria_";
        QTest::newRow("in the middle") << "Johann _Friedrich_ Wilhelm"
                                       << "Johann Friedrich Wilhelm"
                                       << ".......uuuuuuuuu........"
                                       << "Johann _Friedrich_ Wilhelm";
        QTest::newRow("first") << "_Karl_ Heinz"
                               << "Karl Heinz"
                               << "uuuu......"
                               << "_Karl_ Heinz";
        QTest::newRow("two runs") << "_Anna_ _Maria_"
                                  << "Anna Maria"
                                  << "uuuu.uuuuu"
                                  << "_Anna_ _Maria_";
        QTest::newRow("no marks") << "Fritz"
                                  << "Fritz"
                                  << "....."
                                  << "Fritz";
        QTest::newRow("empty") << ""
                               << ""
                               << ""
                               << "";
        QTest::newRow("beyond ASCII") << "Jürgen _Käthe_ 李"
                                      << "Jürgen Käthe 李"
                                      << ".......uuuuu.."
                                      << "Jürgen _Käthe_ 李";
        // The emoji takes two UTF-16 units, so with the space three dots come before the
        // underlined name.
        QTest::newRow("surrogate pair") << "😀 _Emma_"
                                        << "😀 Emma"
                                        << "...uuuu"
                                        << "😀 _Emma_";
        // Marks the edit cannot show as they stand come back in the form it shows.
        QTest::newRow("unpaired mark underlines to the end") << "Anna _Maria"
                                                             << "Anna Maria"
                                                             << ".....uuuuu"
                                                             << "Anna _Maria_";
        // The second mark closes what the first opened, so nothing is underlined and both marks
        // vanish.
        QTest::newRow("empty pair") << "Anna __Maria"
                                    << "Anna Maria"
                                    << ".........."
                                    << "Anna Maria";
        // Two underlined runs with nothing between them cannot be told apart in the document, so
        // they come back as one.
        QTest::newRow("touching runs") << "_Anna__Maria_"
                                       << "AnnaMaria"
                                       << "uuuuuuuuu"
                                       << "_AnnaMaria_";
    }
    void theMarkedStringComesBack() {
        QFETCH(QString, marked);
        TEdit edit;
        SetUnderlinedText("_Old_ text", edit); // replaced whole, underline included
        SetUnderlinedText(marked, edit);
        QTEST(edit.toPlainText(), "shown");
        QTEST(UnderlineMask(edit), "underline");
        QTEST(GetUnderlinedText(edit), "readBack");
        // The string read back must be a stable form: setting and reading it once more may not
        // change it.
        SetUnderlinedText(GetUnderlinedText(edit), edit);
        QTEST(GetUnderlinedText(edit), "readBack");
    }

    void theSelectionIsKept() {
        TEdit edit;
        SetUnderlinedText("Johann Friedrich", edit);
        // Anchor 9 and caret 2 also check the direction of the selection. The new text shows
        // twelve characters, so both positions still fit.
        Select(edit, 9, 2);
        SetUnderlinedText("Johann _Fritz_", edit);
        GetUnderlinedText(edit);
        QCOMPARE(edit.textCursor().anchor(), 9);
        QCOMPARE(edit.textCursor().position(), 2);
        // With two characters left, the anchor is cut from 9 to 2, while the caret at 2 is already
        // within the text.
        SetUnderlinedText("Jo", edit); // shorter: the selection is cut at its end
        QCOMPARE(edit.textCursor().anchor(), 2);
        QCOMPARE(edit.textCursor().position(), 2);
    }

    void pastedLinesBecomeOneWithTheCaretAfterThem() {
        TEdit edit;
        auto* data = new QMimeData;
        data->setText("Anna\r\nMaria");
        // The clipboard takes ownership of the data, which is why it is allocated and not deleted
        // here.
        QGuiApplication::clipboard()->setMimeData(data);
        edit.paste();
        QCOMPARE(edit.toPlainText(), QString("AnnaMaria"));
        QCOMPARE(edit.document()->blockCount(), 1);
        // Four and five characters remain once the line break is gone, so the caret stands at 9.
        QCOMPARE(edit.textCursor().position(), 9);
    }

    void lineBreaksMadeInTheTextGoAndTheSelectionFollows() {
        TEdit edit;
        edit.setPlainText("AnnaMaria");
        Select(edit, 5, 9);
        // A second cursor makes the breaks, so the edit's own selection is moved only by the
        // changes. Inserted at 4, before the selection from 5 to 9, they push it back, and their
        // removal must bring it to the same place again.
        QTextCursor c(edit.document());
        c.setPosition(4);
        c.insertText("\n"); // a new block
        // A line separator breaks the line within a block, so it has to be removed separately from
        // the new block above.
        c.insertText(QString(QChar::LineSeparator));
        QCOMPARE(edit.toPlainText(), QString("AnnaMaria"));
        QCOMPARE(edit.textCursor().anchor(), 5);
        QCOMPARE(edit.textCursor().position(), 9);
        edit.setPlainText("Anna\nMaria\nLuise");
        QCOMPARE(edit.toPlainText(), QString("AnnaMariaLuise"));
    }

    void enterGoesToTheWindow() {
        TEdit edit;
        edit.setPlainText("Anna");
        edit.moveCursor(QTextCursor::End);
        // Return, the keypad's Enter and Shift+Return are tried one by one, because QTextEdit
        // treats the last as a line separator and not as a new block.
        QTest::keyClick(&edit, Qt::Key_Return);
        QTest::keyClick(&edit, Qt::Key_Enter);
        QTest::keyClick(&edit, Qt::Key_Return, Qt::ShiftModifier);
        QCOMPARE(edit.toPlainText(), QString("Anna"));
        QCOMPARE(edit.document()->blockCount(), 1);
    }

    void boldIsUndoneAtOnceUnderlineStays() {
        TEdit edit;
        edit.setPlainText("Anna Maria");
        Select(edit, 5, 10);
        // All the attributes are set in one merge, so the edit must take out the forced ones and
        // still leave the underline and the selection as they are.
        QTextCharFormat marked;
        marked.setFontWeight(QFont::Bold);
        marked.setFontItalic(true);
        marked.setFontUnderline(true);
        marked.setForeground(Qt::red);
        marked.setFontPointSize(30);
        edit.mergeCurrentCharFormat(marked);
        QCOMPARE(UnderlineMask(edit), QString(".....uuuuu"));
        VerifyFollowsTheFont(edit);
        QCOMPARE(edit.textCursor().selectionStart(), 5);
        QCOMPARE(edit.textCursor().selectionEnd(), 10);
    }

    void pastedRichTextKeepsOnlyItsUnderline() {
        TEdit edit;
        QMimeData data;
        // The markup holds three things that cannot stand in one line: an image, a line break and
        // a new paragraph. Of these nothing may remain, not even a placeholder character for the
        // image.
        data.setHtml(
            "<b>Anna</b> <u><span style='font-size:30pt; color:red; font-family:Courier'>Maria</span></u>"
            "<img src='x.png'><br>Luise<p><i>Sophie</i></p>");
        edit.insertFromMimeData(&data);
        QCOMPARE(edit.toPlainText(), QString("Anna MariaLuiseSophie"));
        QCOMPARE(UnderlineMask(edit), QString(".....uuuuu..........."));
        VerifyFollowsTheFont(edit);
    }

    void theForcedAttributesFollowAChangedFont() {
        TEdit edit;
        SetUnderlinedText("Anna _Maria_", edit);
        edit.selectAll();
        QTextCharFormat size;
        // The size looks right at this moment, but left on the text it would hold the characters
        // at the old size once the edit's font changes.
        size.setFontPointSize(edit.font().pointSizeF()); // the font's size, set on the text itself
        edit.mergeCurrentCharFormat(size);
        QFont font("DejaVu Serif", 17);
        font.setBold(true);
        font.setItalic(true);
        edit.setFont(font);
        QTest::keyClicks(&edit, "x");
        VerifyFollowsTheFont(edit);
        QCOMPARE(DrawnFont(edit, 2).pointSizeF(), 17.0);
        QVERIFY(DrawnFont(edit, 2).bold());
    }

    void attributesThatAreNotForcedStay() {
        // Uses the class itself and not TEdit, so that only bold is forced: the italic set in the
        // same merge has to survive.
        TRichEditLine edit;
        edit.SetForcedAttributes(caBold);
        edit.setPlainText("Anna");
        Select(edit, 0, 4);
        QTextCharFormat marked;
        marked.setFontWeight(QFont::Bold);
        marked.setFontItalic(true);
        edit.mergeCurrentCharFormat(marked);
        QVERIFY(!DrawnFont(edit, 1).bold());
        QVERIFY(DrawnFont(edit, 1).italic());
    }

    void typingOverASelectionTakesItsFirstCharacter() {
        TEdit edit;
        SetUnderlinedText("Anna _Maria_", edit);
        // The selection starts with the plain "A", so the new text is plain although part of what
        // it replaces was underlined.
        edit.selectAll();
        QTest::keyClicks(&edit, "Berta");
        QCOMPARE(GetUnderlinedText(edit), QString("Berta"));
        SetUnderlinedText("Anna _Maria_", edit);
        // Positions 5 to 10 hold only the underlined name, so its replacement is underlined too.
        Select(edit, 5, 10);
        QTest::keyClicks(&edit, "Luise");
        QCOMPARE(GetUnderlinedText(edit), QString("Anna _Luise_"));
    }

    void everyChangeIsNotifiedOnce() {
        TEdit edit;
        // Corrections the edit makes to its own text may not be reported as further changes: three
        // keys give three signals, and the backspace a fourth.
        QSignalSpy changed(&edit, &TRichEditLine::Changed);
        QTest::keyClicks(&edit, "Ann");
        QCOMPARE(changed.count(), 3);
        QTest::keyClick(&edit, Qt::Key_Backspace);
        QCOMPARE(changed.count(), 4);
        QCOMPARE(edit.toPlainText(), QString("An"));
    }
};

QTEST_MAIN(RichEditLineTest)
#include "RichEditLineTest.moc"
