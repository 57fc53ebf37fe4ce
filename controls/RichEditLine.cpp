/*
 * Keeps a rich text edit to one line with chosen attributes held at the font's values, and
 * converts between underlining and '_' marks. Whatever changes the document raises textChanged,
 * which leads to Change: it deletes line breaks, then clears the forced attributes, then restores
 * the selection and sends Changed. Changing is set meanwhile, so that these corrections do not
 * start Change again. Key presses and pastes choose the formats they insert and leave the rest to
 * that path. SetUnderlinedText edits the document from outside, so its steps pass through Change
 * as well.
 */
#include "controls/RichEditLine.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

#include <algorithm>
#include <utility>
#include <vector>

namespace {
// The character format properties behind each attribute. A forced attribute is
// kept equal to the font by leaving it unset, so the text follows the font.
const std::vector<int>& PropertiesOf(TConsistentAttribute A) {
    // One attribute may be stored under several properties, and each must go for the text to
    // follow the font: a size in pixels would survive the clearing of the point size alone.
    static const std::vector<int> bold = {QTextFormat::FontWeight};
    static const std::vector<int> color = {QTextFormat::ForegroundBrush};
    static const std::vector<int> face = {QTextFormat::FontFamilies, QTextFormat::FontStyleName,
                                          QTextFormat::OldFontFamily};
    static const std::vector<int> italic = {QTextFormat::FontItalic};
    static const std::vector<int> size = {QTextFormat::FontPointSize, QTextFormat::FontPixelSize,
                                          QTextFormat::FontSizeAdjustment};
    static const std::vector<int> strikeOut = {QTextFormat::FontStrikeOut};
    static const std::vector<int> underline = {QTextFormat::FontUnderline, QTextFormat::TextUnderlineStyle};
    switch (A) {
    case caBold:
        return bold;
    case caColor:
        return color;
    case caFace:
        return face;
    case caItalic:
        return italic;
    case caSize:
        return size;
    case caStrikeOut:
        return strikeOut;
    case caUnderline:
        break;
    }
    return underline;
}

constexpr TConsistentAttribute AllAttributes[] = {caBold, caColor,     caFace,     caItalic,
                                                  caSize, caStrikeOut, caUnderline};

// Takes the forced attributes out of F; true when F had any of them.
bool ClearForced(QTextCharFormat& F, TConsistentAttributes Forced) {
    bool had = false;
    for (TConsistentAttribute a : AllAttributes)
        if (Forced & a)
            for (int p : PropertiesOf(a))
                if (F.hasProperty(p)) {
                    F.clearProperty(p);
                    had = true;
                }
    return had;
}

// Only what a character of this edit can carry: the seven attributes.
QTextCharFormat CharacterAttributes(const QTextCharFormat& F) {
    // Starting from an empty format drops whatever is not copied: a bold link keeps its weight but
    // loses its target.
    QTextCharFormat result;
    for (TConsistentAttribute a : AllAttributes)
        for (int p : PropertiesOf(a))
            if (F.hasProperty(p))
                result.setProperty(p, F.property(p));
    return result;
}

bool IsLineBreak(QChar C) {
    return C == QChar::ParagraphSeparator || C == QChar::LineSeparator || C == u'\n' || C == u'\r';
}

void Select(QTextCursor& C, int Anchor, int Position) {
    C.setPosition(Anchor);
    C.setPosition(Position, QTextCursor::KeepAnchor);
}
} // namespace

TRichEditLine::TRichEditLine(QWidget* Parent) : QTextEdit(Parent) {
    setLineWrapMode(QTextEdit::NoWrap);
    setWordWrapMode(QTextOption::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    document()->setDocumentMargin(2);
    connect(this, &QTextEdit::textChanged, this, [this] {
        if (!Changing)
            Change();
    });
}

QSize TRichEditLine::sizeHint() const {
    const int frame = 2 * frameWidth();
    const int margin = 2 * static_cast<int>(document()->documentMargin());
    return {fontMetrics().averageCharWidth() * 17 + frame + margin, fontMetrics().height() + frame + margin};
}

QSize TRichEditLine::minimumSizeHint() const {
    return {sizeHint().height(), sizeHint().height()};
}

void TRichEditLine::Change() {
    Changing = true;
    QTextCursor selection = textCursor();
    int anchor = selection.anchor();
    int position = selection.position();
    RemoveLineBreaks(anchor, position);
    ForceAttributes();
    // A document ends in a paragraph separator that characterCount includes: "abc" counts 4, and
    // its last cursor position is 3.
    const int end = document()->characterCount() - 1;
    QTextCursor restored(document());
    Select(restored, std::min(anchor, end), std::min(position, end));
    setTextCursor(restored);
    // Reset before the signal, so that a slot that edits the text gets its own pass through
    // Change.
    Changing = false;
    emit Changed();
}

void TRichEditLine::RemoveLineBreaks(int& Anchor, int& Position) {
    QTextCursor c(document());
    for (;;) {
        // Read anew after each deletion, because later positions have moved down by one. With a
        // break at 2 and the cursor at 5, the cursor goes to 4; at 2 it would stay.
        const QString text = document()->toRawText();
        int i = 0;
        while (i < text.size() && !IsLineBreak(text[i]))
            ++i;
        if (i == text.size())
            return;
        c.setPosition(i);
        c.deleteChar();
        if (i < Anchor)
            --Anchor;
        if (i < Position)
            --Position;
    }
}

void TRichEditLine::ForceAttributes() {
    if (!Forced)
        return;
    // Collected first: changing a format splits and merges the fragments.
    std::vector<std::pair<QTextFragment, QTextCharFormat>> fixes;
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            QTextCharFormat f = it.fragment().charFormat();
            if (ClearForced(f, Forced))
                fixes.emplace_back(it.fragment(), f);
        }
    QTextCursor c(document());
    for (const auto& [fragment, format] : fixes) {
        Select(c, fragment.position(), fragment.position() + fragment.length());
        // setCharFormat replaces the whole format; merging could not take a property away.
        c.setCharFormat(format);
    }
}

void TRichEditLine::keyPressEvent(QKeyEvent* Event) {
    if (Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter) {
        Event->ignore(); // the window's default button takes it
        return;
    }
    // Typing over a selection takes the attributes of its first character, as
    // in the rich edits of other systems, not those of its last.
    QTextCursor c = textCursor();
    const QString typed = Event->text();
    // An empty text needs its own test, as all_of is true for it. Backspace or Ctrl+A yields a
    // control character or no text and goes on to the base class.
    if (c.hasSelection() && !typed.isEmpty() &&
        std::all_of(typed.begin(), typed.end(), [](QChar ch) { return ch.isPrint(); })) {
        QTextCursor first(document());
        // A cursor reports the format of the character before it, hence the + 1: for a selection
        // from 3 to 7, position 4 gives the format of the character at 3.
        first.setPosition(c.selectionStart() + 1);
        c.insertText(typed, first.charFormat());
        setTextCursor(c);
        Event->accept();
        return;
    }
    QTextEdit::keyPressEvent(Event);
}

void TRichEditLine::insertFromMimeData(const QMimeData* Source) {
    QTextDocument pasted;
    if (Source->hasHtml() && acceptRichText())
        pasted.setHtml(Source->html());
    else
        pasted.setPlainText(Source->text());
    QTextCursor c = textCursor();
    // One edit block makes the paste a single undo step; the first insertText in it also replaces
    // a selection.
    c.beginEditBlock();
    // The lines are joined, as the edit keeps one line.
    for (QTextBlock b = pasted.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            QString text = it.fragment().text();
            text.remove(QChar::ObjectReplacementCharacter); // pictures and the like
            c.insertText(text, CharacterAttributes(it.fragment().charFormat()));
        }
    c.endEditBlock();
    setTextCursor(c);
    ensureCursorVisible();
}

void SetUnderlinedText(const QString& S, TRichEditLine& Edit) {
    const QTextCursor old = Edit.textCursor();
    const int anchor = old.anchor();
    const int position = old.position();
    Edit.clear();
    QString plain = S;
    plain.remove(u'_');
    Edit.setPlainText(plain);

    QTextCursor c(Edit.document());
    QTextCharFormat plainFormat;
    plainFormat.setFontUnderline(false);
    c.select(QTextCursor::Document);
    // Switches underlining off throughout first, so that none the edit's current format may have
    // given the text remains outside the marks.
    c.mergeCharFormat(plainFormat);
    QTextCharFormat underlined;
    underlined.setFontUnderline(true);
    int marks = 0;
    int start = 0;
    for (int k = 0; k < S.size(); ++k) {
        if (S[k] != u'_')
            continue;
        // In "a_bc_d" the marks stand at 1 and 4; less the marks before them they give 1 and 3,
        // and "bc" of "abcd" is underlined.
        const int at = k - marks; // the mark stands before this plain-text position
        ++marks;
        if (marks % 2 == 1) {
            start = at;
        } else {
            Select(c, start, at);
            c.mergeCharFormat(underlined);
        }
    }
    if (marks % 2 == 1) {
        Select(c, start, static_cast<int>(plain.size()));
        c.mergeCharFormat(underlined);
    }

    const int end = static_cast<int>(plain.size());
    QTextCursor restored(Edit.document());
    // The new text may be shorter than the old selection reached, and a cursor cannot be set
    // beyond the end.
    Select(restored, std::min(anchor, end), std::min(position, end));
    Edit.setTextCursor(restored);
}

QString GetUnderlinedText(const TRichEditLine& Edit) {
    QString result;
    bool underlined = false;
    for (QTextBlock b = Edit.document()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            // Fragments also split where another attribute changes, so a mark is written only when
            // the underlining flips: a bold and a light fragment that are both underlined share
            // one pair.
            if (f.charFormat().fontUnderline() != underlined) {
                result += u'_';
                underlined = !underlined;
            }
            result += f.text();
        }
    if (underlined)
        result += u'_';
    return result;
}
