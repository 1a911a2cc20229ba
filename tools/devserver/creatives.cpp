/*
 * Draws a moving doughnut pixel by pixel and encodes it in memory with FFmpeg. SampleImage encodes
 * a single frame as PNG; SampleVideo converts its frames to YUV, encodes them as MPEG-4 and muxes
 * the packets into an MP4. Both share Draw, OpenEncoder and Encode, which hands finished packets
 * to a callback. Check turns FFmpeg's negative result codes into exceptions.
 */
#include "devserver/creatives.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>

namespace devserver {
namespace {

constexpr int kFramesPerSecond = 12, kSeconds = 10;

template <class T, void (*Free)(T**)>
using Owned = std::unique_ptr<T, decltype([](T* pointer) { Free(&pointer); })>;
using Frame = Owned<AVFrame, av_frame_free>;
using Encoder = Owned<AVCodecContext, avcodec_free_context>;
using Rgb = std::array<uint8_t, 3>;

void Check(int result) {
  if (result < 0) throw std::runtime_error("a sample creative could not be encoded");
}

Frame NewFrame(int width, int height, AVPixelFormat format) {
  Frame frame(av_frame_alloc());
  frame->width = width;
  frame->height = height;
  frame->format = format;
  // Size and format must be set before this call. It may pad the rows, so step from one to the
  // next by linesize.
  Check(av_frame_get_buffer(frame.get(), 0));
  return frame;
}

// An iced doughnut of radius 1 about the origin, before a striped wall.
Rgb ColourAt(double x, double y, double turn) {
  const double radius = std::sqrt(x * x + y * y);
  // The wall shows beyond the edge and through the hole. For negative values the remainder is -1,
  // which still counts as true, so the stripes go on evenly.
  if (radius > 1 || radius < 0.33)
    return static_cast<int>(std::floor((x + y + turn) * 2)) % 2 ? Rgb{150, 219, 232} : Rgb{176, 231, 240};
  const double angle = std::atan2(y, x) + turn;
  // The icing's outer edge waves between 0.81 and 0.91. The factors of angle are whole numbers, so
  // the pattern closes where atan2 jumps from pi to -pi.
  if (radius > 0.86 + 0.05 * std::sin(angle * 9) || radius < 0.42) return {232, 176, 104};
  const bool sprinkle = std::sin(angle * 11) > 0.75 && std::abs(radius - 0.64 - 0.08 * std::sin(angle * 5)) < 0.05;
  return sprinkle ? Rgb{255, 250, 230} : Rgb{245, 120, 165};
}

Frame Draw(int width, int height, double seconds) {
  Frame frame = NewFrame(width, height, AV_PIX_FMT_RGB24);
  // The radius is 0.38 of the shorter side, so the picture's edge lies at least 0.5 / 0.38 = 1.32
  // radii from the centre, and a hop of up to 0.25 keeps the doughnut inside.
  const double unit = std::min(width, height) * 0.38, hop = std::abs(std::sin(seconds * 2.5)) * 0.25;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Rgb colour = ColourAt((x - width / 2.0) / unit, (y - height / 2.0) / unit + hop, seconds);
      std::ranges::copy(colour, frame->data[0] + y * frame->linesize[0] + x * 3);
    }
  }
  return frame;
}

Encoder OpenEncoder(AVCodecID id, AVPixelFormat format, int width, int height) {
  av_log_set_level(AV_LOG_QUIET);
  Encoder encoder(avcodec_alloc_context3(avcodec_find_encoder(id)));
  encoder->width = width;
  encoder->height = height;
  encoder->pix_fmt = format;
  encoder->time_base = {1, kFramesPerSecond};
  encoder->bit_rate = 600'000;
  // Puts the codec's headers into its parameters, where the MP4 header needs them; it must be set
  // before the encoder opens.
  encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  Check(avcodec_open2(encoder.get(), nullptr, nullptr));
  return encoder;
}

// A null frame ends the stream.
void Encode(AVCodecContext& encoder, const AVFrame* frame, const std::function<void(AVPacket&)>& take) {
  Check(avcodec_send_frame(&encoder, frame));
  // One frame may give no packet yet, or several, so packets are taken until the encoder has none
  // ready.
  const Owned<AVPacket, av_packet_free> packet(av_packet_alloc());
  while (avcodec_receive_packet(&encoder, packet.get()) == 0) take(*packet);
}

}  // namespace

std::string SampleImage(int width, int height) {
  std::string file;
  // The PNG encoder returns the whole file as one packet, so neither a flush nor a container is
  // needed.
  Encode(*OpenEncoder(AV_CODEC_ID_PNG, AV_PIX_FMT_RGB24, width, height), Draw(width, height, 0).get(),
         [&](AVPacket& packet) { file.assign(packet.data, packet.data + packet.size); });
  return file;
}

std::string SampleVideo(int width, int height) {
  const Encoder encoder = OpenEncoder(AV_CODEC_ID_MPEG4, AV_PIX_FMT_YUV420P, width, height);
  AVFormatContext* opened = nullptr;
  Check(avformat_alloc_output_context2(&opened, nullptr, "mp4", nullptr));
  const std::unique_ptr<AVFormatContext, decltype(&avformat_free_context)> mp4(opened, avformat_free_context);
  AVStream* stream = avformat_new_stream(mp4.get(), nullptr);
  Check(avcodec_parameters_from_context(stream->codecpar, encoder.get()));
  Check(avio_open_dyn_buf(&mp4->pb));
  // In fragments, since a file in memory is written straight through.
  AVDictionary* options = nullptr;
  av_dict_set(&options, "movflags", "frag_keyframe+empty_moov", 0);
  Check(avformat_write_header(mp4.get(), &options));
  av_dict_free(&options);

  const auto write = [&](AVPacket& packet) {
    // Writing the header may change the stream's time base, so it is read here, after that call.
    // If it were 1/12288 s, frame 12 at one second would become 12288.
    av_packet_rescale_ts(&packet, encoder->time_base, stream->time_base);
    Check(av_interleaved_write_frame(mp4.get(), &packet));
  };
  const std::unique_ptr<SwsContext, decltype(&sws_freeContext)> converter(
      sws_getContext(width, height, AV_PIX_FMT_RGB24, width, height, AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr,
                     nullptr),
      sws_freeContext);
  for (int i = 0; i < kFramesPerSecond * kSeconds; ++i) {
    const Frame drawn = Draw(width, height, static_cast<double>(i) / kFramesPerSecond);
    // A fresh frame, as the encoder may still hold a reference to the last one.
    const Frame frame = NewFrame(width, height, AV_PIX_FMT_YUV420P);
    sws_scale(converter.get(), drawn->data, drawn->linesize, 0, height, frame->data, frame->linesize);
    frame->pts = i;
    Encode(*encoder, frame.get(), write);
  }
  // Flushes the packets that the encoder still holds; they must be written before the trailer.
  Encode(*encoder, nullptr, write);
  Check(av_write_trailer(mp4.get()));

  uint8_t* bytes = nullptr;
  const int size = avio_close_dyn_buf(mp4->pb, &bytes);
  const std::string file(bytes, bytes + size);
  av_free(bytes);
  return file;
}

}  // namespace devserver
