/*
 * Turns a storyboard into the bytes of an Ogg film. Frames are drawn and converted to planes in
 * parallel batches, then fed in order to a single Theora encoder while the next batch is being
 * drawn. The video's pages and those of the finished sound file are then merged by time. The
 * encoder gives its headers before the first frame, and is still needed at the end to turn granule
 * positions into seconds.
 */
#include "video/theora_encoder.h"

#include <theora/theoraenc.h>

#include <algorithm>
#include <future>

#include "baking/ogg_stream.h"
#include "baking/output_folder.h"
#include "sound/samples.h"
#include "video/storyboard.h"

namespace sv {
namespace {

// On Theora's scale from 0 to 63; more is better and larger.
constexpr int QUALITY = 44;
// Differs from that of the sound files.
constexpr int SERIAL_NUMBER = 2;
// A key frame at least every 2^5 frames: the most a player that skips ahead has to decode.
constexpr int KEY_FRAME_SHIFT = 5;
// Bounds the memory: at most two batches exist at once, one being encoded and one being drawn.
constexpr int BATCH_FRAMES = 32;

// 1080 gives 1088, while 1280 stays.
int RoundUpToBlock(int pixels) { return (pixels + 15) / 16 * 16; }

/// Y'CbCr 4:2:0 in studio range, padded to whole blocks.
struct Planes {
  Planes() = default;

  // The padding at the right and bottom stays 0; it lies outside the picture size told to the
  // encoder.
  explicit Planes(cairo_surface_t* surface)
      : width(RoundUpToBlock(cairo_image_surface_get_width(surface))),
        height(RoundUpToBlock(cairo_image_surface_get_height(surface))),
        luma(static_cast<size_t>(width) * height),
        blue(luma.size() / 4),
        red(luma.size() / 4) {
    const auto* pixels = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface));
    const int stride = cairo_image_surface_get_stride(surface) / 4;
    const int columns = cairo_image_surface_get_width(surface);
    const int rows = cairo_image_surface_get_height(surface);
    // Storyboard makes both sizes even, so no block reaches past the last row or column.
    for (int y = 0; y < rows; y += 2) {
      for (int x = 0; x < columns; x += 2) ConvertBlock(pixels, stride, x, y);
    }
  }

  // The factors are in 256ths: white gives a luma of 16 + 219 = 235. Chroma is summed over four
  // pixels, hence the shift by 10 instead of 8; pure blue gives 128 + 112 = 240.
  void ConvertBlock(const uint32_t* pixels, int stride, int left, int top) {
    int cb = 0;
    int cr = 0;
    for (int y = top; y < top + 2; ++y) {
      for (int x = left; x < left + 2; ++x) {
        const auto pixel = static_cast<int>(pixels[y * stride + x]);
        const int r = pixel >> 16 & 0xff, g = pixel >> 8 & 0xff, b = pixel & 0xff;
        luma[y * width + x] = static_cast<uint8_t>(16 + ((66 * r + 129 * g + 25 * b + 128) >> 8));
        cb += -38 * r - 74 * g + 112 * b;
        cr += 112 * r - 94 * g - 18 * b;
      }
    }
    const int index = top / 2 * (width / 2) + left / 2;
    blue[index] = static_cast<uint8_t>(128 + ((cb + 512) >> 10));
    red[index] = static_cast<uint8_t>(128 + ((cr + 512) >> 10));
  }

  int width = 0;
  int height = 0;
  std::vector<uint8_t> luma, blue, red;
};

using Encoder = std::unique_ptr<th_enc_ctx, decltype(&th_encode_free)>;

Encoder CreateEncoder(const Storyboard& storyboard) {
  th_info info;
  th_info_init(&info);
  info.pic_width = storyboard.width();
  info.pic_height = storyboard.height();
  info.frame_width = RoundUpToBlock(storyboard.width());
  info.frame_height = RoundUpToBlock(storyboard.height());
  info.fps_numerator = Storyboard::FRAME_RATE;
  info.fps_denominator = info.aspect_numerator = info.aspect_denominator = 1;
  info.pixel_fmt = TH_PF_420;
  info.quality = QUALITY;
  info.keyframe_granule_shift = KEY_FRAME_SHIFT;
  Encoder encoder(th_encode_alloc(&info), th_encode_free);
  if (!encoder) throw std::runtime_error("the Theora encoder could not be set up");
  // The default level takes far longer for a file only a little smaller.
  int speed = 2;
  th_encode_ctl(encoder.get(), TH_ENCCTL_SET_SPLEVEL, &speed, sizeof speed);
  return encoder;
}

// Each header ends its page, so that frame data begins on a fresh one, as Theora in Ogg demands.
void WriteHeaders(th_enc_ctx* encoder, OggStream& stream) {
  th_comment comment;
  th_comment_init(&comment);
  for (ogg_packet packet; th_encode_flushheader(encoder, &comment, &packet) > 0;) {
    stream.Add(packet);
    stream.Flush();
  }
  th_comment_clear(&comment);
}

// Empty past the last frame, which ends the loop in WriteFrames: 70 frames come as 32, 32, 6 and
// 0.
std::vector<Planes> DrawBatch(const Storyboard& storyboard, int first) {
  std::vector<Planes> batch(std::clamp(storyboard.frameCount() - first, 0, BATCH_FRAMES));
  InParallel(batch.size(),
             [&](size_t i) { batch[i] = Planes(storyboard.DrawFrame(first + static_cast<int>(i)).get()); });
  return batch;
}

void WriteFrames(const Storyboard& storyboard, th_enc_ctx* encoder, OggStream& stream) {
  std::vector<Planes> batch = DrawBatch(storyboard, 0);
  for (int frame = 0; !batch.empty();) {
    // Here frame is still the first of the current batch, as the loop below advances it.
    auto nextBatch = std::async(std::launch::async, DrawBatch, std::cref(storyboard), frame + BATCH_FRAMES);
    for (Planes& p : batch) {
      th_ycbcr_buffer buffer = {{p.width, p.height, p.width, p.luma.data()},
                                {p.width / 2, p.height / 2, p.width / 2, p.blue.data()},
                                {p.width / 2, p.height / 2, p.width / 2, p.red.data()}};
      th_encode_ycbcr_in(encoder, buffer);
      const bool isLast = ++frame == storyboard.frameCount();
      // Packets are taken at once, since their data belongs to the encoder and may not outlast its
      // next call.
      for (ogg_packet packet; th_encode_packetout(encoder, isLast, &packet) > 0;) stream.Add(packet);
    }
    batch = nextBatch.get();
  }
  stream.Flush();
}

std::vector<OggPage> SplitPages(const std::string& file) {
  std::vector<OggPage> pages;
  if (file.empty()) return pages;
  ogg_sync_state sync;
  ogg_sync_init(&sync);
  std::ranges::copy(file, ogg_sync_buffer(&sync, std::ssize(file)));
  ogg_sync_wrote(&sync, std::ssize(file));
  // A page only points into sync's buffer, so OggPage has to hold its own bytes before
  // ogg_sync_clear.
  for (ogg_page page; ogg_sync_pageout(&sync, &page) == 1;) pages.emplace_back(page);
  ogg_sync_clear(&sync);
  return pages;
}

struct TimedPage {
  double seconds;
  const OggPage* page;
};

/// A stream's first page sorts before all other headers, and those before all data.
template <typename ToSeconds>
void AppendTimed(std::vector<TimedPage>& timed, const std::vector<OggPage>& pages, ToSeconds toSeconds) {
  double seconds = -1;
  for (const OggPage& page : pages) {
    // A granule of 0 marks a header, and -1 a page on which no packet ends; the latter takes the
    // time before it, but at least 0. Granules 0, 0, -1 thus give -2, -1, 0.
    if (page.granule != 0) seconds = page.granule > 0 ? toSeconds(page.granule) : std::max(seconds, 0.0);
    timed.push_back({&page == pages.data() ? -2 : seconds, &page});
  }
}

}  // namespace

std::string EncodeFilm(const Storyboard& storyboard) {
  const Encoder encoder = CreateEncoder(storyboard);
  OggStream video(SERIAL_NUMBER);
  WriteHeaders(encoder.get(), video);
  WriteFrames(storyboard, encoder.get(), video);
  const std::vector<OggPage> sound = SplitPages(storyboard.sound());

  std::vector<TimedPage> timed;
  // A Theora granule packs a key frame's number and the distance from it, so plain division
  // wouldn't do.
  AppendTimed(timed, video.pages(), [&](int64_t granule) { return th_granule_time(encoder.get(), granule); });
  AppendTimed(timed, sound, [](int64_t granule) { return static_cast<double>(granule) / SAMPLE_RATE; });
  // Stable, so pages with equal times keep their order within a stream, and video goes before
  // sound.
  std::ranges::stable_sort(timed, {}, &TimedPage::seconds);
  std::string bytes;
  for (const TimedPage& entry : timed) bytes += entry.page->bytes;
  return bytes;
}

}  // namespace sv
