#pragma once

#include <array>
#include <initializer_list>
#include <string>

#include "engine/base/RefFactory.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "minigames/framework/MiniGameContract.h"

namespace engine {
class Array;
class Scene;
class Touch;
}  // namespace engine

class MiniGameWhackItem;
class whackSelectState;

// Read only by bTypeSelected; set to -1 by every new game.
extern int spriteTypeArry[8];

// Whack-a-boo: nine holes; every 1.2 s of play a wave sends items of free holes out, chosen by
// the seconds played, the current phase's quotas and the game's random draws; a tap on an item
// that is out scores it. The clock ends the game when the shown seconds reach 0; clocks give
// time back and bombs take it.
//
//   director->replaceScene(MiniGameWhackBooLayer::scene());
//
// Ownership: the scene node owns the layer; the layer retains its wave entries and its nine
// items (also held by their menus) and releases both when it dies.
class MiniGameWhackBooLayer : public MiniGameContract {
public:
    // Kinds of the quotas, in the order of stepQuota and stepSpawned.
    enum Quota { kQuotaDouble = 0, kQuotaShield = 1, kQuotaClock = 2, kQuotaBomb = 3 };
    static constexpr int kItemCount = 9;
    static constexpr int kTimeLimit = 2700;
    static constexpr int kFramesPerTimeKind = 300;

    // The game's score; a class-wide value so the items' pop-ups can add to it.
    static int score;

    // The game's row: whack-a-boo departs in its z order and its bar's first seconds.
    static const MiniGameRow& row();
    static engine::Scene* scene();
    static MiniGameWhackBooLayer* create();
    // The path of a picture of the game's folder.
    static std::string picturePath(const std::string& file);
    ~MiniGameWhackBooLayer() override;

    bool init() override;
    void update(float dt) override;
    void updateTime(float dt);
    void createWhack(float dt);
    void ToResult() override;
    void selectCardItemMenuCallFunc(engine::Ref* sender);

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

    // Phases and waves.
    void updateCurrentStep(int seconds);
    void resetStepNum();
    void resetCardTypeInfo();
    void resetCardTypeInfo(int c0, int c1, int c2, int c3, int c4);
    void initWhackType(int kind);
    void init10To20Info();
    void init20To30Info();
    void init30To40Info();
    void init40To50Info();
    void init50To60Info();
    void init60To70Info();

    // Members the game itself never calls.
    void initCardInfo(MiniGameWhackItem* item);
    bool bPicSelected(int kind, int count) const;
    bool bTypeSelected(int value) const;
    void updaScore() {}
    void restMenu();

    // The random integer in [0, 2147483647] of the game's source.
    static int random();

    engine::Array* getItemArray() const { return itemArray; }
    engine::Array* getSelectStates() const { return selectStates; }
    MiniGameWhackItem* itemAt(int index) const;
    whackSelectState* entryAt(int index) const;
    int getPlaySeconds() const { return playSeconds; }
    int getCurrentStep() const { return currentStep; }
    int getNextStep() const { return nextStep; }
    int getStepNum() const { return stepNum; }
    const std::array<int, 4>& getStepQuota() const { return stepQuota; }
    const std::array<int, 4>& getStepSpawned() const { return stepSpawned; }
    void setStepQuota(const std::array<int, 4>& quota) { stepQuota = quota; }
    void setStepSpawned(const std::array<int, 4>& spawned) { stepSpawned = spawned; }
    void setStepNum(int n) { stepNum = n; }
    float getBoardScale() const { return boardScale; }

    std::string getDescription() const override;

protected:
    MiniGameWhackBooLayer() = default;
    template <typename T, typename Initialise>
    friend T* engine::createAutoreleasedWith(Initialise&&);

    bool clockEnded(int seconds) const override;

private:
    // One mix of a table row: orders it when b is at most `maxB`.
    struct Choice {
        int maxB;
        std::array<int, 5> mix;
    };

    void initAllCardItem();
    void addHole(int row, int column);
    void order(const std::array<int, 5>& mix);
    void orderFirstFitting(int b, std::initializer_list<Choice> choices);
    // What is left of a quota: its quota minus what the phase's waves ordered.
    int left(Quota kind) const { return stepQuota[kind] - stepSpawned[kind]; }
    void drawBandQuotas(int band);
    void manyItemsRule(int total, int doubles, int shields);
    void twoItemsRule();
    void oneItemRule(int b);
    void playHitSound(int kind);
    // The contract's score follows the class-wide one before it is reported or stored.
    void syncScore();

    float boardScale = 1.0f;
    engine::Array* selectStates = nullptr;
    engine::Size gameSize;
    int playSeconds = 0;
    engine::Array* itemArray = nullptr;
    int currentStep = 1;
    int nextStep = 1;
    int stepNum = 0;
    std::array<int, 4> stepQuota{-1, -1, -1, -1};
    std::array<int, 4> stepSpawned{0, 0, 0, 0};
};
