// The level host: builds the level of MainClass::currentLevel and passes it every tick and
// every pointer press, move and out event until the root clip takes the host down.
#pragma once

#include <memory>

#include "runtime/Event.h"
#include "runtime/MovieClip.h"
#include "shell/Step.h"

namespace shell {

class Container final : public runtime::MovieClip {
public:
    explicit Container(runtime::Player& player);
    ~Container() override;

    void init() { addLevel(); }
    void addLevel();
    void removeListeners();
    [[nodiscard]] bool listening() const;

    void onDown(runtime::Event& e);
    void onMove(runtime::Event& e);
    void onEnter(runtime::Event& e);
    void onOut(runtime::Event& e);

    // The level of that number: the class "Step<n>" when code is registered for it, else
    // the empty level.
    [[nodiscard]] static std::shared_ptr<Step> buildLevel(runtime::Player& player, int level);
    // The same level built apart, to look at before it starts: whatever sounds its clips
    // ask for as they are made are not played (nor stopped).
    [[nodiscard]] static std::shared_ptr<Step> buildApart(runtime::Player& player, int level);

    std::shared_ptr<Step> step;
};

}  // namespace shell
