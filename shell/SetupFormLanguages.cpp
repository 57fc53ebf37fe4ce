// The language list of the settings dialog and the switch of the language.

#include "shell/SetupForm.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScopeGuard>
#include <QStyledItemDelegate>

#include <algorithm>
#include <array>
#include <vector>

#include "platform/Dialogs.h"
#include "shell/MainWindowInterface.h"
#include "shell/Translate.h"
#include "texts/LanguageTexts.h"

namespace {

constexpr int FlagWidth = 15;
constexpr int FlagHeight = 9;
const QColor Fuchsia(255, 0, 255);

// The sixteen standard colours, by digit.
const std::array<QColor, 16> FlagColours = {QColor(0, 0, 0),       QColor(128, 0, 0),
                                            QColor(0, 128, 0),     QColor(128, 128, 0),
                                            QColor(0, 0, 128),     QColor(128, 0, 128),
                                            QColor(0, 128, 128),   QColor(128, 128, 128),
                                            QColor(192, 192, 192), QColor(255, 0, 0),
                                            QColor(0, 255, 0),     QColor(255, 255, 0),
                                            QColor(0, 0, 255),     Fuchsia,
                                            QColor(0, 255, 255),   QColor(255, 255, 255)};

// Only upper case letters count: "A" gives 10 and "D" 13, the index of Fuchsia in FlagColours,
// while "a" gives -1.
int DigitValue(uint C) {
    if (C >= '0' && C <= '9')
        return int(C - '0');
    if (C >= 'A' && C <= 'F')
        return int(C - 'A') + 10;
    return -1;
}

// The copy needs an alpha channel: the flags are made as RGB32, where a transparent pixel would be
// stored as opaque black. The image kept in the item is not changed.
QImage WithFuchsiaTransparent(const QImage& Flag) {
    QImage image = Flag.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == Fuchsia)
                image.setPixelColor(x, y, Qt::transparent);
    return image;
}

// Each row: the background, the flag at (2, 2) with fuchsia left out, the text from x = 21.
class TLangListDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* P, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override {
        const bool selected = Option.state & QStyle::State_Selected;
        const QPalette& palette = Option.palette;
        P->fillRect(Option.rect, selected ? palette.highlight() : palette.base());
        // An item without FlagRole data gives a null image here. Its text still starts at 21, so
        // the names of all rows line up.
        const QImage flag = Index.data(TLangListBox::FlagRole).value<QImage>();
        if (!flag.isNull())
            P->drawImage(Option.rect.topLeft() + QPoint(2, 2), WithFuchsiaTransparent(flag));
        P->setPen(selected ? palette.highlightedText().color() : palette.text().color());
        P->drawText(Option.rect.adjusted(21, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                    Index.data(Qt::DisplayRole).toString());
    }

    QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const override {
        // The 21 pixels are the indent that paint gives the text. The cast needs a TLangListBox as
        // the delegate's parent, which its constructor passes.
        return {QStyledItemDelegate::sizeHint(Option, Index).width() + 21,
                static_cast<const TLangListBox*>(parent())->ItemHeight()};
    }
};

// The rows are gathered in this form first, so that they can be sorted before any list item
// exists. FileName stays empty for the two built-in languages.
struct TLangItem {
    QString Text;
    QImage Flag;
    TLanguageId Language;
    QString FileName;
};

QString FromUtf8(std::string_view Text) {
    return QString::fromUtf8(Text.data(), qsizetype(Text.size()));
}

// Qt's list of top-level widgets also holds popups, tool tips and splash screens; their window
// types are not among these four.
bool IsFormWindow(const QWidget* W) {
    const Qt::WindowType type = W->windowType();
    return type == Qt::Window || type == Qt::Dialog || type == Qt::Tool || type == Qt::Sheet;
}

} // namespace

QImage MakeFlagBitmap(const QString& Pixels) {
    // Counted in code points, so a character outside the basic plane is one pixel and not two.
    const QList<uint> digits = Pixels.toUcs4();
    if (digits.size() != FlagWidth * FlagHeight)
        return {};
    QImage flag(FlagWidth, FlagHeight, QImage::Format_RGB32);
    // Black stands until the first digit, so a string that starts with other characters starts
    // with black pixels.
    QColor colour = FlagColours[0];
    for (int i = 0; i < digits.size(); ++i) {
        // "D7x0" gives fuchsia, grey, grey again and black. Pixel 17 lands at x = 2, y = 1.
        if (const int value = DigitValue(digits[i]); value >= 0)
            colour = FlagColours[value];
        flag.setPixelColor(i % FlagWidth, i / FlagWidth, colour);
    }
    return flag;
}

TLangListBox::TLangListBox(QWidget* Parent) : QListWidget(Parent) {
    // A view does not own its delegate; the parent given here deletes it and also answers its
    // ItemHeight call.
    setItemDelegate(new TLangListDelegate(this));
    setUniformItemSizes(true);
}

// The rows are 13 pixels high, unless the font needs more.
int TLangListBox::ItemHeight() const {
    return std::max(13, fontMetrics().height());
}

void TLangListBox::mouseReleaseEvent(QMouseEvent* Event) {
    QListWidget::mouseReleaseEvent(Event);
    // A release over the empty space below the rows is no choice, even though an item is current.
    if (Event->button() == Qt::LeftButton && itemAt(Event->position().toPoint()) && currentItem())
        emit Click();
}

void TLangListBox::keyPressEvent(QKeyEvent* Event) {
    // The old item is only compared, never used. An arrow key that cannot move further leaves the
    // current item as it was and gives no Click.
    QListWidgetItem* before = currentItem();
    QListWidget::keyPressEvent(Event);
    if (currentItem() && currentItem() != before)
        emit Click();
}

void TSetupForm::FillLangList() {
    std::vector<TLangItem> items;
    for (TLanguageId language : {LanguageGerman, LanguageEnglish})
        items.push_back({FromUtf8(LanguageNames[language]),
                         MakeFlagBitmap(FromUtf8(LanguageFlags[language])),
                         language,
                         {}});
    // Every file has the same language number, LanguageExternal, so only FileName tells them
    // apart. Flag data of a wrong length gives a null image and thus a row without a flag.
    for (const TLanguageFileInfo& file : FindLanguageFiles()) {
        const QString fileName = QString::fromStdString(file.FileName);
        items.push_back({QString::fromStdString(file.Name) + " (" + fileName + ")",
                         MakeFlagBitmap(QString::fromStdString(file.FlagPixels)), LanguageExternal,
                         fileName});
    }
    // Case is ignored, and rows with equal texts keep the order in which they were gathered:
    // German, English, then the files as they were found.
    std::stable_sort(items.begin(), items.end(), [](const TLangItem& A, const TLangItem& B) {
        return A.Text.compare(B.Text, Qt::CaseInsensitive) < 0;
    });
    // Deletes the items of an earlier filling, which would otherwise appear twice.
    LangList->clear();
    for (const TLangItem& item : items) {
        // Giving the list as parent appends the row and hands over its ownership, so the rows take
        // the sorted order.
        auto* row = new QListWidgetItem(item.Text, LangList);
        if (!item.Flag.isNull())
            row->setData(TLangListBox::FlagRole, item.Flag);
        row->setData(TLangListBox::LanguageRole, item.Language);
        row->setData(TLangListBox::FileRole, item.FileName);
    }
}

// The file comes from the item itself rather than from its text, whose name
// part may hold parentheses of its own.
void TSetupForm::LangListClick() {
    const QListWidgetItem* item = LangList->currentItem();
    if (!item)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Restores the cursor on every way out, also when a later step throws.
    auto restoreCursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    try {
        SetLanguage(TLanguageId(item->data(TLangListBox::LanguageRole).toInt()),
                    item->data(TLangListBox::FileRole).toString().toStdString());
    } catch (const ELanguageFileError& Error) {
        // The wait cursor must be gone before the message waits for the user. Override cursors
        // form a stack, so without the dismissal the guard would take off a second one.
        restoreCursor.dismiss();
        QApplication::restoreOverrideCursor();
        // The language that was current stays, and so do the windows' texts.
        Dialogs::ShowMessage(this, "Error", QString::fromUtf8(Error.what()));
        return;
    }
    // Counted from 1: the first row gives 1.
    LanguageStamp = LangList->row(item) + 1;
    // Comes before the windows are told, so that their handlers already find Qt's own texts in the
    // new language.
    ApplyQtTranslations();
    TranslateAllForms();
}

QList<QWidget*> OpenForms() {
    QList<QWidget*> forms;
    QWidget* main = nullptr;
    if (MainWindowServices) {
        main = MainWindowServices->MdiArea()->window();
        forms << main;
        // The windows inside the frames are not top-level, so the loop over Qt's list below would
        // miss them.
        for (QMdiSubWindow* frame : MainWindowServices->MdiArea()->subWindowList())
            if (frame->widget())
                forms << frame->widget();
    }
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != main && IsFormWindow(window))
            forms << window;
    return forms;
}

// A window may close itself while it handles the messages.
void TranslateAllForms() {
    const QList<QWidget*> open = OpenForms();
    // A QPointer turns null when its window is deleted, so each step below tests it again. A
    // window opened by a handler during the loop is not in this copy and is not visited.
    const QList<QPointer<QWidget>> forms(open.begin(), open.end());
    for (const QPointer<QWidget>& form : forms) {
        // TranslateForm sends both messages too, so a window that lives on gets changing twice,
        // its texts, and changed twice, in that order when it has no part in between.
        QEvent changing(LanguageChangingEvent);
        if (form)
            QCoreApplication::sendEvent(form, &changing);
        if (form)
            TranslateForm(form);
        QEvent changed(LanguageChangedEvent);
        if (form)
            QCoreApplication::sendEvent(form, &changed);
    }
}
