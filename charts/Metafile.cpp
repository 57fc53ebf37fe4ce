/*
 * Loads a picture from enhanced metafile, placeable metafile or SVG data and draws it through one
 * SVG renderer. LoadFromData chooses the format by the first bytes, not by the file name, and
 * converts both metafile kinds to SVG. The converters report failure as an empty array, which
 * becomes an error text there. Renderer is replaced only after everything has succeeded, so a
 * failed load leaves the earlier picture in place.
 */
#include "charts/Metafile.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdlib>

extern "C" {
#include <emf2svg.h>
#include <libwmf/api.h>
#include <libwmf/svg.h>
}

#include "charts/ChartTexts.h"
#include "texts/LanguageTexts.h"

namespace {
std::uint32_t LittleEndian32(const QByteArray& Data, int At) {
    // Data too short for the four bytes gives 0, which matches none of the signatures tested
    // below.
    if (Data.size() < At + 4)
        return 0;
    const auto* p = reinterpret_cast<const unsigned char*>(Data.constData()) + At;
    // The last byte is made unsigned before the shift, because 0x80 or more moved up by 24 bits
    // does not fit a signed int.
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

// An enhanced metafile begins with its header record (type 1) that carries " EMF" at byte 40.
bool IsEmf(const QByteArray& Data) {
    return LittleEndian32(Data, 0) == 1 && LittleEndian32(Data, 40) == 0x464D4520;
}

bool IsPlaceableWmf(const QByteArray& Data) {
    return LittleEndian32(Data, 0) == 0x9AC6CDD7;
}

bool LooksLikeSvg(const QByteArray& Data) {
    // Leading white space is skipped. Any XML start passes here; whether it really is SVG is left
    // to the renderer's check in LoadFromData.
    const QByteArray start = Data.left(512).trimmed();
    return start.startsWith("<?xml") || start.startsWith("<svg") || start.startsWith("<!DOCTYPE svg");
}

QString Message(TTextId Id) {
    return QString::fromStdString(GetText(Id));
}
} // namespace

QByteArray EmfToSvg(const QByteArray& Data) {
    generatorOptions options{};
    options.nameSpace = const_cast<char*>("");
    options.svgDelimiter = true;
    options.emfplus = true;
    char* out = nullptr;
    size_t length = 0;
    QByteArray copy = Data; // the converter takes a mutable buffer
    const int ok = emf2svg(copy.data(), static_cast<size_t>(copy.size()), &out, &length, &options);
    // The text is copied before the converter's buffer is freed; freeing a null pointer does
    // nothing.
    QByteArray svg = ok && out ? QByteArray(out, static_cast<qsizetype>(length)) : QByteArray();
    std::free(out);
    return svg;
}

QByteArray WmfToSvg(const QByteArray& Data) {
    wmfAPI* api = nullptr;
    wmfAPI_Options options{};
    options.function = wmf_svg_function;
    if (wmf_api_create(&api, WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL, &options) != wmf_E_None) {
        if (api)
            wmf_api_destroy(api);
        return {};
    }
    // The library reads from this buffer while it plays, so the copy must live until the api is
    // destroyed.
    QByteArray copy = Data;
    QByteArray svg;
    wmfD_Rect box{};
    if (wmf_mem_open(api, reinterpret_cast<unsigned char*>(copy.data()), copy.size()) == wmf_E_None &&
        wmf_scan(api, 0, &box) == wmf_E_None) {
        // The picture is the placeable header's rectangle, not only what is drawn
        // in it; the converter measures in points, the header in its own units per inch.
        const unsigned inch = LittleEndian32(Data, 14) & 0xFFFF;
        // With 1440 units per inch the factor is 72 / 1440 = 0.05, so an edge at 2880 lies at 144
        // points. A header with 0 units per inch is taken as points already, which avoids a
        // division by zero.
        const float toPoints = inch ? 72.0f / static_cast<float>(inch) : 1.0f;
        const auto header = [&Data, toPoints](int At) {
            // The edges are signed 16-bit numbers: 0xFFFF means -1, not 65535. Only the lower half
            // of the four bytes read belongs to the edge.
            return static_cast<float>(static_cast<std::int16_t>(LittleEndian32(Data, At) & 0xFFFF)) *
                   toPoints;
        };
        // Replaces the bounds that wmf_scan has just found.
        box.TL = {header(6), header(8)};
        box.BR = {header(10), header(12)};
        wmf_svg_t* device = WMF_SVG_GetData(api);
        device->out = wmf_stream_create(api, nullptr);
        device->Description = const_cast<char*>("Tiru");
        device->bbox = box;
        unsigned int width = 0, height = 0;
        wmf_display_size(api, &width, &height, 72, 72);
        device->width = width;
        device->height = height;
        const wmf_error_t played = wmf_play(api, 0, &box);
        char* buffer = nullptr;
        unsigned long length = 0;
        // Closing the stream hands over its memory, also after a failed play. The buffer is copied
        // into svg and must be freed before the api that allocated it is destroyed.
        wmf_stream_destroy(api, device->out, &buffer, &length);
        if (played == wmf_E_None && buffer)
            svg = QByteArray(buffer, static_cast<qsizetype>(length));
        wmf_free(api, buffer);
    }
    wmf_api_destroy(api);
    return svg;
}

TMyMetafile::TMyMetafile() = default;
TMyMetafile::~TMyMetafile() = default;

bool TMyMetafile::LoadFromFile(const std::string& FileName, QString& Error) {
    QFile file(QString::fromStdString(FileName));
    if (!file.open(QIODevice::ReadOnly)) {
        Error = Message(TextPictureUnreadable) + " " + file.fileName();
        return false;
    }
    return LoadFromData(file.readAll(), Error);
}

bool TMyMetafile::LoadFromData(const QByteArray& Data, QString& Error) {
    QByteArray svg;
    if (IsEmf(Data))
        svg = EmfToSvg(Data);
    else if (IsPlaceableWmf(Data))
        svg = WmfToSvg(Data);
    else if (LooksLikeSvg(Data))
        svg = Data;
    else {
        Error = Message(TextNoMetafile);
        return false;
    }
    auto renderer = std::make_unique<QSvgRenderer>(svg);
    if (svg.isEmpty() || !renderer->isValid()) {
        Error = Message(TextBrokenMetafile);
        return false;
    }
    // Lets the picture fill the target rectangle exactly, stretched if need be: a picture twice as
    // wide as high becomes square in a square frame.
    renderer->setAspectRatioMode(Qt::IgnoreAspectRatio);
    Renderer = std::move(renderer);
    return true;
}

void TMyMetafile::Draw(QPainter& Painter, const QRectF& Target) const {
    // Before the first successful load there is no renderer, and nothing is painted.
    if (Renderer)
        Renderer->render(&Painter, Target);
}
