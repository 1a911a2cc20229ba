extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/desktop/desktop.h"
#include "platform/log.h"

namespace platform::desktop {
namespace {

// Containers that hold their own data. Playlists, which name other files and addresses, are not among them.
constexpr char kContainers[] = "mov,mp4,matroska,webm,avi";
// A limit on area, not on either side: 9,437,184 pixels, upright or wide.
constexpr int64_t kMostPixels = int64_t{4096} * 2304;
constexpr int kLongestSideShown = 1280;
constexpr int kMostPacketsPerCall = 16;
// The scaler writes whole vectors, so rows must be a multiple of this many pixels.
constexpr int kRowAlignment = 16;

template <class T, void (*Free)(T**)>
using Owned = std::unique_ptr<T, decltype([](T* pointer) { Free(&pointer); })>;

void Check(int result) {
  if (result >= 0) return;
  char text[AV_ERROR_MAX_STRING_SIZE];
  throw std::runtime_error(av_make_error_string(text, sizeof text, result));
}

// Plays forward only. shown_ holds the latest frame that was due, next_ the one decoded after it,
// which waits for its time. file_ is declared before format_ so that it closes last; closing the
// format leaves a file supplied from outside open.
class FfmpegVideo final : public Video {
 public:
  explicit FfmpegVideo(const std::string& path) {
    av_log_set_level(AV_LOG_QUIET);
    AVIOContext* file = nullptr;
    // The prefix makes FFmpeg take the rest as a file name, even with a colon in it.
    Check(avio_open(&file, ("file:" + path).c_str(), AVIO_FLAG_READ));
    file_.reset(file);

    AVFormatContext* format = avformat_alloc_context();
    format->pb = file;
    format->format_whitelist = av_strdup(kContainers);
    // Refuses whatever else the container might ask to open.
    format->io_open = [](AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**) { return AVERROR(EPERM); };
    Check(avformat_open_input(&format, "", nullptr, nullptr));
    // Owned only now, because avformat_open_input frees the context itself when it fails.
    format_.reset(format);

    const AVCodec* codec = nullptr;
    Check(stream_ = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0));
    decoder_.reset(avcodec_alloc_context3(codec));
    const AVCodecParameters& parameters = *format->streams[stream_]->codecpar;
    // Tested before the decoder is opened; max_pixels repeats the limit for frames whose size
    // differs from the one stated here.
    if (int64_t{parameters.width} * parameters.height > kMostPixels) throw std::runtime_error("it is too large");
    Check(avcodec_parameters_to_context(decoder_.get(), &parameters));
    decoder_->max_pixels = kMostPixels;
    Check(avcodec_open2(decoder_.get(), codec, nullptr));
  }

  // Gives the newest frame due by then, or nothing if there is no new one. With frames at 0, 0.04
  // and 0.08, a first call for 0.05 passes over 0, returns 0.04 and keeps 0.08 in next_. After 16
  // packets it returns what it has, and later calls catch up.
  std::optional<Bitmap> FrameAt(double seconds) override {
    bool advanced = false;
    for (int packets = 0; packets < kMostPacketsPerCall;) {
      if (hasNext_ && TimeOf(*next_) > seconds) break;
      if (hasNext_) {
        std::swap(shown_, next_);
        advanced = true;
      }
      // Receiving clears next_ first, which after a swap is the older frame, so shown_ stays
      // intact.
      hasNext_ = avcodec_receive_frame(decoder_.get(), next_.get()) == 0;
      if (hasNext_) continue;
      if (!FeedDecoder()) break;
      ++packets;
    }
    return advanced ? ToBitmap(*shown_) : std::nullopt;
  }

 private:
  // Answers false once the file has nothing more to give.
  bool FeedDecoder() {
    if (ended_) return false;
    ended_ = av_read_frame(format_.get(), packet_.get()) < 0;
    // Packets of other streams are dropped. At the end a null packet makes the decoder release the
    // frames it still holds, so this call answers true and only the next one false.
    if (ended_ || packet_->stream_index == stream_) {
      const bool refused = avcodec_send_packet(decoder_.get(), ended_ ? nullptr : packet_.get()) < 0;
      if (refused && !std::exchange(damaged_, true)) LogWarning("A video is damaged; what can be read of it is shown");
    }
    av_packet_unref(packet_.get());
    return true;
  }

  double TimeOf(const AVFrame& frame) {
    if (frame.best_effort_timestamp == AV_NOPTS_VALUE) return 0;
    const double time = static_cast<double>(frame.best_effort_timestamp) * av_q2d(format_->streams[stream_]->time_base);
    // Times count from the first stamped frame: if that is at 1.5, one at 2.0 is due at 0.5.
    if (!firstTime_) firstTime_ = time;
    return time - *firstTime_;
  }

  std::optional<Bitmap> ToBitmap(const AVFrame& frame) {
    const double zoom =
        std::min(1.0, kLongestSideShown / static_cast<double>(std::max({frame.width, frame.height, 1})));
    // A 1000 by 500 frame gets width 992, which is 62 times 16, and from that a height of 496,
    // which keeps its shape.
    const int width = std::max(1, static_cast<int>(frame.width * zoom) / kRowAlignment) * kRowAlignment;
    const int height =
        std::clamp(static_cast<int>(int64_t{frame.height} * width / std::max(frame.width, 1)), 1, kLongestSideShown);
    // The context is reused while sizes and format stay the same; otherwise this call frees and
    // replaces it, hence the release.
    scaler_.reset(sws_getCachedContext(scaler_.release(), frame.width, frame.height,
                                       static_cast<AVPixelFormat>(frame.format), width, height, AV_PIX_FMT_RGBA,
                                       SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!scaler_) return std::nullopt;
    Bitmap bitmap(width, height);
    uint8_t* const planes[4] = {reinterpret_cast<uint8_t*>(bitmap.pixels.data())};
    const int strides[4] = {width * static_cast<int>(sizeof(Rgba))};
    sws_scale(scaler_.get(), frame.data, frame.linesize, 0, frame.height, planes, strides);
    return bitmap;
  }

  std::unique_ptr<AVIOContext, decltype(&avio_close)> file_{nullptr, avio_close};
  Owned<AVFormatContext, avformat_close_input> format_;
  Owned<AVCodecContext, avcodec_free_context> decoder_;
  Owned<AVPacket, av_packet_free> packet_{av_packet_alloc()};
  Owned<AVFrame, av_frame_free> shown_{av_frame_alloc()}, next_{av_frame_alloc()};
  std::unique_ptr<SwsContext, decltype(&sws_freeContext)> scaler_{nullptr, sws_freeContext};
  std::optional<double> firstTime_;
  int stream_ = 0;
  bool hasNext_ = false, ended_ = false, damaged_ = false;
};

}  // namespace

std::unique_ptr<Video> OpenVideo(const std::string& path) {
  try {
    return std::make_unique<FfmpegVideo>(path);
  } catch (const std::runtime_error& error) {
    LogError("The video {} cannot be played: {}", path, error.what());
    // Null stands for a video that cannot be opened, so callers must test for it.
    return nullptr;
  }
}

}  // namespace platform::desktop
