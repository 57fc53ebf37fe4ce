/*
 * Drives the source dialog, the citation dialog and the window that lists the sources, first on
 * their own and at the end through the main window. A test puts records into the global tree, arms
 * a callback on a dialog and then makes the call or click that opens it; that order matters,
 * because the opening call returns only when the dialog has closed. The list's buttons and the two
 * edit functions are not told which dialog to use, so a test that opens one through them creates
 * the form beforehand. Results are then read from the records, the list and the tree's Modified
 * flag.
 */
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

#include "app/MainWindow.h"
#include "app/Startup.h"
#include "controls/ColorBitBtn.h"
#include "editing/editors/EditSource.h"
#include "editing/editors/EditSourceCit.h"
#include "editing/lists/SourcesForm.h"
#include "model/FamTree.h"
#include "platform/Dialogs.h"
#include "platform/Registry.h"
#include "support/Grab.h"
#include "texts/LanguageTexts.h"

namespace {
QStringList Lines(const TStringList& Text) {
    QStringList lines;
    for (const std::string& line : Text)
        lines << QString::fromStdString(line);
    return lines;
}

// Reads the entries in display order, so a comparison checks the sorting and the number of entries
// as well as the texts.
QStringList Entries(const QListWidget* List) {
    QStringList entries;
    for (int i = 0; i < List->count(); ++i)
        entries << List->item(i)->text();
    return entries;
}

QStringList Entries(const QComboBox* Box) {
    QStringList entries;
    for (int i = 0; i < Box->count(); ++i)
        entries << Box->itemText(i);
    return entries;
}

QStringList Tabs(const QTabWidget* Pages) {
    QStringList tabs;
    for (int i = 0; i < Pages->count(); ++i)
        tabs << Pages->tabText(i);
    return tabs;
}

// The record joins the current tree at once and gets no reference from the caller. Tests that look
// at Modified clear it after their last call of this.
TSource* NewSource(const char* Abbreviation, const TStringList& Title) {
    auto* source = FamTree->New<TSource>();
    source->Abbreviation = Abbreviation;
    source->Title = Title;
    return source;
}

// The fields of the source dialog, top to bottom, then the two hidden pages.
QStringList Shown(const TEditSourceForm& Form) {
    return {Form.EditAbbr->text(),          Form.MemoTitle->toPlainText(),
            Form.MemoText->toPlainText(),   Form.EditRepository->text(),
            Form.MemoAuthor->toPlainText(), Form.MemoPublicationFacts->toPlainText()};
}

// While the next modal dialog runs, WhileShown acts in it; a dialog it leaves open is closed.
void WhileModal(QDialog* Dialog, const std::function<void()>& WhileShown) {
    // Captures by value because this function returns before the timer fires; references to its
    // parameters would be dangling by then. The caller's own lambda may still capture by
    // reference, as its locals live until the dialog has closed. The dialog is the timer's
    // context, so the callback is dropped if the dialog is destroyed first.
    QTimer::singleShot(0, Dialog, [=] {
        if (WhileShown)
            WhileShown();
        // Keeps a callback that only looks from blocking the test: the opening call returns once
        // the dialog is closed.
        if (Dialog->isVisible())
            Dialog->close();
    });
}
} // namespace

class EditSourceTest : public QObject {
    Q_OBJECT

    QTemporaryDir Config;
    QTemporaryDir Files;

private slots:
    void initTestCase() { qputenv("XDG_CONFIG_HOME", Config.path().toUtf8()); }

    void init() {
        SetLanguage(LanguageEnglish);
        SetFamTree(std::make_unique<TFamTree>());
    }

    void cleanup() { SetFamTree(nullptr); }

    void theSourceDialogShowsEveryFieldAndStoresThemOnOK() {
        TEditSourceForm form;
        TSource* source = NewSource("KB Dorf", {"Kirchenbuch", "Dorf"});
        source->Text = {"Taufen 1800-1850"};
        source->Repository = "Pfarramt";
        source->Author = {"Pfarrer Weiß"};
        source->PublicationFacts = {"ungedruckt", ""};
        // Cleared after the last field is set, so that the final check sees only what the dialog
        // did.
        FamTree->Modified = false;
        QStringList shown;
        QString page;
        WhileModal(&form, [&] {
            shown = Shown(form);
            // The page is read before anything is clicked, so this is the one the dialog opens on.
            page = form.PageControl->tabText(form.PageControl->currentIndex());
            form.EditAbbr->setText("KB");
            form.MemoTitle->setPlainText("Kirchenbuch Dorf");
            form.MemoText->setPlainText("Taufen\nTrauungen");
            form.EditRepository->setText("Archiv");
            form.MemoAuthor->clear();
            form.MemoPublicationFacts->setPlainText("1990");
            form.OK->click();
        });
        QVERIFY(form.Execute(source));
        // Two lines are joined by one break, but a last empty line shows as two: {"ungedruckt",
        // ""} becomes "ungedruckt\n\n". A single break at the end would start no line, and the
        // empty one would be lost on OK.
        QCOMPARE(shown, QStringList({"KB Dorf", "Kirchenbuch\nDorf", "Taufen 1800-1850", "Pfarramt",
                                     "Pfarrer Weiß", "ungedruckt\n\n"}));
        QCOMPARE(page, QString("Publikation"));
        QCOMPARE(source->Abbreviation, std::string("KB"));
        QCOMPARE(Lines(source->Title), QStringList{"Kirchenbuch Dorf"});
        QCOMPARE(Lines(source->Text), QStringList({"Taufen", "Trauungen"}));
        QCOMPARE(source->Repository, std::string("Archiv"));
        // A cleared memo must store no lines at all, not one empty line.
        QCOMPARE(Lines(source->Author), QStringList());
        QCOMPARE(Lines(source->PublicationFacts), QStringList{"1990"});
        QVERIFY(FamTree->Modified);
    }

    void confirmingUnchangedAndCancellingChangeNothing() {
        TEditSourceForm form;
        // The empty last line here and the empty first line below are the ones a trip through a
        // memo loses most easily. Confirming must bring both back and still count as no change.
        TSource* source = NewSource("KB", {"Titel", ""});
        source->PublicationFacts = {"", "zwei"};
        const std::function<void()> endings[] = {
            [&] { form.OK->click(); },
            [&] { form.EditAbbr->setText("neu"), form.Cancel->click(); },
            [&] { form.MemoTitle->clear(), QTest::keyClick(&form, Qt::Key_Escape); },
            [&] { form.MemoAuthor->setPlainText("neu"), form.close(); },
        };
        // Paired with the endings by index: only the first one, OK, confirms. The other three type
        // something first, so a dialog that stored on closing would be caught.
        const bool confirmed[] = {true, false, false, false};
        for (int i = 0; i < 4; ++i) {
            FamTree->Modified = false;
            bool stillOpen = true;
            WhileModal(&form, [&] {
                endings[i]();
                // Noted inside the callback, since WhileModal closes whatever is left open and
                // would cover up an ending that had no effect.
                stillOpen = form.isVisible();
            });
            QCOMPARE(form.Execute(source), confirmed[i]);
            QVERIFY(!stillOpen);
            QCOMPARE(source->Abbreviation, std::string("KB"));
            QCOMPARE(Lines(source->Title), QStringList({"Titel", ""}));
            QCOMPARE(Lines(source->Author), QStringList());
            QCOMPARE(Lines(source->PublicationFacts), QStringList({"", "zwei"}));
            QVERIFY(!FamTree->Modified);
        }
    }

    void theFixedGermanTextsStayInEveryLanguage() {
        TEditSourceForm sourceForm;
        TEditSourceCitForm citForm;
        TSourcesForm sources;
        // English comes first and still expects the German words, even "Abbruch" on the button, so
        // these texts must not follow the language setting.
        for (TLanguageId language : {LanguageEnglish, LanguageGerman}) {
            SetLanguage(language);
            sources.show();
            QCOMPARE(sources.windowTitle(), QString("Quellen"));
            QCOMPARE(sources.LabelLocations->text(), QString("Quellen"));
            QCOMPARE(sources.LabelAssocIndis->text(), QString("zugeordnete Personen"));
            sources.hide();
            TSource* source = NewSource("", {});
            QStringList texts;
            WhileModal(&sourceForm, [&] {
                texts = QStringList{sourceForm.windowTitle(), sourceForm.LabelSource->text(),
                                    sourceForm.OK->text(), sourceForm.Cancel->text()} +
                        Tabs(sourceForm.PageControl);
                // A label with a buddy names an input field. LabelSource is not among them, or its
                // text would appear a second time in the expected list. The order is that of the
                // child objects, so creating the labels in another order changes the result.
                for (QLabel* label : sourceForm.findChildren<QLabel*>())
                    if (label->buddy())
                        texts << label->text();
                SaveGrab(sourceForm.grab().toImage(), "tiru-source-dialog.png");
            });
            // Only the record is passed; the call finds the form created at the top of the test,
            // on which the callback is waiting.
            EditSourceRecord(source);
            QCOMPARE(texts, QStringList({"Quelle", "Quelle", "OK", "Abbruch", "Notizen", "Medien", "Autor",
                                         "Publikation", "Titel:", "Kurztitel:", "Text:", "Im Besitz von"}));
            TSourceCit cit;
            WhileModal(&citForm, [&] {
                texts = QStringList{citForm.windowTitle()} + Tabs(citForm.PageControl);
                for (QLabel* label : citForm.findChildren<QLabel*>())
                    texts << label->text();
                SaveGrab(citForm.grab().toImage(), "tiru-citation-dialog.png");
            });
            EditSourceCitation(&cit);
            QCOMPARE(texts,
                     QStringList({"EditSourceCit", "Notizen", "Dokumente", "Quelle:", "Seite:", "Text:"}));
            // Empties the tree again, so the list window starts the next language without a
            // source.
            delete source;
        }
    }

    void theCitationDialogShowsTheCitationAndWritesNothingBack() {
        TEditSourceCitForm form;
        SetLanguage(LanguageGerman);
        TSource* first = NewSource("KB", {});
        // The three sources cover the steps of the display name: the abbreviation if there is one,
        // else the first title line, here "Standesamt" without "Register", else a placeholder in
        // the current language.
        TSource* second = NewSource("", {"Standesamt", "Register"});
        NewSource("", {});
        TSourceCit cit;
        cit.source = second;
        cit.Page = 42;
        FamTree->Modified = false;
        QStringList entries;
        // Starts at -2 because -1 is a real answer, meaning no source is selected; a callback that
        // never ran stays recognisable.
        int selected = -2;
        QString page, text;
        WhileModal(&form, [&] {
            entries = Entries(form.ComboSources);
            selected = form.ComboSources->currentIndex();
            page = form.EditPage->text();
            text = form.MemoText->toPlainText();
            // Both inputs are changed and the dialog is left open for WhileModal to close. The
            // checks below then show that neither the source nor the page reached the citation.
            form.ComboSources->setCurrentIndex(0);
            form.EditPage->setText("7");
        });
        QVERIFY(!EditSourceCitation(&cit));
        QCOMPARE(entries, QStringList({"KB", "Standesamt", "ohne Titel"}));
        QCOMPARE(selected, 1);
        QCOMPARE(page, QString("42"));
        QCOMPARE(text, QString("Memo1"));
        QCOMPARE(cit.source, second);
        QCOMPARE(cit.Page, 42);
        QVERIFY(!FamTree->Modified);

        // A citation without a source selects no entry rather than the first one, and its page
        // shows as "0", not as an empty field.
        TSourceCit uncited;
        WhileModal(&form,
                   [&] { selected = form.ComboSources->currentIndex(), page = form.EditPage->text(); });
        QVERIFY(!EditSourceCitation(&uncited));
        QCOMPARE(selected, -1);
        QCOMPARE(page, QString("0"));
        Q_UNUSED(first);
    }

    void theSourcesWindowListsTheSourcesByTheirDisplayName() {
        NewSource("KB", {"Kirchenbuch"});
        NewSource("", {"Standesamt", "Register"});
        NewSource("", {});
        struct TCase {
            TLanguageId Language;
            QStringList Entries;
        };
        const TCase cases[] = {{LanguageGerman, {"KB", "Standesamt", "ohne Titel"}},
                               {LanguageEnglish, {"KB", "Standesamt", "no title"}}};
        TSourcesForm form;
        for (const TCase& c : cases) {
            SetLanguage(c.Language);
            form.show(); // every showing fills the list
            QCOMPARE(Entries(form.Listbox), c.Entries);
            QCOMPARE(form.Listbox->currentRow(), 0);
            // Compares the pointer, not the name: the selected row must lead to the very record at
            // that position in the tree.
            QVERIFY(form.SelectedSource() == FamTree->SOURces.GetItem(0));
            form.hide();
        }
        SaveGrab(form.grab().toImage(), "tiru-sources-window.png");

        // Replaces the tree the list was filled from. The list has to be filled again before
        // anything asks for the selected source.
        SetFamTree(std::make_unique<TFamTree>());
        form.FillList();
        QCOMPARE(form.Listbox->count(), 0);
        QVERIFY(!form.SelectedSource());
        // This test has no source dialog and arms no callback, so the click has to return by
        // itself.
        form.ButtonEditSource->click(); // nothing to edit: no dialog
    }

    void addingASourceKeepsItOnlyWhenConfirmed() {
        TEditSourceForm dialog;
        TSourcesForm form;
        NewSource("A", {});
        FamTree->Modified = false;
        form.FillList();

        // The comma puts typing and cancelling into one callback. The typed text matters later:
        // the third opening must not show it.
        WhileModal(&dialog, [&] { dialog.EditAbbr->setText("verworfen"), dialog.Cancel->click(); });
        // The click returns only after the dialog has closed, so the next lines can check the tree
        // directly.
        form.AddSource->click();
        QCOMPARE(FamTree->SOURces.Count(), 1);
        QCOMPARE(Entries(form.Listbox), QStringList{"A"});
        QVERIFY(!FamTree->Modified);

        WhileModal(&dialog, [&] { dialog.close(); });
        form.AddSource->click();
        QCOMPARE(FamTree->SOURces.Count(), 1);
        QVERIFY(!FamTree->Modified);

        QStringList shown;
        WhileModal(&dialog, [&] {
            shown = Shown(dialog);
            dialog.MemoTitle->setPlainText("Neue Quelle");
            dialog.OK->click();
        });
        form.AddSource->click();
        // The same dialog held "verworfen" two openings ago; six empty fields show that it is
        // loaded afresh for the new source.
        QCOMPARE(shown, QStringList({"", "", "", "", "", ""}));
        QCOMPARE(FamTree->SOURces.Count(), 2);
        // The new source has no abbreviation, so it is listed by its title. FillList is not called
        // here: the click itself must refresh the list.
        QCOMPARE(Entries(form.Listbox), QStringList({"A", "Neue Quelle"}));
        QVERIFY(FamTree->Modified);
    }

    void editingTheSelectedSourceRefreshesTheList() {
        TEditSourceForm dialog;
        TSourcesForm form;
        NewSource("A", {});
        TSource* second = NewSource("B", {});
        form.FillList();
        form.Listbox->setCurrentRow(1);
        QString opened;
        WhileModal(&dialog, [&] {
            opened = dialog.EditAbbr->text();
            // With the abbreviation gone the display name falls back to the title, so the entry
            // changes from "B" to "Zweite" and not to an empty line.
            dialog.EditAbbr->setText("");
            dialog.MemoTitle->setPlainText("Zweite");
            dialog.OK->click();
        });
        form.ButtonEditSource->click();
        QCOMPARE(opened, QString("B"));
        QCOMPARE(Entries(form.Listbox), QStringList({"A", "Zweite"}));
        QCOMPARE(second->Title.size(), std::size_t(1));

        // A double click edits the entry clicked; Cancel leaves the list as it was.
        form.Listbox->setCurrentRow(0);
        // "X" is typed but never confirmed; WhileModal closes the dialog, and "A" has to stay in
        // the list.
        WhileModal(&dialog, [&] { opened = dialog.EditAbbr->text(), dialog.EditAbbr->setText("X"); });
        // The signal is emitted directly, which spares the test from finding the item's position
        // for a real double click.
        emit form.Listbox->itemDoubleClicked(form.Listbox->item(0));
        QCOMPARE(opened, QString("A"));
        QCOMPARE(Entries(form.Listbox), QStringList({"A", "Zweite"}));
    }

    void theHiddenMenuItemOpensOneSourcesWindowThatClosingFrees() {
        // Drops the tree made by init, because the startup below loads its own from the file.
        cleanup();
        // Settings left by an earlier run of the program must not affect this start.
        QDir(Registry::Folder()).removeRecursively();
        const QString path = Files.filePath("Familie.ged");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("0 HEAD\n1 CHAR ANSI\n0 @I1@ INDI\n1 NAME Anna /Weiss/\n0 TRLR\n");
        // Closing writes out the buffered text, which the startup is about to read.
        file.close();
        TStartup start({"tiru", path});
        QVERIFY(EditSourceForm && EditSourceCitForm);
        QAction* item = start.Main()->Action("MenuEditSources");
        QVERIFY(!item->isVisible());
        // Added to the loaded tree, not to the file. This is the one source the window lists and
        // the unsaved change that the question further down is about.
        NewSource("KB", {});
        item->trigger();
        QVERIFY(SourcesForm);
        TSourcesForm* first = SourcesForm;
        auto* frame = qobject_cast<QMdiSubWindow*>(SourcesForm->parentWidget());
        QVERIFY(frame);
        QCOMPARE(start.Main()->MdiArea()->activeSubWindow(), frame);
        QCOMPARE(Entries(SourcesForm->Listbox), QStringList{"KB"});
        item->trigger();
        // A second trigger must bring back the same window: the pointer is unchanged and the area
        // still holds one subwindow.
        QCOMPARE(SourcesForm, first);
        QCOMPARE(start.Main()->MdiArea()->subWindowList().size(), 1);

        // QPointer turns null when its object is destroyed. The deletion may wait for the event
        // loop, so the check below repeats while events are processed instead of looking once.
        QPointer<QMdiSubWindow> closed = frame;
        frame->close();
        QTRY_VERIFY(!closed);
        QVERIFY(!SourcesForm);

        // Opening another file takes the window with the old tree.
        item->trigger();
        QVERIFY(SourcesForm);
        // Both answers must be in place before the menu call, which would otherwise wait for a
        // user at the file dialog and at the question about saving.
        Dialogs::SetNextFileName(path);
        Dialogs::SetNextAnswer(false); // the added source is not saved
        start.Main()->MenuOpenClick();
        QVERIFY(!SourcesForm);
        // The file contains one person and no source, so "KB" disappears with the old tree.
        QCOMPARE(FamTree->SOURces.Count(), 0);
    }
};

QTEST_MAIN(EditSourceTest)
#include "EditSourceTest.moc"
