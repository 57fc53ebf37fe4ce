#pragma once

#include <QFlags>
#include <QTextEdit>

class QMimeData;

// The character attributes a TRichEditLine can keep equal to its font.
enum TConsistentAttribute {
    caBold = 0x01,
    caColor = 0x02,
    caFace = 0x04,
    caItalic = 0x08,
    caSize = 0x10,
    caStrikeOut = 0x20,
    caUnderline = 0x40,
};
Q_DECLARE_FLAGS(TConsistentAttributes, TConsistentAttribute)
Q_DECLARE_OPERATORS_FOR_FLAGS(TConsistentAttributes)

// A rich edit that stays one line and keeps the forced attributes of all its
// text equal to its font (the colour is the palette's text colour), so that the
// user can mark only the others. Enter and Tab go to the window. Changed() is
// its change notification: it follows every change of the text, once the line
// breaks are gone and the forced attributes are in place.
class TRichEditLine : public QTextEdit {
    Q_OBJECT
public:
    explicit TRichEditLine(QWidget* Parent = nullptr);

    TConsistentAttributes ForcedAttributes() const { return Forced; }
    void SetForcedAttributes(TConsistentAttributes Attributes) { Forced = Attributes; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void Changed();

protected:
    virtual void Change();
    void keyPressEvent(QKeyEvent* Event) override;
    // Pasted or dropped text keeps only the attributes a character can have here.
    void insertFromMimeData(const QMimeData* Source) override;

private:
    void RemoveLineBreaks(int& Anchor, int& Position);
    void ForceAttributes();

    TConsistentAttributes Forced;
    bool Changing = false;
};

// Shows S without its '_' marks, the text between a pair of marks underlined
// (from an unpaired last mark to the end). The edit keeps its selection.
void SetUnderlinedText(const QString& S, TRichEditLine& Edit);
// The edit's text with '_' at every change between underlined and plain text,
// and at the end when the text ends underlined.
QString GetUnderlinedText(const TRichEditLine& Edit);
