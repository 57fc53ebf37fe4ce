/*
 * Checks the data a chart is drawn from: the layout defaults, the symbol tables, the sample couple
 * and the background pictures. The layout tests change fields first and then load or reset, so
 * that a default found afterwards must have been written by that call. The picture tests load
 * bytes or a file into a TMyMetafile, draw it on a white image and read single pixels. The
 * language is global and set to German before each test, because the sample words and messages
 * depend on it.
 */
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include "charts/ChartLayout.h"
#include "charts/ChartTexts.h"
#include "charts/SampleCouple.h"
#include "model/FamTree.h"
#include "model/IndiRep.h"
#include "texts/LanguageTexts.h"

namespace {
// A red square from (10, 10) to (90, 90) on a picture of 100 x 100 units, as
// an enhanced metafile and as a placeable Windows metafile (without outline).
const QByteArray RedEmf = QByteArray::fromHex(
    "0100000058000000000000000000000064000000640000000000000000000000560a0000560a000020454d4600000100a800"
    "0000050000000200000000000000000000000000000064000000640000001a0000001a00000027000000180000000100000000"
    "000000ff00000000000000250000000c000000010000002b000000180000000a0000000a0000005a0000005a0000000e0000"
    "0014000000000000001000000014000000");
const QByteArray RedWmf = QByteArray::fromHex(
    "d7cdc69a00000000000064006400a00500000000b152010009000003340000000200080000000000050000000b0200000000"
    "050000000c026400640007000000fc020000ff0000000000040000002d01000008000000fa02050000000000000000000400"
    "00002d010100070000001b045a005a000a000a00030000000000");
const QByteArray RedSvg = "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'>"
                          "<rect x='10' y='10' width='80' height='80' fill='red'/></svg>";

// The target is twice as wide as high while the test pictures are square, so stretching on both
// axes can be told from keeping the proportions. An empty picture leaves the image white.
QImage Drawn(const TMyMetafile& Picture) {
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    Picture.Draw(painter, QRectF(0, 0, 200, 100));
    return image;
}

// The text is looked up in the language set at the time of the call, so expected messages follow a
// SetLanguage() made earlier in the test.
QString Text(TTextId Id) {
    return QString::fromStdString(GetText(Id));
}
} // namespace

class ChartLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void init() { SetLanguage(LanguageGerman); }
    // Frees the tree that a test may have opened; for the tests without one this changes nothing.
    void cleanup() { SetFamTree(nullptr); }

    void loadingAnyNameGivesTheDefaults_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("Normal") << "Normal";
        QTest::newRow("empty") << "";
        QTest::newRow("unknown") << "Mein Layout";
    }
    void loadingAnyNameGivesTheDefaults() {
        QFETCH(QString, name);
        TChartLayout layout;
        // These values differ from the defaults compared below, for instance 40 against 3 for
        // SpaceI. They cover numbers, one side of a person box, the marriage box and a font, so a
        // group left out by the loading would show.
        layout.SpaceI = 40;
        layout.NameStyle = 0;
        layout.Female.SpaceBLeft = 9;
        layout.MarriageSpaceBTop = 5;
        layout.Male.BirthFont.Font = QFont("DejaVu Serif", 20, QFont::Bold);
        LoadLayout(layout, name.toStdString());
        QCOMPARE(layout.SpaceI, 3);
        QCOMPARE(layout.SpaceY, 3);
        QCOMPARE(layout.MarriageOverlap, 1);
        QCOMPARE(layout.MarriageFixedWidth, false);
        QCOMPARE(layout.MarriageWidth, 10);
        QCOMPARE(layout.NameStyle, 3);
        QCOMPARE(layout.BirthStyle, 2);
        QCOMPARE(layout.DeathStyle, 2);
        QCOMPARE(layout.MarriageStyle, 2);
        QCOMPARE(layout.BirthSymbol, 1);
        QCOMPARE(layout.DeathSymbol, 1);
        QCOMPARE(layout.MarriageSymbol, 1);
        // Men and women have separate styles with equal defaults, and the four fonts of each style
        // are separate too, which makes eight fonts to compare.
        for (const TPersonBoxStyle* s : {&layout.Male, &layout.Female}) {
            QCOMPARE(s->SpaceBTop, 1);
            QCOMPARE(s->SpaceBBottom, 1);
            QCOMPARE(s->SpaceBLeft, 1);
            QCOMPARE(s->SpaceBRight, 1);
            QCOMPARE(s->BackgroundKind, FrameKind::Colour);
            QCOMPARE(s->BackgroundColor, QColor(Qt::white));
            for (const TChartFont* f : {&s->FirstnameFont, &s->LastNameFont, &s->BirthFont, &s->DeathFont}) {
                QCOMPARE(f->Font.family(), QString("Arial"));
                QCOMPARE(f->Font.pointSize(), 9);
                QVERIFY(!f->Font.bold() && !f->Font.italic() && !f->Font.underline() && !f->Font.strikeOut());
                QCOMPARE(f->Color, QColor(Qt::black));
            }
        }
        QCOMPARE(layout.MarriageSpaceBTop, 0);
        QCOMPARE(layout.MarriageSpaceBLeft, 0);
        QCOMPARE(layout.PageBackgroundKind, FrameKind::Colour);
        QCOMPARE(layout.PageBackgroundColor, QColor(Qt::white));
    }

    // The outer margins take values only from the layout editor.
    void aResetLeavesTheOuterMargins() {
        TChartLayout layout;
        LoadLayout(layout, "Normal");
        QCOMPARE(layout.BackSpaceBTop + layout.BackSpaceBBottom + layout.BackSpaceBLeft +
                     layout.BackSpaceBRight,
                 0);
        layout.BackSpaceBTop = 7;
        layout.BackSpaceBRight = 2;
        // Unlike the fields in the test above, these margins are not written by a reset: 7 and 2
        // must come through unchanged. Code that needs them at zero has to clear them itself.
        ResetLayout(layout);
        QCOMPARE(layout.BackSpaceBTop, 7);
        QCOMPARE(layout.BackSpaceBRight, 2);
    }

    void aResetAfterAPictureKeepsThePictureButDrawsColour() {
        TChartLayout layout;
        QString error;
        // A real picture has to be loaded, otherwise the last check could not tell a kept picture
        // from one that was empty all along.
        QVERIFY(layout.Male.BackgroundPicture.LoadFromData(RedSvg, error));
        layout.Male.BackgroundKind = FrameKind::Picture;
        layout.Male.BackgroundFileName = "rahmen.svg";
        ResetLayout(layout);
        // BackgroundKind alone goes back to colour and the file name is cleared, while the loaded
        // picture stays in memory.
        QCOMPARE(layout.Male.BackgroundKind, FrameKind::Colour);
        QVERIFY(layout.Male.BackgroundFileName.empty());
        QVERIFY(!layout.Male.BackgroundPicture.Empty());
    }

    void theSymbolTablesShowTheirCharacters() {
        // Entry 0 of the birth table is the choice of no symbol and gives an empty text, so the
        // visible symbols start at index 1.
        QCOMPARE(SymbolText(BirthSymbols[0]), QString());
        QCOMPARE(SymbolText(BirthSymbols[1]), QString("*"));
        QCOMPARE(SymbolText(BirthSymbols[2]), QString(QChar(0x2736)));
        QCOMPARE(SymbolText(DeathSymbols[1]), QString(QChar(0x2020))); // the dagger of Windows-1252
        QCOMPARE(SymbolText(DeathSymbols[2]), QString(QChar(0x271D)));
        QCOMPARE(SymbolText(DeathSymbols[3]), QString(QChar(0x271E)));
        QVERIFY(!SymbolText(DeathSymbols[4]).isEmpty());
        QCOMPARE(SymbolText(MarriageSymbols[1]), QString("x"));
        // The dagger names no font family of its own, while the cross after it does.
        QCOMPARE(SymbolFontFamily(DeathSymbols[1]), QString());
        QVERIFY(!SymbolFontFamily(DeathSymbols[2]).isEmpty());
        // An index outside its table is no symbol.
        QCOMPARE(SymbolAt(DeathSymbols, 5).Char, 0);
        QCOMPARE(SymbolAt(MarriageSymbols, -1).Char, 0);
    }

    void theSampleCoupleHoldsTheSampleWords() {
        const TSampleCouple& sample = SampleCouple();
        QCOMPARE(sample.PreviewMale->Surname, std::string("Nachname"));
        QCOMPARE(sample.PreviewMale->GivenNames, std::string("Vorname Zweitname"));
        QCOMPARE(sample.PreviewMale->GetSexStr(), std::string("M"));
        QCOMPARE(sample.PreviewFemale->GetSexStr(), std::string("F"));
        QCOMPARE(sample.PreviewMale->Events.GetFirstLocation(EventKind::Birth), std::string("Geburtsort"));
        QCOMPARE(sample.PreviewFemale->Events.GetFirstLocation(EventKind::Death), std::string("Sterbeort"));
        // The birth date is read in its display form, 10.10.1900, and the marriage date further
        // down in its GEDCOM form, 12 DEC 1920.
        QCOMPARE(sample.PreviewMale->Events.GetFirstDateStr(EventKind::Birth), std::string("10.10.1900"));
        QCOMPARE(sample.PreviewFamily->events.GetFirstLocation(EventKind::Marriage),
                 std::string("Heiratsort"));
        QCOMPARE(sample.PreviewFamily->events.FindFirst(EventKind::Marriage)->date.GetGEDstr(),
                 std::string("12 DEC 1920"));
        // The boxes must point to the very persons of the couple, since a chart box takes its
        // texts from the person it links to.
        QCOMPARE(sample.PreviewMaleRep->indi, sample.PreviewMale);
        QCOMPARE(sample.PreviewFemaleRep->indi, sample.PreviewFemale);
    }

    void theSampleCoupleNeverJoinsTheOpenTree() {
        SetFamTree(std::make_unique<TFamTree>());
        FamTree->New<TIndividual>("@I1@");
        // Adding the person may have set the flag. Clearing it here makes the later check speak of
        // the sample couple only.
        FamTree->Modified = false;
        const TSampleCouple& sample = SampleCouple();
        QCOMPARE(FamTree->INDIviduals.Count(), 1);
        QCOMPARE(FamTree->FAMilies.Count(), 0);
        QCOMPARE(FamTree->INDIviduals.IndexOf(sample.PreviewMale), -1);
        QVERIFY(!FamTree->Modified);
        // Replacing the tree frees the old one with its persons. The sample couple has to keep its
        // address and its words, so it cannot belong to either tree.
        SetFamTree(std::make_unique<TFamTree>());
        QCOMPARE(SampleCouple().PreviewMale, sample.PreviewMale);
        QCOMPARE(sample.PreviewMale->Surname, std::string("Nachname"));
        QCOMPARE(FamTree->INDIviduals.Count(), 0);
    }

    void metafilesAreStretchedIntoTheirRectangle_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("EMF") << RedEmf;
        QTest::newRow("placeable WMF") << RedWmf;
        QTest::newRow("SVG") << RedSvg;
    }
    void metafilesAreStretchedIntoTheirRectangle() {
        QFETCH(QByteArray, data);
        TMyMetafile picture;
        QString error;
        // The error text is given as the failure message, so a refused picture says why.
        QVERIFY2(picture.LoadFromData(data, error), qPrintable(error));
        const QImage image = Drawn(picture);
        // The square covers 10 % to 90 % of the picture on both axes, so it is wide on the wide target.
        QCOMPARE(image.pixelColor(100, 50), QColor(Qt::red));
        // The picture is stretched by 2 in width, so the square covers the columns 20 to 180 and
        // the rows 10 to 90. With its proportions kept it would be 80 pixels wide and could not
        // reach both 30 and 170. Column 4 and row 3 lie outside it.
        QCOMPARE(image.pixelColor(30, 50), QColor(Qt::red));
        QCOMPARE(image.pixelColor(170, 50), QColor(Qt::red));
        QCOMPARE(image.pixelColor(4, 50), QColor(Qt::white));
        QCOMPARE(image.pixelColor(100, 3), QColor(Qt::white));
    }

    void aFileThatIsNoMetafileOrABrokenOneIsRefused_data() {
        QTest::addColumn<QByteArray>("data");
        // The text ids travel as int, a type the data table can store without further
        // registration.
        QTest::addColumn<int>("message");
        QTest::newRow("text") << QByteArray("Hallo Welt") << int(TextNoMetafile);
        QTest::newRow("empty") << QByteArray() << int(TextNoMetafile);
        // Dropping the first 22 bytes removes the placeable header. What remains is therefore
        // refused as no metafile, whereas data with a known beginning that ends too early is
        // reported as broken.
        QTest::newRow("plain WMF") << RedWmf.mid(22) << int(TextNoMetafile);
        QTest::newRow("EMF header only") << RedEmf.left(88) << int(TextBrokenMetafile);
        QTest::newRow("EMF cut") << RedEmf.left(120) << int(TextBrokenMetafile);
        QTest::newRow("WMF header only") << RedWmf.left(22) << int(TextBrokenMetafile);
        QTest::newRow("WMF cut") << RedWmf.left(50) << int(TextBrokenMetafile);
        QTest::newRow("broken SVG") << QByteArray("<svg><rect") << int(TextBrokenMetafile);
    }
    void aFileThatIsNoMetafileOrABrokenOneIsRefused() {
        QFETCH(QByteArray, data);
        QFETCH(int, message);
        TMyMetafile picture;
        QString error;
        QVERIFY(!picture.LoadFromData(data, error));
        QCOMPARE(error, Text(message));
        QVERIFY(picture.Empty());
        // A refused picture can still be drawn: it paints nothing and the image stays white.
        QCOMPARE(Drawn(picture).pixelColor(100, 50), QColor(Qt::white));
    }

    void aRefusedFileKeepsThePictureBefore() {
        TMyMetafile picture;
        QString error;
        QVERIFY(picture.LoadFromData(RedSvg, error));
        // The new data must prove readable before it replaces the old, so the red square is still
        // drawn after the failure.
        QVERIFY(!picture.LoadFromData("kein Bild", error));
        QCOMPARE(Drawn(picture).pixelColor(100, 50), QColor(Qt::red));
    }

    void filesAreReadAndAMissingOneIsReported() {
        QTemporaryDir dir;
        const QString path = dir.filePath("rahmen.emf");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(RedEmf);
        // Closing writes out the buffered bytes; the picture opens the file by its path and would
        // otherwise find it incomplete.
        file.close();
        TMyMetafile picture;
        QString error;
        QVERIFY(picture.LoadFromFile(path.toStdString(), error));
        QVERIFY(!picture.LoadFromFile(dir.filePath("fehlt.emf").toStdString(), error));
        // Only the beginning is compared, because the message may go on after the fixed text.
        QVERIFY(error.startsWith(Text(TextPictureUnreadable)));
        SetLanguage(LanguageEnglish);
        QVERIFY(!picture.LoadFromData("x", error));
        // The message comes in English although the picture object was made under German, so the
        // text is chosen when the loading fails. The next init() sets German again.
        QCOMPARE(error, QString("The file is no metafile (EMF, placeable WMF or SVG)."));
    }
};

// Pixmaps and fonts need a GUI application object, which this macro creates before it runs the
// tests.
QTEST_MAIN(ChartLayoutTest)
#include "ChartLayoutTest.moc"
