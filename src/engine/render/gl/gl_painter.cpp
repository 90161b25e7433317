#include "engine/render/gl/gl_painter.h"

#include <GLES3/gl3.h>

#include "engine/render/draw_list.h"
#include "engine/render/gl/gl_framebuffer.h"
#include "engine/render/gl/gl_shader.h"
#include "engine/render/gl/gl_textures.h"
#include "engine/render/texture.h"

namespace sv {
namespace {

using Vertex = DrawList::Vertex;
using Pass = DrawList::Pass;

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

}  // namespace

struct GlPainter::Resources {
  const GlShader& ShaderFor(const DrawList::Batch& batch) const {
    return batch.state.pass != Pass::Paint ? mask : batch.isPlain ? plain : full;
  }

  void BindTextures(const DrawList::Batch& batch, bool mayShrink) {
    for (int slot = 0; slot < DrawList::TEXTURES_PER_BATCH; ++slot) {
      glActiveTexture(GL_TEXTURE0 + slot);
      // A software driver samples every slot that has a texture, used or not.
      slot < batch.textureCount ? textures.Bind(batch.textures[slot], mayShrink) : glBindTexture(GL_TEXTURE_2D, 0);
    }
  }

  GlShader plain{GlShader::Kind::Plain};
  GlShader full{GlShader::Kind::Full};
  GlShader mask{GlShader::Kind::Mask};
  GlTextures textures;
  GlFramebuffer scaledDown;
  GLuint vertexArray = 0;
  GLuint vertexBuffer = 0;
  GLuint indexBuffer = 0;
};

GlPainter::GlPainter() : gl(std::make_unique<Resources>()) {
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
  Clear(list.background(), std::ranges::any_of(list.batches(), [](auto& batch) { return batch.state.isMasked; }));
  glBufferData(GL_ARRAY_BUFFER, list.vertices().size_bytes(), list.vertices().data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, list.indices().size_bytes(), list.indices().data(), GL_STREAM_DRAW);

  glEnable(GL_SCISSOR_TEST);
  for (const DrawList::Batch& batch : list.batches()) {
    Apply(batch.state, Vec2(width, height) / list.screenSize());
    gl->ShaderFor(batch).Use(list.screenSize());
    gl->BindTextures(batch, !batch.isPlain || ShrinksItsTexture(list, batch));
    glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT, AsOffset(batch.firstIndex * sizeof(uint32_t)));
  }
  glDisable(GL_SCISSOR_TEST);
  gl->textures.EndFrame();
}

}  // namespace sv
