#pragma once

#include <ogg/ogg.h>

#include <cstdint>
#include <string>
#include <vector>

namespace sv {

struct OggPage {
  explicit OggPage(const ogg_page& page) : granule(ogg_page_granulepos(&page)) {
    bytes.append(reinterpret_cast<const char*>(page.header), page.header_len);
    bytes.append(reinterpret_cast<const char*>(page.body), page.body_len);
  }

  std::string bytes;
  /// The codec's position at the last packet that ends here: 0 on header pages, -1 when none ends.
  int64_t granule;
};

/// Gathers one codec's packets into Ogg pages.
class OggStream {
 public:
  explicit OggStream(int serialNumber) { ogg_stream_init(&state, serialNumber); }
  OggStream(const OggStream&) = delete;
  OggStream& operator=(const OggStream&) = delete;
  ~OggStream() { ogg_stream_clear(&state); }

  void Add(ogg_packet& packet) {
    ogg_stream_packetin(&state, &packet);
    for (ogg_page page; ogg_stream_pageout(&state, &page) != 0;) finished.emplace_back(page);
  }

  /// Ends the current page, as a codec's headers must.
  void Flush() {
    for (ogg_page page; ogg_stream_flush(&state, &page) != 0;) finished.emplace_back(page);
  }

  const std::vector<OggPage>& pages() const { return finished; }

 private:
  ogg_stream_state state{};
  std::vector<OggPage> finished;
};

}  // namespace sv
