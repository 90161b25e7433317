#include "engine/render/gl/gl_textures.h"

#include <GLES3/gl3.h>

#include <fstream>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/base/log.h"
#include "engine/render/texture.h"

namespace sv {
namespace {

/// Taking a page back costs an upload of a few milliseconds.
constexpr int MAX_IDLE_FRAMES = 300;
/// While a scene changes.
constexpr int QUICK_IDLE_FRAMES = 30;
constexpr int QUICK_FORGETTING_FRAMES = 120;
/// How long a page's draws go without one of its sizes before the copy gives that size up.
constexpr int FRAMES_BEFORE_GIVING_UP_A_SIZE = 300;
/// Pages are read a band at a time, so that no second copy of one is ever in memory.
constexpr int ROWS_PER_BAND = 64;

using Sampling = GlTextures::Sampling;
using Levels = GlTextures::Levels;

bool IsField(const Texture& texture) { return texture.format() == Texture::Format::DistanceField; }
/// An atlas page comes with a half-size copy, which keeps far-away sprites from shimmering.
bool HasHalfSize(const Texture& texture) { return !texture.file().empty(); }
bool HoldsFull(Levels levels) { return levels != Levels::HalfOnly; }
bool HoldsHalf(const Texture& texture, Levels levels) { return HasHalfSize(texture) && levels != Levels::FullOnly; }

/// What a draw that samples so needs of a texture.
Levels LevelsFor(const Texture& texture, Sampling sampling) {
  if (!HasHalfSize(texture) || sampling == Sampling::Whole) return Levels::FullOnly;
  return sampling == Sampling::Shrunk ? Levels::HalfOnly : Levels::Both;
}

void Allocate(const Texture& texture, Levels levels, int width, int height) {
  const int shift = levels == Levels::HalfOnly ? 1 : 0;
  const int count = HoldsFull(levels) && HoldsHalf(texture, levels) ? 2 : 1;
  glTexStorage2D(GL_TEXTURE_2D, count, IsField(texture) ? GL_R8 : GL_RGBA8, width >> shift, height >> shift);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, texture.repeatsX() ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, texture.repeatsY() ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

/// The file holds the page and then its half-size copy.
void UploadPage(const Texture& page, Levels levels) {
  std::ifstream in(page.file(), std::ios::binary);
  if (!HoldsFull(levels)) in.seekg(std::streamoff{page.width()} * page.height() * 4);
  std::vector<char> band(static_cast<size_t>(page.width()) * ROWS_PER_BAND * 4);
  const int first = HoldsFull(levels) ? 0 : 1, end = HoldsHalf(page, levels) ? 2 : 1;
  for (int level = first; level < end; ++level) {
    const int width = page.width() >> level, height = page.height() >> level;
    for (int top = 0; top < height; top += ROWS_PER_BAND) {
      const int rows = std::min(ROWS_PER_BAND, height - top);
      in.read(band.data(), std::streamsize{width} * rows * 4);
      glTexSubImage2D(GL_TEXTURE_2D, level - first, 0, top, width, rows, GL_RGBA, GL_UNSIGNED_BYTE, band.data());
    }
  }
  if (!in) Log::Error("The art file {} is missing or cut short", page.file());
}

void Upload(const Texture& texture, Levels levels) {
  if (HasHalfSize(texture)) return UploadPage(texture, levels);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.width(), texture.height(), IsField(texture) ? GL_RED : GL_RGBA,
                  GL_UNSIGNED_BYTE, texture.pixels().data());
}

/// The half-size copy alone, as a texture of half the size, is sampled at the same coordinates exactly as the level of
/// a copy of both that the shaders would pick; and a page drawn only whole is sampled from its full size alone.
void SetFilter(Levels levels, Sampling sampling) {
  const bool usesLevels = levels != Levels::HalfOnly && sampling != Sampling::Whole;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, usesLevels ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

}  // namespace

GlTextures::~GlTextures() {
  for (const Copy& copy : copies) glDeleteTextures(1, &copy.name);
}

void GlTextures::Make(Copy& copy, const Texture& texture, Levels levels) {
  if (copy.name) glDeleteTextures(1, &copy.name);
  glGenTextures(1, &copy.name);
  glBindTexture(GL_TEXTURE_2D, copy.name);
  Allocate(texture, levels, texture.width(), texture.height());
  Upload(texture, levels);
  copy.levels = levels;
  copy.framesWithoutFull = copy.framesWithoutHalf = 0;
  copy.revision = texture.revision();
}

void GlTextures::Bind(const std::shared_ptr<const Texture>& texture, Sampling sampling) {
  auto copy = std::ranges::find_if(copies, [&](const Copy& c) { return c.source.lock() == texture; });
  const Levels needed = LevelsFor(*texture, sampling);
  const bool needsFull = HoldsFull(needed), needsHalf = HoldsHalf(*texture, needed);
  if (copy == copies.end()) {
    copy = copies.insert(copy, {texture});
    Make(*copy, *texture, needed);
  } else if ((needsFull && !HoldsFull(copy->levels)) || (needsHalf && !HoldsHalf(*texture, copy->levels))) {
    // A page shown both ways within a while keeps both sizes rather than swapping them.
    Make(*copy, *texture, Levels::Both);
    copy->keepsBoth = copy->hasGivenUpASize;
  } else {
    glBindTexture(GL_TEXTURE_2D, copy->name);
    if (copy->revision != texture->revision()) Upload(*texture, copy->levels);
    copy->revision = texture->revision();
  }
  SetFilter(copy->levels, sampling);
  copy->isFullSampled |= needsFull;
  copy->isHalfSampled |= needsHalf;
  copy->idleFrames = 0;
}

void GlTextures::EndFrame() {
  bool isAnyFreed = false;
  const int idleLimit = framesOfQuickForgetting > 0 ? QUICK_IDLE_FRAMES : MAX_IDLE_FRAMES;
  framesOfQuickForgetting = std::max(0, framesOfQuickForgetting - 1);
  std::erase_if(copies, [&](Copy& copy) {
    const auto texture = copy.source.lock();
    if (copy.idleFrames == 0 && texture && copy.levels == Levels::Both && HasHalfSize(*texture) && !copy.keepsBoth) {
      copy.framesWithoutFull = copy.isFullSampled ? 0 : copy.framesWithoutFull + 1;
      copy.framesWithoutHalf = copy.isHalfSampled ? 0 : copy.framesWithoutHalf + 1;
      const bool givesUpFull = copy.framesWithoutFull > FRAMES_BEFORE_GIVING_UP_A_SIZE;
      if (givesUpFull || copy.framesWithoutHalf > FRAMES_BEFORE_GIVING_UP_A_SIZE) {
        Make(copy, *texture, givesUpFull ? Levels::HalfOnly : Levels::FullOnly);
        copy.hasGivenUpASize = isAnyFreed = true;
      }
    }
    copy.isFullSampled = copy.isHalfSampled = false;
    const bool isDone = !texture || ++copy.idleFrames > idleLimit;
    if (isDone) glDeleteTextures(1, &copy.name);
    isAnyFreed |= isDone;
    return isDone;
  });
#if defined(__GLIBC__)
  // A software driver keeps its textures in the process's own memory, where freed pages would otherwise stay with
  // the allocator for good.
  if (isAnyFreed) malloc_trim(0);
#endif
}

void GlTextures::ForgetTheLastScene() { framesOfQuickForgetting = QUICK_FORGETTING_FRAMES; }

std::vector<std::shared_ptr<const Texture>> GlTextures::inUse() const {
  std::vector<std::shared_ptr<const Texture>> textures;
  for (const Copy& copy : copies) {
    if (auto texture = copy.source.lock()) textures.push_back(std::move(texture));
  }
  return textures;
}

unsigned GlTextures::BindStandIn(const Texture& like, Levels levels, Sampling sampling) {
  // Even sides, as a half-size copy needs; halving keeps whether a side is a power of two.
  const auto side = [](int length) { return (length & (length - 1)) == 0 ? 4 : 6; };
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  Allocate(like, levels, side(like.width()), side(like.height()));
  SetFilter(levels, sampling);
  return name;
}

std::vector<std::pair<Levels, Sampling>> GlTextures::FormsOf(const Texture& texture) {
  if (!HasHalfSize(texture)) return {{Levels::FullOnly, Sampling::Whole}, {Levels::FullOnly, Sampling::MayShrink}};
  return {{Levels::Both, Sampling::Whole},
          {Levels::FullOnly, Sampling::Whole},
          {Levels::Both, Sampling::MayShrink},
          {Levels::HalfOnly, Sampling::Shrunk}};
}

void GlTextures::Delete(unsigned name) { glDeleteTextures(1, &name); }

}  // namespace sv
