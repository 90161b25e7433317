#include "engine/render/gl/offscreen_painter.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>
#include <dlfcn.h>
#include <link.h>

#include <stdexcept>

#include "engine/render/draw_list.h"
#include "engine/render/gl/gl_framebuffer.h"
#include "engine/render/gl/gl_painter.h"

namespace sv {
namespace {

class HeadlessContext {
 public:
  HeadlessContext() : display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    if (eglInitialize(display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API)) {
      context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    }
    if (context == EGL_NO_CONTEXT) throw std::runtime_error("No OpenGL ES 3 driver was found to draw off screen with");
    MakeCurrent();
  }
  HeadlessContext(const HeadlessContext&) = delete;
  ~HeadlessContext() {
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display, context);
    // The driver's threads (a software rasteriser keeps one a core) end only with the display, and left running they
    // are still there as the process exits, where a leak check has to stop each of them. Ending the display also
    // unloads the driver's library, and with it what points to the little that the driver keeps for good, which the
    // leak check would then report: so every library loaded now stays loaded.
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void*) {
          if (library->dlpi_name && library->dlpi_name[0]) {
            dlopen(library->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
          }
          return 0;
        },
        nullptr);
    eglTerminate(display);
    eglReleaseThread();
  }

  void MakeCurrent() const { eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context); }

 private:
  EGLDisplay display;
  EGLContext context = EGL_NO_CONTEXT;
};

}  // namespace

struct OffscreenPainter::Resources {
  explicit Resources(bool warmsUpWhenAsked) : painter(warmsUpWhenAsked) {}

  HeadlessContext context;
  GlFramebuffer framebuffer;
  GlPainter painter;
};

OffscreenPainter::OffscreenPainter(bool warmsUpWhenAsked) : gl(std::make_unique<Resources>(warmsUpWhenAsked)) {}

OffscreenPainter::~OffscreenPainter() { gl->context.MakeCurrent(); }

Bitmap OffscreenPainter::Paint(const DrawList& list) {
  const int width = std::max(1, RoundToInt(list.screenSize().x)), height = std::max(1, RoundToInt(list.screenSize().y));
  gl->context.MakeCurrent();
  gl->framebuffer.Bind(width, height);
  gl->painter.Paint(list, width, height);

  Bitmap bitmap(width, height);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  // GL hands the bottom row over first.
  for (int y = 0; y < height / 2; ++y) {
    std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + width, &bitmap.At(0, height - 1 - y));
  }
  return bitmap;
}

}  // namespace sv
