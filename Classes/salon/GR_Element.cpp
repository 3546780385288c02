#include "salon/GR_Element.h"

#include "engine/base/Log.h"

GR_Element* GR_Element::spriteWithFileName(const char* file) {
    auto* element = new GR_Element();
    if (!file || !element->initWithFile(file)) {
        engine::log("GR_Element: picture \"%s\" cannot be loaded; no element", file ? file : "(null)");
        delete element;
        return nullptr;
    }
    element->autorelease();
    return element;
}
