#pragma once

#include <string>

#include "engine/base/Vec2.h"

namespace engine {
class Array;
class Dictionary;
class Node;
class Sprite;
}  // namespace engine

// The row arithmetic of the picture labels: glyph j stands at j × (its own width + spacing),
// shifted by the alignment (0 the row starts at x 0, 1 centred on it, anything else ends at
// it), where the row's width counts one spacing after the last glyph too.
class KVImageLabelRow {
public:
    KVImageLabelRow() = delete;

    // The picture mapped to `character` in `names` (strings), from an image file or a sprite
    // frame; null with one log line, prefixed by `owner`, when unmapped or unloadable.
    static engine::Sprite* makeGlyph(const engine::Dictionary* names, char character, bool fromImageFile,
                                     const char* owner, const std::string& text);
    // Anchors, places and adds every glyph of `glyphs` (sprites) to `label`.
    static void layOut(engine::Node* label, const engine::Array* glyphs, float spacing, int alignment,
                       const engine::Vec2& glyphAnchor);

private:
    static float shiftFor(int alignment, float rowWidth);
};
