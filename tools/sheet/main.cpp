// Lays screenshots out on contact sheets, to look at a whole topic at once: each picture shrunk to one cell width,
// its file name under it, in rows.
//
//   scarvale-sheet OUT.png PICTURE.png|FOLDER... [--columns N] [--cell PIXELS]
//
// A folder stands for the PNG files directly in it, in name order. A picture that cannot be read is left out with a
// line on standard error; the sheet is still written. The exit status is 1 when no picture could be read or the sheet
// could not be written, 2 for a wrong command line.

#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Options {
  fs::path out;
  std::vector<fs::path> pictures;
  int columns = 4;
  int cell = 420;
};

constexpr int MARGIN = 12;
constexpr int CAPTION = 22;
constexpr double BACKGROUND[3] = {0x22 / 255.0, 0x1b / 255.0, 0x3a / 255.0};
constexpr double INK[3] = {0xff / 255.0, 0xf3 / 255.0, 0xdc / 255.0};

std::vector<fs::path> PicturesIn(const fs::path& folder) {
  std::vector<fs::path> found;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error))
    if (entry.is_regular_file() && entry.path().extension() == ".png") found.push_back(entry.path());
  std::sort(found.begin(), found.end());
  return found;
}

bool ReadOptions(int argc, char** argv, Options& options) {
  if (argc < 3) return false;
  options.out = argv[1];
  for (int i = 2; i < argc; ++i) {
    std::string word = argv[i];
    if ((word == "--columns" || word == "--cell") && i + 1 < argc) {
      int value = std::atoi(argv[++i]);
      if (value <= 0) return false;
      (word == "--columns" ? options.columns : options.cell) = value;
    } else if (fs::is_directory(word)) {
      auto found = PicturesIn(word);
      options.pictures.insert(options.pictures.end(), found.begin(), found.end());
    } else {
      options.pictures.emplace_back(word);
    }
  }
  return true;
}

struct Picture {
  std::string caption;
  cairo_surface_t* surface;
  double scale;
};

std::vector<Picture> Load(const Options& options) {
  std::vector<Picture> loaded;
  for (const auto& path : options.pictures) {
    cairo_surface_t* surface = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
      std::fprintf(stderr, "%s: not a readable PNG, left out\n", path.c_str());
      cairo_surface_destroy(surface);
      continue;
    }
    double width = cairo_image_surface_get_width(surface);
    std::string caption = path.parent_path().filename().string() + "/" + path.stem().string();
    loaded.push_back({caption, surface, options.cell / width});
  }
  return loaded;
}

// Rows are as high as their tallest picture, so that odd sizes still line up.
bool Draw(const Options& options, const std::vector<Picture>& pictures) {
  int columns = std::min<int>(options.columns, pictures.size());
  std::vector<int> rowHeights;
  for (size_t i = 0; i < pictures.size(); ++i) {
    int height = int(cairo_image_surface_get_height(pictures[i].surface) * pictures[i].scale) + CAPTION;
    if (i % columns == 0) rowHeights.push_back(0);
    rowHeights.back() = std::max(rowHeights.back(), height);
  }
  int width = MARGIN + columns * (options.cell + MARGIN);
  int height = MARGIN;
  for (int row : rowHeights) height += row + MARGIN;

  cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_t* cr = cairo_create(sheet);
  cairo_set_source_rgb(cr, BACKGROUND[0], BACKGROUND[1], BACKGROUND[2]);
  cairo_paint(cr);
  cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, 14);

  int top = MARGIN;
  for (size_t i = 0; i < pictures.size(); ++i) {
    const Picture& picture = pictures[i];
    int column = int(i % columns);
    if (i > 0 && column == 0) top += rowHeights[i / columns - 1] + MARGIN;
    int left = MARGIN + column * (options.cell + MARGIN);
    cairo_save(cr);
    cairo_translate(cr, left, top);
    cairo_scale(cr, picture.scale, picture.scale);
    cairo_set_source_surface(cr, picture.surface, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
    double pictureHeight = cairo_image_surface_get_height(picture.surface) * picture.scale;
    cairo_set_source_rgb(cr, INK[0], INK[1], INK[2]);
    cairo_move_to(cr, left, top + pictureHeight + CAPTION - 6);
    cairo_show_text(cr, picture.caption.c_str());
  }
  cairo_destroy(cr);
  cairo_status_t status = cairo_surface_write_to_png(sheet, options.out.c_str());
  cairo_surface_destroy(sheet);
  if (status != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "%s: %s\n", options.out.c_str(), cairo_status_to_string(status));
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ReadOptions(argc, argv, options)) {
    std::fprintf(stderr, "usage: scarvale-sheet OUT.png PICTURE.png|FOLDER... [--columns N] [--cell PIXELS]\n");
    return 2;
  }
  std::vector<Picture> pictures = Load(options);
  if (pictures.empty()) {
    std::fprintf(stderr, "no picture to lay out\n");
    return 1;
  }
  bool written = Draw(options, pictures);
  for (auto& picture : pictures) cairo_surface_destroy(picture.surface);
  if (written) std::printf("%s: %zu pictures\n", options.out.c_str(), pictures.size());
  return written ? 0 : 1;
}
