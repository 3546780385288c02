#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dialogs/KVLevelUpDialogDelegate.h"
#include "dialogs/KVSimpleLevelUpDialogDelegate.h"
#include "dialogs/UI_PauseMenuDelegate.h"
#include "dialogs/UI_PurchaseCoinsDelegate.h"
#include "dialogs/UI_PurchasePotionDelegate.h"
#include "dialogs/UI_PurchaseTabletDelegate.h"
#include "dialogs/UI_ToolPurchaseDelegate.h"
#include "dialogs/UI_WelcomePeopleTalkDelegate.h"
#include "dialogs/UI_foodPurchaseDelegate.h"
#include "engine/ui/Layer.h"

namespace engine {
class Scene;
}

namespace testsupport {

// A caller of the shop and progress dialogs: a plain layer that implements every delegate
// interface they take and records each call with its frame and argument.
//
//   host.director()->replaceScene(DialogHost::scene());
//   host.step();
//   DialogHost* caller = host.findFirst<DialogHost>();
//   host.atFrame(host.frame() + 1, engine::FramePhase::Input, [&] {
//       auto* potion = UI_PurchasePotionDialog::create(300, true);
//       potion->setPurchasePotionDelegate(caller);
//       caller->show(potion);                   // added in the input phase, as a tap would
//   });
//   host.step();
//   ...
//   EXPECT_EQ(caller->callsTo("potionPurchased"), 1u);
//
// A tool's purchase records the node as seen in the call (its description, and whether it has
// a parent). The level-up dialogs' reports record whether such a dialog is still in the
// running scene ("still shown" or "gone").
class DialogHost : public engine::Layer,
                   public UI_PurchasePotionDelegate,
                   public UI_PurchaseTabletDelegate,
                   public UI_ToolPurchaseDelegate,
                   public UI_foodPurchaseDelegate,
                   public UI_PurchaseCoinsDelegate,
                   public UI_PauseMenuDelegate,
                   public KVLevelUpDialogDelegate,
                   public KVSimpleLevelUpDialogDelegate,
                   public UI_WelcomePeopleTalkDelegate {
public:
    static constexpr int kDialogZ = 100;

    struct Call {
        std::string operation;
        uint64_t frame;
        std::string argument;
        engine::Node* node;
    };

    DialogHost() = default;
    // A new autoreleased scene holding one host.
    static engine::Scene* scene();
    static DialogHost* create();

    // Adds the dialog at `z` and returns it; a null dialog is not added.
    template <class Dialog>
    Dialog* show(Dialog* dialog, int z = kDialogZ) {
        if (dialog)
            addChild(dialog, z);
        return dialog;
    }

    void potionPurchased(bool potionKind) override;
    void tabletPurchased() override;
    void toolPurchased(engine::Node* tool) override;
    void coinsChanged() override;
    void purchaseCoinsClosed() override;
    void levelUpDialogClosed() override;
    void simpleLevelUpDialogClosed() override;
    void welcomeTalkClosed() override;

    const std::vector<Call>& calls() const { return calls_; }
    std::vector<std::string> operations() const;
    std::size_t callsTo(const std::string& operation) const;

private:
    void record(const char* operation, const std::string& argument = "", engine::Node* node = nullptr);

    std::vector<Call> calls_;
};

}  // namespace testsupport
