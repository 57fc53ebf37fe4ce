/*
 * Checks a JPEG decoder and the picture control built on it with pictures made in memory, so no
 * sample files are needed. The helpers before the test class draw pictures, encode them, damage
 * the bytes at known markers and measure the decoded result. The table of option cases drives many
 * of the tests: the same bytes are decoded under its options and compared by format, palette size,
 * mean colour or error message. The later tests load temporary files into the control and follow
 * its kept bytes, its picture and its progress signal through successes and failures.
 */
#include <QBuffer>
#include <QDir>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <set>
#include <vector>

#include <jpeglib.h>

#include "controls/JpgImg.h"
#include "support/Grab.h"

namespace {
// The index counts from the left, then down: q % 2 picks the column and q / 2 the row, in
// Quadrants and QuadrantCentre alike. Their lumas are 87, 131, 65 and 250, so the four areas
// remain four different grays when colour is dropped.
const QColor QuadrantColours[4] = {QColor(220, 30, 30), QColor(30, 200, 40), QColor(40, 50, 210),
                                   QColor(250, 250, 250)};

// Four flat quadrants: top left, top right, bottom left, bottom right.
QImage Quadrants(int W = 64, int H = 48) {
    // A new QImage holds uninitialised pixels, so the rectangles must cover all of it. Their sizes
    // are rounded up for that: with H = 7 the lower ones start at row 3 and are 4 high. The upper
    // ones are 4 high too, and row 3 ends up with the lower colours. With H = 1 the lower colours
    // cover the whole row.
    QImage image(W, H, QImage::Format_RGB32);
    QPainter p(&image);
    for (int q = 0; q < 4; ++q)
        p.fillRect(q % 2 * W / 2, q / 2 * H / 2, W - W / 2, H - H / 2, QuadrantColours[q]);
    return image;
}

// Smooth colours with fine detail, where the DCT methods, the upsampling and
// the dithers leave different traces.
QImage Gradient() {
    // The factors keep the channels within a byte without clamping: red ends at 63 * 4 = 252,
    // green at 47 * 5 = 235, and blue swings between 8 and 248.
    QImage image(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 4, y * 5, int(128 + 120 * std::sin(x * 0.7 + y * 0.3))));
    return image;
}

// Encodes through Qt's own writer. A failure here ends the whole run with qFatal, because no test
// could say anything useful without its input.
QByteArray Jpeg(const QImage& Image, bool Progressive = false, const QString& Comment = {}) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpg");
    // Quality 95 keeps the coding loss small, so the colour tolerances in the tests measure the
    // decoder's options rather than the compression.
    writer.setQuality(95);
    writer.setProgressiveScanWrite(Progressive);
    if (!Comment.isEmpty())
        writer.setText("Description", Comment);
    if (!writer.write(Image))
        qFatal("cannot write a JPEG: %s", qPrintable(writer.errorString()));
    return buffer.data();
}

// Qt writes no CMYK; libjpeg's compressor does, with Adobe's marker and
// Adobe's inverted inks, as Photoshop stores them. Left half Left, right half
// Right, as inks from 0 to 255.
QByteArray CmykJpeg(const uchar (&Left)[4], const uchar (&Right)[4]) {
    // jpeg_std_error must be set before jpeg_create_compress, which already reports through it.
    // Its default handler ends the process on an error, so there is no error path to clean up
    // here.
    jpeg_compress_struct c{};
    jpeg_error_mgr errors{};
    c.err = jpeg_std_error(&errors);
    jpeg_create_compress(&c);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    // libjpeg allocates the buffer and may replace it while it grows; out and size are valid only
    // after jpeg_finish_compress.
    jpeg_mem_dest(&c, &out, &size);
    c.image_width = 32;
    c.image_height = 16;
    c.input_components = 4;
    c.in_color_space = JCS_CMYK;
    // The defaults are derived from in_color_space, so this must come after it is set. For CMYK
    // they also turn on the Adobe marker.
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 95, TRUE);
    jpeg_start_compress(&c, TRUE);
    std::vector<JSAMPLE> row(32 * 4);
    // Inks are stored inverted: full cyan, 255, becomes 0, and half black, 128, becomes 127. Since
    // all the rows are alike, one row is built and written 16 times.
    for (int x = 0; x < 32; ++x)
        for (int k = 0; k < 4; ++k)
            row[x * 4 + k] = JSAMPLE(255 - (x < 16 ? Left : Right)[k]);
    while (c.next_scanline < c.image_height) {
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&c, &r, 1);
    }
    jpeg_finish_compress(&c);
    // The bytes are copied before the buffer goes. jpeg_destroy_compress does not release memory
    // handed out by jpeg_mem_dest, hence the separate free.
    QByteArray bytes(reinterpret_cast<const char*>(out), qsizetype(size));
    jpeg_destroy_compress(&c);
    std::free(out);
    return bytes;
}

// The mean colour of a block, whatever the picture's format.
QColor Mean(const QImage& Image, const QRect& Block) {
    // Converting first resolves palette indices and gray bytes to RGB, so one loop serves the
    // indexed, gray and true colour results. Averaging also evens out dither patterns: a block
    // mixed from two palette colours gives the colour it stands for. The block must be non-empty
    // and lie inside the picture.
    const QImage rgb = Image.convertToFormat(QImage::Format_RGB32);
    long r = 0, g = 0, b = 0;
    for (int y = Block.top(); y <= Block.bottom(); ++y)
        for (int x = Block.left(); x <= Block.right(); ++x) {
            const QRgb c = rgb.pixel(x, y);
            r += qRed(c), g += qGreen(c), b += qBlue(c);
        }
    const long n = long(Block.width()) * Block.height();
    return QColor(int(r / n), int(g / n), int(b / n));
}

// Gives the middle half of a quadrant in both directions, away from the borders where JPEG blocks
// and reduced chroma mix neighbouring colours. For 64 x 48 and Q = 3, w is 32 and h is 24, so the
// block starts at 40, 30 and measures 16 x 12.
QRect QuadrantCentre(const QImage& Image, int Q) {
    const int w = Image.width() / 2, h = Image.height() / 2;
    return QRect(Q % 2 * w + w / 4, Q / 2 * h + h / 4, w / 2, h / 2);
}

// libjpeg's own luma.
QColor Luma(const QColor& C) {
    // The weights are fractions of 65536 and add up to exactly that, so a gray keeps its value;
    // 32768 rounds to nearest. Cyan (0, 255, 255) gives 179.
    const int y = (19595 * C.red() + 38470 * C.green() + 7471 * C.blue() + 32768) >> 16;
    return QColor(y, y, y);
}

// Compares channel by channel, not by overall distance, so one channel outside the tolerance is
// enough to fail.
bool Near(const QColor& A, const QColor& B, int Tolerance) {
    return std::abs(A.red() - B.red()) <= Tolerance && std::abs(A.green() - B.green()) <= Tolerance &&
           std::abs(A.blue() - B.blue()) <= Tolerance;
}

bool AllGray(const QImage& Image) {
    const QImage rgb = Image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb c = rgb.pixel(x, y);
            if (qRed(c) != qGreen(c) || qGreen(c) != qBlue(c))
                return false;
        }
    return true;
}

// Turns a decode into a text that can be compared: the decoder's message, or "decoded" on success.
// Other exception types pass through and fail the calling test.
QString MessageOf(const QByteArray& Data, const TJPEGOptions& Options = {}) {
    try {
        DecodeJPEG(Data, Options);
    } catch (const EJPEGException& e) {
        return QString::fromStdString(e.what());
    }
    return "decoded";
}

// Offset of the first marker Code (0xFF Code), -1 when there is none.
qsizetype MarkerAt(const QByteArray& Data, uchar Code) {
    // Inside the coded picture data a 0xFF byte is followed by a stuffed 0x00 or a restart code,
    // so other markers are not matched there.
    return Data.indexOf(QByteArray("\xFF") + char(Code));
}

// Overwrites two bytes in place, so the data keeps its length and the offsets of later markers
// still hold. Value must fit 16 bits: 65500 is written as 0xFF 0xDC.
void PutBigEndian16(QByteArray& Data, qsizetype At, int Value) {
    Data[At] = char(Value >> 8);
    Data[At + 1] = char(Value & 0xFF);
}

// The first bytes up to the middle of the picture's coded data.
QByteArray CutInTheData(const QByteArray& Data) {
    // The headers and tables before the scan stay whole, so decoding starts normally and runs out
    // of data halfway.
    const qsizetype sos = MarkerAt(Data, 0xDA);
    return Data.left(sos + (Data.size() - sos) / 2);
}

// A start of frame declaring another size.
QByteArray WithSize(QByteArray Data, int W, int H) {
    // After the marker come two length bytes and one precision byte, then height at offset 5 and
    // width at offset 7. The code 0xC0 marks a baseline frame; a progressive file uses 0xC2, so
    // Data must be baseline. It is taken by value, which leaves the caller's bytes unchanged.
    const qsizetype sof = MarkerAt(Data, 0xC0);
    PutBigEndian16(Data, sof + 5, H);
    PutBigEndian16(Data, sof + 7, W);
    return Data;
}

// A progressive file with its first scan repeated Copies times more: many scans in few bytes.
QByteArray WithRepeatedFirstScan(const QByteArray& Data, int Copies) {
    const qsizetype sos = MarkerAt(Data, 0xDA);
    // Skips the scan header: the length field counts itself but not the two marker bytes, hence
    // the added 2.
    qsizetype end = sos + 2 + ((uchar(Data[sos + 2]) << 8) | uchar(Data[sos + 3]));
    // Runs to the next real marker, passing over stuffed zeros and the restart markers 0xD0 to
    // 0xD7, which belong to the scan. The loop has no bound of its own and relies on a complete
    // file, whose end marker stops it at the latest.
    while (!(uchar(Data[end]) == 0xFF && Data[end + 1] != 0 && (uchar(Data[end + 1]) & 0xF8) != 0xD0))
        ++end;
    const QByteArray scan = Data.mid(sos, end - sos);
    return Data.left(end) + scan.repeated(Copies) + Data.mid(end);
}

// The file is flushed and closed when QFile leaves scope, so the returned path can be loaded at
// once. The path is good only while Dir lives, since the directory is deleted with it.
QString WriteFile(const QTemporaryDir& Dir, const QString& Name, const QByteArray& Data) {
    const QString path = Dir.filePath(Name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(Data) != Data.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// One set of options with the result expected for a colour JPEG. MaxColours is 0 for pictures
// without a palette, and the CMYK test also uses that zero to pick the tighter tolerance.
struct TOptionCase {
    const char* Name;
    TJPEGOptions Options;
    QImage::Format Format;
    int MaxColours; // of an indexed picture
    bool Gray;
};

using C = TNumOfColors;

// The first row must keep the default options, because eachOptionChangesTheDecodedPicture uses the
// defaults as its base and starts at index 1. Options not named in a row keep their defaults.
// Names label data rows and failures, so they should stay distinct.
const TOptionCase OptionCases[] = {
    {"defaults: 256 colours, two passes, Floyd-Steinberg", {}, QImage::Format_Indexed8, 256, false},
    {"16 colours", {.NumOfColors = C::_16}, QImage::Format_Indexed8, 16, false},
    {"16 colours, one pass, ordered",
     {.NumOfColors = C::_16, .Dither = TDither::Ordered, .OnePass = true},
     QImage::Format_Indexed8,
     16,
     false},
    {"256 colours, no dither, fast DCT",
     {.DCTMethod = TDCTMethod::FastInteg, .Dither = TDither::None},
     QImage::Format_Indexed8,
     256,
     false},
    {"true colour", {.NumOfColors = C::TrueColor}, QImage::Format_RGB888, 0, false},
    {"true colour, floating point DCT, no smoothing",
     {.NumOfColors = C::TrueColor, .DCTMethod = TDCTMethod::FloatingPoint, .NoSmooth = true},
     QImage::Format_RGB888,
     0,
     false},
    {"true colour, gray",
     {.NumOfColors = C::TrueColor, .GrayScale = true},
     QImage::Format_Grayscale8,
     0,
     true},
    {"256 grays", {.GrayScale = true}, QImage::Format_Indexed8, 256, true},
    {"16 grays", {.NumOfColors = C::_16, .GrayScale = true}, QImage::Format_Indexed8, 16, true},
    {"fast, true colour asked: 216 colours",
     {.NumOfColors = C::TrueColor, .FastProcessing = true},
     QImage::Format_Indexed8,
     216,
     false},
    {"fast, 16 colours", {.NumOfColors = C::_16, .FastProcessing = true}, QImage::Format_Indexed8, 16, false},
};
} // namespace

class JpgImgTest : public QObject {
    Q_OBJECT

private slots:
    void everyOptionGivesItsFormatAndTheRightColours_data() {
        // A row carries just an index, and the test looks the case up in OptionCases.
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(std::size(OptionCases)); ++i)
            QTest::newRow(OptionCases[i].Name) << i;
    }
    void everyOptionGivesItsFormatAndTheRightColours() {
        QFETCH(int, index);
        const TOptionCase& c = OptionCases[index];
        // Baseline and progressive files take different paths through libjpeg but must give the
        // same kind of picture.
        for (const bool progressive : {false, true}) {
            const QImage image = DecodeJPEG(Jpeg(Quadrants(), progressive), c.Options);
            QCOMPARE(image.size(), QSize(64, 48));
            QCOMPARE(image.format(), c.Format);
            if (c.MaxColours > 0) {
                QVERIFY(image.colorCount() <= c.MaxColours);
                // The four quadrants need at least four palette entries; fewer would mean that two
                // of them had been merged.
                QVERIFY(image.colorCount() >= 4);
            }
            QCOMPARE(AllGray(image), c.Gray);
            for (int q = 0; q < 4; ++q) {
                // Gray results are compared with the luma of the source colour, so a decoder that
                // merely took one channel would show up.
                const QColor expected = c.Gray ? Luma(QuadrantColours[q]) : QuadrantColours[q];
                const QColor got = Mean(image, QuadrantCentre(image, q));
                QVERIFY2(
                    Near(got, expected, 24),
                    qPrintable(
                        QString("quadrant %1: %2 instead of %3").arg(q).arg(got.name(), expected.name())));
            }
        }
    }

    void fastProcessingOfTrueColourUsesTheWhole216ColourCube() {
        const QImage image =
            DecodeJPEG(Jpeg(Gradient()), {.NumOfColors = C::TrueColor, .FastProcessing = true});
        // 216 is 6 * 6 * 6: six levels for each of red, green and blue. The set drops repeated
        // reds, so six distinct values must remain from the 216 entries.
        QCOMPARE(image.colorCount(), 216);
        std::set<int> levels;
        for (QRgb c : image.colorTable())
            levels.insert(qRed(c));
        QCOMPARE(int(levels.size()), 6);
    }

    void trueColourIsCloseToTheOriginal() {
        const QImage original = Quadrants();
        const QImage image =
            DecodeJPEG(Jpeg(original), {.NumOfColors = C::TrueColor}).convertToFormat(QImage::Format_RGB32);
        double difference = 0;
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64; ++x) {
                const QRgb a = image.pixel(x, y), b = original.pixel(x, y);
                difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                              std::abs(qBlue(a) - qBlue(b));
            }
        // The sum runs over 64 * 48 * 3 = 9216 channel values, so the picture may be off by less
        // than 4 of 255 on average. Single pixels at the quadrant borders may differ more.
        QVERIFY(difference / (64 * 48 * 3) < 4);
    }

    // The options reach the decoder: each one changes the rows it gives.
    void eachOptionChangesTheDecodedPicture() {
        const QByteArray data = Jpeg(Gradient());
        const QImage base = DecodeJPEG(data, {});
        // Starts at 1 because case 0 holds the same options as base and would compare equal.
        for (int i = 1; i < int(std::size(OptionCases)); ++i)
            QVERIFY2(DecodeJPEG(data, OptionCases[i].Options) != base, OptionCases[i].Name);
        // Without a palette the rows come out unquantized, so a changed DCT method or upsampling
        // is not hidden by rounding to palette colours.
        const QImage plain = DecodeJPEG(data, {.NumOfColors = C::TrueColor});
        for (const TJPEGOptions& o :
             {TJPEGOptions{.NumOfColors = C::TrueColor, .DCTMethod = TDCTMethod::FastInteg},
              TJPEGOptions{.NumOfColors = C::TrueColor, .DCTMethod = TDCTMethod::FloatingPoint},
              TJPEGOptions{.NumOfColors = C::TrueColor, .NoSmooth = true}})
            QVERIFY(DecodeJPEG(data, o) != plain);
        // The dithers are compared in one pass because libjpeg's two-pass quantizer replaces
        // ordered dithering with Floyd-Steinberg; there the two would come out alike.
        const QImage diffused = DecodeJPEG(data, {.OnePass = true});
        for (const TDither dither : {TDither::None, TDither::Ordered})
            QVERIFY(DecodeJPEG(data, {.Dither = dither, .OnePass = true}) != diffused);
    }

    void commentsAreIgnored() {
        const QByteArray plain = Jpeg(Quadrants());
        const QByteArray commented = Jpeg(Quadrants(), false, "Hochzeit 1921");
        // Both files are checked first: without a comment marker in one and its absence in the
        // other, the comparison below would prove nothing.
        QVERIFY(MarkerAt(commented, 0xFE) >= 0);
        QVERIFY(MarkerAt(plain, 0xFE) < 0);
        for (const TOptionCase& c : OptionCases)
            QCOMPARE(DecodeJPEG(commented, c.Options), DecodeJPEG(plain, c.Options));
    }

    void aGrayJpegStaysGrayWithoutGrayScale() {
        const QByteArray data = Jpeg(Quadrants().convertToFormat(QImage::Format_Grayscale8));
        for (const TOptionCase& c : OptionCases) {
            const QImage image = DecodeJPEG(data, c.Options);
            QVERIFY2(AllGray(image), c.Name);
            // True colour of a gray source arrives as Grayscale8, one byte per pixel. The indexed
            // cases stay indexed and merely hold gray entries.
            QCOMPARE(image.format(),
                     c.Format == QImage::Format_RGB888 ? QImage::Format_Grayscale8 : c.Format);
        }
    }

    void cmykPicturesShowInTheirColours() {
        // The left half is full cyan ink, which shows as (0, 255, 255). The right half is black
        // ink of 128, which leaves 255 - 128 = 127 in each channel.
        const QByteArray data = CmykJpeg({255, 0, 0, 0}, {0, 0, 0, 128});
        const QColor cyan(0, 255, 255), gray(127, 127, 127);
        for (const TOptionCase& c : OptionCases) {
            const QImage image = DecodeJPEG(data, c.Options);
            QCOMPARE(image.size(), QSize(32, 16));
            QCOMPARE(AllGray(image), c.Gray);
            // A palette may lack the exact colour, above all with 16 entries, so indexed pictures
            // get the wider margin.
            const int tolerance = c.MaxColours == 0 ? 12 : 50;
            // The blocks cover columns 4 to 11 and 20 to 27, so both stay 4 pixels clear of the
            // border between the inks at column 16.
            QVERIFY2(Near(Mean(image, {4, 4, 8, 8}), c.Gray ? Luma(cyan) : cyan, tolerance), c.Name);
            QVERIFY2(Near(Mean(image, {20, 4, 8, 8}), gray, tolerance), c.Name);
        }
    }

    // The rows run from input that is no JPEG at all, through cut or altered headers, to
    // well-formed files beyond the limits. The messages are compared in full, so a change of
    // wording in the decoder must be repeated here.
    void brokenInputGivesAClearMessage_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("message");
        const QByteArray good = Jpeg(Quadrants());
        QBuffer png;
        png.open(QIODevice::WriteOnly);
        Quadrants().save(&png, "PNG");
        QTest::newRow("empty") << QByteArray() << "The file is empty.";
        QTest::newRow("a PNG") << png.data() << "Not a JPEG file: starts with 0x89 0x50";
        QTest::newRow("text") << QByteArray("GEDCOM 5.5") << "Not a JPEG file: starts with 0x47 0x45";
        // There is one byte in the data, yet the message names two; the expected text shows 0xff
        // for the one that is not there.
        QTest::newRow("one byte") << QByteArray("\xFF", 1) << "Not a JPEG file: starts with 0xff 0xff";
        QTest::newRow("start and end only")
            << QByteArray("\xFF\xD8\xFF\xD9", 4) << "JPEG datastream contains no image";
        // Keeps the frame marker and its length field but nothing of what the length announces.
        QTest::newRow("frame header cut") << good.left(MarkerAt(good, 0xC0) + 4) << "Bogus marker length";
        QTest::newRow("data cut") << CutInTheData(good) << "There are warnings";
        QTest::newRow("progressive data cut")
            << CutInTheData(Jpeg(Quadrants(), true)) << "There are warnings";
        // Drops just the two bytes of the end marker. The picture data is complete, yet the file
        // must still be refused.
        QTest::newRow("end marker missing") << good.left(good.size() - 2) << "There are warnings";
        QTest::newRow("stray bytes") << good.left(2) + "xyz" + good.mid(2) << "There are warnings";
        // The cut leaves the marker, the length, the table's class byte and three of its sixteen
        // code counts.
        QTest::newRow("tables cut") << good.left(MarkerAt(good, 0xC4) + 8)
                                    << "Bogus Huffman table definition";
        QTest::newRow("no width") << WithSize(good, 0, 48) << "Empty JPEG image (DNL not supported)";
        QTest::newRow("65500 x 65500")
            << WithSize(good, 65500, 65500)
            << "The picture is too large: 65500 x 65500 pixels; at most 100 megapixels "
               "are shown.";
        // 20000 * 5001 is 100,020,000, just over the limit, while 65500 * 65500 above no longer
        // fits a signed 32-bit integer. Both sizes are merely declared; the data behind them is
        // still that of 64 x 48.
        QTest::newRow("20000 x 5001")
            << WithSize(good, 20000, 5001)
            << "The picture is too large: 20000 x 5001 pixels; at most 100 megapixels "
               "are shown.";
        QTest::newRow("over 65500") << WithSize(good, 65535, 1)
                                    << "Maximum supported image dimension is 65500 pixels";
        // The copies come on top of the file's own scans, so the count exceeds MaxJPEGScans
        // whatever its value. The message spells out 1000, so changing the constant means changing
        // this row as well.
        QTest::newRow("too many scans") << WithRepeatedFirstScan(Jpeg(Quadrants(), true), MaxJPEGScans)
                                        << "The picture has more than 1000 scans.";
    }
    void brokenInputGivesAClearMessage() {
        QFETCH(QByteArray, data);
        QFETCH(QString, message);
        // The message must not depend on the options, so each broken input is decoded with all of
        // them.
        for (const TOptionCase& c : OptionCases)
            QCOMPARE(MessageOf(data, c.Options), message);
    }

    // Repeating a first scan breaks the order of a progressive file, which libjpeg reports as a
    // warning. Well below the scan limit that warning is what the caller gets.
    void aFewRepeatedScansAreOnlyWarnings() {
        QCOMPARE(MessageOf(WithRepeatedFirstScan(Jpeg(Quadrants(), true), 3)), QString("There are warnings"));
    }

    // Under the sanitizers these also show that nothing leaks or overruns.
    // Thousands of decodes: the two-pass reduction, milliseconds to set up
    // each time, is left to the tables above.
    void everyCutAndEveryDamagedByteIsAnErrorOrAPicture() {
        for (const bool progressive : {false, true}) {
            const QByteArray good = Jpeg(Gradient(), progressive);
            for (const TJPEGOptions& o :
                 {TJPEGOptions{.NumOfColors = C::TrueColor}, TJPEGOptions{.FastProcessing = true}}) {
                // Covers all proper beginnings of the file, from no bytes to all but the last;
                // none of them may pass as a picture.
                for (qsizetype n = 0; n < good.size(); ++n)
                    QVERIFY(MessageOf(good.left(n), o) != "decoded");
                for (qsizetype i = 0; i < good.size(); ++i) {
                    QByteArray damaged = good;
                    // The XOR flips four bits, so the byte surely changes: 0xD8 becomes 0x8D.
                    // Either outcome is accepted, since a changed byte may still give a valid
                    // file. The test fails on a crash or on an exception other than
                    // EJPEGException.
                    damaged[i] = char(damaged[i] ^ 0x55);
                    MessageOf(damaged, o);
                }
            }
        }
    }

    void progressRisesToOneHundredOncePerPercent() {
        for (const TOptionCase& c : OptionCases)
            for (const bool progressive : {false, true}) {
                std::vector<int> seen;
                // 300 rows give the decoder enough separate steps to report; a very low picture
                // could jump through many percent at once.
                DecodeJPEG(Jpeg(Quadrants(64, 300), progressive), c.Options,
                           [&](int Percent) { seen.push_back(Percent); });
                QVERIFY(!seen.empty());
                QCOMPARE(seen.back(), 100);
                // Looks for a neighbouring pair whose first value is not smaller, such as 10, 10
                // or 20, 15. Finding none proves that the values rise strictly, so no percent
                // comes twice.
                QVERIFY(std::adjacent_find(seen.begin(), seen.end(), std::greater_equal<>()) == seen.end());
                QVERIFY2(seen.size() > 20, c.Name); // it moves along the way, not only at the end
            }
    }

    void anExceptionOfTheProgressCallbackStopsDecoding() {
        const QByteArray data = Jpeg(Quadrants(64, 300), true);
        // The exception is thrown near the start, midway and at the very end, where the last
        // report must still be able to refuse the picture.
        for (const int at : {1, 50, 100}) {
            int calls = 0;
            try {
                DecodeJPEG(data, {}, [&](int Percent) {
                    ++calls;
                    // Compares with >= because a percent may be skipped; the first report at or
                    // beyond the mark throws.
                    if (Percent >= at)
                        throw std::runtime_error("stopped");
                });
                QFAIL("no exception");
            } catch (const std::runtime_error& e) {
                QCOMPARE(QString(e.what()), QString("stopped"));
            }
            QVERIFY(calls > 0);
        }
    }

    void theControlStartsEmptyWithTheDefaultOptions() {
        TJPEGImage image;
        QCOMPARE(image.NumOfColors(), TNumOfColors::_256);
        QCOMPARE(image.DCTMethod(), TDCTMethod::Integ);
        QCOMPARE(image.Dither(), TDither::FS);
        QVERIFY(!image.FastProcessing() && !image.GrayScale() && !image.NoSmooth() && !image.OnePass());
        QCOMPARE(image.ProgressStep(), 10);
        QCOMPARE(image.FileName(), QString());
        QVERIFY(image.Picture().isNull());
        image.SetGrayScale(true); // without a file an option only empties the picture
        QVERIFY(image.Picture().isNull());
    }

    // One control goes through a chain of settings, and each check depends on the options still
    // set from the steps before. Keep the order when adding a step.
    void aFileIsShownAndEachOptionDecodesItAgain() {
        QTemporaryDir dir;
        const QString path = WriteFile(dir, "haus.jpg", Jpeg(Quadrants()));
        TJPEGImage image;
        image.LoadFromFile(path);
        QCOMPARE(image.FileName(), path);
        QCOMPARE(image.Picture().format(), QImage::Format_Indexed8);
        QCOMPARE(image.pixmap().size(), QSize(64, 48));
        QFile::remove(path); // options decode the bytes kept, not the file
        image.SetNumOfColors(TNumOfColors::TrueColor);
        QCOMPARE(image.Picture().format(), QImage::Format_RGB888);
        image.SetGrayScale(true);
        QCOMPARE(image.Picture().format(), QImage::Format_Grayscale8);
        // GrayScale and TrueColor are still set here, and fast processing overrules both: the
        // picture gets the 216 colour palette.
        image.SetFastProcessing(true);
        QCOMPARE(image.Picture().colorCount(), 216);
        image.SetFastProcessing(false);
        image.SetGrayScale(false);
        // This copy must outlive the control's own picture, which is emptied further down; the
        // last check confirms it.
        const QImage fine = image.Picture();
        image.SetDCTMethod(TDCTMethod::FastInteg);
        image.SetNoSmooth(true);
        QCOMPARE(image.Picture().format(), QImage::Format_RGB888);
        image.SetNumOfColors(TNumOfColors::_16);
        image.SetOnePass(true);
        image.SetDither(TDither::None);
        QVERIFY(image.Picture().colorCount() <= 16);
        // An empty name unloads the file, so the picture and the pixmap shown both become null.
        image.SetFileName(QString());
        QVERIFY(image.Picture().isNull());
        QVERIFY(image.pixmap().isNull());
        QVERIFY(!fine.isNull());
    }

    void aFailureKeepsThePictureShown_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("message");
        const QByteArray good = Jpeg(Quadrants());
        QTest::newRow("warnings") << CutInTheData(good) << "There are warnings";
        QTest::newRow("damaged") << QByteArray("\xFF\xD8\xFF\xD9", 4) << "JPEG datastream contains no image";
        QTest::newRow("empty file") << QByteArray() << "The file is empty.";
    }
    void aFailureKeepsThePictureShown() {
        QFETCH(QByteArray, data);
        QFETCH(QString, message);
        QTemporaryDir dir;
        TJPEGImage image;
        // True colour makes the pixmap comparison below exact: the picture is RGB888, and
        // converting the pixmap back to that format loses nothing.
        image.SetNumOfColors(TNumOfColors::TrueColor);
        image.LoadFromFile(WriteFile(dir, "good.jpg", Jpeg(Quadrants())));
        const QImage before = image.Picture();
        const QString bad = WriteFile(dir, "bad.jpg", data);
        try {
            image.LoadFromFile(bad);
            QFAIL("no exception");
        } catch (const EJPEGException& e) {
            QCOMPARE(QString(e.what()), message);
        }
        // The name and the kept bytes move on to the bad file while the picture stays. The control
        // therefore shows one file's picture under another file's name until a decode succeeds.
        QCOMPARE(image.FileName(), bad);
        QCOMPARE(image.Picture(), before);
        QCOMPARE(image.pixmap().toImage().convertToFormat(QImage::Format_RGB888), before);
        QVERIFY_THROWS_EXCEPTION(EJPEGException, image.SetGrayScale(true)); // the bad bytes are kept
        QCOMPARE(image.Picture(), before);
    }

    void aFileThatCannotBeReadChangesOnlyTheName() {
        QTemporaryDir dir;
        TJPEGImage image;
        image.LoadFromFile(WriteFile(dir, "good.jpg", Jpeg(Quadrants())));
        const QImage before = image.Picture();
        // A missing file and a directory both fail at opening, before any bytes arrive. Unlike a
        // file that fails to decode, they leave the previous file's bytes in place.
        for (const QString& name : {dir.filePath("missing.jpg"), dir.path()}) {
            try {
                image.LoadFromFile(name);
                QFAIL("no exception");
            } catch (const EFOpenError& e) {
                QVERIFY2(QString(e.what()).startsWith("Cannot open file \"" + name + "\". "), e.what());
            }
            QCOMPARE(image.FileName(), name);
            QCOMPARE(image.Picture(), before);
            // Decodes the old bytes with one option changed and then changed back, so the second
            // result must equal the first picture exactly.
            image.SetGrayScale(!image.GrayScale()); // still the good file's bytes
            QCOMPARE(image.Picture().size(), before.size());
            image.SetGrayScale(!image.GrayScale());
            QCOMPARE(image.Picture(), before);
        }
    }

    void aFileThatNeverEndsIsNotReadWhole() {
        TJPEGImage image;
        try {
            // The device gives zeros without end and has no useful size to ask for, so the limit
            // has to hold while reading. The test needs a system that has /dev/zero.
            image.LoadFromFile("/dev/zero");
            QFAIL("no exception");
        } catch (const EJPEGException& e) {
            QCOMPARE(QString(e.what()),
                     QString("The file \"/dev/zero\" is too large for a picture: more than 256 MB."));
        }
        QVERIFY(image.Picture().isNull());
    }

    // Progress() comes 100 / ProgressStep times, also when the rows of a small
    // picture pass several steps at once, so that a bar moved by a step per
    // signal ends full.
    void progressComesOncePerStep() {
        QTemporaryDir dir;
        // A height of 1 makes a single row pass all the steps at once, while 300 rows spread them
        // out.
        for (const int height : {1, 7, 48, 300})
            for (const int step : {1, 7, 10, 30, 100}) {
                const QString path =
                    WriteFile(dir, QString("%1.jpg").arg(height), Jpeg(Quadrants(64, height)));
                TJPEGImage image;
                image.SetProgressStep(step);
                int count = 0;
                connect(&image, &TJPEGImage::Progress, [&] { ++count; });
                image.LoadFromFile(path);
                // The division drops the remainder: a step of 7 gives 14 signals and a step of 30
                // gives 3.
                QCOMPARE(count, 100 / step);
                // Changing an option decodes again and reports a full run of its own. The counter
                // is not reset, so the total doubles.
                image.SetOnePass(true);
                QCOMPARE(count, 2 * (100 / step));
            }
        TJPEGImage image;
        // Values outside 1 to 100 move to the nearer end. A step of 0 would leave 100 / step
        // undefined.
        image.SetProgressStep(0);
        QCOMPARE(image.ProgressStep(), 1);
        image.SetProgressStep(250);
        QCOMPARE(image.ProgressStep(), 100);
    }

    void aThrowingProgressHandlerKeepsThePicture() {
        QTemporaryDir dir;
        TJPEGImage image;
        image.LoadFromFile(WriteFile(dir, "a.jpg", Jpeg(Quadrants())));
        const QImage before = image.Picture();
        // Connected after the first load, so that one completes and there is a picture to keep.
        connect(&image, &TJPEGImage::Progress, [] { throw std::runtime_error("cancelled"); });
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 image.LoadFromFile(WriteFile(dir, "b.jpg", Jpeg(Gradient()))));
        QCOMPARE(image.Picture(), before);
    }

    void aStretchedControlFillsItselfWithThePicture() {
        QTemporaryDir dir;
        TJPEGImage image;
        image.setScaledContents(true);
        // Five times the 64 x 48 picture in both directions, so the quadrants keep their
        // proportions and QuadrantCentre finds them in the grab. The size check below expects a
        // device pixel ratio of 1, since a grab is measured in device pixels.
        image.resize(320, 240);
        image.SetNumOfColors(TNumOfColors::TrueColor);
        image.LoadFromFile(WriteFile(dir, "a.jpg", Jpeg(Quadrants())));
        image.show();
        const QImage shot = image.grab().toImage();
        SaveGrab(shot, "tiru-jpgimg-stretched.png");
        QCOMPARE(shot.size(), QSize(320, 240));
        for (int q = 0; q < 4; ++q)
            QVERIFY(Near(Mean(shot, QuadrantCentre(shot, q)), QuadrantColours[q], 24));
        image.setScaledContents(false); // then the picture sits in the top left corner
        const QImage plain = image.grab().toImage();
        QVERIFY(Near(Mean(plain, {8, 6, 16, 12}), QuadrantColours[0], 24));
        // Column 200 lies in the top right quadrant when stretched, but far outside the 64 columns
        // of the unscaled picture, so its green must be gone.
        QVERIFY(!Near(Mean(plain, {200, 6, 16, 12}), QuadrantColours[1], 24));
    }
};

// Supplies main with the application object that widgets need. The test class is declared in a
// source file, so its moc output has to be included after it.
QTEST_MAIN(JpgImgTest)
#include "JpgImgTest.moc"
