#pragma once
// An object shown in one display language only, checked at start and at every activation.
#include "engine/engine.hpp"

namespace jc {

enum class showType : int { chinese_show = 0, english_show = 1 };

class Chinese_show final : public Behaviour {
    JC_COMPONENT(Chinese_show)
public:
    showType chinaShow = showType::chinese_show;

    void Start() override;
    void OnEnable() override;
    // Shows the object exactly when the display language is the chosen one; any other
    // chinaShow value leaves it as it is.
    void showorhide();
};

}  // namespace jc
