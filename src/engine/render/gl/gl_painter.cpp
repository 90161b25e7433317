#include "engine/render/gl/gl_painter.h"

#include <GLES3/gl3.h>

#include <limits>
#include <numbers>
#include <set>
#include <string_view>
#include <tuple>

#include "engine/render/draw_list.h"
#include "engine/render/gl/gl_framebuffer.h"
#include "engine/render/gl/gl_shader.h"
#include "engine/render/gl/gl_textures.h"
#include "engine/render/rendering.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace sv {
namespace {

using Vertex = DrawList::Vertex;
using Pass = DrawList::Pass;
using Sampling = GlTextures::Sampling;
using SlotShrinks = std::array<float, DrawList::TEXTURES_PER_BATCH>;

const void* AsOffset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

void DescribeVertex() {
  const auto attribute = [](GLuint location, GLint size, GLenum type, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex), AsOffset(offset));
  };
  attribute(0, 2, GL_FLOAT, offsetof(Vertex, position));
  attribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
  attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, tint));
  attribute(3, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, overlay));
  attribute(4, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, textureSlot));
}

void Clear(const Color& background, bool usesStencil) {
  glDisable(GL_SCISSOR_TEST);
  glColorMask(true, true, true, true);
  glClearColor(background.r, background.g, background.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | (usesStencil ? GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT : 0));
}

void Apply(const DrawList::State& state, Vec2 pixelsPerUnit) {
  const Vec2 min = state.clip.min * pixelsPerUnit, max = state.clip.max * pixelsPerUnit;
  const int left = RoundToInt(min.x), bottom = RoundToInt(min.y);
  glScissor(left, bottom, RoundToInt(max.x) - left, RoundToInt(max.y) - bottom);

  const bool paints = state.pass == Pass::Paint;
  glColorMask(paints, paints, paints, paints);
  if (!state.isMasked) return glDisable(GL_STENCIL_TEST);
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(GL_EQUAL, state.stencil, 0xff);
  glStencilOp(GL_KEEP, GL_KEEP, paints ? GL_KEEP : state.pass == Pass::RaiseStencil ? GL_INCR : GL_DECR);
}

void DrawTriangles(uint32_t firstIndex, uint32_t indexCount) {
  glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, AsOffset(firstIndex * sizeof(uint32_t)));
}

/// Whether a batch of one texture shows any of it at less than half its size.
bool ShrinksItsTexture(const DrawList& list, const DrawList::Batch& batch) {
  const float texels = static_cast<float>(batch.textures[0]->width()) * batch.textures[0]->height();
  const auto indices = list.indices().subspan(batch.firstIndex, batch.indexCount);
  for (size_t i = 0; i < indices.size(); i += 3) {
    const auto vertices = list.vertices();
    const Vertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
    const float pixels = std::abs(Cross(b.position - a.position, c.position - a.position));
    if (std::abs(Cross(b.uv - a.uv, c.uv - a.uv)) * texels > 4 * pixels) return true;
  }
  return false;
}

/// For some of a batch's triangles, the fewest texels a pixel at which each slot's texture is shown anywhere. A
/// triangle maps its texture evenly, so its texels a pixel along each axis of the screen are the same throughout.
SlotShrinks LeastShrinks(const DrawList& list, const DrawList::Batch& batch, uint32_t firstIndex, uint32_t indexCount,
                         Vec2 pixelsPerUnit) {
  SlotShrinks least;
  least.fill(std::numeric_limits<float>::infinity());
  const auto indices = list.indices().subspan(firstIndex, indexCount);
  const auto vertices = list.vertices();
  for (size_t i = 0; i < indices.size(); i += 3) {
    const Vertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
    const Texture& texture = *batch.textures[a.textureSlot];
    const Vec2 texels(texture.width(), texture.height());
    const Vec2 across = (b.position - a.position) * pixelsPerUnit, up = (c.position - a.position) * pixelsPerUnit;
    const Vec2 acrossTexels = (b.uv - a.uv) * texels, upTexels = (c.uv - a.uv) * texels;
    const float pixels = Cross(across, up);
    // A triangle with no area paints nothing.
    if (std::abs(pixels) < 1e-6f) continue;
    const Vec2 perPixelX = (acrossTexels * up.y - upTexels * across.y) / pixels;
    const Vec2 perPixelY = (upTexels * across.x - acrossTexels * up.x) / pixels;
    float& slotLeast = least[a.textureSlot];
    slotLeast = std::min(slotLeast, std::max(Length(perPixelX), Length(perPixelY)));
  }
  return least;
}

/// A software driver works out how far a texture shrinks exactly; a GPU may take as little as 1/√2 of that.
Sampling SamplingFor(float leastShrink, bool isExact) {
  const float beyond = GlTextures::SHRUNK_TEXELS_PER_PIXEL * (isExact ? 1 : std::numbers::sqrt2_v<float>);
  return leastShrink > beyond ? Sampling::Shrunk : Sampling::MayShrink;
}

/// Calls `draw` with the first index and the count of each stretch of a batch's triangles whose texture has one slot,
/// in painting order.
template <class Draw>
void ForEachSlotRun(const DrawList& list, const DrawList::Batch& batch, const Draw& draw) {
  const auto indices = list.indices().subspan(batch.firstIndex, batch.indexCount);
  const auto vertices = list.vertices();
  uint32_t start = 0;
  for (uint32_t end = 3; end <= indices.size(); end += 3) {
    const int slot = vertices[indices[start]].textureSlot;
    if (end < indices.size() && vertices[indices[end]].textureSlot == slot) continue;
    draw(slot, batch.firstIndex + start, end - start);
    start = end;
  }
}

/// A software driver runs the sampling of every slot for every pixel, where a GPU takes only the branch that a
/// triangle needs and pays for each draw call instead; and it builds a shader for each state as it meets it.
bool IsSoftwareDriver() {
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  const std::string_view name = renderer ? renderer : "";
  return name.find("llvmpipe") != name.npos || name.find("softpipe") != name.npos ||
         name.find("SwiftShader") != name.npos;
}

/// What a software driver builds a shader anew for, besides the painter's own state: the texture's format, levels and
/// wrapping, and whether its sides are powers of two.
auto LookOf(const Texture& texture) {
  const auto isPowerOfTwo = [](int side) { return (side & (side - 1)) == 0; };
  return std::tuple(texture.format(), texture.file().empty(), texture.repeatsX(), texture.repeatsY(),
                    isPowerOfTwo(texture.width()), isPowerOfTwo(texture.height()));
}

}  // namespace

struct GlPainter::Resources {
  const GlShader& ShaderFor(const DrawList::Batch& batch) const {
    return batch.state.pass != Pass::Paint ? mask : batch.isPlain ? plain : full;
  }
  const GlShader& OneSlotShaderFor(Pass pass) const { return pass != Pass::Paint ? maskOfOne : fullOfOne; }

  /// A plain batch is sampled without the half-size copy unless it shrinks its texture; any other may shrink each.
  void BindTextures(const DrawList& list, const DrawList::Batch& batch, Vec2 pixelsPerUnit) {
    const bool mayShrink = !batch.isPlain || ShrinksItsTexture(list, batch);
    const SlotShrinks least =
        mayShrink ? LeastShrinks(list, batch, batch.firstIndex, batch.indexCount, pixelsPerUnit) : SlotShrinks{};
    for (int slot = 0; slot < DrawList::TEXTURES_PER_BATCH; ++slot) {
      glActiveTexture(GL_TEXTURE0 + slot);
      // A software driver samples every slot that has a texture, used or not.
      if (slot >= batch.textureCount) {
        glBindTexture(GL_TEXTURE_2D, 0);
        continue;
      }
      textures.Bind(batch.textures[slot], mayShrink ? SamplingFor(least[slot], isSoftware) : Sampling::Whole);
    }
  }

  /// Leaves only the first unit bound, and active.
  void UnbindAllButFirst() {
    for (int slot = DrawList::TEXTURES_PER_BATCH - 1; slot >= 0; --slot) {
      glActiveTexture(GL_TEXTURE0 + slot);
      if (slot > 0) glBindTexture(GL_TEXTURE_2D, 0);
    }
  }

  /// A batch that is not plain, with a draw call for each stretch of one texture and a shader that samples only that.
  void PaintBySlot(const DrawList& list, const DrawList::Batch& batch, Vec2 pixelsPerUnit) {
    OneSlotShaderFor(batch.state.pass).Use(list.screenSize());
    UnbindAllButFirst();
    ForEachSlotRun(list, batch, [&](int slot, uint32_t firstIndex, uint32_t indexCount) {
      const SlotShrinks least = LeastShrinks(list, batch, firstIndex, indexCount, pixelsPerUnit);
      textures.Bind(batch.textures[slot], SamplingFor(least[slot], isSoftware));
      DrawTriangles(firstIndex, indexCount);
    });
  }

  /// Draws a pixel with each shader and state that a frame may use, for a stand-in of each kind of texture that the
  /// baked art and the textures met so far have and that was not warmed before, so that the driver has built all it
  /// needs for them before a frame waits on it. The frame that follows paints over that pixel. A GPU's driver builds
  /// its programs as they are linked, and a batch there may fill its slots in more ways than can be met ahead.
  void WarmUp(Vec2 screenSize) {
    if (!isSoftware) return;
    std::vector<std::shared_ptr<const Texture>> examples;
    for (const auto& textureList : {Sprite::AtlasPages(), textures.inUse()}) {
      for (const auto& texture : textureList) {
        if (warmLooks.insert(LookOf(*texture)).second) examples.push_back(texture);
      }
    }
    if (examples.empty()) return;
    const std::array<Vertex, 3> pixel{{{{0, 0}, {0, 0}}, {{1, 0}, {1, 0}}, {{0, 1}, {0, 1}}}};
    const std::array<uint32_t, 3> corners{0, 1, 2};
    glBufferData(GL_ARRAY_BUFFER, sizeof pixel, pixel.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof corners, corners.data(), GL_STREAM_DRAW);
    glEnable(GL_SCISSOR_TEST);
    UnbindAllButFirst();
    const Rect corner{{0, 0}, {1, 1}};
    const auto draw = [&](const GlShader& shader, const DrawList::State& state) {
      Apply(state, Vec2(1));
      shader.Use(screenSize);
      DrawTriangles(0, 3);
    };
    for (const auto& example : examples) {
      for (const auto& [levels, sampling] : GlTextures::FormsOf(*example)) {
        const unsigned standIn = GlTextures::BindStandIn(*example, levels, sampling);
        for (const bool isMasked : {false, true}) {
          const DrawList::State state{.clip = corner, .isMasked = isMasked};
          if (example->format() == Texture::Format::Rgba) draw(plain, state);
          if (sampling != Sampling::Whole) draw(fullOfOne, state);
        }
        for (const Pass pass : {Pass::RaiseStencil, Pass::LowerStencil}) {
          if (sampling != Sampling::Whole) draw(maskOfOne, {.clip = corner, .isMasked = true, .pass = pass});
        }
        GlTextures::Delete(standIn);
      }
    }
    // A frame with a mask clears the stencil first.
    glDisable(GL_STENCIL_TEST);
  }

  GlShader plain{GlShader::Kind::Plain};
  GlShader full{GlShader::Kind::Full};
  GlShader mask{GlShader::Kind::Mask};
  GlShader fullOfOne{GlShader::Kind::Full, 1};
  GlShader maskOfOne{GlShader::Kind::Mask, 1};
  const bool isSoftware = IsSoftwareDriver();
  std::set<decltype(LookOf(std::declval<Texture>()))> warmLooks;
  GlTextures textures;
  GlFramebuffer scaledDown;
  GLuint vertexArray = 0;
  GLuint vertexBuffer = 0;
  GLuint indexBuffer = 0;
};

GlPainter::GlPainter(bool warmsUpWhenAsked) : gl(std::make_unique<Resources>()), warmsUp(warmsUpWhenAsked) {
  glGenVertexArrays(1, &gl->vertexArray);
  glGenBuffers(1, &gl->vertexBuffer);
  glGenBuffers(1, &gl->indexBuffer);
  glBindVertexArray(gl->vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, gl->vertexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gl->indexBuffer);
  DescribeVertex();
  glDisable(GL_DITHER);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

GlPainter::~GlPainter() {
  glDeleteVertexArrays(1, &gl->vertexArray);
  glDeleteBuffers(1, &gl->vertexBuffer);
  glDeleteBuffers(1, &gl->indexBuffer);
}

void GlPainter::Paint(const DrawList& list, int width, int height) {
  if (list.renderScale() == Vec2(1)) return PaintBatches(list, width, height);

  GLint target = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
  const int scaledWidth = std::max(1, CeilToInt(width * list.renderScale().x));
  const int scaledHeight = std::max(1, CeilToInt(height * list.renderScale().y));
  gl->scaledDown.Bind(scaledWidth, scaledHeight);
  PaintBatches(list, scaledWidth, scaledHeight);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
  glBlitFramebuffer(0, 0, scaledWidth, scaledHeight, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, target);
}

void GlPainter::PaintBatches(const DrawList& list, int width, int height) {
  glViewport(0, 0, width, height);
  if (warmsUp && Rendering::TakeWarmUpRequest()) {
    gl->WarmUp(list.screenSize());
    gl->textures.ForgetTheLastScene();
  }
  Clear(list.background(), std::ranges::any_of(list.batches(), [](auto& batch) { return batch.state.isMasked; }));
  glBufferData(GL_ARRAY_BUFFER, list.vertices().size_bytes(), list.vertices().data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, list.indices().size_bytes(), list.indices().data(), GL_STREAM_DRAW);

  glEnable(GL_SCISSOR_TEST);
  for (const DrawList::Batch& batch : list.batches()) {
    const Vec2 pixelsPerUnit = Vec2(width, height) / list.screenSize();
    Apply(batch.state, pixelsPerUnit);
    if (gl->isSoftware && !batch.isPlain) {
      gl->PaintBySlot(list, batch, pixelsPerUnit);
      continue;
    }
    gl->ShaderFor(batch).Use(list.screenSize());
    gl->BindTextures(list, batch, pixelsPerUnit);
    DrawTriangles(batch.firstIndex, batch.indexCount);
  }
  glDisable(GL_SCISSOR_TEST);
  gl->textures.EndFrame();
}

}  // namespace sv
