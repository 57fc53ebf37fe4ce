#pragma once

#include <QByteArray>
#include <QImage>

#include <functional>
#include <stdexcept>
#include <string>

// Colours of the decoded picture: reduced to 16 or 256 (an indexed picture),
// or all of them.
enum class TNumOfColors { _16, _256, TrueColor };
// The inverse DCT: accurate integer, fast integer, floating point.
enum class TDCTMethod { Integ, FastInteg, FloatingPoint };
// How reduced colours are dithered: not at all, Floyd-Steinberg, ordered.
// The two-pass reduction knows no ordered dither and diffuses instead.
enum class TDither { None, FS, Ordered };

struct TJPEGOptions {
    TNumOfColors NumOfColors = TNumOfColors::_256;
    TDCTMethod DCTMethod = TDCTMethod::Integ;
    TDither Dither = TDither::FS;
    // Speed over quality: one-pass reduction to 216 colours (or to the colours
    // asked for) with ordered dither, the fast integer DCT, plain upsampling.
    bool FastProcessing = false;
    bool GrayScale = false;
    bool NoSmooth = false; // plain upsampling of the colour planes
    bool OnePass = false;  // one-pass colour reduction
};

// A picture that cannot be decoded or decoded only with warnings. The message
// is libjpeg's own or one of ours for the limits below.
class EJPEGException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Pictures larger than this are refused before anything is allocated for
// them: a damaged or hostile header can declare up to 65500 x 65500 pixels
// in a few bytes. 100 megapixels is a scan of A3 at 600 dpi.
inline constexpr long long MaxJPEGPixels = 100'000'000;
// A progressive picture is read over the whole image once per scan; real ones
// have about ten, a hostile one can have thousands in a small file.
inline constexpr int MaxJPEGScans = 1000;

// How far decoding has got, 1 to 100, never going back; called at most once
// per percent. It may throw: decoding then stops cleanly and the exception
// leaves DecodeJPEG.
using TJPEGProgress = std::function<void(int Percent)>;

// Decodes a whole JPEG file held in memory. The result is Format_Indexed8
// when colours are reduced, Format_Grayscale8 for gray output without
// reduction, else Format_RGB888. Pictures in CMYK come out as RGB or gray as
// asked, reduced in one pass. Raises EJPEGException for empty or damaged
// data, any warning of the decoder (a truncated file, stray bytes) with the
// message "There are warnings", and pictures beyond the limits above.
QImage DecodeJPEG(const QByteArray& Data, const TJPEGOptions& Options, const TJPEGProgress& Progress = {});
