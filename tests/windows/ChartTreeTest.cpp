/*
 * Builds the box charts on small family trees and checks which boxes appear, how they are linked
 * and where they stand. The plain layout makes person boxes 10 mm wide and 8 mm high with 3 mm
 * between neighbours, so boxes in a row start 13 mm apart and rows 10 mm apart; the expected
 * positions follow from these numbers. Most tests make persons in the global FamTree, let Built()
 * lay out a chart and read its rows by generation, with 0 for the start person, negative numbers
 * for ancestors and positive ones for descendants. Balancing and overlaps are also tested on boxes
 * placed by hand.
 */
#include <QPainter>
#include <QtTest>

#include "charts/BoxDrawing.h"

#include "ChartTestSupport.h"
#include "charts/ChartTexts.h"
#include "model/IndiRep.h"
#include "texts/LanguageTexts.h"

using namespace ChartTest;

namespace {
// Boxes placed by hand, to balance one generation at a time.
class TManualTree : public TGraphTree {
public:
    TManualTree() : TGraphTree(nullptr) {}
    // Does nothing, because the boxes come from Place() and no layout may move them before the
    // test calls the step it examines.
    void Build(const QPaintDevice&) override {}
    std::string Caption() const override { return {}; }

    TIndiRep* Place(int Gen, TIndividual* Indi, double X, double W = 10) {
        // The generation must be in use before a box can be appended to its row.
        UseGeneration(Gen);
        // The row takes over ownership of the box. The returned pointer stays usable only while
        // the tree keeps that box.
        TIndiRep* box = AppendToRow(Gen, std::unique_ptr<TIndiRep>(Indi->NewRep()));
        box->x = X;
        box->w = W;
        // Rows start 10 mm apart and boxes are 8 mm high, as in the plain layout, so hand-placed
        // boxes match built ones.
        box->y = Gen * 10.0;
        box->h = 8;
        return box;
    }
    // The link is set on both sides, since the balancing may start from either partner.
    static void Couple(TIndiRep* A, TIndiRep* B) {
        A->married_to = B;
        B->married_to = A;
    }
};
} // namespace

// The four box charts on small trees: which boxes exist, how they are linked
// and where the layout puts them, in millimetres.
class ChartTreeTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        SetLanguage(LanguageGerman);
        // The tree must exist before any person is made, because Person() adds to the global
        // FamTree. UsePlainLayout() also undoes layout changes of the test before, including the
        // outer margins that loading the defaults leaves alone.
        SetFamTree(std::make_unique<TFamTree>());
        UsePlainLayout();
    }
    // The charts are local to the test functions and so are destroyed before this runs. That order
    // matters, as their boxes refer to persons of the tree.
    void cleanup() { SetFamTree(nullptr); }

    void aChartOfOneRowIsOnlyPlaced() {
        TIndividual* h = Person("Hans", "M");
        Family(h, Person("Anna", "F"));
        Family(h, Person("Berta", "F"));
        CurrentLayout.BackSpaceBLeft = 2;
        CurrentLayout.BackSpaceBRight = 3;
        CurrentLayout.BackSpaceBTop = 1;
        CurrentLayout.BackSpaceBBottom = 4;
        // Built() is not used here because the page margins have to be set between construction
        // and Build().
        auto chart = std::make_unique<TAncDescTree>(h, 1);
        chart->xfactor = chart->yfactor = Factor();
        chart->leftmargin = 5;
        chart->rightmargin = 7;
        chart->topmargin = 6;
        chart->bottommargin = 8;
        chart->Build(Device());
        QCOMPARE(chart->mingen, 0);
        QCOMPARE(chart->maxgen, 0);
        QCOMPARE(Names(*chart, 0), QString("Hans Anna Hans Berta"));
        // The first box starts at the left margin 5 plus the left outer margin 2, so at 7, and the
        // next ones follow at steps of 13. Hans has two families and therefore two boxes.
        QCOMPARE(Xs(*chart, 0), (QList<double>{7, 20, 33, 46}));
        for (const auto& box : chart->Row(0)) {
            // The top margin 6 plus the top outer margin 1.
            QCOMPARE(box->y, 7.0);
            QCOMPARE(box->w, 10.0);
            QCOMPARE(box->h, 8.0);
            QCOMPARE(box->page, 1);
        }
        // Page margins and outer margins around four boxes and three gaps: 5 + 2 + 40 + 9 + 3 + 7
        // = 66.
        QCOMPARE(chart->totalwidth, 5 + 2 + 4 * 10 + 3 * 3 + 3 + 7.0);
        // One row of 10 mm, less the 3 mm gap that no second row needs, plus 14 of page margins
        // and 5 of outer margins: 26.
        QCOMPARE(chart->totalheight, 10 + (6 + 8) - 3 + 4 + 1.0);
        QCOMPARE(chart->pages, 1);
    }

    void aCoupleStandsCentredOverItsChildren() {
        TIndividual* h = Person("Hans", "M");
        Family(h, Person("Anna", "F"), {Person("Karl", "M"), Person("Ida", "F"), Person("Paul", "M")});
        auto chart = Built(h, 1);
        QCOMPARE(Names(*chart, 0), QString("Hans Anna"));
        // The three children span 0 to 36 with their centre at 18. The couple is 23 mm wide and so
        // begins at 18 - 11.5 = 6.5.
        QCOMPARE(Xs(*chart, 0), (QList<double>{6.5, 19.5}));
        QCOMPARE(Xs(*chart, 1), (QList<double>{0, 13, 26}));
        QCOMPARE(Box(*chart, 1, 0)->y, 10.0);
        QCOMPARE(chart->totalwidth, 36.0);
        // Two rows of 10 mm less the gap below the last one: 17.
        QCOMPARE(chart->totalheight, 17.0);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(Box(*chart, 1, i)->father, Box(*chart, 0, 0));
            QCOMPARE(Box(*chart, 1, i)->mother, Box(*chart, 0, 1));
        }
        QCOMPARE(Box(*chart, 0, 0)->married_to, Box(*chart, 0, 1));
        QCOMPARE(Box(*chart, 0, 1)->married_to, Box(*chart, 0, 0));
    }

    // The father's side stands left of the mother's; children move right under their parents.
    void ancestorsStandFathersSideFirst() {
        TIndividual* s = Person("Sohn", "M");
        TIndividual* f = Person("Vater", "M");
        TIndividual* m = Person("Mutter", "F");
        Family(f, m, {s});
        Family(Person("Opa", "M"), Person("Oma", "F"), {f});
        // Mode 0 builds only ancestors, so the son is generation 0 and the grandparents are
        // generation -2.
        auto chart = Built(s, 0);
        QCOMPARE(chart->mingen, -2);
        QCOMPARE(chart->maxgen, 0);
        QCOMPARE(Names(*chart, -2), QString("Opa Oma"));
        QCOMPARE(Names(*chart, -1), QString("Vater Mutter"));
        QCOMPARE(Xs(*chart, -2), (QList<double>{0, 13}));
        // The grandparents' centre is 11.5, so the father, 10 mm wide, goes to 6.5 and the mother
        // follows 13 mm later. Their own centre is 18, which puts the son at 13.
        QCOMPARE(Xs(*chart, -1), (QList<double>{6.5, 19.5}));
        QCOMPARE(Xs(*chart, 0), (QList<double>{13}));
        QCOMPARE(Box(*chart, -2, 0)->y, 0.0);
        QCOMPARE(Box(*chart, 0, 0)->y, 20.0);
        QCOMPARE(chart->totalwidth, 29.5);
        QCOMPARE(chart->totalheight, 27.0);
        QCOMPARE(Box(*chart, 0, 0)->father, Box(*chart, -1, 0));
        QCOMPARE(Box(*chart, 0, 0)->mother, Box(*chart, -1, 1));
        // The mother has no parents in the tree, so her box keeps a null link although the
        // father's side goes on.
        QCOMPARE(Box(*chart, -1, 1)->father, nullptr);
        QCOMPARE(Box(*chart, -1, 0)->married_to, Box(*chart, -1, 1));
    }

    void aManWithTwoWivesGetsACouplePerFamily() {
        TIndividual* h = Person("Hans", "M");
        Family(h, Person("Anna", "F"), {Person("Karl", "M")});
        Family(h, Person("Berta", "F"), {Person("Ida", "F"), Person("Paul", "M")});
        auto chart = Built(h, 1);
        QCOMPARE(Names(*chart, 0), QString("Hans Anna Hans Berta"));
        QCOMPARE(Names(*chart, 1), QString("Karl Ida Paul"));
        // Children link to the boxes of their own family: Karl to the first Hans at index 0, Ida
        // and Paul to the second one at index 2. A link to just some box of Hans would draw the
        // lines to the wrong couple.
        QCOMPARE(Box(*chart, 1, 0)->father, Box(*chart, 0, 0));
        QCOMPARE(Box(*chart, 1, 0)->mother, Box(*chart, 0, 1));
        QCOMPARE(Box(*chart, 1, 1)->father, Box(*chart, 0, 2));
        QCOMPARE(Box(*chart, 1, 2)->mother, Box(*chart, 0, 3));
        // Each box is also listed at its person, so two families give Hans two entries.
        QCOMPARE(h->Reps.size(), std::size_t(2));
    }

    // Her box was placed by the ancestor part, so her husband stands right of her.
    void aWomanWithParentsStandsLeftOfHerHusband() {
        TIndividual* w = Person("Anna", "F");
        Family(Person("Vater", "M"), Person("Mutter", "F"), {w});
        Family(Person("Hans", "M"), w, {Person("Karl", "M")});
        // Mode 2 joins ancestors and descendants around one start row.
        auto chart = Built(w, 2);
        QCOMPARE(Names(*chart, 0), QString("Anna Hans"));
        QCOMPARE(Names(*chart, 1), QString("Karl"));
        QCOMPARE(Box(*chart, 1, 0)->mother, Box(*chart, 0, 0));
        QCOMPARE(Box(*chart, 1, 0)->father, Box(*chart, 0, 1));
        // The descendant part must reuse the box made by the ancestor part; a new one would have
        // lost the link to her father.
        QCOMPARE(Box(*chart, 0, 0)->father, Box(*chart, -1, 0));
    }

    void aFamilyWithOneParentLinksOnlyThatParent() {
        TIndividual* w = Person("Anna", "F");
        // A missing parent gets no box at all: the row holds Anna alone and the child's father
        // link stays null.
        Family(nullptr, w, {Person("Karl", "M")});
        auto chart = Built(w, 1);
        QCOMPARE(Names(*chart, 0), QString("Anna"));
        QCOMPARE(Box(*chart, 1, 0)->father, nullptr);
        QCOMPARE(Box(*chart, 1, 0)->mother, Box(*chart, 0, 0));

        TIndividual* h = Person("Hans", "M");
        Family(h, nullptr, {Person("Ida", "F")});
        chart = Built(h, 1);
        QCOMPARE(Names(*chart, 0), QString("Hans"));
        QCOMPARE(Box(*chart, 1, 0)->father, Box(*chart, 0, 0));
        QCOMPARE(Box(*chart, 1, 0)->mother, nullptr);
    }

    void aCommonAncestorIsExpandedOnce() {
        TIndividual* s = Person("Sohn", "M");
        TIndividual* f = Person("Vater", "M");
        TIndividual* m = Person("Mutter", "F");
        TIndividual* g = Person("Gustav", "M");
        Family(f, m, {s});
        Family(g, Person("Erna", "F"), {f});
        Family(g, Person("Frida", "F"), {m});
        Family(Person("Urahn", "M"), nullptr, {g});
        auto chart = Built(s, 0);
        QCOMPARE(Names(*chart, -3), QString("Urahn"));
        // Gustav is a parent in two couples and appears in both. Only his first box leads on to
        // Urahn; the second has no father link, so his ancestors are not repeated.
        QCOMPARE(Names(*chart, -2), QString("Gustav Erna Gustav Frida"));
        QCOMPARE(Box(*chart, -2, 0)->father, Box(*chart, -3, 0));
        QCOMPARE(Box(*chart, -2, 2)->father, nullptr);
        QVERIFY(chart->intree(g));
    }

    void parentsAndChildrenShowNoFurther() {
        TIndividual* s = Person("Sohn", "M");
        TIndividual* f = Person("Vater", "M");
        Family(f, Person("Mutter", "F"), {s});
        Family(Person("Opa", "M"), nullptr, {f});
        TIndividual* k = Person("Kind", "M");
        Family(s, Person("Frau", "F"), {k});
        Family(k, Person("Schwiegertochter", "F"), {Person("Enkel", "M")});
        auto chart = Built(s, 3);
        // Mode 3 stops one generation up and one down: Opa and Enkel are left out. The start
        // person's wife is shown, but the wife of the child is not.
        QCOMPARE(chart->mingen, -1);
        QCOMPARE(chart->maxgen, 1);
        QCOMPARE(Names(*chart, -1), QString("Vater Mutter"));
        QCOMPARE(Names(*chart, 0), QString("Sohn Frau"));
        QCOMPARE(Names(*chart, 1), QString("Kind"));
    }

    void theCaptionNamesTheStartPerson_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("caption");
        QTest::newRow("de 0") << int(LanguageGerman) << 0 << "Vorfahren von Berg, Hans Karl";
        QTest::newRow("de 1") << int(LanguageGerman) << 1 << "Nachfahren von Berg, Hans Karl";
        QTest::newRow("de 2") << int(LanguageGerman) << 2 << "Vor- und Nachfahren von Berg, Hans Karl";
        QTest::newRow("de 3") << int(LanguageGerman) << 3 << "Eltern und Kinder von Berg, Hans Karl";
        QTest::newRow("en 0") << int(LanguageEnglish) << 0 << "Ancestors of Berg, Hans Karl";
        QTest::newRow("en 1") << int(LanguageEnglish) << 1 << "Descendents of Berg, Hans Karl";
        QTest::newRow("en 2") << int(LanguageEnglish) << 2 << "Ancestors and Descendents of Berg, Hans Karl";
        QTest::newRow("en 3") << int(LanguageEnglish) << 3 << "Parents and Children of Berg, Hans Karl";
        // A mode outside 0 to 3 has no caption text and gives a question mark.
        QTest::newRow("other mode") << int(LanguageEnglish) << 4 << "?";
    }
    void theCaptionNamesTheStartPerson() {
        QFETCH(int, language);
        QFETCH(int, mode);
        QFETCH(QString, caption);
        SetLanguage(static_cast<TLanguageId>(language));
        // The caption needs only the person and the mode, so the chart is not built. The
        // underscores around Karl are left out of the caption.
        TAncDescTree chart(Person("Hans _Karl_", "M"), static_cast<std::uint8_t>(mode));
        QCOMPARE(QString::fromStdString(chart.Caption()), caption);
    }

    // A person who is his own grandfather: each line ends where it meets him again.
    void aLoopInTheDataEndsTheLine_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("boxes");
        // Upwards the chart shows Adam, his father Bernd and Adam again, where the line ends: 3
        // boxes. Both directions share the start box, so mode 2 gives 3 + 3 - 1 = 5.
        QTest::newRow("ancestors") << 0 << 3;
        QTest::newRow("descendants") << 1 << 3;
        QTest::newRow("both") << 2 << 5;
        QTest::newRow("parents and children") << 3 << 3;
    }
    void aLoopInTheDataEndsTheLine() {
        QFETCH(int, mode);
        QFETCH(int, boxes);
        TIndividual* a = Person("Adam", "M");
        TIndividual* b = Person("Bernd", "M");
        // The two families make Bernd the father of Adam and Adam the father of Bernd, so without
        // an end the building would go round for ever.
        Family(b, nullptr, {a});
        Family(a, nullptr, {b});
        {
            // The inner block destroys the chart before the Reps lists are checked below.
            auto chart = Built(a, static_cast<std::uint8_t>(mode));
            QCOMPARE(chart->BoxCount(), boxes);
            // Ending at a repeated person is the normal end of a line and gives no notice, unlike
            // a chart cut at a limit.
            QVERIFY(chart->Notice().empty());
        }
        QVERIFY(a->Reps.empty());
        QVERIFY(b->Reps.empty());
    }

    // 200 generations, each the father of the next, the last the father of the first.
    void aLongLoopIsCutAtAHundredGenerations_data() {
        QTest::addColumn<int>("mode");
        QTest::newRow("ancestors") << 0;
        QTest::newRow("descendants") << 1;
        QTest::newRow("both") << 2;
        QTest::newRow("parents and children") << 3;
    }
    void aLongLoopIsCutAtAHundredGenerations() {
        QFETCH(int, mode);
        std::vector<TIndividual*> line;
        for (int i = 0; i < 200; ++i)
            line.push_back(Person("P" + std::to_string(i), "M"));
        // The modulo closes the ring: person 0 is a son of person 1, and person 199 a son of
        // person 0.
        for (int i = 0; i < 200; ++i)
            Family(line[(i + 1) % 200], nullptr, {line[i]});
        auto chart = Built(line[0], static_cast<std::uint8_t>(mode));
        // With 200 persons in the ring, no line meets its start again within 100 steps, so the
        // limit ends it here and not the repeated person.
        QVERIFY(chart->mingen >= TGraphTree::MinGeneration);
        QVERIFY(chart->maxgen <= TGraphTree::MaxGeneration);
        if (mode == 3) {
            QCOMPARE(chart->BoxCount(), 3);
            QVERIFY(chart->Notice().empty());
        } else {
            // A direction that the mode does not follow stays at generation 0; the others reach
            // exactly the limit and set the notice.
            QCOMPARE(chart->mingen, mode == 1 ? 0 : -100);
            QCOMPARE(chart->maxgen, mode == 0 ? 0 : 100);
            QCOMPARE(QString::fromStdString(chart->Notice()),
                     QString::fromStdString(GetText(TextGenerationsCut)));
        }
    }

    // Siblings who marry in every generation double the descendants at each step.
    void aChartStopsAtFiftyThousandBoxes() {
        TIndividual* man = Person("M0", "M");
        TIndividual* woman = Person("F0", "F");
        // Doubling passes 50,000 after 16 steps, as 2 to the power 16 is 65,536. So 40 generations
        // are ample, yet fewer than the 100 at which the other notice would come.
        for (int g = 1; g <= 40; ++g) {
            TIndividual* son = Person("M" + std::to_string(g), "M");
            TIndividual* daughter = Person("F" + std::to_string(g), "F");
            Family(man, woman, {son, daughter});
            man = son;
            woman = daughter;
        }
        // The loop has moved man and woman on to the last pair, so the first person made, M0, is
        // fetched from the tree.
        auto chart = Built(FamTree->INDIviduals.GetItem(0), 1);
        QCOMPARE(chart->BoxCount(), TAncDescTree::MaxBoxes);
        QCOMPARE(QString::fromStdString(chart->Notice()), QString::fromStdString(GetText(TextTooManyBoxes)));
        // Stopping in the middle of the work must not leave a generation counted in mingen or
        // maxgen without a box.
        for (int g = chart->mingen; g <= chart->maxgen; ++g)
            QVERIFY(!chart->Row(g).empty());
    }

    void aRebuildGivesTheSameBoxesAndFreesTheOldOnes() {
        TIndividual* h = Person("Hans", "M");
        TIndividual* k = Person("Karl", "M");
        Family(h, Person("Anna", "F"), {k, Person("Ida", "F")});
        Family(Person("Vater", "M"), Person("Mutter", "F"), {h});
        auto chart = Built(h, 2);
        const int boxes = chart->BoxCount();
        const QList<double> row1 = Xs(*chart, 1);
        const double width = chart->totalwidth;
        // Throw() frees the boxes but keeps the chart object usable: the person's list, the search
        // by position and intree() must all forget the old boxes together.
        chart->Throw();
        QCOMPARE(chart->BoxCount(), 0);
        QVERIFY(h->Reps.empty());
        QCOMPARE(chart->WhoIsAt(1, row1[0] + 1, 11), nullptr);
        QVERIFY(!chart->intree(h));
        // Throwing an already empty chart must do no harm.
        chart->Throw();
        // The factors set by Built() survive Throw(), so Build() can run again at once and must
        // give the same positions.
        chart->Build(Device());
        QCOMPARE(chart->BoxCount(), boxes);
        QCOMPARE(Xs(*chart, 1), row1);
        QCOMPARE(chart->totalwidth, width);
        // Destroying the chart has to free its boxes as Throw() does, or persons would keep
        // pointers to dead boxes.
        chart.reset();
        for (TIndividual* p : FamTree->INDIviduals)
            QVERIFY(p->Reps.empty());
    }

    void aClickFindsTheBoxUnderIt() {
        TIndividual* h = Person("Hans", "M");
        TIndividual* a = Person("Anna", "F");
        Family(h, a);
        CurrentLayout.SpaceI = 0; // the two boxes touch at x = 10
        auto chart = Built(h, 1);
        QCOMPARE(chart->WhoIsAt(1, 0, 0), h);
        // The edges belong to the box. At x = 10 both boxes touch, and the first in the row, Hans,
        // is found; a hundredth of a millimetre further it is Anna.
        QCOMPARE(chart->WhoIsAt(1, 10, 8), h);
        QCOMPARE(chart->WhoIsAt(1, 10.01, 4), a);
        QCOMPARE(chart->WhoIsAt(1, 20.01, 4), nullptr);
        QCOMPARE(chart->WhoIsAt(1, 5, 8.01), nullptr);
        // The page is part of the search: the same area on page 2 holds nothing.
        QCOMPARE(chart->WhoIsAt(2, 5, 4), nullptr);
    }

    // The couple's centre is 11.5 mm: (0 + 10 + 13) / 2.
    void balancingMovesOnlyBeyondOneMillimetre_data() {
        QTest::addColumn<double>("childX");
        QTest::addColumn<double>("husbandX");
        QTest::addColumn<double>("newChildX");
        // D is the child's centre less the couple's centre, here 7.5 + 5 - 11.5 = 1.0. Exactly one
        // millimetre either way is still tolerated.
        QTest::newRow("D = 1.0") << 7.5 << 0.0 << 7.5;
        QTest::newRow("D = -1.0") << 5.5 << 0.0 << 5.5;
        // The child's centre lies at 12.51, too far right, so the couple moves right by 1.01 and
        // the child stays.
        QTest::newRow("D = 1.01") << 7.51 << 1.01 << 7.51;
        // The child's centre lies at 10.49, too far left, so now the child moves right by 1.01 to
        // 6.5. In both cases the side that lags moves right, and no box moves left.
        QTest::newRow("D = -1.01") << 5.49 << 0.0 << 6.5;
    }
    void balancingMovesOnlyBeyondOneMillimetre() {
        QFETCH(double, childX);
        QFETCH(double, husbandX);
        QFETCH(double, newChildX);
        TManualTree tree;
        TIndiRep* h = tree.Place(0, Person("Hans", "M"), 0);
        TIndiRep* w = tree.Place(0, Person("Anna", "F"), 13);
        TManualTree::Couple(h, w);
        TIndiRep* k = tree.Place(1, Person("Karl", "M"), childX);
        k->father = h;
        k->mother = w;
        tree.BalanceGeneration(0);
        QCOMPARE(h->x, husbandX);
        // The partner has to move by the same amount, or the couple would be torn apart.
        QCOMPARE(w->x, 13 + husbandX);
        QCOMPARE(k->x, newChildX);
    }

    // The partner's box stands left: the centre is (0 + 10 + 13) / 2 again.
    void aCoupleWithThePartnerOnTheLeftIsCentredBetweenThem() {
        TManualTree tree;
        TIndiRep* w = tree.Place(0, Person("Anna", "F"), 0);
        TIndiRep* h = tree.Place(0, Person("Hans", "M"), 13);
        TManualTree::Couple(h, w);
        TIndiRep* k = tree.Place(1, Person("Karl", "M"), 0);
        // The father link alone is enough here, as Hans is the anchor of the couple.
        k->father = h;
        tree.BalanceGeneration(0);
        // The child's centre is 5 and the couple's 11.5, so the child moves by 6.5. Measuring from
        // Hans to a partner on his right would give another centre.
        QCOMPARE(k->x, 6.5);
        QCOMPARE(h->x, 13.0);
    }

    void onlyAManOrAPersonWithoutPartnerAnchorsBalancing() {
        TManualTree tree;
        // A woman alone finds her child through its mother link.
        TIndiRep* alone = tree.Place(0, Person("Anna", "F"), 0);
        TIndiRep* k = tree.Place(1, Person("Karl", "M"), 0);
        k->mother = alone;
        // Neither partner is a man: nothing moves.
        TIndiRep* u = tree.Place(0, Person("Kim", "-"), 20);
        TIndiRep* f = tree.Place(0, Person("Ida", "F"), 33);
        TManualTree::Couple(u, f);
        TIndiRep* c = tree.Place(1, Person("Paul", "M"), 60);
        // The child's centre is 65 and the couple's 31.5. That is far more than one millimetre, so
        // an anchor at either partner would be noticed.
        c->father = u;
        c->mother = f;
        tree.BalanceGeneration(0);
        QCOMPARE(alone->x, 0.0);
        QCOMPARE(k->x, 0.0);
        QCOMPARE(u->x, 20.0);
        QCOMPARE(c->x, 60.0);
        // Now the child stands 5 mm right of the lone mother, and she must follow, which proves
        // that her link was found and that the first call simply had nothing to do.
        k->x = 5;
        tree.BalanceGeneration(0);
        QCOMPARE(alone->x, 5.0);
    }

    void removingOverlapsPushesBoxesRightOnly() {
        TManualTree tree;
        TIndiRep* a = tree.Place(0, Person("A", "M"), 4);
        TIndiRep* b = tree.Place(0, Person("B", "M"), 2);
        TIndiRep* c = tree.Place(0, Person("C", "M"), 40);
        tree.RemoveOverlaps();
        QCOMPARE(a->x, 4.0);
        // A ends at 14, and with the 3 mm gap B may start no earlier than 17. B then ends at 27,
        // so C at 40 is already clear and stays. The order in the row counts, not the positions,
        // for B began left of A.
        QCOMPARE(b->x, 17.0);
        QCOMPARE(c->x, 40.0);
    }

    // After the layout every two neighbours of a row stand SpaceI apart and
    // the total width covers every box.
    void aBalancedChartHasNoOverlaps() {
        TIndividual* root = Person("Root", "M");
        std::vector<TIndividual*> parents = {root};
        for (int g = 0; g < 4; ++g) {
            std::vector<TIndividual*> next;
            for (std::size_t i = 0; i < parents.size(); ++i) {
                TIndividual* p = parents[i];
                TIndividual* partner = Person("P", p->Sex == Sex::Male ? "F" : "M");
                std::initializer_list<TIndividual*> none{};
                TFamily* f = p->Sex == Sex::Male ? Family(p, partner, none) : Family(partner, p, none);
                // Gives 1 to 3 children, changing with the place in the row and the generation, so
                // that wide and narrow families stand side by side and push against each other.
                for (std::size_t c = 0; c < 1 + (i + g) % 3; ++c) {
                    TIndividual* child = Person("K", c % 2 ? "F" : "M");
                    AddChild(f, child);
                    next.push_back(child);
                }
            }
            parents = next;
        }
        auto chart = Built(root, 1);
        for (int g = chart->mingen; g <= chart->maxgen; ++g) {
            const auto& row = chart->Row(g);
            for (std::size_t i = 1; i < row.size(); ++i)
                QVERIFY(row[i]->x >= row[i - 1]->x + row[i - 1]->w + CurrentLayout.SpaceI);
            // Boxes in a row are in order from left to right, so the last one reaches furthest.
            QVERIFY(row.back()->x + row.back()->w <= chart->totalwidth);
        }
    }

    // The clip rectangle decides over boxes only; the lines to the parents are always drawn.
    void renderingDrawsBoxesThatMeetTheClipAndEveryLine_data() {
        QTest::addColumn<double>("clipLeft");
        QTest::addColumn<bool>("boxes");
        QTest::newRow("touching the right edges") << 10.0 << true;
        QTest::newRow("beside every box") << 10.01 << false;
    }
    void renderingDrawsBoxesThatMeetTheClipAndEveryLine() {
        QFETCH(double, clipLeft);
        QFETCH(bool, boxes);
        TIndividual* s = Person("Sohn", "M");
        Family(Person("Vater", "M"), nullptr, {s});
        auto chart = Built(s, 0);
        // Father and son stand exactly above each other, both from 0 to 10 mm, so one left clip
        // edge decides over both.
        QCOMPARE(Xs(*chart, -1), (QList<double>{0}));
        QCOMPARE(Xs(*chart, 0), (QList<double>{0}));
        // A box that only touches the clip rectangle at 10.0 is still drawn; at 10.01 it is left
        // out.
        chart->clipleft = clipLeft;
        chart->clipright = 100;
        chart->cliptop = 0;
        chart->clipbottom = 100;
        QImage image(100, 100, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.setPen(Qt::black);
            chart->Render(painter, 1.0);
        }
        const double f = Factor();
        const QColor frame = boxes ? QColor(Qt::black) : QColor(Qt::white);
        // Both points are top left corners of a frame, the father's at 0 mm and the son's at 10
        // mm.
        QCOMPARE(image.pixelColor(0, 0), frame);
        QCOMPARE(image.pixelColor(0, RoundPixels(10 * f)), frame);
        // From the son's top centre (5, 10) up to the father's bottom edge at 8 mm.
        QCOMPARE(image.pixelColor(RoundPixels(5 * f), RoundPixels(9 * f)), QColor(Qt::black));
        // Two pixels beside the line the image must be white, so the black pixel above belongs to
        // a thin line and not to a filled area.
        QCOMPARE(image.pixelColor(RoundPixels(5 * f) + 2, RoundPixels(9 * f)), QColor(Qt::white));
    }

    // A father's box 4 mm taller than the mother's: both lines to their son
    // still meet on one level, half way below the taller box.
    void theConnectorOfAGenerationIsOneLineHoweverTallItsBoxes() {
        CurrentLayout.Male.SpaceBBottom += 4;
        TIndividual* son = Person("Sohn", "F");
        TIndividual* father = Person("Vater", "M");
        Family(father, Person("Mutter", "F"), {son});
        auto chart = Built(son, 0);
        const TIndiRep& f = *Box(*chart, -1, 0);
        const TIndiRep& m = *Box(*chart, -1, 1);
        const TIndiRep& s = *Box(*chart, 0, 0);
        QCOMPARE(f.indi, father);
        QVERIFY(f.h > m.h);
        chart->clipleft = chart->cliptop = 0;
        // The clip rectangle is far larger than the chart, so no box is left out.
        chart->clipright = chart->clipbottom = 1000;
        const double px = Factor();
        // The image has just the size of the chart at the resolution the texts are measured with,
        // so millimetres turn into pixels with one factor.
        QImage image(RoundPixels(chart->totalwidth * px), RoundPixels(chart->totalheight * px),
                     QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.setPen(Qt::black);
            chart->Render(painter, 1.0);
        }
        // Every column between the parents' centres, from the father's bottom
        // edge down to the son's top edge, crosses exactly one line.
        for (double x : {f.x + f.w / 2 + 1, s.x + s.w / 2 - 1, s.x + s.w / 2 + 1, m.x + m.w / 2 - 1}) {
            int lines = 0;
            bool inLine = false;
            // Starts below the bottom of the taller box and ends above the son's top, so that no
            // frame is counted. The columns lie 1 mm beside the centres to keep clear of the
            // vertical lines.
            for (int y = RoundPixels(chart->RowBottom(-1) * px) + 1; y < RoundPixels(s.y * px) - 1; ++y) {
                const bool black = image.pixelColor(RoundPixels(x * px), y) == QColor(Qt::black);
                // Counts only the change from white to black, so a line several pixels thick still
                // counts once.
                lines += black && !inLine;
                inLine = black;
            }
            QVERIFY2(lines == 1, qPrintable(QString("%1 lines at %2 mm").arg(lines).arg(x)));
        }
    }

    void selectingChangesOnlyTheSelection() {
        TIndividual* h = Person("Hans", "M");
        auto chart = Built(h, 0);
        chart->SelectIndi(h, 3.0);
        QCOMPARE(chart->selectedindi, h);
        // Selecting the same person with another second argument must leave the selection as it
        // is.
        chart->SelectIndi(h, 0.5);
        QCOMPARE(chart->selectedindi, h);
        // Null is a valid argument and clears the selection.
        chart->SelectIndi(nullptr, 1.0);
        QCOMPARE(chart->selectedindi, nullptr);
    }
};

QTEST_MAIN(ChartTreeTest)
#include "ChartTreeTest.moc"
