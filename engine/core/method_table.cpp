/*
 * Turns a by-name call's argument into text with one overload per Arg alternative; argAs puts it
 * in its mismatch error. Strings are quoted but not escaped.
 */
#include "engine/core/method_table.hpp"

namespace jc {

std::string describe(const Arg& arg) {
    struct V {
        std::string operator()(std::monostate) const { return "(none)"; }
        std::string operator()(int i) const { return std::to_string(i); }
        std::string operator()(float f) const { return std::to_string(f); }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(const std::string& s) const { return "\"" + s + "\""; }
    };
    return std::visit(V{}, arg);
}

}  // namespace jc
