// Every dialog that asks for typed input opens with the focus in its first
// field and tabs through its fields in reading order, once round and back to
// the first. (The person dialog has its own test, with its modes.)

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

#include "EditMultimediaTestSupport.h"

#include "editing/editors/EditDate.h"
#include "editing/editors/EditMultimedia.h"
#include "editing/editors/EditNote.h"
#include "editing/editors/EditSource.h"
#include "editing/editors/EditSubmitter.h"
#include "model/FamTree.h"
#include "model/Records.h"
#include "texts/LanguageTexts.h"

namespace {
// The names of the fields the focus visits, from where it is, until it is
// back there (at most a few rounds' worth).
QStringList FocusRound() {
    QStringList names;
    QWidget* first = QApplication::focusWidget();
    QWidget* w = first;
    for (int i = 0; w && i < 30; ++i) {
        names << w->objectName();
        QTest::keyClick(w, Qt::Key_Tab);
        w = QApplication::focusWidget();
        if (w == first) {
            names << w->objectName();
            break;
        }
    }
    return names;
}

// Runs Open, which shows Dialog modally, and goes once round it while it is up.
QStringList RoundOf(QDialog& Dialog, const std::function<void()>& Open) {
    QStringList round;
    QTimer::singleShot(0, &Dialog, [&] {
        if (QTest::qWaitForWindowActive(&Dialog))
            round = FocusRound();
        Dialog.reject();
    });
    Open();
    return round;
}
} // namespace

class DialogFocusTest : public QObject {
    Q_OBJECT

    QTemporaryDir Files;

private slots:
    void init() {
        SetLanguage(LanguageEnglish);
        SetFamTree(std::make_unique<TFamTree>());
    }
    void cleanup() { SetFamTree(nullptr); }

    void theDateEditorGoesThroughTheShownCalendarBeforeTheButtons() {
        TEditDateForm form;
        QCOMPARE(RoundOf(form, [&] { form.Execute("1.2.1900"); }),
                 (QStringList{"Typ", "Edit1", "qt_tabwidget_tabbar", "GregorianMonthEdit",
                              "GregorianYearEdit", "qt_calendar_calendarview", "OK", "Cancel", "Typ"}));
    }

    // OK waits for a text.
    void theNoteEditorsTabLeavesTheTextForTheButtons() {
        TEditNoteForm form;
        auto* note = FamTree->New<TNote>("NEW"); // the tree frees it
        QCOMPARE(RoundOf(form, [&] { form.Execute(note, "Anna", Qt::white); }),
                 (QStringList{"Memo", "Cancel", "Memo"}));
        note->Text.push_back("Eine Notiz");
        QCOMPARE(RoundOf(form, [&] { form.Execute(note, "Anna", Qt::white); }),
                 (QStringList{"Memo", "OK", "Cancel", "Memo"}));
    }

    // The title, not the picture above it.
    void theMultimediaEditorStartsInTheTitle() {
        const QString path = SavePicture(Files.filePath("haus.bmp"), 200, 100, "BMP");
        TMultimedia* medium = NewMedium("BMP", path.toStdString(), ""); // the tree frees it
        TEditMultimediaForm form;
        QCOMPARE(
            RoundOf(form, [&] { form.Execute(medium, "Anna", Qt::white); }),
            (QStringList{"Edit1", "ZoomIn", "ZoomOut", "ZoomFit", "OK", "Cancel", "ScrollBox1", "Edit1"}));
    }

    void theSubmitterDialogGoesDownItsFields() {
        TEditSubmitterForm form;
        QCOMPARE(RoundOf(form, [&] { form.Execute(nullptr); }),
                 (QStringList{"Name", "Address", "Phone1", "Phone2", "Phone3", "OK", "Name"}));
    }

    void theSourceDialogGoesThroughTheShownPageBeforeTheButtons() {
        TEditSourceForm form;
        auto* source = FamTree->New<TSource>(); // the tree frees it
        QCOMPARE(RoundOf(form, [&] { form.Execute(source); }),
                 (QStringList{"MemoTitle", "EditAbbr", "MemoText", "EditRepository", "qt_tabwidget_tabbar",
                              "MemoPublicationFacts", "OK", "Cancel", "MemoTitle"}));
    }
};

QTEST_MAIN(DialogFocusTest)
#include "DialogFocusTest.moc"
