#pragma once
// The display language. For now only the query the bridge components use: Chinese (1) exactly
// when the bridge is in domestic mode, else English (2).
#include "engine/engine.hpp"

namespace jc {

class LanguageManager final : public Behaviour {
    JC_COMPONENT(LanguageManager)
public:
    static inline Ref<LanguageManager> _instance;

    // The language number last worked out: 1 domestic, 0 overseas after a query.
    int languagType = 1;

    // The display language: 1 Chinese, 2 English. Needs the bridge.
    static int getLanguageType();
};

}  // namespace jc
