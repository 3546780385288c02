/*
 * Tracks the current application object, which registers itself on construction, and holds the GL
 * context settings apart from it.
 */
#include "engine/core/Application.h"

#include "engine/base/Log.h"

namespace engine {

namespace {
Application* gApplication = nullptr;
// Not tied to an instance, so the settings can be stored before an application exists.
GLContextAttrs gContextAttrs;
}  // namespace

Application::Application() {
    if (gApplication)
        log("engine: a second application object replaces the first");
    gApplication = this;
}

Application::~Application() {
    // An object that was already replaced must not clear its successor's registration.
    if (gApplication == this)
        gApplication = nullptr;
}

Application* Application::getInstance() {
    return gApplication;
}

void Application::setGLContextAttrs(const GLContextAttrs& attrs) {
    gContextAttrs = attrs;
}

GLContextAttrs Application::getGLContextAttrs() {
    return gContextAttrs;
}

}  // namespace engine
