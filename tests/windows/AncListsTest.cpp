#include <QtTest>

#include "ListTestSupport.h"
#include "charts/AncDescList.h"
#include "charts/AncList.h"
#include "charts/IndiList.h"
#include "charts/ListTexts.h"
#include "charts/TextMeasurer.h"
#include "texts/LanguageTexts.h"

using namespace ListTest;

namespace {
std::unique_ptr<TAncDescList> Descendants(TIndividual* Start, std::uint8_t Mode = 1) {
    return Built(std::make_unique<TAncDescList>(Start, Mode));
}
std::unique_ptr<TAncList> Ancestors(TIndividual* Start) {
    return Built(std::make_unique<TAncList>(Start));
}

// A line of Count persons, each the child of the next one's family with a
// wife of its own: the start person's fathers (or mothers) back to generation Count.
TIndividual* Line(int Count, bool Mothers) {
    TIndividual* start = Person("P1", Mothers ? "F" : "M");
    TIndividual* child = start;
    for (int i = 2; i <= Count; ++i) {
        TIndividual* parent = Person("P" + std::to_string(i), Mothers ? "F" : "M");
        Family(Mothers ? nullptr : parent, Mothers ? parent : nullptr, {child});
        child = parent;
    }
    return start;
}

// 2 to the power of N as decimal text, by repeated doubling in plain school arithmetic.
QString PowerOfTwo(int N) {
    QString digits = "1";
    for (int k = 0; k < N; ++k) {
        QString next;
        int carry = 0;
        for (int i = digits.size() - 1; i >= 0; --i) {
            const int d = 2 * digits[i].digitValue() + carry;
            next.prepend(QChar('0' + d % 10));
            carry = d / 10;
        }
        digits = carry ? "1" + next : next;
    }
    return digits;
}

// Where the first run of ink in the image row band of Entry ends (pixels):
// the right edge of its number; a gap of a millimetre ends the run.
int NumberEnd(const QImage& Image, const TIndiRep& Entry) {
    const double f = Factor();
    const int gap = qRound(f);
    int end = -1;
    for (int x = qRound(Entry.x * f); x < Image.width(); ++x) {
        bool ink = false;
        for (int y = qRound(Entry.y * f); y < qRound((Entry.y + Entry.h) * f); ++y)
            ink = ink || Image.pixel(x, y) != qRgb(255, 255, 255);
        if (ink)
            end = x;
        else if (end >= 0 && x - end > gap)
            break;
    }
    return end;
}

// The middle of the ink in the rows of Entry (pixels).
double InkMiddle(const QImage& Image, const TIndiRep& Entry) {
    const double f = Factor();
    int top = -1, bottom = -1;
    for (int y = qRound(Entry.y * f); y < qRound((Entry.y + Entry.h) * f); ++y)
        for (int x = 0; x < Image.width(); ++x)
            if (Image.pixel(x, y) != qRgb(255, 255, 255)) {
                if (top < 0)
                    top = y;
                bottom = y;
                break;
            }
    return (top + bottom) / 2.0;
}
} // namespace

// The descendants list and the ancestor table on small trees: which entries
// exist, in which order, numbered how, and that every build ends.
class AncListsTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        SetLanguage(LanguageEnglish);
        SetFamTree(std::make_unique<TFamTree>());
        UsePlainLayout();
    }
    void cleanup() { SetFamTree(nullptr); }

    void aPersonWithoutFamiliesIsOneLine() {
        auto list = Descendants(Person("Hans", "M"));
        QCOMPARE(Lines(*list), QStringList{"1 Hans"});
        QCOMPARE(list->maxlevel, 0);
        QCOMPARE(list->pages, 1);
    }

    // Each family: the partner's line, then its children, each with their own
    // lines before the next child; a family without a partner has no partner line.
    void familiesListPartnersThenChildrenDepthFirst() {
        TIndividual* hans = Person("Hans", "M");
        TIndividual* karl = Person("Karl", "M");
        Family(hans, Person("Anna", "F"), {karl, Person("Ida", "F")});
        Family(karl, Person("Eva", "F"), {Person("Paul", "M")});
        Family(hans, nullptr, {Person("Max", "M")});
        auto list = Descendants(hans);
        QCOMPARE(Lines(*list),
                 (QStringList{"1 Hans", "+ Anna", "2 Karl", "+ Eva", "3 Paul", "2 Ida", "2 Max"}));
        QCOMPARE(list->maxlevel, 2);
        QCOMPARE(list->Entries()[1]->level, 0); // the partner lines up with his person
    }

    // The partner line counts as an entry: the other descendant gets a line
    // without relatives, and their children are listed once, under the first.
    void descendantsWhoMarriedEachOtherAreExpandedOnce() {
        TIndividual* root = Person("Root", "M");
        TIndividual* anna = Person("Anna", "F");
        TIndividual* tom = Person("Tom", "M");
        TIndividual* ben = Person("Ben", "M");
        Family(root, nullptr, {tom, ben});
        Family(ben, nullptr, {anna});
        Family(tom, anna, {Person("Kid", "M")});
        auto list = Descendants(root);
        QCOMPARE(Lines(*list), (QStringList{"1 Root", "2 Tom", "+ Anna", "3 Kid", "2 Ben", "3 Anna"}));
    }

    // A person who is his own descendant gets a line and the walk stops.
    void aLoopInTheDataEnds() {
        TIndividual* a = Person("A", "M");
        TIndividual* b = Person("B", "M");
        Family(a, nullptr, {b});
        Family(b, nullptr, {a});
        QCOMPARE(Lines(*Descendants(a)), (QStringList{"1 A", "2 B", "3 A"}));
        QCOMPARE(Lines(*Descendants(a, 0)), (QStringList{"1 A", "2 B", "3 A"}));
    }

    // The walk keeps its own stack: a line deeper than any real family is
    // listed whole, without running out of the program's stack.
    void aVeryLongLineIsListedWhole() {
        TIndividual* first = Person("P0", "M");
        TIndividual* parent = first;
        for (int i = 1; i < 30000; ++i) {
            TIndividual* child = Person("P" + std::to_string(i), "M");
            Family(parent, nullptr, {child});
            parent = child;
        }
        auto list = Descendants(first);
        QCOMPARE(list->Entries().size(), std::size_t{30000});
        QCOMPARE(list->maxlevel, 29999);
        QCOMPARE(list->Indent(), 190 / 3.0 / 29999);
    }

    // Thirty generations of persons with long names and places: in every list
    // a line that would pass the right margin wraps below itself, where its
    // text began, and no ink lands right of the printable width.
    void everyLineOfEveryListStaysInsideThePrintableWidth_data() {
        QTest::addColumn<int>("kind");
        QTest::newRow("descendants list") << 6;
        QTest::newRow("ancestor table") << 5;
        QTest::newRow("list of all persons") << 7;
    }
    void everyLineOfEveryListStaysInsideThePrintableWidth() {
        QFETCH(int, kind);
        const auto [first, last] = LongLineOfGenerations(30);
        std::unique_ptr<TGraphList> list;
        if (kind == 6)
            list = Descendants(first);
        else if (kind == 5)
            list = Ancestors(last);
        else
            list = Built(std::make_unique<TIndiList>());
        const double line = TTextMeasurer(Device()).LineHeight(ListFont(1.0)) / Factor();
        int wrapped = 0;
        for (const auto& e : list->Entries())
            wrapped += e->indi && e->h > 1.5 * line;
        QVERIFY(wrapped > 0);
        const double f = Factor();
        for (int page = 1; page <= list->pages; ++page) {
            const QImage image = RenderPage(*list, page);
            QVERIFY2(!InkIn(image, f, 200.5, 0, 210, 297), qPrintable(QString("page %1").arg(page)));
            if (page == 1)
                QVERIFY(InkIn(image, f, 150, 20, 200.5, 287));
        }
    }

    void theAncestorVariantListsFathersThenMothers() {
        TIndividual* k = Person("Kid", "M");
        TIndividual* f = Person("Father", "M");
        Family(f, Person("Mother", "F"), {k});
        Family(Person("Grandpa", "M"), nullptr, {f});
        QCOMPARE(Lines(*Descendants(k, 0)), (QStringList{"1 Kid", "2 Father", "3 Grandpa", "2 Mother"}));
    }

    void theIndentIsAtMostTenAndNeverNegative_data() {
        QTest::addColumn<double>("printwidth");
        QTest::addColumn<int>("maxlevel");
        QTest::addColumn<double>("indent");
        QTest::newRow("wide, 5 levels") << 190.0 << 5 << 10.0;
        QTest::newRow("wide, 19 levels") << 190.0 << 19 << 190.0 / 3 / 19;
        QTest::newRow("no levels") << 190.0 << 0 << 10.0;
        QTest::newRow("narrow, no levels") << 30.0 << 0 << 10.0;
        QTest::newRow("under 50 mm") << 40.0 << 3 << 40.0 / 9;
        QTest::newRow("no width") << 0.0 << 3 << 0.0;
    }
    void theIndentIsAtMostTenAndNeverNegative() {
        QFETCH(double, printwidth);
        QFETCH(int, maxlevel);
        QFETCH(double, indent);
        TAncDescList list(nullptr, 1);
        list.printwidth = printwidth;
        list.maxlevel = maxlevel;
        QCOMPARE(list.Indent(), indent);
    }

    // A rebuild starts from nothing: the deepest level of an earlier build
    // does not narrow the indent of the next.
    void throwForgetsTheDeepestLevel() {
        TIndividual* hans = Person("Hans", "M");
        TIndividual* karl = Person("Karl", "M");
        Family(hans, nullptr, {karl});
        TIndividual* paul = Person("Paul", "M");
        TFamily* karls = Family(karl, nullptr, {paul});
        auto list = Descendants(hans);
        QCOMPARE(list->maxlevel, 2);
        karls->Children.Remove(paul);
        list->Throw();
        QCOMPARE(list->maxlevel, 0);
        list->Build(Device());
        QCOMPARE(list->maxlevel, 1);
    }

    void theDescendantsListIsNamedByTheFullNameWithoutItsMarks() {
        TIndividual* hans = Person("Hans _Otto_", "M");
        QCOMPARE(TAncDescList(hans, 1).Caption(), std::string("Descendents of Hans Otto Berg"));
        QCOMPARE(TAncDescList(hans, 0).Caption(), std::string("Ancestors of Berg, Hans Otto"));
        QCOMPARE(TAncDescList(hans, 2).Caption(), std::string("?"));
        SetLanguage(LanguageGerman);
        QCOMPARE(TAncDescList(hans, 1).Caption(), std::string("Nachfahren von Hans Otto Berg"));
    }

    // Number n's father is 2n, the mother 2n + 1, generation by generation in
    // ascending numbers, each generation under its heading.
    void ancestorsAreNumberedGenerationByGeneration() {
        TIndividual* k = Person("Kid", "M");
        TIndividual* f = Person("Father", "M");
        TIndividual* m = Person("Mother", "F");
        Family(f, m, {k});
        Family(Person("GpaF", "M"), Person("GmaF", "F"), {f});
        Family(nullptr, Person("GmaM", "F"), {m});
        auto table = Ancestors(k);
        QCOMPARE(Lines(*table), (QStringList{"1 Kid", "[Parents]", "2 Father", "3 Mother", "[Grand-Parents]",
                                             "4 GpaF", "5 GmaF", "7 GmaM"}));
        QCOMPARE(table->Entries()[4]->level, 2);
        QCOMPARE(table->Entries()[5]->level, 3);
        QCOMPARE(table->Entries()[1]->h, 3 * table->Entries()[0]->h);
        QCOMPARE(table->Caption(), std::string("Ancestors of Kid Berg"));
        SetLanguage(LanguageGerman);
        QCOMPARE(table->Caption(), std::string("Vorfahren von Kid Berg"));
    }

    // Every number ends where the highest, the last one, ends; a heading
    // stands in the middle of its three lines.
    void numbersEndWhereTheHighestEndsAndHeadingsAreCentred() {
        auto table = Ancestors(Line(11, false)); // the last number is 1024
        QCOMPARE(table->Entries().back()->text, std::string("1024"));
        const QImage page = RenderPage(*table, 1);
        const int end = NumberEnd(page, *table->Entries().back());
        QVERIFY(end > 0);
        for (std::size_t i : {std::size_t{0}, std::size_t{2}, std::size_t{8}})
            QVERIFY(qAbs(NumberEnd(page, *table->Entries()[i]) - end) <= 1);
        const TIndiRep& heading = *table->Entries()[1];
        QVERIFY(!heading.indi);
        QVERIFY(qAbs(InkMiddle(page, heading) - (heading.y + heading.h / 2) * Factor()) <= 3);
    }

    void aPersonWithoutParentsIsTheWholeTable() {
        auto table = Ancestors(Person("Kid", "M"));
        QCOMPARE(Lines(*table), QStringList{"1 Kid"});
        QCOMPARE(table->pages, 1);
        QVERIFY(table->Notice().empty());
    }

    void aPersonWithOnlyAMotherHasNoNumberTwo() {
        TIndividual* k = Person("Kid", "M");
        Family(nullptr, Person("Mother", "F"), {k});
        QCOMPARE(Lines(*Ancestors(k)), (QStringList{"1 Kid", "[Parents]", "3 Mother"}));
    }

    // A common ancestor stands under each of his numbers, his parents under each.
    void aCommonAncestorIsListedUnderEachNumber() {
        TIndividual* k = Person("Kid", "M");
        TIndividual* f = Person("Father", "M");
        TIndividual* m = Person("Mother", "F");
        TIndividual* g = Person("Gramps", "M");
        Family(f, m, {k});
        Family(g, nullptr, {f});
        Family(g, nullptr, {m});
        Family(Person("Old", "M"), nullptr, {g});
        QCOMPARE(Lines(*Ancestors(k)),
                 (QStringList{"1 Kid", "[Parents]", "2 Father", "3 Mother", "[Grand-Parents]", "4 Gramps",
                              "6 Gramps", "[Great-Grand-Parents]", "8 Old", "12 Old"}));
    }

    // A person who is his own ancestor is listed again on his line, without
    // his ancestors, and the table says so.
    void anOwnAncestorEndsHisLine() {
        TIndividual* a = Person("A", "M");
        TIndividual* b = Person("B", "M");
        Family(b, Person("W", "F"), {a});
        Family(a, nullptr, {b});
        auto table = Ancestors(a);
        QCOMPARE(Lines(*table), (QStringList{"1 A", "[Parents]", "2 B", "3 W", "[Grand-Parents]", "4 A"}));
        QCOMPARE(table->Notice(), GetText(TextOwnAncestor));
        TIndividual* self = Person("Self", "M");
        Family(self, nullptr, {self});
        QCOMPARE(Lines(*Ancestors(self)), (QStringList{"1 Self", "[Parents]", "2 Self"}));
    }

    // Numbers are exact at every generation, far beyond 64-bit integers.
    void ancestorNumbersAreExactAtEveryGeneration() {
        auto fathers = Ancestors(Line(90, false));
        QCOMPARE(QString::fromStdString(fathers->Entries().back()->text), PowerOfTwo(89));
        QCOMPARE(fathers->Entries().back()->level, 90);
        auto mothers = Ancestors(Line(70, true));
        const QString all = PowerOfTwo(70);
        QString minusOne = all;
        minusOne[minusOne.size() - 1] = QChar(all.back().unicode() - 1); // 2^70 ends in 4
        QCOMPARE(QString::fromStdString(mothers->Entries().back()->text), minusOne);
        QCOMPARE(ParentNumber("999999999999999999999", false), std::string("1999999999999999999998"));
        QCOMPARE(ParentNumber("499999999999999999999", true), std::string("999999999999999999999"));
        QVERIFY(fathers->Notice().empty());
    }

    void aLineLongerThanTheGenerationLimitIsCut() {
        auto table = Ancestors(Line(TAncList::MaxGenerations + 20, false));
        QCOMPARE(table->Entries().back()->level, TAncList::MaxGenerations);
        QVERIFY(table->Entries().back()->indi);
        QCOMPARE(table->Notice(), GetText(TextTableGenerationsCut));
    }

    // Two children of one couple who are each other's parents' parents in
    // every generation double the table with every generation: the table
    // stops at its limit, without its last heading dangling.
    void aTableThatWouldNeverEndStopsAtItsLimit() {
        TIndividual* husband = Person("H0", "M");
        TIndividual* wife = Person("W0", "F");
        TIndividual* start = Person("Start", "M");
        Family(husband, wife, {start});
        for (int g = 1; g < 40; ++g) {
            TIndividual* h = Person("H" + std::to_string(g), "M");
            TIndividual* w = Person("W" + std::to_string(g), "F");
            Family(h, w, {husband, wife});
            husband = h;
            wife = w;
        }
        auto table = Ancestors(start);
        QCOMPARE(table->Entries().size(), TAncList::MaxEntries);
        QVERIFY(table->Entries().back()->indi);
        QCOMPARE(table->Notice(), GetText(TextTooManyEntries));
    }

    void headingsCountTheGenerationsBeyondTheirWords_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("generation");
        QTest::addColumn<QString>("heading");
        QTest::newRow("en 1") << 1 << 1 << "Parents";
        QTest::newRow("en 2") << 1 << 2 << "Grand-Parents";
        QTest::newRow("en 3") << 1 << 3 << "Great-Grand-Parents";
        QTest::newRow("en 4") << 1 << 4 << "Great-Grand-Parents (2)";
        QTest::newRow("en 5") << 1 << 5 << "Great-Grand-Parents (3)";
        QTest::newRow("en 9") << 1 << 9 << "Great-Grand-Parents (7)";
        QTest::newRow("de 2") << 0 << 2 << "Großeltern";
        QTest::newRow("de 6") << 0 << 6 << "Urgroßeltern (4)";
    }
    void headingsCountTheGenerationsBeyondTheirWords() {
        QFETCH(int, language);
        QFETCH(int, generation);
        QFETCH(QString, heading);
        SetLanguage(static_cast<TLanguageId>(language));
        QCOMPARE(QString::fromStdString(AncestorHeading(generation)), heading);
    }
};

QTEST_MAIN(AncListsTest)
#include "AncListsTest.moc"
