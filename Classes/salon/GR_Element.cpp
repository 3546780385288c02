/*
 * Makes elements through the common factory, with an initialiser that turns down a null file name
 * before any loading is tried.
 */
#include "salon/GR_Element.h"

#include "engine/base/Log.h"

GR_Element* GR_Element::spriteWithFileName(const char* file) {
    GR_Element* element = engine::createAutoreleasedWith<GR_Element>(
        [&](GR_Element& made) { return file && made.initWithFile(file); });
    if (!element)
        engine::log("GR_Element: picture \"%s\" cannot be loaded; no element", file ? file : "(null)");
    return element;
}
