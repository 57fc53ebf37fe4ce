/*
 * Draws the three list kinds in both languages, and prints a list of three pages to PDF to count
 * the pages that come out. Both tests lay the list out with SetPage() and Build() on the screen
 * device; the print test then hands the finished list to Print(), which changes only the drawing
 * scale and the current page. The persons live in the global FamTree, which init() renews and
 * cleanup() drops, so each list has to be gone by the end of its test.
 */
#include <QDir>
#include <QFile>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QtTest>

#include "ListTestSupport.h"
#include "charts/AncDescList.h"
#include "charts/AncList.h"
#include "charts/BoxDrawing.h"
#include "charts/IndiList.h"
#include "texts/LanguageTexts.h"

using namespace ListTest;

namespace {
TIndividual* Dated(const std::string& Given, const char* SexText, const std::string& Surname, int Born,
                   const std::string& Place, int Died = 0) {
    // Every birth falls on day 12 of month 3, so the entries have a full date to show. Died = 0
    // means no death event at all, and a given year adds a death in Hamburg with the year only.
    TIndividual* p = Person(Given, SexText, Surname);
    TEvent* birth = AddEvent(p->Events, EventKind::Birth, static_cast<std::uint16_t>(Born), Place);
    birth->date.Dates[0].Day = 12;
    birth->date.Dates[0].Month = 3;
    if (Died)
        AddEvent(p->Events, EventKind::Death, static_cast<std::uint16_t>(Died), "Hamburg");
    return p;
}

// Three generations of ancestors and two of descendants, with a second marriage.
TIndividual* SampleTree() {
    TIndividual* start = Dated("Johann _Friedrich_", "M", "Berg", 1850, "Kiel", 1921);
    TIndividual* father = Dated("Heinrich", "M", "Berg", 1820, "Lübeck", 1880);
    TIndividual* mother = Dated("Anna Maria", "F", "Schröder", 1824, "Eutin", 1890);
    Family(father, mother, {start, Dated("Sophie", "F", "Berg", 1852, "Kiel")});
    Family(Dated("Peter", "M", "Berg", 1790, "Plön", 1850), Dated("Käthe", "F", "Wolf", 1795, "Husum"), {father});
    Family(Dated("Otto", "M", "Schröder", 1800, "Eutin"), Dated("Clara", "F", "Neumann", 1801, "Kiel"), {mother});
    TIndividual* son = Dated("Karl", "M", "Berg", 1876, "Kiel", 1950);
    Family(start, Dated("Elisabeth", "F", "Koch", 1853, "Rostock", 1880),
           {son, Dated("Margarethe", "F", "Berg", 1878, "Kiel")});
    Family(start, Dated("Louise", "F", "Meyer", 1860, "Bremen"), {Dated("Ernst", "M", "Berg", 1885, "Bremen")});
    Family(son, Dated("Frieda", "F", "Weber", 1880, "Hannover"),
           {Dated("Walter", "M", "Berg", 1905, "Kiel"), Dated("Ida", "F", "Berg", 1907, "Kiel")});
    return start;
}

std::unique_ptr<TGraphList> MakeList(int Kind, TIndividual* Start) {
    switch (Kind) {
    case 5:
        return std::make_unique<TAncList>(Start);
    case 6:
        return std::make_unique<TAncDescList>(Start, 1);
    default:
        return std::make_unique<TIndiList>();
    }
}

// Every page of the list on a paged device (a printer, a PDF) as the chart
// window prints: laid out on the screen, drawn at zoom 1 in the device's
// pixels, clipped to the printable area of the page.
void Print(TGraphList& List, QPagedPaintDevice& Printer) {
    QPainter painter(&Printer);
    const double d = Printer.logicalDpiX() / 25.4;
    // The device starts with its first page open, so newPage() is called between pages only; a
    // call before page 1 would put an empty sheet in front.
    for (int page = 1; page <= List.pages; ++page) {
        if (page > 1)
            Printer.newPage();
        // The clip is in device pixels. At 600 dpi d is about 23.62 pixels per mm, so a 10 mm
        // margin and a print width of 190 mm clip from about pixel 236 to pixel 4724 across.
        painter.setClipRect(QRect(QPoint(RoundPixels(List.leftmargin * d), RoundPixels(List.topmargin * d)),
                                  QPoint(RoundPixels((List.leftmargin + List.printwidth) * d),
                                         RoundPixels((List.topmargin + List.printheight) * d))));
        // The positions in millimetres stay as Build() made them. The list keeps these printer
        // factors and the last page number afterwards, so it needs SetPage() again before it is
        // drawn on a screen image.
        List.xfactor = List.yfactor = d;
        List.currentpage = page;
        List.Render(painter, 1.0);
        painter.setClipping(false);
    }
}
} // namespace

// The three lists drawn in both languages and a list of three pages printed
// to PDF; the pictures and the PDF stay in the temporary folder (or in
// TIRU_GRAB_DIR) to be looked at.
class ListPrintTest : public QObject {
    Q_OBJECT

    QTemporaryDir Pictures;
    QString PicturePath(const QString& Name) const {
        return QDir(qEnvironmentVariable("TIRU_GRAB_DIR", Pictures.path())).filePath(Name);
    }

private slots:
    void init() {
        SetFamTree(std::make_unique<TFamTree>());
        LoadLayout(CurrentLayout, "Normal");
    }
    void cleanup() { SetFamTree(nullptr); }

    void everyListIsDrawn_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("kind");
        for (int language : {LanguageGerman, LanguageEnglish})
            for (int kind : {5, 6, 7})
                QTest::newRow(qPrintable(QString("%1-kind%2").arg(language ? "en" : "de").arg(kind)))
                    << language << kind;
    }
    void everyListIsDrawn() {
        QFETCH(int, language);
        QFETCH(int, kind);
        SetLanguage(static_cast<TLanguageId>(language));
        auto list = MakeList(kind, SampleTree());
        SetPage(*list);
        list->Build(Device());
        const QImage page = RenderPage(*list, 1);
        for (const auto& e : list->Entries())
            QVERIFY2(InkIn(page, Factor(), e->x, e->y, e->x + e->w, e->y + e->h), e->text.c_str());
        QVERIFY(page.save(PicturePath(QString("list-%1.png").arg(QTest::currentDataTag()))));
    }

    void aThreePageListIsPrintedPageByPage() {
        SetLanguage(LanguageEnglish);
        TIndiList list;
        SampleTree();
        SetPage(list);
        list.Build(Device());
        // The height of a row is measured on a first build with the sample persons, so the page
        // count does not hang on a fixed font size.
        const double line = list.Entries()[0]->h;
        const int perPage = static_cast<int>((297 - 10 - 10 - 5 - 10) / line);
        // Fills the tree up to two full pages and five rows. With rows of 5 mm, 262 / 5 gives 52
        // per page, so persons are added until there are 109, which makes pages of 52, 52 and 5.
        // The count starts at the sample persons already in the tree.
        for (int i = FamTree->INDIviduals.Count(); i < 2 * perPage + 5; ++i)
            Dated("Person " + std::to_string(i), i % 2 ? "F" : "M", "Neumann", 1700 + i, "Itzehoe", 1760 + i);
        // The first build knows the sample persons only, so the list is built again after the loop
        // to take in the added ones.
        list.Throw();
        SetPage(list);
        list.Build(Device());
        QCOMPARE(list.pages, 3);
        QCOMPARE(list.PageEntries(1).size(), static_cast<std::size_t>(perPage));

        const QString file = PicturePath("list-three-pages.pdf");
        {
            // The painter in Print() ends the document when it returns, and the inner block
            // destroys the writer before the file is opened for reading.
            QPdfWriter pdf(file);
            pdf.setResolution(600);
            pdf.setPageSize(QPageSize(QPageSize::A4));
            pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
            Print(list, pdf);
        }
        QFile pdf(file);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray bytes = pdf.readAll();
        // The page tree node is written as "/Type /Pages", so each pattern asks for a character
        // that can end the name right after "Page". That way the tree node is not counted as a
        // fourth page.
        QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page>") +
                     bytes.count("/Type /Page/"),
                 3);
    }
};

QTEST_MAIN(ListPrintTest)
#include "ListPrintTest.moc"
