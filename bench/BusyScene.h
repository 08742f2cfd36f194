// A busy scene built in code for the benchmarks: a park background, a dozen characters of
// about twenty shapes each, thirty icons and ten captions (about 450 shapes), with a hundred
// clips playing timelines whose children move by keyframes.
#pragma once

#include <memory>

#include "runtime/Library.h"
#include "runtime/Player.h"
#include "runtime/Random.h"
#include "runtime/Stage.h"

namespace bench {

class BusyScene final {
public:
    BusyScene();
    BusyScene(const BusyScene&) = delete;
    BusyScene& operator=(const BusyScene&) = delete;

    [[nodiscard]] runtime::Player& player() { return *player_; }
    [[nodiscard]] runtime::Stage& stage() { return player_->stage(); }
    // Objects drawn in a frame, counted on the display list.
    [[nodiscard]] int shapeCount() const;
    [[nodiscard]] int textCount() const;
    [[nodiscard]] int playingClips() const;

private:
    runtime::Library library_;
    runtime::SeededRandom random_{2024};
    std::unique_ptr<runtime::Player> player_;
};

}  // namespace bench
