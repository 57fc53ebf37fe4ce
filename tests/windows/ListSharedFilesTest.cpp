/*
 * Reads each GEDCOM file of the shared folder and its "malformed" subfolder as a test row of its
 * own, then builds and draws lists from the resulting global tree. One list covers all persons;
 * ancestor and descendant lists start from a sample of them. Every list lives in an inner scope,
 * so all are destroyed before the last check looks for entries left on the persons.
 */
#include <QDir>
#include <QtTest>

#include "ListTestSupport.h"
#include "charts/AncDescList.h"
#include "charts/AncList.h"
#include "charts/IndiList.h"
#include "gedcom/GedcomReader.h"
#include "support/SharedGedcomFolder.h"
#include "texts/LanguageTexts.h"

using namespace ListTest;

namespace {
constexpr int StartsPerFile = 10;

bool NoEntries() {
    for (TIndividual* p : FamTree->INDIviduals)
        if (!p->Reps.empty())
            return false;
    return true;
}

void BuildAndDraw(TGraphList& List) {
    SetPage(List);
    // The page has to be set before building, which divides the entries into pages. Even an empty
    // list must have one page, and the last page is the one drawn.
    List.Build(Device());
    QVERIFY(List.pages >= 1);
    QVERIFY(!List.PageEntries(1).empty() || List.Entries().empty());
    RenderPage(List, List.pages);
}
} // namespace

// The lists of the real GEDCOM files of other programs, the broken ones
// among them: every list ends, draws and leaves no entry behind.
class ListSharedFilesTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        SetLanguage(LanguageEnglish);
        LoadLayout(CurrentLayout, "Normal");
    }
    void cleanup() { SetFamTree(nullptr); }

    void everyListOfEveryFileEnds_data() {
        QTest::addColumn<QString>("file");
        const QDir dir(QString::fromStdString(SharedGedcomFolder().string()));
        if (!dir.exists()) {
            QSKIP_OR_FAIL_IN_CI("the shared GEDCOM files are not here");
        }
        // The subfolder is part of the row name, which keeps equal file names apart; a missing
        // subfolder adds no rows.
        for (const QString& sub : {QString("."), QString("malformed")})
            for (const QString& name : QDir(dir.filePath(sub)).entryList({"*.ged", "*.GED"}, QDir::Files))
                QTest::newRow(qPrintable(sub + "/" + name)) << QDir(dir.filePath(sub)).filePath(name);
    }
    void everyListOfEveryFileEnds() {
        QFETCH(QString, file);
        if (!ReadGedcomFile(file.toStdString()))
            return; // no family tree, so no lists: the reader's tests cover it
        {
            TIndiList all;
            BuildAndDraw(all);
            QCOMPARE(static_cast<int>(all.Entries().size()), FamTree->INDIviduals.Count());
        }
        const int count = FamTree->INDIviduals.Count();
        // With 3000 persons the step is 300, giving 10 starts; 25 persons give step 2 and 13
        // starts. Below 10 the division yields 0, and without the minimum of 1 the loop would
        // never advance.
        const int step = std::max(1, count / StartsPerFile);
        for (int i = 0; i < count; i += step) {
            TIndividual* start = FamTree->INDIviduals.GetItem(i);
            TAncList ancestors(start);
            BuildAndDraw(ancestors);
            TAncDescList descendants(start, 1);
            BuildAndDraw(descendants);
            QCOMPARE(descendants.Entries().front()->indi, start);
        }
        QVERIFY(NoEntries());
    }
};

QTEST_MAIN(ListSharedFilesTest)
#include "ListSharedFilesTest.moc"
