/*
 * Builds each of the three list kinds on a sample tree in German and English, renders page 1 to an
 * image and checks that the rectangle of every entry holds at least one pixel that is not white.
 * init() puts a fresh family tree and layout in place for each data row. The list is a local
 * variable that points into that tree, so it is gone before cleanup() drops the persons.
 */
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include "ListTestSupport.h"
#include "charts/AncDescList.h"
#include "charts/AncList.h"
#include "charts/IndiList.h"
#include "texts/LanguageTexts.h"

using namespace ListTest;

namespace {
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
} // namespace

// The three lists drawn in both languages, every entry with its ink; the
// pictures stay in the temporary folder (or in TIRU_GRAB_DIR) to be looked at.
class ListPictureTest : public QObject {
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
        // The loop takes the entries of all pages but looks at the image of page 1, so the sample
        // has to stay small enough to fit one page.
        for (const auto& e : list->Entries())
            QVERIFY2(InkIn(page, Factor(), e->x, e->y, e->x + e->w, e->y + e->h), e->text.c_str());
        QVERIFY(page.save(PicturePath(QString("list-%1.png").arg(QTest::currentDataTag()))));
    }
};

QTEST_MAIN(ListPictureTest)
#include "ListPictureTest.moc"
