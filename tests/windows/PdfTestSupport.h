#pragma once

// Reading printed PDF files back with poppler's tools (pdfinfo, pdftotext,
// pdftoppm): the pages as pictures, their size, and where the words stand.

#include <QDir>
#include <QImage>
#include <QList>
#include <QPrinterInfo>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QStringList>
#include <optional>

namespace PdfTest {

inline constexpr double PointsPerMm = 72 / 25.4;

// Runs a tool; what it wrote, or nothing when it could not run or failed.
inline std::optional<QString> Tool(const QString& Program, const QStringList& Arguments) {
    QProcess tool;
    tool.start(Program, Arguments);
    if (!tool.waitForFinished(120000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(tool.readAllStandardOutput());
}

struct TPdfInfo {
    int Pages = 0;
    double Width = 0, Height = 0; // of the first page, in points
};

inline TPdfInfo PdfInfo(const QString& File) {
    const QString info = Tool("pdfinfo", {File}).value_or(QString());
    TPdfInfo result;
    if (const auto pages = QRegularExpression(R"(Pages:\s+(\d+))").match(info); pages.hasMatch())
        result.Pages = pages.captured(1).toInt();
    if (const auto size = QRegularExpression(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)").match(info);
        size.hasMatch()) {
        result.Width = size.captured(1).toDouble();
        result.Height = size.captured(2).toDouble();
    }
    return result;
}

// Where a test prints to: its own temporary folder Own or, for a developer
// to look at, a folder in TIRU_GRAB_DIR; one for the run with the test run's
// printer and one for the run without, which go at the same time.
inline QString PrintFolder(const QString& Own) {
    const QString grab = qEnvironmentVariable("TIRU_GRAB_DIR");
    if (grab.isEmpty())
        return Own;
    const QString folder = QDir(grab).filePath(
        QPrinterInfo::availablePrinters().isEmpty() ? "printed-without-printer" : "printed");
    QDir().mkpath(folder);
    return folder;
}

// The pages of File as pictures at Dpi, made in Folder (pictures of an earlier
// print there go first); empty when pdftoppm cannot run.
inline QList<QImage> PdfPages(const QString& File, const QString& Folder, int Dpi = 40) {
    QDir().mkpath(Folder);
    for (const QString& old : QDir(Folder).entryList({"page*.png"}, QDir::Files))
        QDir(Folder).remove(old);
    if (!Tool("pdftoppm", {"-r", QString::number(Dpi), "-png", File, Folder + "/page"}))
        return {};
    QList<QImage> pages;
    for (const QString& name : QDir(Folder).entryList({"page*.png"}, QDir::Files, QDir::Name))
        pages << QImage(QDir(Folder).filePath(name)).convertToFormat(QImage::Format_RGB32);
    return pages;
}

struct TPdfWord {
    int Page;   // from 1
    QRectF Box; // points from the top left corner of the page
    QString Text;
};

// Every word of File with its box, as pdftotext -bbox finds it.
inline QList<TPdfWord> PdfWords(const QString& File) {
    const QString html = Tool("pdftotext", {"-bbox", File, "-"}).value_or(QString());
    QList<TPdfWord> words;
    int page = 0;
    static const QRegularExpression tag(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(0) == "<page ") {
            ++page;
            continue;
        }
        words.append({page,
                      QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                             QPointF(m.captured(3).toDouble(), m.captured(4).toDouble())),
                      m.captured(5)});
    }
    return words;
}

inline bool HasInk(const QImage& Image, const QRect& Area) {
    const QRect inside = Area & Image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (qGray(Image.pixel(x, y)) < 240)
                return true;
    return false;
}

inline bool HasInk(const QImage& Image) {
    return HasInk(Image, Image.rect());
}

// Whether a page picture at Dpi has ink in its margins (mm), less Slack mm.
inline bool InkInMargins(const QImage& Page, int Dpi, double Left, double Top, double Right, double Bottom,
                         double Slack = 0.5) {
    const double px = Dpi / 25.4;
    const int w = Page.width(), h = Page.height();
    const int l = static_cast<int>((Left - Slack) * px), t = static_cast<int>((Top - Slack) * px);
    const int r = w - static_cast<int>((Right - Slack) * px), b = h - static_cast<int>((Bottom - Slack) * px);
    return HasInk(Page, QRect(0, 0, l, h)) || HasInk(Page, QRect(r, 0, w - r, h)) ||
           HasInk(Page, QRect(0, 0, w, t)) || HasInk(Page, QRect(0, b, w, h - b));
}

} // namespace PdfTest
