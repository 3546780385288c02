/*
 * Tests the choice of what comes out of the holes, without waiting for the game's timers. Scripted
 * draws go into the wave tables, the drawing of quotas and the placement on items, all called
 * directly on the layer of a started game. A table reads the current quotas, the numbers already
 * spawned and the wave's number, writes kinds into the layer's entries and raises the spawned
 * numbers. The number of draws is checked along with the result, because one draw too many or too
 * few would shift the values that later code receives.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "game/minigames/SortingWhackTestSupport.h"

using minigametest::queueModulos;
using Mix = std::array<int, 5>;
using Quotas = std::array<int, 4>;

// The wave tables, the shared rules they fall to, the phases and the placement of kinds, with
// every draw scripted.
namespace {

class WhackWaves : public minigametest::SortingWhackTest {
protected:
    void SetUp() override {
        SortingWhackTest::SetUp();
        startRealGame(9);
        layer = whack();
        ASSERT_NE(layer, nullptr);
        // Starting the game may already have used the random source, so script and draw count
        // begin at zero for the test.
        host.random().clear();
    }
    // The kinds written into the wave's entries, in entry order.
    std::vector<int> written() const {
        // Entries left at kWhackTypeNone are skipped, so an empty result means that the wave
        // ordered nothing. The order is kept, which lets the tests check where kinds are written
        // as well as how many.
        std::vector<int> kinds;
        for (int i = 0; i < layer->getSelectStates()->count(); ++i) {
            if (layer->entryAt(i)->selectType != kWhackTypeNone)
                kinds.push_back(layer->entryAt(i)->selectType);
        }
        return kinds;
    }
    // Spells a mix out in the order of the kinds: {2, 1, 0, 0, 1} becomes 0, 0, 1, 4. Comparing it
    // with written() therefore also requires coins before doubles, shields, clocks and bombs. It
    // relies on the kind constants having the values 0 to 4 in that order.
    static std::vector<int> entriesOf(const Mix& mix) {
        std::vector<int> kinds;
        for (int kind = 0; kind < 5; ++kind) {
            for (int n = 0; n < mix[kind]; ++n)
                kinds.push_back(kind);
        }
        return kinds;
    }

    // Set in SetUp after the game has started; it belongs to the game and is not released here.
    MiniGameWhackBooLayer* layer = nullptr;
};

// One row is a complete starting state, its draws and the outcome. In the row of table 40-50 with
// bomb quota 2 and draws 52 and 29, the first draw asks for four items and the second for three
// coins and a bomb, so the mix is {3, 0, 0, 0, 1}, two draws are used and the spawned bombs go
// from 0 to 1.
struct WaveCase {
    const char* table;
    // A kind without a quota in the band has -1. That is different from 0, which is a quota with
    // nothing to give.
    Quotas quota;  // double, shield, clock, bomb (spawned 0 unless said)
    int stepNum;   // waves of the phase so far, this one included
    // The first draw picks the number of items and later ones the mix. In table 40-50 a first draw
    // up to 52 means four items, up to 157 three, up to 631 two, and from 632 one. A clock or bomb
    // that is tried and refused can cost a further draw: table 30-40 takes 630, then 50, which
    // refuses the clock, then 49, which picks a coin and a double.
    std::vector<int> draws;
    Mix mix;         // coins, doubles, shields, clocks, bombs
    // Quota and spawned number work together. With a bomb quota of 1 and one bomb already spawned,
    // the draws 100 and 29 in table 40-50 order a coin, a double and a shield and no bomb. An
    // empty pair of braces stands for four zeros.
    Quotas spawned;  // already ordered in the phase
};

// Runs the wave table named by its seconds.
void runTable(MiniGameWhackBooLayer* layer, const std::string& name) {
    // The names are labels of the tables and not the seconds of play in which they apply: 10-20
    // serves seconds 1 to 5, and 60-70 serves second 0 and the time above 45. Any name not listed
    // falls to the last table, so a misspelt row would run 60-70 without a message.
    if (name == "10-20")
        layer->init10To20Info();
    else if (name == "20-30")
        layer->init20To30Info();
    else if (name == "30-40")
        layer->init30To40Info();
    else if (name == "40-50")
        layer->init40To50Info();
    else if (name == "50-60")
        layer->init50To60Info();
    else
        layer->init60To70Info();
}

// No kind has a quota here, yet the tables may still order doubles and shields: in table 40-50 the
// draws 0 and 39 give two coins, a double and a shield. Clocks and bombs do not appear in the rows
// that use it.
constexpr Quotas kNone{-1, -1, -1, -1};
// An order can come out empty. In table 20-30 with quotas 5 and 3, a first draw of 350 asks for
// three items but writes none and takes no second draw. The row guards the draw count as much as
// the empty mix.
constexpr Mix kNothing{0, 0, 0, 0, 0};

// clang-format off
const WaveCase kWaveCases[] = {
    // Seconds 1-5: coins and doubles, at most two.
    {"10-20", {3, -1, -1, -1}, 1, {649, 49}, {0, 1, 0, 0, 0}, {}},
    {"10-20", {3, -1, -1, -1}, 1, {0, 50}, {1, 0, 0, 0, 0}, {}},
    {"10-20", {0, -1, -1, -1}, 1, {100}, {1, 0, 0, 0, 0}, {}},
    {"10-20", {0, -1, -1, -1}, 1, {650}, {2, 0, 0, 0, 0}, {}},
    {"10-20", {3, -1, -1, -1}, 1, {999, 49}, {1, 1, 0, 0, 0}, {}},
    {"10-20", {2, -1, -1, -1}, 1, {650, 50, 29}, {0, 2, 0, 0, 0}, {}},
    {"10-20", {2, -1, -1, -1}, 1, {650, 50, 30}, {2, 0, 0, 0, 0}, {}},
    {"10-20", {3, -1, -1, -1}, 1, {650, 99}, {2, 0, 0, 0, 0}, {2, 0, 0, 0}},
    // Seconds 6-15, the many-items rule for three (A, B from the step number).
    {"20-30", {0, 0, -1, -1}, 1, {0}, {3, 0, 0, 0, 0}, {}},
    {"20-30", {5, 3, -1, -1}, 1, {350}, kNothing, {}},
    {"20-30", {5, 5, -1, -1}, 1, {0, 39}, {1, 1, 1, 0, 0}, {}},
    {"20-30", {5, 5, -1, -1}, 1, {0, 40}, {1, 2, 0, 0, 0}, {}},
    {"20-30", {5, 5, -1, -1}, 1, {0, 60}, {1, 0, 2, 0, 0}, {}},
    {"20-30", {5, 5, -1, -1}, 1, {0, 80}, {2, 0, 1, 0, 0}, {}},
    {"20-30", {8, 0, -1, -1}, 1, {0, 50}, {2, 1, 0, 0, 0}, {}},
    {"20-30", {5, 0, -1, -1}, 2, {0, 39}, {1, 2, 0, 0, 0}, {}},
    {"20-30", {0, 5, -1, -1}, 2, {0, 79}, {1, 0, 2, 0, 0}, {}},
    {"20-30", {1, 1, -1, -1}, 6, {0, 80}, {1, 1, 1, 0, 0}, {}},
    {"20-30", {3, 3, -1, -1}, 7, {0, 10}, {1, 1, 1, 0, 0}, {}},
    {"20-30", {1, 0, -1, -1}, 6, {0, 50}, {3, 0, 0, 0, 0}, {}},
    // ... the two-items rule ...
    {"20-30", {3, 3, -1, -1}, 1, {351, 49}, {1, 1, 0, 0, 0}, {}},
    {"20-30", {3, 3, -1, -1}, 1, {683, 50}, {1, 0, 1, 0, 0}, {}},
    {"20-30", {3, 0, -1, -1}, 1, {400}, {1, 1, 0, 0, 0}, {}},
    {"20-30", {0, 3, -1, -1}, 1, {400}, {1, 0, 1, 0, 0}, {}},
    {"20-30", {0, 0, -1, -1}, 1, {400}, {2, 0, 0, 0, 0}, {}},
    // ... and the one-item rule with its own b.
    {"20-30", {3, 3, -1, -1}, 1, {684, 32}, {0, 1, 0, 0, 0}, {}},
    {"20-30", {3, 3, -1, -1}, 1, {684, 33}, {0, 0, 1, 0, 0}, {}},
    {"20-30", {3, 3, -1, -1}, 1, {999, 65}, {0, 0, 1, 0, 0}, {}},
    {"20-30", {3, 3, -1, -1}, 1, {999, 66}, {1, 0, 0, 0, 0}, {}},
    {"20-30", {3, 0, -1, -1}, 1, {700, 99}, {0, 1, 0, 0, 0}, {}},
    {"20-30", {3, 0, -1, -1}, 1, {700, 50}, {1, 0, 0, 0, 0}, {1, 0, 0, 0}},
    {"20-30", {3, 0, -1, -1}, 1, {700, 49}, {0, 1, 0, 0, 0}, {1, 0, 0, 0}},
    {"20-30", {0, 3, -1, -1}, 1, {700, 99}, {0, 0, 1, 0, 0}, {}},
    {"20-30", {0, 3, -1, -1}, 1, {700, 50}, {1, 0, 0, 0, 0}, {0, 1, 0, 0}},
    {"20-30", {0, 0, -1, -1}, 1, {700, 0}, {1, 0, 0, 0, 0}, {}},
    // Seconds 16-25: the clock with half a chance, else a shared rule with halved quotas.
    {"30-40", {0, 0, 1, -1}, 1, {52, 49}, {3, 0, 0, 1, 0}, {}},
    {"30-40", {0, 0, 1, -1}, 1, {52, 50}, {4, 0, 0, 0, 0}, {}},
    {"30-40", {4, 4, 0, -1}, 1, {0, 39}, {1, 1, 1, 0, 0}, {}},
    {"30-40", {4, 2, 0, -1}, 1, {0}, kNothing, {}},
    {"30-40", {0, 0, 1, -1}, 1, {53, 0}, {2, 0, 0, 1, 0}, {}},
    {"30-40", {2, 2, 0, -1}, 1, {262, 39}, {2, 1, 0, 0, 0}, {}},
    {"30-40", {0, 0, 1, -1}, 1, {263, 49}, {1, 0, 0, 1, 0}, {}},
    {"30-40", {3, 3, 1, -1}, 1, {630, 50, 49}, {1, 1, 0, 0, 0}, {}},
    {"30-40", {0, 0, 0, -1}, 1, {400}, {2, 0, 0, 0, 0}, {}},
    {"30-40", {3, 3, 1, -1}, 1, {631, 49}, {0, 0, 0, 1, 0}, {}},
    {"30-40", {3, 3, 1, -1}, 1, {631, 50}, {0, 0, 1, 0, 0}, {}},
    {"30-40", {3, 3, 1, -1}, 1, {999, 10}, {0, 1, 0, 0, 0}, {0, 0, 1, 0}},
    // Seconds 26-35: bombs.
    {"40-50", {-1, -1, -1, 2}, 1, {52, 29}, {3, 0, 0, 0, 1}, {}},
    {"40-50", {-1, -1, -1, 2}, 1, {52, 59}, {2, 1, 0, 0, 1}, {}},
    {"40-50", {-1, -1, -1, 2}, 1, {52, 79}, {1, 1, 1, 0, 1}, {}},
    {"40-50", {-1, -1, -1, 2}, 1, {52, 80}, {0, 3, 1, 0, 0}, {}},
    {"40-50", kNone, 1, {0, 39}, {2, 1, 1, 0, 0}, {}},
    {"40-50", kNone, 1, {0, 59}, {3, 0, 1, 0, 0}, {}},
    {"40-50", kNone, 1, {0, 79}, {3, 1, 0, 0, 0}, {}},
    {"40-50", kNone, 1, {0, 99}, {0, 3, 1, 0, 0}, {}},
    {"40-50", {-1, -1, -1, 2}, 1, {53, 99, 49}, {2, 0, 0, 0, 1}, {}},
    {"40-50", {-1, -1, -1, 2}, 1, {157, 59, 50}, {1, 1, 0, 0, 1}, {}},
    {"40-50", {-1, -1, -1, 2}, 1, {157, 79, 50}, {0, 1, 1, 0, 1}, {}},
    {"40-50", {-1, -1, -1, 2}, 1, {157, 80, 50}, {0, 2, 1, 0, 0}, {}},
    {"40-50", {-1, -1, -1, 1}, 1, {100, 29}, {1, 1, 1, 0, 0}, {0, 0, 0, 1}},
    {"40-50", kNone, 1, {100, 49}, {2, 0, 1, 0, 0}, {}},
    {"40-50", kNone, 1, {100, 69}, {2, 1, 0, 0, 0}, {}},
    {"40-50", kNone, 1, {100, 70}, {0, 2, 1, 0, 0}, {}},
    {"40-50", {-1, -1, -1, 2}, 1, {158, 0, 49}, {1, 0, 0, 0, 1}, {}},
    {"40-50", {-1, -1, -1, 2}, 1, {631, 59, 50}, {0, 1, 0, 0, 1}, {}},
    {"40-50", {-1, -1, -1, 2}, 1, {631, 79, 99}, {0, 0, 1, 0, 1}, {}},
    {"40-50", {-1, -1, -1, 2}, 1, {631, 80, 50}, {1, 1, 0, 0, 0}, {}},
    {"40-50", kNone, 1, {158, 32}, {0, 1, 1, 0, 0}, {}},
    {"40-50", kNone, 1, {158, 65}, {1, 0, 1, 0, 0}, {}},
    {"40-50", kNone, 1, {158, 66}, {1, 1, 0, 0, 0}, {}},
    {"40-50", {-1, -1, -1, 2}, 1, {632, 49}, {0, 0, 0, 0, 1}, {}},
    {"40-50", {-1, -1, -1, 2}, 1, {632, 50}, {0, 0, 1, 0, 0}, {}},
    {"40-50", kNone, 1, {999, 32}, {1, 0, 0, 0, 0}, {}},
    {"40-50", kNone, 1, {999, 66}, {0, 1, 0, 0, 0}, {}},
    // Seconds 36-45: a bomb or a clock first, by a's row ...
    {"50-60", {-1, 0, 1, 2}, 1, {0, 49}, {2, 0, 0, 1, 1}, {}},
    {"50-60", {-1, 0, 0, 2}, 1, {435, 0}, {3, 0, 0, 0, 1}, {}},
    {"50-60", {-1, 0, 1, 0}, 1, {435, 0}, {3, 0, 0, 1, 0}, {}},
    {"50-60", {-1, 0, 1, 2}, 1, {436, 49}, {1, 0, 0, 1, 1}, {}},
    {"50-60", {-1, 0, 0, 2}, 1, {819, 0}, {2, 0, 0, 0, 1}, {}},
    {"50-60", {-1, 0, 1, 0}, 1, {819, 0}, {2, 0, 0, 1, 0}, {}},
    {"50-60", {-1, 0, 1, 2}, 1, {820, 49}, {0, 0, 0, 1, 1}, {}},
    {"50-60", {-1, 0, 0, 2}, 1, {973, 0}, {1, 0, 0, 0, 1}, {}},
    {"50-60", {-1, 0, 1, 0}, 1, {973, 0}, {1, 0, 0, 1, 0}, {}},
    {"50-60", {-1, 0, 1, 2}, 1, {974, 49}, {0, 0, 0, 0, 1}, {}},
    {"50-60", {-1, 0, 0, 2}, 1, {999, 0}, {0, 0, 0, 0, 1}, {}},
    {"50-60", {-1, 0, 1, 0}, 1, {999, 0}, {0, 0, 0, 1, 0}, {}},
    // ... otherwise by a's row, the shields left and b.
    {"50-60", {-1, 0, 1, 2}, 1, {0, 50}, {2, 2, 0, 0, 0}, {}},
    {"50-60", kNone, 1, {0, 39}, {3, 1, 0, 0, 0}, {}},
    {"50-60", kNone, 1, {0, 89}, {1, 3, 0, 0, 0}, {}},
    {"50-60", kNone, 1, {0, 90}, {4, 0, 0, 0, 0}, {}},
    {"50-60", {-1, 2, -1, -1}, 1, {0, 39}, {2, 1, 1, 0, 0}, {}},
    {"50-60", {-1, 2, -1, -1}, 1, {0, 79}, {2, 0, 2, 0, 0}, {}},
    {"50-60", {-1, 3, -1, -1}, 1, {0, 79}, {1, 0, 3, 0, 0}, {}},
    {"50-60", {-1, 1, -1, -1}, 1, {0, 80}, {3, 0, 1, 0, 0}, {}},
    {"50-60", {-1, 4, -1, -1}, 1, {0, 49}, {2, 2, 0, 0, 0}, {}},
    {"50-60", {-1, 4, -1, -1}, 1, {0, 79}, {3, 1, 0, 0, 0}, {}},
    {"50-60", {-1, 4, -1, -1}, 1, {0, 89}, {1, 3, 0, 0, 0}, {}},
    {"50-60", {-1, 4, -1, -1}, 1, {0, 90}, {4, 0, 0, 0, 0}, {}},
    {"50-60", kNone, 1, {436, 39}, {2, 1, 0, 0, 0}, {}},
    {"50-60", kNone, 1, {436, 89}, {1, 2, 0, 0, 0}, {}},
    {"50-60", kNone, 1, {436, 90}, {3, 0, 0, 0, 0}, {}},
    {"50-60", {-1, 2, -1, -1}, 1, {819, 59}, {1, 1, 1, 0, 0}, {}},
    {"50-60", {-1, 2, -1, -1}, 1, {819, 79}, {1, 0, 2, 0, 0}, {}},
    {"50-60", {-1, 2, -1, -1}, 1, {819, 80}, {2, 0, 1, 0, 0}, {}},
    {"50-60", {-1, 5, -1, -1}, 1, {436, 49}, {1, 2, 0, 0, 0}, {}},
    {"50-60", {-1, 5, -1, -1}, 1, {436, 79}, {2, 1, 0, 0, 0}, {}},
    {"50-60", {-1, 5, -1, -1}, 1, {436, 89}, {0, 3, 0, 0, 0}, {}},
    {"50-60", {-1, 5, -1, -1}, 1, {436, 90}, {3, 0, 0, 0, 0}, {}},
    {"50-60", kNone, 1, {820, 39}, {1, 1, 0, 0, 0}, {}},
    {"50-60", kNone, 1, {973, 40}, {0, 2, 0, 0, 0}, {}},
    {"50-60", {-1, 1, -1, -1}, 1, {820, 59}, {1, 0, 1, 0, 0}, {}},
    {"50-60", {-1, 1, -1, -1}, 1, {820, 60}, {0, 1, 1, 0, 0}, {}},
    {"50-60", {-1, 4, -1, -1}, 1, {820, 69}, {2, 0, 0, 0, 0}, {}},
    {"50-60", {-1, 4, -1, -1}, 1, {820, 89}, {1, 1, 0, 0, 0}, {}},
    {"50-60", {-1, 4, -1, -1}, 1, {820, 90}, {0, 2, 0, 0, 0}, {}},
    {"50-60", kNone, 1, {974, 59}, {0, 1, 0, 0, 0}, {}},
    {"50-60", kNone, 1, {974, 79}, {1, 0, 0, 0, 0}, {}},
    {"50-60", kNone, 1, {974, 80}, {0, 1, 0, 0, 0}, {}},
    {"50-60", {-1, 3, -1, -1}, 1, {974, 69}, {0, 0, 1, 0, 0}, {}},
    {"50-60", {-1, 3, -1, -1}, 1, {974, 70}, {1, 0, 0, 0, 0}, {}},
    {"50-60", {-1, 4, -1, -1}, 1, {999, 69}, {1, 0, 0, 0, 0}, {}},
    {"50-60", {-1, 4, -1, -1}, 1, {999, 70}, {0, 1, 0, 0, 0}, {}},
    // Second 0 and above 45: a bomb first by a's row, then the list.
    {"60-70", {-1, -1, -1, 3}, 1, {0, 49}, {3, 0, 0, 0, 1}, {}},
    {"60-70", {-1, -1, -1, 3}, 1, {567, 79}, {2, 1, 0, 0, 1}, {}},
    {"60-70", {-1, -1, -1, 3}, 1, {567, 80}, {1, 1, 2, 0, 0}, {}},
    {"60-70", {-1, -1, -1, 3}, 1, {568, 49}, {2, 0, 0, 0, 1}, {}},
    {"60-70", {-1, -1, -1, 3}, 1, {794, 79}, {1, 1, 0, 0, 1}, {}},
    {"60-70", {-1, -1, -1, 3}, 1, {794, 80}, {0, 1, 2, 0, 0}, {}},
    {"60-70", {-1, -1, -1, 3}, 1, {795, 49}, {1, 0, 0, 0, 1}, {}},
    {"60-70", {-1, -1, -1, 3}, 1, {930, 69}, {0, 1, 0, 0, 1}, {}},
    {"60-70", {-1, -1, -1, 3}, 1, {930, 70}, {1, 1, 0, 0, 0}, {}},
    {"60-70", {-1, -1, -1, 3}, 1, {931, 49}, {0, 0, 0, 0, 1}, {}},
    {"60-70", {-1, -1, -1, 3}, 1, {999, 70}, {0, 0, 1, 0, 0}, {}},
    {"60-70", kNone, 1, {0, 49}, {1, 2, 1, 0, 0}, {}},
    {"60-70", kNone, 1, {0, 79}, {2, 1, 1, 0, 0}, {}},
    {"60-70", kNone, 1, {0, 89}, {1, 1, 2, 0, 0}, {}},
    {"60-70", kNone, 1, {0, 90}, {4, 0, 0, 0, 0}, {}},
    {"60-70", kNone, 1, {568, 39}, {0, 2, 1, 0, 0}, {}},
    {"60-70", kNone, 1, {568, 69}, {1, 1, 1, 0, 0}, {}},
    {"60-70", kNone, 1, {568, 89}, {0, 1, 2, 0, 0}, {}},
    {"60-70", kNone, 1, {568, 90}, {3, 0, 0, 0, 0}, {}},
    {"60-70", kNone, 1, {795, 42}, {1, 0, 1, 0, 0}, {}},
    {"60-70", kNone, 1, {795, 65}, {0, 1, 1, 0, 0}, {}},
    {"60-70", kNone, 1, {795, 66}, {1, 1, 0, 0, 0}, {}},
    {"60-70", kNone, 1, {931, 42}, {1, 0, 0, 0, 0}, {}},
    {"60-70", kNone, 1, {931, 65}, {0, 1, 0, 0, 0}, {}},
    {"60-70", kNone, 1, {931, 66}, {0, 0, 1, 0, 0}, {}},
};
// clang-format on

TEST_F(WhackWaves, EveryRowOfTheTablesOrdersItsMixCountsItAndTakesItsDraws) {
    // All rows run on the same layer, so entries, quotas, spawned numbers, wave number and random
    // script are each set again before the table runs. Leaving one out would let a row depend on
    // the row before it.
    for (const WaveCase& wave : kWaveCases) {
        const Quotas spawned{wave.spawned[0], wave.spawned[1], wave.spawned[2], wave.spawned[3]};
        layer->resetCardTypeInfo();
        layer->setStepQuota(wave.quota);
        layer->setStepSpawned(spawned);
        layer->setStepNum(wave.stepNum);
        host.random().clear();
        // Queued after the clear, which would otherwise remove the script again.
        queueModulos(wave.draws);
        runTable(layer, wave.table);
        // The table's name and the first two draws find the failing row. Some rows share these and
        // differ in their quotas.
        const std::string context = std::string(wave.table) + " draws " + std::to_string(wave.draws[0]) +
                                    (wave.draws.size() > 1 ? "," + std::to_string(wave.draws[1]) : "");
        EXPECT_EQ(written(), entriesOf(wave.mix)) << context;
        // Coins have no quota and are not counted, so the indices shift by one: mix[1], the
        // doubles, adds to spawned[0], and mix[4], the bombs, to spawned[3].
        const Quotas expectedSpawned{spawned[0] + wave.mix[1], spawned[1] + wave.mix[2],
                                     spawned[2] + wave.mix[3], spawned[3] + wave.mix[4]};
        EXPECT_EQ(layer->getStepSpawned(), expectedSpawned) << context;
        // The count catches a draw beyond the script, and the check after it catches a scripted
        // value that was not used. Together they hold the table to exactly the listed draws.
        EXPECT_EQ(host.random().drawCount(), wave.draws.size()) << context;
        EXPECT_EQ(host.random().scriptedValuesLeft(), 0u) << context;
    }
}

TEST_F(WhackWaves, ANegativeCountStopsTheWritingButItsDoubleAndBombAreCounted) {
    // A first draw of 999 asks for one item, but the second draw of 69 picks a double and a bomb.
    // The coins fill the rest, 1 - 1 - 1 = -1, and that negative number comes first in the writing
    // order, so nothing is written. The spawned numbers are raised all the same.
    layer->setStepQuota({-1, -1, -1, 3});
    queueModulos({999, 69});
    layer->init60To70Info();
    EXPECT_TRUE(written().empty());
    EXPECT_EQ(layer->getStepSpawned(), (Quotas{1, 0, 0, 1}));
    // The arguments are coins, doubles, shields, clocks and bombs. The two coins are written, then
    // the -1 for doubles ends the writing, so the shield and the bomb after it do not appear.
    layer->resetCardTypeInfo(2, -1, 1, 0, 1);
    EXPECT_EQ(written(), (std::vector<int>{kWhackTypeCoin, kWhackTypeCoin}));
}

TEST_F(WhackWaves, QuotasAreDrawnAtEachBandsFirstWaveInOrderAndFrozenAfterFiftyFiveSeconds) {
    // The rows form one sequence and cannot be reordered: the layer is not reset between them, and
    // a row's quota and wave number follow from the rows before it.
    struct Wave {
        int seconds;
        std::vector<int> draws;
        Quotas quota;
        int stepNum;
    };
    // Quotas change at seconds 1, 6, 16, 26, 36 and 46, where the wave number also starts again at
    // 1; between them no draw is made and the number goes up. For doubles a draw of 2 gives 5, a
    // draw of 1 gives 4 and a draw of 0 gives 3. At second 16 the clock's quota of 1 needs no
    // draw. Second 0 leaves the wave number at 0, and seconds 56 and 80 leave it at 2.
    const Wave waves[] = {
        {0, {}, {-1, -1, -1, -1}, 0},   {1, {2}, {5, -1, -1, -1}, 1},   {2, {}, {5, -1, -1, -1}, 2},
        {5, {}, {5, -1, -1, -1}, 3},    {6, {1, 2}, {4, 3, -1, -1}, 1}, {7, {}, {4, 3, -1, -1}, 2},
        {16, {0, 0}, {3, 1, 1, -1}, 1}, {17, {}, {3, 1, 1, -1}, 2},     {26, {2}, {-1, -1, -1, 3}, 1},
        {27, {}, {-1, -1, -1, 3}, 2},   {36, {1, 3}, {-1, 3, 1, 3}, 1}, {37, {}, {-1, 3, 1, 3}, 2},
        {46, {1}, {-1, -1, -1, 4}, 1},  {47, {}, {-1, -1, -1, 4}, 2},   {56, {}, {-1, -1, -1, 4}, 2},
        {80, {}, {-1, -1, -1, 4}, 2},
    };
    for (const Wave& wave : waves) {
        // Clearing per row makes the draw count below that of this call alone, so a quota drawn
        // again in the middle of a band is noticed even if its value happens to match.
        host.random().clear();
        queueModulos(wave.draws);
        layer->updateCurrentStep(wave.seconds);
        EXPECT_EQ(layer->getStepQuota(), wave.quota) << wave.seconds;
        EXPECT_EQ(layer->getStepNum(), wave.stepNum) << wave.seconds;
        EXPECT_EQ(host.random().drawCount(), wave.draws.size()) << wave.seconds;
    }
    // Both have settled on the same last step, so no further change of band is pending at second
    // 80.
    EXPECT_EQ(layer->getCurrentStep(), 7);
    EXPECT_EQ(layer->getNextStep(), 7);
}

TEST_F(WhackWaves, APlacementDrawPicksAmongTheFreeItemsAndNoneIsTakenWhenAllAreInUse) {
    // With items 0 and 1 taken, the free ones are 2, 3, 4, 5 and so on, and position 3 in that
    // list is item 5. A draw over all items would have landed on item 3.
    layer->itemAt(0)->setIsInUse(true);
    layer->itemAt(1)->setIsInUse(true);
    queueModulos({3});
    layer->initWhackType(kWhackTypeClock);
    EXPECT_EQ(layer->itemAt(5)->getCardPicType(), kWhackTypeClock);
    EXPECT_TRUE(layer->itemAt(5)->getIsInUse());
    EXPECT_EQ(host.random().drawCount(), 1u);

    for (int i = 0; i < MiniGameWhackBooLayer::kItemCount; ++i)
        layer->itemAt(i)->setIsInUse(true);
    // With no free item there is nothing to choose from: the call returns without a draw and the
    // kind is dropped. Code that kept drawing until it met a free item would not end here.
    host.random().clear();
    layer->initWhackType(kWhackTypeBomb);
    EXPECT_EQ(host.random().drawCount(), 0u);
    for (int i = 0; i < MiniGameWhackBooLayer::kItemCount; ++i)
        EXPECT_NE(layer->itemAt(i)->getCardPicType(), kWhackTypeBomb) << i;
}

TEST_F(WhackWaves, TheUnusedMembersAnswerWithoutLoopingWhenEveryEntryIsTaken) {
    // Writes a coin to entry 0, a double to 1, a shield to 2 and a bomb to 3; the zero for clocks
    // takes no entry.
    layer->resetCardTypeInfo(1, 1, 1, 0, 1);
    // Only the entries 0, 2, 4, ... below the count are looked at.
    EXPECT_TRUE(layer->bPicSelected(kWhackTypeCoin, 1));
    // The double sits at the odd entry 1 and is passed over even with a count of 4. The shield at
    // entry 2 is out of reach with a count of 2 and found with a count of 3.
    EXPECT_FALSE(layer->bPicSelected(kWhackTypeDoubleCoin, 4));
    EXPECT_FALSE(layer->bPicSelected(kWhackTypeShieldCoin, 2));
    EXPECT_TRUE(layer->bPicSelected(kWhackTypeShieldCoin, 3));
    EXPECT_TRUE(layer->bTypeSelected(-1));
    EXPECT_FALSE(layer->bTypeSelected(0));
    // The item's own function hands the value back unchanged; it is not the free function of the
    // same name, which doubles it.
    EXPECT_EQ(layer->itemAt(0)->dynamicValue(2.5f), 2.5f);
    EXPECT_TRUE(layer->itemAt(0)->isPair(layer->itemAt(1)));

    // With no entry left to choose, the call must return by itself: it makes no draw and the item
    // keeps kWhackTypeNone.
    for (int i = 0; i < MiniGameWhackBooLayer::kItemCount; ++i)
        layer->entryAt(i)->isSelected = true;
    host.random().clear();
    layer->initCardInfo(layer->itemAt(0));
    EXPECT_EQ(host.random().drawCount(), 0u);
    EXPECT_EQ(layer->itemAt(0)->getCardPicType(), kWhackTypeNone);

    // Now one entry is free, so position 0 among the free entries is entry 4. Its kind goes to the
    // item and the entry is marked as selected, so it cannot be handed out a second time.
    layer->entryAt(4)->isSelected = false;
    layer->entryAt(4)->selectType = kWhackTypeBomb;
    queueModulos({0});
    layer->initCardInfo(layer->itemAt(0));
    EXPECT_TRUE(layer->entryAt(4)->isSelected);
    EXPECT_EQ(layer->itemAt(0)->getCardPicType(), kWhackTypeBomb);
}

}  // namespace
