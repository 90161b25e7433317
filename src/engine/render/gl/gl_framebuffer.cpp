/*
 * Owns a framebuffer object with a colour and a depth-stencil renderbuffer: the constructor only
 * makes their names, and `Bind` gives them storage.
 */
#include "engine/render/gl/gl_framebuffer.h"

#include <GLES3/gl3.h>

namespace sv {

GlFramebuffer::GlFramebuffer() {
  glGenFramebuffers(1, &framebuffer);
  glGenRenderbuffers(1, &color);
  glGenRenderbuffers(1, &stencil);
}

GlFramebuffer::~GlFramebuffer() {
  glDeleteFramebuffers(1, &framebuffer);
  glDeleteRenderbuffers(1, &color);
  glDeleteRenderbuffers(1, &stencil);
}

void GlFramebuffer::Bind(int width, int height) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  // Both sizes start at 0, so the first call with a real size allocates; later calls of the same
  // size keep the storage and the picture.
  if (width == currentWidth && height == currentHeight) return;
  currentWidth = width;
  currentHeight = height;
  const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  };
  attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
  attach(stencil, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
}

}  // namespace sv
