/*
 * Reads a film's description into a tree of actors and draws single frames of it with cairo. The
 * constructor does all the loading: each sprite is loaded once per tint, and the bytes of the
 * sources are chained into one hash. DrawFrame then only reads the members and walks the tree on a
 * surface of its own, so frames can be drawn in any order.
 */
#include "video/storyboard.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>

#include "baking/entry.h"
#include "baking/output_folder.h"

namespace sv {
namespace {

constexpr double LONGEST_SECONDS = 600;

// Only lower-case digits pass, so std::stoul gets six valid ones: "#ff8000" gives 0xff8000.
uint32_t ReadColor(const Entry& entry) {
  const std::string text = entry.Text();
  if (text.size() != 7 || text[0] != '#' || text.find_first_not_of("0123456789abcdef", 1) != std::string::npos) {
    entry.Fail("a colour is written \"#rrggbb\"");
  }
  return std::stoul(text.substr(1), nullptr, 16);
}

}  // namespace

Storyboard::Storyboard(const std::filesystem::path& file, std::filesystem::path artFolder,
                       const std::filesystem::path& soundFolder)
    : artFolder(std::move(artFolder)) {
  const Entry root = Entry::Load(file);
  root.Allow({"size", "resolution", "seconds", "sound", "cast", "actors"});
  // Has to come before the first ReadSource, which chains on from this value.
  sourceHash = HashBytes(root.Dump());
  resolution = root.NumberOr("resolution", 1, 0.1, 4);
  frames = static_cast<int>(std::lround(root["seconds"].NumberIn(0.1, LONGEST_SECONDS) * FRAME_RATE));
  // In the units that actors are placed in. At a resolution of 1, a width of 101 becomes 102
  // pixels.
  const std::vector<double> size = root["size"].Numbers(16, 4096);
  if (size.size() != pixels.size()) root["size"].Fail("the size is [width, height]");
  // Even, as colour is stored for blocks of two by two.
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = 2 * static_cast<int>(std::lround(size[i] * resolution / 2));
  if (const auto name = root.Find("sound")) soundtrack = ReadSource(*name, soundFolder / (name->Text() + ".ogg"));
  actors = ReadActors(root["actors"]);
}

std::string Storyboard::ReadSource(const Entry& name, const std::filesystem::path& file) {
  if (!std::filesystem::is_regular_file(file)) name.Fail(fmt::format("there is no '{}'", name.Text()));
  std::string bytes = ReadBytes(file);
  sourceHash = HashBytes(bytes, sourceHash);
  return bytes;
}

// The references stay valid while more pictures are added, since a std::map never moves its
// elements; actors keep pointers to them.
const Picture& Storyboard::LoadPicture(const Entry& name, uint32_t tint) {
  const std::pair key(name.Text(), tint);
  if (const auto found = pictures.find(key); found != pictures.end()) return found->second;
  const std::string svg = ReadSource(name, artFolder / (name.Text() + ".svg"));
  try {
    return pictures.try_emplace(key, svg, tint).first->second;
  } catch (const std::runtime_error& error) {
    name.Fail(error.what());
  }
}

std::vector<Storyboard::Actor> Storyboard::ReadActors(const Entry& list) {
  std::vector<Actor> read;
  for (const Entry& entry : list.Items()) read.push_back(ReadActor(entry));
  return read;
}

Storyboard::Actor Storyboard::ReadActor(const Entry& entry) {
  entry.Allow({"sprite", "tint", "copies", "fill", "children", "from", "until", "cycle", "x", "y", "angle", "scale",
               "scaleX", "scaleY", "alpha"});
  // Fills the members in the order of their declaration, so the two lists have to match; a swap
  // would still compile.
  Actor actor{{entry, "x", 0},      {entry, "y", 0},      {entry, "angle", 0}, {entry, "scale", 1},
              {entry, "scaleX", 1}, {entry, "scaleY", 1}, {entry, "alpha", 1}};
  actor.copies = static_cast<int>(entry.NumberOr("copies", 1, 1, 100));
  actor.from = entry.NumberOr("from", 0, -LONGEST_SECONDS, LONGEST_SECONDS);
  actor.until = entry.NumberOr("until", LONGEST_SECONDS, actor.from, LONGEST_SECONDS);
  actor.cycle = entry.NumberOr("cycle", 0, 0.01, LONGEST_SECONDS);
  if (const auto sprite = entry.Find("sprite")) {
    actor.picture = &LoadPicture(*sprite, entry.Find("tint") ? ReadColor(entry["tint"]) : 0xffffff);
  }
  if (const auto fill = entry.Find("fill")) actor.fill = ReadColor(*fill);
  if (const auto children = entry.Find("children")) actor.children = ReadActors(*children);
  return actor;
}

Surface Storyboard::DrawFrame(int frame) const {
  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width(), height()), cairo_surface_destroy);
  const Canvas canvas(cairo_create(surface.get()), cairo_destroy);
  cairo_scale(canvas.get(), resolution, resolution);
  for (const Actor& actor : actors) Draw(canvas.get(), actor, static_cast<double>(frame) / FRAME_RATE, 1);
  // Needed before the pixels are read directly, as Planes does.
  cairo_surface_flush(surface.get());
  return surface;
}

void Storyboard::Draw(cairo_t* canvas, const Actor& actor, double seconds, double alpha) {
  // The end is excluded, so an actor until 2 and the next from 2 never overlap.
  if (seconds < actor.from || seconds >= actor.until) return;
  const double age = seconds - actor.from;
  // A cycle of 0 means no repeat; std::fmod by 0 would give NaN.
  const double time = actor.cycle > 0 ? std::fmod(age, actor.cycle) : age;
  const double scaleX = actor.scale.At(time) * actor.scaleX.At(time);
  const double scaleY = actor.scale.At(time) * actor.scaleY.At(time);
  alpha *= actor.alpha.At(time);
  // A scale of 0 would put the canvas in an error state for good.
  if (alpha <= 0 || std::abs(scaleX * scaleY) < 1e-6) return;

  cairo_save(canvas);
  // Cairo applies the last of these to a point first: scale, then turn, then move. So x and y are
  // in the parent's units.
  cairo_translate(canvas, actor.x.At(time), actor.y.At(time));
  cairo_rotate(canvas, actor.angle.At(time) * std::numbers::pi / 180);
  cairo_scale(canvas, scaleX, scaleY);
  if (actor.fill) {
    const auto channel = [&](int shift) { return (*actor.fill >> shift & 0xff) / 255.0; };
    cairo_set_source_rgba(canvas, channel(16), channel(8), channel(0), alpha);
    // Ignores the transform and covers all of the canvas that isn't clipped.
    cairo_paint(canvas);
  }
  if (actor.picture) actor.picture->Draw(canvas, alpha, actor.copies);
  // Children get the age, not the looped time. With from 2 and cycle 1, at 5.25 seconds the
  // actor's own keyframes are read at 0.25, but its children are drawn at 3.25.
  for (const Actor& child : actor.children) Draw(canvas, child, age, alpha);
  cairo_restore(canvas);
}

}  // namespace sv
