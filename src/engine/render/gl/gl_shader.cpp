/*
 * Builds each GL program from one vertex and one fragment source, which a preamble of defines
 * narrows to a kind and a number of slots. The constructor compiles, links and ties the samplers
 * to their texture units once. After that, `Use` must run before a draw, since it makes the
 * program current and sets the screen size.
 */
#include "engine/render/gl/gl_shader.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <numeric>
#include <stdexcept>

#include "engine/render/draw_list.h"

namespace sv {
namespace {

// Positions run from 0 to `screenSize`: at a width of 16, an x of 4 becomes 4 / 16 * 2 - 1 = -0.5.
// A plain tint is multiplied by its alpha here, once a vertex, to spare the fragment stage.
constexpr std::string_view VERTEX_SOURCE = R"(
uniform vec2 screenSize;
layout(location = 0) in vec2 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inTint;
layout(location = 3) in vec4 inOverlay;
layout(location = 4) in vec4 inOptions;  // texture slot, greyscale, coverage, field edge
out vec2 uv;
out vec4 tint;
flat out vec4 overlay;
flat out vec4 options;

void main() {
  gl_Position = vec4(inPosition / screenSize * 2.0 - 1.0, 0.0, 1.0);
  uv = inUv;
  overlay = inOverlay;
  options = inOptions;
#ifdef PLAIN
  tint = vec4(inTint.rgb, inOptions.z) * inTint.a;
#else
  tint = inTint;
#endif
})";

// Options arrive as bytes scaled to 0..1, so slot 3 comes as 3/255 and is rounded back to 3. Only
// a field edge of 0 selects `ShadePicture`. A mask discards before coverage scales the alpha, so
// coverage cannot change its shape.
constexpr std::string_view FRAGMENT_SOURCE = R"(
precision highp float;
uniform sampler2D textures[SLOTS];
in vec2 uv;
in vec4 tint;
flat in vec4 overlay;
flat in vec4 options;
out vec4 color;

// Art is baked at one and a half times its size on screen, which would already select the blurrier half-size copy.
const float SHARPEN = -0.6;

vec4 Sample() {
#ifdef PLAIN
  return texture(textures[0], uv, SHARPEN);
#else
  int slot = int(options.x * 255.0 + 0.5);
  SAMPLE_SLOT
#endif
}

vec4 ShadePicture(vec4 texel) {
  vec3 rgb = mix(texel.rgb, vec3(dot(texel.rgb, vec3(0.299, 0.587, 0.114))), options.y) * tint.rgb;
  return vec4(mix(rgb, overlay.rgb * texel.a, overlay.a), texel.a);
}

vec4 ShadeField(float field) {
  float perPixel = max(length(vec2(dFdx(field), dFdy(field))), 0.001);
  float face = clamp((field - 0.5) / perPixel + 0.5, 0.0, 1.0);
  float rim = clamp((field - options.w) / perPixel + 0.5, 0.0, 1.0) * overlay.a;
  return mix(vec4(overlay.rgb, 1.0) * rim, vec4(tint.rgb, 1.0), face);
}

void main() {
  vec4 texel = Sample();
#ifdef PLAIN
  color = texel * tint;
#else
  color = mix(ShadePicture(texel), ShadeField(texel.r), step(0.001, options.w)) * tint.a;
#ifdef MASK
  if (color.a < 0.5) discard;
#endif
  color.a *= options.z;
#endif
})";

/// Samplers cannot be indexed by a variable, so the choice of slot is spelt out.
std::string Preamble(GlShader::Kind kind, int slots) {
  std::string sampleSlot;
  // For 3 slots this tests 2, then 1, and falls through to unit 0. With 1 slot there is no test,
  // so vertices of any slot number sample unit 0.
  for (int slot = slots - 1; slot > 0; --slot) {
    sampleSlot += fmt::format("if (slot == {0}) return texture(textures[{0}], uv, SHARPEN); ", slot);
  }
  const char* name = kind == GlShader::Kind::Plain ? "PLAIN" : kind == GlShader::Kind::Mask ? "MASK" : "FULL";
  return fmt::format(
      "#version 300 es\n#define {}\n#define SLOTS {}\n#define SAMPLE_SLOT {} return texture(textures[0], uv, "
      "SHARPEN);\n",
      name, slots, sampleSlot);
}

void Attach(GLuint program, GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // The attached shader lives on until its program is deleted. A failed compile surfaces as a
  // failed link.
  glDeleteShader(shader);
}

}  // namespace

GlShader::GlShader(Kind kind, int slots) : program(glCreateProgram()) {
  if (kind == Kind::Plain) slots = 1;
  Attach(program, GL_VERTEX_SHADER, Preamble(kind, slots).append(VERTEX_SOURCE));
  Attach(program, GL_FRAGMENT_SHADER, Preamble(kind, slots).append(FRAGMENT_SOURCE));
  glLinkProgram(program);
  GLint isLinked = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
  if (!isLinked) {
    char message[1024] = "";
    glGetProgramInfoLog(program, sizeof message, nullptr, message);
    // The destructor does not run when a constructor throws.
    glDeleteProgram(program);
    throw std::runtime_error(fmt::format("The graphics driver refused a shader: {}", message));
  }

  screenSizeLocation = glGetUniformLocation(program, "screenSize");
  std::array<GLint, DrawList::TEXTURES_PER_BATCH> units;
  // Sampler i reads texture unit i.
  std::iota(units.begin(), units.end(), 0);
  glUseProgram(program);
  glUniform1iv(glGetUniformLocation(program, "textures"), slots, units.data());
}

GlShader::~GlShader() { glDeleteProgram(program); }

void GlShader::Use(Vec2 screenSize) const {
  glUseProgram(program);
  glUniform2f(screenSizeLocation, screenSize.x, screenSize.y);
}

}  // namespace sv
