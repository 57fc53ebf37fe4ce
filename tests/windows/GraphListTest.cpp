#include <QtTest>

#include "ListTestSupport.h"
#include "charts/IndiList.h"
#include "texts/LanguageTexts.h"

using namespace ListTest;

namespace {
// Entries of given heights in mm (a person's entry or, for 0 persons, a
// heading), and a record of which entries were drawn.
class TFixedList : public TGraphList {
public:
    explicit TFixedList(std::vector<double> Heights) : TGraphList(nullptr), Heights(std::move(Heights)) {}
    ~TFixedList() override = default;

    void Build(const QPaintDevice& Device) override {
        for (std::size_t i = 0; i < Heights.size(); ++i) {
            TIndiRep* e =
                Append(std::unique_ptr<TIndiRep>(People ? People->NewRep() : new TIndiRep(nullptr)));
            e->level = static_cast<int>(i);
        }
        TreeCalcFirst(Device);
    }
    std::string Caption() const override { return "Caption"; }
    void CalcSize(TIndiRep& Entry) override { Entry.h = Heights[Entry.level]; }
    void RenderIndi(const TIndiRep& Entry, QPainter&, double) override { Drawn << Entry.level; }

    std::vector<double> Heights;
    TIndividual* People = nullptr;
    QList<int> Drawn;
};

std::unique_ptr<TFixedList> Fixed(std::vector<double> Heights, double PageHeight = 100) {
    auto list = std::make_unique<TFixedList>(std::move(Heights));
    SetPage(*list, 100, PageHeight);
    list->Build(Device());
    return list;
}

QList<int> Pages(const TGraphList& List) {
    QList<int> pages;
    for (const auto& e : List.Entries())
        pages << e->page;
    return pages;
}
} // namespace

// The paged list base: pagination, header and footer, the hit test and the
// page index; and the list of all persons.
class GraphListTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        SetLanguage(LanguageEnglish);
        SetFamTree(std::make_unique<TFamTree>());
        UsePlainLayout();
    }
    void cleanup() { SetFamTree(nullptr); }

    // Page 100 mm high with 10 mm margins: entries go from 20 mm (below the
    // header) to 85 mm (above the footer), 65 mm of room.
    void entriesFillAPageUpToTheFooter() {
        auto list = Fixed(std::vector<double>(14, 5.0));
        QCOMPARE(list->pages, 2);
        QCOMPARE(Pages(*list), (QList<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2}));
        QCOMPARE(list->Entries()[0]->y, 20.0);
        QCOMPARE(list->Entries()[12]->y, 80.0); // ends exactly on the limit and stays
        QCOMPARE(list->Entries()[13]->y, 20.0);
        QCOMPARE(list->Entries()[13]->x, 10.0);
        QCOMPARE(list->Entries()[13]->w, 80.0);
        QCOMPARE(list->totalwidth, 100.0);
        QCOMPARE(list->totalheight, 100.0);
        QCOMPARE(list->headerspace, 10.0);
        QCOMPARE(list->footerspace, 5.0);
    }

    void anEntryEndingJustBelowTheLimitStartsTheNextPage() {
        auto list = Fixed({60.0, 5.01});
        QCOMPARE(Pages(*list), (QList<int>{1, 2}));
    }

    // Entries are never split: one taller than a page gets a page of its own
    // and overruns it, even when it comes first.
    void anEntryTallerThanAPageGetsAPageOfItsOwn() {
        auto list = Fixed({70.0, 5.0, 70.0});
        QCOMPARE(Pages(*list), (QList<int>{2, 3, 4}));
        QCOMPARE(list->pages, 4);
        QVERIFY(list->PageEntries(1).empty());
    }

    void anEmptyListHasOnePage() {
        auto list = Fixed({});
        QCOMPARE(list->pages, 1);
        QVERIFY(list->PageEntries(1).empty());
        QCOMPARE(list->WhoIsAt(1, 50, 30), nullptr);
    }

    // The page index: drawing a page draws its own entries only.
    void aPageDrawsOnlyItsOwnEntries() {
        auto list = Fixed(std::vector<double>(30, 5.0));
        QCOMPARE(list->pages, 3);
        RenderPage(*list, 2);
        QCOMPARE(list->Drawn, (QList<int>{13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25}));
        list->Drawn.clear();
        RenderPage(*list, 4);
        QVERIFY(list->Drawn.isEmpty());
        QVERIFY(list->PageEntries(0).empty());
    }

    // The caption above the entries on every page; the page number below
    // them only when there is more than one page.
    void theFooterShowsThePageNumberOnlyWhenThereAreMorePages() {
        const double f = Factor();
        auto one = Fixed(std::vector<double>(3, 5.0));
        QImage page = RenderPage(*one, 1);
        QVERIFY(InkIn(page, f, 10, 10, 90, 20));   // the caption
        QVERIFY(!InkIn(page, f, 0, 85, 100, 100)); // no footer
        auto two = Fixed(std::vector<double>(14, 5.0));
        for (int p : {1, 2}) {
            page = RenderPage(*two, p);
            QVERIFY(InkIn(page, f, 10, 10, 90, 20));
            QVERIFY(InkIn(page, f, 10, 86, 30, 90)); // "1 / 2", ending on the bottom margin
            QVERIFY(!InkIn(page, f, 0, 90.5, 100, 100));
            QVERIFY(!InkIn(page, f, 0, 86, 9.5, 90));
        }
    }

    void theCaptionStandsCentredOverThePrintableWidth() {
        const double f = Factor();
        auto list = Fixed({});
        const QImage page = RenderPage(*list, 1);
        int left = page.width(), right = 0;
        for (int y = 0; y < qRound(20 * f); ++y)
            for (int x = 0; x < page.width(); ++x)
                if (page.pixel(x, y) != qRgb(255, 255, 255)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        QVERIFY(right > left);
        QVERIFY(qAbs((left + right) / 2.0 - 50 * f) < 3);
        QVERIFY(!InkIn(page, f, 0, 0, 100, 9.9)); // its top on the top margin
    }

    // Edges belong to no entry, unlike the boxes of a chart.
    void aClickFindsTheEntryInsideItsEdges() {
        TIndividual* p = Person("Hans", "M");
        auto list = std::make_unique<TFixedList>(std::vector<double>(14, 5.0));
        list->People = p;
        SetPage(*list, 100, 100);
        list->Build(Device());
        QCOMPARE(list->WhoIsAt(1, 50, 22.5), p);
        QCOMPARE(list->WhoIsAt(1, 50, 25.0), nullptr);
        QCOMPARE(list->WhoIsAt(1, 10.0, 22.5), nullptr);
        QCOMPARE(list->WhoIsAt(1, 90.0, 22.5), nullptr);
        QCOMPARE(list->WhoIsAt(1, 50, 90), nullptr);
        QCOMPARE(list->WhoIsAt(2, 50, 22.5), p);
        QCOMPARE(list->WhoIsAt(2, 50, 27.5), nullptr); // page 2 holds one entry
        QCOMPARE(list->WhoIsAt(3, 50, 22.5), nullptr);
        auto headings = Fixed({5.0});
        QCOMPARE(headings->WhoIsAt(1, 50, 22.5), nullptr);
    }

    void throwFreesEveryEntryAndARebuildGivesTheSame() {
        TIndividual* p = Person("Hans", "M");
        auto list = std::make_unique<TFixedList>(std::vector<double>(20, 5.0));
        list->People = p;
        SetPage(*list, 100, 100);
        list->Build(Device());
        QCOMPARE(p->Reps.size(), std::size_t{20});
        const QList<int> pages = Pages(*list);
        list->Throw();
        QVERIFY(p->Reps.empty());
        QVERIFY(list->Entries().empty());
        QVERIFY(!list->inlist(p));
        list->Throw();
        list->Build(Device());
        QCOMPARE(Pages(*list), pages);
        list.reset();
        QVERIFY(p->Reps.empty());
    }

    void selectingASelectedPersonChangesNothing() {
        TIndividual* p = Person("Hans", "M");
        TIndiList list;
        list.SelectIndi(p, 3.0);
        QCOMPARE(list.selectedindi, p);
        list.SelectIndi(p, 0.5);
        QCOMPARE(list.selectedindi, p);
        list.SelectIndi(nullptr, 1.0);
        QCOMPARE(list.selectedindi, nullptr);
    }

    // Sorted by sort name without regard to case; equal sort names keep the
    // tree's order, whichever it is.
    void theListOfAllPersonsIsSortedByNameAndStable() {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        TIndividual* a = Person("anna", "F", "berg");
        Person("Otto", "M", "Zahn");
        TIndividual* b = Person("Anna", "F", "Berg");
        Person("Ida", "F", "Ärger");
        Person("Karl", "M", "Berg");
        auto list = Built(std::make_unique<TIndiList>());
        QStringList names;
        for (const auto& e : list->Entries())
            names << QString::fromStdString(e->indi->GetSortName());
        QCOMPARE(names, (QStringList{"Ärger, Ida", "berg, anna", "Berg, Anna", "Berg, Karl", "Zahn, Otto"}));
        FamTree->INDIviduals.Remove(a);
        FamTree->INDIviduals.Add(a); // now after b in the tree
        list->Throw();
        list->Build(Device());
        QCOMPARE(list->Entries()[1]->indi, b);
        QCOMPARE(list->Entries()[2]->indi, a);
        QCOMPARE(list->Caption(), std::string("List of Individuals"));
        SetLanguage(LanguageGerman);
        QCOMPARE(list->Caption(), std::string("Personenstammliste"));
    }

    void theListOfAnEmptyTreeIsOnePageWithItsCaption() {
        auto list = Built(std::make_unique<TIndiList>());
        QVERIFY(list->Entries().empty());
        QCOMPARE(list->pages, 1);
        QVERIFY(InkIn(RenderPage(*list, 1), Factor(), 10, 10, 200, 20));
        SetFamTree(nullptr);
        list->Throw();
        list->Build(Device());
        QCOMPARE(list->pages, 1);
    }

    // At a zoom whose font size cuts to 0 no entry is drawn, but the caption is.
    void aZoomTooSmallForTheFontDrawsNoEntries() {
        Person("Hans", "M");
        auto list = Built(std::make_unique<TIndiList>());
        QCOMPARE(ListFontSize(0.1), 0);
        const QImage page = RenderPage(*list, 1, 0.1);
        QVERIFY(InkIn(page, Factor() * 0.1, 0, 0, 210, 20));
        QVERIFY(!InkIn(page, Factor() * 0.1, 0, 20, 210, 297));
        QVERIFY(InkIn(RenderPage(*list, 1, 1.0), Factor(), 10, 20, 200, 25));
    }
};

QTEST_MAIN(GraphListTest)
#include "GraphListTest.moc"
