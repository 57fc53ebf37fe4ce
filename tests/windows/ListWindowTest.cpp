/*
 * Opens the chart window on the list kinds 5, 6 and 7 and checks its title, paging, selection by
 * click, printing and drawing. Before each test init puts an empty tree in place and sets English;
 * the test then fills the tree and opens a window on it. The list's entries refer to persons of
 * that tree, so a window has to go before its tree does: a test's own windows end with its scope,
 * before cleanup drops the tree. One print layout form serves the whole run and supplies the paper
 * size, the margins and the printer.
 */
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>

#include "ChartTestSupport.h"
#include "PdfTestSupport.h"
#include "charts/BoxDrawing.h"
#include "charts/GraphForm.h"
#include "charts/GraphList.h"
#include "charts/ListTexts.h"
#include "charts/PrintLayoutForm.h"
#include "controls/ColorBitBtn.h"
#include "model/IndiRep.h"
#include "model/Individual.h"
#include "platform/Dialogs.h"
#include "shell/Translate.h"
#include "texts/LanguageTexts.h"

using namespace ChartTest;

namespace {
// The chart tests' sample tree and Count persons more without relatives.
TIndividual* Tree(int Count) {
    // The added persons belong to no family, so they lengthen the list of all persons but not the
    // ancestors or descendants of the returned start person. For i = 3 the call adds "Person 3",
    // F, with the years 1703 and 1763.
    TIndividual* start = SampleTree();
    for (int i = 0; i < Count; ++i)
        Dated("Person " + std::to_string(i), i % 2 ? "F" : "M", "Neumann", 1700 + i, "Itzehoe", 1760 + i);
    return start;
}

} // namespace

// The paged lists in the chart window: one page at a time, paging, a click on
// an entry, printing page by page and the window in both languages.
class ListWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TPrintLayoutForm> PageSetup;
    QTemporaryDir Files;

    QString Folder() const { return PdfTest::PrintFolder(Files.path()); }

    std::unique_ptr<TGraphForm> Open(TIndividual* Start, TChartKind Kind) {
        return OpenChart(Start, Kind, QSize(700, 600));
    }

    // How many persons Tree needs for a list of all persons of three pages,
    // the last one short.
    int ThreePages() {
        // A throwaway window on the sample tree measures the height of a line, so the count
        // follows the font and device in use instead of a fixed number.
        Tree(0);
        auto form = Open(nullptr, 7);
        const double line = static_cast<TGraphList&>(*form->Output).Entries()[0]->h;
        // In millimetres: a page 297 high with margins of 10 leaves 297 - 20 - 15 = 262 for lines.
        const double room = PageSetup->PaperHeight - PageSetup->TopMargin - PageSetup->BottomMargin - 10 - 5;
        // Counted while the sample tree is still in place. The caller's Tree adds the same sample
        // again, so these persons are taken off the result.
        const int sample = FamTree->INDIviduals.Count();
        form.reset(); // the list's entries go before their persons
        // A new empty tree, or the caller's Tree would add the sample persons a second time.
        SetFamTree(std::make_unique<TFamTree>());
        // The cast cuts the lines of one page to a whole number before doubling. With lines of 5
        // mm, 262 / 5 gives 52, so 104 entries fill two pages and 10 more start the third, less
        // the sample persons.
        return static_cast<int>(room / line) * 2 + 10 - sample;
    }

private slots:
    // Made once for all tests; init puts its margins back before each of them.
    void initTestCase() { PageSetup = std::make_unique<TPrintLayoutForm>(); }
    void cleanupTestCase() { PageSetup.reset(); }

    void init() {
        SetLanguage(LanguageEnglish);
        // Each test begins without persons, so the counts and pages it compares come from its own
        // calls alone.
        SetFamTree(std::make_unique<TFamTree>());
        LoadLayout(CurrentLayout, "Normal");
        QVERIFY(UseTenMillimetreMargins(*PageSetup));
        // Throws away messages left by an earlier test, which would otherwise turn up in this
        // test's comparison.
        Dialogs::TakeShownTexts();
    }
    // Runs after the test function has returned, when the windows it held in local pointers are
    // already destroyed.
    void cleanup() { SetFamTree(nullptr); }

    void theListWindowsAreNamedByTheirLists_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("german");
        QTest::newRow("ancestor table") << 5 << "Ancestors of Johann Friedrich Berg"
                                        << "Vorfahren von Johann Friedrich Berg";
        QTest::newRow("descendants list") << 6 << "Descendents of Johann Friedrich Berg"
                                          << "Nachfahren von Johann Friedrich Berg";
        QTest::newRow("all persons") << 7 << "List of Individuals"
                                     << "Personenstammliste";
    }
    void theListWindowsAreNamedByTheirLists() {
        QFETCH(int, kind);
        QFETCH(QString, english);
        QFETCH(QString, german);
        auto form = Open(Tree(0), static_cast<TChartKind>(kind));
        QCOMPARE(form->windowTitle(), english);
        QVERIFY(!form->Tiling().IsTiled);
        // An untiled list is as wide as one sheet of paper.
        QCOMPARE(form->Output->totalwidth, PageSetup->PaperWidth);
        SetLanguage(LanguageGerman);
        // sendEvent delivers the event before it returns, so the title can be compared at once
        // without running the event loop.
        QEvent changed(LanguageChangedEvent);
        QCoreApplication::sendEvent(form.get(), &changed);
        QCOMPARE(form->windowTitle(), german);
    }

    // A person who is his own ancestor is told of once, as the table opens.
    void anAncestorTableWithALoopSaysSo() {
        TIndividual* a = Person("A", "M");
        TIndividual* b = Person("B", "M");
        // A is the child of B and B the child of A, which closes the loop after two generations.
        Family(b, nullptr, {a});
        Family(a, nullptr, {b});
        // Answers the message that opening the table brings up.
        Dialogs::SetNextAnswer(true);
        auto form = Open(a, 5);
        QCOMPARE(Dialogs::TakeShownTexts(), QStringList{QString::fromStdString(GetText(TextOwnAncestor))});
        QCOMPARE(static_cast<TGraphList&>(*form->Output).Entries().size(),
                 std::size_t{5}); // 1 A, 2 B, 4 A and two headings
        // The message belongs to the opening: building the same table again stays silent, and so
        // does the descendants list of the same person below.
        form->Rebuild();
        QVERIFY(Dialogs::TakeShownTexts().isEmpty());
        auto list = Open(a, 6);
        QVERIFY(Dialogs::TakeShownTexts().isEmpty());
    }

    void aListOfThreePagesIsPagedOneAtATime() {
        // ThreePages runs first and leaves an empty tree behind, which Tree then fills.
        Tree(ThreePages());
        auto form = Open(nullptr, 7);
        QCOMPARE(form->Output->pages, 3);
        QCOMPARE(form->PageCount(), 3);
        QCOMPARE(form->CurrentPage, 1);
        QVERIFY(!form->ButtonFirstPage->isEnabled());
        QVERIFY(!form->ButtonPrevPage->isEnabled());
        QVERIFY(form->ButtonNextPage->isEnabled());
        form->ButtonLastPageClick();
        QCOMPARE(form->CurrentPage, 3);
        QVERIFY(!form->ButtonNextPage->isEnabled());
        QVERIFY(!form->ButtonLastPage->isEnabled());
        // A typed number outside the pages is moved to the nearest one: 99 becomes 3, while 0 and
        // -2 become 1.
        for (auto [typed, page] : {std::pair{"99", 3}, {"0", 1}, {"2", 2}, {"-2", 1}}) {
            form->EditPage->setText(typed);
            form->EditPageExit();
            QCOMPARE(form->CurrentPage, page);
        }
        // Text that is no number leaves both the page, still 1 from the last case, and the typed
        // text as they are.
        form->EditPage->setText("zwei");
        form->EditPageExit();
        QCOMPARE(form->CurrentPage, 1);
        QCOMPARE(form->EditPage->text(), QString("zwei"));
        form->NextPageClick();
        // Building the list again must not throw the reader back to the first page.
        form->Rebuild();
        QCOMPARE(form->CurrentPage, 2);
    }

    // A click on an entry of the page shown selects its person; a click on
    // the same place of another page selects the person there.
    void aClickOnAnEntrySelectsItsPerson() {
        Tree(ThreePages());
        auto form = Open(nullptr, 7);
        QCOMPARE(form->PageCount(), 3);
        const auto& list = static_cast<TGraphList&>(*form->Output);
        const double f = form->ScreenFactor();
        const TIndiRep& entry = *list.PageEntries(1)[3];
        // The point lies 20 mm right of the entry's left edge and halfway down its line. The 10
        // pixels are added after scaling, so they do not grow with the factor: for x = 10 and a
        // factor of 3 it is 30 * 3 + 10 = 100.
        const QPoint at(RoundPixels((entry.x + 20) * f) + 10, RoundPixels((entry.y + entry.h / 2) * f) + 10);
        form->ImageMouseDown(at, Qt::LeftButton);
        form->PaintBoxMouseUp(at);
        QCOMPARE(form->Output->selectedindi, entry.indi);
        form->NextPageClick();
        form->ImageMouseDown(at, Qt::LeftButton);
        form->PaintBoxMouseUp(at);
        // The same point now meets the fourth entry of page 2, so the search has to use the page
        // shown and not the whole list.
        QCOMPARE(form->Output->selectedindi, list.PageEntries(2)[3]->indi);
        // 5 mm down is inside the 10 mm margin, where no entry lies; such a click keeps the
        // earlier selection instead of clearing it.
        const QPoint beside(at.x(), RoundPixels(5 * f) + 10); // in the top margin
        form->ImageMouseDown(beside, Qt::LeftButton);
        form->PaintBoxMouseUp(beside);
        QCOMPARE(form->Output->selectedindi, list.PageEntries(2)[3]->indi);
    }

    void aListIsPrintedPageByPage() {
        Tree(ThreePages());
        auto form = Open(nullptr, 7);
        QPrinter& printer = PageSetup->Printer();
        const QString all = QDir(Folder()).filePath("list-window-all.pdf");
        // The printer is shared through the page setup, so each print needs its own file name set
        // first.
        printer.setOutputFileName(all);
        // An empty job prints the whole list.
        form->Print(printer, {});
        QCOMPARE(PdfTest::PdfInfo(all).Pages, 3);
        const QString one = QDir(Folder()).filePath("list-window-selection.pdf");
        printer.setOutputFileName(one);
        form->CurrentPage = 2;
        // A selection comes out as a single page although the list has three; the window is put on
        // page 2 beforehand.
        form->Print(printer, {TPrintJob::Selection, 1, 1, 1, false});
        QCOMPARE(PdfTest::PdfInfo(one).Pages, 1);
    }

    // Each list window in both languages, to be looked at.
    void everyListWindowIsDrawn_data() {
        QTest::addColumn<int>("language");
        // The row's name becomes part of the picture's file name, which keeps the two languages
        // from overwriting each other.
        for (int language : {LanguageGerman, LanguageEnglish})
            QTest::newRow(language ? "en" : "de") << language;
    }
    void everyListWindowIsDrawn() {
        QFETCH(int, language);
        SetLanguage(static_cast<TLanguageId>(language));
        TIndividual* start = Tree(0);
        for (TChartKind kind = 5; kind <= 7; ++kind) {
            auto form = Open(start, kind);
            form->resize(900, 700);
            // Lets the window handle its new size before it is grabbed.
            QApplication::processEvents();
            const QImage grab = form->grab().toImage();
            QVERIFY(grab.save(QDir(Folder()).filePath(
                QString("list-window-%1-kind%2.png").arg(QTest::currentDataTag()).arg(kind))));
        }
    }
};

// The moc output is included below because the Q_OBJECT class is declared in this source file and
// not in a header.
QTEST_MAIN(ListWindowTest)
#include "ListWindowTest.moc"
