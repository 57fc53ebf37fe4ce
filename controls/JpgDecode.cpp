#include "controls/JpgDecode.h"

#include <QList>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <exception>

#include <jpeglib.h>

namespace {

[[noreturn]] void ErrorExit(j_common_ptr Info);
void NoOutput(j_common_ptr Info);
void MonitorProgress(j_common_ptr Info);

// One decoding. libjpeg reports a fatal error by calling back into us, and we
// longjmp from there to Run, past libjpeg's own frames, which a C++ exception
// must never cross. The jump may skip no destructor either, so Run keeps only
// plain pointers and numbers in its frame: whatever owns memory lives here,
// and libjpeg's state is destroyed before anything is thrown.
struct TDecoding {
    TDecoding(const TJPEGOptions& O, const TJPEGProgress& P) : Options(O), Progress(P) {
        Info.err = jpeg_std_error(&Errors);
        Errors.error_exit = ErrorExit;
        Errors.output_message = NoOutput;
        Info.client_data = this;
        Monitor.progress_monitor = MonitorProgress;
    }
    ~TDecoding() { Destroy(); }
    void Destroy() { jpeg_destroy_decompress(&Info); } // again, or before creation: harmless

    // Passes a new percentage on; false when the callback threw.
    bool Report(int Percent);

    jpeg_decompress_struct Info{};
    jpeg_error_mgr Errors{};
    jpeg_progress_mgr Monitor{};
    std::jmp_buf Escape{};
    char Message[JMSG_LENGTH_MAX] = {};
    std::exception_ptr Thrown; // by the progress callback
    const TJPEGOptions& Options;
    const TJPEGProgress& Progress;
    int Reported = 0;
    bool GrayFromCmyk = false; // libjpeg has no such conversion: ours
    QImage Image;
};

TDecoding& DecodingOf(j_common_ptr Info) {
    return *static_cast<TDecoding*>(Info->client_data);
}

[[noreturn]] void Fail(TDecoding& D) {
    std::longjmp(D.Escape, 1);
}

[[noreturn]] void ErrorExit(j_common_ptr Info) {
    TDecoding& d = DecodingOf(Info);
    (*Info->err->format_message)(Info, d.Message);
    Fail(d);
}

// The first warning would go to standard error; they are counted all the same.
void NoOutput(j_common_ptr) {}

bool TDecoding::Report(int Percent) {
    if (Percent <= Reported)
        return true;
    Reported = Percent;
    if (!Progress)
        return true;
    try {
        Progress(Percent);
    } catch (...) {
        Thrown = std::current_exception();
        return false;
    }
    return true;
}

// libjpeg calls this while it reads scans and while it writes rows; the work
// before the first row (the whole file of a progressive picture, the colour
// survey of the two-pass reduction) counts too.
void MonitorProgress(j_common_ptr Info) {
    TDecoding& d = DecodingOf(Info);
    if (d.Info.input_scan_number > MaxJPEGScans) {
        std::snprintf(d.Message, sizeof d.Message, "The picture has more than %d scans.", MaxJPEGScans);
        Fail(d);
    }
    const jpeg_progress_mgr& m = d.Monitor;
    const double pass = m.pass_limit > 0 ? std::min(1.0, double(m.pass_counter) / double(m.pass_limit)) : 0;
    const double done = (m.completed_passes + pass) / std::max(1, m.total_passes);
    if (!d.Report(std::clamp(int(done * 100), 0, 99)))
        Fail(d);
}

void ApplyOptions(const TJPEGOptions& O, jpeg_decompress_struct& I) {
    I.quantize_colors = O.NumOfColors != TNumOfColors::TrueColor;
    if (I.quantize_colors)
        I.desired_number_of_colors = O.NumOfColors == TNumOfColors::_16 ? 16 : 256;
    static constexpr J_DCT_METHOD Methods[] = {JDCT_ISLOW, JDCT_IFAST, JDCT_FLOAT};
    I.dct_method = Methods[int(O.DCTMethod)];
    static constexpr J_DITHER_MODE Dithers[] = {JDITHER_NONE, JDITHER_FS, JDITHER_ORDERED};
    I.dither_mode = Dithers[int(O.Dither)];
    if (O.FastProcessing) {
        I.two_pass_quantize = FALSE;
        I.dither_mode = JDITHER_ORDERED;
        if (!I.quantize_colors) {
            I.quantize_colors = TRUE;
            I.desired_number_of_colors = 216;
        }
        I.dct_method = JDCT_IFAST;
        I.do_fancy_upsampling = FALSE;
    }
    if (O.GrayScale && I.out_color_space != JCS_CMYK)
        I.out_color_space = JCS_GRAYSCALE;
    if (O.NoSmooth)
        I.do_fancy_upsampling = FALSE;
    if (O.OnePass)
        I.two_pass_quantize = FALSE;
}

// Adobe's programs, the usual source of CMYK pictures, store the inks inverted.
QRgb CmykToRgb(const JSAMPLE* P, bool Inverted) {
    const auto mix = [&](int Ink) {
        return Inverted ? P[Ink] * P[3] / 255 : (255 - P[Ink]) * (255 - P[3]) / 255;
    };
    return qRgb(mix(0), mix(1), mix(2));
}

// The luma libjpeg gives gray output of colour pictures.
int Luma(QRgb C) {
    return (19595 * qRed(C) + 38470 * qGreen(C) + 7471 * qBlue(C) + 32768) >> 16;
}

QRgb GrayOf(QRgb C) {
    const int y = Luma(C);
    return qRgb(y, y, y);
}

QList<QRgb> ColourTable(const jpeg_decompress_struct& I, bool Gray) {
    QList<QRgb> table;
    for (int i = 0; i < I.actual_number_of_colors; ++i) {
        JSAMPLE c[4];
        for (int k = 0; k < 4; ++k)
            c[k] = I.colormap[std::min(k, I.out_color_components - 1)][i];
        const QRgb rgb =
            I.out_color_components == 4 ? CmykToRgb(c, I.saw_Adobe_marker) : qRgb(c[0], c[1], c[2]);
        table.append(Gray ? GrayOf(rgb) : rgb);
    }
    return table;
}

QImage::Format FormatOf(const TDecoding& D) {
    if (D.Info.quantize_colors)
        return QImage::Format_Indexed8;
    if (D.Info.out_color_space == JCS_GRAYSCALE || D.GrayFromCmyk)
        return QImage::Format_Grayscale8;
    return QImage::Format_RGB888;
}

// The picture the rows go into; false when there is no memory for it.
bool MakeImage(TDecoding& D) {
    const jpeg_decompress_struct& i = D.Info;
    D.Image = QImage(int(i.output_width), int(i.output_height), FormatOf(D));
    if (i.quantize_colors && !D.Image.isNull())
        D.Image.setColorTable(ColourTable(i, D.GrayFromCmyk));
    return !D.Image.isNull();
}

void ConvertCmykRow(const JSAMPLE* From, uchar* To, const TDecoding& D) {
    for (JDIMENSION x = 0; x < D.Info.output_width; ++x, From += 4) {
        const QRgb c = CmykToRgb(From, D.Info.saw_Adobe_marker);
        if (D.GrayFromCmyk) {
            *To++ = uchar(Luma(c));
        } else {
            *To++ = uchar(qRed(c));
            *To++ = uchar(qGreen(c));
            *To++ = uchar(qBlue(c));
        }
    }
}

// True when the picture is decoded; false with the message or the exception
// to raise. Keep this frame free of objects with destructors (see TDecoding).
bool Run(TDecoding& D, const QByteArray& Data) {
    j_decompress_ptr info = &D.Info;
    if (setjmp(D.Escape))
        return false;
    jpeg_create_decompress(info);
    info->progress = &D.Monitor; // creation clears all but the error manager and client data
    jpeg_mem_src(info, reinterpret_cast<const unsigned char*>(Data.constData()),
                 static_cast<unsigned long>(Data.size()));
    jpeg_read_header(info, TRUE);
    if (static_cast<long long>(info->image_width) * info->image_height > MaxJPEGPixels) {
        std::snprintf(D.Message, sizeof D.Message,
                      "The picture is too large: %u x %u pixels; at most %lld megapixels are shown.",
                      info->image_width, info->image_height, MaxJPEGPixels / 1'000'000);
        return false;
    }
    ApplyOptions(D.Options, *info);
    if (info->out_color_space != JCS_GRAYSCALE && info->out_color_space != JCS_RGB &&
        info->out_color_space != JCS_CMYK) {
        std::snprintf(D.Message, sizeof D.Message, "The colour space of the picture is not supported.");
        return false;
    }
    D.GrayFromCmyk = D.Options.GrayScale && info->out_color_space == JCS_CMYK;
    jpeg_start_decompress(info);
    if (!MakeImage(D)) {
        std::snprintf(D.Message, sizeof D.Message, "There is not enough memory for the picture.");
        return false;
    }
    const bool convert = info->out_color_space == JCS_CMYK && !info->quantize_colors;
    JSAMPARRAY cmyk = convert ? (*info->mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(info), JPOOL_IMAGE,
                                                           info->output_width * 4, 1)
                              : nullptr;
    while (info->output_scanline < info->output_height) {
        const JDIMENSION y = info->output_scanline;
        JSAMPROW row = convert ? cmyk[0] : D.Image.scanLine(int(y));
        jpeg_read_scanlines(info, &row, 1);
        if (convert)
            ConvertCmykRow(row, D.Image.scanLine(int(y)), D);
    }
    if (!D.Report(100))
        return false;
    jpeg_finish_decompress(info);
    return true;
}

} // namespace

QImage DecodeJPEG(const QByteArray& Data, const TJPEGOptions& Options, const TJPEGProgress& Progress) {
    if (Data.isEmpty())
        throw EJPEGException("The file is empty.");
    TDecoding d(Options, Progress);
    const bool decoded = Run(d, Data);
    const long warnings = d.Errors.num_warnings;
    d.Destroy();
    if (d.Thrown)
        std::rethrow_exception(d.Thrown);
    if (!decoded)
        throw EJPEGException(d.Message);
    if (warnings > 0)
        throw EJPEGException("There are warnings");
    return std::move(d.Image);
}
