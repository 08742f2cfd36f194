// The forms of a row of a level's chain: each names the request it answers and how the
// player answers it; the row's hints, enables and reaction are chained onto it
// (see Answer in LevelTable.h). A chain then reads as the story, one row a request.
#pragma once

#include <string>

#include "levels/common/LevelTable.h"

namespace levels {

// A request that answers itself (a thought, closed by a clip's callback).
[[nodiscard]] Answer thought(int track, std::string request);
// A press on `press` while the request is live.
[[nodiscard]] Answer tap(int track, std::string request, std::string place, std::string press);
// An item of the pick list, carried as `item` and dropped on `dropOn`.
[[nodiscard]] Answer carry(int track, std::string request, std::string place, std::string item, std::string dropOn);
// A press on `press` takes `item` onto the pointer; it is dropped on `dropOn`.
[[nodiscard]] Answer tapCarry(int track, std::string request, std::string place, std::string press, std::string item,
                              std::string dropOn);
// A press on `press` picks up the carried figure `figure`, put down inside `dropOn`; the
// hint hand then shows `dropHint`.
[[nodiscard]] Answer figure(int track, std::string request, std::string place, std::string press, std::string figure,
                            std::string dropOn, std::string dropHint);

}  // namespace levels
