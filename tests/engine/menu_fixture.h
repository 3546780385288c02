/*
 * Gives the menu tests a running scene, pictures of known size and an item that reports what
 * happens to it. Setup writes the PNG files into a temporary asset folder, launches an empty scene
 * and steps the host once. A test then places items through a menu, sends touches through the host
 * and compares the journal with the sequence it expects.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "support/TestHost.h"

namespace menutest {

using Journal = std::vector<std::string>;

// An image item that writes its state changes and activations into a journal.
class JournalItem : public engine::MenuItemImage {
public:
    static JournalItem* create(const std::string& name, Journal& journal) {
        auto* item = new JournalItem(name, journal);
        if (!item->initWithFiles("button.png", "button_down.png", "button_off.png")) {
            // Not yet autoreleased at this point, so a failed item has to be deleted by hand.
            delete item;
            return nullptr;
        }
        item->autorelease();
        return item;
    }
    void selected() override {
        MenuItemImage::selected();
        note("selected");
    }
    void unselected() override {
        MenuItemImage::unselected();
        note("unselected");
    }
    void activate() override {
        // Noted before the base call, so the entry comes ahead of anything the item's callback
        // does. A disabled item leaves no entry.
        if (isEnabled())
            note("activated");
        MenuItemImage::activate();
    }

private:
    JournalItem(std::string name, Journal& journal) : name_(std::move(name)), journal_(journal) {}
    void note(const char* what) { journal_.push_back(name_ + " " + what); }

    std::string name_;
    // Borrowed: the journal must outlive any state change of the item.
    Journal& journal_;
};

// A host running one scene, with pictures of known sizes in its asset folder:
// "button*.png" 100 × 60 points, "wide.png" 200 × 50.
class MenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string root = host.useTemporaryAssetRoot();
        // The name is appended as it is, so the root has to end in a separator.
        for (const char* name : {"button.png", "button_down.png", "button_off.png"})
            ASSERT_TRUE(engine::Image(100, 60).saveToPNG(root + name));
        ASSERT_TRUE(engine::Image(200, 50).saveToPNG(root + "wide.png"));
        ASSERT_TRUE(host.launchWithScene([this] {
            scene = engine::Scene::create();
            return scene;
        }));
        host.step();
    }

    // A menu at the scene's origin holding `items`.
    engine::Menu* addMenu(const std::vector<engine::MenuItem*>& items, engine::Node* parent = nullptr) {
        engine::Menu* menu = engine::Menu::createWithArray(items);
        // A new menu sits at the window's centre; from the origin, item positions read as
        // positions in the parent.
        menu->setPosition(engine::Vec2::ZERO);
        (parent ? parent : scene)->addChild(menu);
        return menu;
    }

    // The centre of a node's content, in world space.
    static engine::Vec2 centreOf(const engine::Node* node) {
        const engine::Size& size = node->getContentSize();
        return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    }

    testsupport::TestHost host;
    engine::Scene* scene = nullptr;
};

}  // namespace menutest
