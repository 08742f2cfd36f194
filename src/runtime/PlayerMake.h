// Template part of Player (kept apart so Player.h stays readable).
#pragma once

#include "runtime/Library.h"
#include "runtime/MovieClip.h"
#include "runtime/Player.h"

namespace runtime {

template <class T, class... Args>
std::shared_ptr<T> Player::make(const std::string& className, Args&&... args) {
    auto obj = std::make_shared<T>(library_.clip(className), *this, std::forward<Args>(args)...);
    obj->finishConstruction();
    return obj;
}

}  // namespace runtime
