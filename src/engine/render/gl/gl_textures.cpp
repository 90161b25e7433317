#include "engine/render/gl/gl_textures.h"

#include <GLES3/gl3.h>

#include <fstream>

#include "engine/base/log.h"
#include "engine/render/texture.h"

namespace sv {
namespace {

constexpr int MAX_IDLE_FRAMES = 1200;
/// Pages are read a band at a time, so that no second copy of one is ever in memory.
constexpr int ROWS_PER_BAND = 64;

bool IsField(const Texture& texture) { return texture.format() == Texture::Format::DistanceField; }
/// An atlas page comes with a half-size copy, which keeps far-away sprites from shimmering.
int LevelsOf(const Texture& texture) { return texture.file().empty() ? 1 : 2; }

void Allocate(const Texture& texture, int width, int height) {
  glTexStorage2D(GL_TEXTURE_2D, LevelsOf(texture), IsField(texture) ? GL_R8 : GL_RGBA8, width, height);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, texture.repeatsX() ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, texture.repeatsY() ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

void UploadPage(const Texture& page) {
  std::ifstream in(page.file(), std::ios::binary);
  std::vector<char> band(static_cast<size_t>(page.width()) * ROWS_PER_BAND * 4);
  for (int level = 0; level < LevelsOf(page); ++level) {
    const int width = page.width() >> level, height = page.height() >> level;
    for (int top = 0; top < height; top += ROWS_PER_BAND) {
      const int rows = std::min(ROWS_PER_BAND, height - top);
      in.read(band.data(), std::streamsize{width} * rows * 4);
      glTexSubImage2D(GL_TEXTURE_2D, level, 0, top, width, rows, GL_RGBA, GL_UNSIGNED_BYTE, band.data());
    }
  }
  if (!in) Log::Error("The art file {} is missing or cut short", page.file());
}

void Upload(const Texture& texture) {
  if (!texture.file().empty()) return UploadPage(texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.width(), texture.height(), IsField(texture) ? GL_RED : GL_RGBA,
                  GL_UNSIGNED_BYTE, texture.pixels().data());
}

}  // namespace

GlTextures::~GlTextures() {
  for (const Copy& copy : copies) glDeleteTextures(1, &copy.name);
}

void GlTextures::Bind(const std::shared_ptr<const Texture>& texture, bool mayShrink) {
  auto copy = std::ranges::find_if(copies, [&](const Copy& c) { return c.source.lock() == texture; });
  const bool isNew = copy == copies.end();
  if (isNew) {
    copy = copies.insert(copy, {texture});
    glGenTextures(1, &copy->name);
  }
  glBindTexture(GL_TEXTURE_2D, copy->name);
  if (isNew) Allocate(*texture, texture->width(), texture->height());
  if (isNew || copy->revision != texture->revision()) Upload(*texture);
  SetFilter(mayShrink);
  copy->revision = texture->revision();
  copy->idleFrames = 0;
}

void GlTextures::EndFrame() {
  std::erase_if(copies, [](Copy& copy) {
    const bool isDone = copy.source.expired() || ++copy.idleFrames > MAX_IDLE_FRAMES;
    if (isDone) glDeleteTextures(1, &copy.name);
    return isDone;
  });
}

std::vector<std::shared_ptr<const Texture>> GlTextures::inUse() const {
  std::vector<std::shared_ptr<const Texture>> textures;
  for (const Copy& copy : copies) {
    if (auto texture = copy.source.lock()) textures.push_back(std::move(texture));
  }
  return textures;
}

unsigned GlTextures::BindStandIn(const Texture& like) {
  // Even sides, as a half-size copy needs.
  const auto side = [](int length) { return (length & (length - 1)) == 0 ? 4 : 6; };
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  Allocate(like, side(like.width()), side(like.height()));
  return name;
}

void GlTextures::SetFilter(bool mayShrink) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mayShrink ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

void GlTextures::Delete(unsigned name) { glDeleteTextures(1, &name); }

}  // namespace sv
